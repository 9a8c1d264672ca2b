// The splash screen: shown for three seconds; then the start-up sequence runs
// and the splash closes.
#pragma once

#include <QWidget>

class QTimer;

namespace app {

inline constexpr const char* kNamePromptTitle = "JE NAAM IS ...";
inline constexpr const char* kNamePromptText =
    "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
    "Gebruik in dit scherm even de knop 'HELP'\r\n"
    "voor iets meer uitleg bij dit programma.";

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);

    QTimer* timer() const { return timer_; }
    // Closes the splash at the end of the start-up sequence.
    void finish();

signals:
    // Three seconds are over: time for the start-up sequence (once).
    void timeUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centre();
    QTimer* timer_ = nullptr;
    bool closing_ = false;
};

} // namespace app

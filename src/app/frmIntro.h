// The splash screen: shown for three seconds, then it starts the music, opens
// the main screen, asks the player's name and closes itself.
#pragma once

#include <QWidget>

class QTimer;

namespace app {

inline constexpr const char* kNamePromptTitle = "JE NAAM IS ...";
inline constexpr const char* kNamePromptText =
    "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
    "Gebruik in dit scherm even de knop 'HELP'\r\n"
    "voor iets meer uitleg bij dit programma.";

class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(QWidget* parent = nullptr);

    QTimer* timer() const { return Timer1; }
    // The start-up sequence; runs on the first tick of Timer1.
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QTimer* Timer1 = nullptr;
    bool closing_ = false;
};

} // namespace app

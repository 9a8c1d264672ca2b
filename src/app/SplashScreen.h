// The splash screen: shown for three seconds (tests shorten it); then the
// start-up sequence runs and the splash closes.
#pragma once

#include <QWidget>

class QTimer;

namespace app {

inline constexpr const char* kNamePromptTitle = "JE NAAM IS ...";
inline constexpr const char* kNamePromptText =
    "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
    "Gebruik in dit scherm even de knop 'HELP'\r\n"
    "voor iets meer uitleg bij dit programma.";

// How long the splash stands before the start-up sequence.
inline constexpr int kSplashMs = 3000;

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(int showMs = kSplashMs, QWidget* parent = nullptr);

    // Decodes the splash's picture ahead, where the program waits anyway
    // (for the font configuration); the next splash made takes it.
    static void preparePicture();

    QTimer* timer() const { return timer_; }
    // Closes the splash at the end of the start-up sequence.
    void finish();

signals:
    // Its time is over: time for the start-up sequence (once).
    void timeUp();
    // Its first frame is painted (once); queued, what waits for it runs
    // once that frame has gone to the screen.
    void firstFramePainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centre();
    QTimer* timer_ = nullptr;
    bool closing_ = false;
    bool painted_ = false;
};

} // namespace app

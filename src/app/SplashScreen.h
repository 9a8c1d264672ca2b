// The splash screen: shown for three seconds (tests shorten it); then the
// start-up sequence runs and the splash closes.
#pragma once

#include <QString>
#include <QWidget>

class QTimer;

namespace app {

// The name prompt's title and text, in the game's language.
QString namePromptTitle();
QString namePromptText();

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

// The splash screen: shown for three seconds (tests shorten it); then the
// start-up sequence runs and the splash closes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QTimer;

namespace host {
class ScaledLayout;
}

namespace app {

// The name prompt's title and text, in the game's language.
QString namePromptTitle();
QString namePromptText();

// How long the splash stands before the start-up sequence.
inline constexpr int kSplashMs = 3000;

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    struct Options {
        int showMs = kSplashMs;
        // Where the splash keeps its first frame between runs (see
        // SplashPicture.h); empty: it is drawn by its controls every time.
        QString pictureFile;
        // Called when the splash is about to make its controls: the font
        // configuration may be read from now on, on a thread of its own.
        std::function<void()> readFonts;
        // Called before the splash first needs a font: the program reads the
        // font configuration on a thread of its own meanwhile.
        std::function<void()> waitForFonts;
    };

    explicit SplashScreen(int showMs = kSplashMs, QWidget* parent = nullptr);
    explicit SplashScreen(Options options, QWidget* parent = nullptr);

    QTimer* timer() const { return timer_; }
    // Closes the splash at the end of the start-up sequence.
    void finish();

    // Its first frame is (still) a picture of the whole window, drawn once:
    // kept by an earlier run, or drawn here to be kept.
    bool showsPicture() const { return !kept_.isNull(); }
    // That picture is (still) the one an earlier run kept.
    bool showsKeptPicture() const { return showsPicture() && fromEarlierRun_; }
    // What the picture is kept for: the program, the window's size and
    // pixel ratio, the scale, the style, the language and its texts, the fonts.
    QByteArray pictureKey() const;
    // The splash as its controls draw it, in the window's device pixels.
    QImage drawnByControls();
    // Shown with its picture, that picture is already in the window's
    // buffer when the first expose comes.
    void setVisible(bool visible) override;

signals:
    // Its time is over: time for the start-up sequence (once).
    void timeUp();
    // Its first frame is painted and the display has taken it (once).
    void firstFramePainted();
    // After the first frame: its controls are made, and the picture is
    // checked against them (kept by an earlier run) or written (drawn
    // here), once.
    void pictureChecked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centre();
    void makeControls();
    void framePainted();
    void frameOnScreen();
    void completeBehindFirstFrame();
    void dropKeptPicture();

    Options options_;
    // The texts it shows, in the language (the picture's key holds them).
    QStringList texts_;
    host::ScaledLayout* layout_ = nullptr;
    QWidget* frame_ = nullptr;
    QPointer<QWidget> kept_;
    QTimer* timer_ = nullptr;
    bool closing_ = false;
    bool painted_ = false;
    bool drawing_ = false;
    // The picture shown was drawn here, for the next run; or read as an
    // earlier run kept it.
    bool toKeep_ = false;
    bool fromEarlierRun_ = false;
};

} // namespace app

// The help screen: scrolls the help text upwards over a blue gradient, one
// pixel every 100 ms, each line fading in colour as it rises.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

class QPushButton;
class QScreen;
class QTimer;

namespace host {
class ScaledLayout;
class ScreenScale;
}

namespace help {

// The scrolling text's area: paints the frame the last tick laid out (the
// gradient, and each line that shows, where it stands and in its colour)
// straight into the window, so no picture of the frame is kept. Black until
// the first frame.
class ScrollingText : public QWidget {
    Q_OBJECT
public:
    struct Line {
        QString text;
        QPointF baseline;
        QRgb colour;
    };

    explicit ScrollingText(QWidget* parent = nullptr);
    // The gradient's colour of every row, and the font the lines are drawn in.
    void setLook(std::vector<QRgb> gradientRows, const QFont& font);
    void showFrame(std::vector<Line> lines);
    // Black again, until the next frame.
    void clearFrame();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QRgb> gradientRows_;
    QFont font_;
    std::vector<Line> lines_;
    bool framed_ = false;
};

class HelpScreen : public QWidget {
    Q_OBJECT
public:
    // Opens on the given screen, else on the main one, at the scale `scales`
    // gives there (see host::ScaledLayout::followScreenScale).
    explicit HelpScreen(QScreen* screen = nullptr, const host::ScreenScale* scales = nullptr,
                        QWidget* parent = nullptr);
    ~HelpScreen() override;

    // Tick of scrollTimer; tests call it directly instead of waiting.
    void scrollOneStep();
    void closeByButton();

    QTimer* scrollTimer() const { return scrollTimer_; }
    QPushButton* closeButton() const { return closeButton_; }
    ScrollingText* textArea() const { return textArea_; }
    int helpLineCount() const { return lineCount_; }
    int scrollOffset() const { return scrollOffset_; }
    const QString& helpLine(int index) const { return lines_[static_cast<size_t>(index)]; }
    // Whether the opening pass read the help file (else that was fatal).
    bool hasText() const { return hasText_; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The opening steps; run again by the tick at the end of every pass.
    // Opening: an unreadable help file is fatal. From the tick it only
    // ends the steps; returns whether the file was read.
    bool startPass(bool fromTick);
    // At the scale of its screen, at its place there.
    void place();
    // The gradient at the size shown, and the font at the scale.
    void makeBuffers(double scale);

    ScrollingText* textArea_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QTimer* scrollTimer_ = nullptr;
    QFont bufferFont_;
    QFontMetricsF bufferMetrics_;
    host::ScaledLayout* layout_ = nullptr;
    double scale_ = 0.0;
    QSize shownSize_;
    int designHeight_ = 0;

    bool hasText_ = false;
    std::vector<QString> lines_;
    qint16 lineCount_ = 0;
    qint32 scrollOffset_ = 0;
};

// The help screens of one program: any number can be open at once.
class HelpScreens : public QObject {
    Q_OBJECT
public:
    explicit HelpScreens(const host::ScreenScale* scales = nullptr, QObject* parent = nullptr);
    // Closes those still open.
    ~HelpScreens() override;

    // Opens one more help screen (not modal) and returns it; with an owner it
    // stays above that window. Null when the help file cannot be read (which
    // is fatal).
    HelpScreen* open(QWidget* owner = nullptr);
    // Closes every open help screen; nothing happens when none is open.
    void closeAll();
    // The help screens open now, oldest first.
    QList<HelpScreen*> screens() const;

private:
    const host::ScreenScale* scales_;
    QList<QPointer<HelpScreen>> screens_;
};

// Where the help text lives: the program folder, Data, Help.txt (Help_de.txt
// and so on for the other languages).
QString helpFile();

} // namespace help

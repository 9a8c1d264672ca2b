// The help screen: scrolls the help text upwards over a blue gradient, one
// pixel every 100 ms, each line fading in colour as it rises.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <vector>

class QPushButton;
class QScreen;
class QTimer;

namespace host {
class ScaledLayout;
}

namespace help {

// A picture box: what is drawn into it is kept in its image and painted from there.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

class HelpScreen : public QWidget {
    Q_OBJECT
public:
    // Opens on the given screen, else on the main one.
    explicit HelpScreen(QScreen* screen = nullptr, QWidget* parent = nullptr);
    ~HelpScreen() override;

    // Tick of scrollTimer; tests call it directly instead of waiting.
    void scrollOneStep();
    void closeByButton();

    QTimer* scrollTimer() const { return scrollTimer_; }
    QPushButton* closeButton() const { return closeButton_; }
    PictureBox* textArea() const { return textArea_; }
    int helpLineCount() const { return lineCount_; }
    int scrollOffset() const { return scrollOffset_; }
    const QString& helpLine(int index) const { return lines_[static_cast<size_t>(index)]; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The opening steps; run again by the tick at the end of every pass.
    // Opening: an unreadable help file is fatal. From the tick it only
    // ends the steps; returns whether the file was read.
    bool startPass(bool fromTick);
    void drawGradient(QImage& picture);
    // At the scale of its screen, at its place there.
    void place();
    // The three pictures at the size shown, and the font at the scale.
    void makeBuffers(double scale);

    PictureBox* textArea_ = nullptr;
    QImage frame_;
    QImage background_;
    QPushButton* closeButton_ = nullptr;
    QTimer* scrollTimer_ = nullptr;
    QFont bufferFont_;
    QFontMetricsF bufferMetrics_;
    host::ScaledLayout* layout_ = nullptr;
    double scale_ = 0.0;
    int designHeight_ = 0;

    std::vector<QString> lines_;
    qint16 lineCount_ = 0;
    qint32 scrollOffset_ = 0;
};

// Opens one more help screen (not modal) and returns it; with an owner it
// stays above that window.
HelpScreen* openHelpScreen(QWidget* owner = nullptr);
// Closes every open help screen; nothing happens when none is open.
void closeAllHelpScreens();
// The help screens open now, oldest first.
QList<HelpScreen*> openHelpScreens();

// Where the help text lives: the program folder, Data, Help.txt.
QString helpFile();

} // namespace help

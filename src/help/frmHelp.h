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

class frmHelp : public QWidget {
    Q_OBJECT
public:
    // Opens on the given screen, else on the main one.
    explicit frmHelp(QScreen* screen = nullptr, QWidget* parent = nullptr);
    ~frmHelp() override;

    // Tick of tmrVeld; tests call it directly instead of waiting.
    void tmrVeld_Timer();
    void cmdEinde_Click();

    QTimer* tmrVeld() const { return tmrVeld_; }
    QPushButton* cmdEinde() const { return cmdEinde_; }
    PictureBox* picEinde() const { return picEinde_; }
    int helpLineCount() const { return HelpLineCount; }
    int scrollOffset() const { return ScrollOffset; }
    const QString& helpLine(int index) const { return HelpLines[static_cast<size_t>(index)]; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The opening steps; run again by the tick at the end of every pass.
    // Opening: an unreadable help file is fatal. From the tick it only
    // ends the steps; returns whether the file was read.
    bool Form_Load(bool fromTick);
    void DrawGradient(QImage& picture);
    // At the scale of its screen, at its place there.
    void place();
    // The three pictures at the size shown, and the font at the scale.
    void makeBuffers(double scale);

    PictureBox* picEinde_ = nullptr;
    QImage picBuffer;
    QImage picBackBuffer;
    QPushButton* cmdEinde_ = nullptr;
    QTimer* tmrVeld_ = nullptr;
    QFont bufferFont_;
    QFontMetricsF bufferMetrics_;
    host::ScaledLayout* layout_ = nullptr;
    double scale_ = 0.0;
    int designHeight_ = 0;

    std::vector<QString> HelpLines;
    qint16 HelpLineCount = 0;
    qint32 ScrollOffset = 0;
};

// Opens one more help screen (not modal) and returns it; with an owner it
// stays above that window.
frmHelp* openHelpScreen(QWidget* owner = nullptr);
// Closes every open help screen; nothing happens when none is open.
void closeAllHelpScreens();
// The help screens open now, oldest first.
QList<frmHelp*> openHelpScreens();

// Where the help text lives: the program folder, Data, Help.txt.
QString helpFile();

} // namespace help

// Controls of the screens: images that report a click, and helpers that
// build labels, buttons and frames at their twips place with their look.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QCheckBox;
class QPainter;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace host {

QFont font(const QString& family, double points, bool bold = false, bool underline = false);
inline QColor rgb(unsigned value) { return QColor::fromRgb(value); }

// A picture control: stretches its picture to its size and reports clicks.
// Hidden or disabled images take no clicks. The second click of a double
// click is not a click.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    // Shows a picture file at any size from a source at least as large as
    // the size in device pixels. Read at once (a missing file is fatal);
    // after a resize the shown picture is drawn scaled until the size has
    // settled, and only then is the right source read.
    void setPictureFile(const QString& path);
    const QString& pictureFile() const { return file_; }
    // The file the shown picture was decoded from (the named file or a larger version).
    const QString& pictureSource() const { return source_; }
    // The wait after the last resize before reading a source (ms).
    void setSettleDelay(int ms);
    // A picture file is let go while the image is hidden and read again
    // when it is shown (for large pictures that take turns on screen).
    void setReleaseWhenHidden(bool on);
    QSize devicePixelSize() const;
    bool showsSettledPicture() const;
    void setPointer(const QPixmap& cursorPicture);

    // A picture the player can press: it takes the keyboard focus, shows a
    // thick ring while it has it, and Space or Enter press it. Screen readers
    // see a button.
    // Where its ring goes: inside its edge, or around it, drawn by the
    // parent in the space beside it (so a card's corner value stays in view).
    enum class Ring { Inside, Around };
    void setPressable(bool pressable, Ring ring = Ring::Inside);
    bool pressable() const { return pressable_; }
    bool ringAround() const { return ring_ == Ring::Around; }
    // The ring's width for a control of this size, and the ring itself,
    // painted just inside `outer`.
    static int ringWidth(const QSize& size);
    static void paintRing(QPainter& painter, const QRectF& outer, int width);
    // For screen readers: a pressable picture that stays pressed (a picked card).
    void setChecked(bool checked);
    bool isChecked() const { return checked_; }
    // Presses it as a click would, when it is visible and enabled.
    void press();
    // The ring shows once the keyboard is in use, and goes with the next
    // mouse press: it is for those who play with the keys.
    static bool keyboardInUse();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void loadForSize();
    void scheduleLoad();

    QPixmap picture_;
    QString file_;
    QString source_;
    // The size in device pixels the picture was read for.
    QSize loadedFor_;
    QTimer* settle_ = nullptr;
    int settleMs_ = 150;
    bool releaseWhenHidden_ = false;
    bool pressed_ = false;
    // When it was last clicked, while enabled since: the second click of a
    // double click is one only if the first one landed here.
    QElapsedTimer lastClick_;
    bool pressable_ = false;
    Ring ring_ = Ring::Inside;
    bool checked_ = false;
};

// A label that reports clicks (the info screen's links).
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                  const QFont& font, const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
// Labels that size themselves to their text keep their left and top edge.
void autoSize(QLabel* label);
void setBackground(QWidget* widget, const QColor& color);

QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                        const QFont& font, const QColor& fill = QColor());
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                     const QFont& captionFont, const QColor& back, const QColor& captionColor);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                         const QFont& font, const QColor& textColor, const QColor& back);
QCheckBox* makeCheck(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                     const QFont& font, const QColor& textColor, const QColor& back);
Image* makeImage(QWidget* parent, const QString& name, const QRect& place);

// The pointing hand, as a cursor with its hot spot at the finger tip.
QCursor handCursor(const QPixmap& picture);

} // namespace host

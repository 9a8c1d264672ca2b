#include "host/Controls.h"

#include "host/Pictures.h"
#include "host/Scale.h"
#include "host/Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QStyleHints>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <type_traits>

namespace host {

QFont font(const QString& family, double points, bool bold, bool underline) {
    QFont f(family);
    f.setPixelSize(pointsToPixels(points));
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleHint(family.contains(QLatin1String("Courier")) ? QFont::TypeWriter : QFont::SansSerif);
    return f;
}

namespace {
// Screen readers see a pressable picture as a button they can press, with
// its picked state; any other picture is a graphic.
class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(Image* image)
        : QAccessibleWidget(image, image->pressable() ? QAccessible::Button : QAccessible::Graphic) {}
    Image* image() const { return static_cast<Image*>(widget()); }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (image()->pressable() && image()->isChecked()) {
            s.checkable = true;
            s.checked = true;
        }
        return s;
    }
    QStringList actionNames() const override {
        if (!image()->pressable())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // After the screen reader's call has returned: a press may open a
        // modal box, and the reader would wait for its answer until the box closes.
        if (name == pressAction())
            QMetaObject::invokeMethod(image(), &Image::press, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }
};

bool keyboardMode = false;

// A ring around a control lies on its parent, beside it.
void updateRing(QWidget* focused) {
    focused->update();
    auto* image = qobject_cast<Image*>(focused);
    if (image && image->ringAround() && image->parentWidget()) {
        // The ring and the gap beside it, with room for antialiasing.
        const int band = 2 * Image::ringWidth(image->size()) + 2;
        image->parentWidget()->update(image->geometry().adjusted(-band, -band, band, band));
    }
}

void setKeyboardMode(bool on) {
    if (keyboardMode == on)
        return;
    keyboardMode = on;
    if (QWidget* focused = QApplication::focusWidget())
        updateRing(focused);
}

// Any key puts the keyboard in use, any mouse press takes it out.
class InputWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            setKeyboardMode(true);
        else if (event->type() == QEvent::MouseButtonPress)
            setKeyboardMode(false);
        return false;
    }
};

QAccessibleInterface* imageAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("host::Image") && object && object->isWidgetType())
        return new ImageAccessible(static_cast<Image*>(object));
    return nullptr;
}
} // namespace

Image::Image(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(imageAccessibleFactory);
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(new InputWatch(app));
        return true;
    }();
    Q_UNUSED(installed);
}

void Image::setPressable(bool pressable, Ring ring) {
    pressable_ = pressable;
    ring_ = ring;
    setFocusPolicy(pressable ? Qt::StrongFocus : Qt::NoFocus);
}

void Image::setChecked(bool checked) {
    if (checked_ == checked)
        return;
    checked_ = checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool Image::keyboardInUse() { return keyboardMode; }

void Image::press() {
    if (isEnabled() && isVisibleTo(window()))
        emit clicked();
}

void Image::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: its release must not click again,
    // unless the first click did not count here (it came before a box that
    // locked this picture, say).
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (lastClick_.isValid() && lastClick_.elapsed() <= interval)
        pressed_ = false;
    else
        mousePressEvent(event);
}

void Image::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        lastClick_.invalidate();
    QWidget::changeEvent(event);
}

void Image::keyPressEvent(QKeyEvent* event) {
    if (pressable_ && !event->isAutoRepeat() &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        press();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Image::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    updateRing(this);
}

void Image::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    updateRing(this);
}

int Image::ringWidth(const QSize& size) { return std::max(3, std::min(size.width(), size.height()) / 12); }

void Image::paintRing(QPainter& painter, const QRectF& outer, int band) {
    // Thick enough for a child to see from a distance, at any size: an
    // orange band with a dark edge inside, so it shows on light and dark.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xFF, 0x8C, 0x00), band));
    const QRectF middle = outer.adjusted(band / 2.0, band / 2.0, -band / 2.0, -band / 2.0);
    painter.drawRoundedRect(middle, band, band);
    painter.setPen(QPen(QColor(0x40, 0x20, 0x00), std::max(1, band / 3)));
    painter.drawRoundedRect(middle.adjusted(band / 2.0, band / 2.0, -band / 2.0, -band / 2.0), band / 2.0,
                            band / 2.0);
    painter.restore();
}

void Image::setPicture(const QPixmap& picture) {
    file_.clear();
    if (settle_)
        settle_->stop();
    picture_ = picture;
    update();
}

void Image::setPictureFile(const QString& path) {
    file_ = path;
    if (settle_)
        settle_->stop();
    // Loaded at once: a missing or unreadable file stops the program here,
    // as setPicture's callers expect.
    loadForSize();
    if (releaseWhenHidden_ && isHidden())
        picture_ = QPixmap();
}

QSize Image::devicePixelSize() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

bool Image::showsSettledPicture() const {
    return file_.isEmpty() || (!picture_.isNull() && loadedFor_ == devicePixelSize() &&
                               picture_.devicePixelRatio() == devicePixelRatioF());
}

void Image::loadForSize() {
    const QSize device = devicePixelSize();
    source_ = pickPictureSource(file_, device).path;
    // The old size goes before the new one is decoded: a start picture on
    // a big screen is several megabytes, and two of them are the peak.
    picture_ = QPixmap();
    picture_ = loadPictureAt(file_, device, devicePixelRatioF());
    loadedFor_ = device;
    update();
}

void Image::scheduleLoad() {
    if (!settle_) {
        settle_ = new QTimer(this);
        settle_->setSingleShot(true);
        settle_->setInterval(settleMs_);
        connect(settle_, &QTimer::timeout, this, [this] {
            if (!file_.isEmpty() && !showsSettledPicture())
                loadForSize();
        });
    }
    settle_->start();
}

void Image::setSettleDelay(int ms) {
    settleMs_ = ms;
    if (settle_)
        settle_->setInterval(ms);
}

void Image::setReleaseWhenHidden(bool on) {
    releaseWhenHidden_ = on;
    if (on && !file_.isEmpty() && isHidden())
        picture_ = QPixmap();
}

void Image::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!file_.isEmpty() && picture_.isNull())
        loadForSize();
}

void Image::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (releaseWhenHidden_ && !file_.isEmpty()) {
        if (settle_)
            settle_->stop();
        picture_ = QPixmap();
    }
}

void Image::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // While the size changes the current picture is drawn scaled; the right
    // source is read once the size has settled.
    if (!file_.isEmpty() && !showsSettledPicture())
        scheduleLoad();
}

void Image::setPointer(const QPixmap& cursorPicture) { setCursor(handCursor(cursorPicture)); }

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        if (picture_.deviceIndependentSize() != QSizeF(size()) || picture_.devicePixelRatio() != devicePixelRatioF())
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    }
    // Moved to a screen of another pixel ratio: read the right source soon.
    if (!file_.isEmpty() && !showsSettledPicture() && !(settle_ && settle_->isActive()))
        scheduleLoad();
    if (pressable_ && ring_ == Ring::Inside && hasFocus() && keyboardMode)
        paintRing(painter, QRectF(rect()), ringWidth(size()));
}

void Image::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        lastClick_.start();
        emit clicked();
    }
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text, const QFont& f,
                  const QColor& color, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(f);
    setDesignPlace(label, place);
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

void autoSize(QLabel* label) {
    label->resize(label->sizeHint());
    setDesignAutoSize(label, true);
}

void setBackground(QWidget* widget, const QColor& color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                        const QFont& f, const QColor& fill) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(f);
    setDesignPlace(button, place);
    if (fill.isValid()) {
        setDesignStyleSheet(button, QStringLiteral("QPushButton{background-color:%1;color:black;border:[[2]]px outset %2;"
                                                   "border-radius:[[3]]px;}"
                                                   "QPushButton:pressed{border-style:inset;}"
                                                   "QPushButton:focus{border-color:#404040;}")
                                        .arg(fill.name(), fill.darker(140).name()));
    }
    return button;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                     const QFont& captionFont, const QColor& back, const QColor& captionColor) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setFont(captionFont);
    setDesignPlace(frame, place);
    setDesignStyleSheet(frame, QStringLiteral("QGroupBox#%1{background-color:%2;border:[[1]]px solid #808080;"
                                              "margin-top:[[%4]]px;}"
                                              "QGroupBox#%1::title{color:%3;subcontrol-origin:margin;left:[[6]]px;"
                                              "padding:0 [[2]]px;background-color:%2;}")
                                   .arg(name, back.name(), captionColor.name())
                                   .arg(captionFont.pixelSize() / 2));
    return frame;
}

namespace {
template <typename T>
T* makeChoice(QWidget* parent, const QString& name, const QRect& place, const QString& text, const QFont& f,
              const QColor& textColor, const QColor& back) {
    auto* choice = new T(text, parent);
    choice->setObjectName(name);
    choice->setGeometry(place);
    choice->setFont(f);
    setDesignPlace(choice, place);
    // A style sheet, since the frame's own sheet overrides palettes below it.
    // Away from scale 1 the indicator grows with the text (a rule for it
    // changes how the style draws it, so none at scale 1).
    const bool radio = std::is_same_v<T, QRadioButton>;
    const int w = choice->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                               nullptr, choice);
    const int h = choice->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight,
                                               nullptr, choice);
    const QString cls = QLatin1String(T::staticMetaObject.className());
    setDesignStyleSheet(choice,
                        QStringLiteral("%1#%2{color:%3;background-color:%4;}")
                            .arg(cls, name, textColor.name(), back.name()),
                        QStringLiteral("%1#%2{spacing:[[%5]]px;}%1#%2::indicator{width:[[%3]]px;height:[[%4]]px;}")
                            .arg(cls, name)
                            .arg(w)
                            .arg(h)
                            .arg(choice->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                                    : QStyle::PM_CheckBoxLabelSpacing,
                                                              nullptr, choice)));
    return choice;
}
} // namespace

QRadioButton* makeOption(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                         const QFont& f, const QColor& textColor, const QColor& back) {
    auto* option = makeChoice<QRadioButton>(parent, name, place, text, f, textColor, back);
    return option;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                     const QFont& f, const QColor& textColor, const QColor& back) {
    return makeChoice<QCheckBox>(parent, name, place, text, f, textColor, back);
}

Image* makeImage(QWidget* parent, const QString& name, const QRect& place) {
    auto* image = new Image(parent);
    image->setObjectName(name);
    image->setGeometry(place);
    setDesignPlace(image, place);
    return image;
}

QCursor handCursor(const QPixmap& picture) {
    // The finger tip of the built-in hand sits near the top, a third in.
    // The hot spot is in the picture's own (device independent) pixels.
    return QCursor(picture, int(picture.deviceIndependentSize().width()) / 3, 1);
}

} // namespace host

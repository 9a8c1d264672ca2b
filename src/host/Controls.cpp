#include "host/Controls.h"

#include "host/Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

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

QAccessibleInterface* imageAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("host::Image") && object && object->isWidgetType())
        return new ImageAccessible(static_cast<Image*>(object));
    return nullptr;
}
} // namespace

Image::Image(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(imageAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void Image::setPressable(bool pressable) {
    pressable_ = pressable;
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

void Image::press() {
    if (isEnabled() && isVisibleTo(window()))
        emit clicked();
}

void Image::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click: its release must not click again.
    pressed_ = false;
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
    update();
}

void Image::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Image::setPointer(const QPixmap& cursorPicture) { setCursor(handCursor(cursorPicture)); }

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        if (picture_.size() != size())
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    }
    if (pressable_ && hasFocus()) {
        // Thick enough for a child to see from a distance, at any size: an
        // orange band with a dark edge inside, so it shows on light and dark.
        const int band = std::max(3, std::min(width(), height()) / 12);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0xFF, 0x8C, 0x00), band));
        const QRectF outer = QRectF(rect()).adjusted(band / 2.0, band / 2.0, -band / 2.0, -band / 2.0);
        painter.drawRoundedRect(outer, band, band);
        painter.setPen(QPen(QColor(0x40, 0x20, 0x00), std::max(1, band / 3)));
        painter.drawRoundedRect(outer.adjusted(band / 2.0, band / 2.0, -band / 2.0, -band / 2.0), band / 2.0,
                                band / 2.0);
    }
}

void Image::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text, const QFont& f,
                  const QColor& color, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(f);
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

void autoSize(QLabel* label) { label->resize(label->sizeHint()); }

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
    if (fill.isValid()) {
        button->setStyleSheet(QStringLiteral("QPushButton{background-color:%1;color:black;border:2px outset %2;"
                                             "border-radius:3px;}"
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
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1{background-color:%2;border:1px solid #808080;"
                                        "margin-top:%4px;}"
                                        "QGroupBox#%1::title{color:%3;subcontrol-origin:margin;left:6px;"
                                        "padding:0 2px;background-color:%2;}")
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
    // A style sheet, since the frame's own sheet overrides palettes below it.
    choice->setStyleSheet(QStringLiteral("%1#%2{color:%3;background-color:%4;}")
                              .arg(QLatin1String(T::staticMetaObject.className()), name, textColor.name(), back.name()));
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
    return image;
}

QCursor handCursor(const QPixmap& picture) {
    // The finger tip of the built-in hand sits near the top, a third in.
    return QCursor(picture, picture.width() / 3, 1);
}

} // namespace host

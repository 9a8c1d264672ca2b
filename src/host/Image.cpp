#include "host/Image.h"

#include "host/KeyboardUse.h"
#include "host/Pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>

namespace host {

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

void Image::setPressable(bool pressable, Ring ring, const KeyboardUse* keys) {
    pressable_ = pressable;
    ring_ = ring;
    setFocusPolicy(pressable ? Qt::StrongFocus : Qt::NoFocus);
    if (keys_ != keys) {
        if (keys_)
            disconnect(keys_, nullptr, this, nullptr);
        keys_ = keys;
        if (keys_)
            connect(keys_, &KeyboardUse::changed, this, [this] {
                if (hasFocus())
                    updateRing();
            });
    }
}

bool Image::showsRing() const { return pressable_ && hasFocus() && keys_ && keys_->inUse(); }

// A ring around the picture lies on its parent, beside it.
void Image::updateRing() {
    update();
    if (ring_ == Ring::Around && parentWidget()) {
        // The ring and the gap beside it, with room for antialiasing.
        const int band = 2 * ringWidth(size()) + 2;
        parentWidget()->update(geometry().adjusted(-band, -band, band, band));
    }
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
    updateRing();
}

void Image::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    updateRing();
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
    if (ring_ == Ring::Inside && showsRing())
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

QCursor handCursor(const QPixmap& picture) {
    // The finger tip of the built-in hand sits near the top, a third in.
    // The hot spot is in the picture's own (device independent) pixels.
    return QCursor(picture, int(picture.deviceIndependentSize().width()) / 3, 1);
}

} // namespace host

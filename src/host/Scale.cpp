/*
 * Scales screens that were designed at fixed pixel sizes. Each widget keeps its design rectangle,
 * font pixel size and style-sheet template in a Design child object, and applyScale rewrites
 * geometry, fonts and sheets from these at one scale. ScaledLayout watches its root's resize, show
 * and screen-change events and calls relayout, which takes fitScale's result or a fixed scale and
 * applies it. ScreenScale gives fixed-size windows the main layout's own scale when that window is
 * maximised on the same screen; otherwise it gives the fit of mainScreenContent into the screen's
 * free area.
 */
#include "host/Scale.h"

#include <QEvent>
#include <QLinearGradient>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "host/Twips.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// What a widget was designed as, kept in a small object the widget owns, so
// it goes with the widget and no table outside the widgets holds it. Found
// among the widget's direct children only: a relayout stays cheap.
class Design : public QObject {
public:
    explicit Design(QWidget* widget) : QObject(widget) {}

    QRect place;
    bool hasPlace = false;
    int fontPx = 0;
    bool autoSize = false;
    QString sheet;
    QString sheetAwayFromOne;
};

// Returns the first Design among the direct children; grandchildren are never searched.
Design* findDesign(const QWidget* widget) {
    for (QObject* child : widget->children())
        if (auto* design = dynamic_cast<Design*>(child))
            return design;
    return nullptr;
}

Design& designOf(QWidget* widget) {
    Design* found = findDesign(widget);
    // A new Design is parented to the widget, so Qt deletes it together with the widget.
    return found ? *found : *new Design(widget);
}

// Replaces each "[[n]]" with scaledLength(n, scale): "padding: [[4]]px" at scale 1.5 becomes
// "padding: 6px". Text after an unclosed "[[" is copied unchanged, and a non-number between the
// brackets becomes 0.
QString sheetAt(const QString& sheetTemplate, double scale) {
    QString out;
    out.reserve(sheetTemplate.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = sheetTemplate.indexOf(QLatin1String("[["), from);
        const qsizetype close = open < 0 ? -1 : sheetTemplate.indexOf(QLatin1String("]]"), open);
        if (close < 0) {
            out += QStringView(sheetTemplate).mid(from);
            return out;
        }
        out += QStringView(sheetTemplate).mid(from, open - from);
        out += QString::number(scaledLength(QStringView(sheetTemplate).mid(open + 2, close - open - 2).toInt(), scale));
        from = close + 2;
    }
}

} // namespace

void setDesignPlace(QWidget* widget, const QRect& designPx) {
    Design& d = designOf(widget);
    d.place = designPx;
    d.hasPlace = true;
    // Only a font set on the widget itself and given in pixels counts; a point-size font has a
    // pixelSize of -1 and is ignored.
    if (widget->testAttribute(Qt::WA_SetFont) && widget->font().pixelSize() > 0)
        d.fontPx = widget->font().pixelSize();
}

void setDesignFont(QWidget* widget, const QFont& font) {
    if (font.pixelSize() > 0)
        designOf(widget).fontPx = font.pixelSize();
}

QRect designPlace(const QWidget* widget) {
    const Design* design = findDesign(widget);
    return design && design->hasPlace ? design->place : QRect();
}

void setDesignAutoSize(QWidget* widget, bool on) { designOf(widget).autoSize = on; }

bool designAutoSize(const QWidget* widget) {
    const Design* design = findDesign(widget);
    return design && design->autoSize;
}

void setDesignStyleSheet(QWidget* widget, const QString& sheetTemplate, const QString& awayFromOne) {
    Design& d = designOf(widget);
    d.sheet = sheetTemplate;
    d.sheetAwayFromOne = awayFromOne;
    widget->setStyleSheet(sheetAt(sheetTemplate, 1.0));
}

void addDesignStyleSheet(QWidget* widget, const QString& rulesTemplate) {
    designOf(widget).sheet += rulesTemplate;
    widget->setStyleSheet(widget->styleSheet() + sheetAt(rulesTemplate, 1.0));
}

int scaledLength(int designPx, double scale) {
    const int length = static_cast<int>(std::lround(designPx * scale));
    // A positive length never vanishes: 1 at scale 0.3 rounds to 0 and is raised to 1. Zero or
    // negative lengths are returned as rounded.
    return designPx > 0 ? std::max(1, length) : length;
}

QRect scaledRect(const QRect& r, double scale) {
    const int left = static_cast<int>(std::lround(r.x() * scale));
    const int top = static_cast<int>(std::lround(r.y() * scale));
    const int right = static_cast<int>(std::lround((r.x() + r.width()) * scale));
    const int bottom = static_cast<int>(std::lround((r.y() + r.height()) * scale));
    // Two controls at x 0..10 and 10..20, scaled by 1.5, get edges 0, 15 and 30, so they still
    // touch. A positive width that rounds to nothing is kept at 1 pixel.
    return QRect(left, top, std::max(right - left, r.width() > 0 ? 1 : 0),
                 std::max(bottom - top, r.height() > 0 ? 1 : 0));
}

void applyScale(QWidget* root, double scale, QPoint offset) {
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const Design* design = findDesign(widget);
        if (!design)
            continue;
        const Design& d = *design;
        if (!d.sheet.isEmpty()) {
            QString sheet = sheetAt(d.sheet, scale);
            if (scale != 1.0)
                sheet += sheetAt(d.sheetAwayFromOne, scale);
            // A sheet is set only when its text differs, because setStyleSheet makes Qt restyle
            // the widget.
            if (sheet != widget->styleSheet())
                widget->setStyleSheet(sheet);
        }
        if (d.fontPx > 0) {
            const int px = scaledLength(d.fontPx, scale);
            if (widget->font().pixelSize() != px) {
                QFont f = widget->font();
                f.setPixelSize(px);
                widget->setFont(f);
            }
        }
        if (!d.hasPlace)
            continue;
        QRect place = scaledRect(d.place, scale);
        // Deeper widgets are placed relative to their parent, which has already been offset.
        if (widget->parentWidget() == root)
            place.translate(offset);
        // Self-sizing labels keep only their scaled top-left corner and take their own size hint.
        if (d.autoSize) {
            widget->move(place.topLeft());
            widget->resize(widget->sizeHint());
        } else {
            widget->setGeometry(place);
        }
    }
}

Fit fitScale(const QRect& content, const QSize& window) {
    Fit fit;
    // With an empty content or window, the default fit (scale 1, offset 0,0) is returned.
    if (content.width() <= 0 || content.height() <= 0 || window.isEmpty())
        return fit;
    // Content 817x575 in a 1920x1080 window: min(2.35, 1.878) = 1.878. The leftover width 1920 -
    // 1534.5 is halved, giving an offset of about 193.
    fit.scale = std::min(double(window.width()) / content.width(), double(window.height()) / content.height());
    fit.offset = QPoint(static_cast<int>(std::lround((window.width() - content.width() * fit.scale) / 2.0 -
                                                     content.x() * fit.scale)),
                        static_cast<int>(std::lround(-content.y() * fit.scale)));
    return fit;
}

ScaledLayout::ScaledLayout(QWidget* root, const QRect& designContent)
    : QObject(root), root_(root), content_(designContent) {
    // The layout is a child of root and filters root's events, so both go away together.
    root->installEventFilter(this);
}

void ScaledLayout::setFixedScale(double scale) {
    fixed_ = scale;
    laidOutFor_ = QSize();
    relayout();
}

QSize ScaledLayout::windowSizeAt(double scale) const {
    // The tiny margin keeps a product that lands a rounding error above a whole number, such as
    // 1225.0000000002, at 1225 instead of 1226.
    return QSize(static_cast<int>(std::ceil(content_.width() * scale - 1e-9)),
                 static_cast<int>(std::ceil(content_.height() * scale - 1e-9)));
}

void ScaledLayout::relayout() {
    if (!root_)
        return;
    Fit fit = fitScale(content_, root_->size());
    // A fixed scale uses the same centring as fitScale, so a window wider than the content shows
    // it centred.
    if (fixed_ > 0) {
        fit.scale = fixed_;
        fit.offset = QPoint(static_cast<int>(std::lround((root_->width() - content_.width() * fixed_) / 2.0 -
                                                         content_.x() * fixed_)),
                            static_cast<int>(std::lround(-content_.y() * fixed_)));
    }
    fit_ = fit;
    // eventFilter skips a later Resize to this same size, so one change is not laid out twice.
    laidOutFor_ = root_->size();
    applyScale(root_, fit_.scale, fit_.offset);
    emit laidOut(fit_.scale);
}

bool ScaledLayout::followScreenScale(const ScreenScale* scales) {
    followsScreen_ = true;
    // A null argument keeps the ScreenScale given earlier.
    if (scales)
        scales_ = scales;
    if (!root_)
        return false;
    const QScreen* screen = root_->screen() ? root_->screen() : QGuiApplication::primaryScreen();
    // Without one, a fresh ScreenScale has no main layout, so it falls back to fitting the main
    // content into the screen's free area.
    const double scale = scales_ ? scales_->on(screen) : ScreenScale().on(screen);
    // Comparing with fixed_ means repeated Show or screen-change events at an unchanged scale do
    // no work.
    const bool changed = scale != fixed_;
    if (changed) {
        fixed_ = scale;
        root_->setFixedSize(windowSizeAt(scale));
        laidOutFor_ = QSize();
        relayout();
    }
    return changed;
}

bool ScaledLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == root_) {
        // The event is never consumed: it is passed on to the base filter after any relayout.
        if (event->type() == QEvent::Resize && root_->size() != laidOutFor_)
            relayout();
        else if ((event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) && followsScreen_)
            followScreenScale();
    }
    return QObject::eventFilter(watched, event);
}

// In pixels at scale 1, 12255 by 8625 twips comes to 817 by 575.
QRect mainScreenContent() { return rectTw(0, 0, 12255, 8625); }

double ScreenScale::on(const QScreen* screen) const {
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const ScaledLayout* main = main_;
    const QWidget* root = main ? qobject_cast<const QWidget*>(main->parent()) : nullptr;
    // The window manager's frame, as it has it around the main screen.
    QSize frame(0, 0);
    // Before the window is shown, its frame is taken as zero.
    if (root && root->isVisible())
        frame = root->frameGeometry().size() - root->size();
    const QSize free = screen->availableGeometry().size() - frame;
    // Maximised there, once the window manager has made it so.
    if (root && root->isVisible() && (root->isMaximized() || root->isFullScreen()) && root->screen() == screen &&
        std::abs(root->width() - free.width()) <= 2)
        return main->scale();
    return fitScale(mainScreenContent(), free).scale;
}

double screenScale(const QScreen* screen) { return ScreenScale().on(screen); }

void paintBackgroundGradient(QPainter& painter, const QRect& rect) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, QColor(0x9C, 0xD2, 0xF6));
    gradient.setColorAt(1, QColor(0xF6, 0xFB, 0xFF));
    painter.fillRect(rect, gradient);
}

} // namespace host

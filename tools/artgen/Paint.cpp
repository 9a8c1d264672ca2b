/*
 * Builds shared drawing pieces: card-suit outlines in unit coordinates, text turned into paths or
 * measured, and colour blending helpers. Each suit path spans about -0.5 to 0.5 on both axes with
 * y pointing down, so callers scale and place it. textPath and textAdvance set up identical fonts,
 * so a measured advance matches the drawn path. beginPainter enables antialiasing and smooth
 * scaling, and the caller must end the painter.
 */
#include "Art.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>

namespace art {

// Only Harten and Ruiten count as red.
bool isRed(Suit suit) { return suit == Suit::Harten || suit == Suit::Ruiten; }

namespace {
// A heart with its point at the bottom (y 0.5) and the dip between its lobes at y -0.3.
QPainterPath heart() {
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.12, 0.34, -0.5, 0.14, -0.5, -0.16);
    p.cubicTo(-0.5, -0.42, -0.2, -0.56, 0, -0.3);
    p.cubicTo(0.2, -0.56, 0.5, -0.42, 0.5, -0.16);
    p.cubicTo(0.5, 0.14, 0.12, 0.34, 0, 0.5);
    p.closeSubpath();
    return p;
}

// A flared foot from y 0.12 down to 0.5, joined to the Schoppen and Klaveren shapes.
QPainterPath stem() {
    QPainterPath p;
    p.moveTo(-0.04, 0.12);
    p.lineTo(0.04, 0.12);
    p.quadTo(0.05, 0.42, 0.2, 0.5);
    p.lineTo(-0.2, 0.5);
    p.quadTo(-0.05, 0.42, -0.04, 0.12);
    p.closeSubpath();
    return p;
}
} // namespace

QPainterPath suitPath(Suit suit) {
    QPainterPath path;
    switch (suit) {
    case Suit::Harten:
        path = heart();
        break;
    case Suit::Ruiten:
        path.moveTo(0, -0.52);
        path.quadTo(0.14, -0.22, 0.4, 0);
        path.quadTo(0.14, 0.22, 0, 0.52);
        path.quadTo(-0.14, 0.22, -0.4, 0);
        path.quadTo(-0.14, -0.22, 0, -0.52);
        path.closeSubpath();
        break;
    case Suit::Schoppen: {
        // An upside-down heart, pushed up to leave room for the stem.
        QTransform flip;
        // Points are scaled first, then translated: y' = -0.8y - 0.1, so the heart's point at 0.5
        // moves to the top at -0.5 and the lobes overlap the stem's top at 0.12.
        flip.translate(0, -0.1);
        flip.scale(1.0, -0.8);
        path = flip.map(heart()).united(stem());
        break;
    }
    case Suit::Klaveren: {
        const double r = 0.235;
        QPainterPath leaves;
        leaves.addEllipse(QPointF(0, -0.26), r, r);
        leaves.addEllipse(QPointF(-0.255, 0.1), r, r);
        leaves.addEllipse(QPointF(0.255, 0.1), r, r);
        leaves.addEllipse(QPointF(0, 0.02), 0.14, 0.14);
        // Winding fill followed by simplified() merges the overlapping circles into one outline
        // before the stem is united with it.
        leaves.setFillRule(Qt::WindingFill);
        path = leaves.simplified().united(stem());
        break;
    }
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath textPath(const QString& text, const QString& family, double pixelSize, bool bold,
                      double stretch) {
    QFont font(family);
    // The font is set 16 times too large, with a minimum of 1 so tiny sizes stay valid; pixelSize
    // 20 becomes a 320 px font.
    font.setPixelSize(qMax(1, qRound(pixelSize * 16)));
    font.setBold(bold);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Laid out large and scaled down, so glyph advances are not rounded.
    QPainterPath big;
    // Text is placed with its baseline at y 0.
    big.addText(0, 0, font, text);
    QTransform t;
    // Scales back by 1/16 and stretches horizontally by stretch percent; 92 makes text 8%
    // narrower.
    t.scale(stretch / 100.0 / 16.0, 1.0 / 16.0);
    return t.map(big);
}

double textAdvance(const QString& text, const QString& family, double pixelSize, bool bold,
                   double stretch) {
    QFont font(family);
    font.setPixelSize(qMax(1, qRound(pixelSize * 16)));
    font.setBold(bold);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Must keep the same font settings and scaling as textPath, or letters positioned by this
    // advance will drift from their drawn outlines.
    return QFontMetricsF(font).horizontalAdvance(text) * stretch / 100.0 / 16.0;
}

QPainterPath centredText(const QString& text, const QString& family, double pixelSize, bool bold,
                         double cx, double cy, double stretch) {
    QPainterPath p = textPath(text, family, pixelSize, bold, stretch);
    const QRectF b = p.boundingRect();
    // Centres the glyphs' ink bounding box, not the advance box, on (cx, cy).
    return p.translated(cx - b.center().x(), cy - b.center().y());
}

void beginPainter(QPainter& p, QImage& image) {
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Straight linear blend of all four channels, alpha included; t 0 gives a and t 1 gives b.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor gradientAt(int y) {
    const QColor top(0x9C, 0xD2, 0xF6);
    const QColor bottom(0xF6, 0xFB, 0xFF);
    // y 0 gives the top colour and y 579 or more gives the bottom; the clamp holds negative y at
    // the top colour.
    const double t = qBound(0.0, y / 579.0, 1.0);
    return QColor(qRound(top.red() + (bottom.red() - top.red()) * t),
                  qRound(top.green() + (bottom.green() - top.green()) * t),
                  qRound(top.blue() + (bottom.blue() - top.blue()) * t));
}

} // namespace art

/*
 * Paints the product picture on a 353 by 559 logical canvas; scale multiplies the pixel size, and
 * the painter is scaled so every coordinate stays logical. Layers go back to front: the background
 * gradient, a sunburst, the lettered name, a subtitle, three fanned cards from cardFace, badges
 * showing the sum, and stars. Because each draw covers the earlier ones, the order of the calls is
 * the depth order.
 */
#include "Art.h"

#include <cmath>

namespace art {
namespace {

const QString kSans = QStringLiteral("DejaVu Sans");

// A five-pointed star of ten vertices alternating between radius r and 0.45r, starting straight up
// and stepping 36 degrees; r 14 gives inner points at 6.3.
void star(QPainter& p, double cx, double cy, double r, const QColor& c) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2 == 0) ? r : r * 0.45;
        const QPointF pt(cx + rr * std::cos(a), cy + rr * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    p.setPen(QPen(c.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(s);
}

// A card drawn at any size and angle, by painting the face image scaled.
// The face is drawn at the picture's scale, so it lands pixel for pixel.
void fannedCard(QPainter& p, const QImage& face, int scale, double cx, double cy, double angle) {
    p.save();
    p.translate(cx, cy);
    p.rotate(angle);
    // The face is in pixels, so dividing by scale gives its logical size; a face 96 * scale wide
    // is 96 units wide here.
    const double w = double(face.width()) / scale, h = double(face.height()) / scale;
    const QRectF r(-w / 2.0, -h / 2.0, w, h);
    // The shadow is offset (4, 5) inside the rotated frame, so it turns with the card; it is drawn
    // first so the face covers it.
    p.fillRect(r.translated(4, 5), QColor(0, 0, 0, 50));
    // At scale 1 the image is drawn unscaled at the top left; otherwise it is squeezed into the
    // logical rect, which the painter's scale expands back to the face's pixel size.
    if (scale == 1)
        p.drawImage(r.topLeft(), face);
    else
        p.drawImage(r, face);
    p.restore();
}

void badge(QPainter& p, const QString& text, double cx, double cy, double r, const QColor& c) {
    // The gradient's focus is offset up and left for a highlight, and the label's size is 1.25
    // times the radius.
    QRadialGradient g(QPointF(cx - r * 0.3, cy - r * 0.35), r * 1.4);
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c);
    p.setPen(QPen(c.darker(160), 2.5));
    p.setBrush(g);
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.fillPath(centredText(text, kSans, r * 1.25, true, cx, cy), Qt::white);
}

} // namespace

QImage productPicture(int scale) {
    QImage image(353 * scale, 559 * scale, QImage::Format_RGB32);
    QPainter p;
    beginPainter(p, image);
    p.scale(scale, scale);
    QLinearGradient bg(0, 0, 0, 559);
    bg.setColorAt(0, QColor(0xFF, 0xF8, 0xD0));
    bg.setColorAt(1, QColor(0xFF, 0xE0, 0xB0));
    p.fillRect(0, 0, 353, 559, bg);
    // A soft sunburst behind the cards.
    p.setPen(Qt::NoPen);
    // Sixteen wedges, each π/16 wide and starting every π/8, so they cover half the turn. A length
    // of 420 reaches past every corner from the centre (176, 290).
    for (int i = 0; i < 16; ++i) {
        QPainterPath ray;
        const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
        ray.moveTo(176, 290);
        ray.lineTo(176 + 420 * std::cos(a0), 290 + 420 * std::sin(a0));
        ray.lineTo(176 + 420 * std::cos(a1), 290 + 420 * std::sin(a1));
        ray.closeSubpath();
        p.setBrush(QColor(0xFF, 0xD8, 0x80, 90));
        p.drawPath(ray);
    }

    // The name, each letter its own colour, a little up and down.
    const QString name = QStringLiteral("Telkiran");
    // Indexed by letter position, so the name must not have more letters than this array has
    // colours.
    const QColor colours[8] = {QColor(0xE8, 0x20, 0x30), QColor(0xF0, 0x80, 0x10), QColor(0xE8, 0xB0, 0x00),
                               QColor(0x30, 0xA8, 0x30), QColor(0x10, 0x90, 0xD8), QColor(0x40, 0x50, 0xE0),
                               QColor(0x90, 0x40, 0xD0), QColor(0xE0, 0x30, 0x90)};
    const double size = 62, stretch = 92;
    const double width = textAdvance(name, kSans, size, true, stretch);
    // Centres the whole name's advance on the canvas width.
    const double x0 = (353 - width) / 2;
    // Each letter is placed at the advance of the text before it, so spacing and kerning follow
    // the whole word. Even letters are raised 4 and odd letters lowered 4 around a baseline at
    // 100.
    for (int i = 0; i < name.size(); ++i) {
        const double lift = (i % 2 == 0) ? -4 : 4;
        QPainterPath placed = textPath(name.mid(i, 1), kSans, size, true, stretch)
                                  .translated(x0 + textAdvance(name.left(i), kSans, size, true, stretch),
                                              100 + lift);
        // Three passes: a wide dark stroke, a narrower white stroke, then the fill. The fill
        // covers the inner halves of the strokes, leaving a white rim inside a dark outline.
        p.setPen(QPen(QColor(0x30, 0x18, 0x10), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(placed);
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(placed);
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawPath(placed);
    }
    p.fillPath(centredText(QStringLiteral("rekenen met kaarten"), kSans, 20, true, 176.5, 135),
               QColor(0x30, 0x40, 0x90));

    // Three fanned cards: 3 + 4 = 7.
    const QColor bgMid = QColor(0xFF, 0xEC, 0xC0);
    // The faces are rendered at 96 by 128 logical units times scale, so fannedCard draws them back
    // at 96 by 128; the outer cards tilt ±17 degrees and sit lower than the middle one.
    fannedCard(p, cardFace(Suit::Harten, 3, 96 * scale, 128 * scale, bgMid, scale), scale, 72, 282, -17);
    fannedCard(p, cardFace(Suit::Klaveren, 4, 96 * scale, 128 * scale, bgMid, scale), scale, 176.5, 264, 0);
    fannedCard(p, cardFace(Suit::Ruiten, 7, 96 * scale, 128 * scale, bgMid, scale), scale, 281, 282, 17);

    // The sum in big round badges.
    badge(p, QStringLiteral("3"), 50, 430, 30, QColor(0xE8, 0x30, 0x30));
    p.fillPath(centredText(QStringLiteral("+"), kSans, 44, true, 100, 430), QColor(0x30, 0x30, 0x60));
    badge(p, QStringLiteral("4"), 150, 430, 30, QColor(0x20, 0x90, 0x30));
    p.fillPath(centredText(QStringLiteral("="), kSans, 44, true, 200, 430), QColor(0x30, 0x30, 0x60));
    // The result badge is larger, radius 40 against 30.
    badge(p, QStringLiteral("7"), 264, 430, 40, QColor(0x20, 0x70, 0xE0));

    // Stars are drawn last, so they sit over everything else.
    star(p, 40, 505, 14, QColor(0xFF, 0xD0, 0x20));
    star(p, 310, 510, 18, QColor(0xFF, 0x80, 0xA0));
    star(p, 176, 520, 11, QColor(0x80, 0xC0, 0xFF));
    star(p, 28, 180, 10, QColor(0x90, 0xE0, 0x60));
    star(p, 326, 175, 12, QColor(0xFF, 0xD0, 0x20));
    p.end();
    return image;
}

} // namespace art

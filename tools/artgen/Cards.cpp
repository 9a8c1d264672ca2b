/*
 * Draws playing-card faces and the card back at any pixel size. cardBase paints the corner colour
 * and the rounded white card in pixel units, so the outline keeps its given width. The painter is
 * then scaled so that the indices, pips and back pattern are placed in a 73 x 97 design. A face
 * gets a corner index twice, the second turned half a turn about the card's centre. An ace gets
 * one large pip; the other values get pips from layout().
 */
#include "Art.h"

#include <cmath>
#include <vector>

namespace art {
namespace {

// flipped marks a pip in the lower half, which is drawn upside down.
struct Pip {
    double x, y; // in a 73 x 97 card
    bool flipped;
};

// Classic pip layouts: two outer columns and a middle column; the pips of the
// lower half stand on their heads, as on real cards.
std::vector<Pip> layout(int value) {
    const double L = 22.5, C = 36.5, R = 50.5;
    const double y1 = 17.5, y2 = 37.5, y3 = 59.5, y4 = 79.5, mid = 48.5;
    std::vector<Pip> pips;
    // Only pips below y 48.6 are flipped, so middle pips at 48.5 stay upright. For value 8, the
    // pip at 33 stays upright and the one at 64 is flipped.
    auto add = [&](double x, double y) { pips.push_back({x, y, y > mid + 0.1}); };
    auto pair = [&](double y) { add(L, y); add(R, y); };
    switch (value) {
    case 2: add(C, y1); add(C, y4); break;
    case 3: add(C, y1); add(C, mid); add(C, y4); break;
    case 4: pair(y1); pair(y4); break;
    case 5: pair(y1); pair(y4); add(C, mid); break;
    case 6: pair(y1); pair(mid); pair(y4); break;
    case 7: pair(y1); pair(mid); pair(y4); add(C, 33); break;
    case 8: pair(y1); pair(mid); pair(y4); add(C, 33); add(C, 64); break;
    case 9: pair(y1); pair(y2); pair(y3); pair(y4); add(C, mid); break;
    case 10: pair(y1); pair(y2); pair(y3); pair(y4); add(C, 27.5); add(C, 69.5); break;
    // Values outside 2..10, including the ace, get no pips here. cardFace draws the ace on its
    // own.
    default: break;
    }
    return pips;
}

QColor ink(Suit suit) { return isRed(suit) ? QColor(0xD0, 0x10, 0x18) : QColor(0x10, 0x10, 0x10); }

void fillPip(QPainter& p, Suit suit, double x, double y, double size, bool flipped) {
    QTransform t;
    t.translate(x, y);
    if (flipped)
        t.rotate(180);
    // The last-called step applies first. The unit suit shape is scaled to size, turned about its
    // own centre, then moved to (x, y).
    t.scale(size, size);
    p.fillPath(t.map(suitPath(suit)), ink(suit));
}

// line: the outline's width in pixels, which is also the unit of its inset and rounding.
void cardBase(QPainter& p, int w, int h, const QColor& corner, const QColor& face, double line) {
    p.fillRect(QRectF(0, 0, w, h), corner.isValid() ? corner : gradientAt(160));
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5 * line, 0.5 * line, w - line, h - line), 5.5 * line, 5.5 * line);
    p.fillPath(outline, face);
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), line));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

void cornerIndex(QPainter& p, Suit suit, int value) {
    const QString text = QString::number(value);
    // A stretch of 72 narrows "10" so its two digits fit the index column. The index is centred on
    // the origin, then moved to (9, 9.5), with the small pip below it at (9, 22).
    QPainterPath digits = centredText(text, QStringLiteral("DejaVu Sans"), 13.5, true, 0, 0,
                                      value == 10 ? 72 : 100);
    p.fillPath(digits.translated(9.0, 9.5), ink(suit));
    fillPip(p, suit, 9.0, 22.0, 8.0, false);
}

} // namespace

QImage cardFace(Suit suit, int value, int w, int h, QColor corner, double line) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p;
    beginPainter(p, image);
    cardBase(p, w, h, corner, Qt::white, line);
    // The scale comes after cardBase, so the outline stays in pixels while everything after it
    // uses design units.
    p.scale(w / 73.0, h / 97.0);

    cornerIndex(p, suit, value);
    p.save();
    // This maps (x, y) to (73 - x, 97 - y), so the index at (9, 9.5) reappears upside down at (64,
    // 87.5).
    p.translate(73, 97);
    p.rotate(180);
    cornerIndex(p, suit, value);
    p.restore();

    if (value == 1) {
        fillPip(p, suit, 36.5, 48.5, 34.0, false);
    } else {
        for (const Pip& pip : layout(value))
            fillPip(p, suit, pip.x, pip.y, 13.0, pip.flipped);
    }
    p.end();
    return image;
}

QImage cardBack(int w, int h, QColor corner, double line) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p;
    beginPainter(p, image);
    cardBase(p, w, h, corner, Qt::white, line);
    p.scale(w / 73.0, h / 97.0);

    QPainterPath inner;
    inner.addRoundedRect(QRectF(5, 5, 63, 87), 3.5, 3.5);
    p.fillPath(inner, QColor(0xE0, 0x20, 0x30));
    p.save();
    p.setClipPath(inner);
    // A lattice of yellow diagonals makes diamonds.
    p.setPen(QPen(QColor(0xFF, 0xD8, 0x30), 2.0));
    // Lines run 97 units across and 97 down, and k starts well left of the panel and ends well
    // right of it. This way the clipped lattice covers the whole red panel from x 5 to 68.
    for (int k = -100; k <= 200; k += 9) {
        p.drawLine(QPointF(k, 0), QPointF(k + 97, 97));
        p.drawLine(QPointF(k, 97), QPointF(k + 97, 0));
    }
    // Restoring the painter ends the clip before the panel's border and the medallion are drawn.
    p.restore();
    p.setPen(QPen(QColor(0x90, 0x10, 0x18), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(inner);
    // A white medallion in the middle with a blue star.
    p.setPen(QPen(QColor(0x90, 0x10, 0x18), 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(36.5, 48.5), 14, 14);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points start at the top and turn 36° each, alternating radius 11 and 4.6, which
        // makes a five-pointed star. Its centre sits at y 49, half a unit below the medallion's.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0) ? 11.0 : 4.6;
        const QPointF pt(36.5 + r * std::cos(a), 49.0 + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.fillPath(star, QColor(0x20, 0x50, 0xD0));
    p.end();
    return image;
}

} // namespace art

/*
 * Draws the generator's built-in small pictures: the six icon-bar buttons, the happy and sad face,
 * the pointing hand, the logo and the application icon. Each public function makes a blank image,
 * starts a painter with beginPainter, and scales the painter so drawing happens in design units.
 * It then draws vector paths and text outlines, ends the painter, and returns the image through
 * finished(), which fixes the pixel format. Most pictures take a whole-number scale of their
 * design size; appIcon instead maps a 64 x 64 design onto any size. The icon helpers all draw in
 * the same 42 x 42 space, on top of bevel().
 */
#include "Art.h"

#include <cmath>

namespace art {
namespace {

// The font family for every text outline drawn in this file.
const QString kSans = QStringLiteral("DejaVu Sans");

// Pictures with alpha start fully transparent in the premultiplied format; opaque ones start
// white. The hand and the application icon use alpha; the icons, faces and logo are opaque.
QImage blank(int w, int h, bool alpha) {
    QImage image(w, h, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(alpha ? Qt::transparent : Qt::white);
    return image;
}

// An image made with alpha by blank() comes out as ARGB32. Every other image comes out as RGB32.
QImage finished(const QImage& image) {
    // Straight ARGB keeps the PNG writer's output independent of premultiplying.
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                   : image.convertToFormat(QImage::Format_RGB32);
}

// A raised grey button with a two-pixel bevel, as the icon bar's buttons.
void bevel(QPainter& p, int w, int h) {
    // Antialiasing is off so each one-unit strip fills whole pixels. At scale 2, each strip is two
    // pixels wide.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, w, h, QColor(0xC8, 0xC8, 0xC8));
    p.fillRect(0, 0, w, 1, Qt::white);
    p.fillRect(0, 0, 1, h, Qt::white);
    p.fillRect(1, 1, w - 2, 1, QColor(0xEC, 0xEC, 0xEC));
    p.fillRect(1, 1, 1, h - 2, QColor(0xEC, 0xEC, 0xEC));
    // The dark bottom and right strips are drawn after the light ones, so they win where they
    // cross. The top-right pixel (w-1, 0) and the bottom-left pixel (0, h-1) end up dark.
    p.fillRect(0, h - 1, w, 1, QColor(0x30, 0x30, 0x30));
    p.fillRect(w - 1, 0, 1, h, QColor(0x30, 0x30, 0x30));
    p.fillRect(1, h - 2, w - 2, 1, QColor(0x80, 0x80, 0x80));
    p.fillRect(w - 2, 1, 1, h - 2, QColor(0x80, 0x80, 0x80));
    // Turns antialiasing back on for the icon drawn on top of the button.
    p.setRenderHint(QPainter::Antialiasing, true);
}

// One drawPath fills and strokes. The pen is centred on the path's edge, so half of the width lies
// outside the shape. Round caps and joins soften the corners.
void outlined(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line,
              double width) {
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void drawInfo(QPainter& p) {
    QPainterPath disc;
    disc.addEllipse(QPointF(21, 21), 14, 14);
    // The gradient centre sits up and to the left of the disc's centre (21, 21), so the disc looks
    // lit from that side.
    QRadialGradient g(QPointF(17, 16), 16);
    g.setColorAt(0, QColor(0x60, 0xA8, 0xFF));
    g.setColorAt(1, QColor(0x10, 0x48, 0xC0));
    p.setPen(QPen(QColor(0x0A, 0x2A, 0x80), 1.2));
    p.setBrush(g);
    p.drawPath(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(21, 13.5), 2.6, 2.6);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(18.6, 18, 4.8, 12.5), 1.4, 1.4);
    bar.addRect(QRectF(16.8, 18, 4, 2.2));
    bar.addRect(QRectF(16.8, 28.6, 8.4, 2.2));
    // QPainterPath's default odd-even rule would leave holes where the stem and the two serifs
    // overlap. Winding fill, then simplified(), merges them into one outline.
    bar.setFillRule(Qt::WindingFill);
    p.drawPath(bar.simplified());
}

void drawSpeaker(QPainter& p) {
    QPainterPath box;
    box.moveTo(7, 16.5);
    box.lineTo(13, 16.5);
    box.lineTo(21, 9);
    box.lineTo(21, 33);
    box.lineTo(13, 25.5);
    box.lineTo(7, 25.5);
    box.closeSubpath();
    QLinearGradient g(7, 9, 21, 33);
    g.setColorAt(0, QColor(0x70, 0x70, 0x78));
    g.setColorAt(1, QColor(0x20, 0x20, 0x28));
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x10, 0x50, 0xD0), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double r = 5.5 + i * 4.5;
        // Angles are in sixteenths of a degree. Starting at -50° and spanning 100° draws an arc
        // centred on the rightward direction from (20, 21). The radii 5.5, 10 and 14.5 put the
        // outermost wave at x = 34.5.
        p.drawArc(QRectF(20 - r, 21 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }
}

void drawNotes(QPainter& p) {
    const QColor c(0x20, 0x20, 0x90);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (double x : {13.0, 28.0}) {
        p.save();
        // The right head sits 2 units higher (y 28 against 30). This matches its stem, which ends
        // at 27 instead of 29, and the sloping beam.
        p.translate(x, 30 + (x > 20 ? -2 : 0));
        p.rotate(-22);
        p.drawEllipse(QPointF(0, 0), 5.2, 3.7);
        p.restore();
    }
    p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::FlatCap));
    // Each stem stands 4.6 units right of its head's centre. The beam runs from 16.6 to 33.6, one
    // unit beyond each stem, which is half the stem pen's width.
    p.drawLine(QPointF(17.6, 29), QPointF(17.6, 9.5));
    p.drawLine(QPointF(32.6, 27), QPointF(32.6, 7.5));
    QPainterPath beam;
    beam.moveTo(16.6, 9.5);
    beam.lineTo(33.6, 5.5);
    beam.lineTo(33.6, 10.5);
    beam.lineTo(16.6, 14.5);
    beam.closeSubpath();
    p.setPen(Qt::NoPen);
    p.drawPath(beam);
}

void drawHelp(QPainter& p) {
    // A closed red book seen from the front, pages showing on the right.
    QPainterPath pages;
    pages.addRoundedRect(QRectF(12, 9, 21, 26), 1.5, 1.5);
    outlined(p, pages, QColor(0xFA, 0xF6, 0xE8), QColor(0x40, 0x30, 0x20), 1.0);
    // The cover is drawn after the pages and sits up and to the left of them (8..30 against 12..33
    // across). The pages therefore show only along its right and bottom edges.
    QPainterPath cover;
    cover.addRoundedRect(QRectF(8, 6, 22, 27), 2, 2);
    QLinearGradient g(8, 6, 30, 33);
    g.setColorAt(0, QColor(0xF0, 0x40, 0x30));
    g.setColorAt(1, QColor(0xA0, 0x10, 0x10));
    p.setPen(QPen(QColor(0x50, 0x08, 0x08), 1.1));
    p.setBrush(g);
    p.drawPath(cover);
    p.fillRect(QRectF(10, 6.5, 2, 26), QColor(0x70, 0x08, 0x08));
    p.fillPath(centredText(QStringLiteral("?"), kSans, 22, true, 20.5, 19.5), QColor(0xFF, 0xE0, 0x30));
}

void drawSettings(QPainter& p) {
    // Wrench from bottom-left to top-right.
    p.save();
    p.translate(21, 21);
    p.rotate(45);
    QPainterPath wrench;
    wrench.addRoundedRect(QRectF(-2.6, -8, 5.2, 22), 2.2, 2.2);
    QPainterPath head;
    head.addEllipse(QPointF(0, -11), 6.5, 6.5);
    QPainterPath jaw;
    jaw.addRect(QRectF(-2.4, -19, 4.8, 9));
    // The round head is joined to the handle. Then a slot is cut from the head's top (the head
    // reaches -17.5, the cut reaches -19), which opens the jaw. After rotate(45) the jaw points to
    // the top right.
    wrench = wrench.united(head).subtracted(jaw);
    outlined(p, wrench, QColor(0x98, 0xA4, 0xB8), QColor(0x30, 0x34, 0x40), 1.1);
    p.restore();
    // Hammer from bottom-right to top-left.
    p.save();
    p.translate(21, 21);
    p.rotate(-45);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-2.2, -7, 4.4, 22), 1.8, 1.8);
    outlined(p, handle, QColor(0xC8, 0x88, 0x40), QColor(0x50, 0x30, 0x10), 1.1);
    // The head is drawn after the handle, so it covers the handle's top end where they overlap (-7
    // to -6.5).
    QPainterPath hammer;
    hammer.addRoundedRect(QRectF(-9, -14, 18, 7.5), 1.5, 1.5);
    outlined(p, hammer, QColor(0x50, 0x58, 0x68), QColor(0x18, 0x1C, 0x24), 1.1);
    p.restore();
}

void drawExit(QPainter& p) {
    // Door frame, an open door, and a green arrow going out.
    p.setPen(QPen(QColor(0x40, 0x28, 0x10), 1.2));
    p.setBrush(QColor(0x30, 0x30, 0x38));
    p.drawRect(QRectF(7, 7, 16, 28));
    // The door shares the frame's left edge but reaches x 17 and y 38, past the frame's bottom at
    // 35, so it looks swung open.
    QPainterPath door;
    door.moveTo(7, 7);
    door.lineTo(17, 10);
    door.lineTo(17, 38);
    door.lineTo(7, 35);
    door.closeSubpath();
    QLinearGradient g(7, 0, 17, 0);
    g.setColorAt(0, QColor(0xD0, 0x84, 0x38));
    g.setColorAt(1, QColor(0x90, 0x50, 0x18));
    p.setPen(QPen(QColor(0x40, 0x20, 0x08), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x40));
    p.drawEllipse(QPointF(14.8, 23), 1.3, 1.3);
    // The arrow is drawn last and starts at x 21, inside the frame's right edge at 23, so it
    // crosses over the frame.
    QPainterPath arrow;
    arrow.moveTo(21, 18.5);
    arrow.lineTo(29, 18.5);
    arrow.lineTo(29, 13.5);
    arrow.lineTo(37, 21.5);
    arrow.lineTo(29, 29.5);
    arrow.lineTo(29, 24.5);
    arrow.lineTo(21, 24.5);
    arrow.closeSubpath();
    outlined(p, arrow, QColor(0x20, 0xB0, 0x30), QColor(0x08, 0x50, 0x10), 1.1);
}

} // namespace

QImage iconPicture(const QString& name, int scale) {
    QImage image = blank(42 * scale, 42 * scale, false);
    QPainter p;
    beginPainter(p, image);
    p.scale(scale, scale);
    bevel(p, 42, 42);
    // An unknown name draws nothing more, which leaves a plain bevelled button.
    if (name == QLatin1String("info"))
        drawInfo(p);
    else if (name == QLatin1String("speaker"))
        drawSpeaker(p);
    else if (name == QLatin1String("notes"))
        drawNotes(p);
    else if (name == QLatin1String("help"))
        drawHelp(p);
    else if (name == QLatin1String("settings"))
        drawSettings(p);
    else if (name == QLatin1String("exit"))
        drawExit(p);
    p.end();
    return finished(image);
}

QImage facePicture(bool happy, int scale) {
    QImage image = blank(32 * scale, 32 * scale, false);
    QPainter p;
    beginPainter(p, image);
    p.scale(scale, scale);
    p.fillRect(0, 0, 32, 32, QColor(0x20, 0x48, 0xC8));
    QRadialGradient g(QPointF(13, 12), 16);
    g.setColorAt(0, QColor(0xFF, 0xF4, 0x70));
    g.setColorAt(1, QColor(0xF8, 0xC8, 0x00));
    p.setPen(QPen(QColor(0x60, 0x40, 0x00), 1.0));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x18, 0x10));
    p.drawEllipse(QPointF(11.5, 12.5), 1.9, 2.6);
    p.drawEllipse(QPointF(20.5, 12.5), 1.9, 2.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x30, 0x18, 0x08), 2.0, Qt::SolidLine, Qt::RoundCap));
    if (happy)
        p.drawArc(QRectF(9, 11, 14, 11), -20 * 16, -140 * 16);
    else
        p.drawArc(QRectF(10, 19.5, 12, 9), 25 * 16, 130 * 16);
    p.end();
    return finished(image);
}

QImage handPicture(int scale) {
    QImage image = blank(32 * scale, 32 * scale, true);
    QPainter p;
    beginPainter(p, image);
    p.scale(scale, scale);
    // Index finger up with its tip at (10, 1); the other fingers curled.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(7.5, 1, 5.5, 18), 2.75, 2.75);
    hand.addRoundedRect(QRectF(12, 11, 5, 9), 2.5, 2.5);
    hand.addRoundedRect(QRectF(16.5, 12, 5, 9), 2.5, 2.5);
    hand.addRoundedRect(QRectF(21, 13.5, 4.5, 8.5), 2.25, 2.25);
    hand.addRoundedRect(QRectF(7.5, 16, 18, 14), 4, 4);
    QPainterPath thumb;
    thumb.moveTo(8.5, 24);
    thumb.quadTo(4.5, 21, 2.5, 17.5);
    thumb.quadTo(1.5, 15, 3.8, 15);
    thumb.quadTo(6, 15.5, 8.5, 18.5);
    thumb.closeSubpath();
    hand.addPath(thumb);
    // Winding fill and simplified() merge the overlapping fingers, palm and thumb into one
    // outline. The stroke then traces only the hand's outer edge.
    hand.setFillRule(Qt::WindingFill);
    hand = hand.simplified();
    p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
    // The grey creases are drawn near the left edges of the three curled fingers, on top of the
    // white fill.
    p.drawLine(QPointF(12.5, 14), QPointF(12.5, 19));
    p.drawLine(QPointF(16.8, 15), QPointF(16.8, 20));
    p.drawLine(QPointF(21.2, 16), QPointF(21.2, 21));
    p.end();
    return finished(image);
}

QImage logoPicture(int scale) {
    QImage image = blank(360 * scale, 204 * scale, false);
    QPainter p;
    beginPainter(p, image);
    p.scale(scale, scale);
    QLinearGradient bg(0, 0, 0, 204);
    bg.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    bg.setColorAt(1, QColor(0xE6, 0xEE, 0xFA));
    p.fillRect(0, 0, 360, 204, bg);
    p.setPen(QPen(QColor(0x1C, 0x3C, 0x9C), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, 353, 197), 16, 16);

    // Emblem: three toy blocks with K, O and L.
    const QColor blocks[3] = {QColor(0xE8, 0x30, 0x30), QColor(0xF8, 0xC0, 0x10), QColor(0x20, 0x90, 0xE0)};
    // K and O sit side by side. L sits on top of them, centred at x 44, halfway between 18 and 70.
    // Each letter is centred 24 units into its 48-unit block.
    const QPointF at[3] = {QPointF(18, 100), QPointF(70, 100), QPointF(44, 50)};
    const char* letters[3] = {"K", "O", "L"};
    for (int i = 0; i < 3; ++i) {
        QPainterPath b;
        b.addRoundedRect(QRectF(at[i], QSizeF(48, 48)), 7, 7);
        p.setPen(QPen(blocks[i].darker(160), 2));
        p.setBrush(blocks[i]);
        p.drawPath(b);
        p.fillPath(centredText(QString::fromLatin1(letters[i]), kSans, 32, true, at[i].x() + 24,
                               at[i].y() + 24),
                   Qt::white);
    }

    // Wordmark, fitted between the emblem and the right edge.
    const double left = 136, right = 342;
    QPainterPath word = textPath(QStringLiteral("KOLMAR"), kSans, 54, true, 100);
    QRectF wb = word.boundingRect();
    QTransform fit;
    fit.translate(left, 98);
    // QTransform applies the last-called step first. The word's bottom-left corner moves to the
    // origin, is stretched to 206 x 46, then moves to (136, 98). The word therefore spans y
    // 52..98, which matches the gradient.
    fit.scale((right - left) / wb.width(), 46.0 / wb.height());
    fit.translate(-wb.left(), -wb.bottom());
    word = fit.map(word);
    p.setPen(QPen(QColor(0x0C, 0x20, 0x60), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient wg(0, 52, 0, 98);
    wg.setColorAt(0, QColor(0x40, 0x70, 0xE0));
    wg.setColorAt(1, QColor(0x14, 0x30, 0x98));
    p.setBrush(wg);
    p.drawPath(word);

    // A bar of four colours under the name.
    const QColor bar[4] = {QColor(0xE8, 0x30, 0x30), QColor(0xF8, 0xC0, 0x10), QColor(0x30, 0xB0, 0x40),
                           QColor(0x20, 0x90, 0xE0)};
    // Each quarter is (342 - 136) / 4 = 51.5 units. Every coloured piece is 2 units shorter, which
    // leaves a gap after it.
    const double seg = (right - left) / 4;
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(left + i * seg, 108, seg - 2, 7), bar[i]);

    QPainterPath sub = textPath(QStringLiteral("educatieve software"), kSans, 20, false, 100);
    wb = sub.boundingRect();
    QTransform subFit;
    subFit.translate(left, 142);
    // The same factor on both axes keeps the subtitle's proportions while its width fills the same
    // 206 units. Its bottom lands on y 142.
    subFit.scale((right - left) / wb.width(), (right - left) / wb.width());
    subFit.translate(-wb.left(), -wb.bottom());
    p.fillPath(subFit.map(sub), QColor(0x30, 0x40, 0x70));
    p.fillPath(centredText(QStringLiteral("leren is spelen"), kSans, 15, false, (left + right) / 2, 176),
               QColor(0x70, 0x80, 0xA0));
    p.end();
    return finished(image);
}

QImage appIcon(int size) {
    QImage image = blank(size, size, true);
    QPainter p;
    beginPainter(p, image);
    // The design is 64 units square, so a 256-pixel icon draws everything four times larger.
    p.scale(size / 64.0, size / 64.0);
    // A card behind, tilted, and a card in front with a big plus.
    p.save();
    p.translate(32, 34);
    // The back card is tilted 14° counter-clockwise about (32, 34). The front card, drawn later,
    // is tilted 8° the other way about (36, 32) and covers most of it.
    p.rotate(-14);
    QPainterPath back;
    back.addRoundedRect(QRectF(-19, -26, 38, 52), 5, 5);
    p.setPen(QPen(QColor(0x60, 0x10, 0x10), 1.6));
    p.setBrush(QColor(0xE0, 0x20, 0x30));
    p.drawPath(back);
    p.restore();
    p.save();
    p.translate(36, 32);
    p.rotate(8);
    QPainterPath front;
    front.addRoundedRect(QRectF(-20, -28, 40, 56), 5, 5);
    p.setPen(QPen(QColor(0x30, 0x30, 0x40), 1.6));
    p.setBrush(Qt::white);
    p.drawPath(front);
    QPainterPath plus;
    plus.addRoundedRect(QRectF(-4.5, -16, 9, 32), 2, 2);
    plus.addRoundedRect(QRectF(-16, -4.5, 32, 9), 2, 2);
    plus.setFillRule(Qt::WindingFill);
    // The two bars overlap in the middle. Winding fill and simplified() make one plus with no
    // hole.
    p.fillPath(plus.simplified(), QColor(0x10, 0x70, 0xE0));
    p.restore();
    p.end();
    return finished(image);
}

} // namespace art

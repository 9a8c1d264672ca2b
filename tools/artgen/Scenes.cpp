/*
 * Paints one of five animal scenes on an 801 by 559 logical canvas, with the painter scaled so
 * coordinates stay logical. landscape draws the sky, sun, clouds, hills and flowers, and shifts
 * the clouds and flower colours by the scene number. One animal is then drawn around x 620, built
 * from a few helpers: shape fills a path and outlines it in the shared dark line colour, ellipse
 * and poly build paths, shaded gives a lit radial fill, and eye, cheeks and smile add the face.
 * Each piece covers earlier ones, so the order of the calls sets which parts lie in front. The
 * helpers change the painter's pen and brush and leave them changed, so each step sets the state
 * it needs.
 */
#include "Art.h"

#include <cmath>

namespace art {
namespace {

const QColor kLine(0x3A, 0x24, 0x14);

// Fills and outlines with round caps and joins; the default width 3.5 is the outline used for most
// body parts.
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, double width = 3.5) {
    p.setPen(QPen(kLine, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// Built at the origin so rotation, in degrees, turns the ellipse about its own centre before it is
// moved to (cx, cy).
QPainterPath ellipse(double cx, double cy, double rx, double ry, double angle = 0) {
    QPainterPath e;
    e.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(cx, cy);
    t.rotate(angle);
    return t.map(e);
}

// Joins the points in order and closes back to the first.
QPainterPath poly(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// A radial fill lit from the upper left: lighter 118 at a focus offset by (-0.3r, -0.35r), fading
// to darker 112 at radius 1.3r.
QBrush shaded(const QColor& c, double cx, double cy, double r) {
    QRadialGradient g(QPointF(cx - r * 0.3, cy - r * 0.35), r * 1.3);
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(1, c.darker(112));
    return QBrush(g);
}

// A big friendly eye looking a little to the side.
void eye(QPainter& p, double cx, double cy, double r, const QColor& iris, double lookX = 0.15) {
    // The eye white is 12% taller than wide. For r 24 and lookX 0.15, the iris centre is 3.6 right
    // and 2.88 below the eye's centre.
    shape(p, ellipse(cx, cy, r, r * 1.12), Qt::white, 3);
    const double ix = cx + r * lookX, iy = cy + r * 0.12;
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(QPointF(ix, iy), r * 0.66, r * 0.7);
    p.setBrush(QColor(0x14, 0x10, 0x10));
    p.drawEllipse(QPointF(ix, iy), r * 0.4, r * 0.44);
    // A large highlight up-left and a small one down-right of the iris centre.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(ix - r * 0.22, iy - r * 0.26), r * 0.2, r * 0.2);
    p.drawEllipse(QPointF(ix + r * 0.2, iy + r * 0.2), r * 0.08, r * 0.08);
}

// Translucent pink ovals, 0.65 times as tall as wide. The pen is left off afterwards.
void cheeks(QPainter& p, double lx, double rx, double y, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x70, 0x90, 90));
    p.drawEllipse(QPointF(lx, y), r, r * 0.65);
    p.drawEllipse(QPointF(rx, y), r, r * 0.65);
}

// Two downward curves meet back at cy in the middle, giving a w-shaped mouth; for w 16 the control
// points lie 8.8 below.
void smile(QPainter& p, double cx, double cy, double w, double width = 3.5) {
    QPainterPath m;
    m.moveTo(cx - w, cy);
    m.quadTo(cx - w / 2, cy + w * 0.55, cx, cy);
    m.quadTo(cx + w / 2, cy + w * 0.55, cx + w, cy);
    p.setPen(QPen(kLine, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(m);
}

void flower(QPainter& p, double x, double y, double r, const QColor& petals) {
    // The stem is drawn first, 2.6r long, so the petals cover its top.
    p.setPen(QPen(QColor(0x2E, 0x8B, 0x2E), 2));
    p.drawLine(QPointF(x, y), QPointF(x, y + r * 2.6));
    p.setPen(QPen(petals.darker(150), 1.2));
    p.setBrush(petals);
    // Five petals 72 degrees apart, centred 0.62r out with radius 0.5r, overlapping around a
    // yellow centre.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        p.drawEllipse(QPointF(x + r * 0.62 * std::cos(a), y + r * 0.62 * std::sin(a)), r * 0.5, r * 0.5);
    }
    p.setBrush(QColor(0xFF, 0xD0, 0x20));
    p.drawEllipse(QPointF(x, y), r * 0.38, r * 0.38);
}

void cloud(QPainter& p, double x, double y, double s) {
    QPainterPath c;
    c.addEllipse(QPointF(x, y), 34 * s, 22 * s);
    c.addEllipse(QPointF(x + 32 * s, y - 12 * s), 30 * s, 26 * s);
    c.addEllipse(QPointF(x + 62 * s, y + 2 * s), 30 * s, 20 * s);
    // The rounded rect fills the flat bottom under the three puffs.
    c.addRoundedRect(QRectF(x - 10 * s, y, 80 * s, 20 * s), 10 * s, 10 * s);
    c.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    // simplified() merges the overlapping pieces into one outline before filling.
    p.drawPath(c.simplified());
}

// Sky, sun, clouds, rolling grass with flowers. The top left, where the
// cards lie, stays quiet.
void landscape(QPainter& p, int variant) {
    QLinearGradient sky(0, 0, 0, 420);
    sky.setColorAt(0, QColor(0x6C, 0xBC, 0xF0));
    sky.setColorAt(1, QColor(0xD4, 0xEE, 0xFC));
    // The gradient ends at y 420 and holds its last colour beyond it; the hills cover most of the
    // lower part.
    p.fillRect(0, 0, 801, 559, sky);

    const QPointF sun(735, 70);
    p.setPen(QPen(QColor(0xFF, 0xC8, 0x20), 6, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays 30 degrees apart, turned by 0.13 rad, running from radius 56 to 76 around a sun
    // of radius 46.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + 0.13;
        p.drawLine(sun + QPointF(56 * std::cos(a), 56 * std::sin(a)),
                   sun + QPointF(76 * std::cos(a), 76 * std::sin(a)));
    }
    QRadialGradient sg(sun - QPointF(12, 12), 55);
    sg.setColorAt(0, QColor(0xFF, 0xF6, 0x90));
    sg.setColorAt(1, QColor(0xFF, 0xCC, 0x20));
    p.setPen(QPen(QColor(0xF0, 0xA0, 0x10), 3));
    p.setBrush(sg);
    p.drawEllipse(sun, 46, 46);

    // variant moves the clouds: for 3 the first sits at (536, 78) and the second at (240, 130).
    cloud(p, 500 + variant * 12, 60 + (variant % 2) * 18, 0.9);
    cloud(p, 300 - variant * 20, 130 + (variant % 3) * 10, 0.55);

    // Far hill and near meadow.
    QPainterPath far;
    // The far hill is drawn first so the near meadow covers its lower edge.
    far.moveTo(0, 400);
    far.cubicTo(160, 330, 330, 350, 470, 380);
    far.cubicTo(600, 405, 700, 330, 801, 350);
    far.lineTo(801, 559);
    far.lineTo(0, 559);
    far.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8C, 0xD0, 0x6A));
    p.drawPath(far);

    QPainterPath near;
    near.moveTo(0, 440);
    near.cubicTo(200, 410, 420, 450, 560, 430);
    near.cubicTo(680, 414, 760, 420, 801, 425);
    near.lineTo(801, 559);
    near.lineTo(0, 559);
    near.closeSubpath();
    QLinearGradient grass(0, 410, 0, 559);
    grass.setColorAt(0, QColor(0x6C, 0xC0, 0x48));
    grass.setColorAt(1, QColor(0x3C, 0x98, 0x30));
    p.setBrush(grass);
    p.drawPath(near);

    const QColor colours[4] = {QColor(0xFF, 0x60, 0x80), QColor(0xFF, 0xFF, 0xFF), QColor(0xA0, 0x70, 0xF0),
                               QColor(0xFF, 0x90, 0x30)};
    // Seven spots, matching the loop count. Radii cycle 9, 10, 11, and (i + variant) % 4 rotates
    // the colours from scene to scene.
    const double spots[][2] = {{360, 470}, {420, 515}, {470, 462}, {770, 470}, {745, 530}, {340, 530}, {480, 538}};
    for (int i = 0; i < 7; ++i)
        flower(p, spots[i][0], spots[i][1], 9 + (i % 3), colours[(i + variant) % 4]);
}

void cat(QPainter& p) {
    // Tail behind the body.
    QPainterPath tail;
    tail.moveTo(680, 500);
    tail.cubicTo(760, 500, 780, 430, 740, 380);
    p.setBrush(Qt::NoBrush);
    // Stroked twice, 26 dark then 19 fur, leaving a 3.5 edge on each side to match shape's
    // outline.
    p.setPen(QPen(kLine, 26, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(QColor(0xF4, 0x9C, 0x38), 19, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);

    const QColor fur(0xF4, 0x9C, 0x38);
    // Body, then the belly, then the feet, each over the previous.
    shape(p, ellipse(620, 450, 100, 88), shaded(fur, 620, 450, 100));
    shape(p, ellipse(620, 470, 56, 58), QColor(0xFF, 0xEC, 0xCC), 2.5);
    shape(p, ellipse(580, 532, 28, 17), QColor(0xFF, 0xEC, 0xCC));
    shape(p, ellipse(660, 532, 28, 17), QColor(0xFF, 0xEC, 0xCC));

    // Ears, then the head over them.
    shape(p, poly({{538, 292}, {548, 198}, {612, 250}}), fur);
    shape(p, poly({{702, 292}, {692, 198}, {628, 250}}), fur);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xA8, 0xB8));
    p.drawPath(poly({{552, 270}, {556, 220}, {590, 250}}));
    p.drawPath(poly({{688, 270}, {684, 220}, {650, 250}}));
    shape(p, ellipse(620, 320, 100, 84), shaded(fur, 620, 320, 100));
    // Stripes on the forehead.
    p.setPen(QPen(QColor(0xC0, 0x64, 0x18), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(620, 240), QPointF(620, 262));
    p.drawLine(QPointF(600, 243), QPointF(603, 262));
    p.drawLine(QPointF(640, 243), QPointF(637, 262));

    eye(p, 585, 312, 24, QColor(0x40, 0xB0, 0x40));
    eye(p, 655, 312, 24, QColor(0x40, 0xB0, 0x40));
    cheeks(p, 560, 680, 350, 14);
    shape(p, poly({{610, 343}, {630, 343}, {620, 354}}), QColor(0xFF, 0x70, 0x90), 2.5);
    smile(p, 620, 357, 16);
    p.setPen(QPen(kLine, 2, Qt::SolidLine, Qt::RoundCap));
    // Three whiskers per side fan out: the inner ends step 7 apart and the outer ends 13 apart.
    for (int i = -1; i <= 1; ++i) {
        p.drawLine(QPointF(572, 362 + i * 7), QPointF(528, 360 + i * 13));
        p.drawLine(QPointF(668, 362 + i * 7), QPointF(712, 360 + i * 13));
    }
}

void dog(QPainter& p) {
    const QColor fur(0xD8, 0xA0, 0x60), dark(0x8A, 0x56, 0x28), light(0xFF, 0xF0, 0xDC);
    // Wagging tail.
    QPainterPath tail;
    tail.moveTo(690, 480);
    tail.quadTo(760, 460, 765, 395);
    p.setBrush(Qt::NoBrush);
    // Same double stroke as the cat's tail: (22 - 15) / 2 gives a 3.5 edge.
    p.setPen(QPen(kLine, 22, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(fur, 15, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);

    shape(p, ellipse(620, 455, 98, 86), shaded(fur, 620, 455, 98));
    shape(p, ellipse(620, 475, 52, 56), light, 2.5);
    shape(p, ellipse(578, 534, 30, 17), light);
    shape(p, ellipse(662, 534, 30, 17), light);
    // Collar with a tag.
    QPainterPath collar;
    // The collar is drawn before the head, which then covers its middle, so only the ends show at
    // the sides.
    collar.addRoundedRect(QRectF(548, 385, 144, 18), 9, 9);
    shape(p, collar, QColor(0xE0, 0x20, 0x30), 2.5);
    shape(p, ellipse(620, 414, 11, 11), QColor(0xFF, 0xD0, 0x30), 2.5);

    shape(p, ellipse(620, 318, 96, 86), shaded(fur, 620, 318, 96));
    // Floppy ears.
    shape(p, ellipse(530, 320, 30, 62, 18), shaded(dark, 530, 320, 40));
    shape(p, ellipse(710, 320, 30, 62, -18), shaded(dark, 710, 320, 40));
    // A patch round one eye.
    p.setPen(Qt::NoPen);
    // The patch goes down before the muzzle and eyes so they sit on top of it.
    p.setBrush(dark);
    p.drawPath(ellipse(655, 300, 36, 32, 10));
    shape(p, ellipse(620, 362, 50, 36), light, 3);
    eye(p, 585, 304, 22, QColor(0x7A, 0x4A, 0x20));
    eye(p, 655, 304, 22, QColor(0x7A, 0x4A, 0x20));
    cheeks(p, 565, 675, 350, 12);
    shape(p, ellipse(620, 345, 17, 12), QColor(0x20, 0x18, 0x14), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(614, 341), 5, 3);
    // Tongue first, then the smile over it.
    QPainterPath tongue;
    tongue.moveTo(608, 372);
    tongue.cubicTo(606, 398, 634, 398, 632, 372);
    tongue.closeSubpath();
    shape(p, tongue, QColor(0xFF, 0x78, 0x90), 2.5);
    smile(p, 620, 368, 20);
}

void bear(QPainter& p) {
    const QColor fur(0xA8, 0x6A, 0x3C), light(0xF0, 0xD2, 0xA8);
    shape(p, ellipse(620, 455, 108, 92), shaded(fur, 620, 455, 108));
    shape(p, ellipse(620, 470, 62, 62), light, 2.5);
    shape(p, ellipse(570, 534, 34, 20), shaded(fur, 570, 534, 34));
    shape(p, ellipse(670, 534, 34, 20), shaded(fur, 670, 534, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(570, 536), 16, 10);
    p.drawEllipse(QPointF(670, 536), 16, 10);
    // A honey pot held in both paws.
    QPainterPath pot;
    // The pot is drawn over the belly, and the paws later overlap its sides so they appear to hold
    // it.
    pot.moveTo(585, 440);
    pot.cubicTo(570, 500, 590, 515, 620, 515);
    pot.cubicTo(650, 515, 670, 500, 655, 440);
    pot.closeSubpath();
    shape(p, pot, shaded(QColor(0xF0, 0xA8, 0x30), 620, 475, 50), 3);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(578, 430, 84, 16), 8, 8);
    shape(p, rim, QColor(0xE0, 0x88, 0x20), 3);
    QPainterPath drip;
    drip.moveTo(596, 444);
    drip.quadTo(598, 470, 604, 462);
    drip.quadTo(608, 450, 612, 444);
    drip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x40));
    p.drawPath(drip);
    shape(p, ellipse(572, 470, 22, 18, 30), shaded(fur, 572, 470, 22));
    shape(p, ellipse(668, 470, 22, 18, -30), shaded(fur, 668, 470, 22));

    // The ears and their light insides come before the head, which covers their lower halves.
    shape(p, ellipse(540, 250, 32, 32), shaded(fur, 540, 250, 32));
    shape(p, ellipse(700, 250, 32, 32), shaded(fur, 700, 250, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(542, 254), 17, 17);
    p.drawEllipse(QPointF(698, 254), 17, 17);
    shape(p, ellipse(620, 320, 104, 90), shaded(fur, 620, 320, 104));
    shape(p, ellipse(620, 358, 46, 36), light, 3);
    eye(p, 582, 306, 21, QColor(0x5A, 0x3A, 0x1C));
    eye(p, 658, 306, 21, QColor(0x5A, 0x3A, 0x1C));
    cheeks(p, 560, 680, 350, 13);
    shape(p, ellipse(620, 344, 15, 10), QColor(0x24, 0x18, 0x10), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(615, 340), 5, 3);
    smile(p, 620, 366, 18);
}

void bunny(QPainter& p) {
    const QColor fur(0xF4, 0xF0, 0xEC), pink(0xFF, 0xB0, 0xC4);
    // Drawn first so the body hides most of it.
    shape(p, ellipse(710, 500, 22, 22), Qt::white); // tail
    shape(p, ellipse(620, 460, 92, 82), shaded(fur, 620, 460, 92));
    shape(p, ellipse(620, 478, 52, 52), Qt::white, 2.5);
    shape(p, ellipse(575, 534, 34, 17), Qt::white);
    shape(p, ellipse(665, 534, 34, 17), Qt::white);
    // A carrot held in both paws, leaves up to the right.
    p.setPen(QPen(QColor(0x2E, 0x8B, 0x2E), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(664, 446), QPointF(700, 418));
    p.drawLine(QPointF(664, 446), QPointF(708, 442));
    p.drawLine(QPointF(664, 446), QPointF(684, 408));
    QPainterPath carrot;
    carrot.moveTo(650, 430);
    carrot.quadTo(682, 440, 676, 462);
    carrot.lineTo(584, 512);
    carrot.closeSubpath();
    shape(p, carrot, QColor(0xFF, 0x8C, 0x20), 3);
    p.setPen(QPen(QColor(0xC8, 0x60, 0x10), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(640, 462), QPointF(652, 470));
    p.drawLine(QPointF(618, 478), QPointF(628, 486));
    p.drawLine(QPointF(656, 444), QPointF(668, 452));
    // The paws come after the carrot so they lie across it.
    shape(p, ellipse(604, 476, 18, 15), fur);
    shape(p, ellipse(648, 462, 18, 15), fur);

    // Long ears.
    shape(p, ellipse(578, 190, 26, 80, -10), shaded(fur, 578, 190, 60));
    shape(p, ellipse(664, 190, 26, 80, 12), shaded(fur, 664, 190, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(pink);
    p.drawPath(ellipse(578, 196, 13, 62, -10));
    p.drawPath(ellipse(664, 196, 13, 62, 12));
    shape(p, ellipse(620, 325, 92, 80), shaded(fur, 620, 325, 92));
    eye(p, 586, 312, 22, QColor(0x40, 0x80, 0xD0));
    eye(p, 654, 312, 22, QColor(0x40, 0x80, 0xD0));
    cheeks(p, 566, 674, 352, 14);
    shape(p, poly({{610, 345}, {630, 345}, {620, 355}}), QColor(0xFF, 0x70, 0x90), 2.5);
    // Buck teeth under the smile.
    QPainterPath teeth;
    // The teeth and their centre line are drawn before the smile so the mouth line sits over their
    // top.
    teeth.addRoundedRect(QRectF(610, 360, 20, 14), 2, 2);
    shape(p, teeth, Qt::white, 2);
    p.setPen(QPen(kLine, 1.5));
    p.drawLine(QPointF(620, 361), QPointF(620, 373));
    smile(p, 620, 359, 15);
    p.setPen(QPen(QColor(0x80, 0x70, 0x60), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i) {
        p.drawLine(QPointF(590, 352 + i * 7), QPointF(545, 348 + i * 12));
        p.drawLine(QPointF(650, 352 + i * 7), QPointF(695, 348 + i * 12));
    }
}

void owl(QPainter& p) {
    // Tree trunk on the right with a branch to sit on.
    QPainterPath trunk;
    // The trunk runs off the top and right edges of the canvas.
    trunk.moveTo(740, 559);
    trunk.cubicTo(750, 420, 745, 250, 760, 0);
    trunk.lineTo(801, 0);
    trunk.lineTo(801, 559);
    trunk.closeSubpath();
    shape(p, trunk, QColor(0x8A, 0x5A, 0x30), 3);
    QPainterPath branch;
    branch.moveTo(748, 455);
    branch.cubicTo(650, 470, 560, 468, 470, 478);
    branch.lineTo(472, 494);
    branch.cubicTo(560, 488, 650, 492, 748, 485);
    branch.closeSubpath();
    shape(p, branch, QColor(0x8A, 0x5A, 0x30), 3);
    // A few leaves on the branch.
    for (int i = 0; i < 3; ++i) {
        const double x = 488 + i * 26;
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.quadTo(9, -10, 0, -26);
        leaf.quadTo(-9, -10, 0, 0);
        QTransform t;
        t.translate(x, 478 - i);
        t.rotate(-35 + i * 30);
        shape(p, t.map(leaf), QColor(0x50, 0xB0, 0x40), 2);
    }

    const QColor feather(0x9A, 0x68, 0x44), belly(0xF2, 0xDC, 0xB8);
    // Ear tufts.
    shape(p, poly({{548, 262}, {536, 200}, {590, 240}}), feather);
    shape(p, poly({{692, 262}, {704, 200}, {650, 240}}), feather);
    QPainterPath body;
    body.moveTo(620, 225);
    body.cubicTo(720, 225, 720, 330, 712, 380);
    body.cubicTo(705, 440, 680, 478, 620, 478);
    body.cubicTo(560, 478, 535, 440, 528, 380);
    body.cubicTo(520, 330, 520, 225, 620, 225);
    body.closeSubpath();
    shape(p, body, shaded(feather, 620, 340, 110));
    shape(p, ellipse(620, 405, 58, 66), belly, 2.5);
    // Little feather marks on the belly.
    p.setPen(QPen(QColor(0xB8, 0x88, 0x58), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Odd rows shift 13 right and skip their last mark, giving 3, 2 and 3 staggered marks.
    for (int row = 0; row < 3; ++row)
        for (int k = -1; k <= 1; ++k) {
            const double x = 620 + k * 26 + (row % 2) * 13 - 6;
            if (row % 2 == 1 && k == 1)
                continue;
            const double y = 370 + row * 26;
            // Angles are in sixteenths of a degree. The 140-degree span from 200 passes through
            // the bottom of each small ellipse, so every mark curves downward.
            p.drawArc(QRectF(x - 9, y - 6, 18, 12), 200 * 16, 140 * 16);
        }
    // Wings.
    shape(p, ellipse(536, 390, 26, 62, 12), shaded(feather.darker(115), 536, 390, 40));
    shape(p, ellipse(704, 390, 26, 62, -12), shaded(feather.darker(115), 704, 390, 40));
    // Face disc and big eyes with orange rings.
    shape(p, ellipse(582, 305, 42, 40), QColor(0xF6, 0xE4, 0xC8), 2.5);
    shape(p, ellipse(658, 305, 42, 40), QColor(0xF6, 0xE4, 0xC8), 2.5);
    shape(p, ellipse(584, 306, 31, 31), QColor(0xFF, 0xA8, 0x20), 2.5);
    shape(p, ellipse(656, 306, 31, 31), QColor(0xFF, 0xA8, 0x20), 2.5);
    // lookX 0.1 keeps the owl's irises nearer the centre than the default.
    eye(p, 584, 306, 23, QColor(0x60, 0x38, 0x18), 0.1);
    eye(p, 656, 306, 23, QColor(0x60, 0x38, 0x18), 0.1);
    shape(p, poly({{608, 336}, {632, 336}, {620, 362}}), QColor(0xFF, 0x9C, 0x20), 2.5);
    // Feet on the branch.
    for (double x : {596.0, 644.0})
        for (int t = -1; t <= 1; ++t)
            shape(p, ellipse(x + t * 9, 478, 5, 9), QColor(0xFF, 0x9C, 0x20), 2);
}

} // namespace

// number picks both the landscape variant and the animal: 1 to 4 are cat, dog, bear and bunny, and
// any other value draws the owl.
QImage animalScene(int number, int scale) {
    QImage image(801 * scale, 559 * scale, QImage::Format_RGB32);
    QPainter p;
    beginPainter(p, image);
    p.scale(scale, scale);
    landscape(p, number);
    switch (number) {
    case 1: cat(p); break;
    case 2: dog(p); break;
    case 3: bear(p); break;
    case 4: bunny(p); break;
    default: owl(p); break;
    }
    p.end();
    return image;
}

} // namespace art

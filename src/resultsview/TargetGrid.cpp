/*
 * Paints one tile per target number and lays the tiles out in a grid above a legend. setTargets
 * finds the slowest median among the shown numbers, then gives each tile its tally, if any, and
 * that slowest time. A tile keeps a tally only when it has attempts, sets its screen-reader name
 * and tooltip, and repaints. Each tile is coloured by its share solved and stacks number, median
 * time, percent and times asked in bands of its height, each fitted by drawFitted. The grid places
 * tiles on resize and paints the legend, which legend also measures when given no painter.
 */
#include "resultsview/TargetGrid.h"

#include "resultsview/Format.h"
#include "resultsview/Palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace resultsview {

namespace {

// Draws text centred in a band, in a font of up to px pixels that fits its width.
void drawFitted(QPainter& painter, const QRectF& band, const QString& text, int px, bool bold) {
    QFont f = painter.font();
    f.setBold(bold);
    f.setPixelSize(std::max(1, px));
    // Leaves 8% of the band's width as margin.
    const double room = band.width() * 0.92;
    for (;;) {
        const int w = QFontMetrics(f).horizontalAdvance(text);
        // Stops once the text fits or the size has reached the 6-pixel floor.
        if (w <= room || f.pixelSize() <= 6)
            break;
        // Scales the size in proportion to the room: text 200 wide at 20 px in a room of 92 gives
        // 9 px. The text is then checked again, and if rounding still leaves it too wide, the next
        // round starts one pixel smaller.
        f.setPixelSize(std::max(6, int(f.pixelSize() * room / w)));
        if (QFontMetrics(f).horizontalAdvance(text) <= room)
            break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    painter.setFont(f);
    painter.drawText(band, Qt::AlignCenter, text);
}

QString timesText(int attempts) { return countText(attempts) + QStringLiteral("×"); }

} // namespace

TargetTile::TargetTile(int target, QWidget* parent) : QWidget(parent), target_(target) {
    setObjectName(QStringLiteral("target%1").arg(target));
    setTally(std::nullopt, 0);
}

void TargetTile::setTally(const std::optional<results::TargetTally>& tally, qint64 slowestMs) {
    // A tally with no attempts counts as none, which also keeps the share below from dividing by
    // zero.
    tally_ = tally && tally->attempts > 0 ? tally : std::nullopt;
    slowestMs_ = slowestMs;
    if (!tally_) {
        setAccessibleName(tr("%1: niet geoefend").arg(target_));
        setToolTip(tr("%1 is nog niet gevraagd").arg(target_));
    } else {
        const double share = double(tally_->solved) / tally_->attempts;
        //: For a screen reader: the number, how often it was asked, the share solved, the usual time.
        setAccessibleName(tr("%1: %2 keer, %3 opgelost, tijd %4", nullptr, tally_->attempts)
                              .arg(target_)
                              .arg(countText(tally_->attempts), percentText(share), secondsText(tally_->medianSolveMs)));
        setToolTip(tr("Getal %1\n%2 keer gevraagd\n%3 keer opgelost (%4)\nmeestal klaar in %5 (mediaan)", nullptr,
                      tally_->attempts)
                       .arg(target_)
                       .arg(countText(tally_->attempts), countText(tally_->solved), percentText(share),
                            secondsText(tally_->medianSolveMs)));
    }
    update();
}

void TargetTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the 1-pixel border is not cut off at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radius = std::min(box.width(), box.height()) * 0.12;
    const double h = box.height();
    if (!tally_) {
        painter.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1));
        painter.setBrush(QColor(0xF4, 0xF4, 0xEC));
        painter.drawRoundedRect(box, radius, radius);
        painter.setPen(QColor(0xB0, 0xB0, 0xB0));
        // An unasked number shows only its number, in grey, in the same top band as on a played
        // tile.
        drawFitted(painter, QRectF(box.left(), box.top() + h * 0.04, box.width(), h * 0.32), QString::number(target_),
                   int(h * 0.24), true);
        return;
    }
    const QColor fill = palette::solvedFill(double(tally_->solved) / tally_->attempts);
    painter.setPen(QPen(fill.darker(150), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);

    painter.setPen(palette::kText);
    // Bands as parts of the height: number 0.04–0.36, time 0.36–0.53, percent 0.53–0.69, times
    // asked 0.69–0.83, bar at 0.86.
    drawFitted(painter, QRectF(box.left(), box.top() + h * 0.04, box.width(), h * 0.32), QString::number(target_),
               int(h * 0.24), true);
    painter.setPen(Qt::black);
    drawFitted(painter, QRectF(box.left(), box.top() + h * 0.36, box.width(), h * 0.17),
               secondsText(tally_->medianSolveMs), int(h * 0.14), true);
    drawFitted(painter, QRectF(box.left(), box.top() + h * 0.53, box.width(), h * 0.16),
               percentText(double(tally_->solved) / tally_->attempts), int(h * 0.13), false);
    painter.setPen(QColor(0x50, 0x50, 0x50));
    drawFitted(painter, QRectF(box.left(), box.top() + h * 0.69, box.width(), h * 0.14), timesText(tally_->attempts),
               int(h * 0.115), false);

    // The time against the slowest number shown.
    if (tally_->medianSolveMs && slowestMs_ > 0) {
        // The bar needs a median and a slowest time above zero; its length is the median's share
        // of the slowest, over 80% of the width.
        const QRectF track(box.left() + box.width() * 0.1, box.top() + h * 0.86, box.width() * 0.8, h * 0.07);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        QRectF bar = track;
        // Never shorter than its height, so the fastest numbers still show a round dot; 2 s
        // against 10 s on an 80-pixel track gives 16 pixels.
        bar.setWidth(std::max(track.height(), track.width() * double(*tally_->medianSolveMs) / double(slowestMs_)));
        painter.setBrush(palette::kText);
        painter.drawRoundedRect(bar, track.height() / 2, track.height() / 2);
    }
}

TargetGrid::TargetGrid(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Welke getallen zijn moeilijk"));
    for (int t = kFirst; t <= kLast; ++t)
        tiles_[size_t(t - kFirst)] = new TargetTile(t, this);
}

TargetTile* TargetGrid::tile(int target) const {
    return target < kFirst || target > kLast ? nullptr : tiles_[size_t(target - kFirst)];
}

void TargetGrid::setTargets(const std::vector<results::TargetTally>& targets) {
    qint64 slowest = 0;
    // Only numbers the grid shows count toward the slowest, so the bars compare visible tiles
    // only.
    for (const results::TargetTally& t : targets)
        if (t.medianSolveMs && t.target >= kFirst && t.target <= kLast)
            slowest = std::max(slowest, *t.medianSolveMs);
    for (TargetTile* tile : tiles_) {
        // A target missing from the list clears its tile; with duplicates the first match is used.
        const auto it = std::find_if(targets.begin(), targets.end(),
                                     [&](const results::TargetTally& t) { return t.target == tile->target(); });
        tile->setTally(it == targets.end() ? std::nullopt : std::optional(*it), slowest);
    }
    // The one never asked in the game stays out of sight unless it was.
    tile(1)->setVisible(tile(1)->tally().has_value());
}

int TargetGrid::legendHeight() const { return QFontMetrics(font()).height() * 3 / 2; }

void TargetGrid::resizeEvent(QResizeEvent*) { placeTiles(); }

void TargetGrid::placeTiles() {
    const int columns = 10;
    const int rows = 2;
    // The gap grows with the width but is at least 2 pixels: at 800 wide it is 5.
    const double gap = std::max(2.0, width() / 160.0);
    const double w = (width() - gap * (columns - 1)) / columns;
    // The legend's height comes off first, and two gaps are taken, one below each row, so the
    // second row also stays clear of the legend.
    const double h = (height() - legendHeight() - gap * rows) / rows;
    for (TargetTile* tile : tiles_) {
        // A tile's place comes from its number: 13 is index 12, column 2 of the second row.
        const int i = tile->target() - kFirst;
        const double x = (i % columns) * (w + gap);
        const double y = (i / columns) * (h + gap);
        tile->setGeometry(QRectF(x, y, w, h).toRect());
    }
}

void TargetGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    legend(&painter);
}

// Drawing and measuring share one walk over the items, so legendWidth matches what is painted.
int TargetGrid::legend(QPainter* painter) const {
    const QFontMetrics fm(font());
    const int p = fm.height();
    const int middle = height() - legendHeight() / 2;
    const int swatch = p * 3 / 4;
    int x = 0;
    const auto item = [&](const QColor& fill, const QString& text) {
        if (painter) {
            painter->setPen(QPen(fill.darker(150), 1));
            painter->setBrush(fill);
            painter->drawRoundedRect(QRectF(x, middle - swatch / 2.0, swatch, swatch), swatch * 0.2, swatch * 0.2);
        }
        x += swatch + p / 4;
        if (painter) {
            painter->setPen(palette::kText);
            painter->drawText(QPoint(x, middle + fm.ascent() / 2 - 1), text);
        }
        x += fm.horizontalAdvance(text) + p * 3 / 4;
    };
    //: The legend under the numbers: how often one was solved (green, yellow, red).
    item(palette::solvedFill(1.0), tr("bijna altijd goed"));
    item(palette::solvedFill(0.75), tr("soms fout"));
    item(palette::solvedFill(0.5), tr("vaak fout"));
    // The bar of the tiles.
    const QRectF bar(x, middle - p / 8.0, p * 1.4, p / 4.0);
    x += int(bar.width()) + p / 4;
    //: The legend under the numbers: a long bar means slow.
    const QString slow = tr("lang = traag");
    if (painter) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette::kText);
        painter->drawRoundedRect(bar, bar.height() / 2, bar.height() / 2);
        painter->setPen(palette::kText);
        painter->drawText(QPoint(x, middle + fm.ascent() / 2 - 1), slow);
    }
    return x + fm.horizontalAdvance(slow);
}

} // namespace resultsview

/*
 * Draws the grown-ups' chart of exercises per day: a bar for each day's exercises against a count
 * axis on the left, and a line through each day's solved share against a percent axis on the
 * right. setDays stores the days, finds the busiest day for the scale and rebuilds the
 * screen-reader description. frame() recomputes the scale and plot rectangle from the current font
 * and size on each call, so painting, the legend and tool-tip hit-testing share one geometry
 * without caching it. Painting goes legend, grid, bars, day labels, then the solved line last so
 * it lies on top.
 */
#include "resultsview/DayChart.h"

#include "resultsview/Format.h"
#include "resultsview/Palette.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace resultsview {

// Picks a round step, 1, 2 or 5 times a power of ten, giving at most about lines gridlines. Value
// 37 with 4 lines gives rough 9.25, power 1 and step 10. Value 130 gives rough 32.5, power 10 and
// step 50.
int axisStep(int value, int lines) {
    const double rough = std::max(1.0, double(value) / std::max(1, lines));
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const int m : {1, 2, 5, 10})
        if (m * power >= rough)
            return int(m * power);
    return int(10 * power);
}

DayChart::DayChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Oefeningen per dag"));
}

void DayChart::setDays(std::vector<results::DayTally> days) {
    days_ = std::move(days);
    mostInADay_ = 0;
    for (const results::DayTally& d : days_)
        mostInADay_ = std::max(mostInADay_, d.exercises);
    if (days_.empty()) {
        setAccessibleDescription(tr("Nog geen oefeningen"));
    } else {
        // The description's daily figure is the rounded mean: 10, 20 and 15 exercises over three
        // days read as 15.
        int exercises = 0;
        int solved = 0;
        for (const results::DayTally& d : days_) {
            exercises += d.exercises;
            solved += d.solved;
        }
        //: For a screen reader: %n days, from %1 to %2, usually %3 exercises a day, %4 of them solved.
        setAccessibleDescription(tr("%n dagen van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost", nullptr,
                                    int(days_.size()))
                                     .arg(dayText(days_.front().day), dayText(days_.back().day),
                                          countText(std::lround(double(exercises) / double(days_.size()))),
                                          percentText(exercises ? double(solved) / exercises : 0.0, exercises > 0)));
    }
    update();
}

// Lays out the legend and returns its right edge. With a null painter it only measures and draws
// nothing.
int DayChart::legend(QPainter* painter) const {
    // What the bars and the line stand for.
    const QFontMetrics fm(font());
    const int p = fm.height();
    const Frame f = frame();
    const int swatch = p * 2 / 3;
    int x = f.plot.left();
    const int legendMiddle = f.legendTop + p * 3 / 4;
    //: The chart's legend: the bars.
    const QString barsText = tr("oefeningen per dag");
    const QString lineText = tr("opgelost");
    if (painter) {
        painter->fillRect(QRect(x, legendMiddle - swatch / 2, swatch, swatch), palette::kBars);
        painter->setPen(palette::kText);
        painter->drawText(QPoint(x + swatch + p / 3, legendMiddle + fm.ascent() / 2 - 1), barsText);
    }
    x += swatch + p / 3 + fm.horizontalAdvance(barsText) + p;
    if (painter) {
        painter->setPen(QPen(palette::kLine, std::max(2.0, p / 6.0)));
        painter->drawLine(QPointF(x, legendMiddle), QPointF(x + swatch * 1.5, legendMiddle));
        painter->setBrush(palette::kLine);
        painter->drawEllipse(QPointF(x + swatch * 0.75, legendMiddle), p / 6.0, p / 6.0);
    }
    x += swatch * 3 / 2 + p / 3;
    if (painter) {
        painter->setPen(palette::kText);
        painter->drawText(QPoint(x, legendMiddle + fm.ascent() / 2 - 1), lineText);
    }
    return x + fm.horizontalAdvance(lineText);
}

DayChart::Frame DayChart::frame() const {
    const QFontMetrics fm(font());
    const int p = fm.height();
    Frame f;
    // With no exercises the step is 1 and top is 1, so the divisions by top below never divide by
    // zero. With 37 at most, step 10 rounds top up to 40.
    f.step = axisStep(std::max(1, mostInADay_), 4);
    f.top = std::max(f.step, (mostInADay_ + f.step - 1) / f.step * f.step);
    // The left margin fits the widest count label, the one for top, and the right margin fits the
    // full share. The top margin leaves the legend its line.
    const int left = fm.horizontalAdvance(countText(f.top)) + p / 2;
    const int right = fm.horizontalAdvance(percentText(1.0)) + p / 2;
    f.legendTop = 0;
    const int top = p * 3 / 2 + p / 2;
    const int bottom = p * 3 / 2;
    // Kept at least one pixel each way, so a tiny widget never gives an empty or negative plot.
    f.plot = QRect(left, top, std::max(1, width() - left - right), std::max(1, height() - top - bottom));
    return f;
}

int DayChart::dayAt(const QPoint& point) const {
    if (days_.empty())
        return -1;
    const QRect plot = frame().plot;
    if (point.x() < plot.left() || point.x() > plot.right() || point.y() < plot.top() || point.y() > plot.bottom())
        return -1;
    // Matches the slots the bars are drawn in. The clamp keeps a point on the plot's right edge on
    // the last day.
    const double slot = double(plot.width()) / double(days_.size());
    return std::clamp(int((point.x() - plot.left()) / slot), 0, int(days_.size()) - 1);
}

void DayChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (days_.empty()) {
        painter.setPen(palette::kQuiet);
        painter.drawText(rect(), Qt::AlignCenter, tr("Nog geen oefeningen"));
        return;
    }
    const Frame f = frame();
    legend(&painter);
    // Straight lines and bars on whole pixels; only the line of shares is smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintGridAndAxes(painter, f);
    paintBars(painter, f);
    paintDayLabels(painter, f);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSolvedLine(painter, f);
}

double DayChart::slotWidth(const Frame& f) const { return double(f.plot.width()) / double(days_.size()); }

// The grid and the two axes: counts on the left, the share on the right.
void DayChart::paintGridAndAxes(QPainter& painter, const Frame& f) const {
    const int p = QFontMetrics(font()).height();
    const QRect plot = f.plot;
    for (int v = 0; v <= f.top; v += f.step) {
        // Gridlines sit at each step up to top, scaled to the plot's height, and the zero line
        // gets the axis colour.
        const int y = plot.bottom() - int(std::lround(double(v) / f.top * plot.height()));
        painter.setPen(v == 0 ? palette::kAxis : palette::kGrid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(palette::kBarsText);
        painter.drawText(QRect(0, y - p / 2, plot.left() - p / 4, p), Qt::AlignRight | Qt::AlignVCenter, countText(v));
    }
    for (const int share : {0, 50, 100}) {
        const int y = plot.bottom() - int(std::lround(share / 100.0 * plot.height()));
        painter.setPen(palette::kLineText);
        painter.drawText(QRect(plot.right() + p / 4, y - p / 2, width() - plot.right(), p),
                         Qt::AlignLeft | Qt::AlignVCenter, percentText(share / 100.0));
    }
}

// A bar per day: the exercises done.
void DayChart::paintBars(QPainter& painter, const Frame& f) const {
    const QRect plot = f.plot;
    const double slot = slotWidth(f);
    // Bars take 72 percent of a slot, leaving gaps, unless slots are under 4 pixels, where they
    // fill the slot. Each bar is at least one pixel wide.
    const double barWidth = slot >= 4 ? slot * 0.72 : slot;
    for (int i = 0; i < int(days_.size()); ++i) {
        const double h = double(days_[size_t(i)].exercises) / f.top * plot.height();
        const double left = plot.left() + i * slot + (slot - barWidth) / 2;
        // Starting at bottom plus one makes the bar reach the axis line, since a QRect's bottom is
        // its last pixel row.
        painter.fillRect(QRectF(left, plot.bottom() + 1 - h, std::max(1.0, barWidth), h), palette::kBars);
    }
}

// The days' labels: each day while they fit, else where a month begins.
void DayChart::paintDayLabels(QPainter& painter, const Frame& f) const {
    const QFontMetrics fm(font());
    const int p = fm.height();
    const QRect plot = f.plot;
    const int n = int(days_.size());
    const double slot = slotWidth(f);
    painter.setPen(palette::kText);
    const int labelY = plot.bottom() + p / 4;
    const int dayLabel = fm.horizontalAdvance(QStringLiteral("30/12")) + p / 2;
    // How many slots one day label needs. With 5-pixel slots and a 40-pixel label, every is 8,
    // more than 7, so months are labelled instead.
    const int every = std::max(1, int(std::ceil(dayLabel / slot)));
    int freeFrom = 0;
    // Written centred under a day, or beginning at it; false where it would
    // run into the label before it.
    const auto label = [&](int i, const QString& text, bool centred) {
        const int w = fm.horizontalAdvance(text);
        const int at = int(plot.left() + (centred ? (i + 0.5) * slot - w / 2.0 : i * slot));
        const int left = std::clamp(at, 0, width() - w);
        // freeFrom is the first x after the previous label plus half a line of gap. Labels go left
        // to right, so a clash drops only the later label.
        if (left < freeFrom)
            return false;
        painter.drawText(QPoint(left, labelY + fm.ascent()), text);
        freeFrom = left + w + p / 2;
        return true;
    };
    if (every <= 7) {
        for (int i = 0; i < n; i += every)
            //: A day under the chart's bars (QDate's format): d the day, M the month.
            label(i, viewLocale().toString(days_[size_t(i)].day, tr("d/M")), true);
        return;
    }
    // Where a month begins; the year with the first month and with January.
    const bool years = days_.front().day.year() != days_.back().day.year();
    for (int i = 0; i < n; ++i) {
        const QDate d = days_[size_t(i)].day;
        // Only the first day of each month present in the list gets a label.
        if (i > 0 && d.month() == days_[size_t(i - 1)].day.month() && d.year() == days_[size_t(i - 1)].day.year())
            continue;
        QString month = viewLocale().toString(d, QStringLiteral("MMM"));
        month.remove(QLatin1Char('.'));
        // When the years differ, the first label and each January try month and year. If that
        // longer text would clash, the month alone is tried.
        if (!(years && (i == 0 || d.month() == 1) &&
              label(i, month + QLatin1Char(' ') + viewLocale().toString(d, QStringLiteral("yyyy")), false)))
            label(i, month, false);
    }
}

// The share solved: a point per day, joined by a line.
void DayChart::paintSolvedLine(QPainter& painter, const Frame& f) const {
    const int p = QFontMetrics(font()).height();
    const QRect plot = f.plot;
    const double slot = slotWidth(f);
    QPainterPath line;
    for (int i = 0; i < int(days_.size()); ++i) {
        const results::DayTally& d = days_[size_t(i)];
        // A day without finished exercises plots at zero rather than dividing by zero.
        const double share = d.exercises > 0 ? double(d.solved) / d.exercises : 0.0;
        const QPointF at(plot.left() + (i + 0.5) * slot, plot.bottom() - share * plot.height());
        if (i == 0)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::kLine, std::max(1.5, p / (slot >= 6 ? 6.0 : 10.0)), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(line);
    // Dots are drawn only when a slot is at least half a line wide, with a radius of at most a
    // quarter slot. The path has one element per day, so its elements give the points.
    if (slot >= p / 2.0) {
        painter.setBrush(palette::kLine);
        painter.setPen(Qt::NoPen);
        const double r = std::min(slot / 4, p / 5.0);
        for (int i = 0; i < line.elementCount(); ++i)
            painter.drawEllipse(QPointF(line.elementAt(i).x, line.elementAt(i).y), r, r);
    }
}

bool DayChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int i = dayAt(help->pos());
        // Outside the plot the tip is hidden and the event ignored, and returning true keeps
        // QWidget::event from handling it.
        if (i < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const results::DayTally& d = days_[size_t(i)];
        QToolTip::showText(help->globalPos(),
                           //: A day of the chart: the day, then %2 exercises, %3 of them solved.
                           tr("%1\n%2 oefeningen, %3 opgelost", nullptr, d.exercises)
                               .arg(dayText(d.day), countText(d.exercises),
                                    percentText(d.exercises ? double(d.solved) / d.exercises : 0.0, d.exercises > 0)),
                           this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace resultsview

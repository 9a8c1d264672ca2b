// The days a child played, as a chart: a bar per day for the exercises done
// and a line for the share solved, drawn at any size from the widget's font.
#pragma once

#include "results/Statistics.h"

#include <QWidget>

class QPainter;

#include <vector>

namespace resultsview {

class DayChart : public QWidget {
    Q_OBJECT
public:
    explicit DayChart(QWidget* parent = nullptr);

    void setDays(std::vector<results::DayTally> days);
    const std::vector<results::DayTally>& days() const { return days_; }
    // The index of the day drawn under a point, -1 for none.
    int dayAt(const QPoint& point) const;
    // Where the legend above the plot ends.
    int legendRight() const { return legend(nullptr); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Frame {
        QRect plot;
        int legendTop = 0;
        int top = 1; // the count at the top of the plot
        int step = 1;
    };
    Frame frame() const;
    // Draws the legend when given a painter; returns where it ends.
    int legend(QPainter* painter) const;
    // The width each day has in the plot.
    double slotWidth(const Frame& f) const;
    void paintGridAndAxes(QPainter& painter, const Frame& f) const;
    void paintBars(QPainter& painter, const Frame& f) const;
    void paintDayLabels(QPainter& painter, const Frame& f) const;
    void paintSolvedLine(QPainter& painter, const Frame& f) const;

    std::vector<results::DayTally> days_;
    int mostInADay_ = 0;
};

// A round number of at least value for an axis of about `lines` steps:
// returns the step (1, 2 or 5 times a power of ten).
int axisStep(int value, int lines);

} // namespace resultsview

// "Hoeveel en hoe goed": how many days and exercises, how many solved and
// how fast, in all and per range and clock.
#pragma once

#include "results/Statistics.h"

#include <QGroupBox>

#include <array>

class QLabel;

namespace resultsview {

class SummaryPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SummaryPanel(QWidget* parent);

    void setFigures(const results::Statistics& figures);
    // A figure too wide for its place at this scale is written smaller.
    void fit(double scale);

private:
    struct Row { // a range or a way of playing
        QLabel* exercises = nullptr;
        QLabel* solved = nullptr;
        QLabel* time = nullptr;
    };
    QLabel* daysPlayed_ = nullptr;
    QLabel* exercises_ = nullptr;
    QLabel* shareSolved_ = nullptr;
    QLabel* medianTime_ = nullptr;
    std::array<Row, 5> rows_; // up to 10, 10 to 20, at the own level, without and with the clock
    double scale_ = 1.0;
};

} // namespace resultsview

// Which numbers are hard: a tile for each target number from 1 to 20 in two
// rows of ten, coloured by how often it was solved, with its solving time,
// its share solved and how often it was asked, and a bar as long as the
// time against the slowest number.
#pragma once

#include "results/Statistics.h"

#include <QWidget>

#include <array>
#include <optional>

namespace resultsview {

class TargetTile : public QWidget {
    Q_OBJECT
public:
    TargetTile(int target, QWidget* parent);

    int target() const { return target_; }
    // Nothing when the number was not asked.
    const std::optional<results::TargetTally>& tally() const { return tally_; }
    void setTally(const std::optional<results::TargetTally>& tally, qint64 slowestMs);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int target_;
    std::optional<results::TargetTally> tally_;
    qint64 slowestMs_ = 0;
};

class TargetGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 20;

    explicit TargetGrid(QWidget* parent = nullptr);

    void setTargets(const std::vector<results::TargetTally>& targets);
    TargetTile* tile(int target) const;
    // How wide the legend under the tiles is drawn.
    int legendWidth() const { return legend(nullptr); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int legendHeight() const;
    // Draws the legend when given a painter; returns its width.
    int legend(QPainter* painter) const;
    void placeTiles();

    std::array<TargetTile*, kLast - kFirst + 1> tiles_{};
};

} // namespace resultsview

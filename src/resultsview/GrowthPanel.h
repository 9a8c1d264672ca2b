// "Groei": where one child stands in the practice at its own level, in
// words a parent reads at a glance: up to which number it is sure and what it
// is busy with, the numbers that became sure, and what the game practises
// next. Above the last session; filled when a child of this computer is picked.
#pragma once

#include "adaptive/Growth.h"

#include <QGroupBox>
#include <QString>

#include <optional>

class QLabel;

namespace resultsview {

class GrowthPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit GrowthPanel(QWidget* parent);

    // Nothing: a line that says where it can be seen (all children, or a
    // source without ratings such as the classroom server).
    void setGrowth(const std::optional<adaptive::Growth>& growth, bool childPicked);

    // The three lines, whole (one too long for its place is shown cut short).
    static QString standingLine(const adaptive::Growth& growth);
    static QString greenLine(const adaptive::Growth& growth);
    static QString nextLine(const adaptive::Growth& growth);

private:
    static void showLine(QLabel* label, const QString& text);

    QLabel* standing_ = nullptr;
    QLabel* green_ = nullptr;
    QLabel* next_ = nullptr;
};

} // namespace resultsview

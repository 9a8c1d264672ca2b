// "Laatste keer": the exercises of the last session, each with its number,
// the cards picked, how it ended and how long it took.
#pragma once

#include "results/ExerciseRecord.h"

#include <QGroupBox>

#include <vector>

class QLabel;
class QTableWidget;

namespace resultsview {

class SessionPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SessionPanel(QWidget* parent);

    // oneChild: the child's name is left out, as the picker shows it.
    void setSession(const std::vector<results::ExerciseRecord>& exercises, bool oneChild);
    // The rows and columns to the list's size.
    void fit();

private:
    QLabel* when_ = nullptr;
    QTableWidget* list_ = nullptr;
};

} // namespace resultsview

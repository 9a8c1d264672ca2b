// The top-ten screen: the ten entries of the score file as aligned lines.
#pragma once

#include "scores/TopTen.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace scores {

class frmScores1 : public QWidget {
    Q_OBJECT
public:
    explicit frmScores1(QWidget* parent = nullptr);

    // Load handler: reads the score file into the screen's own table and fills the list.
    void FillScoreList();
    // Clears the list and adds the ten lines of a table.
    void showTable(const TopTen& table);

    QWidget* picDisabled = nullptr;
    QListWidget* lstScores = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdSluiten = nullptr;

    const TopTen& ownTable() const { return table_; }

    // Centred on the screen each time it is shown.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdSluiten_Click();
    void leave();

    TopTen table_;
    bool leaving_ = false;
};

// The one top-ten screen of the run, created and loaded hidden on first use.
frmScores1& topTenScreen();
// Whether the screen has been created.
bool topTenScreenExists();
// Drops the screen so the next use creates a fresh one (tests).
void resetTopTenScreenForTesting();

// What "Sluiten" does before the screen closes: the app installs "show the farewell screen".
void setLeaveTopTenAction(std::function<void()> action);

} // namespace scores

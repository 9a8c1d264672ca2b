// The top-ten screen: the ten entries of the score file as aligned lines.
#pragma once

#include "scores/TopTen.h"

#include <QWidget>

class QListWidget;
class QPushButton;

namespace host {
class ScaledLayout;
}

namespace scores {

class TopTenScreen : public QWidget {
    Q_OBJECT
public:
    explicit TopTenScreen(QWidget* parent = nullptr);

    // Reads the score file into the screen's own table and fills the list.
    void showScoreFile();
    // Clears the list and adds the ten lines of a table.
    void showTable(const TopTen& table);

    const TopTen& ownTable() const { return table_; }

    // At the main screen's scale, centred on the screen, each time it is shown.
    void setVisible(bool visible) override;

signals:
    // "Sluiten", or a close from the window system: the player leaves the
    // top ten (once per showing), just before the screen closes.
    void leaving();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // "Sluiten": the player leaves, then the screen closes.
    void closeByButton();
    void leave();

    QListWidget* list_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    TopTen table_;
    // What the list shows, to fill it again at another scale.
    TopTen shown_;
    host::ScaledLayout* layout_ = nullptr;
    bool leaving_ = false;
};

} // namespace scores

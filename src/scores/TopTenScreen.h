// The top-ten screen: the ten places of a top ten as aligned lines. It shows
// the table it is handed; reading the file is its owner's.
#pragma once

#include "scores/TopTen.h"

#include <QWidget>

class QListWidget;
class QPushButton;

namespace host {
class ScaledLayout;
class ScreenScale;
}

namespace scores {

class TopTenScreen : public QWidget {
    Q_OBJECT
public:
    // At the scale `scales` gives for its screen (see host::ScaledLayout::followScreenScale).
    explicit TopTenScreen(const host::ScreenScale* scales = nullptr, QWidget* parent = nullptr);

    // Clears the list and adds the ten lines of a table.
    void showTable(const TopTen& table);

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
    // What the list shows, to fill it again at another scale.
    TopTen shown_;
    host::ScaledLayout* layout_ = nullptr;
    bool leaving_ = false;
};

} // namespace scores

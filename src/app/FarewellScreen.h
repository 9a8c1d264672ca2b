// The farewell screen: thanks the player by name; 3.5 seconds (tests shorten
// it) after it was loaded the program's time is up.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace host {
class Image;
}

namespace app {

// The words under the picture, in the game's language.
QString farewellText();

// How long the farewell stands before the program ends.
inline constexpr int kFarewellMs = 3500;

class FarewellScreen : public QWidget {
    Q_OBJECT
public:
    explicit FarewellScreen(const QString& playerName, int showMs = kFarewellMs, QWidget* parent = nullptr);

    QTimer* timer() const { return timer_; }

signals:
    void timeUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void greet(const QString& playerName);

    host::Image* picture_ = nullptr;
    QLabel* thanks_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace app

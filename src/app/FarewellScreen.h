// The farewell screen: thanks the player by name; 3.5 seconds after it was
// loaded the program's time is up.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;

namespace host {
class Image;
}

namespace app {

inline constexpr const char* kFarewellText =
    "Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...  "
    "        tot een volgende keer !";

class FarewellScreen : public QWidget {
    Q_OBJECT
public:
    explicit FarewellScreen(const QString& playerName, QWidget* parent = nullptr);

    QTimer* timer() const { return timer_; }

signals:
    void timeUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void greet(const QString& playerName);

    host::Image* picture_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace app

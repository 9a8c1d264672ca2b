// The farewell screen: thanks the player by name and ends the program
// 3.5 seconds after it was loaded.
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

class frmEinde : public QWidget {
    Q_OBJECT
public:
    explicit frmEinde(QWidget* parent = nullptr);

    QTimer* timer() const { return Timer1; }
    // Ends the program at once.
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    QPixmap background_;
    host::Image* imgEinde = nullptr;
    QLabel* lblNaam = nullptr;
    QTimer* Timer1 = nullptr;
};

// The one farewell screen of the run, created and loaded (hidden) at the
// first call; its timer runs from then on.
frmEinde* farewellScreen();
// Shows the farewell screen, maximised and not modal.
void showFarewellScreen();
// Leaving the top ten: the farewell screen, then the top-ten screen closes.
void leaveTopTen();

// Drops the farewell screen so a test can make a fresh one.
void resetFarewellScreenForTesting();

} // namespace app

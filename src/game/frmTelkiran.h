// The main screen: the playing surface and the whole state of a game.
#pragma once

#include "scores/TopTen.h"

#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace host {
class Image;
}

namespace game {

class frmTelkiran;

// What the main screen asks of the rest of the program; the start-up fills
// these in, tests put fakes in their place.
struct MainScreenServices {
    std::function<void(frmTelkiran&)> openInfo;               // imgInfo
    std::function<void()> toggleMusic;                        // imgMuziek
    std::function<void(frmTelkiran&)> openMusicChooser;       // imgMuziek2
    std::function<void(frmTelkiran&)> openHelp;               // imgHelp
    std::function<void()> closeAllHelp;                       // background and img01
    std::function<void(frmTelkiran&)> quit;                   // imgSluiten
    std::function<void(frmTelkiran&)> updateTopTen;           // after a solved exercise
    std::function<void(frmTelkiran&)> buildExtras;            // once, after the controls exist
};
MainScreenServices& services();

class frmTelkiran : public QWidget {
    Q_OBJECT
public:
    explicit frmTelkiran(QWidget* parent = nullptr);
    ~frmTelkiran() override;

    // Handlers and procedures of the screen.
    void Reset();
    void OpenSettings();   // imgInstellen
    void CloseSettings();  // cmdInstellen
    void TitleTick();      // tmrTitel
    void Start();          // cmdStarten
    void NewExercise();
    void MakeTargetLevel1();
    void MakeTargetLevel2();
    void DealCards();
    void PickCard(int index); // imgKaart(index)
    void CheckTotal();
    void CountdownTick();  // tmrTijd

    // The game state.
    QString TitleText;
    std::int16_t BackgroundNumber = 0;
    std::int16_t Level = 1;
    QVariant Score = 0;
    std::int16_t ExerciseCount = 0;
    std::int16_t SecondsLeft = 0;
    std::int16_t CardIndex = 0;
    std::int16_t Target = 0;
    std::array<int, 4> Summand{}; // Summand1..Summand4
    QString Suit;
    QVariant MessageAnswer;
    QWidget* OpenedScreen = nullptr;
    scores::TopTen TopTen;

    // Controls.
    std::array<host::Image*, 10> imgKaart{};
    QLabel *lbl01, *lbl02, *lbl03, *lbl04, *lblOpdracht, *lblAntwoord, *lblScore, *lblAantalOef;
    QLabel *lblTijd, *lblTijd2, *lblTijd3;
    host::Image *imgControle, *img01, *img02;
    host::Image *imgInfo, *imgMuziek, *imgMuziek2, *imgHelp, *imgInstellen, *imgSluiten;
    host::Image *imgGoed, *imgFout, *curHand;
    QWidget* shp1;
    QPushButton* cmdStarten;
    QGroupBox *fraInstellen, *fraInstellen2;
    QCheckBox* chkTijd;
    QRadioButton *opt1, *opt2;
    QPushButton* cmdInstellen;
    QLineEdit *txtGetal1, *txtGetal2, *txtGetal3, *txtGetal4, *txtTotaal, *txtTotaal2, *txtAntwoord;
    QTimer *tmrTitel, *tmrTijd;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void endExercise(bool solved);
    // After every ending: the points shown, the next board, the running total back to 0.
    void nextExercise();
    QPixmap face(const QString& file) const;
    QPixmap gradient_;
};

} // namespace game

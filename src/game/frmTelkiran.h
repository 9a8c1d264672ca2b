// The main screen: shows the game's state and passes clicks and ticks on to it.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace host {
class Image;
class ScaledLayout;
}

namespace game {

class Game;
enum class Outcome;

class frmTelkiran : public QWidget {
    Q_OBJECT
public:
    explicit frmTelkiran(Game& game, QWidget* parent = nullptr);
    ~frmTelkiran() override;

    Game& game() const { return game_; }
    // The text the title marquee rotates.
    const QString& titleText() const { return titleText_; }
    // The whole screen at one scale: the play area fitted into the window.
    host::ScaledLayout* scaledLayout() const { return layout_; }

public slots:
    // The "voorlezen" box: a voice exists (otherwise the box is disabled and
    // reason says why), and whether it reads aloud.
    void setReadAloudChoice(bool available, bool on, const QString& reason);

signals:
    // The player switched reading aloud on or off.
    void readAloudToggled(bool on);
    void infoRequested();
    void musicToggleRequested();
    void musicChooserRequested();
    void helpRequested();
    void closeHelpRequested();
    void quitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectGame();
    void reset();
    void openSettings();
    void closeSettings();
    void titleTick();
    void start();
    void showBoard();
    void showCountdown(int secondsLeft);
    void showClock(bool running);
    void tellEnding(Outcome outcome, bool timeUp);
    // What a screen reader says of a card: its suit and value, and whether it is picked.
    void nameCard(int index);
    QString face(const QString& file) const;

    Game& game_;
    QString titleText_;
    int focusedCard_ = -1;
    QPixmap hand_;
    host::ScaledLayout* layout_ = nullptr;

    std::array<host::Image*, 10> imgKaart{};
    QLabel *lbl01, *lbl02, *lbl03, *lbl04, *lblOpdracht, *lblAntwoord, *lblScore, *lblAantalOef;
    QLabel *lblTijd, *lblTijd2, *lblTijd3;
    host::Image *imgControle, *img01, *img02;
    host::Image *imgInfo, *imgMuziek, *imgMuziek2, *imgHelp, *imgInstellen, *imgSluiten;
    QWidget* shp1;
    QPushButton* cmdStarten;
    QGroupBox *fraInstellen, *fraInstellen2, *fraVoorlezen;
    QCheckBox *chkTijd, *chkVoorlezen;
    QRadioButton *opt1, *opt2;
    QPushButton* cmdInstellen;
    QTimer *tmrTitel, *tmrTijd;
};

} // namespace game

// The main screen: shows the game's state and passes clicks and ticks on to it.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace host {
class DialogProvider;
class Image;
class KeyboardUse;
class ScaledLayout;
}
namespace settings {
class GameSettings;
}

namespace game {

class Game;
class IconBar;
class SettingsPanel;
class TitleMarquee;
enum class Verdict;

class GameScreen : public QWidget {
    Q_OBJECT
public:
    // The settings panel shows and edits settings; the endings are told
    // through dialogs.
    GameScreen(Game& game, settings::GameSettings& settings, host::DialogProvider& dialogs,
               QWidget* parent = nullptr);
    ~GameScreen() override;

    Game& game() const { return game_; }
    // The text the title marquee rotates.
    const QString& titleText() const;
    // The whole screen at one scale: the play area fitted into the window.
    host::ScaledLayout* scaledLayout() const { return layout_; }
    const IconBar& iconBar() const { return *iconBar_; }

    // On: a click on the settings icon only asks (settingsRequested); the
    // panel opens when openSettingsPanel() is called. The settings' own
    // locks still grey out what a grown-up may not change either.
    void setSettingsNeedGrownUp(bool on) { settingsNeedGrownUp_ = on; }
    // Opens the settings panel; the countdown stands still while it is open.
    void openSettingsPanel();

public slots:
    // Whether a voice exists for "voorlezen": without one the box is
    // disabled and unchecked, and reason says why.
    void setVoiceAvailable(bool available, const QString& reason);

signals:
    void infoRequested();
    void musicToggleRequested();
    void musicChooserRequested();
    void helpRequested();
    void closeHelpRequested();
    void quitRequested();
    // The settings icon while the settings need a grown-up: one is to be asked first.
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildScoreCorner();
    void buildCaptions();
    void buildCards();
    void buildCountdown();
    void setTabOrderOfCardsAndIcons();
    void connectControls();
    void connectGame();
    void reset();
    void openSettings();
    void closeSettings();
    void start();
    void showBoard();
    void showCountdown(int secondsLeft);
    // Opens the ending's box; its answer shows the face and deals the next board.
    void tellEnding(Verdict verdict, bool timeUp);
    void endingAnswered(Verdict verdict);
    // What a screen reader says of a card: its suit and value, and whether it is picked.
    void nameCard(int index);
    QString face(const QString& file) const;

    Game& game_;
    settings::GameSettings& settings_;
    host::DialogProvider& dialogs_;
    int focusedCard_ = -1;
    bool settingsNeedGrownUp_ = false;
    QPixmap hand_;
    host::ScaledLayout* layout_ = nullptr;
    // Whether the keys are in use: the focused card or icon then wears its ring.
    host::KeyboardUse* keys_ = nullptr;

    std::array<host::Image*, 10> cards_{};
    // The captions, and the numbers they name.
    QLabel *instructionLabel_, *totalCaption_, *scoreCaption_, *exerciseCaption_;
    QLabel *targetLabel_, *totalLabel_, *scoreLabel_, *exerciseCountLabel_;
    // The countdown: "Je hebt nog", the seconds, "seconden over".
    QLabel *secondsBeforeLabel_, *secondsLabel_, *secondsAfterLabel_;
    // The face after an ending, the start picture and the product picture.
    host::Image *verdictFace_, *startPicture_, *productPicture_;
    IconBar* iconBar_ = nullptr;
    QPushButton* startButton_;
    SettingsPanel* settingsPanel_ = nullptr;
    TitleMarquee* marquee_ = nullptr;
};

} // namespace game

// The whole program: owns the game, its screens and the music, and connects
// them. The program ends when the farewell screen's time is up.
#pragma once

#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "game/Game.h"
#include "game/frmTelkiran.h"
#include "scores/TopTen.h"
#include "scores/frmScores1.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace host {
class DialogProvider;
class Speaker;
class SpeakingDialogs;
} // namespace host

namespace music {
class MediaPlayer;
class frmMuziek;
} // namespace music

namespace app {

class Program : public QObject {
    Q_OBJECT
public:
    using PlayerFactory = std::function<std::unique_ptr<music::MediaPlayer>()>;
    using SpeakerFactory = std::function<std::unique_ptr<host::Speaker>()>;

    struct Options {
        // None: the music plays on the real synthesizer.
        PlayerFactory makePlayer;
        // None: the game is silent. Called once the splash is on screen.
        SpeakerFactory makeSpeaker;
    };

    // Without a factory the music plays on the real synthesizer.
    explicit Program(PlayerFactory makePlayer = {}, QObject* parent = nullptr);
    explicit Program(Options options, QObject* parent = nullptr);
    ~Program() override;

    // Shows the splash; the rest follows from its timer.
    void start();

    game::Game& game() { return game_; }
    const QString& playerName() const { return playerName_; }
    void setPlayerName(const QString& name) { playerName_ = name; }

    frmIntro* splash() const { return splash_; }
    music::frmMuziek* musicHost() const { return music_.get(); }
    game::frmTelkiran* mainScreen() const { return main_; }
    // Made hidden at the first top-ten update or at the quit question's yes.
    scores::frmScores1& topTenScreen();
    scores::frmScores1* topTenScreenIfMade() const { return topTen_; }
    // Made at the first call; its time runs from then.
    frmEinde& farewellScreen();
    frmEinde* farewellScreenIfMade() const { return farewell_; }
    // The voice; null before the splash is on screen or without one.
    host::Speaker* speaker() const { return speaker_.get(); }

    // The start-up sequence after the splash: the music, the main screen and
    // the name prompt.
    void startSequence();
    // The main screen, maximised, wired to the rest.
    game::frmTelkiran& openMainScreen();
    // The quit question, then the top ten or the farewell screen.
    int quit();
    void leaveTopTen();
    void showFarewellScreen();

signals:
    // The program's work is done: the event loop should end with this code.
    void ended(int exitCode);

private:
    void updateTopTen(qint64 score, int level);
    // Makes the voice once: it reads the board, the totals and every box.
    void startVoice();
    // The "voorlezen" box of the main screen, from the voice and the kept choice.
    void showReadAloudChoice();
    void chooseReadAloud(bool on);

    PlayerFactory makePlayer_;
    SpeakerFactory makeSpeaker_;
    std::unique_ptr<host::Speaker> speaker_;
    std::unique_ptr<host::SpeakingDialogs> speakingDialogs_;
    host::DialogProvider* previousDialogs_ = nullptr;
    game::Game game_;
    scores::TopTen table_;
    QString playerName_;
    std::unique_ptr<music::frmMuziek> music_;
    QPointer<frmIntro> splash_;
    QPointer<game::frmTelkiran> main_;
    QPointer<frmGebruik> info_;
    QPointer<scores::frmScores1> topTen_;
    QPointer<frmEinde> farewell_;
};

} // namespace app

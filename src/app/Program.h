// The whole program: owns the game, its screens, the music, the voice and the
// top ten, and connects them. The program ends when the farewell screen's
// time is up.
#pragma once

#include "app/FarewellScreen.h"
#include "app/GrownUpCheck.h"
#include "app/InfoScreen.h"
#include "adaptive/Practice.h"
#include "app/SplashScreen.h"
#include "game/Game.h"
#include "game/GameScreen.h"
#include "help/HelpScreen.h"
#include "host/Random.h"
#include "host/Scale.h"
#include "scores/TopTen.h"
#include "scores/TopTenScreen.h"
#include "scores/TopTenUpdate.h"
#include "settings/GameSettings.h"
#include "settings/SettingsFiles.h"
#include "voice/SpeakingDialogs.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace music {
class MediaPlayer;
class MusicChooser;
class MusicPlayer;
} // namespace music

namespace host {
class DialogProvider;
}

namespace results {
class ExerciseRecorder;
class ServerSender;
class Store;
} // namespace results

namespace voice {
class Narrator;
class Speaker;
} // namespace voice

namespace app {

class Program : public QObject {
    Q_OBJECT
public:
    using PlayerFactory = std::function<std::unique_ptr<music::MediaPlayer>()>;
    using SpeakerFactory = std::function<std::unique_ptr<voice::Speaker>()>;

    struct Options {
        // None: the music plays on the real synthesizer.
        PlayerFactory makePlayer;
        // None: the game is silent. Called once the splash is on screen.
        SpeakerFactory makeSpeaker;
        // None: the real boxes. Tests answer theirs.
        host::DialogProvider* dialogs = nullptr;
        // None: the program's own, seeded from the clock.
        host::Random* random = nullptr;
        // How long the splash and the farewell screen stand.
        int splashMs = kSplashMs;
        int farewellMs = kFarewellMs;
        // Where every exercise is kept; empty: results::Store::defaultPath().
        QString resultsFile;
        // Kiosk mode, for a classroom: full screen without a title bar; the
        // door and the settings ask a grown-up first; the window's close does
        // nothing. Also on where the settings files say school/kiosk.
        bool kiosk = false;
        // Where the splash keeps its first frame between runs; empty: drawn
        // by its controls every time.
        QString splashPicture;
        // Called when fonts will soon be needed (the splash makes its
        // controls, or its first frame is on screen): the font configuration
        // may be read from now on, on a thread of its own.
        std::function<void()> readFonts;
        // Called before the program first needs a font (the font
        // configuration may still be read on a thread of its own).
        std::function<void()> waitForFonts;
    };

    // Without a factory the music plays on the real synthesizer.
    explicit Program(PlayerFactory makePlayer = {}, QObject* parent = nullptr);
    explicit Program(Options options, QObject* parent = nullptr);
    ~Program() override;

    // Shows the splash; the rest follows from its timer.
    void start();

    game::Game& game() { return game_; }
    // The sums at the child's level: the ratings of the child playing.
    adaptive::Practice& practice() { return practice_; }
    // The player's settings, as the school's and the player's files left
    // them; "voorlezen" is kept between runs.
    settings::GameSettings& settings() { return settings_; }
    // The settings files as read at start.
    const settings::SettingsFiles& settingsFiles() const { return files_; }
    // Every box of the program opens here, read aloud once there is a voice.
    host::DialogProvider& dialogs() { return dialogs_; }
    // The name as typed or picked, for the top ten and the farewell.
    const QString& playerName() const { return playerName_; }
    void setPlayerName(const QString& name) { playerName_ = name; }
    // Every exercise of this run is kept here, under the child the name
    // prompt's answer is.
    results::Store& resultsStore() { return *results_; }
    results::ExerciseRecorder& exerciseRecorder() { return *recorder_; }
    // The class's names, offered at the name prompt after those that played here.
    void offerClassNames(const QStringList& names) { classNames_ = names; }

    SplashScreen* splash() const { return splash_; }
    // Made by the start-up sequence.
    music::MusicPlayer* music() const { return music_.get(); }
    game::GameScreen* mainScreen() const { return main_; }
    // The top ten as last read or updated.
    const scores::TopTen& topTen() const { return topTen_; }
    // Writes each solved exercise's score; what waits for another game's
    // lock is written before the program goes.
    scores::TopTenUpdater& topTenUpdater() { return topTenUpdater_; }
    // Made at the quit question's yes, showing the top ten.
    bool kiosk() const { return kiosk_; }
    // The grown-up's question of a kiosk game, while it is open.
    GrownUpCheck* grownUpCheck() const { return check_; }
    // Made hidden at the first top-ten update or at the quit question's yes.
    scores::TopTenScreen& topTenScreen();
    scores::TopTenScreen* topTenScreenIfMade() const { return topTenScreen_; }
    help::HelpScreens& helpScreens() { return helpScreens_; }
    // Made at the first call; its time runs from then.
    FarewellScreen& farewellScreen();
    FarewellScreen* farewellScreenIfMade() const { return farewell_; }
    // The voice; null before the splash is on screen or without one.
    voice::Speaker* speaker() const;
    // The class's names from the classroom server, the most recent first, for
    // the name prompt after the names that played here; empty without a
    // server or before it answered.
    const QStringList& classNames() const { return classNames_; }
    // Sends the store's exercises to the classroom server; null without one.
    results::ServerSender* serverSender() const { return sender_.get(); }

    // The start-up sequence after the splash: the music, the main screen and
    // the name prompt; the prompt's answer closes the splash.
    void startSequence();
    // The main screen, maximised, wired to the rest.
    game::GameScreen& openMainScreen();
    // The door: in kiosk mode a grown-up answers first, then the quit question.
    void askToQuit();
    // Opens the quit question; its answer leaves the game.
    void quit();
    // The top ten (showTopTen) or the farewell screen; the main screen and
    // the help screens close.
    void leaveGame(bool showTopTen);
    void leaveTopTen();
    void showFarewellScreen();

signals:
    // The program's work is done: the event loop should end with this code.
    void ended(int exitCode);
    void classNamesChanged(const QStringList& names);

private:
    void updateTopTen(qint64 score, int level);
    void showTopTen(const scores::TopTen& table);
    // Once the splash's first frame is on screen (or at the latest with the
    // start-up sequence): the record of results, the classroom server, the voice.
    void startBehindSplash();
    // Makes the voice once, with the narrator that reads the board, the
    // totals and every box.
    void startVoice();
    // Tells the main screen whether "voorlezen" can be switched on.
    void showVoiceAvailability();
    // The voice follows the choice, and the choice is kept.
    void applyReadAloud(bool on);
    // The texts, the voice and the way of writing numbers follow the
    // language picked in the game, and the choice is kept.
    void applyLanguage(const QString& code);
    // The main screen again, in the language now in use, its settings panel open.
    void remakeMainScreen();
    // The names the name prompt offers.
    QStringList namesToPick() const;
    // The level, the clock, "voorlezen" and the language with their locks, from the files.
    void applySettingsFiles();
    // With results/database set: the store's exercises go to the classroom
    // server from a thread of their own, woken by each one kept. Once.
    void startClassroomServer();
    void takePlayerName(const QString& typed);
    // Runs then() once a grown-up has answered; one question at a time.
    void askGrownUp(std::function<void()> then);
    // Maximised, or in kiosk mode full screen without a title bar.
    void showScreen(QWidget* screen);

    Options options_;
    // The scale of the windows of a fixed size, from the main screen's.
    host::ScreenScale scales_;
    help::HelpScreens helpScreens_{&scales_};
    settings::SettingsFiles files_;
    const bool kiosk_;
    host::Random ownRandom_;
    host::Random& random_;
    std::unique_ptr<host::DialogProvider> ownDialogs_;
    voice::SpeakingDialogs dialogs_;
    settings::GameSettings settings_;
    std::unique_ptr<voice::Narrator> narrator_;
    game::Game game_;
    adaptive::Practice practice_;
    scores::TopTen topTen_;
    scores::TopTenUpdater topTenUpdater_;
    // Whether topTen_ holds the file yet (the first update reads it too).
    bool topTenRead_ = false;
    std::unique_ptr<results::Store> results_;
    std::unique_ptr<results::ExerciseRecorder> recorder_;
    QStringList classNames_;
    QString playerName_;
    std::unique_ptr<music::MusicPlayer> music_;
    std::unique_ptr<results::ServerSender> sender_;
    QPointer<SplashScreen> splash_;
    QPointer<game::GameScreen> main_;
    // The tune chooser on the main screen, which owns it.
    QPointer<music::MusicChooser> chooser_;
    QPointer<InfoScreen> info_;
    QPointer<scores::TopTenScreen> topTenScreen_;
    QPointer<FarewellScreen> farewell_;
    QPointer<GrownUpCheck> check_;
};

} // namespace app

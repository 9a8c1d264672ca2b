#include "app/Program.h"

#include "app/FarewellScreen.h"
#include "app/InfoScreen.h"
#include "app/Quit.h"
#include "app/ShowScreen.h"
#include "app/SplashScreen.h"
#include "game/GameScreen.h"
#include "game/IconBar.h"
#include "host/Image.h"
#include "help/HelpScreen.h"
#include "host/Dialogs.h"
#include "language/Languages.h"
#include "language/Translation.h"
#include "music/MediaPlayer.h"
#include "music/MusicChooser.h"
#include "music/MusicPlayer.h"
#include "results/ChildKey.h"
#include "results/ExerciseRecorder.h"
#include "results/ServerSender.h"
#include "results/Store.h"
#include "scores/ScoreFile.h"
#include "scores/TopTenScreen.h"
#include "scores/TopTenUpdate.h"
#include "voice/Narrator.h"
#include "voice/Speech.h"
#include "voice/Spoken.h"

#include <QLocale>
#include <QTimer>

#include <climits>

namespace app {
namespace {
// The names that played here most recently, and at most so many in all (a class).
constexpr int kRecentNames = 12;
constexpr int kNamesShown = 30;

std::unique_ptr<host::DialogProvider> realDialogsUnless(const host::DialogProvider* given,
                                                        const host::ScreenScale* scales) {
    return given ? nullptr : std::make_unique<host::QtDialogProvider>(scales);
}
Program::Options withPlayer(Program::PlayerFactory makePlayer) {
    Program::Options options;
    options.makePlayer = std::move(makePlayer);
    return options;
}
} // namespace

Program::Program(PlayerFactory makePlayer, QObject* parent) : Program(withPlayer(std::move(makePlayer)), parent) {}

Program::Program(Options options, QObject* parent)
    : QObject(parent),
      options_(std::move(options)),
      kiosk_(options_.kiosk || files_.kiosk()),
      random_(options_.random ? *options_.random : ownRandom_),
      ownDialogs_(realDialogsUnless(options_.dialogs, &scales_)),
      dialogs_(options_.dialogs ? *options_.dialogs : *ownDialogs_, &voice::messageBoxSpoken),
      game_(random_),
      // Cheap: the file is opened on the store's own thread, started behind the splash.
      results_(std::make_unique<results::Store>(results::Store::Options{.path = options_.resultsFile, .openLater = true})),
      recorder_(std::make_unique<results::ExerciseRecorder>(game_, *results_)) {
    applySettingsFiles();
    // Before the first window: every text from here on is in the language.
    language::apply(settings_.language());
    connect(&settings_, &settings::GameSettings::readAloudChanged, this, &Program::applyReadAloud);
    connect(&settings_, &settings::GameSettings::languageChanged, this, &Program::applyLanguage);
    connect(&game_, &game::Game::solved, this, &Program::updateTopTen);
    // The game plays against the clock as the settings say, from now on.
    game_.setTimed(settings_.timed());
    connect(&settings_, &settings::GameSettings::timedChanged, &game_, &game::Game::setTimed);
    // The practice at the child's level learns from every ending of the
    // child, whatever the level played, and gets what the record knows.
    game_.setSumChooser(&practice_);
    connect(recorder_.get(), &results::ExerciseRecorder::recorded, this, [this](const results::ExerciseRecord& r) {
        if (r.child == practice_.childName())
            practice_.answered(results::ratings::answerOf(r));
    });
    connect(results_.get(), &results::Store::ratingsRead, this,
            [this](const QString& child, const results::ratings::Snapshot& s) { practice_.load(child, s.items, s.child); });
}

Program::~Program() {
    // A score still waiting for another game's lock is written first.
    topTenUpdater_.waitForAll();
    // Windows first, while the music and the game they show still exist.
    for (help::HelpScreen* screen : helpScreens_.screens())
        delete screen;
    delete info_.data();
    delete main_.data();
    delete topTenScreen_.data();
    delete farewell_.data();
    delete splash_.data();
    // Before the music it softens, and before the application goes.
    narrator_.reset();
    // The sender before the store it reads; the store writes what waits.
    sender_.reset();
}

voice::Speaker* Program::speaker() const { return narrator_ ? &narrator_->speaker() : nullptr; }

void Program::start() {
    splash_ = new SplashScreen(SplashScreen::Options{.showMs = options_.splashMs,
                                                     .pictureFile = options_.splashPicture,
                                                     .readFonts = options_.readFonts,
                                                     .waitForFonts = options_.waitForFonts});
    connect(splash_, &SplashScreen::timeUp, this, &Program::startSequence);
    // Nothing the splash does not show competes with it for the processor
    // until its first frame is on screen.
    connect(splash_, &SplashScreen::firstFramePainted, this, &Program::startBehindSplash, Qt::QueuedConnection);
    splash_->show();
}

void Program::startBehindSplash() {
    // First: the splash's controls are made behind its picture next.
    if (options_.readFonts)
        options_.readFonts();
    // The file is opened and the names that played here are read on the
    // store's thread, long before the name prompt asks for them.
    results_->open();
    startClassroomServer();
    // The engine takes seconds to start; it starts on its own thread.
    startVoice();
}

void Program::startVoice() {
    if (narrator_ || !options_.makeSpeaker)
        return;
    std::unique_ptr<voice::Speaker> speaker = options_.makeSpeaker();
    if (!speaker)
        return;
    speaker->setEnabled(settings_.readAloud());
    speaker->setVoice(language::voice(settings_.language()));
    connect(speaker.get(), &voice::Speaker::stateChanged, this, &Program::showVoiceAvailability);
    narrator_ = std::make_unique<voice::Narrator>(std::move(speaker), game_, dialogs_);
    narrator_->setMusic(music_.get());
    showVoiceAvailability();
}

void Program::showVoiceAvailability() {
    if (!main_)
        return;
    voice::Speaker* voice = speaker();
    if (!voice) {
        main_->setVoiceAvailable(false, tr("Voorlezen kan niet: dit spel heeft geen stem."));
        return;
    }
    // While the voice starts the box shows the choice it will have.
    main_->setVoiceAvailable(voice->state() != voice::Speaker::State::Unavailable, voice->reason());
}

void Program::applySettingsFiles() {
    using settings::Key;
    using settings::Setting;
    // Values before locks: a locked setting takes no value.
    settings_.setLevel(files_.level());
    settings_.setTimed(files_.timed());
    settings_.setReadAloud(files_.readAloud());
    settings_.setLocked(Setting::Level, files_.isLocked(Key::Level));
    settings_.setLocked(Setting::Timed, files_.isLocked(Key::Timed));
    settings_.setLocked(Setting::ReadAloud, files_.isLocked(Key::ReadAloud));
    // The school's or the player's choice, else the desktop's language.
    settings_.setLanguage(language::choose(files_.language(), QLocale::system().uiLanguages()));
    settings_.setLocked(Setting::Language, files_.isLocked(Key::Language));
}

void Program::applyLanguage(const QString& code) {
    language::apply(code);
    if (voice::Speaker* voice = speaker())
        voice->setVoice(language::voice(code));
    // Open screens follow through their LanguageChange; a hidden top ten is
    // made again, in the language, when it is shown.
    if (topTenScreen_ && !topTenScreen_->isVisible())
        delete topTenScreen_.data();
    showVoiceAvailability();
    if (files_.store(settings::Key::Language, code) == settings::SettingsFiles::Write::Failed)
        qWarning("telkiran: the choice of language could not be kept in %s", qPrintable(files_.userFile()));
    // The main screen is made again in the language, once the choice that
    // asked for it has returned.
    if (main_)
        QTimer::singleShot(0, this, &Program::remakeMainScreen);
}

void Program::remakeMainScreen() {
    if (!main_)
        return;
    // The language is picked in the settings panel: the new screen opens with
    // it, and closing it starts a new game as it always does.
    helpScreens_.closeAll();
    QPointer<game::GameScreen> old = main_;
    old->hide();
    openMainScreen().openSettingsPanel();
    old->deleteLater();
}

void Program::applyReadAloud(bool on) {
    if (voice::Speaker* voice = speaker())
        voice->setEnabled(on);
    // Of the panel's choices only this one is kept for the next run. Written
    // line by line, so the rest of the player's file stays as it was.
    if (files_.store(settings::Key::ReadAloud, on) == settings::SettingsFiles::Write::Failed)
        qWarning("telkiran: the choice of \"voorlezen\" could not be kept in %s", qPrintable(files_.userFile()));
}

void Program::startClassroomServer() {
    if (sender_ || files_.resultsDatabase().isEmpty())
        return;
    results::SenderOptions options;
    options.database = files_.resultsDatabase();
    sender_ = std::make_unique<results::ServerSender>(*results_, options);
    connect(results_.get(), &results::Store::exerciseRecorded, sender_.get(), &results::ServerSender::wake);
    connect(sender_.get(), &results::ServerSender::childNames, this, [this](const QStringList& names) {
        classNames_ = names;
        emit classNamesChanged(names);
    });
    // The class's counts per sum reshape the difficulties the choice uses.
    connect(sender_.get(), &results::ServerSender::classCounts, this,
            [this](const adaptive::ClassCounts& counts) { practice_.setClass(counts); });
    sender_->start();
}

void Program::startSequence() {
    // Already done unless the splash never got to paint.
    startBehindSplash();
    if (options_.waitForFonts)
        options_.waitForFonts();
    if (!music_) {
        music_ = std::make_unique<music::MusicPlayer>(options_.makePlayer ? options_.makePlayer() : nullptr);
        // Softer from its first note when the voice is speaking.
        if (narrator_)
            narrator_->setMusic(music_.get());
        // A school may start it silent; the music icon then switches it on.
        if (files_.musicAtStart())
            music_->start();
        else
            music_->startSilent();
    }

    game::GameScreen& main = openMainScreen();
    dialogs_.prompt(&main, namePromptText(), namePromptTitle(),
                    {namesToPick(), {}}, [this](const QString& typed) { takePlayerName(typed); });
}

QStringList Program::namesToPick() const {
    return results::namesToPick(results_->knownChildren(kRecentNames) + classNames_,
                                QString::fromLatin1(scores::kDefaultPlayerName), kNamesShown);
}

void Program::takePlayerName(const QString& typed) {
    // Cleaned once where it is typed, as the score file will hold it: a pasted
    // line break or tab must not split the farewell screen's greeting.
    const QString name = scores::storableName(typed);
    const QString nobody = QString::fromLatin1(scores::kDefaultPlayerName);
    playerName_ = name.isEmpty() ? nobody : name;
    // A name that played here before is that child, in the spelling kept.
    const QString child = results::knownSpelling(playerName_, results_->knownChildren(INT_MAX) + classNames_);
    recorder_->startSession(child.isEmpty() ? nobody : child);
    if (practice_.childName() != recorder_->child()) {
        practice_.startChild(recorder_->child());
        results_->readRatings(recorder_->child());
    }
    if (splash_)
        splash_->finish();
}

game::GameScreen& Program::openMainScreen() {
    auto* main = new game::GameScreen(game_, settings_, dialogs_);
    main->setAttribute(Qt::WA_DeleteOnClose);
    main_ = main;
    scales_.setMainLayout(main->scaledLayout());
    if (music_)
        chooser_ = new music::MusicChooser(main, main->scaledLayout(), main->iconBar().musicChooserIcon(), *music_);
    connect(main, &game::GameScreen::infoRequested, this, [this] {
        // It stands in for the main screen until the agreement is accepted.
        info_ = openInfoScreen(main_, kiosk_);
    });
    connect(main, &game::GameScreen::musicToggleRequested, this, [this] {
        if (music_)
            music_->toggle();
    });
    connect(main, &game::GameScreen::musicChooserRequested, this, [this] {
        if (chooser_)
            chooser_->open();
    });
    // Kept above the main screen, so a click on an icon does not bury it.
    connect(main, &game::GameScreen::helpRequested, this, [this] { helpScreens_.open(main_); });
    connect(main, &game::GameScreen::closeHelpRequested, &helpScreens_, &help::HelpScreens::closeAll);
    connect(main, &game::GameScreen::quitRequested, this, &Program::askToQuit);
    if (kiosk_) {
        main->setSettingsNeedGrownUp(true);
        connect(main, &game::GameScreen::settingsRequested, this, [this] {
            askGrownUp([this] {
                if (main_)
                    main_->openSettingsPanel();
            });
        });
    }
    showVoiceAvailability();
    showScreen(main);
    return *main;
}

void Program::showScreen(QWidget* screen) { app::showScreen(screen, kiosk_); }

void Program::askGrownUp(std::function<void()> then) {
    // While it is open the screen under it takes no clicks.
    if ((check_ && check_->isVisible()) || !main_)
        return;
    check_ = new GrownUpCheck(main_, main_->scaledLayout(), random_);
    // Queued, so the question is gone from the screen before what follows.
    connect(check_, &GrownUpCheck::accepted, this, std::move(then), Qt::QueuedConnection);
}

void Program::askToQuit() {
    if (kiosk_)
        askGrownUp([this] { quit(); });
    else
        quit();
}

void Program::quit() {
    // The game goes on under the question: a time-up box comes over it and
    // the next board follows, before the answer ends the game.
    dialogs_.messageBox(main_, quitQuestion(), quitTitle(),
                        host::MsgIcon::Information, host::MsgButtons::YesNo,
                        [this](host::Answer answer) { leaveGame(answer == host::Answer::Yes); });
}

void Program::leaveGame(bool showTopTen) {
    recorder_->stopExercise();
    // The clock stops with the screen that shows it.
    game_.pauseClock();
    helpScreens_.closeAll();
    // Gone before the next screen comes up, which then finds the keyboard
    // free. The music plays on until the program ends.
    if (main_)
        main_->close();
    if (showTopTen) {
        if (!topTenRead_)
            scores::readScoreFile(topTen_);
        topTenRead_ = true;
        topTenScreen().showTable(topTen_);
        topTenScreen().show();
        // Asked for, not left to the window manager: the box that brought
        // it may still have the keys while the new window appears.
        topTenScreen().activateWindow();
    } else {
        showFarewellScreen();
    }
}

scores::TopTenScreen& Program::topTenScreen() {
    if (!topTenScreen_) {
        topTenScreen_ = new scores::TopTenScreen(&scales_);
        connect(topTenScreen_, &scores::TopTenScreen::leaving, this, &Program::leaveTopTen);
    }
    return *topTenScreen_;
}

void Program::leaveTopTen() {
    showFarewellScreen();
    if (topTenScreen_)
        topTenScreen_->close();
}

FarewellScreen& Program::farewellScreen() {
    if (!farewell_) {
        farewell_ = new FarewellScreen(playerName_, options_.farewellMs);
        connect(farewell_, &FarewellScreen::timeUp, this, [this] { emit ended(0); });
    }
    return *farewell_;
}

void Program::showFarewellScreen() { showScreen(&farewellScreen()); }

void Program::updateTopTen(qint64 score, int level) {
    topTenRead_ = true;
    topTenUpdater_.update(topTen_, playerName_, static_cast<double>(score), level,
                          [self = QPointer<Program>(this)](const scores::TopTen& table) {
                              if (self)
                                  self->showTopTen(table);
                          });
}

void Program::showTopTen(const scores::TopTen& table) {
    topTen_ = table;
    if (topTenScreen_)
        topTenScreen_->showTable(topTen_);
}

} // namespace app

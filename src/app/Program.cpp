#include "app/Program.h"

#include "app/Quit.h"
#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "game/Spoken.h"
#include "game/frmTelkiran.h"
#include "help/frmHelp.h"
#include "host/Dialogs.h"
#include "host/Random.h"
#include "host/SpeakingDialogs.h"
#include "host/Speech.h"
#include "host/VoiceSetting.h"
#include "music/MediaPlayer.h"
#include "music/MusicChooser.h"
#include "music/Muziek.h"
#include "music/frmMuziek.h"
#include "scores/Scores.h"
#include "scores/frmScores1.h"

#include <QTimer>

namespace app {

Program::Program(PlayerFactory makePlayer, QObject* parent) : Program(Options{std::move(makePlayer), {}}, parent) {}

Program::Program(Options options, QObject* parent)
    : QObject(parent),
      makePlayer_(std::move(options.makePlayer)),
      makeSpeaker_(std::move(options.makeSpeaker)),
      game_(host::Random::instance()) {
    connect(&game_, &game::Game::solved, this, &Program::updateTopTen);
}

Program::~Program() {
    // A score still waiting for another game's lock is written first.
    scores::waitForTopTenUpdates();
    // Windows first, while the music and the game they show still exist.
    for (help::frmHelp* screen : help::openHelpScreens())
        delete screen;
    delete info_.data();
    delete main_.data();
    delete topTen_.data();
    delete farewell_.data();
    delete splash_.data();
    // A provider put in place after ours (a test's) stays.
    if (speakingDialogs_ && host::dialogProvider() == speakingDialogs_.get())
        host::setDialogProvider(previousDialogs_);
    speakingDialogs_.reset();
    // Before the music it softens, and before the application goes.
    speaker_.reset();
}

void Program::start() {
    splash_ = new frmIntro();
    connect(splash_, &frmIntro::timeUp, this, &Program::startSequence);
    splash_->show();
    // The engine takes seconds to start; it starts on its own thread once the
    // splash is up, so nothing on the way to the splash waits for it.
    QTimer::singleShot(0, this, &Program::startVoice);
}

void Program::startVoice() {
    if (speaker_ || !makeSpeaker_)
        return;
    speaker_ = makeSpeaker_();
    if (!speaker_)
        return;
    host::Speaker& speaker = *speaker_;
    speaker.setEnabled(host::VoiceSetting().stored().value_or(true));
    connect(&speaker, &host::Speaker::speakingChanged, this, [this](bool on) {
        if (music_)
            music_->MediaPlayer1().setDucked(on);
    });
    connect(&speaker, &host::Speaker::stateChanged, this, &Program::showReadAloudChoice);
    connect(&game_, &game::Game::boardDealt, &speaker,
            [this] { speaker_->say(game::dealtTargetSpoken(game_.target())); });
    connect(&game_, &game::Game::totalChanged, &speaker, [this](int total) {
        // A total that ends the exercise is in the words of its box.
        if (total > 0 && total < game_.target())
            speaker_->say(game::runningTotalSpoken(total));
    });
    // Every box is read while it is open, whoever answers it.
    previousDialogs_ = host::dialogProvider();
    speakingDialogs_ = std::make_unique<host::SpeakingDialogs>(*previousDialogs_, speaker, &game::messageBoxSpoken);
    host::setDialogProvider(speakingDialogs_.get());
    showReadAloudChoice();
}

void Program::showReadAloudChoice() {
    if (!main_)
        return;
    if (!speaker_) {
        main_->setReadAloudChoice(false, false, QStringLiteral("Voorlezen kan niet: dit spel heeft geen stem."));
        return;
    }
    // While the voice starts the box shows the choice it will have.
    const bool available = speaker_->state() != host::Speaker::State::Unavailable;
    main_->setReadAloudChoice(available, host::VoiceSetting().isOn(available), speaker_->reason());
}

void Program::chooseReadAloud(bool on) {
    if (speaker_)
        speaker_->setEnabled(on);
    host::VoiceSetting().store(on);
}

void Program::startSequence() {
    startVoice();
    if (!music_)
        music_ = std::make_unique<music::frmMuziek>(makePlayer_ ? makePlayer_() : nullptr);
    if (speaker_ && speaker_->isSpeaking())
        music_->MediaPlayer1().setDucked(true);
    music::StartMusic(*music_);
    music::ToggleMusic(*music_);
    music::ToggleMusic(*music_);

    game::frmTelkiran& main = openMainScreen();
    const QString typed = host::prompt(&main, QString::fromLatin1(kNamePromptText),
                                       QString::fromLatin1(kNamePromptTitle));
    // Cleaned once where it is typed: a pasted line break or tab must not
    // split the farewell screen's greeting. Otherwise kept as typed.
    QString name = typed;
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    playerName_ = name.isEmpty() ? QString::fromLatin1(scores::kDefaultPlayerName) : name;
    if (splash_)
        splash_->finish();
}

game::frmTelkiran& Program::openMainScreen() {
    auto* main = new game::frmTelkiran(game_);
    main->setAttribute(Qt::WA_DeleteOnClose);
    main_ = main;
    if (music_)
        new music::MusicChooser(main, main->findChild<QWidget*>(QStringLiteral("imgMuziek2")), *music_);
    connect(main, &game::frmTelkiran::infoRequested, this, [this] {
        // It stands in for the main screen until the agreement is accepted.
        info_ = openInfoScreen(main_);
    });
    connect(main, &game::frmTelkiran::musicToggleRequested, this, [this] {
        if (music_)
            music::ToggleMusic(*music_);
    });
    connect(main, &game::frmTelkiran::musicChooserRequested, main, [main] {
        if (auto* chooser = main->findChild<music::MusicChooser*>())
            chooser->open();
    });
    // Kept above the main screen, so a click on an icon does not bury it.
    connect(main, &game::frmTelkiran::helpRequested, this, [this] { help::openHelpScreen(main_); });
    connect(main, &game::frmTelkiran::closeHelpRequested, this, [] { help::closeAllHelpScreens(); });
    connect(main, &game::frmTelkiran::quitRequested, this, &Program::quit);
    connect(main, &game::frmTelkiran::readAloudToggled, this, &Program::chooseReadAloud);
    showReadAloudChoice();
    main->showMaximized();
    return *main;
}

int Program::quit() {
    // The main screen may go while the question is open (ticks go on).
    QPointer<game::frmTelkiran> main(main_);
    const int answer = host::messageBox(main_, QString::fromLatin1(kQuitQuestion), QString::fromLatin1(kQuitTitle),
                                        host::MsgIcon::Information, host::MsgButtons::YesNo);
    if (answer == host::kAnswerYes)
        topTenScreen().show();
    else
        showFarewellScreen();
    help::closeAllHelpScreens();
    // The music plays on until the program ends.
    if (main)
        main->close();
    return answer;
}

scores::frmScores1& Program::topTenScreen() {
    if (!topTen_) {
        topTen_ = new scores::frmScores1();
        connect(topTen_, &scores::frmScores1::leaving, this, &Program::leaveTopTen);
    }
    return *topTen_;
}

void Program::leaveTopTen() {
    showFarewellScreen();
    if (topTen_)
        topTen_->close();
}

frmEinde& Program::farewellScreen() {
    if (!farewell_) {
        farewell_ = new frmEinde(playerName_);
        connect(farewell_, &frmEinde::timeUp, this, [this] { emit ended(0); });
    }
    return *farewell_;
}

void Program::showFarewellScreen() { farewellScreen().showMaximized(); }

void Program::updateTopTen(qint64 score, int level) {
    // The screen exists, and has read the file on its own, before the update.
    topTenScreen();
    scores::UpdateTopTen(table_, playerName_, static_cast<double>(score), level,
                         [self = QPointer<Program>(this)](const scores::TopTen& table) {
                             if (self && self->topTen_)
                                 self->topTen_->showTable(table);
                         });
}

} // namespace app

#include "app/Program.h"

#include "app/Quit.h"
#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "game/frmTelkiran.h"
#include "help/frmHelp.h"
#include "host/Dialogs.h"
#include "host/Random.h"
#include "music/MediaPlayer.h"
#include "music/MusicChooser.h"
#include "music/Muziek.h"
#include "music/frmMuziek.h"
#include "scores/Scores.h"
#include "scores/frmScores1.h"

namespace app {

Program::Program(PlayerFactory makePlayer, QObject* parent)
    : QObject(parent), makePlayer_(std::move(makePlayer)), game_(host::Random::instance()) {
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
}

void Program::start() {
    splash_ = new frmIntro();
    connect(splash_, &frmIntro::timeUp, this, &Program::startSequence);
    splash_->show();
}

void Program::startSequence() {
    if (!music_)
        music_ = std::make_unique<music::frmMuziek>(makePlayer_ ? makePlayer_() : nullptr);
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

// The voice in the whole program: what is said when, the "voorlezen" box and
// its kept choice, and the music softening under the voice.
#include "AppTestSupport.h"

#include "app/Program.h"
#include "game/Play.h"
#include "settings/SettingsFiles.h"
#include "voice/Spoken.h"
#include "support/FakeSpeaker.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// "voorlezen" as the player's own file keeps it; nothing before the first choice.
std::optional<bool> keptReadAloud() {
    const settings::SettingsFiles files;
    // The origin tells a value from the player's own file apart from a default. Without this
    // check, a default of true would look like a kept choice.
    if (files.origin(settings::Key::ReadAloud) != settings::SettingsFiles::Origin::User)
        return std::nullopt;
    return files.readAloud();
}

// Each test gets its own temporary XDG_CONFIG_HOME, so kept settings are read and written there
// and not in the real user configuration. TearDown puts the old value back.
class Voice : public ::testing::Test {
protected:
    void SetUp() override {
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        // This is set before the test makes any program or SettingsFiles. The check for
        // telkiran/telkiran.conf under this folder relies on it.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A program with a fake voice, its main screen open; the voice is made as
    // it is in the game, once the splash is up.
    std::unique_ptr<app::Program> open() {
        app::Program::Options options;
        options.makePlayer = [h = heard] { return std::make_unique<apptest::SilentPlayer>(h); };
        // The program gets the speaker as a unique_ptr. fake only keeps a raw pointer to it, for
        // reading what it said and for driving it.
        options.makeSpeaker = [this] {
            auto speaker = std::make_unique<testsupport::FakeSpeaker>();
            fake = speaker.get();
            return speaker;
        };
        options.dialogs = &dialogs;
        auto program = std::make_unique<app::Program>(std::move(options));
        program->start();
        // fake stays null until the program calls makeSpeaker, so open() returns only once the
        // voice has been made.
        EXPECT_TRUE(QTest::qWaitFor([this] { return fake != nullptr; }, 5000))
            << "the voice is made once the splash shows";
        return program;
    }
    // Through the splash and the name prompt.
    void sequence(app::Program& program) {
        apptest::tick(program.splash()->timer());
        ASSERT_TRUE(dialogs.waitUntilAnswered());
    }
    void click(app::Program& program, const char* name) {
        QWidget* w = program.mainScreen()->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    QCheckBox* box(app::Program& program) {
        return program.mainScreen()->findChild<QCheckBox*>(QStringLiteral("chkVoorlezen"));
    }
    // Returns an empty string when nothing has been said yet, so callers can compare without
    // checking the size first.
    QString lastSpoken() const { return fake->spoken.empty() ? QString() : fake->spoken.back(); }

    QTemporaryDir config;
    QByteArray oldConfig;
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>();
    // Null until open() has run. Each open() replaces it with the speaker of the newest program.
    testsupport::FakeSpeaker* fake = nullptr;
};

TEST_F(Voice, ThePromptTheTargetTheTotalsAndTheBoxesAreSaid) {
    auto program = open();
    fake->becomeAvailable();
    std::vector<QString> saidWhileOpen;
    // Records the last spoken text while each scripted dialog is open, so what a box says can be
    // checked while it is on screen.
    dialogs.whileOpen = [&](const testsupport::ScriptedDialogs::Call&) { saidWhileOpen.push_back(lastSpoken()); };
    sequence(*program);
    ASSERT_EQ(saidWhileOpen.size(), 1u);
    EXPECT_TRUE(saidWhileOpen[0].startsWith(QStringLiteral("JE NAAM IS"))) << saidWhileOpen[0].toStdString();
    EXPECT_TRUE(saidWhileOpen[0].contains(QStringLiteral("Vul even je naam in"))) << saidWhileOpen[0].toStdString();

    click(*program, "cmdStarten");
    game::Game& game = program->game();
    EXPECT_EQ(lastSpoken(), voice::dealtTargetSpoken(game.target()));
    // Target 7 with cards 3, 4 and 5 in front. Picking 3 and then 4 makes 7, which gives the PRIMA
    // box with solvedText("7").
    game.setBoardForTesting(7, {3, 4, 5, 9, 9, 9, 9, 9, 9, 9});
    EXPECT_EQ(lastSpoken(), QStringLiteral("Maak zeven."));
    click(*program, "imgKaart(0)");
    EXPECT_EQ(lastSpoken(), QStringLiteral("Drie."));

    // The pick that ends it: the box says the total in its own words, and
    // what it reads stops when it closes, before the next target.
    const int silencedBefore = fake->silenced;
    // Counts taken before the deciding pick, so the speech it causes can be counted exactly: two
    // more entries, one for the box and one for the next target.
    const size_t spokenBefore = fake->spoken.size();
    click(*program, "imgKaart(1)");
    ASSERT_TRUE(dialogs.waitUntilAnswered());
    ASSERT_EQ(saidWhileOpen.size(), 2u);
    EXPECT_EQ(saidWhileOpen[1], voice::messageBoxSpoken(QStringLiteral("PRIMA !"), game::solvedText(QStringLiteral("7"))));
    EXPECT_EQ(fake->spoken.size(), spokenBefore + 2) << "the box, then the next target; no \"Zeven.\"";
    EXPECT_GT(fake->silenced, silencedBefore);
    EXPECT_EQ(lastSpoken(), voice::dealtTargetSpoken(game.target()));

    game.setBoardForTesting(7, {3, 4, 5, 9, 9, 9, 9, 9, 9, 9});
    // Clicking imgKaart(2) twice adds 5 + 5 = 10, which is over 7, and gives the OEPS box with
    // failedText("7", "10").
    click(*program, "imgKaart(2)");
    EXPECT_EQ(lastSpoken(), QStringLiteral("Vijf."));
    click(*program, "imgKaart(2)");
    ASSERT_TRUE(dialogs.waitUntilAnswered());
    ASSERT_EQ(saidWhileOpen.size(), 3u);
    EXPECT_EQ(saidWhileOpen[2], voice::messageBoxSpoken(QStringLiteral("OEPS !"),
                                                       game::failedText(QStringLiteral("7"), QStringLiteral("10"))));
}

// Time up under the quit question: each box is read while it is on top, and
// the time-up box's answer silences it before the next target is said.
TEST_F(Voice, ABoxOverAnotherIsReadAndSilencedWhenAnswered) {
    auto program = open();
    fake->becomeAvailable();
    sequence(*program);
    // From here on, dialogs stay open until the test answers them. This lets the time-up box open
    // over the quit question.
    dialogs.answerFromEventLoop = false;
    click(*program, "cmdStarten");
    click(*program, "imgSluiten");
    EXPECT_EQ(lastSpoken(), voice::messageBoxSpoken(QStringLiteral("EINDE VAN 'TELKIRAN'."),
                                                    QStringLiteral("Wil je de 10 hoogste scores zien ?")));
    // Calling tick kCountdownSeconds times runs the countdown out without waiting real seconds.
    for (int i = 0; i < game::Game::kCountdownSeconds; ++i)
        program->game().tick();
    EXPECT_EQ(lastSpoken(), voice::messageBoxSpoken(QStringLiteral("SORRY !"), game::timeUpText()));
    const int silenced = fake->silenced;
    // The time-up box on top is answered first. The quit question below it gets No at the end.
    ASSERT_TRUE(dialogs.answer(host::Answer::Ok));
    EXPECT_GT(fake->silenced, silenced);
    EXPECT_EQ(lastSpoken(), voice::dealtTargetSpoken(program->game().target()));
    ASSERT_TRUE(dialogs.answer(host::Answer::No));
}

TEST_F(Voice, TheBoxSwitchesTheVoiceOffAndTheChoiceIsKept) {
    {
        auto program = open();
        fake->becomeAvailable();
        sequence(*program);
        QCheckBox* chk = box(*program);
        ASSERT_NE(chk, nullptr);
        EXPECT_TRUE(chk->isEnabled());
        EXPECT_TRUE(chk->isChecked()) << "on where a Dutch voice exists";
        EXPECT_EQ(chk->font(), program->mainScreen()->findChild<QCheckBox*>(QStringLiteral("chkTijd"))->font());

        click(*program, "imgInstellen");
        EXPECT_TRUE(chk->isVisibleTo(program->mainScreen()));
        QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(8, chk->height() / 2));
        EXPECT_FALSE(chk->isChecked());
        EXPECT_FALSE(fake->isEnabled());
        EXPECT_EQ(keptReadAloud(), std::optional<bool>(false));
        click(*program, "cmdInstellen");
        EXPECT_FALSE(chk->isVisibleTo(program->mainScreen()));
        const size_t spoken = fake->spoken.size();
        click(*program, "cmdStarten");
        EXPECT_EQ(fake->spoken.size(), spoken) << "switched off, nothing is said";
    }
    // By the time the first program is gone, the choice has been written to telkiran/telkiran.conf
    // under the temporary config folder.
    EXPECT_TRUE(QFile::exists(config.path() + QStringLiteral("/telkiran/telkiran.conf")));

    // The next run starts switched off, also before its voice is ready.
    auto program = open();
    // Already off before becomeAvailable is called, so the kept false reaches the speaker before
    // any voice is ready.
    EXPECT_FALSE(fake->isEnabled());
    sequence(*program);
    QCheckBox* chk = box(*program);
    EXPECT_TRUE(chk->isEnabled());
    EXPECT_FALSE(chk->isChecked());
    // A voice that becomes available does not switch the box back on over the kept choice.
    fake->becomeAvailable();
    EXPECT_FALSE(chk->isChecked());
    click(*program, "imgInstellen");
    QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(8, chk->height() / 2));
    EXPECT_TRUE(fake->isEnabled());
    EXPECT_EQ(keptReadAloud(), std::optional<bool>(true));
}

TEST_F(Voice, WithoutAVoiceTheBoxIsDisabledAndSaysWhy) {
    // Stores true as the player's own choice before the program starts. The missing voice then
    // overrides it on screen, while the file keeps it.
    settings::SettingsFiles().store(settings::Key::ReadAloud, true);
    auto program = open();
    sequence(*program);
    const QString why = QStringLiteral("Voorlezen kan niet: er is geen Nederlandse stem.");
    fake->becomeUnavailable(why);
    QCheckBox* chk = box(*program);
    EXPECT_FALSE(chk->isEnabled());
    EXPECT_FALSE(chk->isChecked());
    EXPECT_EQ(chk->toolTip(), why);
    click(*program, "cmdStarten");
    EXPECT_TRUE(fake->spoken.empty());
    EXPECT_EQ(keptReadAloud(), std::optional<bool>(true)) << "kept for a run that has a voice";
}

TEST_F(Voice, AProgramWithoutAVoiceLeavesTheDialogsAndTheBoxAlone) {
    // The designated initializers leave makeSpeaker empty, so this program is never given a
    // speaker.
    app::Program program({.makePlayer = [h = heard] { return std::make_unique<apptest::SilentPlayer>(h); },
                          .dialogs = &dialogs});
    program.start();
    // One pass of the event loop gives queued start-up work its chance before the check that no
    // speaker exists.
    QTest::qWait(0);
    EXPECT_EQ(program.speaker(), nullptr);
    apptest::tick(program.splash()->timer());
    ASSERT_TRUE(dialogs.waitUntilAnswered());
    ASSERT_EQ(dialogs.calls.size(), 1u) << "the prompt reaches the test's dialogs";
    QCheckBox* chk = program.mainScreen()->findChild<QCheckBox*>(QStringLiteral("chkVoorlezen"));
    ASSERT_NE(chk, nullptr);
    EXPECT_FALSE(chk->isEnabled());
    EXPECT_FALSE(chk->toolTip().isEmpty());
}

TEST_F(Voice, TheMusicIsSofterWhileTheVoiceSpeaks) {
    auto program = open();
    fake->becomeAvailable();
    sequence(*program);
    ASSERT_TRUE(program->music());
    EXPECT_FALSE(heard->ducked);
    fake->engineBegins();
    EXPECT_TRUE(heard->ducked);
    fake->engineEnds();
    // Ducking is checked right after engineBegins, but its release is waited for for up to 2 s, so
    // the music may come back only after some time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !heard->ducked; }, 2000)) << "the music comes back after";
}

} // namespace

// The screens together: the main screen with the real quit sequence and the
// real top-ten update.
#include "AppTestSupport.h"

#include "app/Program.h"
#include "host/Controls.h"
#include "scores/ScoreFile.h"
#include "scores/TopTenScreen.h"
#include "support/TestSupport.h"
#include "support/Wait.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class WholeGame : public ::testing::Test {
protected:
    void SetUp() override {
        main = &program.openMainScreen();
        main->show();
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void click(const QString& name) {
        QWidget* w = main->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // A program with silent music whose boxes the test answers.
    app::Program::Options options(std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>()) {
        app::Program::Options o;
        o.makePlayer = [heard] { return std::make_unique<apptest::SilentPlayer>(heard); };
        o.dialogs = &dialogs;
        return o;
    }

    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    app::Program program{options()};
    QPointer<game::GameScreen> main;
};
} // namespace

// Ticks go on under the quit question: when time runs out first, the time-up
// box comes over it and its answer deals the next exercise; the question's
// answer then quits.
TEST_F(WholeGame, TimeUpBoxComesOverTheQuitQuestion) {
    dialogs.answerFromEventLoop = false;
    click(QStringLiteral("cmdStarten"));
    game::Game& game = program.game();
    for (int i = 0; i < 9; ++i)
        game.tick();
    click(QStringLiteral("imgSluiten"));
    ASSERT_EQ(dialogs.openBoxes().size(), 1u);
    EXPECT_TRUE(game.clockRunning()) << "the question does not halt the countdown";
    game.tick(); // the countdown's last second, under the question

    const auto open = dialogs.openBoxes();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].title, QStringLiteral("EINDE VAN 'TELKIRAN'."));
    EXPECT_EQ(open[1].title, QStringLiteral("SORRY !"));
    auto* counter = main->findChild<QLabel*>(QStringLiteral("lblAantalOef"));
    EXPECT_EQ(counter->text(), QStringLiteral("1")) << "behind the time-up box";
    ASSERT_TRUE(dialogs.answer(host::Answer::Ok));
    EXPECT_EQ(counter->text(), QStringLiteral("2")) << "the next board, under the question";
    EXPECT_EQ(game.phase(), game::Game::Phase::Playing);
    ASSERT_TRUE(dialogs.answer(host::Answer::No));
    EXPECT_FALSE(game.clockRunning());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.isNull()) << "the main screen is closed after the answer";
    EXPECT_TRUE(program.farewellScreen().isVisible());
    EXPECT_FALSE(program.topTenScreenIfMade() && program.topTenScreenIfMade()->isVisible());
}

// The same on the real boxes: the time-up box opens over the question and
// takes the keys; once it is answered the question is the box on top again.
TEST_F(WholeGame, TheRealTimeUpBoxCoversTheQuestionUntilItIsAnswered) {
    app::Program::Options real = options();
    real.dialogs = nullptr;
    app::Program onScreen(std::move(real));
    QPointer<game::GameScreen> screen = &onScreen.openMainScreen();
    QTest::mouseClick(screen->findChild<QWidget*>(QStringLiteral("cmdStarten")), Qt::LeftButton);
    QWidget* quitIcon = screen->findChild<QWidget*>(QStringLiteral("imgSluiten"));
    QTest::mouseClick(quitIcon, Qt::LeftButton, {}, quitIcon->rect().center());
    QPointer<QMessageBox> question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->windowTitle(), QStringLiteral("EINDE VAN 'TELKIRAN'."));

    for (int i = 0; i < game::Game::kCountdownSeconds; ++i)
        onScreen.game().tick();
    QPointer<QMessageBox> sorry = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(sorry, nullptr);
    EXPECT_EQ(sorry->windowTitle(), QStringLiteral("SORRY !"));
    EXPECT_TRUE(question->isVisible());
    QTest::keyClick(sorry, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen.game().exerciseCount() == 2; }));
    EXPECT_EQ(QApplication::activeModalWidget(), question.data());

    QPushButton* no = nullptr;
    for (QAbstractButton* button : question->buttons())
        if (question->buttonRole(button) == QMessageBox::NoRole)
            no = qobject_cast<QPushButton*>(button);
    ASSERT_NE(no, nullptr);
    no->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }));
    EXPECT_TRUE(onScreen.farewellScreen().isVisible());
    EXPECT_TRUE(question.isNull() && sorry.isNull()) << "the boxes go when answered";
}

// A card's value goes from the click through the game to the score file and
// the top-ten list.
TEST_F(WholeGame, ASolvedExerciseLandsInTheScoreFileAndTheTopTen) {
    program.setPlayerName(QStringLiteral("Roos"));
    click(QStringLiteral("cmdStarten"));
    program.game().setBoardForTesting(7, {3, 4, 9, 9, 9, 9, 9, 9, 9, 9});
    click(QStringLiteral("imgKaart(0)"));
    click(QStringLiteral("imgKaart(1)"));
    ASSERT_TRUE(dialogs.waitUntilAnswered());
    QFile file(folder.file(QStringLiteral("Data/scores1.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\"Roos\",2,1\r\n")) << bytes.constData();
    EXPECT_EQ(bytes.count("\r\n"), 10);
    EXPECT_EQ(program.topTen()[0], (scores::Entry{QStringLiteral("Roos"), 2, 1}));
    EXPECT_EQ(program.topTenScreenIfMade(), nullptr) << "no hidden screen reads the file";

    // The quit question's yes shows it.
    dialogs.boxAnswers = {host::Answer::Yes};
    click(QStringLiteral("imgSluiten"));
    ASSERT_TRUE(dialogs.waitUntilAnswered());
    scores::TopTenScreen* topTen = program.topTenScreenIfMade();
    ASSERT_NE(topTen, nullptr);
    EXPECT_TRUE(topTen->isVisible());
    auto* list = topTen->findChild<QListWidget*>(QStringLiteral("lstScores"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("Roos"))) << list->item(0)->text().toStdString();
}

// The icons reach the music: the loudspeaker switches the tune off and on.
TEST_F(WholeGame, TheLoudspeakerSwitchesTheMusic) {
    auto heard = std::make_shared<apptest::Heard>();
    app::Program withMusic(options(heard));
    dialogs.promptAnswers = {QStringLiteral("Tim")};
    withMusic.startSequence();
    ASSERT_TRUE(dialogs.waitUntilAnswered());
    ASSERT_EQ(heard->state, music::MediaPlayer::kPlaying);
    QWidget* speaker = withMusic.mainScreen()->findChild<QWidget*>(QStringLiteral("imgMuziek"));
    QTest::mouseClick(speaker, Qt::LeftButton);
    EXPECT_EQ(heard->state, music::MediaPlayer::kStopped);
    QTest::mouseClick(speaker, Qt::LeftButton);
    EXPECT_EQ(heard->state, music::MediaPlayer::kPlaying);
}

// The icons take the keys by Tab only: after a click on the loudspeaker, Enter
// or Space still presses "Starten", and the music stays as the click left it.
TEST_F(WholeGame, AKeyAfterAClickOnTheLoudspeakerStartsTheGame) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        auto heard = std::make_shared<apptest::Heard>();
        app::Program withMusic(options(heard));
        dialogs.promptAnswers = {QStringLiteral("Tim")};
        withMusic.startSequence();
        ASSERT_TRUE(dialogs.waitUntilAnswered());
        game::GameScreen* screen = withMusic.mainScreen();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        QWidget* start = screen->findChild<QWidget*>(QStringLiteral("cmdStarten"));
        ASSERT_TRUE(testsupport::becomesTrue([&] { return start->hasFocus(); })) << key;

        QWidget* speaker = screen->findChild<QWidget*>(QStringLiteral("imgMuziek"));
        QTest::mouseClick(speaker, Qt::LeftButton, {}, speaker->rect().center());
        ASSERT_EQ(heard->state, music::MediaPlayer::kStopped) << key;
        EXPECT_TRUE(start->hasFocus()) << key;
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(withMusic.game().phase(), game::Game::Phase::Playing) << key;
        EXPECT_EQ(heard->state, music::MediaPlayer::kStopped) << key;
        EXPECT_EQ(heard->plays, 1) << key;
    }
}

// A score that waits for another game's lock when the player quits is
// written before the program goes: in the shared top ten when the other game
// lets go first, else in the player's own.
TEST(TopTenAtQuit, AScoreWaitingForAnotherGamesLockIsWrittenBeforeTheProgramGoes) {
    struct Case {
        const char* what;
        bool otherGameLetsGoBeforeQuit;
    };
    for (const Case& c : {Case{"let go before quit", true}, Case{"held through quit", false}}) {
        SCOPED_TRACE(c.what);
        testsupport::TempProgramFolder folder;
        testsupport::ScriptedDialogs dialogs;
        const QString personal = scores::personalScoreFilePath();
        QFile::remove(personal);
        const auto bytesOf = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray sharedBefore = bytesOf(scores::scoreFilePath());
        auto otherGame = std::make_unique<scores::ScoreFileLock>();
        ASSERT_TRUE(otherGame->locked());

        app::Program::Options options;
        options.makePlayer = [] { return std::make_unique<apptest::SilentPlayer>(std::make_shared<apptest::Heard>()); };
        options.dialogs = &dialogs;
        auto program = std::make_unique<app::Program>(std::move(options));
        program->setPlayerName(QStringLiteral("Roos"));
        emit program->game().solved(5, 1);
        ASSERT_TRUE(program->topTenUpdater().pending());
        EXPECT_EQ(program->topTen()[0], (scores::Entry{QStringLiteral("Roos"), 5, 1})) << "shown meanwhile";
        if (c.otherGameLetsGoBeforeQuit)
            otherGame.reset();
        program.reset();

        const QByteArray landed = bytesOf(c.otherGameLetsGoBeforeQuit ? scores::scoreFilePath() : personal);
        EXPECT_TRUE(landed.startsWith("\"Roos\",5,1\r\n")) << landed.constData();
        if (!c.otherGameLetsGoBeforeQuit)
            EXPECT_EQ(bytesOf(scores::scoreFilePath()), sharedBefore) << "the other game's file is left to it";
        QFile::remove(personal);
    }
}

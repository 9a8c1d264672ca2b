// The screens together: the main screen with the real quit sequence and the
// real top-ten update.
#include "AppTestSupport.h"

#include "app/Program.h"
#include "host/Controls.h"
#include "scores/TopTenScreen.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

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

    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    app::Program program{[] { return std::make_unique<apptest::SilentPlayer>(std::make_shared<apptest::Heard>()); }};
    QPointer<game::GameScreen> main;
};
} // namespace

// Ticks go on under the quit question: when time runs out first, the time-up
// box comes over it and the next exercise is dealt; the answer then quits.
TEST_F(WholeGame, TimeUpBoxComesOverTheQuitQuestion) {
    click(QStringLiteral("cmdStarten"));
    QTimer* countdown = main->findChild<QTimer*>(QStringLiteral("tmrTijd"));
    for (int i = 0; i < 9; ++i)
        apptest::tick(countdown);
    QString counterBehindSorry;
    // The time-up box is answered first (OK), then the question (No).
    dialogs.boxAnswers = {host::kAnswerOk, host::kAnswerNo};
    dialogs.whileOpen = [&](const testsupport::ScriptedDialogs::Call& call) {
        if (call.title == QStringLiteral("EINDE VAN 'TELKIRAN'."))
            apptest::tick(countdown); // the countdown's last tick, under the question
        if (call.title == QStringLiteral("SORRY !"))
            counterBehindSorry = main->findChild<QLabel*>(QStringLiteral("lblAantalOef"))->text();
    };
    click(QStringLiteral("imgSluiten"));

    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("EINDE VAN 'TELKIRAN'."));
    EXPECT_EQ(dialogs.calls[1].title, QStringLiteral("SORRY !"));
    EXPECT_EQ(counterBehindSorry, QStringLiteral("1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.isNull()) << "the main screen is closed after the answer";
    EXPECT_TRUE(program.farewellScreen().isVisible());
    EXPECT_FALSE(program.topTenScreenIfMade() && program.topTenScreenIfMade()->isVisible());
}

// A card's value goes from the click through the game to the score file and
// the top-ten list.
TEST_F(WholeGame, ASolvedExerciseLandsInTheScoreFileAndTheTopTen) {
    program.setPlayerName(QStringLiteral("Roos"));
    click(QStringLiteral("cmdStarten"));
    program.game().setBoardForTesting(7, {3, 4, 9, 9, 9, 9, 9, 9, 9, 9});
    click(QStringLiteral("imgKaart(0)"));
    click(QStringLiteral("imgKaart(1)"));
    QFile file(folder.file(QStringLiteral("Data/scores1.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\"Roos\",2,1\r\n")) << bytes.constData();
    EXPECT_EQ(bytes.count("\r\n"), 10);
    scores::TopTenScreen* topTen = program.topTenScreenIfMade();
    ASSERT_NE(topTen, nullptr);
    EXPECT_FALSE(topTen->isVisible());
    auto* list = topTen->findChild<QListWidget*>(QStringLiteral("lstScores"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("Roos"))) << list->item(0)->text().toStdString();
}

// The icons reach the music: the loudspeaker switches the tune off and on.
TEST_F(WholeGame, TheLoudspeakerSwitchesTheMusic) {
    auto heard = std::make_shared<apptest::Heard>();
    app::Program withMusic([heard] { return std::make_unique<apptest::SilentPlayer>(heard); });
    dialogs.promptAnswers = {QStringLiteral("Tim")};
    withMusic.startSequence();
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
        app::Program withMusic([heard] { return std::make_unique<apptest::SilentPlayer>(heard); });
        dialogs.promptAnswers = {QStringLiteral("Tim")};
        withMusic.startSequence();
        game::GameScreen* screen = withMusic.mainScreen();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        QWidget* start = screen->findChild<QWidget*>(QStringLiteral("cmdStarten"));
        QTRY_VERIFY(start->hasFocus());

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

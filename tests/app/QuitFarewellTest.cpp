// Quitting, the farewell screen and the end of the program.
#include "AppTestSupport.h"

#include "app/Program.h"
#include "app/FarewellScreen.h"
#include "help/HelpScreen.h"
#include "host/Controls.h"
#include "host/Fatal.h"
#include "scores/TopTenScreen.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a program with a player already named Anna and its main screen open, set up in
// the temporary program folder, with the scripted dialogs answering its boxes.
class Farewell : public ::testing::Test {
protected:
    void SetUp() override {
        program.setPlayerName(QStringLiteral("Anna"));
        // `main` is a QPointer, so it turns null once the main screen is destroyed; the quit test
        // reads that as proof that the screen closed.
        main = &program.openMainScreen();
    }
    // Runs the pending deferred deletes, so screens closed during the test with deleteLater are
    // destroyed before the fixture's members go.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>();
    // The factory copies the shared `heard`, so every player the program makes reports to the one
    // Heard the test can inspect.
    app::Program program{[h = heard] { return std::make_unique<apptest::SilentPlayer>(h); }};
    QPointer<game::GameScreen> main;
};

TEST_F(Farewell, TheQuestionThenTheTopTenOrTheFarewellAndTheMainScreenAndHelpClose) {
    // Both answers run on one program. The second pass has to reopen the main screen, because the
    // first pass closed it.
    for (const int answer : {host::kAnswerYes, host::kAnswerNo}) {
        SCOPED_TRACE(answer);
        if (!main)
            main = &program.openMainScreen();
        // Hides a top ten left on screen by the "yes" pass, so that `topTenShown` in the "no" pass
        // reflects only this quit.
        if (program.topTenScreenIfMade())
            program.topTenScreenIfMade()->hide();
        // Help is opened first so the test can check that quitting closes it along with the main
        // screen.
        help::openHelpScreen(main);
        // Clears earlier calls so that only the quit question is counted, and queues the one
        // answer it will get.
        dialogs.calls.clear();
        dialogs.boxAnswers = {answer};
        QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("imgSluiten")), Qt::LeftButton);

        ASSERT_EQ(dialogs.calls.size(), 1u);
        const auto& box = dialogs.calls[0];
        EXPECT_EQ(box.text, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
        EXPECT_EQ(box.title, QStringLiteral("EINDE VAN 'TELKIRAN'."));
        EXPECT_EQ(box.icon, host::MsgIcon::Information);
        EXPECT_EQ(box.buttons, host::MsgButtons::YesNo);
        // The main screen is removed by deferred delete, so the posted deletes must run before
        // `main` can read as null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(main) << "the main screen closes";
        EXPECT_TRUE(help::openHelpScreens().isEmpty());
        const bool topTenShown = program.topTenScreenIfMade() && program.topTenScreenIfMade()->isVisible();
        const bool farewellShown = program.farewellScreenIfMade() && program.farewellScreenIfMade()->isVisible();
        // "Yes" leads to the top ten and "no" leads to the farewell screen; neither answer shows
        // both.
        EXPECT_EQ(topTenShown, answer == host::kAnswerYes);
        EXPECT_EQ(farewellShown, answer == host::kAnswerNo);
        if (farewellShown)
            EXPECT_TRUE(program.farewellScreenIfMade()->isMaximized());
    }
}

TEST_F(Farewell, LeavingTheTopTenShowsTheFarewellAndClosesTheTopTen) {
    scores::TopTenScreen& topTen = program.topTenScreen();
    topTen.show();
    // Leaving the top ten through its own close button is what brings up the farewell screen.
    topTen.findChild<QPushButton*>(QStringLiteral("cmdSluiten"))->click();
    EXPECT_TRUE(program.farewellScreen().isVisible());
    EXPECT_FALSE(topTen.isVisible());
}

TEST_F(Farewell, GreetsThePlayerByTheWholeNameWithTheFarewellText) {
    struct Case {
        QString name;
        QString shown;
    };
    // A long hyphenated name is shown whole. An empty name is shown as "vriendje".
    const Case cases[] = {{QStringLiteral("Alexandra-Maria Van Den Broeck"), QStringLiteral("Alexandra-Maria Van Den Broeck")},
                          {QString(), QStringLiteral("vriendje")}};
    for (const Case& c : cases) {
        app::FarewellScreen screen(c.name);
        EXPECT_EQ(screen.windowTitle(), QStringLiteral("  TELKIRAN"));
        EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Bedankt,"));
        auto* name = screen.findChild<QLabel*>(QStringLiteral("lblNaam"));
        EXPECT_EQ(name->text(), c.shown);
        // The label must be at least as wide as the rendered name, so a long name is never
        // clipped.
        EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(c.shown)) << "sizes itself to the name";
    }
    app::FarewellScreen screen(QStringLiteral("Anna"));
    // The expected text is four sentences joined by runs of 18, 16 and 10 spaces. It is compared
    // character for character, and the label wraps it.
    const QString expected = QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) +
                             QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' ')) +
                             QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' ')) +
                             QStringLiteral("tot een volgende keer !");
    auto* text = screen.findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(text->text(), expected);
    EXPECT_TRUE(text->wordWrap());
    EXPECT_FALSE(screen.findChild<host::Image*>(QStringLiteral("imgEinde"))->picture().isNull());
}

TEST_F(Farewell, AMissingProductPictureIsFatalAndNamesTheFile) {
    // Deletes the product picture from the temporary program folder. Building the screen must then
    // throw a FatalError whose message names the file.
    QFile::remove(folder.file(QStringLiteral("Beeld/telkiran.gif")));
    try {
        app::FarewellScreen screen(QStringLiteral("Anna"));
        // Reached only if the constructor returned without throwing.
        FAIL() << "no fatal error";
    } catch (const host::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("telkiran.gif"), std::string::npos) << e.what();
    }
}

// One screen per run; its time runs from its load, whatever the player does,
// and then the program's work is done.
TEST_F(Farewell, TheProgramEndsWithCodeZeroThreeAndAHalfSecondsAfterTheFarewellLoads) {
    QSignalSpy ended(&program, &app::Program::ended);
    QElapsedTimer clock;
    // The clock starts before the screen is built, so the time it measures covers the whole
    // interval from load.
    clock.start();
    app::FarewellScreen& screen = program.farewellScreen();
    EXPECT_EQ(screen.timer()->interval(), 3500);
    EXPECT_TRUE(screen.timer()->isActive()) << "running from load, before it is shown";
    // Lets 100 ms pass before the screen is shown. The end must still come 3500 ms after load, not
    // after the show.
    testsupport::processEventsFor(100);
    program.showFarewellScreen();
    // Showing the screen reuses the one already made rather than building a second.
    EXPECT_EQ(&program.farewellScreen(), &screen);

    // A click, a release and an Escape key are sent straight to the screen. None of them may end
    // the program early.
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, screen.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, screen.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&screen, &press);
    QApplication::sendEvent(&screen, &release);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&screen, &key);
    // The screen refuses to close, so it stays visible until its timer runs out.
    EXPECT_FALSE(screen.close());
    EXPECT_TRUE(screen.isVisible());

    // Waits up to 6000 ms, well past the 3500 ms interval.
    ASSERT_TRUE(ended.wait(6000));
    // Allows 100 ms of timer slack below the interval.
    EXPECT_GE(clock.elapsed(), 3400) << "not before its time, though it was shown later";
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).toInt(), 0);
}

} // namespace

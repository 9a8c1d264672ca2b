// Quitting, the farewell screen and the end of the program.
#include "AppTestSupport.h"

#include "app/Algemeen.h"
#include "app/Quit.h"
#include "app/frmEinde.h"
#include "host/Controls.h"
#include "host/Fatal.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

bool farewellExists() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmEinde"))
            return true;
    return false;
}

class Farewell : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::writeTinyGif(folder.file(QStringLiteral("Beeld/telkiran.gif")));
        Algemeen::PlayerName() = QStringLiteral("Anna");
    }
    void TearDown() override {
        app::resetFarewellScreenForTesting();
        Algemeen::PlayerName().clear();
    }
    testsupport::TempProgramFolder folder{false};
    bool madeBeeld = QDir().mkpath(folder.file(QStringLiteral("Beeld")));
    apptest::RecordingNavigation nav;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(Farewell, YesShowsTheTopTenClosesHelpAndTheMainScreen) {
    QWidget main;
    main.show();
    dialogs.boxAnswers = {host::kAnswerYes};
    EXPECT_EQ(app::quitSequence(&main), host::kAnswerYes);

    ASSERT_EQ(dialogs.calls.size(), 1u);
    const auto& box = dialogs.calls[0];
    EXPECT_FALSE(box.isPrompt);
    EXPECT_EQ(box.text, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
    EXPECT_EQ(box.title, QStringLiteral("EINDE VAN 'TELKIRAN'."));
    EXPECT_EQ(box.icon, host::MsgIcon::Information);
    EXPECT_EQ(box.buttons, host::MsgButtons::YesNo);

    ASSERT_TRUE(nav.topTen);
    EXPECT_TRUE(nav.topTen->isVisible());
    EXPECT_FALSE(nav.topTen->isModal());
    EXPECT_FALSE(farewellExists());
    EXPECT_EQ(nav.log, QStringList{QStringLiteral("closeAllHelp")});
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(nav.endCodes.empty());
}

TEST_F(Farewell, NoShowsTheFarewellEvenWhenTheTopTenScreenAlreadyExists) {
    QWidget main;
    main.show();
    app::navigation().topTenScreen();  // created hidden by an earlier top-ten update
    dialogs.boxAnswers = {host::kAnswerNo};
    EXPECT_EQ(app::quitSequence(&main), host::kAnswerNo);

    EXPECT_FALSE(nav.topTen->isVisible());
    ASSERT_TRUE(farewellExists());
    EXPECT_TRUE(app::farewellScreen()->isVisible());
    EXPECT_TRUE(app::farewellScreen()->isMaximized());
    EXPECT_EQ(nav.log, QStringList{QStringLiteral("closeAllHelp")});
    EXPECT_FALSE(main.isVisible());
}

TEST_F(Farewell, LeavingTheTopTenShowsTheFarewellThenClosesTheTopTen) {
    app::navigation().topTenScreen()->show();
    app::leaveTopTen();
    EXPECT_TRUE(app::farewellScreen()->isVisible());
    EXPECT_FALSE(nav.topTen->isVisible());
}

TEST_F(Farewell, GreetsThePlayerByTheWholeNameWithTheFarewellText) {
    const QString thirty = QStringLiteral("Alexandra-Maria Van Den Broeck");
    Algemeen::PlayerName() = thirty;
    app::frmEinde* screen = app::farewellScreen();
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  TELKIRAN"));
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Bedankt,"));
    auto* name = screen->findChild<QLabel*>(QStringLiteral("lblNaam"));
    EXPECT_EQ(name->text(), thirty);
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(thirty)) << "sizes itself to the name";

    const QString expected = QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) +
                             QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' ')) +
                             QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' ')) +
                             QStringLiteral("tot een volgende keer !");
    auto* text = screen->findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(text->text(), expected);
    EXPECT_EQ(text->text().size(), 134);
    EXPECT_TRUE(text->wordWrap());
    EXPECT_FALSE(screen->findChild<host::Image*>(QStringLiteral("imgEinde"))->picture().isNull());
}

TEST_F(Farewell, WithoutANameThePlayerIsVriendje) {
    Algemeen::PlayerName().clear();
    EXPECT_EQ(app::farewellScreen()->findChild<QLabel*>(QStringLiteral("lblNaam"))->text(),
              QStringLiteral("vriendje"));
}

TEST_F(Farewell, AMissingProductPictureIsFatalAndNamesTheFile) {
    QFile::remove(folder.file(QStringLiteral("Beeld/telkiran.gif")));
    try {
        app::farewellScreen();
        FAIL() << "no fatal error";
    } catch (const host::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("telkiran.gif"), std::string::npos) << e.what();
    }
}

TEST_F(Farewell, OneScreenPerRunWhoseTimerRunsFromLoadAndIgnoresThePlayer) {
    app::frmEinde* screen = app::farewellScreen();
    QTimer* timer = screen->timer();
    EXPECT_EQ(timer->interval(), 3500);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_TRUE(timer->isActive()) << "running from load, before it is shown";
    const int atLoad = timer->remainingTime();
    testsupport::processEventsFor(120);
    app::showFarewellScreen();
    EXPECT_EQ(app::farewellScreen(), screen);

    const int before = timer->remainingTime();
    EXPECT_LE(before, atLoad - 100) << "showing does not restart the timer";
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, screen->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, screen->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(screen, &press);
    QApplication::sendEvent(screen, &release);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(screen, &key);
    EXPECT_FALSE(screen->close());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(timer->isActive());
    EXPECT_LE(timer->remainingTime(), before);
    EXPECT_TRUE(nav.endCodes.empty());

    apptest::tick(timer);
    EXPECT_EQ(nav.endCodes, std::vector<int>{0});
}

// The real end of the program: the process ends with code 0 some 3.5 s after
// the farewell screen loads, and not before.
TEST(FarewellEnd, TheProgramEndsWithCodeZeroAfterThreeAndAHalfSeconds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto farewellRunsOut = [] {
        auto folder = std::make_unique<testsupport::TempProgramFolder>(false);
        QDir().mkpath(folder->file(QStringLiteral("Beeld")));
        apptest::writeTinyGif(folder->file(QStringLiteral("Beeld/telkiran.gif")));
        app::wireNavigation();
        auto end = app::navigation().endProgram;
        // The process leaves without destructors: tidy the folder first.
        app::navigation().endProgram = [&folder, end](int code) {
            folder.reset();
            end(code);
        };
        QTimer::singleShot(3300, [] { std::fprintf(stderr, "still running at 3.3 s\n"); });
        app::showFarewellScreen();
        testsupport::processEventsFor(6000);
    };
    EXPECT_EXIT(farewellRunsOut(), ::testing::ExitedWithCode(0), "still running at 3.3 s");
}

} // namespace

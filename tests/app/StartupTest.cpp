// The splash screen and the start-up sequence.
#include "AppTestSupport.h"

#include "app/Program.h"
#include "app/SplashScreen.h"
#include "music/MusicPlayer.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

class Startup : public ::testing::Test {
protected:
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    std::unique_ptr<app::Program> makeProgram() {
        return std::make_unique<app::Program>([h = heard] { return std::make_unique<apptest::SilentPlayer>(h); });
    }
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>();
};

TEST_F(Startup, AfterThreeSecondsTheTuneThenTheMainScreenThenThePromptOnce) {
    dialogs.promptAnswers = {QStringLiteral("Anna")};
    auto program = makeProgram();
    QElapsedTimer clock;
    clock.start();
    program->start();
    QPointer<app::SplashScreen> splash = program->splash();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    ASSERT_EQ(splash->timer()->interval(), 3000);

    qint64 promptAt = -1;
    bool tuneAtPrompt = false, mainShownAtPrompt = false;
    dialogs.whileOpen = [&](const testsupport::ScriptedDialogs::Call&) {
        promptAt = clock.elapsed();
        tuneAtPrompt = heard->state == music::MediaPlayer::kPlaying && heard->file.endsWith("cooleys.mid");
        mainShownAtPrompt = program->mainScreen() && program->mainScreen()->isVisible() &&
                            program->mainScreen()->isMaximized();
        // Ticks go on under a modal prompt: a slow player must not start a second round.
        testsupport::processEventsFor(3300);
    };
    while (splash && clock.elapsed() < 10000) {
        testsupport::processEventsFor(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EXPECT_FALSE(splash) << "the splash screen closes at the end of the sequence";
    EXPECT_GE(promptAt, 2900) << "the sequence waits for the splash's three seconds";
    EXPECT_TRUE(tuneAtPrompt);
    EXPECT_TRUE(mainShownAtPrompt);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_TRUE(dialogs.calls[0].isPrompt);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("JE NAAM IS ..."));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                                    "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                                    "voor iets meer uitleg bij dit programma."));
    EXPECT_EQ(program->playerName(), QStringLiteral("Anna"));
    EXPECT_EQ(heard->plays, 1) << "the start-up tune is heard from its beginning once, not restarted";
}

TEST_F(Startup, TheNameIsKeptAsTheFileWillHoldItAndAnEmptyAnswerBecomesVriendje) {
    struct Case {
        QString typed;
        QString stored;
    };
    const QString thirty = QStringLiteral("Alexandra-Maria Van Den Broeck");
    const Case cases[] = {
        {QString(), QStringLiteral("vriendje")}, // cancelled or confirmed empty
        {QStringLiteral("   "), QStringLiteral("   ")},
        {QStringLiteral(" Tom "), QStringLiteral(" Tom ")},
        {thirty, thirty},
        // Pasted line breaks and tabs would split the farewell's greeting.
        {QStringLiteral("Anna\r\nde Vries\t"), QStringLiteral("Anna  de Vries ")},
        // A double quote would end the name in the score file.
        {QStringLiteral("zeg \"hoi\""), QStringLiteral("zeg 'hoi'")},
    };
    for (const Case& c : cases) {
        dialogs.promptAnswers = {c.typed};
        auto program = makeProgram();
        program->start();
        apptest::tick(program->splash()->timer());
        EXPECT_EQ(program->playerName(), c.stored) << "typed: [" << c.typed.toStdString() << "]";
        EXPECT_FALSE(program->splash() && program->splash()->isVisible());
    }
}

TEST_F(Startup, ClicksKeysAndCloseRequestsDoNothingOnTheSplash) {
    auto program = makeProgram();
    program->start();
    QPointer<app::SplashScreen> splash = program->splash();
    QWidget* label = splash->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    for (QWidget* target : {static_cast<QWidget*>(splash.data()), label}) {
        const QPointF at(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(splash, &press);
    }
    EXPECT_FALSE(splash->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->timer()->isActive());
    EXPECT_EQ(program->mainScreen(), nullptr);
    EXPECT_EQ(heard->plays, 0);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(Startup, SplashLooksAsDesigned) {
    app::SplashScreen splash;
    EXPECT_EQ(splash.size(), QSize(508, 359));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowTitle().isEmpty());
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    struct Expect {
        const char* name;
        const char* text;
        QColor color;
    };
    const Expect labels[] = {
        {"Label1", "Telkiran", QColor(0xFF, 0, 0)},
        {"lblVersion", "Versie 1.0", QColor(0, 0, 0xFF)},
        {"lblIntro2", " DEZE SOFTWARE IS \"FREEWARE\" (GRATIS).", QColor(0, 0, 0xFF)},
        {"lblIntro3", "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KOLMAR\" VOOR MEER UITLEG.",
         QColor(0, 0, 0xFF)},
        {"lblCredits", "Met dank aan : All Internet Community - ...", QColor(0xFF, 0, 0)},
    };
    for (const Expect& e : labels) {
        auto* label = splash.findChild<QLabel*>(QString::fromLatin1(e.name));
        ASSERT_NE(label, nullptr) << e.name;
        EXPECT_EQ(label->text(), QString::fromLatin1(e.text)) << e.name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), e.color) << e.name;
        EXPECT_TRUE(label->font().bold()) << e.name;
    }
    EXPECT_TRUE(splash.findChild<QLabel*>(QStringLiteral("lblIntro3"))->wordWrap());
    auto* frame = splash.findChild<QWidget*>(QStringLiteral("FrameIntro"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), QRect(16, 8, 472, 334));
    auto* logo = splash.findChild<QWidget*>(QStringLiteral("imgKolmar"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->geometry(), QRect(8, 16, 217, 145));
}

} // namespace

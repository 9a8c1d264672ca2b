// The splash screen and the start-up sequence.
#include "AppTestSupport.h"

#include "app/Algemeen.h"
#include "app/frmIntro.h"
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
    void SetUp() override { Algemeen::PlayerName().clear(); }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Algemeen::PlayerName().clear();
    }
    apptest::RecordingNavigation nav;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(Startup, AfterThreeSecondsMusicThenMainScreenThenPromptOnceAndTheSplashCloses) {
    dialogs.promptAnswers = {QStringLiteral("Anna")};
    QPointer<app::frmIntro> splash = new app::frmIntro();
    QElapsedTimer clock;
    clock.start();
    splash->show();
    ASSERT_EQ(splash->timer()->interval(), 3000);
    EXPECT_TRUE(splash->timer()->isActive());

    bool mainShownAtPrompt = false;
    bool timerStoppedAtPrompt = false;
    dialogs.whileOpen = [&](const testsupport::ScriptedDialogs::Call&) {
        nav.log << QStringLiteral("prompt");
        mainShownAtPrompt = !nav.mainScreens.empty() && nav.mainScreens.back()->isVisible() &&
                            nav.mainScreens.back()->isMaximized();
        timerStoppedAtPrompt = splash && !splash->timer()->isActive();
        // Ticks go on under a modal prompt: a slow player must not start a second round.
        testsupport::processEventsFor(3300);
    };

    while (splash && clock.elapsed() < 8000) {
        testsupport::processEventsFor(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EXPECT_FALSE(splash) << "the splash screen closes at the end of the sequence";
    const QStringList expected = {QStringLiteral("musicHost"),   QStringLiteral("startMusic"),
                                  QStringLiteral("toggleMusic"), QStringLiteral("toggleMusic"),
                                  QStringLiteral("createMain"),  QStringLiteral("prompt")};
    EXPECT_EQ(nav.log, expected);
    EXPECT_TRUE(mainShownAtPrompt);
    EXPECT_TRUE(timerStoppedAtPrompt);
    EXPECT_EQ(nav.mainScreens.size(), 1u);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_TRUE(dialogs.calls[0].isPrompt);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("JE NAAM IS ..."));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                                    "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                                    "voor iets meer uitleg bij dit programma."));
    EXPECT_EQ(Algemeen::PlayerName(), QStringLiteral("Anna"));
    EXPECT_GE(clock.elapsed(), 2900);
}

TEST_F(Startup, NameIsKeptExactlyAsTypedAndAnEmptyAnswerBecomesVriendje) {
    struct Case {
        QString typed;
        QString stored;
    };
    const QString thirty = QStringLiteral("Alexandra-Maria Van Den Broeck");
    ASSERT_EQ(thirty.size(), 30);
    const Case cases[] = {
        {QString(), QStringLiteral("vriendje")},  // cancelled or confirmed empty
        {QStringLiteral("   "), QStringLiteral("   ")},
        {QStringLiteral(" Tom "), QStringLiteral(" Tom ")},
        {thirty, thirty},
        {QStringLiteral("vriendje"), QStringLiteral("vriendje")},
    };
    for (const Case& c : cases) {
        Algemeen::PlayerName().clear();
        dialogs.promptAnswers = {c.typed};
        auto* splash = new app::frmIntro();
        splash->show();
        apptest::tick(splash->timer());
        EXPECT_EQ(Algemeen::PlayerName(), c.stored) << "typed: [" << c.typed.toStdString() << "]";
        EXPECT_FALSE(splash->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(nav.mainScreens.size(), std::size(cases));
}

TEST_F(Startup, ClicksKeysAndCloseRequestsDoNothingOnTheSplash) {
    QPointer<app::frmIntro> splash = new app::frmIntro();
    splash->show();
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
    EXPECT_TRUE(nav.log.isEmpty());
    EXPECT_TRUE(dialogs.calls.empty());
    delete splash.data();
}

TEST_F(Startup, SplashLooksAsDesigned) {
    app::frmIntro splash;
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

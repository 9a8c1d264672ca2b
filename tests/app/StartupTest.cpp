// The splash screen and the start-up sequence.
#include "AppTestSupport.h"

#include "app/Program.h"
#include "app/SplashScreen.h"
#include "host/Image.h"
#include "host/Twips.h"
#include "music/MusicPlayer.h"
#include "results/Store.h"
#include "support/FakeSpeaker.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Startup : public ::testing::Test {
protected:
    // Runs the deleteLater requests still pending when a test ends, so objects scheduled for
    // deletion during one test are destroyed before the next test starts.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The splash stands for kSplashMs, a tenth of the real game's.
    static constexpr int kSplashMs = 300;
    // Builds a program whose music goes to a SilentPlayer reporting into heard, whose dialogs are
    // the scripted ones, and whose splash lasts kSplashMs. Tests that need a speaker or a results
    // file fill in Options themselves.
    std::unique_ptr<app::Program> makeProgram() {
        app::Program::Options options;
        // The lambda holds a copy of the shared_ptr, so each player it makes keeps heard alive and
        // every player reports into the same record.
        options.makePlayer = [h = heard] { return std::make_unique<apptest::SilentPlayer>(h); };
        options.dialogs = &dialogs;
        options.splashMs = kSplashMs;
        return std::make_unique<app::Program>(std::move(options));
    }
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>();
};

// Options left untouched carry the real game's timings. Tests that want a short splash set
// splashMs themselves.
TEST_F(Startup, TheRealGameShowsTheSplashThreeSecondsAndTheFarewellThreeAndAHalf) {
    const app::Program::Options real;
    EXPECT_EQ(real.splashMs, 3000);
    EXPECT_EQ(real.farewellMs, 3500);
}

TEST_F(Startup, AfterTheSplashTimeTheTuneThenTheMainScreenThenThePromptOnce) {
    dialogs.promptAnswers = {QStringLiteral("Anna")};
    auto program = makeProgram();
    QElapsedTimer clock;
    clock.start();
    program->start();
    QPointer<app::SplashScreen> splash = program->splash();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    ASSERT_EQ(splash->timer()->interval(), kSplashMs);

    // These are filled in by the whileOpen hook, so they hold the program's state at the moment
    // the name prompt is open. promptAt stays -1 if the prompt never opens.
    qint64 promptAt = -1;
    bool tuneAtPrompt = false, mainShownAtPrompt = false;
    dialogs.whileOpen = [&](const testsupport::ScriptedDialogs::Call&) {
        promptAt = clock.elapsed();
        tuneAtPrompt = heard->state == music::MediaPlayer::kPlaying && heard->file.endsWith("cooleys.mid");
        mainShownAtPrompt = program->mainScreen() && program->mainScreen()->isVisible() &&
                            program->mainScreen()->isMaximized();
        // Ticks go on under a modal prompt: a slow player must not start a second round.
        testsupport::processEventsFor(kSplashMs + 300);
    };
    // Pumps events in 20 ms slices until the QPointer turns null as the splash is deleted. The 10
    // s cap makes a splash that never closes fail the test instead of hanging it.
    while (splash && clock.elapsed() < 10000) {
        testsupport::processEventsFor(20);
        // Deferred deletions are flushed on each round so that the splash's deletion reaches the
        // QPointer that the loop condition tests.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EXPECT_FALSE(splash) << "the splash screen closes at the end of the sequence";
    // Allows a few milliseconds of timer slack. With kSplashMs at 300, a prompt at 295 ms or later
    // passes.
    EXPECT_GE(promptAt, kSplashMs - 5) << "the sequence waits for the splash's time";
    EXPECT_TRUE(tuneAtPrompt);
    EXPECT_TRUE(mainShownAtPrompt);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_TRUE(dialogs.calls[0].isPrompt);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("JE NAAM IS ..."));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                                    "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                                    "voor iets meer uitleg bij dit programma."));
    EXPECT_EQ(program->playerName(), QStringLiteral("Anna"));
    // plays counts starts of playback, so a second round of the sequence, or a restart of the
    // tune, would make it 2.
    EXPECT_EQ(heard->plays, 1) << "the start-up tune is heard from its beginning once, not restarted";
}

TEST_F(Startup, TheNameIsKeptAsTheFileWillHoldItAndAnEmptyAnswerBecomesVriendje) {
    struct Case {
        QString typed;
        QString stored;
    };
    // Thirty characters, twice the 15 the prompt asks for. The name is still stored whole.
    const QString thirty = QStringLiteral("Alexandra-Maria Van Den Broeck");
    // Only an empty answer is replaced. Blanks and surrounding spaces stay as typed, each of "\r"
    // and "\n" becomes a space and a tab becomes one space, so "Anna\r\nde Vries\t" is kept as
    // "Anna  de Vries ".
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
    // A fresh program for each case, so a name stored in one case cannot carry over into the next.
    for (const Case& c : cases) {
        dialogs.promptAnswers = {c.typed};
        auto program = makeProgram();
        program->start();
        // The sequence is started from the splash timer through apptest::tick, and the name is
        // read only once the scripted dialogs report the prompt answered.
        apptest::tick(program->splash()->timer());
        ASSERT_TRUE(dialogs.waitUntilAnswered());
        EXPECT_EQ(program->playerName(), c.stored) << "typed: [" << c.typed.toStdString() << "]";
        // Passes when the splash is either gone or hidden.
        EXPECT_FALSE(program->splash() && program->splash()->isVisible());
    }
}

// The record of results and the voice wait until the splash's first frame
// is on screen, and then start without waiting for its time.
TEST_F(Startup, TheRecordAndTheVoiceStartOnceTheSplashsFirstFrameIsOnScreen) {
    QTemporaryDir dir;
    app::Program::Options options;
    options.makePlayer = [h = heard] { return std::make_unique<apptest::SilentPlayer>(h); };
    options.makeSpeaker = [] { return std::make_unique<testsupport::FakeSpeaker>(); };
    options.dialogs = &dialogs;
    // The results file lives in a temporary directory, so each run of this test has a file of its
    // own for the store.
    options.resultsFile = dir.filePath(QStringLiteral("results.sqlite"));
    app::Program program(std::move(options));
    program.start();
    // The two flags start true, so the EXPECT_FALSE checks below can only pass if the handler
    // really ran at the first frame and found neither started.
    bool painted = false, recordAtFirstFrame = true, voiceAtFirstFrame = true;
    // Connected after start() has returned. The first frame therefore has to come from the event
    // loop, and the checks just below confirm that the record and the voice are not running before
    // it.
    QObject::connect(program.splash(), &app::SplashScreen::firstFramePainted, [&] {
        painted = true;
        recordAtFirstFrame = program.resultsStore().threadStarted();
        voiceAtFirstFrame = program.speaker() != nullptr;
    });
    EXPECT_FALSE(program.resultsStore().threadStarted());
    EXPECT_EQ(program.speaker(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted; }, 5000));
    EXPECT_FALSE(recordAtFirstFrame);
    EXPECT_FALSE(voiceAtFirstFrame);
    // splashMs is not set in these options, so the default of 3000 ms applies. A timer that is
    // still active shows that the record and the voice started without waiting for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.resultsStore().threadStarted() && program.speaker(); }, 5000));
    EXPECT_TRUE(program.splash()->timer()->isActive()) << "long before the splash's time is up";
}

TEST_F(Startup, ClicksKeysAndCloseRequestsDoNothingOnTheSplash) {
    auto program = makeProgram();
    program->start();
    QPointer<app::SplashScreen> splash = program->splash();
    QWidget* label = splash->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    // The splash window and one of its labels each get a full left click at (5, 5), so that
    // neither the window nor a control on it starts anything.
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
    // A false result means the splash turned the close request down.
    EXPECT_FALSE(splash->close());
    // Flushes deferred deletions, so a splash that had scheduled its own deletion would already be
    // gone when the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->timer()->isActive());
    // None of the later steps, which are the main screen, the tune and the prompt, has run.
    EXPECT_EQ(program->mainScreen(), nullptr);
    EXPECT_EQ(heard->plays, 0);
    EXPECT_TRUE(dialogs.calls.empty());
}

// What a child sees for those seconds: the whole splash at its design size,
// centred, every text whole inside the frame, the logo drawn.
TEST_F(Startup, TheSplashShowsEveryTextWholeAndTheLogoCentredOnTheScreen) {
    app::SplashScreen splash;
    // Stopping the timer keeps the sequence from ending the splash while its layout is being
    // measured.
    splash.timer()->stop();
    splash.show();
    EXPECT_EQ(splash.size(), host::sizeTw(7620, 5385)) << "scale 1 on a screen of the design size";
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    const QPoint centre = splash.screen()->availableGeometry().center();
    // Allows up to 2 pixels of combined x and y offset from the centre of the available area, to
    // cover rounding.
    EXPECT_LE((splash.geometry().center() - centre).manhattanLength(), 2);

    auto* frame = splash.findChild<QWidget*>(QStringLiteral("FrameIntro"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(splash.rect().contains(frame->geometry()));
    const QList<QLabel*> labels = frame->findChildren<QLabel*>();
    EXPECT_EQ(labels.size(), 5);
    for (const QLabel* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_TRUE(frame->rect().contains(label->geometry()));
        // Lays the text out at the label's width with an unlimited height of 10000, which gives
        // the height the text needs. That height is compared with the height the label has.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->width(), 10000), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            label->text());
        EXPECT_LE(needed.height(), label->height()) << "no line is cut off";
        // Only labels without word wrap can lose text sideways. The 2-pixel allowance covers
        // rounding in the measured advance.
        if (!label->wordWrap())
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width() + 2) << "no text is cut off";
    }
    const auto* logo = splash.findChild<host::Image*>(QStringLiteral("imgKolmar"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->picture().isNull());
    EXPECT_TRUE(frame->rect().contains(logo->geometry()));
}

} // namespace

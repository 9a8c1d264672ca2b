// Kiosk mode, a school's game: no way out without a grown-up, and the grown-up's
// question itself.
#include "AppTestSupport.h"

#include "app/GrownUpCheck.h"
#include "app/Links.h"
#include "app/Program.h"
#include "game/Game.h"
#include "host/Dialogs.h"
#include "host/Random.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// What a grown-up reads in the question and types.
QString rightAnswer(const app::GrownUpCheck& check) {
    const QString question = check.findChild<QLabel*>(QStringLiteral("lblSom"))->text();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Hoeveel is (\\d+) x (\\d+) \\?$")).match(question);
    EXPECT_TRUE(m.hasMatch()) << question.toStdString();
    return QString::number(m.captured(1).toInt() * m.captured(2).toInt());
}

QLineEdit* field(app::GrownUpCheck& check) { return check.findChild<QLineEdit*>(QStringLiteral("txtAntwoord")); }

void answer(app::GrownUpCheck& check, const QString& typed) {
    field(check)->clear();
    QTest::keyClicks(field(check), typed);
    QTest::keyClick(field(check), Qt::Key_Return);
    // The way on is queued behind the question's closing.
    QCoreApplication::processEvents();
}

class LockedGame : public ::testing::Test {
protected:
    void SetUp() override {
        program.setPlayerName(QStringLiteral("Anna"));
        main = &program.openMainScreen();
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    app::Program::Options lockedOptions() {
        app::Program::Options options;
        options.makePlayer = [heard = heard] { return std::make_unique<apptest::SilentPlayer>(heard); };
        options.dialogs = &dialogs;
        options.random = &random;
        options.kiosk = true;
        return options;
    }
    QWidget* control(const char* name) const { return main->findChild<QWidget*>(QString::fromLatin1(name)); }
    bool settingsOpen() const { return control("fraInstellen")->isVisible(); }
    // Still playing: the main screen up, no quit question asked, no farewell.
    void expectStillPlaying() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(main);
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(dialogs.calls.empty()) << "no quit question";
        EXPECT_FALSE(program.farewellScreenIfMade());
        EXPECT_FALSE(program.topTenScreenIfMade() && program.topTenScreenIfMade()->isVisible());
        EXPECT_EQ(ended.count(), 0);
    }

    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    host::Random random;
    std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>();
    app::Program program{lockedOptions()};
    QSignalSpy ended{&program, &app::Program::ended};
    QPointer<game::GameScreen> main;
};

TEST_F(LockedGame, OpensFullScreenWithoutATitleBar) {
    EXPECT_TRUE(main->isFullScreen());
    EXPECT_TRUE(main->windowFlags() & Qt::FramelessWindowHint);
    // The info screen stands in for it the same way.
    QTest::mouseClick(control("imgInfo"), Qt::LeftButton);
    QWidget* info = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("InfoScreen") && w->isVisible())
            info = w;
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isFullScreen());
    EXPECT_TRUE(info->windowFlags() & Qt::FramelessWindowHint);
    // Its links are there to read; a mail program or a browser would be a way out.
    QStringList opened;
    app::setLinkOpener([&opened](const QUrl& link) { opened << link.toString(); });
    for (const char* name : {"lblMail", "lblURL"}) {
        auto* link = info->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_TRUE(link) << name;
        EXPECT_FALSE(link->text().isEmpty()) << name;
        EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor) << name;
        QTest::mouseClick(link, Qt::LeftButton);
    }
    app::setLinkOpener({});
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
}

TEST_F(LockedGame, NoWayOutEndsTheGameWithoutAGrownUp) {
    // Each is tried on the start screen and during play.
    const std::map<std::string, std::function<void()>> ways = {
        {"the door", [&] { QTest::mouseClick(control("imgSluiten"), Qt::LeftButton); }},
        {"the door by the keyboard", [&] {
             control("imgSluiten")->setFocus();
             QTest::keyClick(control("imgSluiten"), Qt::Key_Space);
         }},
        {"Escape", [&] { QTest::keyClick(main, Qt::Key_Escape); }},
        // The key itself, where the window manager lets it through to the game,
        {"Alt+F4 as a key", [&] { QTest::keyClick(main, Qt::Key_F4, Qt::AltModifier); }},
        // and the close request it becomes, as from the title bar's close button.
        {"the close request", [&] { EXPECT_FALSE(apptest::requestClose(main)); }},
    };
    for (const bool playing : {false, true}) {
        if (playing)
            QTest::mouseClick(control("cmdStarten"), Qt::LeftButton);
        for (const auto& [name, tryIt] : ways) {
            SCOPED_TRACE(name + (playing ? " during play" : " on the start screen"));
            tryIt();
            expectStillPlaying();
            if (app::GrownUpCheck* check = program.grownUpCheck()) {
                // The door asks; a child goes back without an answer.
                EXPECT_TRUE(name.rfind("the door", 0) == 0);
                EXPECT_TRUE(check->isVisible());
                EXPECT_EQ(check->geometry(), main->rect()) << "over the whole screen";
                check->findChild<QPushButton*>(QStringLiteral("cmdTerug"))->click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_FALSE(program.grownUpCheck());
                expectStillPlaying();
            } else {
                EXPECT_TRUE(name.rfind("the door", 0) != 0) << "the door asks for a grown-up";
            }
        }
        EXPECT_EQ(program.game().phase(), playing ? game::Game::Phase::Playing : game::Game::Phase::Idle);
    }
}

TEST_F(LockedGame, TheQuestionLeftByEscapeOrTerugOrAWrongAnswerKeepsTheGame) {
    const std::map<std::string, std::function<void(app::GrownUpCheck&)>> leaves = {
        {"Escape", [](app::GrownUpCheck& check) { QTest::keyClick(field(check), Qt::Key_Escape); }},
        {"Terug", [](app::GrownUpCheck& check) {
             QTest::mouseClick(check.findChild<QPushButton*>(QStringLiteral("cmdTerug")), Qt::LeftButton);
         }},
        {"a wrong answer", [](app::GrownUpCheck& check) {
             answer(check, QString::number(rightAnswer(check).toInt() + 1));
         }},
        {"an empty answer", [](app::GrownUpCheck& check) { answer(check, QString()); }},
        {"letters", [](app::GrownUpCheck& check) { answer(check, QStringLiteral("abc")); }},
    };
    for (const auto& [name, leave] : leaves) {
        SCOPED_TRACE(name);
        QTest::mouseClick(control("imgSluiten"), Qt::LeftButton);
        QPointer<app::GrownUpCheck> check = program.grownUpCheck();
        ASSERT_TRUE(check);
        leave(*check);
        expectStillPlaying();
        if (check && check->isVisible()) {
            // A wrong answer: the grown-up gets another sum, and is told so.
            EXPECT_TRUE(check->findChild<QLabel*>(QStringLiteral("lblFout"))->isVisible());
            EXPECT_TRUE(check->findChild<QLineEdit*>(QStringLiteral("txtAntwoord"))->text().isEmpty());
            QTest::keyClick(field(*check), Qt::Key_Escape);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(program.grownUpCheck());
    }
}

TEST_F(LockedGame, TheGrownUpsAnswerLeadsToTheQuitQuestionAndTheEnd) {
    QTest::mouseClick(control("imgSluiten"), Qt::LeftButton);
    app::GrownUpCheck* check = program.grownUpCheck();
    ASSERT_TRUE(check);
    // A slip of the grown-up's finger first: a new sum, and the right answer to it.
    answer(*check, QString::number(rightAnswer(*check).toInt() + 10));
    ASSERT_TRUE(dialogs.calls.empty());
    dialogs.boxAnswers = {host::Answer::No};
    answer(*check, rightAnswer(*check));

    ASSERT_EQ(dialogs.calls.size(), 1u);
    ASSERT_TRUE(dialogs.waitUntilAnswered());
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main);
    ASSERT_TRUE(program.farewellScreenIfMade());
    EXPECT_TRUE(program.farewellScreenIfMade()->isFullScreen());
    apptest::tick(program.farewellScreenIfMade()->findChild<QTimer*>(QStringLiteral("farewellTimer")));
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).toInt(), 0);
}

TEST_F(LockedGame, TheSettingsPanelOpensForAGrownUpOnly) {
    QTest::mouseClick(control("cmdStarten"), Qt::LeftButton);
    QTest::mouseClick(control("imgInstellen"), Qt::LeftButton);
    ASSERT_TRUE(program.grownUpCheck());
    EXPECT_FALSE(settingsOpen());
    QTest::keyClick(field(*program.grownUpCheck()), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(settingsOpen());
    EXPECT_EQ(program.game().phase(), game::Game::Phase::Playing) << "the game goes on as it was";

    QTest::mouseClick(control("imgInstellen"), Qt::LeftButton);
    ASSERT_TRUE(program.grownUpCheck());
    // The game beneath takes no click while the question is open.
    QWidget* card = control("imgKaart(0)");
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, card->mapTo(main, card->rect().center()));
    EXPECT_EQ(program.game().total(), 0);
    answer(*program.grownUpCheck(), rightAnswer(*program.grownUpCheck()));
    EXPECT_TRUE(settingsOpen());
    EXPECT_FALSE(program.game().clockRunning()) << "the countdown halts while the panel is open";
    expectStillPlaying();
}

TEST_F(LockedGame, TheQuestionHoldsTheKeyboardToo) {
    QTest::mouseClick(control("cmdStarten"), Qt::LeftButton);
    control("imgKaart(0)")->setFocus();
    QTest::mouseClick(control("imgSluiten"), Qt::LeftButton);
    QPointer<app::GrownUpCheck> check = program.grownUpCheck();
    ASSERT_TRUE(check);
    auto* panel = check->findChild<QGroupBox*>(QStringLiteral("fraVraag"));
    ASSERT_TRUE(panel);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Tab, {}},   {Qt::Key_Tab, {}},     {Qt::Key_Tab, {}},   {Qt::Key_Tab, {}},
                {Qt::Key_Backtab, Qt::ShiftModifier},       {Qt::Key_Tab, Qt::ShiftModifier},
                {Qt::Key_Backtab, Qt::ShiftModifier},       {Qt::Key_Left, {}},  {Qt::Key_Right, {}},
                {Qt::Key_Up, {}},    {Qt::Key_Down, {}},    {Qt::Key_Tab, {}},   {Qt::Key_Down, {}},
                {Qt::Key_Right, {}}, {Qt::Key_Space, {}},   {Qt::Key_Return, {}}, {Qt::Key_Enter, {}}};
    int pressed = 0;
    for (const auto& k : keys) {
        SCOPED_TRACE(::testing::Message() << "key " << pressed++);
        // Where the window sends the keys: its focus, or the window itself.
        QWidget* focus = main->focusWidget() ? main->focusWidget() : main.data();
        QTest::keyClick(focus, k.key, k.modifiers);
        QCoreApplication::processEvents();
        if (!check || !check->isVisible())
            break; // "Terug" pressed by the keys: the panel's own way back
        ASSERT_TRUE(main->focusWidget());
        EXPECT_TRUE(panel->isAncestorOf(main->focusWidget())) << main->focusWidget()->objectName().toStdString();
    }
    // A key sent straight to a card beneath does nothing either.
    if (check && check->isVisible())
        QTest::keyClick(control("imgKaart(0)"), Qt::Key_Space);
    EXPECT_EQ(program.game().total(), 0) << "no card was played beneath the question";
    EXPECT_EQ(program.game().phase(), game::Game::Phase::Playing);
    EXPECT_FALSE(settingsOpen());
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST(UnlockedGame, OpensMaximisedAndTheDoorAsksTheQuitQuestionAtOnce) {
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    auto heard = std::make_shared<apptest::Heard>();
    app::Program::Options options;
    options.makePlayer = [heard] { return std::make_unique<apptest::SilentPlayer>(heard); };
    options.dialogs = &dialogs;
    app::Program program{options};
    game::GameScreen& main = program.openMainScreen();
    EXPECT_TRUE(main.isMaximized());
    EXPECT_FALSE(main.windowFlags() & Qt::FramelessWindowHint);
    QTest::mouseClick(main.findChild<QWidget*>(QStringLiteral("imgInstellen")), Qt::LeftButton);
    EXPECT_TRUE(main.findChild<QGroupBox*>(QStringLiteral("fraInstellen"))->isVisible());
    dialogs.boxAnswers = {host::Answer::No};
    QTest::mouseClick(main.findChild<QWidget*>(QStringLiteral("imgSluiten")), Qt::LeftButton);
    EXPECT_FALSE(program.grownUpCheck());
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_TRUE(dialogs.waitUntilAnswered());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(GrownUpSum, EveryFactorInItsRangeAboutEquallyOften) {
    host::Random random;
    random.seedForTesting(20240611);
    std::map<int, int> lefts, rights;
    constexpr int kDraws = 28000;
    for (int i = 0; i < kDraws; ++i) {
        const app::Sum sum = app::drawSum(random);
        ++lefts[sum.left];
        ++rights[sum.right];
    }
    const auto expectEven = [](const std::map<int, int>& counts, int low, int high) {
        ASSERT_EQ(counts.begin()->first, low);
        ASSERT_EQ(counts.rbegin()->first, high);
        ASSERT_EQ(counts.size(), static_cast<size_t>(high - low + 1));
        const double expected = double(kDraws) / counts.size();
        for (const auto& [value, count] : counts)
            EXPECT_NEAR(count, expected, expected * 0.1) << value;
    };
    expectEven(lefts, app::kSumLeftLow, app::kSumLeftHigh);
    expectEven(rights, app::kSumRightLow, app::kSumRightHigh);
    // Past what the game itself asks, and past the tables of ten.
    EXPECT_GT(app::kSumLeftLow * app::kSumRightLow, 20);
    EXPECT_GT(app::kSumLeftLow, 10);
}

} // namespace

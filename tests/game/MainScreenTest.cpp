// The main screen over the game: what the player sees and what a click does.
#include "game/Game.h"
#include "game/GameScreen.h"
#include "host/Controls.h"
#include "host/Fatal.h"
#include "host/Random.h"
#include "settings/GameSettings.h"

#include "support/TestSupport.h"
#include "support/Wait.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using game::GameScreen;

namespace {
// The screen is built in SetUp over the game, settings and scripted dialogs; as the last member it
// is destroyed first, before the objects it refers to. The temporary program folder holds the
// pictures the screen loads.
class MainScreen : public ::testing::Test {
protected:
    void SetUp() override {
        random.seedForTesting(7);
        // As the program wires them: the game plays against the clock as the settings say.
        game.setTimed(settings.timed());
        // The panel writes only to the settings; this connection carries the timed box on to the
        // game.
        QObject::connect(&settings, &settings::GameSettings::timedChanged, &game, &game::Game::setTimed);
        screen = std::make_unique<GameScreen>(game, settings, dialogs);
    }

    // A missing name fails the test through EXPECT but still returns null to the caller.
    template <typename T = QWidget>
    T* child(const QString& name) {
        T* found = screen->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLabel* label(const char* name) { return child<QLabel>(QString::fromLatin1(name)); }
    host::Image* card(int i) { return child<host::Image>(QStringLiteral("imgKaart(%1)").arg(i)); }
    host::Image* image(const char* name) { return child<host::Image>(QString::fromLatin1(name)); }
    QTimer* timer(const char* name) { return child<QTimer>(QString::fromLatin1(name)); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void click(const char* name) { click(child(QString::fromLatin1(name))); }
    // Emits the timer's timeout directly, so its slot runs at once without waiting for the
    // interval.
    void tick(const char* name) { QMetaObject::invokeMethod(timer(name), "timeout", Qt::DirectConnection); }
    void answerBoxes() { ASSERT_TRUE(dialogs.waitUntilAnswered()); }
    // Visible within the screen's own widget tree, which holds even when the screen window itself
    // is never shown.
    bool shown(QWidget* w) { return w->isVisibleTo(screen.get()); }
    // Target 7 with card 0 = 3, card 1 = 4, card 2 = 5.
    void target7() { game.setBoardForTesting(7, {3, 4, 5, 9, 9, 9, 9, 9, 9, 9}); }
    // The expected face, loaded from the program folder's Beeld pictures.
    QImage face(const QString& file) { return QImage(folder.file(QStringLiteral("Beeld/") + file)); }

    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    host::Random random;
    settings::GameSettings settings;
    game::Game game{random};
    std::unique_ptr<GameScreen> screen;
};
} // namespace

// The start screen shows img01, the start button and no cards or counters; the title timer runs at
// 600 ms.
TEST_F(MainScreen, StartScreenThenABoardWithItsNumbers) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  TELKIRAN"));
    EXPECT_TRUE(shown(image("img01")));
    EXPECT_FALSE(shown(image("img02")));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(shown(card(i)));
    for (const char* name : {"lbl01", "lbl02", "lbl03", "lbl04", "lblScore", "lblAantalOef", "lblOpdracht",
                             "lblAntwoord", "lblTijd", "lblTijd2", "lblTijd3"})
        EXPECT_FALSE(shown(label(name))) << name;
    EXPECT_TRUE(shown(child("cmdStarten")));
    EXPECT_EQ(timer("tmrTitel")->interval(), 600);
    EXPECT_TRUE(timer("tmrTitel")->isActive());

    click("cmdStarten");
    EXPECT_FALSE(shown(child("cmdStarten")));
    EXPECT_FALSE(shown(image("img01")));
    EXPECT_TRUE(shown(image("img02")));
    EXPECT_EQ(label("lblOpdracht")->text(), QString::number(game.target()));
    EXPECT_EQ(label("lblAantalOef")->text(), QStringLiteral("1"));
    EXPECT_EQ(label("lblScore")->text(), QStringLiteral("0"));
    EXPECT_EQ(label("lblAntwoord")->text(), QStringLiteral("0"));
    EXPECT_EQ(label("lblTijd")->text() + QLatin1Char(' ') + label("lblTijd2")->text(),
              QStringLiteral("10 seconden over"));
    EXPECT_TRUE(game.clockRunning());
    // Each card shows the face of its value in the board's suit.
    for (int i = 0; i < 10; ++i) {
        // A card's picture file is the board's suit, then the value, then .gif: suit K and value 3
        // give K3.gif.
        const QString file = game.suit() + QString::number(game.value(i)) + QStringLiteral(".gif");
        EXPECT_TRUE(shown(card(i)));
        EXPECT_TRUE(card(i)->isEnabled());
        EXPECT_EQ(card(i)->picture().toImage(), face(file)) << file.toStdString();
    }
}

// The title is 30 spaces then "  TELKIRAN", 40 characters, moved left one character per tick: one
// tick gives 29 spaces, "  TELKIRAN" and a space; 40 ticks bring it back. Each settings close
// resets it to that start, whatever tick it had reached.
TEST_F(MainScreen, TitleScrollsOneCharacterPerTickAndStaysTheSameLengthAtEveryReset) {
    tick("tmrTitel");
    EXPECT_EQ(screen->windowTitle(), QString(29, QLatin1Char(' ')) + QStringLiteral("  TELKIRAN "));
    for (int i = 1; i < 40; ++i)
        tick("tmrTitel");
    EXPECT_EQ(screen->windowTitle(), QString(30, QLatin1Char(' ')) + QStringLiteral("  TELKIRAN"));
    for (int closes = 0; closes < 25; ++closes) {
        tick("tmrTitel");
        click("imgInstellen");
        click("cmdInstellen");
    }
    EXPECT_EQ(screen->titleText(), QString(30, QLatin1Char(' ')) + QStringLiteral("  TELKIRAN"));
}

// Opening the panel stops the clock. The level radio changes the settings at once but the game
// only when the panel closes, which also sends the screen back to the start with the exercise
// count at 0.
TEST_F(MainScreen, SettingsStopTheCountdownAndTheLevelChangesAtTheirClose) {
    click("cmdStarten");
    click("imgInstellen");
    EXPECT_TRUE(shown(child("fraInstellen")));
    EXPECT_TRUE(shown(child("fraInstellen2")));
    EXPECT_FALSE(game.clockRunning());
    click("opt2");
    EXPECT_EQ(settings.level(), game::Level::From10To20);
    EXPECT_EQ(game.level(), game::Level::UpTo10);
    // Cards stay clickable while the panel is open.
    target7();
    click(card(0));
    EXPECT_EQ(label("lblAntwoord")->text(), QStringLiteral("3"));
    click("cmdInstellen");
    EXPECT_FALSE(shown(child("fraInstellen2")));
    EXPECT_EQ(game.level(), game::Level::From10To20);
    EXPECT_EQ(game.exerciseCount(), 0);
    EXPECT_TRUE(shown(child("cmdStarten")));
    EXPECT_FALSE(shown(card(0)));
    click("cmdStarten");
    // The new level deals targets of 10 or more.
    EXPECT_GE(label("lblOpdracht")->text().toInt(), 10);
}

// The three endings: the box, the face, the points and the next board.
TEST_F(MainScreen, EveryEndingIsToldThenTheNextBoardComes) {
    // picks lists the cards clicked in order; -1 means ticking until a box opens.
    struct Case {
        const char* name;
        std::vector<int> picks; // -1: let the countdown run out
        QString title;
        host::MsgIcon icon;
        QString text;
        bool happy;
        QString score;
    };
    // Solved: 3 + 4 = 7 earns 2 points (level one, timed by default). Past the target: 5 + 4 = 9 >
    // 7 earns none.
    const Case cases[] = {
        {"solved", {0, 1}, QStringLiteral("PRIMA !"), host::MsgIcon::Information,
         QStringLiteral("Je hebt het getal 7 JUIST gevonden.\r\n\r\nProbeer het volgende getal eens te maken."), true,
         QStringLiteral("2")},
        {"past the target", {2, 1}, QStringLiteral("OEPS !"), host::MsgIcon::Warning,
         QStringLiteral("Je hebt het getal 7 NIET JUIST gevonden.\r\n\r\nJe hebt nu 9 gemaakt, maar we zochten "
                        "7.\r\n\r\nProbeer het volgende getal eens te maken."),
         false, QStringLiteral("0")},
        {"time up", {-1}, QStringLiteral("SORRY !"), host::MsgIcon::Warning, QStringLiteral("Je tijd is verstreken."),
         false, QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.calls.clear();
        // A fresh screen per case over the same game, with the recorded calls cleared, so calls[0]
        // is this case's box.
        screen = std::make_unique<GameScreen>(game, settings, dialogs);
        QSignalSpy solved(&game, &game::Game::solved);
        click("cmdStarten");
        target7();
        QString behindBox;
        // Runs while the box is open: the clock is stopped and the cards are disabled, while
        // points and face wait for the answer. It also records the time text behind the box.
        dialogs.whileOpen = [&](const auto&) {
            EXPECT_FALSE(game.clockRunning()) << "countdown stopped before the box";
            EXPECT_FALSE(card(5)->isEnabled());
            EXPECT_EQ(label("lblScore")->text(), QStringLiteral("0")) << "points come after the box";
            EXPECT_FALSE(shown(image("imgControle"))) << "the face comes after the box";
            behindBox = label("lblTijd")->text() + QLatin1Char(' ') + label("lblTijd2")->text();
        };
        QStringList countdown;
        for (int pick : c.picks) {
            if (pick >= 0) {
                click(card(pick));
                continue;
            }
            // Each tick's text is kept: ten ticks, from "9 seconden over" down to the singular "1
            // seconde over" at the ninth, then "0 seconden over" behind the box.
            while (dialogs.calls.empty()) {
                game.tick();
                countdown << label("lblTijd")->text() + QLatin1Char(' ') + label("lblTijd2")->text();
            }
        }
        answerBoxes();
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].title, c.title);
        EXPECT_EQ(dialogs.calls[0].icon, c.icon);
        EXPECT_EQ(dialogs.calls[0].text, c.text);
        EXPECT_EQ(image("imgControle")->pictureFile(),
                  c.happy ? QStringLiteral(":/art/face_happy.png") : QStringLiteral(":/art/face_sad.png"));
        EXPECT_FALSE(image("imgControle")->picture().isNull());
        EXPECT_TRUE(shown(image("imgControle")));
        EXPECT_EQ(label("lblScore")->text(), c.score);
        // After the answer comes the next board: exercise 2, total 0, ten seconds and the cards
        // enabled.
        EXPECT_EQ(label("lblAantalOef")->text(), QStringLiteral("2"));
        EXPECT_EQ(label("lblAntwoord")->text(), QStringLiteral("0"));
        EXPECT_EQ(label("lblTijd")->text(), QStringLiteral("10"));
        EXPECT_TRUE(game.clockRunning());
        EXPECT_TRUE(card(5)->isEnabled());
        EXPECT_EQ(solved.count(), c.happy ? 1 : 0);
        if (c.picks[0] < 0) {
            EXPECT_EQ(countdown.size(), 10);
            EXPECT_EQ(countdown.first(), QStringLiteral("9 seconden over"));
            EXPECT_EQ(countdown.at(8), QStringLiteral("1 seconde over"));
            EXPECT_EQ(behindBox, QStringLiteral("0 seconden over"));
        }
    }
}

// Untimed: the time label is hidden and no clock runs.
TEST_F(MainScreen, APickedCardShowsTheBackAndCountsAgain) {
    child<QCheckBox>(QStringLiteral("chkTijd"))->setChecked(false);
    click("cmdStarten");
    EXPECT_FALSE(shown(label("lblTijd")));
    EXPECT_FALSE(game.clockRunning());
    game.setBoardForTesting(7, {2, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    // A picked card shows the back, speelkaartA.gif, and stays enabled, so picks of 2 give 2, 4, 6
    // and then 8, past 7, which opens the OEPS box.
    click(card(0));
    EXPECT_TRUE(card(0)->isEnabled());
    EXPECT_EQ(card(0)->picture().toImage(), face(QStringLiteral("speelkaartA.gif")));
    click(card(0));
    click(card(0));
    EXPECT_EQ(label("lblAntwoord")->text(), QStringLiteral("6"));
    click(card(0));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("OEPS !"));
}

// The deal is untimed; the box is ticked on the open panel before the solve, and 3 + 4 then earns
// level one's timed 2 points.
TEST_F(MainScreen, TheTimedPointFollowsTheCheckBoxAtTheMomentOfSolving) {
    child<QCheckBox>(QStringLiteral("chkTijd"))->setChecked(false);
    click("cmdStarten");
    click("imgInstellen");
    child<QCheckBox>(QStringLiteral("chkTijd"))->setChecked(true);
    target7();
    click(card(0));
    click(card(1));
    answerBoxes();
    EXPECT_EQ(label("lblScore")->text(), QStringLiteral("2"));
}

TEST_F(MainScreen, TheRealTimerCountsDown) {
    click("cmdStarten");
    // Waits on the real one-second timer rather than tick().
    EXPECT_TRUE(testsupport::becomesEqual([&] { return label("lblTijd")->text(); }, QStringLiteral("9")));
}

// With all five animal pictures gone, closing the panel reports a fatal message naming the missing
// path.
TEST_F(MainScreen, AMissingAnimalPictureIsTheClearFatalMessage) {
    for (int n = 1; n <= 5; ++n)
        QFile::remove(folder.file(QStringLiteral("Beeld/dier%1.jpg").arg(n)));
    testsupport::FatalMessages fatal;
    click("imgInstellen");
    click("cmdInstellen");
    ASSERT_FALSE(fatal.messages().isEmpty());
    EXPECT_TRUE(fatal.first().contains(QStringLiteral("/Beeld/dier"))) << fatal.first().toStdString();
}

// The picked card's back picture is read at the pick, so removing it during play reports a fatal
// message naming that file.
TEST_F(MainScreen, AFaceRemovedDuringPlayIsTheClearFatalMessage) {
    click("cmdStarten");
    QFile::remove(folder.file(QStringLiteral("Beeld/speelkaartA.gif")));
    testsupport::FatalMessages fatal;
    click(card(0));
    ASSERT_FALSE(fatal.messages().isEmpty());
    EXPECT_TRUE(fatal.first().contains(QStringLiteral("speelkaartA.gif"))) << fatal.first().toStdString();
}

// At 1272 by 916, the point (1100, 800) lies beside the play area and counts as the background, as
// does the start picture. A label click reaches the window but is not the background, and a card
// does not count either.
TEST_F(MainScreen, OnlyTheBackgroundAndTheStartPictureCloseTheHelpScreens) {
    QSignalSpy closes(screen.get(), &GameScreen::closeHelpRequested);
    screen->resize(1272, 916);
    QTest::mouseClick(screen.get(), Qt::LeftButton, {}, QPoint(1100, 800)); // beside the play area
    EXPECT_EQ(closes.count(), 1);
    click(image("img01"));
    EXPECT_EQ(closes.count(), 2);
    click("cmdStarten");
    click(label("lblScore")); // a label passes its click to the window; it is not the background
    click(card(3));
    EXPECT_EQ(closes.count(), 2);
}

TEST_F(MainScreen, IconsAskForTheirScreens) {
    struct Case {
        const char* icon;
        // A pointer to a signal member, which QSignalSpy accepts directly.
        void (GameScreen::*signal)();
    };
    const Case cases[] = {{"imgInfo", &GameScreen::infoRequested},
                          {"imgMuziek", &GameScreen::musicToggleRequested},
                          {"imgMuziek2", &GameScreen::musicChooserRequested},
                          {"imgHelp", &GameScreen::helpRequested},
                          {"imgSluiten", &GameScreen::quitRequested}};
    for (const Case& c : cases) {
        QSignalSpy spy(screen.get(), c.signal);
        click(c.icon);
        EXPECT_EQ(spy.count(), 1) << c.icon;
    }
}

// A child without a mouse: Space starts, the arrows move over the cards as
// they lie, Space or Enter picks, Tab reaches the icon bar.
TEST_F(MainScreen, TheKeysPlayAsTheMouseDoes) {
    // Keyboard focus needs the window shown and active.
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    ASSERT_TRUE(testsupport::becomesTrue([&] { return child("cmdStarten")->hasFocus(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(game.phase(), game::Game::Phase::Playing);
    ASSERT_TRUE(testsupport::becomesTrue([&] { return card(0)->hasFocus(); }));
    // Target 7; card 0 is 1, card 3 is 2 and card 4 is 4.
    game.setBoardForTesting(7, {1, 9, 9, 2, 4, 9, 9, 9, 9, 9});
    struct Step {
        Qt::Key key;
        int focused;
    };
    // Top row 0 3 6 9 8, bottom row 1 4 7 2 5.
    const Step steps[] = {{Qt::Key_Right, 3}, {Qt::Key_Down, 4}, {Qt::Key_Left, 1},  {Qt::Key_Left, 1},
                          {Qt::Key_Up, 0},    {Qt::Key_Right, 3}, {Qt::Key_Right, 6}, {Qt::Key_Down, 7},
                          {Qt::Key_Right, 2}, {Qt::Key_Right, 5}, {Qt::Key_Right, 5}, {Qt::Key_Up, 8}};
    // The arrows stay put at a row end (Left on 1, Right on 5), and Up from 5 goes to 8, the card
    // above it.
    for (const Step& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_TRUE(card(step.focused)->hasFocus()) << "after key " << step.key << " expected card " << step.focused;
    }
    // Card 3 (2) by Space and card 4 (4) by Enter give 6; card 0 (1) then makes 7.
    card(3)->setFocus();
    QTest::keyClick(card(3), Qt::Key_Space);
    card(4)->setFocus();
    QTest::keyClick(card(4), Qt::Key_Enter);
    EXPECT_EQ(game.total(), 6);
    card(0)->setFocus();
    QTest::keyClick(card(0), Qt::Key_Space);
    answerBoxes();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("PRIMA !"));
    EXPECT_TRUE(card(0)->hasFocus()) << "the keys stay where they were after the box";

    // Tab goes on from the last card (5) to the icon bar.
    card(5)->setFocus();
    // Card 5 ends the bottom row, and Tab goes on from it to the first icon.
    QTest::keyClick(card(5), Qt::Key_Tab);
    EXPECT_TRUE(image("imgInfo")->hasFocus());
    QSignalSpy help(screen.get(), &GameScreen::helpRequested);
    image("imgHelp")->setFocus();
    QTest::keyClick(image("imgHelp"), Qt::Key_Space);
    EXPECT_EQ(help.count(), 1);
}

// Press, release, double click, release count as one pick: total 3, not 6, and no box.
TEST_F(MainScreen, ADoubleClickOnACardIsOnePick) {
    click("cmdStarten");
    game.setBoardForTesting(7, {3, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    // What a window system sends for a double click.
    const QPointF at = QRectF(card(0)->rect()).center();
    const QPointF global = card(0)->mapToGlobal(at);
    const std::pair<QEvent::Type, Qt::MouseButtons> sequence[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                                                                  {QEvent::MouseButtonRelease, Qt::NoButton},
                                                                  {QEvent::MouseButtonDblClick, Qt::LeftButton},
                                                                  {QEvent::MouseButtonRelease, Qt::NoButton}};
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(card(0), &event);
    };
    for (const auto& [type, buttons] : sequence)
        send(type, buttons);
    EXPECT_EQ(game.total(), 3);
    EXPECT_TRUE(dialogs.calls.empty());

    // A first click that ends the exercise locks the cards for its box: the
    // second click of the pair, once the box is answered, is a pick of its own
    // on the next board.
    game.setBoardForTesting(2, {3, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    // Target 2 with card 0 worth 3: the first click overshoots and opens the box. Once it is
    // answered the total is 0 on the next board, and the double click counts there.
    send(sequence[0].first, sequence[0].second);
    send(sequence[1].first, sequence[1].second);
    answerBoxes();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    ASSERT_EQ(game.total(), 0);
    send(sequence[2].first, sequence[2].second);
    send(sequence[3].first, sequence[3].second);
    EXPECT_GT(game.total(), 0) << "the second click counted on the next board";
}

// What a screen reader says of the controls a child meets.
TEST_F(MainScreen, EveryControlHasADutchNameAndRole) {
    click("cmdStarten");
    game.setBoardForTesting(7, {3, 4, 9, 9, 9, 9, 9, 9, 9, 9});
    click(card(0));
    // Suit letter K, S or H maps to its Dutch name, and any other letter to ruiten.
    const QString suit = game.suit() == QLatin1Char('K')   ? QStringLiteral("klaveren")
                         : game.suit() == QLatin1Char('S') ? QStringLiteral("schoppen")
                         : game.suit() == QLatin1Char('H') ? QStringLiteral("harten")
                                                           : QStringLiteral("ruiten");
    struct Expect {
        QString object;
        QString name;
        QAccessible::Role role;
    };
    const Expect expected[] = {
        {QStringLiteral("imgKaart(0)"), suit + QStringLiteral(" drie"), QAccessible::Button},
        {QStringLiteral("imgKaart(1)"), suit + QStringLiteral(" vier"), QAccessible::Button},
        {QStringLiteral("lblOpdracht"), QStringLiteral("het getal: 7"), QAccessible::StaticText},
        {QStringLiteral("lblAntwoord"), QStringLiteral("je hebt nu al: 3"), QAccessible::StaticText},
        {QStringLiteral("lblScore"), QStringLiteral("je punten: 0"), QAccessible::StaticText},
        {QStringLiteral("lblAantalOef"), QStringLiteral("oefening: 1"), QAccessible::StaticText},
        {QStringLiteral("lblTijd"), QStringLiteral("je hebt nog 10 seconden over"), QAccessible::StaticText},
        {QStringLiteral("imgInfo"), QStringLiteral("Over KOLMAR"), QAccessible::Button},
        {QStringLiteral("imgMuziek"), QStringLiteral("MUZIEK : aan / uit"), QAccessible::Button},
        {QStringLiteral("imgMuziek2"), QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"), QAccessible::Button},
        {QStringLiteral("imgHelp"), QStringLiteral("HELP : Uitleg"), QAccessible::Button},
        {QStringLiteral("imgInstellen"), QStringLiteral("INSTELLINGEN"), QAccessible::Button},
        {QStringLiteral("imgSluiten"), QStringLiteral("AFSLUITEN"), QAccessible::Button},
        {QStringLiteral("img02"), QStringLiteral("Telkiran"), QAccessible::Graphic},
    };
    for (const Expect& e : expected) {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(child(e.object));
        ASSERT_NE(access, nullptr) << e.object.toStdString();
        EXPECT_EQ(access->text(QAccessible::Name), e.name) << e.object.toStdString();
        EXPECT_EQ(access->role(), e.role) << e.object.toStdString();
    }
    // The picked card reads as checked, with the description "omgedraaid".
    QAccessibleInterface* picked = QAccessible::queryAccessibleInterface(card(0));
    EXPECT_TRUE(picked->state().checked);
    EXPECT_EQ(picked->text(QAccessible::Description), QStringLiteral("omgedraaid"));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(card(1))->state().checked);

    // The press action of a screen reader picks the card, once its call has returned.
    picked->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(game.total(), 3);
    EXPECT_TRUE(testsupport::becomesEqual([&] { return game.total(); }, 6));
    // 6 + 4 = 10 passes 7, so the face afterwards is the sad one.
    click(card(1));
    answerBoxes();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(image("imgControle"));
    EXPECT_EQ(face->role(), QAccessible::Graphic);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("een droevig gezicht: helaas"));
}

// The settings drive the panel and the game; the panel's clicks change the settings.
TEST_F(MainScreen, ThePanelShowsAndEditsTheSettingsAndTheGameFollows) {
    auto* timed = child<QCheckBox>(QStringLiteral("chkTijd"));
    auto* low = child<QRadioButton>(QStringLiteral("opt1"));
    auto* high = child<QRadioButton>(QStringLiteral("opt2"));
    // Defaults: timed on, first level.
    EXPECT_TRUE(timed->isChecked());
    EXPECT_TRUE(low->isChecked());

    // Setting changes reach the panel's controls and, through the fixture's connection, the game's
    // timed flag. The level waits for the panel to close.
    settings.setTimed(false);
    settings.setLevel(game::Level::From10To20);
    EXPECT_FALSE(timed->isChecked());
    EXPECT_TRUE(high->isChecked());
    EXPECT_FALSE(low->isChecked());
    EXPECT_FALSE(game.timed());
    EXPECT_EQ(game.level(), game::Level::UpTo10) << "the level changes at the next start screen";
    click("imgInstellen");
    click("cmdInstellen");
    EXPECT_EQ(game.level(), game::Level::From10To20);
    click("cmdStarten");
    EXPECT_GE(game.target(), 10);
    EXPECT_FALSE(game.clockRunning());
    EXPECT_FALSE(shown(label("lblTijd")));

    click("imgInstellen");
    // Clicks at its left end, half way down.
    QTest::mouseClick(timed, Qt::LeftButton, {}, QPoint(8, timed->height() / 2));
    EXPECT_TRUE(settings.timed());
    EXPECT_TRUE(game.timed());
    QTest::mouseClick(low, Qt::LeftButton, {}, QPoint(8, low->height() / 2));
    EXPECT_EQ(settings.level(), game::Level::UpTo10);
    EXPECT_FALSE(high->isChecked());

    // The third choice: the game chooses the sums, from the next start screen on.
    auto* own = child<QRadioButton>(QStringLiteral("opt3"));
    // The third radio button selects the adaptive level, whose targets lie from 2 to 20.
    QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(8, own->height() / 2));
    EXPECT_EQ(settings.level(), game::Level::Adaptive);
    EXPECT_FALSE(low->isChecked());
    EXPECT_FALSE(high->isChecked());
    click("cmdInstellen");
    EXPECT_EQ(game.level(), game::Level::Adaptive);
    click("cmdStarten");
    EXPECT_GE(game.target(), 2);
    EXPECT_LE(game.target(), 20);
}

// A locked setting: its control greyed out at every scale, and it keeps its value.
TEST_F(MainScreen, ALockedSettingIsGreyedOutAndKeepsItsValue) {
    screen->setVoiceAvailable(true, QString());
    struct Case {
        settings::Setting setting;
        const char* control;
        std::function<QVariant()> value;
    };
    // Each case reads its setting back; the level is checked through both opt2 and opt3.
    const Case cases[] = {
        {settings::Setting::Timed, "chkTijd", [&] { return QVariant(settings.timed()); }},
        {settings::Setting::ReadAloud, "chkVoorlezen", [&] { return QVariant(settings.readAloud()); }},
        {settings::Setting::Level, "opt2", [&] { return QVariant(game::levelNumber(settings.level())); }},
        {settings::Setting::Level, "opt3", [&] { return QVariant(game::levelNumber(settings.level())); }},
    };
    // Grey text, none of the red the free controls wear.
    const auto greyedOut = [](QWidget* control) {
        // Counts exact pixels of grey 0x909090 and red 0xFF0000 in a grab of the control: greyed
        // out means some grey and no red.
        const QImage image = control->grab().toImage();
        int grey = 0, red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                grey += p == qRgb(0x90, 0x90, 0x90);
                red += p == qRgb(0xFF, 0, 0);
            }
        return grey > 0 && red == 0;
    };
    screen->show();
    click("imgInstellen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        auto* control = child<QAbstractButton>(QString::fromLatin1(c.control));
        EXPECT_TRUE(control->isEnabled());
        EXPECT_FALSE(greyedOut(control));
        const QVariant before = c.value();
        settings.setLocked(c.setting, true);
        EXPECT_TRUE(settings.isLocked(c.setting));
        EXPECT_FALSE(control->isEnabled());
        // Checked at two window sizes.
        for (const QSize size : {QSize(1272, 916), QSize(1920, 1080)}) {
            screen->resize(size);
            EXPECT_TRUE(greyedOut(control)) << size.width();
        }
        // Tries every way to change it: a mouse click, click() and the setters of all three
        // settings. Only the locked value is compared, and it must stay.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
        control->click();
        settings.setTimed(!settings.timed());
        settings.setReadAloud(!settings.readAloud());
        settings.setLevel(settings.level() == game::Level::UpTo10 ? game::Level::From10To20 : game::Level::UpTo10);
        EXPECT_EQ(c.value(), before);
        // Unlocking enables the control again.
        settings.setLocked(c.setting, false);
        EXPECT_TRUE(control->isEnabled());
    }
}

// The real box: the click that ends an exercise returns with the box open,
// and the next board follows from its answer; Enter answers it.
TEST_F(MainScreen, TheEndingsBoxLeavesTheClickAndEnterClosesIt) {
    // With the real box provider the click that ends the exercise returns while the box is still
    // open. The phase stays Ending with the count at 1 and no face until Return answers it; then
    // the score is 2 and the box is deleted.
    host::QtDialogProvider real;
    screen = std::make_unique<GameScreen>(game, settings, real);
    screen->show();
    click("cmdStarten");
    target7();
    click(card(0));
    click(card(1));

    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("PRIMA !"));
    EXPECT_EQ(game.phase(), game::Game::Phase::Ending);
    EXPECT_EQ(game.exerciseCount(), 1);
    EXPECT_FALSE(shown(image("imgControle")));

    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.exerciseCount() == 2; }));
    EXPECT_EQ(game.phase(), game::Game::Phase::Playing);
    EXPECT_EQ(game.score(), 2);
    EXPECT_TRUE(shown(image("imgControle")));
    EXPECT_TRUE(testsupport::becomesTrue([&] { return box.isNull(); }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

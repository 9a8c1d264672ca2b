// The main screen over the game: what the player sees and what a click does.
#include "game/Game.h"
#include "game/frmTelkiran.h"
#include "host/Controls.h"
#include "host/Fatal.h"
#include "host/Random.h"

#include "support/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using game::frmTelkiran;

namespace {
class MainScreen : public ::testing::Test {
protected:
    void SetUp() override {
        host::Random::instance().seedForTesting(7);
        screen = std::make_unique<frmTelkiran>(game);
    }
    void TearDown() override { host::Random::instance().useClock(); }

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
    void tick(const char* name) { QMetaObject::invokeMethod(timer(name), "timeout", Qt::DirectConnection); }
    bool shown(QWidget* w) { return w->isVisibleTo(screen.get()); }
    // Target 7 with card 0 = 3, card 1 = 4, card 2 = 5.
    void target7() { game.setBoardForTesting(7, {3, 4, 5, 9, 9, 9, 9, 9, 9, 9}); }
    QImage face(const QString& file) { return QImage(folder.file(QStringLiteral("Beeld/") + file)); }

    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    game::Game game{host::Random::instance()};
    std::unique_ptr<frmTelkiran> screen;
};
} // namespace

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
    EXPECT_TRUE(timer("tmrTijd")->isActive());
    EXPECT_EQ(timer("tmrTijd")->interval(), 1000);
    // Each card shows the face of its value in the board's suit.
    for (int i = 0; i < 10; ++i) {
        const QString file = game.suit() + QString::number(game.value(i)) + QStringLiteral(".gif");
        EXPECT_TRUE(shown(card(i)));
        EXPECT_TRUE(card(i)->isEnabled());
        EXPECT_EQ(card(i)->picture().toImage(), face(file)) << file.toStdString();
    }
}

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

TEST_F(MainScreen, SettingsStopTheCountdownAndTheLevelChangesAtTheirClose) {
    click("cmdStarten");
    click("imgInstellen");
    EXPECT_TRUE(shown(child("fraInstellen")));
    EXPECT_TRUE(shown(child("fraInstellen2")));
    EXPECT_FALSE(timer("tmrTijd")->isActive());
    child<QRadioButton>(QStringLiteral("opt2"))->setChecked(true);
    EXPECT_EQ(game.level(), 1);
    // Cards stay clickable while the panel is open.
    target7();
    click(card(0));
    EXPECT_EQ(label("lblAntwoord")->text(), QStringLiteral("3"));
    click("cmdInstellen");
    EXPECT_FALSE(shown(child("fraInstellen2")));
    EXPECT_EQ(game.level(), 2);
    EXPECT_EQ(game.exerciseCount(), 0);
    EXPECT_TRUE(shown(child("cmdStarten")));
    EXPECT_FALSE(shown(card(0)));
    click("cmdStarten");
    EXPECT_GE(label("lblOpdracht")->text().toInt(), 10);
}

// The three endings: the box, the face, the points and the next board.
TEST_F(MainScreen, EveryEndingIsToldThenTheNextBoardComes) {
    struct Case {
        const char* name;
        std::vector<int> picks; // -1: let the countdown run out
        QString title;
        host::MsgIcon icon;
        QString text;
        bool happy;
        QString score;
    };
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
        screen = std::make_unique<frmTelkiran>(game);
        QSignalSpy solved(&game, &game::Game::solved);
        click("cmdStarten");
        target7();
        QString behindBox;
        dialogs.whileOpen = [&](const auto&) {
            EXPECT_FALSE(timer("tmrTijd")->isActive()) << "countdown stopped before the box";
            EXPECT_FALSE(card(5)->isEnabled());
            EXPECT_EQ(label("lblScore")->text(), QStringLiteral("0")) << "points come after the box";
            behindBox = label("lblTijd")->text() + QLatin1Char(' ') + label("lblTijd2")->text();
        };
        QStringList countdown;
        for (int pick : c.picks) {
            if (pick >= 0) {
                click(card(pick));
                continue;
            }
            while (dialogs.calls.empty()) {
                tick("tmrTijd");
                countdown << label("lblTijd")->text() + QLatin1Char(' ') + label("lblTijd2")->text();
            }
        }
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].title, c.title);
        EXPECT_EQ(dialogs.calls[0].icon, c.icon);
        EXPECT_EQ(dialogs.calls[0].text, c.text);
        const QImage expectedFace(c.happy ? QStringLiteral(":/art/face_happy.png") : QStringLiteral(":/art/face_sad.png"));
        EXPECT_EQ(image("imgControle")->picture().toImage(), expectedFace);
        EXPECT_TRUE(shown(image("imgControle")));
        EXPECT_EQ(label("lblScore")->text(), c.score);
        EXPECT_EQ(label("lblAantalOef")->text(), QStringLiteral("2"));
        EXPECT_EQ(label("lblAntwoord")->text(), QStringLiteral("0"));
        EXPECT_EQ(label("lblTijd")->text(), QStringLiteral("10"));
        EXPECT_TRUE(timer("tmrTijd")->isActive());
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

TEST_F(MainScreen, APickedCardShowsTheBackAndCountsAgain) {
    child<QCheckBox>(QStringLiteral("chkTijd"))->setChecked(false);
    click("cmdStarten");
    EXPECT_FALSE(shown(label("lblTijd")));
    EXPECT_FALSE(timer("tmrTijd")->isActive());
    game.setBoardForTesting(7, {2, 9, 9, 9, 9, 9, 9, 9, 9, 9});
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

TEST_F(MainScreen, TheTimedPointFollowsTheCheckBoxAtTheMomentOfSolving) {
    child<QCheckBox>(QStringLiteral("chkTijd"))->setChecked(false);
    click("cmdStarten");
    click("imgInstellen");
    child<QCheckBox>(QStringLiteral("chkTijd"))->setChecked(true);
    target7();
    click(card(0));
    click(card(1));
    EXPECT_EQ(label("lblScore")->text(), QStringLiteral("2"));
}

TEST_F(MainScreen, TheRealTimerCountsDown) {
    click("cmdStarten");
    QTRY_COMPARE_WITH_TIMEOUT(label("lblTijd")->text(), QStringLiteral("9"), 5000);
}

TEST_F(MainScreen, AMissingAnimalPictureIsTheClearFatalMessage) {
    for (int n = 1; n <= 5; ++n)
        QFile::remove(folder.file(QStringLiteral("Beeld/dier%1.jpg").arg(n)));
    try {
        click("imgInstellen");
        click("cmdInstellen");
        FAIL() << "no fatal error";
    } catch (const host::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("/Beeld/dier"), std::string::npos) << e.what();
    }
}

TEST_F(MainScreen, AFaceRemovedDuringPlayIsTheClearFatalMessage) {
    click("cmdStarten");
    QFile::remove(folder.file(QStringLiteral("Beeld/speelkaartA.gif")));
    try {
        click(card(0));
        FAIL() << "no fatal error";
    } catch (const host::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("speelkaartA.gif"), std::string::npos) << e.what();
    }
}

TEST_F(MainScreen, OnlyTheBackgroundAndTheStartPictureCloseTheHelpScreens) {
    QSignalSpy closes(screen.get(), &frmTelkiran::closeHelpRequested);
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
        void (frmTelkiran::*signal)();
    };
    const Case cases[] = {{"imgInfo", &frmTelkiran::infoRequested},
                          {"imgMuziek", &frmTelkiran::musicToggleRequested},
                          {"imgMuziek2", &frmTelkiran::musicChooserRequested},
                          {"imgHelp", &frmTelkiran::helpRequested},
                          {"imgSluiten", &frmTelkiran::quitRequested}};
    for (const Case& c : cases) {
        QSignalSpy spy(screen.get(), c.signal);
        click(c.icon);
        EXPECT_EQ(spy.count(), 1) << c.icon;
    }
}

// The main screen end to end: reset, settings, marquee and the three endings.
#include "game/frmTelkiran.h"
#include "host/Controls.h"
#include "host/Fatal.h"
#include "host/Random.h"

#include "support/TestSupport.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using game::frmTelkiran;

namespace {
class MainScreen : public ::testing::Test {
protected:
    void SetUp() override {
        game::services() = {};
        game::services().updateTopTen = [this](frmTelkiran& s) { topTenUpdates.push_back(s.lblScore->text()); };
        screen = std::make_unique<frmTelkiran>();
    }
    void TearDown() override { game::services() = {}; }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void start() { click(screen->cmdStarten); }
    // Puts a known board on the table: target 7, card 0 = 3, card 1 = 4, card 2 = 5.
    void target7() {
        screen->txtTotaal->setText(QStringLiteral("7"));
        screen->lblOpdracht->setText(QStringLiteral("7"));
        screen->Target = 7;
        screen->imgKaart[0]->setTag(QStringLiteral("3"));
        screen->imgKaart[1]->setTag(QStringLiteral("4"));
        screen->imgKaart[2]->setTag(QStringLiteral("5"));
    }

    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    std::unique_ptr<frmTelkiran> screen;
    std::vector<QString> topTenUpdates;
};
} // namespace

TEST_F(MainScreen, ResetLaysTheStartScreenAndLeavesTheRestAlone) {
    EXPECT_EQ(screen->TitleText, QString(30, QLatin1Char(' ')) + QStringLiteral("  TELKIRAN"));
    EXPECT_EQ(screen->TitleText.size(), 40);
    EXPECT_TRUE(screen->img01->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->img02->isVisibleTo(screen.get()));
    for (auto* card : screen->imgKaart) {
        EXPECT_FALSE(card->isVisibleTo(screen.get()));
        EXPECT_FALSE(card->isEnabled());
    }
    for (const char* name : {"lbl01", "lbl02", "lbl03", "lbl04", "lblScore", "lblAantalOef", "lblOpdracht",
                             "lblAntwoord", "lblTijd", "lblTijd2", "lblTijd3"}) {
        auto* label = screen->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_FALSE(label->isVisibleTo(screen.get())) << name;
    }
    EXPECT_TRUE(screen->cmdStarten->isVisibleTo(screen.get()));
    EXPECT_EQ(screen->lblScore->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->txtTotaal2->text(), QStringLiteral("0"));
    EXPECT_TRUE(screen->tmrTitel->isActive());
    EXPECT_EQ(screen->tmrTitel->interval(), 600);
    EXPECT_FALSE(screen->tmrTijd->isActive());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  TELKIRAN"));

    // Play, then reset through the settings panel: counters back to 0, the
    // captions the reset does not own stay.
    start();
    const QString target = screen->lblOpdracht->text();
    const QString summand1 = screen->txtGetal1->text();
    screen->SecondsLeft = 4;
    click(screen->imgInstellen);
    click(screen->cmdInstellen);
    EXPECT_EQ(screen->lblAantalOef->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->ExerciseCount, 0);
    EXPECT_EQ(screen->lblOpdracht->text(), target);
    EXPECT_EQ(screen->txtGetal1->text(), summand1);
    EXPECT_EQ(screen->SecondsLeft, 4);
    EXPECT_TRUE(screen->cmdStarten->isVisibleTo(screen.get()));
    EXPECT_TRUE(topTenUpdates.empty());
}

TEST_F(MainScreen, TitleScrollsOneCharacterPerTickAndGrowsAtEachSettingsClose) {
    screen->TitleTick();
    EXPECT_EQ(screen->windowTitle(), QString(29, QLatin1Char(' ')) + QStringLiteral("  TELKIRAN "));
    for (int i = 1; i < 40; ++i)
        screen->TitleTick();
    EXPECT_EQ(screen->windowTitle(), QString(30, QLatin1Char(' ')) + QStringLiteral("  TELKIRAN"));
    screen->OpenSettings();
    screen->CloseSettings();
    EXPECT_EQ(screen->TitleText.size(), 70);
}

TEST_F(MainScreen, LevelChangesOnlyAtAResetAndSettingsStopTheCountdownOnly) {
    start();
    EXPECT_EQ(screen->Level, 1);
    EXPECT_TRUE(screen->tmrTijd->isActive());
    click(screen->imgInstellen);
    EXPECT_FALSE(screen->tmrTijd->isActive());
    screen->opt2->setChecked(true);
    EXPECT_EQ(screen->Level, 1);
    // Cards stay clickable while the panel is open.
    target7();
    click(screen->imgKaart[0]);
    EXPECT_EQ(screen->lblAntwoord->text(), QStringLiteral("3"));
    click(screen->cmdInstellen);
    EXPECT_EQ(screen->Level, 2);
    start();
    for (int i = 0; i < 20; ++i) {
        const int target = screen->txtTotaal->text().toInt();
        EXPECT_GE(target, 10);
        EXPECT_LE(target, 20);
        screen->NewExercise();
    }
}

TEST_F(MainScreen, BackgroundNumberStaysInOneToFiveAndAllOccur) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        screen->Reset();
        ASSERT_GE(screen->BackgroundNumber, 1);
        ASSERT_LE(screen->BackgroundNumber, 5);
        seen.insert(screen->BackgroundNumber);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(MainScreen, MissingAnimalPictureIsTheClearFatalMessage) {
    for (int n = 1; n <= 5; ++n)
        QFile::remove(folder.file(QStringLiteral("Beeld/dier%1.jpg").arg(n)));
    try {
        screen->Reset();
        FAIL() << "no fatal error";
    } catch (const host::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("/Beeld/dier"), std::string::npos) << e.what();
    }
}

TEST_F(MainScreen, SolvedExerciseTellsItScoresAndUpdatesTheTopTen) {
    start();
    EXPECT_EQ(screen->lblAantalOef->text(), QStringLiteral("1"));
    EXPECT_EQ(screen->lblScore->text(), QStringLiteral("0"));
    target7();
    click(screen->imgKaart[0]);
    EXPECT_EQ(screen->lblAntwoord->text(), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(screen->tmrTijd->isActive());
    QString faceWhileOpen;
    dialogs.whileOpen = [&](const auto&) {
        EXPECT_FALSE(screen->tmrTijd->isActive()) << "countdown stopped before the box";
        EXPECT_FALSE(screen->imgKaart[5]->isEnabled());
    };
    click(screen->imgKaart[1]);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("PRIMA !"));
    EXPECT_EQ(dialogs.calls[0].icon, host::MsgIcon::Information);
    EXPECT_EQ(dialogs.calls[0].text,
              QStringLiteral("Je hebt het getal 7 JUIST gevonden.\r\n\r\nProbeer het volgende getal eens te maken."));
    EXPECT_EQ(screen->imgControle->picture().toImage(), screen->imgGoed->picture().toImage());
    EXPECT_TRUE(screen->imgControle->isVisibleTo(screen.get()));
    EXPECT_EQ(screen->lblScore->text(), QStringLiteral("2")); // level 1, timed
    EXPECT_EQ(screen->lblAantalOef->text(), QStringLiteral("2"));
    EXPECT_EQ(screen->lblAntwoord->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->txtTotaal2->text(), QStringLiteral("0"));
    EXPECT_TRUE(screen->imgKaart[5]->isEnabled());
    EXPECT_EQ(topTenUpdates, std::vector<QString>{QStringLiteral("2")});
}

TEST_F(MainScreen, FailedExerciseTellsTheTotalAndScoresNothing) {
    start();
    target7();
    click(screen->imgKaart[2]);
    click(screen->imgKaart[1]);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("OEPS !"));
    EXPECT_EQ(dialogs.calls[0].icon, host::MsgIcon::Warning);
    EXPECT_EQ(dialogs.calls[0].text,
              QStringLiteral("Je hebt het getal 7 NIET JUIST gevonden.\r\n\r\nJe hebt nu 9 gemaakt, maar we "
                             "zochten 7.\r\n\r\nProbeer het volgende getal eens te maken."));
    EXPECT_EQ(screen->imgControle->picture().toImage(), screen->imgFout->picture().toImage());
    EXPECT_EQ(screen->lblScore->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->lblAantalOef->text(), QStringLiteral("2"));
    EXPECT_TRUE(topTenUpdates.empty());
}

TEST_F(MainScreen, PickedCardShowsTheBackStaysEnabledAndCountsAgain) {
    screen->chkTijd->setChecked(false);
    start();
    EXPECT_FALSE(screen->lblTijd->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->tmrTijd->isActive());
    target7();
    screen->imgKaart[0]->setTag(QStringLiteral("2"));
    click(screen->imgKaart[0]);
    EXPECT_TRUE(screen->imgKaart[0]->isEnabled());
    EXPECT_EQ(screen->imgKaart[0]->tag(), QStringLiteral("2"));
    click(screen->imgKaart[0]);
    click(screen->imgKaart[0]);
    EXPECT_EQ(screen->lblAntwoord->text(), QStringLiteral("6"));
    click(screen->imgKaart[0]);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("OEPS !"));
}

TEST_F(MainScreen, TimedPointFollowsTheCheckBoxAtTheMomentOfSolving) {
    screen->chkTijd->setChecked(false);
    screen->CloseSettings();
    start();
    click(screen->imgInstellen);
    screen->chkTijd->setChecked(true);
    target7();
    click(screen->imgKaart[0]);
    click(screen->imgKaart[1]);
    EXPECT_EQ(screen->lblScore->text(), QStringLiteral("2"));
}

TEST_F(MainScreen, CountdownRunsTenToZeroBehindTheSorryBox) {
    start();
    QStringList shown;
    for (int i = 0; i < 9; ++i) {
        screen->CountdownTick();
        shown << screen->lblTijd->text() + QLatin1Char(' ') + screen->lblTijd2->text();
    }
    EXPECT_EQ(shown, QStringList({"9 seconden over", "8 seconden over", "7 seconden over", "6 seconden over",
                                  "5 seconden over", "4 seconden over", "3 seconden over", "2 seconden over",
                                  "1 seconde over"}));
    QString behindBox;
    dialogs.whileOpen = [&](const auto&) {
        behindBox = screen->lblTijd->text() + QLatin1Char(' ') + screen->lblTijd2->text();
        EXPECT_FALSE(screen->tmrTijd->isActive());
    };
    screen->CountdownTick();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("SORRY !"));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("Je tijd is verstreken."));
    EXPECT_EQ(dialogs.calls[0].icon, host::MsgIcon::Warning);
    EXPECT_EQ(behindBox, QStringLiteral("0 seconden over"));
    EXPECT_EQ(screen->lblTijd->text() + QLatin1Char(' ') + screen->lblTijd2->text(),
              QStringLiteral("10 seconden over"));
    EXPECT_TRUE(screen->tmrTijd->isActive());
    EXPECT_EQ(screen->lblAantalOef->text(), QStringLiteral("2"));
    EXPECT_EQ(screen->imgControle->picture().toImage(), screen->imgFout->picture().toImage());
}

TEST_F(MainScreen, RealTimerCountsDownOneSecondAtATime) {
    start();
    EXPECT_EQ(screen->tmrTijd->interval(), 1000);
    QElapsedTimer waited;
    waited.start();
    while (screen->lblTijd->text() == QStringLiteral("10") && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(screen->lblTijd->text(), QStringLiteral("9"));
    EXPECT_GE(waited.elapsed(), 900); // a coarse timer may come up to 5 % early
}

TEST_F(MainScreen, DealtBoardShowsTheFacesOfItsTags) {
    start();
    for (int n = 0; n < 30; ++n) {
        for (auto* card : screen->imgKaart) {
            const QString file = folder.file(QStringLiteral("Beeld/") + screen->Suit + card->tag() + ".gif");
            EXPECT_EQ(card->picture().toImage(), QPixmap(file).toImage()) << file.toStdString();
            EXPECT_TRUE(card->isEnabled());
        }
        screen->NewExercise();
    }
}

TEST_F(MainScreen, OnlyTheBackgroundAndTheStartPictureCloseTheHelpScreens) {
    int closes = 0;
    game::services().closeAllHelp = [&] { ++closes; };
    screen->resize(1272, 916);
    QTest::mouseClick(screen.get(), Qt::LeftButton, {}, QPoint(1100, 800)); // beside the play area
    EXPECT_EQ(closes, 1);
    click(screen->img01);
    EXPECT_EQ(closes, 2);
    start();
    click(screen->lblScore); // a label passes its click to the window; it is not the background
    click(screen->imgKaart[3]);
    EXPECT_EQ(closes, 2);
}

// The top-ten screen and the update the main screen runs after a solved exercise.
#include "app/Algemeen.h"
#include "host/Twips.h"
#include "scores/ScoreFile.h"
#include "scores/Scores.h"
#include "scores/frmScores1.h"

#include "ScoresTestUtil.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

using scores::TopTen;
using scorestest::former;
using scorestest::readBytes;
using scorestest::table;
using scorestest::writeBytes;

namespace {

class TopTenScreen : public ::testing::Test {
protected:
    void SetUp() override { scores::resetTopTenScreenForTesting(); }
    void TearDown() override {
        scores::resetTopTenScreenForTesting();
        scores::setLeaveTopTenAction({});
    }

    static QStringList lines() {
        QStringList result;
        const QListWidget* list = scores::topTenScreen().lstScores;
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text();
        return result;
    }

    testsupport::TempProgramFolder folder_{false};
    const QByteArray threeRecords_ = "\"Anna\",12,1\r\n\"Bram\",7,2\r\n\"Cas\",3,1\r\n";
};

TEST_F(TopTenScreen, LoadsHiddenWithTheFilesTenLines) {
    writeBytes(scores::scoreFilePath(), threeRecords_);
    EXPECT_FALSE(scores::topTenScreenExists());
    scores::frmScores1& screen = scores::topTenScreen();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(&screen, &scores::topTenScreen());  // one for the whole run
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l[0], "1. Anna" + QString(23, ' ') + "12    1");
    EXPECT_EQ(l[2], "3. Cas" + QString(24, ' ') + "3    1");
    EXPECT_EQ(l[9], "10." + QString(27, ' ') + "0    0");
}

TEST_F(TopTenScreen, WithoutAScoreFileItStillShowsTenLines) {
    EXPECT_EQ(lines().size(), 10);
    EXPECT_EQ(lines()[0], "1. " + QString(27, ' ') + "0    0");
}

TEST_F(TopTenScreen, LooksAndBehavesAsATopTenWindow) {
    scores::frmScores1& s = scores::topTenScreen();
    EXPECT_EQ(s.windowTitle(), "  VELKO  -  DE  TOP  10");
    EXPECT_EQ(s.size(), host::sizeTw(6435, 4305));
    EXPECT_EQ(s.minimumSize(), s.maximumSize());
    const Qt::WindowFlags f = s.windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_FALSE(f & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(s.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    for (const char* name : {"picDisabled", "lstScores", "Label2", "Label3", "Label4", "Label5", "Label6", "cmdSluiten"})
        EXPECT_NE(s.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(s.Label3->text(), "Gebruikers :");
    EXPECT_EQ(s.Label2->text(), "S = Score");
    EXPECT_EQ(s.Label4->text(), "N = Niveau");
    EXPECT_EQ(s.cmdSluiten->text(), "Sluiten");
    EXPECT_TRUE(s.cmdSluiten->isDefault());
    EXPECT_EQ(s.lstScores->geometry(), host::rectTw(0, 0, 5895, 2760));
    EXPECT_EQ(s.lstScores->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x00, 0x00, 0xC0));
    EXPECT_EQ(s.lstScores->palette().color(QPalette::Disabled, QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_TRUE(QFontInfo(s.lstScores->font()).fixedPitch());

    s.show();
    const QPoint centre = s.screen()->availableGeometry().center();
    EXPECT_LE((s.geometry().center() - centre).manhattanLength(), 4);
    // all ten lines fit, as the list cannot scroll
    EXPECT_LE(s.lstScores->visualItemRect(s.lstScores->item(9)).bottom(), s.lstScores->viewport()->height());
    s.close();
}

TEST_F(TopTenScreen, ListLinesCanBeNeitherSelectedNorScrolled) {
    writeBytes(scores::scoreFilePath(), threeRecords_);
    scores::frmScores1& s = scores::topTenScreen();
    s.show();
    QListWidget* list = s.lstScores;
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QPoint onLine = list->visualItemRect(list->item(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, onLine, list->viewport()->mapToGlobal(onLine), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(list, &down);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    s.close();
}

TEST_F(TopTenScreen, SluitenAndEnterLeadOnAndClose) {
    for (const bool byEnter : {false, true}) {
        scores::frmScores1& s = scores::topTenScreen();
        std::vector<bool> visibleWhenLeaving;
        scores::setLeaveTopTenAction([&] { visibleWhenLeaving.push_back(s.isVisible()); });
        s.show();
        if (byEnter) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&s, &enter);
        } else {
            s.cmdSluiten->click();
        }
        EXPECT_EQ(visibleWhenLeaving, std::vector<bool>{true}) << byEnter;  // farewell first, then close
        EXPECT_FALSE(s.isVisible());
    }
}

TEST_F(TopTenScreen, LoadTopTenCreatesTheScreenHiddenAndListsTheTable) {
    writeBytes(scores::scoreFilePath(), threeRecords_);
    TopTen t = former();
    scores::LoadTopTen(t);
    ASSERT_TRUE(scores::topTenScreenExists());
    EXPECT_FALSE(scores::topTenScreen().isVisible());
    EXPECT_EQ(t, table({{"Anna", 12, 1}, {"Bram", 7, 2}, {"Cas", 3, 1}}, former()));
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 10);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(l[k - 1], scores::listLine(t, k));  // entries 4..10 show the table's former values
    // The screen's own table only holds what its own load read.
    EXPECT_EQ(scores::topTenScreen().ownTable(), table({{"Anna", 12, 1}, {"Bram", 7, 2}, {"Cas", 3, 1}}));
}

TEST_F(TopTenScreen, UpdateInsertsSavesAndRefreshes) {
    writeBytes(scores::scoreFilePath(), threeRecords_);
    Algemeen::PlayerName().clear();
    TopTen t;
    scores::UpdateTopTen(t, "7", 2);
    EXPECT_EQ(Algemeen::PlayerName(), "vriendje");
    const TopTen expected = table({{"Anna", 12, 1}, {"Bram", 7, 2}, {"vriendje", 7, 2}, {"Cas", 3, 1}});
    EXPECT_EQ(t, expected);
    EXPECT_EQ(readBytes(scores::scoreFilePath()), scores::scoreFileBytes(expected));
    EXPECT_EQ(lines()[2], "3. vriendje" + QString(19, ' ') + "7    2");
    {
        QLockFile lock(scores::scoreFilePath() + ".lock");
        EXPECT_TRUE(lock.tryLock(0));  // released after the update
    }

    // A score that does not beat entry 10 leaves the file's ten records as they were.
    Algemeen::PlayerName() = "Dirk";
    const QByteArray before = readBytes(scores::scoreFilePath());
    scores::UpdateTopTen(t, "0", 1);
    EXPECT_EQ(readBytes(scores::scoreFilePath()), before);
}

TEST_F(TopTenScreen, UpdateWithoutDataFolderCreatesTheFile) {
    Algemeen::PlayerName() = "Eva";
    TopTen t;
    scores::UpdateTopTen(t, "1", 1);
    EXPECT_EQ(readBytes(scores::scoreFilePath()), scores::scoreFileBytes(table({{"Eva", 1, 1}})));
}

} // namespace

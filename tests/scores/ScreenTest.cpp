// The top-ten screen and the update after a solved exercise.
#include "host/Twips.h"
#include "scores/ScoreFile.h"
#include "scores/TopTenUpdate.h"
#include "scores/TopTenScreen.h"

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
#include <QSignalSpy>

#include <gtest/gtest.h>

using scores::TopTen;
using scorestest::former;
using scorestest::readBytes;
using scorestest::table;
using scorestest::writeBytes;

namespace {

// Each test gets its own temporary program folder, so scoreFilePath() points into it and no score
// file is shared between tests. The helpers reach the screen's widgets by object name.
class TopTenScreen : public ::testing::Test {
protected:
    static QListWidget* list(const scores::TopTenScreen& s) {
        return s.findChild<QListWidget*>(QStringLiteral("lstScores"));
    }
    static QPushButton* sluiten(const scores::TopTenScreen& s) {
        return s.findChild<QPushButton*>(QStringLiteral("cmdSluiten"));
    }
    // The list's item texts in order, one per place.
    static QStringList lines(const scores::TopTenScreen& s) {
        QStringList result;
        const QListWidget* l = list(s);
        for (int i = 0; i < l->count(); ++i)
            result << l->item(i)->text();
        return result;
    }

    testsupport::TempProgramFolder folder_{false};
    const QByteArray threeRecords_ = "\"Anna\",12,1\r\n\"Bram\",7,2\r\n\"Cas\",3,1\r\n";
};

// Reading fills places 1 to 3 and leaves 4 to 10 as default empty entries. showTable only fills
// the list and leaves the window hidden.
TEST_F(TopTenScreen, ShowsTheTenPlacesOfTheFileAsItWasRead) {
    writeBytes(scores::scoreFilePath(), threeRecords_);
    TopTen t;
    scores::readScoreFile(t);
    scores::TopTenScreen screen;
    screen.showTable(t);
    EXPECT_FALSE(screen.isVisible());
    const QStringList l = lines(screen);
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l[0], "1. Anna" + QString(23, ' ') + "12    1");
    EXPECT_EQ(l[2], "3. Cas" + QString(24, ' ') + "3    1");
    EXPECT_EQ(l[9], "10." + QString(27, ' ') + "0    0");
}

// The file holds Anna, yet the first line is empty, so a new screen lists ten empty places and
// does not read the file itself.
TEST_F(TopTenScreen, BeforeItIsHandedATableItShowsTenEmptyPlaces) {
    writeBytes(scores::scoreFilePath(), threeRecords_);
    scores::TopTenScreen screen;
    ASSERT_EQ(lines(screen).size(), 10);
    EXPECT_EQ(lines(screen)[0], "1. " + QString(27, ' ') + "0    0");
}

TEST_F(TopTenScreen, LooksAndBehavesAsATopTenWindow) {
    scores::TopTenScreen s;
    EXPECT_EQ(s.windowTitle(), "  VELKO  -  DE  TOP  10");
    // The size is given in twips. Equal minimum and maximum sizes keep the window from being
    // resized.
    EXPECT_EQ(s.size(), host::sizeTw(6435, 4305));
    EXPECT_EQ(s.minimumSize(), s.maximumSize());
    const Qt::WindowFlags f = s.windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_FALSE(f & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(sluiten(s)->isDefault());
    // Every heading and legend shows its text whole.
    for (const QLabel* label : s.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
        // Two pixels of slack are allowed.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width() + 2)
            << label->objectName().toStdString();
    }
    // The list is disabled so it cannot be used, but must not look greyed:
    // its colours are those of the enabled list.
    QListWidget* l = list(s);
    EXPECT_FALSE(l->isEnabled());
    EXPECT_EQ(l->palette().color(QPalette::Disabled, QPalette::Text), l->palette().color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(l->palette().color(QPalette::Disabled, QPalette::Base), l->palette().color(QPalette::Active, QPalette::Base));
    EXPECT_TRUE(QFontInfo(l->font()).fixedPitch()) << "the columns line up";

    s.show();
    const QPoint centre = s.screen()->availableGeometry().center();
    // The window opens centred on its screen's available area, within four pixels.
    EXPECT_LE((s.geometry().center() - centre).manhattanLength(), 4);
    // all ten lines fit, as the list cannot scroll
    EXPECT_LE(l->visualItemRect(l->item(9)).bottom(), l->viewport()->height());
    s.close();
}

// A mouse press on the second line and a Page Down are sent straight to the list. Neither may
// select a line or move the scroll bar.
TEST_F(TopTenScreen, ListLinesCanBeNeitherSelectedNorScrolled) {
    writeBytes(scores::scoreFilePath(), threeRecords_);
    scores::TopTenScreen s;
    s.show();
    QListWidget* list = TopTenScreen::list(s);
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
    scores::TopTenScreen s;
    std::vector<bool> visibleWhenLeaving;
    // Records whether the window was still visible at the moment leaving fired.
    QObject::connect(&s, &scores::TopTenScreen::leaving, [&] { visibleWhenLeaving.push_back(s.isVisible()); });
    QSignalSpy leaving(&s, &scores::TopTenScreen::leaving);
    // The window is shown again for each way out, once by the button and once by Enter.
    for (const bool byEnter : {false, true}) {
        visibleWhenLeaving.clear();
        leaving.clear();
        s.show();
        if (byEnter) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&s, &enter);
        } else {
            sluiten(s)->click();
        }
        EXPECT_EQ(leaving.count(), 1) << byEnter;  // once per showing
        EXPECT_EQ(visibleWhenLeaving, std::vector<bool>{true}) << byEnter;  // farewell first, then close
        EXPECT_FALSE(s.isVisible());
    }
}

TEST_F(TopTenScreen, TheFileReadsIntoTheTableAndTheScreenListsIt) {
    writeBytes(scores::scoreFilePath(), threeRecords_);
    TopTen t = former();
    scores::readScoreFile(t);
    EXPECT_EQ(t, table({{"Anna", 12, 1}, {"Bram", 7, 2}, {"Cas", 3, 1}}, former()));
    scores::TopTenScreen screen;
    screen.showTable(t);
    EXPECT_FALSE(screen.isVisible());
    const QStringList l = lines(screen);
    ASSERT_EQ(l.size(), 10);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(l[k - 1], scores::listLine(t[k - 1], k));  // places 4..10 show the table's former values
}

// A player with no name is stored as "vriendje". Tying Bram's 7, the entry goes below him into
// place 3, and the file is rewritten with the new table.
TEST_F(TopTenScreen, UpdateInsertsSavesAndRefreshes) {
    writeBytes(scores::scoreFilePath(), threeRecords_);
    TopTen t;
    scores::TopTenUpdater updater;
    updater.update(t, QString(), 7, 2);  // a player who typed no name
    const TopTen expected = table({{"Anna", 12, 1}, {"Bram", 7, 2}, {"vriendje", 7, 2}, {"Cas", 3, 1}});
    EXPECT_EQ(t, expected);
    EXPECT_EQ(readBytes(scores::scoreFilePath()), scores::scoreFileBytes(expected));
    scores::TopTenScreen screen;
    screen.showTable(t);
    EXPECT_EQ(lines(screen)[2], "3. vriendje" + QString(19, ' ') + "7    2");
    {
        QLockFile lock(scores::scoreFilePath() + ".lock");
        EXPECT_TRUE(lock.tryLock(0));  // released after the update
    }

    // A score that does not beat entry 10 leaves the file's ten records as they were.
    const QByteArray before = readBytes(scores::scoreFilePath());
    // Places 5 to 10 are empty entries scoring 0, so a score of 0 only ties place 10.
    updater.update(t, "Dirk", 0, 1);
    EXPECT_EQ(readBytes(scores::scoreFilePath()), before);
}

// With no Data folder, an update creates the folder and the file and starts from ten empty places.
TEST_F(TopTenScreen, UpdateWithoutDataFolderCreatesTheFile) {
    TopTen t;
    scores::TopTenUpdater().update(t, "Eva", 1, 1);
    EXPECT_EQ(readBytes(scores::scoreFilePath()), scores::scoreFileBytes(table({{"Eva", 1, 1}})));
}

} // namespace

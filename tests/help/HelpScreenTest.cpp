// The help screen: opening, passes, closing and the registry of open screens.
#include "help/HelpScreen.h"

#include "host/Fatal.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kInnerHeight = 281;

// Ways a help file that was there becomes unreadable.
struct Spoiler {
    const char* how;
    std::function<bool(const QString& path)> spoil;
    // Only the permission case sets this: a superuser can still open a file with write-only
    // permission, and such a case is then skipped, not failed.
    bool rootReadsIt = false; // the superuser reads it all the same: skipped then
};
// Each spoil returns whether the change on disk succeeded, so a case that could not be set up
// fails loudly.
const Spoiler kSpoilers[] = {
    {"removed", [](const QString& path) { return QFile::remove(path); }},
    {"replaced by a folder", [](const QString& path) { return QFile::remove(path) && QDir().mkpath(path); }},
    {"a link to nothing",
     [](const QString& path) {
         // The link points at a name that is never created, so the path exists as a link but
         // opening it fails.
         return QFile::remove(path) && QFile::link(path + QStringLiteral(".gone"), path);
     }},
    {"not readable", [](const QString& path) { return QFile::setPermissions(path, QFile::WriteOwner); }, true},
};

// After spoiling, this decides whether the case can be tested at all.
bool readable(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

class HelpScreen : public ::testing::Test {
protected:
    // The screen reads Data/Help.txt under the program folder, so the Data folder is made first. A
    // failed open returns from this helper and leaves the test to fail on the assertion.
    void writeHelp(const QByteArray& content) {
        QDir().mkpath(folder.file(QStringLiteral("Data")));
        QFile file(folder.file(QStringLiteral("Data/Help.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Writes lines "Regel 1" to "Regel n", each ended by CRLF.
    void writeLines(int n) {
        QByteArray content;
        for (int i = 1; i <= n; ++i)
            content += "Regel " + QByteArray::number(i) + "\r\n";
        writeHelp(content);
    }
    // Closed screens are deleted only when deferred deletions run. The QPointer checks after a
    // close rely on this call.
    static void dropClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Closes and deletes every screen still open, so none outlives this test's temporary folder.
    void TearDown() override {
        helpScreens.closeAll();
        dropClosed();
    }

    // Declared before helpScreens, so the folder is destroyed after the registry and its screens.
    testsupport::TempProgramFolder folder{false};
    help::HelpScreens helpScreens;
};

} // namespace

TEST_F(HelpScreen, OpensAsAFixedToolWindowWithTheButtonHidden) {
    writeLines(2);
    help::HelpScreen* screen = helpScreens.open();
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("   UITLEG  BIJ  TELKIRAN"));
    EXPECT_TRUE(screen->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(screen->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(screen->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(screen->size(), QSize(561, 328));
    EXPECT_EQ(screen->minimumSize(), screen->maximumSize());
    EXPECT_EQ(screen->pos(), QPoint(200, 160));
    EXPECT_EQ(screen->textArea()->geometry(), QRect(0, 0, 561, 281));
    EXPECT_EQ(screen->closeButton()->text(), QStringLiteral("Sluiten"));
    EXPECT_TRUE(screen->closeButton()->isHidden());
    EXPECT_TRUE(screen->scrollTimer()->isActive());
    EXPECT_EQ(screen->scrollTimer()->interval(), 100);
    EXPECT_EQ(screen->helpLineCount(), 2);
    // The first tick draws with this offset, and every later tick draws one pixel higher.
    EXPECT_EQ(screen->scrollOffset(), kInnerHeight);
}

// Each tick draws with the current offset and then lowers it by 1. After endTick - 1 ticks the
// offset is 281 - (281 + 18n + 26) = -26 - 18n, and the last line stands at 18n - 26 - 18n = -26.
// For n = 1, tick 326 is the one where passEnds first holds.
TEST_F(HelpScreen, FirstPassEndsOnTickHPlus18nPlus27AndTheButtonStaysFromThenOn) {
    for (int n : {1, 4}) {
        writeLines(n);
        help::HelpScreen* screen = helpScreens.open();
        const int endTick = kInnerHeight + 18 * n + 27;
        for (int tick = 1; tick < endTick; ++tick) {
            screen->scrollOneStep();
            ASSERT_TRUE(screen->closeButton()->isHidden()) << "n = " << n << ", tick " << tick;
        }
        EXPECT_EQ(screen->scrollOffset(), -26 - 18 * n);
        // The pass end puts the window back at (200, 160), however far it was moved.
        screen->move(20, 30); // moved away by the user
        screen->scrollOneStep();
        EXPECT_FALSE(screen->closeButton()->isHidden()) << "n = " << n;
        EXPECT_EQ(screen->pos(), QPoint(200, 160));
        EXPECT_TRUE(screen->scrollTimer()->isActive());
        EXPECT_EQ(screen->scrollOffset(), kInnerHeight - 1); // the next pass starts one higher
        // The second pass starts at 280, so it is one tick shorter, and 2 * endTick ticks surely
        // pass its end.
        for (int tick = 0; tick < 2 * endTick; ++tick) // through the second pass end
            screen->scrollOneStep();
        EXPECT_FALSE(screen->closeButton()->isHidden());
        // Closing and deleting here lets the next n open a fresh screen on a rewritten file.
        screen->closeButton()->click();
        dropClosed();
    }
}

TEST_F(HelpScreen, ALineIsDrawnWithItsTopWhereItStandsInItsColour) {
    writeHelp("MMMMMMMM\r\n");
    help::HelpScreen* screen = helpScreens.open();
    // Line 1 stands at 18 + offset; tick 200 draws it with offset 82, at y = 100.
    for (int tick = 1; tick <= 200; ++tick)
        screen->scrollOneStep();
    // The gradient has no red at all, so any pixel with red above 0 belongs to the text.
    const QImage shown = screen->textArea()->grab().toImage();
    int top = -1, bottom = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qRed(shown.pixel(x, y)) > 0) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    // The glyphs may start a few pixels below the line's y, but they stay inside its 18-pixel row,
    // which ends before 100 + 18.
    EXPECT_GE(top, 100);
    EXPECT_LE(top, 104);
    EXPECT_LT(bottom, 118);
    // Light blue text over the gradient: the brightest text pixel has the table's colour.
    int brightest = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < shown.width(); ++x)
            brightest = std::max(brightest, qRed(shown.pixel(x, y)));
    // lineColour(100) is qRgb(109, 109, 255), as the table test checks.
    EXPECT_EQ(brightest, 109);
    // Around the text the gradient: full blue at the top, nearly black at the bottom.
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_LE(qBlue(shown.pixel(0, shown.height() - 1)), 1);
}

// With no lines there is no last line for passEnds to see, so 3000 ticks never end a pass or show
// the button.
TEST_F(HelpScreen, AnEmptyFileScrollsOnlyTheGradientAndNeverEndsAPass) {
    writeHelp("");
    help::HelpScreen* screen = helpScreens.open();
    EXPECT_EQ(screen->helpLineCount(), 0);
    for (int tick = 0; tick < 3000; ++tick)
        screen->scrollOneStep();
    EXPECT_TRUE(screen->closeButton()->isHidden());
    EXPECT_TRUE(screen->scrollTimer()->isActive());
    // Pixel (280, 0) is in the top row of the gradient, which is full blue.
    EXPECT_EQ(screen->textArea()->grab().toImage().pixel(280, 0), qRgb(0, 0, 255));
}

// The file holds 3001 lines with an empty second one. helpLine counts from 0, so index 1 is the
// empty line and index 2999 is "regel 3000".
TEST_F(HelpScreen, EmptyLinesKeepTheirRowsAndALongFileGivesItsFirst3000Lines) {
    QByteArray content = "een\r\n\r\ndrie\r\n";
    for (int i = 4; i <= 3001; ++i)
        content += "regel " + QByteArray::number(i) + "\r\n";
    writeHelp(content);
    help::HelpScreen* screen = helpScreens.open();
    EXPECT_EQ(screen->helpLineCount(), 3000);
    EXPECT_EQ(screen->helpLine(1), QString());
    EXPECT_EQ(screen->helpLine(2), QStringLiteral("drie"));
    EXPECT_EQ(screen->helpLine(2999), QStringLiteral("regel 3000"));
}

// No help file is written here, so opening meets a missing Data/Help.txt. It returns null, gives
// exactly one fatal message and registers no screen.
TEST_F(HelpScreen, AMissingHelpFileIsFatalAndNamesTheFile) {
    testsupport::FatalMessages fatal;
    EXPECT_EQ(helpScreens.open(), nullptr);
    ASSERT_EQ(fatal.messages().size(), 1);
    EXPECT_TRUE(fatal.first().contains(QStringLiteral("Data/Help.txt"))) << fatal.first().toStdString();
    EXPECT_TRUE(helpScreens.screens().isEmpty());
}

// Each spoiler runs on a freshly written one-line file, and the message must match the full text
// with the spoiled path.
TEST_F(HelpScreen, OpeningWithAnUnreadableHelpFileIsTheFatalMessage) {
    for (const Spoiler& spoiler : kSpoilers) {
        writeLines(1);
        const QString path = folder.file(QStringLiteral("Data/Help.txt"));
        ASSERT_TRUE(spoiler.spoil(path)) << spoiler.how;
        if (readable(path)) {
            ASSERT_TRUE(spoiler.rootReadsIt) << spoiler.how;
            // Read permission is restored so that the next writeLines can replace the file.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            continue;
        }
        testsupport::FatalMessages fatal;
        EXPECT_EQ(helpScreens.open(), nullptr) << spoiler.how;
        EXPECT_EQ(fatal.messages(),
                  QStringList{QStringLiteral("Het bestand \"%1\" kan niet gelezen worden.\nHet programma stopt.").arg(path)})
            << spoiler.how;
        EXPECT_TRUE(helpScreens.screens().isEmpty()) << spoiler.how;
        // Back to a plain file for the next case.
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
}

TEST_F(HelpScreen, TwoScreensScrollEachOnTheirOwnAndClosingOneLeavesTheOther) {
    writeLines(3);
    help::HelpScreen* first = helpScreens.open();
    QPointer<help::HelpScreen> second = helpScreens.open();
    // Both screens open at the same fixed position.
    EXPECT_EQ(first->pos(), second->pos());
    for (int tick = 0; tick < 10; ++tick)
        first->scrollOneStep();
    // Ticks on one screen leave the other's offset untouched.
    EXPECT_EQ(first->scrollOffset(), kInnerHeight - 10);
    EXPECT_EQ(second->scrollOffset(), kInnerHeight);

    second->closeButton()->click();
    dropClosed();
    // Only after the deferred deletion is the pointer null, and the registry then holds just the
    // first screen.
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(helpScreens.screens(), QList<help::HelpScreen*>{first});

    // The other one goes on ticking on its own timer.
    EXPECT_TRUE(first->scrollTimer()->isActive());
    // The scroll timer fires every 100 ms. Events are processed in 20 ms slices, for at most 10
    // seconds, until it has moved the offset.
    const QDeadlineTimer deadline(10000);
    while (first->scrollOffset() == kInnerHeight - 10 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_LT(first->scrollOffset(), kInnerHeight - 10);
}

TEST_F(HelpScreen, CloseAllClosesEveryOpenScreen) {
    writeLines(3);
    QList<QPointer<help::HelpScreen>> screens;
    for (int i = 0; i < 3; ++i)
        screens.append(helpScreens.open());
    EXPECT_EQ(helpScreens.screens().size(), 3);
    // The registry empties at once, but the screens themselves go only at the next deferred
    // deletion.
    helpScreens.closeAll();
    EXPECT_TRUE(helpScreens.screens().isEmpty());
    dropClosed();
    for (const auto& screen : screens)
        EXPECT_TRUE(screen.isNull());
    helpScreens.closeAll(); // none open: nothing happens
}

TEST_F(HelpScreen, AHelpFileUnreadableAtThePassEndStopsTheScrollingButShowsTheButton) {
    for (const Spoiler& spoiler : kSpoilers) {
        writeLines(1);
        const QString path = folder.file(QStringLiteral("Data/Help.txt"));
        QPointer<help::HelpScreen> screen = helpScreens.open();
        // With one line the pass ends on tick 281 + 18 + 27 = 326, so the file is spoiled just
        // before the tick that rereads it.
        const int endTick = kInnerHeight + 18 + 27;
        for (int tick = 1; tick < endTick; ++tick)
            screen->scrollOneStep();
        ASSERT_TRUE(spoiler.spoil(path)) << spoiler.how;
        if (readable(path)) {
            ASSERT_TRUE(spoiler.rootReadsIt) << spoiler.how;
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            // The skipped case closes its screen so that the next case opens a fresh one.
            screen->close();
            continue;
        }
        screen->move(20, 30);
        // The failed reread must not throw. The button and position steps still run before it, but
        // the timer is stopped and the screen stays registered.
        EXPECT_NO_THROW(screen->scrollOneStep()) << spoiler.how;
        EXPECT_FALSE(screen->closeButton()->isHidden()) << spoiler.how;
        EXPECT_EQ(screen->pos(), QPoint(200, 160)) << spoiler.how; // the steps before the reading ran
        EXPECT_FALSE(screen->scrollTimer()->isActive()) << spoiler.how; // those after it did not
        EXPECT_EQ(helpScreens.screens(), QList<help::HelpScreen*>{screen.data()}) << spoiler.how;
        screen->closeButton()->click();
        dropClosed();
        EXPECT_TRUE(screen.isNull()) << spoiler.how;
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
}

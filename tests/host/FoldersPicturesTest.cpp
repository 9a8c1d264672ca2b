// Folders, pictures and the fatal message for a missing picture.
#include "host/Fatal.h"
#include "host/Folders.h"
#include "host/Pictures.h"
#include "host/Twips.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The current folder moves to the temporary folder, yet programFolder stays the executable's
// folder, without a trailing slash.
TEST(Folders, ProgramFolderIsTheExecutablesFolderWhateverTheCurrentFolder) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(host::programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(host::programFolder().endsWith(QLatin1Char('/')));
    // currentFolder is compared with the canonical path, so a temporary folder reached through a
    // link still matches.
    EXPECT_EQ(host::currentFolder(), QDir(QDir::tempPath()).canonicalPath());
    // Restores the working folder for later tests; EXPECT failures do not return early, so this
    // always runs.
    QDir::setCurrent(before);
}

// A missing file and a file with a GIF header but no picture each give a null image and exactly
// one more fatal message naming that file.
TEST(Pictures, MissingOrUnreadablePictureIsFatalAndNamesTheFile) {
    testsupport::TempProgramFolder folder(false);
    const QString missing = folder.file(QStringLiteral("Beeld/dier9.jpg"));
    testsupport::FatalMessages fatal;
    EXPECT_TRUE(host::loadPicture(missing).isNull());
    ASSERT_EQ(fatal.messages().size(), 1);
    EXPECT_TRUE(fatal.first().contains(QStringLiteral("dier9.jpg"))) << fatal.first().toStdString();
    QFile bad(folder.file(QStringLiteral("bad.gif")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("GIF89a this is no picture");
    bad.close();
    EXPECT_TRUE(host::loadPicture(bad.fileName()).isNull());
    ASSERT_EQ(fatal.messages().size(), 2);
    EXPECT_TRUE(fatal.messages()[1].contains(QStringLiteral("bad.gif"))) << fatal.messages()[1].toStdString();
}

// 1095 / 15 = 73 and 1455 / 15 = 97; 240 and 840 give 16 and 56. At 20 twips a point, 15.75 points
// are 315 twips, or 21 pixels.
TEST(Twips, FifteenTwipsMakeAPixel) {
    EXPECT_EQ(host::px(1095), 73);
    EXPECT_EQ(host::px(1455), 97);
    EXPECT_EQ(host::rectTw(240, 840, 1095, 1455), QRect(16, 56, 73, 97));
    EXPECT_EQ(host::pointsToPixels(15.75), 21);
}

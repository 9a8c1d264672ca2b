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

TEST(Folders, ProgramFolderIsTheExecutablesFolderWhateverTheCurrentFolder) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(host::programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(host::programFolder().endsWith(QLatin1Char('/')));
    EXPECT_EQ(host::currentFolder(), QDir(QDir::tempPath()).canonicalPath());
    QDir::setCurrent(before);
}

TEST(Pictures, MissingOrUnreadablePictureIsFatalAndNamesTheFile) {
    testsupport::TempProgramFolder folder(false);
    const QString missing = folder.file(QStringLiteral("Beeld/dier9.jpg"));
    try {
        host::loadPicture(missing);
        FAIL() << "no fatal error";
    } catch (const host::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("dier9.jpg"), std::string::npos) << e.what();
    }
    QFile bad(folder.file(QStringLiteral("bad.gif")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("GIF89a this is no picture");
    bad.close();
    EXPECT_THROW(host::loadPicture(bad.fileName()), host::FatalError);
}

TEST(Twips, FifteenTwipsMakeAPixel) {
    EXPECT_EQ(host::px(1095), 73);
    EXPECT_EQ(host::px(1455), 97);
    EXPECT_EQ(host::rectTw(240, 840, 1095, 1455), QRect(16, 56, 73, 97));
    EXPECT_EQ(host::pointsToPixels(15.75), 21);
}

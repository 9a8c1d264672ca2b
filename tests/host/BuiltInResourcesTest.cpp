// The pictures and the agreement text built into the program, and what the
// screens do when they are not there.
#include "app/ContactInfo.h"
#include "app/InfoScreen.h"
#include "host/Controls.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

// Outside any namespace, as the resource macros declare global functions.
static void dropBuiltIns() {
    Q_CLEANUP_RESOURCE(telkiran_art_pictures);
    Q_CLEANUP_RESOURCE(telkiran_texts);
}
static void restoreBuiltIns() {
    Q_INIT_RESOURCE(telkiran_art_pictures);
    Q_INIT_RESOURCE(telkiran_texts);
}

namespace {

QCursor linkCursor(const app::InfoScreen& info) {
    return info.findChild<QLabel*>(QStringLiteral("lblMail"))->cursor();
}

TEST(BuiltInResources, EveryBuiltInPictureDecodes) {
    int pictures = 0;
    QDirIterator it(QStringLiteral(":/art"), QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        QImageReader reader(path);
        EXPECT_FALSE(reader.read().isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
        ++pictures;
    }
    // The icons of the main screen, the two faces, the hand, logo and window icon at least.
    EXPECT_GE(pictures, 12);
    for (const char* name : {"face_happy.png", "face_sad.png", "hand.png", "logo.png"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/art/") + QLatin1String(name))) << name;
    QFile agreement(QStringLiteral(":/text/gebruiksovereenkomst.txt"));
    ASSERT_TRUE(agreement.open(QIODevice::ReadOnly));
    EXPECT_TRUE(agreement.readAll().startsWith("GEBRUIKSOVEREENKOMST"));
}

TEST(BuiltInResources, TheInfoScreensLinksPointWithTheBuiltInHand) {
    const app::InfoScreen info(nullptr, app::ContactInfo());
    const QCursor cursor = linkCursor(info);
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    const QCursor hand = host::handCursor(QPixmap(QStringLiteral(":/art/hand.png")));
    EXPECT_EQ(cursor.pixmap().toImage(), hand.pixmap().toImage());
    EXPECT_EQ(cursor.hotSpot(), hand.hotSpot());
}

// A build without the built-in files: the info screen opens all the same,
// with the system's pointing hand and a short notice for the agreement.
TEST(BuiltInResources, WithoutThemTheInfoScreenStillOpens) {
    dropBuiltIns();
    struct Restore {
        ~Restore() { restoreBuiltIns(); }
    } restore;
    ASSERT_FALSE(QFile::exists(QStringLiteral(":/art/hand.png")));
    ASSERT_FALSE(QFile::exists(QStringLiteral(":/text/gebruiksovereenkomst.txt")));

    const app::InfoScreen info(nullptr, app::ContactInfo());
    EXPECT_EQ(linkCursor(info).shape(), Qt::PointingHandCursor);
    const QString agreement = info.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->toPlainText();
    EXPECT_TRUE(agreement.startsWith(QStringLiteral("GEBRUIKSOVEREENKOMST")));
    EXPECT_TRUE(agreement.contains(QStringLiteral("ontbreekt in deze versie"))) << agreement.toStdString();
}

} // namespace

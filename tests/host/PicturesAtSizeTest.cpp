// Pictures at any size: the source that is read, the replaced-file rule, the
// fatal error for a picture cut off halfway, and no disk reads while resizing.
#include "host/Controls.h"
#include "host/Fatal.h"
#include "host/Pictures.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    file.write(bytes);
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// The fatal message of a load, empty when the picture loaded.
template <typename Load>
std::string fatalOf(Load load) {
    testsupport::FatalMessages fatal;
    load();
    return fatal.first().toStdString();
}

// A fresh copy of the built pictures for each test (std::filesystem copies
// the 190 files in a few milliseconds).
class PicturesAtSize : public ::testing::Test {
protected:
    void SetUp() override {
        host::clearPictureCache();
        std::filesystem::copy((testsupport::builtProgramFolder() + QStringLiteral("/Beeld")).toStdString(),
                              dir.filePath(QStringLiteral("Beeld")).toStdString(),
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { host::clearPictureCache(); }
    QString beeld(const QString& name) const { return dir.filePath(QStringLiteral("Beeld/") + name); }
    // tuin.png: the 1602 x 1118 start picture as a large picture that is not a JPEG.
    void writeLargePng() const {
        QImageReader(beeld(QStringLiteral("dier1@2x.jpg"))).read().save(beeld(QStringLiteral("tuin.png")), "PNG");
    }

    QTemporaryDir dir;
};

TEST_F(PicturesAtSize, PicksTheSmallestSourceAtLeastAsLargeElseTheLargest) {
    const struct {
        QString named;
        QSize device;
        QString expected;
    } cases[] = {
        {QStringLiteral("K7.gif"), QSize(73, 97), QStringLiteral("K7.gif")},
        {QStringLiteral("K7.gif"), QSize(40, 50), QStringLiteral("K7.gif")},
        {QStringLiteral("K7.gif"), QSize(74, 97), QStringLiteral("K7@2x.png")},
        {QStringLiteral("K7.gif"), QSize(146, 194), QStringLiteral("K7@2x.png")},
        {QStringLiteral("K7.gif"), QSize(146, 195), QStringLiteral("K7@3x.png")},
        {QStringLiteral("K7.gif"), QSize(292, 388), QStringLiteral("K7@4x.png")},
        {QStringLiteral("K7.gif"), QSize(600, 800), QStringLiteral("K7@4x.png")},
        {QStringLiteral("speelkaartA.gif"), QSize(200, 260), QStringLiteral("speelkaartA@3x.png")},
        {QStringLiteral("dier3.jpg"), QSize(1482, 1034), QStringLiteral("dier3@2x.jpg")},
        {QStringLiteral("dier3.jpg"), QSize(3000, 2000), QStringLiteral("dier3@4x.jpg")},
        {QStringLiteral("telkiran.gif"), QSize(653, 1034), QStringLiteral("telkiran@2x.jpg")},
    };
    for (const auto& c : cases) {
        const host::PictureSource source = host::pickPictureSource(beeld(c.named), c.device);
        EXPECT_EQ(fileName(source.path), c.expected) << qPrintable(c.named) << " at " << c.device.width();
        EXPECT_EQ(QImage(source.path).size(), source.size) << qPrintable(source.path);
    }
    // Built-in pictures have theirs as resources with Qt's @Nx names.
    EXPECT_EQ(host::pickPictureSource(QStringLiteral(":/art/icon_info.png"), QSize(84, 84)).path,
              QStringLiteral(":/art/icon_info@2x.png"));
    EXPECT_EQ(host::pickPictureSource(QStringLiteral(":/art/logo.png"), QSize(1000, 560)).size, QSize(1080, 612));
}

// Run once as it is and once under QT_SCALE_FACTOR=2: the size that counts
// is the size on screen in device pixels.
TEST_F(PicturesAtSize, ACardShownAtTwoOrThreeTimesItsSizeIsDrawnFromASourceAtLeastThatLarge) {
    host::Image card;
    card.setSettleDelay(1);
    card.setPictureFile(beeld(QStringLiteral("K7.gif")));
    card.show();
    const qreal ratio = card.devicePixelRatioF();
    for (double times : {2.0, 3.0, 2.5, 1.0}) {
        // times the design size in device pixels
        card.resize(qRound(73 * times / ratio), qRound(97 * times / ratio));
        ASSERT_TRUE(QTest::qWaitFor([&] { return card.showsSettledPicture(); }, 5000));
        const QSize device = card.devicePixelSize();
        const QSize source = QImage(card.pictureSource()).size();
        EXPECT_GE(source.width(), device.width()) << times;
        EXPECT_GE(source.height(), device.height()) << times;
        // and not needlessly larger: the next smaller source would be too small
        const QList<host::PictureSource> all = host::pictureSources(card.pictureFile());
        for (const host::PictureSource& s : all)
            if (s.size.width() < source.width())
                EXPECT_TRUE(s.size.width() < device.width() || s.size.height() < device.height()) << times;
        EXPECT_EQ(card.picture().size(), device);
        EXPECT_EQ(card.picture().devicePixelRatio(), ratio);
    }
}

TEST_F(PicturesAtSize, AReplacedNamedFileWinsOverTheLargerVersions) {
    // A teacher's own picture: another size, other bytes.
    QImage own(1000, 700, QImage::Format_RGB32);
    own.fill(QColor(0x20, 0x80, 0x20));
    ASSERT_TRUE(own.save(beeld(QStringLiteral("dier2.jpg")), "JPG"));
    const QList<host::PictureSource> sources = host::pictureSources(beeld(QStringLiteral("dier2.jpg")));
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources[0].size, QSize(1000, 700));
    EXPECT_EQ(fileName(host::pickPictureSource(beeld(QStringLiteral("dier2.jpg")), QSize(3000, 2000)).path),
              QStringLiteral("dier2.jpg"));
    const QPixmap shown = host::loadPictureAt(beeld(QStringLiteral("dier2.jpg")), QSize(1600, 1117));
    EXPECT_EQ(shown.size(), QSize(1600, 1117));
    EXPECT_NEAR(shown.toImage().pixelColor(800, 500).green(), 0x80, 3);

    // Put the drawn one back and its larger versions count again.
    QFile::remove(beeld(QStringLiteral("dier2.jpg")));
    ASSERT_TRUE(QFile::copy(testsupport::builtProgramFolder() + QStringLiteral("/Beeld/dier2.jpg"),
                            beeld(QStringLiteral("dier2.jpg"))));
    EXPECT_EQ(host::pictureSources(beeld(QStringLiteral("dier2.jpg"))).size(), 4);

    // A larger version that is gone is skipped; the named file still shows.
    QFile::remove(beeld(QStringLiteral("K3@4x.png")));
    host::clearPictureCache();
    EXPECT_EQ(fileName(host::pickPictureSource(beeld(QStringLiteral("K3.gif")), QSize(400, 500)).path),
              QStringLiteral("K3@3x.png"));
}

TEST_F(PicturesAtSize, EveryGeneratedPictureLoadsWhole) {
    const QStringList files = QDir(dir.filePath(QStringLiteral("Beeld"))).entryList({QStringLiteral("*.gif"),
        QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files);
    ASSERT_EQ(files.size(), 42 * 4 + 5 * 4);
    for (const QString& name : files)
        EXPECT_EQ(fatalOf([&] { host::loadPicture(beeld(name)); }), "") << qPrintable(name);
    // Bytes after the end (as some cameras write) are no reason to stop.
    writeFile(beeld(QStringLiteral("tail.jpg")), bytesOf(beeld(QStringLiteral("dier1.jpg"))) + QByteArray(300, '\0'));
    EXPECT_EQ(fatalOf([&] { host::loadPicture(beeld(QStringLiteral("tail.jpg"))); }), "");
}

TEST_F(PicturesAtSize, APictureCutOffIsFatalAndNamesTheFile) {
    const struct {
        QString from;
        double keep; // share of the bytes kept
    } cases[] = {
        {QStringLiteral("K7.gif"), 0.5},          {QStringLiteral("K7.gif"), 0.999},
        {QStringLiteral("telkiran.gif"), 0.6},    {QStringLiteral("dier1.jpg"), 0.5},
        {QStringLiteral("dier1.jpg"), 0.995},     {QStringLiteral("dier4@2x.jpg"), 0.7},
        {QStringLiteral("K7@2x.png"), 0.5},       {QStringLiteral("speelkaartA@3x.png"), 0.98},
        {QStringLiteral("dier1.jpg"), 0.01},
    };
    for (const auto& c : cases) {
        const QByteArray whole = bytesOf(beeld(c.from));
        const QString cut = beeld(QStringLiteral("cut-") + c.from);
        writeFile(cut, whole.left(qsizetype(std::floor(whole.size() * c.keep))));
        const std::string named = fileName(cut).toStdString();
        EXPECT_NE(fatalOf([&] { host::loadPicture(cut); }).find(named), std::string::npos) << named << c.keep;
        EXPECT_NE(fatalOf([&] { host::loadPictureAt(cut, QSize(150, 200)); }).find(named), std::string::npos)
            << named << c.keep;
    }
    // The last byte of a GIF, its trailer, is all that is missing.
    const QByteArray gif = bytesOf(beeld(QStringLiteral("K1.gif")));
    writeFile(beeld(QStringLiteral("K1.gif")), gif.left(gif.size() - 1));
    host::clearPictureCache();
    EXPECT_NE(fatalOf([&] { host::loadPictureAt(beeld(QStringLiteral("K1.gif")), QSize(150, 200)); }).find("K1.gif"),
              std::string::npos);

    // A marker of the end inside a block of its own (a thumbnail) does not
    // make a JPEG cut off after it whole.
    const QByteArray jpeg = bytesOf(beeld(QStringLiteral("dier5.jpg")));
    const QByteArray thumb = QByteArray("Exif\0\0", 6) + QByteArray("\xFF\xD8\xFF\xD9", 4);
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char((thumb.size() + 2) >> 8)).append(char((thumb.size() + 2) & 0xFF)).append(thumb);
    const QByteArray withThumb = jpeg.left(2) + app1 + jpeg.mid(2);
    writeFile(beeld(QStringLiteral("thumb.jpg")), withThumb);
    EXPECT_EQ(fatalOf([&] { host::loadPicture(beeld(QStringLiteral("thumb.jpg"))); }), "");
    writeFile(beeld(QStringLiteral("thumb.jpg")), withThumb.left(withThumb.size() * 2 / 3));
    EXPECT_NE(fatalOf([&] { host::loadPicture(beeld(QStringLiteral("thumb.jpg"))); }).find("thumb.jpg"),
              std::string::npos);
}

TEST_F(PicturesAtSize, AMissingPictureFileIsFatalAndNamesIt) {
    host::Image image;
    image.resize(100, 70);
    EXPECT_NE(fatalOf([&] { image.setPictureFile(beeld(QStringLiteral("dier9.jpg"))); }).find("dier9.jpg"),
              std::string::npos);
    EXPECT_NE(fatalOf([&] { host::loadPictureAt(beeld(QStringLiteral("K11.gif")), QSize(73, 97)); }).find("K11.gif"),
              std::string::npos);
}

TEST_F(PicturesAtSize, ABurstOfResizesReadsNothingUntilTheSizeSettles) {
    host::Image image;
    image.resize(801, 559);
    image.setPictureFile(beeld(QStringLiteral("dier1.jpg")));
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    // The settle wait is long while the burst runs, so no slow machine can
    // let it pass between two steps.
    image.setSettleDelay(60 * 1000);
    const int before = host::pictureFileReads();
    for (int step = 1; step <= 60; ++step) {
        image.resize(801 + step * 23, 559 + step * 16);
        image.repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(host::pictureFileReads(), before);
    EXPECT_FALSE(image.showsSettledPicture());
    EXPECT_FALSE(image.picture().isNull()); // the old picture, drawn scaled

    image.setSettleDelay(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return image.showsSettledPicture(); }, 5000));
    EXPECT_EQ(host::pictureFileReads(), before + 1);
    EXPECT_EQ(image.pictureSource(), host::pickPictureSource(image.pictureFile(), image.devicePixelSize()).path);
    EXPECT_NE(image.pictureSource(), image.pictureFile()) << "a larger version, not the named file";
}

TEST_F(PicturesAtSize, ALargePictureIsLetGoWhileHiddenAndASmallOneComesBackFromTheCache) {
    QWidget window;
    window.resize(1600, 1100);
    host::Image* start = host::makeImage(&window, QStringLiteral("img01"), QRect(0, 0, 1500, 1050));
    start->setReleaseWhenHidden(true);
    start->setPictureFile(beeld(QStringLiteral("dier1.jpg")));
    host::Image* card = host::makeImage(&window, QStringLiteral("card"), QRect(0, 0, 137, 182));
    card->setReleaseWhenHidden(true);
    card->setPictureFile(beeld(QStringLiteral("S4.gif")));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(start->showsSettledPicture());

    start->hide();
    card->hide();
    EXPECT_TRUE(start->picture().isNull());
    EXPECT_TRUE(card->picture().isNull());
    const int reads = host::pictureFileReads();
    card->show();
    EXPECT_EQ(host::pictureFileReads(), reads);
    start->show();
    EXPECT_EQ(host::pictureFileReads(), reads + 1);
    EXPECT_TRUE(start->showsSettledPicture());
    EXPECT_TRUE(card->showsSettledPicture());
}

// A large colour JPEG (a start picture) is decoded at the size shown, in
// three bytes a pixel. A large picture of another kind a little smaller than
// its source is not scaled down on decoding (which would hold both at once):
// it keeps the source's pixels, is drawn stretched and counts as settled.
// Small pictures are decoded at their size, in the four bytes the screen has.
TEST_F(PicturesAtSize, ALargePictureIsHeldAtTheSizeShownOrAtItsSourcesSize) {
    writeLargePng();
    struct Case {
        const char* file;
        QSize shown;
        QSize held;
        QImage::Format format;
    };
    const Case cases[] = {
        {"dier1.jpg", {1504, 1050}, {1504, 1050}, QImage::Format_RGB888}, // 1920 x 1080, from dier1@2x.jpg
        {"dier1.jpg", {1300, 900}, {1300, 900}, QImage::Format_RGB888},
        {"dier1.jpg", {801, 559}, {801, 559}, QImage::Format_RGB32}, // the named file's own size, small
        {"tuin.png", {1504, 1050}, {1602, 1118}, QImage::Format_RGB888},
        {"tuin.png", {1300, 900}, {1300, 900}, QImage::Format_RGB888}, // more than an eighth smaller
    };
    for (const Case& c : cases) {
        host::Image image;
        image.resize(c.shown);
        image.setPictureFile(beeld(QString::fromLatin1(c.file)));
        EXPECT_EQ(image.picture().size(), c.held) << c.file << " " << c.shown.width();
        EXPECT_EQ(image.picture().toImage().format(), c.format) << c.file << " " << c.shown.width();
        EXPECT_TRUE(image.showsSettledPicture()) << c.file << " " << c.shown.width();
    }
    const QPixmap card = host::loadPictureAt(beeld(QStringLiteral("K7.gif")), QSize(140, 186));
    EXPECT_EQ(card.size(), QSize(140, 186));
}

// Held in three bytes a pixel and stretched as a start picture is, a picture
// shows exactly the pixels it shows from four.
TEST_F(PicturesAtSize, ALargeOpaquePictureInThreeBytesIsDrawnTheSame) {
    writeLargePng();
    const QPixmap held = host::loadPictureAt(beeld(QStringLiteral("tuin.png")), QSize(1504, 1050));
    ASSERT_EQ(held.size(), QSize(1602, 1118));
    EXPECT_EQ(held.toImage().format(), QImage::Format_RGB888);
    const QPixmap fourBytes = QPixmap::fromImage(QImageReader(beeld(QStringLiteral("tuin.png"))).read());
    ASSERT_EQ(fourBytes.toImage().format(), QImage::Format_RGB32);
    auto shown = [](const QPixmap& picture, const QRect& repainted) {
        QImage window(1504, 1050, QImage::Format_RGB32);
        window.fill(Qt::black);
        QPainter painter(&window);
        painter.setClipRect(repainted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(window.rect(), picture);
        return window;
    };
    for (const QRect& repainted : {QRect(0, 0, 1504, 1050), QRect(301, 207, 90, 33)})
        EXPECT_EQ(shown(held, repainted), shown(fourBytes, repainted)) << repainted.x();
}

TEST_F(PicturesAtSize, TheCacheStaysWithinItsLimit) {
    const qint64 limit = host::pictureCacheLimit();
    host::setPictureCacheLimit(2 * 1024 * 1024);
    for (const char* suit : {"K", "S", "H", "R"})
        for (int value = 1; value <= 10; ++value) {
            host::loadPictureAt(beeld(QStringLiteral("%1%2.gif").arg(QLatin1String(suit)).arg(value)), QSize(219, 291));
            EXPECT_LE(host::pictureCacheBytes(), 2 * 1024 * 1024);
        }
    // What was shown last is still there without a read.
    const int reads = host::pictureFileReads();
    host::loadPictureAt(beeld(QStringLiteral("R10.gif")), QSize(219, 291));
    EXPECT_EQ(host::pictureFileReads(), reads);
    host::setPictureCacheLimit(limit);
}

} // namespace

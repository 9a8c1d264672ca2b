// The splash's first frame kept between runs: shown only when it is the
// picture this run would draw, never when damaged or made for another
// window, language or program; written again where it was missing or wrong.
#include "app/SplashPicture.h"
#include "app/SplashScreen.h"
#include "language/Translation.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class SplashPicture : public ::testing::Test {
protected:
    void TearDown() override {
        language::apply(QStringLiteral("nl"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    struct Shown {
        std::unique_ptr<app::SplashScreen> splash;
        bool keptAtFirst = false;    // its first frame was the kept picture
        bool controlsAtFirst = true; // its controls were made before that frame
        int fontWaitsAtFirst = -1;   // fonts asked for before that frame
        int fontWaits = 0;
        QImage firstFrame;           // the window as on screen at its first frame
    };

    // A splash keeping its picture in file, shown until its work behind the
    // first frame is done.
    std::unique_ptr<Shown> show(const QString& file) {
        auto shown = std::make_unique<Shown>();
        app::SplashScreen::Options options;
        options.pictureFile = file;
        options.waitForFonts = [s = shown.get()] { ++s->fontWaits; };
        shown->splash = std::make_unique<app::SplashScreen>(options);
        app::SplashScreen* splash = shown->splash.get();
        splash->setAttribute(Qt::WA_DeleteOnClose, false);
        splash->timer()->stop();
        shown->keptAtFirst = splash->showsKeptPicture();
        bool painted = false, checked = false;
        // Queued, like the program's: the frame is on screen, and the work
        // behind it has not started.
        QObject::connect(splash, &app::SplashScreen::firstFramePainted, splash, [&, s = shown.get()] {
            painted = true;
            s->controlsAtFirst = splash->findChild<QLabel*>() != nullptr;
            s->fontWaitsAtFirst = s->fontWaits;
            s->firstFrame = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
        }, Qt::QueuedConnection);
        QObject::connect(splash, &app::SplashScreen::pictureChecked, [&] { checked = true; });
        splash->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return painted && checked; }, 10000));
        return shown;
    }

    // The splash as its controls draw it, with no picture kept anywhere.
    static QImage fresh() {
        app::SplashScreen splash;
        splash.setAttribute(Qt::WA_DeleteOnClose, false);
        splash.timer()->stop();
        splash.show();
        return splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cache/splash.picture"));
};

TEST_F(SplashPicture, KeptAfterTheFirstRunAndShownWithoutAFontAtTheNext) {
    const QImage expected = fresh();
    ASSERT_FALSE(expected.isNull());

    const auto first = show(file);
    EXPECT_FALSE(first->keptAtFirst) << "nothing kept yet";
    EXPECT_TRUE(first->controlsAtFirst);
    EXPECT_EQ(first->firstFrame, expected);
    const QByteArray written = contents(file);
    ASSERT_FALSE(written.isEmpty()) << "kept once the splash was up";
    EXPECT_EQ(app::splashpicture::read(file, first->splash->pictureKey()), expected);

    const auto second = show(file);
    EXPECT_TRUE(second->keptAtFirst);
    EXPECT_FALSE(second->controlsAtFirst) << "its controls are made behind the first frame";
    EXPECT_EQ(second->fontWaitsAtFirst, 0) << "no font is needed for the first frame";
    EXPECT_EQ(second->fontWaits, 1);
    EXPECT_EQ(second->firstFrame, expected);
    EXPECT_TRUE(second->splash->showsKeptPicture()) << "the picture was right";
    EXPECT_EQ(second->splash->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(contents(file), written) << "a right picture is not written again";

    // A screen reader still reads every text, from the controls behind it.
    const QList<QLabel*> labels = second->splash->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 5);
    for (QLabel* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(label->isVisible());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name), label->text());
        EXPECT_FALSE(read->state().invisible);
    }
}

// Every way a kept file can be wrong: the splash shows what its controls
// draw from its first frame, and keeps the right picture for the next run.
TEST_F(SplashPicture, ADamagedOrForeignFileIsNeverShownAndIsWrittenAgain) {
    const QImage expected = fresh();
    const QByteArray good = [&] {
        show(file);
        return contents(file);
    }();
    ASSERT_GT(good.size(), expected.sizeInBytes());
    const QByteArray key = [] {
        app::SplashScreen splash;
        splash.timer()->stop();
        return splash.pictureKey();
    }();
    QImage red(expected.size(), QImage::Format_RGB32);
    red.fill(Qt::red);
    const auto replaced = [&](QByteArray from, const QByteArray& what, const QByteArray& with) {
        EXPECT_TRUE(from.contains(what)) << what.constData();
        return from.replace(what, with);
    };
    const auto flipped = [&](qsizetype at) {
        QByteArray bad = good;
        bad[at] = char(bad[at] ^ 0x01);
        return bad;
    };
    const auto keptFor = [&](const QByteArray& otherKey, const QImage& picture) {
        const QString other = dir.filePath(QStringLiteral("other.picture"));
        EXPECT_TRUE(app::splashpicture::write(other, otherKey, picture));
        return contents(other);
    };
    const QImage smaller = expected.copy(0, 0, expected.width() / 2, expected.height() / 2);
    const QString windowLine = QStringLiteral("window %1x%2 ").arg(expected.width()).arg(expected.height());
    const QString otherWindow = QStringLiteral("window %1x%2 ").arg(expected.width() / 2).arg(expected.height() / 2);

    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"a pixel damaged in the middle", flipped(good.size() / 2)},
        {"the last pixel damaged", flipped(good.size() - 1)},
        {"a letter of the key damaged", flipped(48)},
        {"cut short", good.left(good.size() - 4)},
        {"one byte too many", good + 'x'},
        {"only the header", good.left(36)},
        {"empty", QByteArray()},
        {"another file's bytes", QByteArray(good.size(), 'T')},
        {"for another language", keptFor(replaced(key, "language nl", "language de"), red)},
        {"for another window size", keptFor(replaced(key, windowLine.toUtf8(), otherWindow.toUtf8()), smaller)},
        {"for another program", keptFor(replaced(key, "Qt ", "Qt 5"), red)},
        {"another size for this key", keptFor(key, smaller)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        f.close();
        const auto shown = show(file);
        EXPECT_FALSE(shown->keptAtFirst);
        EXPECT_EQ(shown->firstFrame, expected);
        EXPECT_EQ(contents(file), good) << "the right picture is kept again";
    }
}

// What the key cannot see (a font changed in place, say): the picture is
// checked against the controls behind the first frame and put right.
TEST_F(SplashPicture, APictureThatDiffersFromTheControlsGivesWayToThem) {
    const QImage expected = fresh();
    const QByteArray key = [] {
        app::SplashScreen splash;
        splash.timer()->stop();
        return splash.pictureKey();
    }();
    QImage wrong = expected.copy();
    wrong.setPixel(wrong.width() / 2, wrong.height() / 2, qRgb(0, 0, 0));
    ASSERT_TRUE(app::splashpicture::write(file, key, wrong));
    const auto shown = show(file);
    EXPECT_TRUE(shown->keptAtFirst);
    EXPECT_FALSE(shown->splash->showsKeptPicture());
    EXPECT_EQ(shown->splash->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(app::splashpicture::read(file, key), expected);
}

TEST_F(SplashPicture, TheLanguageTakesItsOwnPicture) {
    const auto dutch = show(file);
    ASSERT_EQ(language::apply(QStringLiteral("de")), QStringLiteral("de"));
    const QImage german = fresh();
    ASSERT_NE(german, dutch->firstFrame);
    const auto shown = show(file);
    EXPECT_FALSE(shown->keptAtFirst) << "the Dutch picture is not the German splash";
    EXPECT_EQ(shown->firstFrame, german);
    EXPECT_TRUE(show(file)->keptAtFirst);
}

// A folder that cannot be written: the splash shows as ever, every time.
TEST_F(SplashPicture, NoFolderToKeepItInChangesNothingOnScreen) {
    const QImage expected = fresh();
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = dir.filePath(QStringLiteral("not-a-folder/splash.picture"));
    for (int run = 0; run < 2; ++run) {
        const auto shown = show(unwritable);
        EXPECT_FALSE(shown->keptAtFirst);
        EXPECT_EQ(shown->firstFrame, expected);
        EXPECT_TRUE(shown->splash->findChild<QLabel*>());
    }
    EXPECT_FALSE(app::splashpicture::write(unwritable, "key", expected));
}

TEST_F(SplashPicture, ReadsBackWhatItWroteOnlyForTheSameKey) {
    QImage picture(37, 21, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7, y * 11, (x + y) * 3));
    ASSERT_TRUE(app::splashpicture::write(file, "key one", picture));
    EXPECT_EQ(app::splashpicture::read(file, "key one"), picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(app::splashpicture::read(file, "key two").isNull());
    EXPECT_TRUE(app::splashpicture::read(file, "key on").isNull());
    EXPECT_TRUE(app::splashpicture::read(dir.filePath(QStringLiteral("none")), "key one").isNull());
    EXPECT_TRUE(app::splashpicture::read(QString(), "key one").isNull());
}

// The pixels are drawn straight from the file: they start aligned whatever
// the key's length, and a picture read stays whole while its file is
// replaced, removed, or the picture itself is drawn on.
TEST_F(SplashPicture, ThePixelsReadStayWholeAndTheFileUntouched) {
    QImage picture(13, 5, QImage::Format_RGB32);
    picture.fill(qRgb(0x12, 0x34, 0x56));
    picture.setPixel(12, 4, qRgb(0xFE, 0xDC, 0xBA));
    for (const int keyLength : {0, 1, 3, 27, 28, 29, 63, 64, 65, 200}) {
        SCOPED_TRACE(keyLength);
        const QByteArray key(keyLength, 'k');
        ASSERT_TRUE(app::splashpicture::write(file, key, picture));
        QImage read = app::splashpicture::read(file, key);
        ASSERT_EQ(read, picture);
        EXPECT_EQ(reinterpret_cast<quintptr>(read.constBits()) % 16, 0u);

        ASSERT_TRUE(app::splashpicture::write(file, key, QImage(3, 3, QImage::Format_RGB32)));
        ASSERT_TRUE(QFile::remove(file));
        EXPECT_EQ(read, picture) << "the file replaced, then removed";
        ASSERT_TRUE(app::splashpicture::write(file, key, picture));
        QImage drawnOn = app::splashpicture::read(file, key);
        drawnOn.setPixel(0, 0, qRgb(0, 0, 0));
        EXPECT_EQ(app::splashpicture::read(file, key), picture) << "drawing on a picture read leaves the file";
    }
}

} // namespace

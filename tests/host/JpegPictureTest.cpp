// Large JPEG pictures decoded straight into three bytes a pixel at the size
// shown: the same picture Qt's decoder and smooth scaling give, and the
// general decoder left to what this one does not take.
#include "host/JpegPicture.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QByteArray startPicture() {
    QFile file(testsupport::builtProgramFolder() + QStringLiteral("/Beeld/dier1@2x.jpg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Each shown pixel the exact average of the source area it covers, from Qt's
// decoding of the whole picture.
QImage areaAverage(const QByteArray& bytes, QSize size) {
    const QImage whole = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB888);
    const double sx = double(whole.width()) / size.width();
    const double sy = double(whole.height()) / size.height();
    QImage shown(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            double sum[3] = {0, 0, 0};
            for (int v = int(y * sy); v < std::min(whole.height(), int(std::ceil((y + 1) * sy))); ++v) {
                const double h = std::min<double>(v + 1, (y + 1) * sy) - std::max<double>(v, y * sy);
                const uchar* row = whole.constScanLine(v);
                for (int u = int(x * sx); u < std::min(whole.width(), int(std::ceil((x + 1) * sx))); ++u) {
                    const double w = std::min<double>(u + 1, (x + 1) * sx) - std::max<double>(u, x * sx);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += w * h * row[u * 3 + c];
                }
            }
            for (int c = 0; c < 3; ++c)
                shown.scanLine(y)[x * 3 + c] = uchar(std::lround(sum[c] / (sx * sy)));
        }
    }
    return shown;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

struct Difference {
    double mean = 0;
    int largest = 0;
};

Difference differenceOf(const QImage& a, const QImage& b) {
    Difference d;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int i = 0; i < a.width() * 3; ++i) {
            const int step = std::abs(int(p[i]) - int(q[i]));
            sum += step;
            d.largest = std::max(d.largest, step);
        }
    }
    d.mean = double(sum) / (qint64(a.width()) * a.height() * 3);
    return d;
}

// At its own size the picture is Qt's to the byte; smaller, the exact average
// of the area each shown pixel covers, within rounding.
TEST(JpegPicture, GivesThePictureQtDecodesAndScales) {
    const QByteArray bytes = startPicture();
    struct Case {
        QSize size;
        double meanAtMost;
        int largestAtMost;
    };
    const Case cases[] = {
        {{1602, 1118}, 0.0, 0},  // the source
        {{1504, 1050}, 0.01, 1}, // 1920 x 1080: a sixteenth smaller
        {{1300, 900}, 0.01, 1},
        {{1602, 600}, 0.01, 1}, // one direction only
        {{150, 105}, 0.01, 1},  // under an eighth
    };
    for (const Case& c : cases) {
        const host::JpegResult result = host::decodeJpegRgb(bytes, c.size);
        ASSERT_FALSE(result.unsupported);
        ASSERT_EQ(result.image.size(), c.size) << result.error.toStdString();
        EXPECT_EQ(result.image.format(), QImage::Format_RGB888);
        const Difference d = differenceOf(result.image, areaAverage(bytes, c.size));
        EXPECT_LE(d.mean, c.meanAtMost) << c.size.width();
        EXPECT_LE(d.largest, c.largestAtMost) << c.size.width();
    }
    EXPECT_EQ(host::decodeJpegRgb(bytes, QSize()).image.size(), QSize(1602, 1118));
}

TEST(JpegPicture, LeavesOtherPicturesToTheGeneralDecoder) {
    QImage grey(64, 48, QImage::Format_Grayscale8);
    grey.fill(128);
    QImage colour(64, 48, QImage::Format_RGB32);
    colour.fill(Qt::darkCyan);
    const struct {
        const char* what;
        QByteArray bytes;
        QSize size;
    } cases[] = {
        {"a PNG", encoded(colour, "PNG"), {32, 24}},
        {"a grey JPEG", encoded(grey, "JPEG"), {32, 24}},
        {"larger than its source", encoded(colour, "JPEG"), {65, 48}},
    };
    for (const auto& c : cases) {
        const host::JpegResult result = host::decodeJpegRgb(c.bytes, c.size);
        EXPECT_TRUE(result.unsupported) << c.what;
        EXPECT_TRUE(result.image.isNull()) << c.what;
    }
}

TEST(JpegPicture, ABrokenFileIsAnErrorNotACrash) {
    const QByteArray bytes = startPicture();
    for (const qsizetype kept : {qsizetype(4), qsizetype(200)}) {
        const host::JpegResult result = host::decodeJpegRgb(bytes.left(kept), QSize(1504, 1050));
        EXPECT_FALSE(result.unsupported) << kept;
        EXPECT_TRUE(result.image.isNull()) << kept;
        EXPECT_FALSE(result.error.isEmpty()) << kept;
    }
}

} // namespace

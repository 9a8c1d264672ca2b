// The rules of the scrolling help text, without a window.
#include "help/HelpRules.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each call reopens the same help.txt for writing, which truncates it, so every case starts from
// exactly the bytes it passes in. A failed open is reported but the path is still returned.
QString writeFile(const testsupport::TempProgramFolder& folder, const QByteArray& content) {
    const QString path = folder.file(QStringLiteral("help.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

} // namespace

// The cases sit on both sides of each border of the colour table. 30 is still black and 31 is the
// first blue. 234 is one short of white and 235 is pure white. -100 and 400 show that values far
// outside the table stay black and white.
TEST(HelpRules, LineColourAtTheBordersOfTheTable) {
    struct Case {
        int y;
        QRgb colour;
    };
    const Case cases[] = {
        {-100, qRgb(0, 0, 0)},    {30, qRgb(0, 0, 0)},         {31, qRgb(34, 34, 255)},
        {100, qRgb(109, 109, 255)}, {234, qRgb(254, 254, 255)}, {235, qRgb(255, 255, 255)},
        {244, qRgb(255, 255, 255)}, {245, qRgb(255, 255, 255)}, {400, qRgb(255, 255, 255)},
    };
    // The y in the message names the failing case, since the table is checked in one loop.
    for (const Case& c : cases)
        EXPECT_EQ(help::lineColour(c.y), c.colour) << "y = " << c.y;
}

TEST(HelpRules, LinesStandEighteenPixelsApartAndThePassEndsOnlyOnTheLastLineAboveMinus25) {
    EXPECT_EQ(help::lineY(1, 281), 299);
    EXPECT_EQ(help::lineY(3, -10), 44);
    EXPECT_TRUE(help::passEnds(-26, 5, 5));
    EXPECT_FALSE(help::passEnds(-25, 5, 5));
    EXPECT_FALSE(help::passEnds(-26, 4, 5));
}

TEST(HelpRules, GradientRunsFromFullBlueAtTheTopToBlackAtTheBottom) {
    // Bands every 5 twips from 0 to 4215 inclusive give 4215 / 5 + 1 = 844 bands, running from
    // blue 255 down to 0.
    const auto bands = help::gradientBands(4215);
    ASSERT_EQ(bands.size(), 844u); // y = 0, 5, ..., 4215
    EXPECT_EQ(bands.front().blue, 255);
    EXPECT_EQ(bands.back().yTw, 4215);
    EXPECT_EQ(bands.back().blue, 0);

    const auto rows = help::gradientRowColours(281);
    ASSERT_EQ(rows.size(), 281u);
    EXPECT_EQ(rows.front(), qRgb(0, 0, 255));
    EXPECT_LE(qBlue(rows.back()), 1);
    // This starts at row 1 so that each row is compared with the one above it. Red and green stay
    // 0, and blue never rises and falls by at most 1 a row.
    for (size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(qRed(rows[r]) + qGreen(rows[r]), 0);
        EXPECT_LE(qBlue(rows[r]), qBlue(rows[r - 1])) << "row " << r;
        EXPECT_GE(qBlue(rows[r]), qBlue(rows[r - 1]) - 1) << "row " << r; // no visible steps
    }
}

// The empty file still gives a value: an empty list, not nothing. A lone CRLF is one empty line, a
// final line break adds no extra empty line, and the UTF-8 byte order mark is dropped before
// decoding.
TEST(HelpRules, ReadingKeepsEmptyLinesAndTakesCrLfOrLf) {
    testsupport::TempProgramFolder folder(false);
    struct Case {
        QByteArray content;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\r\n", {QString()}},
        {"een\r\n\r\ntwee\r\n", {"een", "", "twee"}},
        {"een\n\ntwee", {"een", "", "twee"}},
        {"\xEF\xBB\xBFsom: 3 + 4 = 7 \xE2\x80\x94 \xC3\xA9\xC3\xA9n\r\n", {QString::fromUtf8("som: 3 + 4 = 7 — één")}},
    };
    for (const Case& c : cases) {
        const auto lines = help::readHelpLines(writeFile(folder, c.content));
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.content.toStdString();
    }
}

// 3001 lines are written so that the cut falls exactly one line past the limit.
TEST(HelpRules, ALongerFileGivesItsFirst3000Lines) {
    testsupport::TempProgramFolder folder(false);
    QByteArray content;
    for (int i = 1; i <= 3001; ++i)
        content += "regel " + QByteArray::number(i) + "\r\n";
    const auto lines = help::readHelpLines(writeFile(folder, content));
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 3000);
    EXPECT_EQ(lines->back(), QStringLiteral("regel 3000"));
}

// A missing path and a folder both give no value at all, unlike an empty file.
TEST(HelpRules, AMissingFileGivesNothing) {
    testsupport::TempProgramFolder folder(false);
    EXPECT_FALSE(help::readHelpLines(folder.file(QStringLiteral("nergens.txt"))).has_value());
    EXPECT_FALSE(help::readHelpLines(folder.path()).has_value()); // a folder is no file
}

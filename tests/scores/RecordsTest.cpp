// The table's rules without a window: reading records, writing them,
// inserting a score and building list lines.
#include "scores/TopTen.h"

#include "ScoresTestUtil.h"

#include <QTextLayout>

#include <gtest/gtest.h>

#include <limits>

using scores::TopTen;
using scorestest::Entry;
using scorestest::former;
using scorestest::table;

namespace {

// Ten well-formed records, "speler1",19,2 down to "speler10",10,2, joined by the given line end,
// so one table can be checked with CRLF and with LF.
QByteArray tenRecords(const char* lineEnd) {
    QByteArray bytes;
    for (int k = 1; k <= 10; ++k)
        bytes += "\"speler" + QByteArray::number(k) + "\"," + QByteArray::number(20 - k) + ",2" + lineEnd;
    return bytes;
}

// What tenRecords reads into: place k holds "spelerk" with score 20 - k and level 2; for example
// place 1 holds "speler1" 19 2.
TopTen tenEntries() {
    TopTen t;
    for (int k = 1; k <= 10; ++k)
        t[k - 1] = {QStringLiteral("speler%1").arg(k), double(20 - k), 2};
    return t;
}

struct ReadCase {
    const char* what;
    QByteArray bytes;
    // The count readScoreBytes must return: the number of places it filled.
    int records;
    TopTen expected;  // read over former()
};

class ReadScoreBytes : public ::testing::TestWithParam<ReadCase> {};

// Starts from former(), whose every place is recognisable, so a place the reader wrongly
// overwrites or fails to keep shows in the comparison.
TEST_P(ReadScoreBytes, FillsTheEntriesTheFileReachesAndKeepsTheRest) {
    const ReadCase& c = GetParam();
    TopTen t = former();
    EXPECT_EQ(scores::readScoreBytes(c.bytes, t), c.records);
    EXPECT_EQ(t, c.expected);
}

// Each line stretches the score or the level. The "bad numbers and levels" case accepts only g, h,
// k and o: spaces around a number, a fraction, a leading plus, and a level written 2.0. Empty,
// signless, doubled-dot, exponent, infinite, NaN, 400-digit and fractional-level fields reject the
// whole record.
const QByteArray kBadNumbers = QByteArrayLiteral(
    "\"a\",x,1\r\n"
    "\"b\",1,\r\n"
    "\"c\",1.5.2,1\r\n"
    "\"d\",inf,1\r\n"
    "\"e\",nan,1\r\n"
    "\"f\",1e5,1\r\n"
    "\"g\", 7 ,2\r\n"
    "\"h\",12.5,1\r\n"
    "\"i\",1") + QByteArray(400, '0') + QByteArrayLiteral(",1\r\n"
    "\"j\",-,1\r\n"
    "\"k\",+3,1\r\n"
    "\"l\",3,.5\r\n"
    "\"m\",3,1e1\r\n"
    "\"n\",3,4294967298\r\n"
    "\"o\",2,2.0\r\n");

// Accepted records fill places 1, 2, ... in file order and rejected lines take no place. In
// "records cut short", Bram and Cas are rejected, so Dirk lands in place 2 and the count is 2.
// Reading stops after ten records, and places past the last record read keep their former values.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadScoreBytes,
    ::testing::Values(
        ReadCase{"ten records", tenRecords("\r\n"), 10, tenEntries()},
        ReadCase{"three records", "\"Anna\",12,1\r\n\"Bram\",7,2\r\n\"Cas\",3,1\r\n", 3,
                 table({{"Anna", 12, 1}, {"Bram", 7, 2}, {"Cas", 3, 1}}, former())},
        ReadCase{"more than ten", tenRecords("\r\n") + "\"elf\",5,1\r\n\"twaalf\",4,1\r\n", 10, tenEntries()},
        ReadCase{"LF only", tenRecords("\n"), 10, tenEntries()},
        ReadCase{"no final line end", "\"Anna\",12,1\r\n\"Bram\",7,2", 2,
                 table({{"Anna", 12, 1}, {"Bram", 7, 2}}, former())},
        ReadCase{"records cut short", "\"Anna\",12,1\r\n\"Bram\",7\r\n\"Cas\r\n\"Dirk\",3,1\r\n\"Eva\",", 2,
                 table({{"Anna", 12, 1}, {"Dirk", 3, 1}}, former())},
        ReadCase{"bad numbers and levels", kBadNumbers, 4,
                 table({{"g", 7, 2}, {"h", 12.5, 1}, {"k", 3, 1}, {"o", 2, 2}}, former())},
        ReadCase{"quotes and commas in names",
                 "\"zeg \"hoi\"\",3,1\r\n\"a,b\",4,2\r\n\"\",0,0\r\nzonder,1,1\r\n\"open,1,1\r\n\"\"\",2,2\r\n", 4,
                 table({{"zeg \"hoi\"", 3, 1}, {"a,b", 4, 2}, {"", 0, 0}, {"\"", 2, 2}}, former())},
        ReadCase{"Windows-1252 and UTF-8 names", "\"Ren\xE9 \x80\x9C\",5,1\r\n\"Zo\xC3\xAB\",4,1\r\n\"\x81\",1,1\r\n", 3,
                 table({{QString::fromUtf8("Ren\u00E9 \u20AC\u0153"), 5, 1},
                        {QString::fromUtf8("Zo\u00EB"), 4, 1},
                        {QString(QChar(0x81)), 1, 1}},
                       former())},
        ReadCase{"byte order mark and blank lines", "\xEF\xBB\xBF\"Anna\",12,1\r\n\r\n\n\"Bram\",7,2\r\n", 2,
                 table({{"Anna", 12, 1}, {"Bram", 7, 2}}, former())},
        ReadCase{"NUL bytes read as blanks",
                 QByteArray("\"An\0na\",12\0,1\0\r\n\0\0\0\0\r\n\"Bram\",\0 7,2\r\n\"Cas\",1\0002,1\r\n\"Dirk\",3,1", 59), 3,
                 table({{"An na", 12, 1}, {"Bram", 7, 2}, {"Dirk", 3, 1}}, former())},
        ReadCase{"empty file", "", 0, former()},
        ReadCase{"no record at all", QByteArray("\0\xFF\"\n,,\r\r\n\",\",\n\"", 15), 0, former()}),
    [](const auto& info) {
        // Generated test names may hold only letters, digits and underscores, so every other
        // character of the description becomes '_'; "LF only" becomes "LF_only".
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The writer always emits ten records: the given three, then seven empty ones ("",0,0). Each ends
// in CRLF, names are UTF-8, and scores are in short decimal form (12, 2.5).
TEST(WriteScoreBytes, TenRecordsBestFirstWithCrLf) {
    const TopTen t = table({{"vriendje", 12, 1}, {"Zo\u00EB", 7, 2}, {"half", 2.5, 1}});
    const QByteArray expected = QByteArrayLiteral("\"vriendje\",12,1\r\n\"Zo\xC3\xAB\",7,2\r\n\"half\",2.5,1\r\n") +
                                QByteArrayLiteral("\"\",0,0\r\n").repeated(7);
    EXPECT_EQ(scores::scoreFileBytes(t), expected);
    // The first record takes bytes 0 to 14. A CRLF at index 15 therefore means no byte order mark
    // or other prefix is written before it.
    EXPECT_EQ(scores::scoreFileBytes(t).indexOf("\r\n"), 15);  // "vriendje",12,1 is 15 characters
}

// The writer mends names instead of failing. Double quotes become single quotes, and each CR, LF,
// tab, NUL, U+0085 and U+2028 becomes a space, so "\r\n" turns into two spaces. Names longer than
// kMaxNameLength are cut.
TEST(WriteScoreBytes, NamesThatWouldBreakTheRecordAreMended) {
    const QString longName(10000, QLatin1Char('x'));
    // A pair of surrogates across the cut goes whole.
    const QString pairAtCut = QString(scores::kMaxNameLength - 1, QLatin1Char('p')) + QString::fromUtf8("\U0001F600");
    TopTen t = table({{"zeg \"hoi\"", 3, 1},
                      {QStringLiteral("a\r\nb\tc") + QChar(0) + QChar(0x85) + "d" + QChar(0x2028) + "e", 2, 1},
                      {longName, 1, 2},
                      {pairAtCut, 1, 1}});
    TopTen back;
    // Reading the bytes back checks that every mended name still parses as exactly one record.
    ASSERT_EQ(scores::readScoreBytes(scores::scoreFileBytes(t), back), 10);
    EXPECT_EQ(back[1 - 1].name, "zeg 'hoi'");
    EXPECT_EQ(back[2 - 1].name, "a  b c  d e");
    EXPECT_EQ(back[3 - 1].name, longName.left(scores::kMaxNameLength));  // what ten records can take stays small
    // The name is kMaxNameLength - 1 letters plus two UTF-16 units. A cut at kMaxNameLength would
    // keep only the pair's first half, so the whole pair is dropped and the name is one unit
    // shorter.
    EXPECT_EQ(back[4 - 1].name, pairAtCut.left(scores::kMaxNameLength - 1));
    // Exactly ten CRLFs show that the line breaks in the second name added no records.
    EXPECT_EQ(scores::scoreFileBytes(t).count("\r\n"), 10);
}

// A name with non-ASCII text, a comma, a maximum-length name, a fraction, a fifteen-digit score
// and a U+FEFF inside a name (not at the file start) all survive writing and reading unchanged.
// The padding records also replace former()'s places 9 and 10.
TEST(WriteScoreBytes, RoundTripKeepsEveryValue) {
    const TopTen t = table({{"vriendje", 12, 1},
                            {QString::fromUtf8("Ren\u00E9 \u20AC \U0001F600"), 11, 2},
                            {"met, komma", 10, 1},
                            {QString(scores::kMaxNameLength, QLatin1Char('y')), 9, 2},
                            {"breuk", 8.125, 1},
                            {"groot", 123456789012345, 2},
                            {QStringLiteral("\uFEFFonzichtbaar"), 7, 1},
                            {"", 0, 0}});
    TopTen back = former();
    ASSERT_EQ(scores::readScoreBytes(scores::scoreFileBytes(t), back), 10);
    EXPECT_EQ(back, t);
}

// Zero, including negative zero, prints as "0". Large values print without an exponent, so 1e21
// becomes 22 digits.
TEST(NumberText, ShortestDecimalText) {
    EXPECT_EQ(scores::numberText(12), "12");
    EXPECT_EQ(scores::numberText(0), "0");
    EXPECT_EQ(scores::numberText(-0.0), "0");
    EXPECT_EQ(scores::numberText(2.5), "2.5");
    EXPECT_EQ(scores::numberText(0.1), "0.1");
    EXPECT_EQ(scores::numberText(1e21), "1000000000000000000000");
}

// Leading spaces are skipped and text after the number is ignored. A caption that does not start
// with a number, or is empty, reads as 0.
TEST(LeadingNumber, ReadsTheCaptionsLeadingNumber) {
    EXPECT_EQ(scores::leadingNumber(""), 0);
    EXPECT_EQ(scores::leadingNumber("12"), 12);
    EXPECT_EQ(scores::leadingNumber(" 7 punten"), 7);
    EXPECT_EQ(scores::leadingNumber("3.5x"), 3.5);
    EXPECT_EQ(scores::leadingNumber("punten"), 0);
}

// Place 10 holds 1; places 3 to 5 hold 8.
TopTen ladder() {
    TopTen t;
    // Three equal eights let the insert tests check that a new score goes below the entries it
    // ties.
    const double s[] = {10, 9, 8, 8, 8, 5, 4, 3, 2, 1};
    for (int k = 1; k <= 10; ++k)
        t[k - 1] = {QStringLiteral("p%1").arg(k), s[k - 1], 1};
    return t;
}

struct InsertCase {
    const char* caption;
    int position;  // 0: table unchanged
};

class InsertEntry : public ::testing::TestWithParam<InsertCase> {};

// Places above the returned position keep their entries. That position holds "nieuw" with level 2,
// and each place below holds the entry from one place higher, so the old tenth entry falls out.
TEST_P(InsertEntry, GoesBelowEqualScoresAndDropsTheFormerTenth) {
    const InsertCase& c = GetParam();
    const TopTen before = ladder();
    TopTen t = before;
    const double s = scores::leadingNumber(QString::fromUtf8(c.caption));
    EXPECT_EQ(scores::insertEntry(t, "nieuw", s, 2), c.position);
    if (c.position == 0) {
        EXPECT_EQ(t, before);
        return;
    }
    for (int k = 1; k <= 10; ++k) {
        // For position 6: places 1 to 5 are unchanged, place 6 is new, and place 7 holds the
        // former p6 (score 5), and so on down to place 10, which holds the former p9.
        const int from = k < c.position ? k : k - 1;
        if (k == c.position)
            EXPECT_EQ(t[k - 1], (scores::Entry{"nieuw", s, 2}));
        else
            EXPECT_EQ(t[k - 1], before[from - 1]) << k;
    }
}

// "8" ties places 3 to 5, so the entry goes to place 6. "2" ties place 9 and beats place 10 (score
// 1), so it takes place 10. "1" only ties place 10 and the empty caption reads 0, so both return
// 0.
INSTANTIATE_TEST_SUITE_P(Positions, InsertEntry,
                         ::testing::Values(InsertCase{"1", 0},       // equal to entry 10
                                           InsertCase{"", 0},        // empty caption reads 0
                                           InsertCase{"2", 10},      // one more, equal to entry 9
                                           InsertCase{"8", 6},       // below the three eights
                                           InsertCase{" 7 pt", 6},   // leading number of the caption
                                           InsertCase{"11", 1}));    // above all

// Starting from a default table, a score of 1 already takes place 1. Each higher total then goes
// above the rest, leaving 5 down to 1 in the first five places.
TEST(InsertEntry, FiveSolvedExercisesFillFivePlaces) {
    TopTen t;
    for (int total = 1; total <= 5; ++total)
        scores::insertEntry(t, "Anna", total, 1);
    EXPECT_EQ(t, table({{"Anna", 5, 1}, {"Anna", 4, 1}, {"Anna", 3, 1}, {"Anna", 2, 1}, {"Anna", 1, 1}}));
}

struct LineCase {
    Entry entry;
    int k;
    QString line;
};

class ListLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ListLine, IsBuiltExactly) {
    const LineCase& c = GetParam();
    EXPECT_EQ(scores::listLine(c.entry, c.k), c.line);
}

// k25 exactly fills the name's room. k26 is one character too long, so it is cut to 24 characters
// plus an ellipsis.
const QString k25 = QString(25, QLatin1Char('n'));
const QString k26 = QString(26, QLatin1Char('n'));

// Rank and dot fill three characters, so "10." has no space after it. The name and its padding
// fill 27, so the score starts at index 30; four spaces and the level follow. At most 25 name
// characters are shown, so at least two spaces always separate name and score.
INSTANTIATE_TEST_SUITE_P(
    Edges, ListLine,
    ::testing::Values(
        LineCase{{"vriendje", 12, 1}, 1, "1. vriendje" + QString(19, ' ') + "12    1"},
        LineCase{{"Bram", 7, 2}, 2, "2. Bram" + QString(23, ' ') + "7    2"},
        LineCase{{k25, 3, 1}, 5, "5. " + k25 + "  3    1"},
        LineCase{{k26, 3, 1}, 6, "6. " + k26.left(24) + QChar(0x2026) + "  3    1"},
        LineCase{{"Eva", 4, 2}, 10, "10.Eva" + QString(24, ' ') + "4    2"},
        LineCase{{"", 0, 0}, 3, "3. " + QString(27, ' ') + "0    0"},
        LineCase{{"", 0, 0}, 10, "10." + QString(27, ' ') + "0    0"},
        LineCase{{"breuk", 2.5, 1}, 4, "4. breuk" + QString(22, ' ') + "2.5    1"}));

TEST(ListLine, AlignmentOfTheColumns) {
    const TopTen t = table({{"vriendje", 12, 1}, {k25, 3, 1}, {k26, 3, 1}});
    const auto line = [&t](int k) { return scores::listLine(t[k - 1], k); };
    // 30 characters before the score, plus two digits, four spaces and one level digit, make 37.
    EXPECT_EQ(line(1).size(), 37);
    EXPECT_EQ(line(1).indexOf("12"), 30);  // score in position 31
    EXPECT_EQ(line(2).lastIndexOf("3"), 30);
    EXPECT_EQ(line(3).lastIndexOf("3"), 30);  // a longer name ends in an ellipsis
    // a two-digit score moves the level one place to the right
    EXPECT_EQ(line(1).lastIndexOf('1') - line(2).lastIndexOf('1'), 1);
    // However long the name, score and level keep their columns.
    const QString longName(10000, QLatin1Char('z'));
    // A name of any length is cut to the same 24 characters plus an ellipsis.
    EXPECT_EQ(scores::listLine({longName, 1, 1}, 1), "1. " + longName.left(24) + QChar(0x2026) + "  1    1");
    // Twenty-three letters put the surrogate pair at indices 23 and 24, so the 24-character cut
    // falls inside it. The score must still start at index 30.
    const QString pairAtCut = QString(23, QLatin1Char('p')) + QString::fromUtf8("\U0001F600xyz");
    EXPECT_EQ(scores::listLine({pairAtCut, 5, 2}, 1).indexOf("5    2"), 30);
}

struct NameCase {
    QString typed;
    QString kept;
};

class StorableName : public ::testing::TestWithParam<NameCase> {};

// storableName must also return its own output unchanged. The name must survive a write and a read
// as a single record.
TEST_P(StorableName, KeepsOneLineThatTheFileHoldsAsIs) {
    const NameCase& c = GetParam();
    const QString name = scores::storableName(c.typed);
    EXPECT_EQ(name, c.kept);
    EXPECT_EQ(scores::storableName(name), name);  // stored as shown
    const TopTen t = table({{name, 0, 0}});
    TopTen back;
    EXPECT_EQ(scores::readScoreBytes(scores::scoreFileBytes(t), back), 10);
    EXPECT_EQ(back[0].name, name) << "read back as one record";
}

// The last case holds only because the cut falls inside the surrogate pair, which is then dropped
// whole, leaving the 99 letters.
INSTANTIATE_TEST_SUITE_P(
    Typed, StorableName,
    ::testing::Values(NameCase{"Anna", "Anna"},
                      NameCase{"Anna\r\n", "Anna  "},
                      NameCase{"Anna\nde\tVries", "Anna de Vries"},
                      NameCase{QStringLiteral("Anna") + QChar(0x2029) + "Bram" + QChar(0x85), "Anna Bram "},
                      NameCase{"zeg \"hoi\"", "zeg 'hoi'"},
                      NameCase{QString(200, QLatin1Char('q')), QString(scores::kMaxNameLength, QLatin1Char('q'))},
                      NameCase{QString(99, QLatin1Char('q')) + QString::fromUtf8("\U0001F600"),
                               QString(99, QLatin1Char('q'))}));

// The longest table the writer can make reads back whole within the bound.
TEST(ReadBound, TheLongestTableTheWriterMakesFitsTheBound) {
    // Every place is at its widest: kMaxNameLength three-byte characters, negative extremes whose
    // plain decimal text runs to hundreds of digits, and the most negative int as level. A byte
    // order mark is added in front as well.
    TopTen t;
    for (int k = 1; k <= 10; ++k)
        t[k - 1] = {QString(scores::kMaxNameLength, QChar(0x20AC)),  // 3 bytes each
                    k % 2 ? -2.2250738585072014e-308 : -1.7976931348623157e308, std::numeric_limits<int>::min()};
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + scores::scoreFileBytes(t);
    EXPECT_LE(bytes.size(), scores::kMaxScoreFileBytes);
    TopTen back;
    bool whole = false;
    // The flag must come back true for the writer's largest output plus a byte order mark.
    EXPECT_EQ(scores::readScoreBytes(bytes, back, &whole), 10);
    EXPECT_TRUE(whole);
    EXPECT_EQ(back, t);
}

} // namespace

// Where a character of a line shows, from the left, laid out left to right
// as the list lays its lines.
qreal shownAt(const QString& line, qsizetype index) {
    // Lays the line out as one left-to-right paragraph and returns the x position before the
    // character at index. Comparing these gives the visual order of the columns after
    // bidirectional reordering.
    QTextLayout layout(line);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine text = layout.createLine();
    layout.endLayout();
    return text.cursorToX(static_cast<int>(index));
}

// Right-to-left names, and names with direction marks typed in (an override,
// a stray isolate end), keep rank, score and level in their columns.
class ListLineDirection : public ::testing::TestWithParam<const char*> {};

TEST_P(ListLineDirection, KeepsTheNumbersInTheirColumns) {
    const QString typed = QString::fromUtf8(GetParam());
    const QString line = scores::listLine({typed, 12, 3}, 1);
    const qsizetype nameAt = line.indexOf(QLatin1Char(' ')) + 1, scoreAt = line.indexOf(QLatin1String("12")),
                    levelAt = line.lastIndexOf(QLatin1Char('3'));
    ASSERT_GT(scoreAt, nameAt);
    // Rank, name, score and level from left to right.
    EXPECT_LT(shownAt(line, 0), shownAt(line, nameAt));
    EXPECT_LT(shownAt(line, nameAt), shownAt(line, scoreAt));
    EXPECT_LT(shownAt(line, scoreAt), shownAt(line, levelAt));
    // The score starts in the same column as after a Latin name.
    EXPECT_EQ(line.mid(scoreAt), scores::listLine({QStringLiteral("Sara"), 12, 3}, 1).mid(30));
}

// The cases are a right-to-left name, a Latin name after a right-to-left override, an isolate end
// after a right-to-left name, an isolate opened and never closed, and an embedding closed in
// mid-name.
INSTANTIATE_TEST_SUITE_P(Names, ListLineDirection,
                         ::testing::Values("سارة", "\u202eSara", "سارة\u2069", "\u2067Sara", "\u202bسا\u202cرة"));

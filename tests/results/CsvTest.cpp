// The CSV export as a spreadsheet and a CSV reader meet it.
#include "ResultsTestUtil.h"
#include "results/Csv.h"
#include "results/Store.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using results::Ending;
using results::ExerciseRecord;

namespace {

// A fixed base record. Its offset of 3600 seconds is written as +01:00, and each pick is written
// as its second value.
ExerciseRecord exercise(const QString& child) {
    ExerciseRecord r;
    r.id = QStringLiteral("x");
    r.child = child;
    r.began = QDateTime(QDate(2025, 1, 6), QTime(9, 7, 3), Qt::OffsetFromUTC, 3600);
    r.level = game::Level::UpTo10;
    r.target = 7;
    r.cards = {3, 4, 1, 2, 5, 6, 7, 8, 9, 10};
    r.picks = {{0, 3, 1200}, {1, 4, 2345}};
    r.ending = Ending::Solved;
    r.durationMs = 2345;
    r.points = 1;
    return r;
}

// writeCsv runs into an in-memory buffer; a failure is reported, but the bytes are returned anyway
// so the comparison that follows still shows them.
QByteArray csvOf(const std::vector<ExerciseRecord>& records) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(results::writeCsv(buffer, records));
    return buffer.data();
}

TEST(Csv, LinesSaySoWhatTheExerciseWas) {
    ExerciseRecord summer = exercise(QStringLiteral("Bram"));
    summer.began = QDateTime(QDate(2025, 7, 1), QTime(23, 5, 0), Qt::OffsetFromUTC, -(3 * 3600 + 1800));
    summer.level = game::Level::From10To20;
    summer.timed = true;
    summer.target = 18;
    summer.cards = {10, 8, 1, 1, 2, 3, 4, 5, 6, 7};
    summer.picks = {{0, 10, 900}, {1, 8, 1500}, {1, 8, 2100}};
    summer.ending = Ending::Overshot;
    summer.durationMs = 2100;
    summer.points = 0;
    ExerciseRecord late = exercise(QStringLiteral("Noor"));
    late.began = QDateTime(QDate(2025, 3, 2), QTime(0, 0, 1), Qt::UTC);
    late.timed = true;
    late.picks.clear();
    late.ending = Ending::TimeUp;
    late.durationMs = 10000;
    late.points = 0;
    ExerciseRecord stopped = exercise(QStringLiteral("Sanne"));
    stopped.picks.resize(1);
    stopped.ending = Ending::Stopped;
    stopped.durationMs = 800;
    stopped.points = 0;

    const QByteArray csv = csvOf({exercise(QStringLiteral("Sanne")), summer, late, stopped});
    // The expected bytes start with the UTF-8 byte order mark, separate fields with semicolons and
    // end lines with CRLF. Picks {0,10},{1,8},{1,8} become "10 8 8", no picks give an empty field,
    // UTC is written as +00:00, and -(3*3600+1800) as -03:30. Solved, Overshot, TimeUp and Stopped
    // become PRIMA, OEPS, SORRY and gestopt, and the two levels become 1 and 2.
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "speler;begin;niveau;tegen_de_tijd;getal;kaarten;gekozen;uitkomst;duur_ms;punten\r\n"
              "Sanne;2025-01-06T09:07:03+01:00;1;nee;7;3 4 1 2 5 6 7 8 9 10;3 4;PRIMA;2345;1\r\n"
              "Bram;2025-07-01T23:05:00-03:30;2;ja;18;10 8 1 1 2 3 4 5 6 7;10 8 8;OEPS;2100;0\r\n"
              "Noor;2025-03-02T00:00:01+00:00;1;ja;7;3 4 1 2 5 6 7 8 9 10;;SORRY;10000;0\r\n"
              "Sanne;2025-01-06T09:07:03+01:00;1;nee;7;3 4 1 2 5 6 7 8 9 10;3;gestopt;800;0\r\n");
}

// readBack is the name expected after reading: the name itself, or the name with an apostrophe in
// front.
struct NameCase {
    const char* what;
    QString name;
    QString readBack; // what a reader and a spreadsheet then show
};

// Names that start with =, +, -, @, a tab or a CR gain a leading apostrophe. One that already
// starts with an apostrophe, or has a blank before the =, does not. Quotes, semicolons and line
// breaks must come back unchanged.
std::vector<NameCase> names() {
    return {
        {"plain", "Sanne", "Sanne"},
        {"quotes", "Jan \"de Grote\"", "Jan \"de Grote\""},
        {"semicolons", "Sanne;Bram;", "Sanne;Bram;"},
        {"line_feed", "Sanne\nBram", "Sanne\nBram"},
        {"cr_lf", "Sanne\r\nBram", "Sanne\r\nBram"},
        {"formula", "=HYPERLINK(\"x\";\"y\")", "'=HYPERLINK(\"x\";\"y\")"},
        {"plus", "+31 6 1234", "'+31 6 1234"},
        {"minus", "-2+3", "'-2+3"},
        {"at", "@SUM(A1)", "'@SUM(A1)"},
        {"tab", "\t=1", "'\t=1"},
        {"carriage_return", "\r=1", "'\r=1"},
        {"apostrophe", "'t Hart", "'t Hart"},
        {"formula_after_a_blank", " =1", " =1"},
        {"non_ascii", "Zoë Ürün Łucja 日本 🙂", "Zoë Ürün Łucja 日本 🙂"},
        {"empty", "", ""},
    };
}

// Row 0 is the header, split from kCsvHeader on semicolons; the following rows are csvValues for
// each record, in order.
QList<QStringList> expectedRows(const std::vector<ExerciseRecord>& records) {
    QList<QStringList> rows{QString::fromLatin1(results::kCsvHeader).split(QLatin1Char(';'))};
    for (const ExerciseRecord& r : records)
        rows << results::csvValues(r);
    return rows;
}

TEST(Csv, NamesSurviveTheRoundTripThroughAReader) {
    std::vector<ExerciseRecord> records;
    for (const NameCase& c : names())
        records.push_back(exercise(c.name));
    const QByteArray csv = csvOf(records);
    bool ok = false;
    const std::vector<QStringList> rows = results::readCsv(csv, &ok);
    ASSERT_TRUE(ok);
    const QList<QStringList> expected = expectedRows(records);
    ASSERT_EQ(rows.size(), size_t(expected.size()));
    // Row i holds names()[i-1], because row 0 is the header. Column 0 is checked against readBack
    // and the other columns against csvValues.
    for (size_t i = 1; i < rows.size(); ++i) {
        const NameCase& c = names()[i - 1];
        EXPECT_EQ(rows[i].value(0), c.readBack) << c.what;
        EXPECT_EQ(rows[i].mid(1), expected[qsizetype(i)].mid(1)) << c.what;
    }

    // And through Python's csv module, as a spreadsheet script would read it.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The in-house reader has already been checked by this point, so skipping leaves only the
    // check with Python untested.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("export.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(csv);
    file.close();
    QProcess reader;
    // utf-8-sig drops the byte order mark, newline='' keeps the CRLF inside quoted names intact,
    // and strict=True makes a badly quoted field an error. The rows come back as a JSON array.
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv, json, sys\n"
                                         "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                         "    json.dump(list(csv.reader(f, delimiter=';', strict=True)), sys.stdout)\n"),
                          file.fileName()});
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QJsonArray read = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    ASSERT_EQ(read.size(), expected.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        QStringList row;
        for (const auto& v : read[i].toArray())
            row << v.toString();
        const QString what = i == 0 ? QStringLiteral("header") : QString::fromLatin1(names()[size_t(i - 1)].what);
        EXPECT_EQ(row.value(0), i == 0 ? QStringLiteral("speler") : names()[size_t(i - 1)].readBack) << what.toStdString();
        EXPECT_EQ(row.mid(1), expected[i].mid(1)) << what.toStdString();
    }
}

// On an open quote, the reader still returns the row read so far. The unclosed field holds
// everything after the quote, CRLF included, and ok is set to false.
TEST(Csv, TheReaderTellsAnOpenQuote) {
    bool ok = true;
    const auto rows = results::readCsv("a;\"b\r\nc", &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (QStringList{"a", "b\r\nc"}));
}

// 40 exercises, cycling through six names, each meant to need quoting or an apostrophe. When n is
// a multiple of both 5 and 7, as 35 is, the later +13:00 offset replaces -05:30. Exercise 40 is
// moved to a day far ahead.
TEST(Csv, TheStoreExportsEveryExerciseOldestFirst) {
    QTemporaryDir dir;
    results::Store::Options options;
    options.path = dir.filePath(QStringLiteral("results.sqlite"));
    results::Store store(options);
    std::mt19937 rng(8);
    std::vector<ExerciseRecord> played;
    const QStringList children{QStringLiteral("=Sanne"), QStringLiteral("Bram;\"B\""), QStringLiteral("Ayşe\nÖzil"),
                               QStringLiteral("@Noor"), QStringLiteral("-Tim"), QStringLiteral("Zoë")};
    for (int n = 1; n <= 40; ++n) {
        QDateTime at = resultstest::dutchTime(0, 9, n);
        // Offsets west of UTC and across the date line, and a day far ahead.
        if (n % 5 == 0)
            at = at.toOffsetFromUtc(-(5 * 3600 + 30 * 60));
        if (n % 7 == 0)
            at = at.toOffsetFromUtc(13 * 3600);
        if (n == 40)
            at = QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, -3600);
        played.push_back(resultstest::playedExercise(rng, n, children[n % children.size()], QStringLiteral("s"), at));
        store.record(played.back());
    }
    const QString file = dir.filePath(QStringLiteral("uit.csv"));
    results::StoreRows rows(store);
    const results::ExportResult result = results::exportCsv(rows, file);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.exercises, 40);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The exported file must match, byte for byte, writeCsv over the records in the order they
    // were played.
    EXPECT_EQ(bytes, csvOf(played));
    // Line by line as csvValues has each exercise.
    const std::vector<QStringList> lines = results::readCsv(bytes);
    ASSERT_EQ(lines.size(), played.size() + 1);
    for (size_t i = 0; i < played.size(); ++i) {
        // csvValues gives the bare values, but the reader returns what was written. Wherever
        // csvField puts an apostrophe first, whether bare or just inside the opening quote, the
        // expected value gets one too; for example, =Sanne is read back as '=Sanne.
        QStringList expected = results::csvValues(played[i]);
        // What a spreadsheet would take for a formula keeps its apostrophe.
        for (QString& value : expected)
            if (results::csvField(value).startsWith(QLatin1Char('\'')) ||
                results::csvField(value).startsWith(QLatin1String("\"'")))
                value.prepend(QLatin1Char('\''));
        EXPECT_EQ(lines[i + 1], expected) << i;
    }

    // A file that cannot be made fails, and says where.
    const results::ExportResult failed = results::exportCsv(rows, dir.filePath(QStringLiteral("no/such/folder/uit.csv")));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains(QStringLiteral("uit.csv"))) << failed.error.toStdString();
}

} // namespace

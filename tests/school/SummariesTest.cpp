// The figures of the grown-ups' view from the classroom server's summaries,
// as the game's own record has them for the same exercises; and the
// summaries built once from the exercises a server already held.
#include "../results/ResultsTestUtil.h"
#include "../results/SameFigures.h"
#include "results/ClassroomServer.h"
#include "results/Csv.h"
#include "results/ServerSender.h"
#include "results/Store.h"
#include "school/SchoolTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using results::ExerciseRecord;
using testsupport::PostgresServer;

namespace {

// A class's fortnight: some children on some days only, two sessions on
// some days, names typed in other spellings, a day of stopped exercises
// only, slow ones past one and past ten minutes, and a computer west of UTC
// whose evening is the next day in UTC.
std::vector<ExerciseRecord> aFortnight() {
    // The fixed seed gives every call the same sequence of draws and so the same list of records;
    // the first test relies on that when it hands the fortnight in a second time.
    std::mt19937 rng(29);
    std::vector<ExerciseRecord> played;
    const QStringList children{"Sanne", "Bram", "Noor", "Ayşe", "Tim"};
    int n = 0;
    for (int day = 0; day < 14; ++day) {
        for (const QString& child : children) {
            // About three days in ten a child is skipped, so some children play on some days only.
            if (std::bernoulli_distribution(0.3)(rng))
                continue;
            const int sessions = std::uniform_int_distribution<int>(1, 2)(rng);
            for (int s = 0; s < sessions; ++s) {
                // The second session types the name lower-cased and padded, e.g. "Bram" becomes "
                // bram ", so the figures must count both spellings as one child.
                const QString typed = s == 1 ? QStringLiteral(" %1 ").arg(child.toLower()) : child;
                // The session id comes from the child, day and session number, so repeated calls
                // give the same ids.
                const QString session = schooltest::uuidFor(QStringLiteral("%1-%2-%3").arg(child).arg(day).arg(s));
                // The first session starts at 9 and the second at 13 (9 + 4 × 1), each at a random
                // minute from 0 to 59.
                QDateTime at = resultstest::dutchTime(day, 9 + 4 * s, int(rng() % 60));
                // Tim plays at 22:30 at UTC−5, which is 03:30 UTC the next day; both of his
                // sessions start then.
                if (child == u"Tim")
                    at = QDateTime(at.date(), QTime(22, 30), Qt::OffsetFromUTC, -5 * 3600);
                // Each session has 1 to 12 exercises, counted down.
                for (int i = std::uniform_int_distribution<int>(1, 12)(rng); i > 0; --i) {
                    ExerciseRecord r = resultstest::playedExercise(rng, ++n, typed, session, at);
                    // Every exercise of day 3 is stopped, giving a day with stopped exercises
                    // only.
                    if (day == 3)
                        r.ending = results::Ending::Stopped;
                    // Every 17th exercise, if solved, gets more than a minute, e.g. n = 17 gives
                    // 60,000 + 16,949 = 76,949 ms.
                    if (n % 17 == 0 && r.ending == results::Ending::Solved)
                        r.durationMs = 60'000 + 997 * n;
                    // Every 41st solved exercise takes 700,000 ms, 11 min 40 s; when n is a
                    // multiple of both 17 and 41, as 697 is, this value wins because it is set
                    // last.
                    if (n % 41 == 0 && r.ending == results::Ending::Solved)
                        r.durationMs = 700'000;
                    // The next exercise starts 1.5 s after this one ends, so exercises in a
                    // session never overlap.
                    at = at.addMSecs(r.durationMs + 1500);
                    played.push_back(r);
                }
            }
        }
    }
    // A name that a spreadsheet or PostgreSQL's CSV must quote, or would take for a formula.
    for (const QString& child : {QStringLiteral("Jan, \"de Grote\""), QStringLiteral("=1+1"), QStringLiteral("Mo;Li")}) {
        // Day 15 falls after the fortnight's days 0 to 13.
        QDateTime at = resultstest::dutchTime(15, 10, 0);
        for (int i = 0; i < 3; ++i) {
            // Each of these names has one session of three exercises, its id made from the name.
            ExerciseRecord r = resultstest::playedExercise(rng, ++n, child, schooltest::uuidFor(child), at);
            at = at.addMSecs(r.durationMs + 1500);
            played.push_back(r);
        }
    }
    // In the order they began, as one computer records them.
    std::stable_sort(played.begin(), played.end(),
                     [](const ExerciseRecord& a, const ExerciseRecord& b) { return a.began < b.began; });
    return played;
}

// Each test gets a fresh server with classroom "s" and a local store in a temporary directory
// holding the fortnight, all of it already sent to the server.
class Summaries : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a usable PostgreSQL the tests are skipped, not failed.
        if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(server.start() && server.createClassroom({QStringLiteral("s")})) << server.error().toStdString();
        results::Store::Options options;
        options.path = dir.filePath(QStringLiteral("results.sqlite"));
        store = std::make_unique<results::Store>(options);
        for (const ExerciseRecord& r : aFortnight())
            store->record(r);
        // Waiting here makes every recorded exercise visible to the sender before it starts.
        store->waitForWrites();
        results::SenderOptions sending;
        sending.database = server.connectionString(PostgresServer::computersLogin(QStringLiteral("s")),
                                                   PostgresServer::computersPassword(QStringLiteral("s")));
        // A batch size of 37 makes the exercises reach the server over several batches rather than
        // one.
        sending.batchSize = 37;
        results::ServerSender sender(*store, sending);
        sender.start();
        // An empty pending list means the sender has handed in everything the store held.
        ASSERT_TRUE(schooltest::waitUntil([&] { return store->pending(10).empty(); }));
        sender.stop();
    }

    // Every figure, for the class and for each child as a grown-up may type it.
    void expectTheSameFigures() {
        results::ClassroomReader teacher(server.connectionString(PostgresServer::teacherLogin(QStringLiteral("s")),
                                                                 PostgresServer::teacherPassword(QStringLiteral("s"))));
        // The children are typed as grown-ups might, "BRAM" or "ayşe " with a trailing space, plus
        // "Niemand", who never played; nullopt stands for the whole class.
        for (const std::optional<QString>& child :
             {std::optional<QString>(), std::optional<QString>(QStringLiteral("Sanne")),
              std::optional<QString>(QStringLiteral("BRAM")), std::optional<QString>(QStringLiteral("ayşe ")),
              std::optional<QString>(QStringLiteral("Tim")), std::optional<QString>(QStringLiteral("Niemand"))}) {
            SCOPED_TRACE(child.value_or(QStringLiteral("the class")).toStdString());
            results::Statistics fromServer;
            ASSERT_EQ(teacher.statistics(child, &fromServer), results::ExerciseRows::Reading::Ok)
                << teacher.errorText().toStdString();
            results::Statistics local = store->statistics(child);
            // Both ids are rewritten in one brace-less form, so how either side writes a UUID
            // cannot count as a difference.
            for (ExerciseRecord& e : local.lastSession)
                e.id = QUuid::fromString(e.id).toString(QUuid::WithoutBraces);
            for (ExerciseRecord& e : fromServer.lastSession)
                e.id = QUuid::fromString(e.id).toString(QUuid::WithoutBraces);
            resultstest::expectSameFigures(fromServer, local);
            // For the class, stopped exercises (all of day 3) must be present, so the comparison
            // covers them.
            if (!child)
                EXPECT_GT(fromServer.total.stopped, 0);
        }
    }

    // Members are destroyed in reverse order, so the store closes before the directory holding its
    // file goes away.
    QTemporaryDir dir;
    PostgresServer server;
    std::unique_ptr<results::Store> store;
};

TEST_F(Summaries, TheServersFiguresAreTheLocalRecordsForTheSameExercises) {
    expectTheSameFigures();
    // Handed in again (a lost confirmation): counted once.
    const std::optional<QString> before =
        server.psql(QStringLiteral("SELECT sum(exercises) FROM telkiran.day_summary"), QStringLiteral("telkiran"));
    results::SenderOptions again;
    again.database = server.connectionString(PostgresServer::computersLogin(QStringLiteral("s")),
                                             PostgresServer::computersPassword(QStringLiteral("s")));
    // A fresh fortnight holds the same records as the store, so the sender hands in every exercise
    // a second time.
    schooltest::FakePending source;
    for (const ExerciseRecord& r : aFortnight())
        source.add(r);
    results::ServerSender sender(source, again);
    sender.start();
    ASSERT_TRUE(schooltest::waitUntil([&] { return source.waiting() == 0; }));
    sender.stop();
    // The number of exercises in the day summaries must not grow from the resend.
    EXPECT_EQ(server.psql(QStringLiteral("SELECT sum(exercises) FROM telkiran.day_summary"), QStringLiteral("telkiran")),
              before);
    expectTheSameFigures();
}

TEST_F(Summaries, AreBuiltOnceFromTheExercisesOfAServerMadeBeforeThem) {
    // A server of before the summaries: its exercises, and no summaries.
    ASSERT_TRUE(server.psql(QStringLiteral("DELETE FROM telkiran.day_summary; DELETE FROM telkiran.target_summary;"
                                           " DELETE FROM telkiran.solve_time;"),
                            QStringLiteral("telkiran")))
        << server.error().toStdString();
    // The summaries script from the source tree rebuilds the three emptied tables from the
    // exercises already on the server.
    ASSERT_TRUE(server.psqlFile(QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran-summaries.sql"),
                                QStringLiteral("telkiran")))
        << server.error().toStdString();
    expectTheSameFigures();
    // Run again by mistake: the same figures, nothing counted twice.
    ASSERT_TRUE(server.psqlFile(QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran-summaries.sql"),
                                QStringLiteral("telkiran")))
        << server.error().toStdString();
    expectTheSameFigures();
}

// A file that cannot be opened reads as empty bytes.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(Summaries, TheServersExportIsTheComputersByteForByte) {
    const QString local = dir.filePath(QStringLiteral("local.csv"));
    // The store's rows feed the same export that the server's reader feeds below.
    results::StoreRows rows(*store);
    const results::ExportResult here = results::exportCsv(rows, local);
    ASSERT_TRUE(here.ok) << here.error.toStdString();

    // Other computers of the class had the names typed otherwise before: the
    // export names every exercise of a child as the latest one does, as the
    // computer's record does.
    ASSERT_TRUE(server.psql(QStringLiteral("UPDATE telkiran.exercises e SET child = ' ' || upper(child) WHERE began <"
                                           " (SELECT max(f.began) FROM telkiran.exercises f"
                                           "  WHERE telkiran.child_key(f.child) = telkiran.child_key(e.child))"),
                            QStringLiteral("telkiran")))
        << server.error().toStdString();

    // After the rename, only each child's latest exercise keeps the computer's spelling; older
    // rows of Sanne, for example, read " SANNE". The byte comparison holds only if the export
    // names them all by the latest.
    results::ClassroomReader teacher(server.connectionString(PostgresServer::teacherLogin(QStringLiteral("s")),
                                                             PostgresServer::teacherPassword(QStringLiteral("s"))));
    const QString far = dir.filePath(QStringLiteral("server.csv"));
    // Both start at −1, so a callback that is never called shows as a mismatch.
    qint64 told = -1;
    qint64 lastProgress = -1;
    results::ExportControl control;
    control.started = [&](qint64 total) { told = total; };
    control.progress = [&](qint64 written) { lastProgress = written; };
    const results::ExportResult there = results::exportCsv(teacher, far, control);
    ASSERT_TRUE(there.ok) << there.error.toStdString();

    // The count reported by the server's export, its started total and its last progress must all
    // equal the local export's count.
    EXPECT_EQ(there.exercises, here.exercises);
    EXPECT_EQ(told, here.exercises);
    EXPECT_EQ(lastProgress, here.exercises);
    const QByteArray expected = bytesOf(local);
    const QByteArray got = bytesOf(far);
    // More than 100 lines ensures the comparison covers a real class.
    EXPECT_GT(expected.count('\n'), 100);
    // The names that need quotes or an apostrophe are there to be compared.
    for (const char* written : {"\n\"Jan, \"\"de Grote\"\"\";", "\n'=1+1;", "\n\"Mo;Li\";"})
        EXPECT_TRUE(expected.contains(written)) << written;
    // The whole files are compared with ==, so a failure does not print both of them; the loop
    // below reports only the first differing line.
    EXPECT_TRUE(got == expected) << "the server's export differs from the computer's";
    if (got != expected) {
        const QList<QByteArray> a = expected.split('\n');
        const QList<QByteArray> b = got.split('\n');
        // Only lines both files have are compared; a difference in length alone is reported by the
        // check above.
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << "first difference, line " << i + 1 << ":\n  " << a[i].toStdString() << "\n  "
                              << b[i].toStdString();
                break;
            }
    }
}

// Enough exercises that the export looks at its cancel mid-copy.
void addManyExercises(PostgresServer& server, int count) {
    // The inserted rows are all for child 'Veel', five seconds apart and alike apart from their
    // random ids, so a copy this large reports progress before it ends.
    ASSERT_TRUE(server.psql(
        QStringLiteral(
            "INSERT INTO telkiran.exercises (id, class, computer, child, began, utc_offset_s, level, timed, target,"
            " cards, suit, pick_cards, pick_values, pick_ms, ending, duration_ms, points)"
            " SELECT gen_random_uuid(), 's', 'pc', 'Veel', timestamptz '2025-02-03 09:00+01' + i * interval '5 s',"
            " 3600, 1, false, 7, '{1,2,3,4,5,6,7,8,9,10}', 'h', '{2,4}', '{3,5}', '{800,1900}', 'overshot', 2100, 0"
            " FROM generate_series(1, %1) i")
            .arg(count),
        QStringLiteral("telkiran")))
        << server.error().toStdString();
}

TEST_F(Summaries, ACancelledOrRefusedServerExportLeavesNoFile) {
    // 20,000 extra rows are added on top of the fortnight.
    addManyExercises(server, 20000);
    const QString login = PostgresServer::teacherLogin(QStringLiteral("s"));
    const QString path = dir.filePath(QStringLiteral("cancelled.csv"));
    {
        results::ClassroomReader teacher(server.connectionString(login, PostgresServer::teacherPassword(QStringLiteral("s"))));
        // The export reads this flag through control.cancel.
        std::atomic<bool> cancel = false;
        std::vector<qint64> progress;
        results::ExportControl control;
        control.cancel = &cancel;
        // Stopped in the middle of the server's copy, at its first sign of progress.
        control.progress = [&](qint64 lines) {
            progress.push_back(lines);
            // The export is cancelled at its first report of progress.
            cancel = true;
        };
        const results::ExportResult result = results::exportCsv(teacher, path, control);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.cancelled);
        // Nothing read past the stop.
        ASSERT_EQ(progress.size(), 1u);
        EXPECT_LT(progress.front(), 20000);
        // A cancelled export leaves no partial file behind.
        EXPECT_FALSE(QFile::exists(path));
        // The next export reads everything on a connection of its own.
        const results::ExportResult again = results::exportCsv(teacher, path);
        ASSERT_TRUE(again.ok) << again.error.toStdString();
        EXPECT_GT(again.exercises, 20000);
        // Removing the file lets the refusal checks below see that nothing was written.
        EXPECT_TRUE(QFile::remove(path));
    }
    // Refused: a computer's login may not read the class, a wrong password may not connect.
    const struct {
        QString user, password;
        results::ExerciseRows::Reading status;
    } refusals[] = {
        {PostgresServer::computersLogin(QStringLiteral("s")), PostgresServer::computersPassword(QStringLiteral("s")),
         results::ExerciseRows::Reading::NotAllowed},
        {login, QStringLiteral("not-the-password"), results::ExerciseRows::Reading::NotAllowed},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.password.toStdString());
        results::ClassroomReader reader(server.connectionString(refusal.user, refusal.password));
        bool handed = false;
        // The callback's result is the assignment's value, true, so reading would go on; handed
        // records whether any row was handed over at all.
        EXPECT_EQ(reader.forEachCsvRow([&](const results::CsvRow&) { return handed = true; }), refusal.status)
            << reader.errorText().toStdString();
        EXPECT_FALSE(handed);
        // A refused export must fail with a message and create no file.
        const results::ExportResult result = results::exportCsv(reader, path);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(Summaries, OnlyTheTeacherOfTheClassReadsThem) {
    results::ClassroomReader computers(server.connectionString(PostgresServer::computersLogin(QStringLiteral("s")),
                                                               PostgresServer::computersPassword(QStringLiteral("s"))));
    results::Statistics figures;
    // A computer's login is refused, and the figures stay at zero.
    EXPECT_EQ(computers.statistics(std::nullopt, &figures), results::ExerciseRows::Reading::NotAllowed);
    EXPECT_EQ(figures.total.exercises, 0);
}

} // namespace

// A class's school year on the classroom server: 30 children, 10^6
// exercises, on a PostgreSQL of the benchmark's own (the tests' harness: a
// temporary folder, a Unix socket). What the teacher's view asks of it after
// a pick (the figures from the server's summaries), beside reading the rows
// as the view did before the summaries; and the export through COPY beside
// psql's own \copy of the same rows, in turns.
//
// usage: server_year [--exercises 1000000] [--rounds 2] [--views 10]
#include "results/ClassroomServer.h"
#include "results/Csv.h"
#include "support/PostgresServer.h"
#include "ServerCpu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using serverbench::childrenCpuSeconds;
using serverbench::ownCpuSeconds;
using serverbench::serverCpuSeconds;
using testsupport::PostgresServer;

namespace {

// Finds the flag and converts the argument after it with toInt, so a flag given last falls back,
// while a value that is not a number gives 0, not the fallback. For example, "--views 5" gives 5.
int argument(const QStringList& args, const QString& name, int fallback) {
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
}

// The vector is taken by value, so sorting leaves the caller's copy alone. An even count takes the
// upper middle value without averaging: {3,1,4,2} sorts to {1,2,3,4}, and index 2 gives 3. An
// empty vector gives 0.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall, this program's CPU and the server's CPU of one piece of work, in seconds.
struct Cost {
    // children holds the CPU of the child processes, which the psql runs below are read by, as own
    // does not cover them.
    double wall = 0, own = 0, server = 0, children = 0;
};
// Every CPU reading is taken once before work() and once after it, so each field of the result is
// a difference over that one call. The wall clock is started last and read first, so it covers
// little beyond work() itself.
template <typename F> Cost measure(const PostgresServer& server, F&& work) {
    const double server0 = serverCpuSeconds(server.pid());
    const double own0 = ownCpuSeconds();
    const double children0 = childrenCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    work();
    Cost cost;
    cost.wall = double(wall.nsecsElapsed()) / 1e9;
    cost.own = ownCpuSeconds() - own0;
    cost.children = childrenCpuSeconds() - children0;
    cost.server = serverCpuSeconds(server.pid()) - server0;
    return cost;
}

// 30 children, 190 school days, a session a day each; made by the server
// itself, then summarised by the same SQL a server of before the summaries
// runs once.
bool fillYear(PostgresServer& server, int exercises) {
    // The modulo signs are written %% and become % only after arg(), so that %1, the number of
    // exercises, is the only placeholder arg() sees. per_day is exercises / 190, at least 1. For
    // 10^6 that is 5263 exercises a day, 3 s apart, and 5263 × 190 = 999970, so the last 30 fall
    // on a day 190. The session is an md5 of computer and day, so each child gets one session a
    // day. The second INSERT then makes one child row per child, holding their latest began.
    const QString sql = QStringLiteral(R"(
INSERT INTO telkiran.exercises (id, class, computer, session_id, child, began, utc_offset_s, level, timed, target,
                                cards, suit, pick_cards, pick_values, pick_ms, ending, duration_ms, points)
SELECT gen_random_uuid(), 'a', 'pc' || (i %% 30), md5((i %% 30) || '-' || (i / per_day))::uuid, 'Kind ' || (1 + i %% 30),
       timestamptz '2024-08-26 08:30+02' + (i / per_day) * interval '1 day' + (i %% per_day) * interval '3 s', 7200,
       1 + (i %% 7 = 0)::int, i %% 5 < 2, 2 + i %% 9,
       ARRAY[1 + i %% 10, 1 + (i + 3) %% 10, 1 + (i + 7) %% 10, 4, 5, 6, 7, 8, 9, 10]::smallint[], 'h',
       '{1,4}', ARRAY[1 + (i + 3) %% 10, 5]::smallint[], ARRAY[900 + i %% 4000, 2000 + i %% 5000],
       CASE WHEN i %% 10 < 6 THEN 'solved' WHEN i %% 10 < 8 THEN 'overshot' WHEN i %% 10 < 9 THEN 'time_up'
            ELSE 'stopped' END,
       2000 + (i::bigint * 7919) %% 20000, CASE WHEN i %% 10 < 6 THEN 1 ELSE 0 END
FROM generate_series(0, %1 - 1) i, (SELECT greatest(1, %1 / 190) AS per_day) d;
INSERT INTO telkiran.children (class, name, last_played)
SELECT 'a', child, max(began) FROM telkiran.exercises GROUP BY child;
)")
                            .arg(exercises)
                            .replace(QStringLiteral("%%"), QStringLiteral("%"));
    // The && chain stops at the first step that fails and gives false. The summaries' SQL runs
    // only once the rows are in, and VACUUM ANALYZE with CHECKPOINT settles the planner's
    // statistics and the disk before anything is timed.
    return server.psql(sql, QStringLiteral("telkiran")) &&
           server.psqlFile(QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran-summaries.sql"),
                           QStringLiteral("telkiran")) &&
           server.psql(QStringLiteral("VACUUM ANALYZE; CHECKPOINT;"), QStringLiteral("telkiran"));
}

void view(const PostgresServer& server, const QString& teacher, int views) {
    results::ClassroomReader reader(teacher);
    results::Statistics figures;
    reader.statistics(std::nullopt, &figures); // connected once, as the open window is
    std::printf("the view on the class's year (%d views each; wall median, then CPU per view):\n", views);
    const struct {
        const char* what;
        std::optional<QString> child;
    } picks[] = {{"a child picked (Kind 7)", QStringLiteral("Kind 7")}, {"the whole class", std::nullopt}};
    for (const auto& pick : picks) {
        std::vector<double> walls;
        Cost all;
        qint64 exercises = 0;
        for (int i = 0; i < views; ++i) {
            // Each view is measured on its own: the walls are kept for the median, and the CPU is
            // summed and later divided by views for a mean per view.
            const Cost c = measure(server, [&] {
                if (reader.statistics(pick.child, &figures) != results::ExerciseRows::Reading::Ok)
                    std::fprintf(stderr, "server_year: %s\n", qPrintable(reader.errorText()));
            });
            walls.push_back(c.wall);
            all.own += c.own;
            all.server += c.server;
            // Overwritten on each view, so the count printed is the one from the last view's
            // figures.
            exercises = figures.total.exercises + figures.total.stopped;
        }
        std::printf("  %-28s figures after %6.1f ms; server CPU %5.1f ms, the view's own %5.1f ms (%lld exercises)\n",
                    pick.what, median(walls) * 1000, all.server / views * 1000, all.own / views * 1000,
                    static_cast<long long>(exercises));
    }
    // Before the summaries, the view read the rows and counted on the teacher's computer.
    for (const auto& pick : picks) {
        // RowFilter takes the child as a plain string, so the whole-class pick becomes an empty
        // QString here.
        results::RowFilter filter;
        filter.child = pick.child.value_or(QString());
        qint64 rows = 0;
        // Run once per pick, not repeated like the views. The Reading it returns is not checked,
        // and rows is counted by the callback.
        const Cost c = measure(server, [&] {
            reader.forEachExercise(filter, [&](const results::ExerciseRecord&) { ++rows; });
        });
        std::printf("  %-28s rows read as before: %.2f s; server CPU %.2f s, the view's own %.2f s (%lld rows)\n",
                    pick.what, c.wall, c.server, c.own, static_cast<long long>(rows));
    }
}

// The export as it went before COPY: every exercise through Qt's driver, a
// record each, then its line.
class RowsOnly : public results::ExerciseRows {
public:
    // Forwards only the two virtuals of ExerciseRows to the reader, so exportCsv handed a RowsOnly
    // sees a plain ExerciseRows rather than a ClassroomReader.
    explicit RowsOnly(results::ClassroomReader& reader) : reader_(reader) {}
    Reading forEachExercise(const results::RowFilter& filter,
                           const std::function<void(const results::ExerciseRecord&)>& take) override {
        return reader_.forEachExercise(filter, take);
    }
    QString errorText() const override { return reader_.errorText(); }

private:
    // Held by reference: the reader must outlive this object. In exports both are locals of one
    // lambda, with the reader declared first.
    results::ClassroomReader& reader_;
};

// Each round times four exports in turn: exportCsv on the reader, psql \copy of the server's
// export query, psql \copy of the raw table, and exportCsv through RowsOnly. Both exportCsv runs
// write ours, so the size printed for the telkiran export is read after the RowsOnly run has
// overwritten it.
void exports(const PostgresServer& server, const QString& teacher, const QString& folder, int rounds) {
    const QString ours = folder + QStringLiteral("/export.csv");
    const QString theirs = folder + QStringLiteral("/psql.csv");
    const QString plain = folder + QStringLiteral("/psql-table.csv");
    // -X skips any psqlrc, and ON_ERROR_STOP=1 makes a failing \copy end psql with a non-zero
    // exit, which is then reported. waitForFinished(-1) waits with no timeout. psql's CPU is a
    // child's, so measure counts it in children, not own.
    const auto psqlCopy = [&](const QString& query, const QString& file) {
        QProcess psql;
        psql.start(PostgresServer::binFolder() + QStringLiteral("/psql"),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                    QStringLiteral("-d"), teacher, QStringLiteral("-c"),
                    QStringLiteral("\\copy (%1) to '%2' with csv").arg(query, file)});
        psql.waitForFinished(-1);
        if (psql.exitCode() != 0)
            std::fprintf(stderr, "server_year: psql: %s\n", psql.readAllStandardError().constData());
    };
    std::printf("the export of the class's year, in turns (wall s, CPU s of the program, of the server):\n");
    for (int round = 1; round <= rounds; ++round) {
        results::ExportResult result;
        // The reader is built inside the measured work, so connecting is part of the export's cost
        // here, unlike in view.
        const Cost a = measure(server, [&] {
            results::ClassroomReader reader(teacher);
            result = results::exportCsv(reader, ours);
        });
        if (!result.ok)
            std::fprintf(stderr, "server_year: export: %s\n", qPrintable(result.error));
        // For the psql runs b.children and c.children are printed as the program's CPU, since this
        // process only waits.
        const Cost b = measure(server, [&] { psqlCopy(results::serverExportQuery(QStringLiteral("a")), theirs); });
        const Cost c = measure(server, [&] {
            psqlCopy(QStringLiteral("SELECT * FROM telkiran.exercises WHERE class = 'a' ORDER BY began, id"), plain);
        });
        results::ExportResult before;
        const Cost d = measure(server, [&] {
            results::ClassroomReader reader(teacher);
            RowsOnly rows(reader);
            before = results::exportCsv(rows, ours);
        });
        std::printf("  round %d: telkiran export %.2f s wall, %.2f s CPU, server %.2f s (%lld lines, %.1f MB)\n", round,
                    a.wall, a.own, a.server, static_cast<long long>(result.exercises),
                    double(QFileInfo(ours).size()) / 1e6);
        std::printf("           the export as before (records through Qt's driver) %.2f s wall, %.2f s CPU, server"
                    " %.2f s (%lld lines)\n",
                    d.wall, d.own, d.server, static_cast<long long>(before.exercises));
        std::printf("           psql \\copy of the same rows %.2f s wall, %.2f s CPU, server %.2f s (%.1f MB)\n",
                    b.wall, b.children, b.server, double(QFileInfo(theirs).size()) / 1e6);
        std::printf("           psql \\copy of the table as it is %.2f s wall, %.2f s CPU, server %.2f s (%.1f MB)\n",
                    c.wall, c.children, c.server, double(QFileInfo(plain).size()) / 1e6);
    }
}

} // namespace

// main checks that a server can run, then starts it, creates classroom "a" and fills it. The fill
// time printed also covers starting the server. The view and the exports then run as the class's
// teacher.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Each figure as soon as it is there, also into a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList args = app.arguments();
    // A non-empty reason ends the program with 1 before any server is started.
    if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty()) {
        std::fprintf(stderr, "server_year: %s\n", qPrintable(reason));
        return 1;
    }
    const int exercises = argument(args, QStringLiteral("--exercises"), 1'000'000);
    PostgresServer server;
    QElapsedTimer filling;
    filling.start();
    // Whichever of the three steps fails, the message printed is server.error().
    if (!server.start() || !server.createClassroom({QStringLiteral("a")}) || !fillYear(server, exercises)) {
        std::fprintf(stderr, "server_year: %s\n", qPrintable(server.error()));
        return 1;
    }
    std::printf("a year of a class on the server: %d exercises of 30 children, made and summarised in %.0f s\n",
                exercises, double(filling.elapsed()) / 1000);
    // Every reading below, and every psql run, connects with the teacher's login for class "a", so
    // the server does its work as that role.
    const QString teacher = server.connectionString(PostgresServer::teacherLogin(QStringLiteral("a")),
                                                    PostgresServer::teacherPassword(QStringLiteral("a")));
    // --explain takes no value, so it is looked for with contains rather than argument().
    if (args.contains(QStringLiteral("--explain"))) {
        // How the server runs the export's query for the teacher.
        QProcess psql;
        psql.start(PostgresServer::binFolder() + QStringLiteral("/psql"),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-d"), teacher, QStringLiteral("-c"),
                    QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + results::serverExportQuery(QStringLiteral("a"))});
        psql.waitForFinished(-1);
        // psql's output and then its errors are printed together. Its exit code is not checked
        // here.
        std::printf("%s%s\n", psql.readAllStandardOutput().constData(), psql.readAllStandardError().constData());
    }
    view(server, teacher, argument(args, QStringLiteral("--views"), 10));
    // The folder and the export files in it are removed when folder goes out of scope at the end
    // of main.
    QTemporaryDir folder;
    exports(server, teacher, folder.path(), argument(args, QStringLiteral("--rounds"), 2));
    return 0;
}

// What a classroom asks of the PostgreSQL server: thirty computers each
// finishing an exercise every three seconds, replayed faster than real time
// on a server of its own (fsync on, as a real one); and what the caller of
// the sender pays while the server takes five seconds for every call.
//
// usage: school_load [--computers 30] [--every-ms 3000] [--minutes 360] [--speedup 100]
//                    [--backlog-minutes 60] [--slow-calls 2000] [--without-summaries]
// --without-summaries: the server as it was before it kept the summaries
// (telkiran.add_exercises storing the exercises and names only), to see
// what keeping them costs; 0 minutes or calls leaves a part out.
#include "results/ServerSender.h"
#include "support/PostgresServer.h"
#include "ServerCpu.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testsupport::PostgresServer;

namespace {

// The local record of one computer, in memory, noting when each exercise
// was handed over and when the server confirmed it.
class Source : public results::PendingExercises {
public:
    // Notes the hand-over time under the record's id before queueing it, so markSent can later
    // measure hand-over to confirmation. The mutex is shared with the sender's thread, which reads
    // and removes from the same queue.
    void add(results::ExerciseRecord record) {
        std::lock_guard lock(mutex_);
        handedOver_[record.id] = Clock::now();
        waiting_.push_back(std::move(record));
    }
    // Returns a copy of at most `limit` of the oldest waiting records, in the order they were
    // added, without removing them. Only markSent takes records out, so the same records come back
    // on each call until confirmed.
    std::vector<results::ExerciseRecord> pending(int limit) override {
        std::lock_guard lock(mutex_);
        return {waiting_.begin(), waiting_.begin() + std::min<qsizetype>(limit, qsizetype(waiting_.size()))};
    }
    // For each confirmed id, pushes one latency (now minus its hand-over time) and removes the
    // matching record by a linear scan. A batch of k ids over n waiting records therefore costs
    // about k·n comparisons.
    void markSent(const QStringList& ids) override {
        std::lock_guard lock(mutex_);
        const auto now = Clock::now();
        for (const QString& id : ids) {
            latenciesMs_.push_back(std::chrono::duration<double, std::milli>(now - handedOver_[id]).count());
            waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [&](const auto& r) { return r.id == id; }),
                           waiting_.end());
        }
    }
    // Refused records are only counted; they stay in waiting_, so they keep waiting() above zero.
    void markRefused(const QStringList& ids) override {
        std::lock_guard lock(mutex_);
        refused_ += int(ids.size());
    }
    // Polled by the waiting loops, which count a computer as done only when this reaches zero.
    int waiting() const {
        std::lock_guard lock(mutex_);
        return int(waiting_.size());
    }
    // Returns a copy, so the caller can sort or merge it outside the lock.
    std::vector<double> latencies() const {
        std::lock_guard lock(mutex_);
        return latenciesMs_;
    }

private:
    // Mutable so the const readers waiting() and latencies() can lock it too.
    mutable std::mutex mutex_;
    std::vector<results::ExerciseRecord> waiting_;
    // Entries are never erased, so a record's hand-over time stays available for however long
    // confirmation takes.
    std::map<QString, Clock::time_point> handedOver_;
    std::vector<double> latenciesMs_;
    int refused_ = 0;
};

// Builds the n-th exercise of one computer. Only the id is random; everything else follows from
// computer and n. The session suffix is the computer number in two digits: computer 7 ends in
// "3e07". `began` steps 3000 ms per exercise from 08:30 at +01:00, so n = 2 begins at 08:30:06.
// Odd n gives targets 10..20 (n = 5 → 15), even n gives 2..10 (n = 4 → 6), and targets above 18
// take three summands.
results::ExerciseRecord exercise(int computer, int n) {
    results::ExerciseRecord r;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.sessionId = QStringLiteral("6f1c64d2-6a0e-4b43-9a51-0c2b2f6d3e%1").arg(computer, 2, 10, QLatin1Char('0'));
    r.child = QStringLiteral("Kind %1").arg(computer);
    r.began = QDateTime(QDate(2024, 3, 11), QTime(8, 30), QTimeZone(3600)).addMSecs(qint64(n) * 3000);
    r.level = n % 2 ? game::Level::From10To20 : game::Level::UpTo10;
    r.timed = n % 3 == 0;
    r.target = n % 2 ? 10 + n % 11 : 2 + n % 9;
    r.summandCount = r.target > 18 ? 3 : 2;
    // Card values cycle through 1..10: for n = 0 the cards are 1, 8, 5, 2, …
    for (size_t i = 0; i < r.cards.size(); ++i)
        r.cards[i] = 1 + int((i * 7 + size_t(n)) % 10);
    r.suit = QLatin1Char('h');
    // Three picks at card positions 3, 7 and 1, at 900, 1700 and 2400 ms; the last pick time
    // matches durationMs.
    r.picks = {{3, r.cards[3], 900}, {7, r.cards[7], 1700}, {1, r.cards[1], 2400}};
    r.ending = results::Ending::Solved;
    r.durationMs = 2400;
    r.points = 2;
    return r;
}

// Takes the values by copy so sorting leaves the caller's vector untouched. Index is floor(p·n)
// clamped to the last element: with 200 values, p = 0.99 picks index 198 and p = 1.0 the maximum.
// An empty list gives 0.
double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

using serverbench::ownCpuSeconds;
using serverbench::serverCpuSeconds;

QString value(const PostgresServer& server, const QString& sql) {
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench-superuser"));
        db.setConnectOptions(server.connectionString(QStringLiteral("postgres"), QString()));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                result = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-superuser"));
    return result;
}

// Reads the value after a flag, e.g. "--minutes 90" gives 90. A missing flag, or a flag given
// last, keeps the fallback; a non-numeric value gives 0.
int argument(const QStringList& args, const QString& name, int fallback) {
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
}

// Every simulated computer logs in with class "a"'s login and differs only in its name, pc0, pc1
// and so on. Retries start at 200 ms and grow to at most 2 s.
results::SenderOptions senderOptions(const PostgresServer& server, int computer) {
    results::SenderOptions options;
    options.database = server.connectionString(PostgresServer::computersLogin(QStringLiteral("a")),
                                               PostgresServer::computersPassword(QStringLiteral("a")));
    options.computer = QStringLiteral("pc%1").arg(computer);
    options.firstRetry = 200ms;
    options.longestRetry = 2s;
    return options;
}

// telkiran.add_exercises as it was before the summaries, and without the
// indexes that came with them.
bool withoutSummaries(PostgresServer& server) {
    // psql yields an optional; having a value is taken as success, and on failure main prints
    // server.error().
    return server
        .psql(QStringLiteral(R"(DROP INDEX telkiran.exercises_class_child_began;
DROP INDEX telkiran.exercises_session;
CREATE OR REPLACE FUNCTION telkiran.add_exercises(batch jsonb) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    own_class text;
    added integer;
BEGIN
    SELECT c.name INTO own_class FROM telkiran.classes c WHERE c.computers_role = session_user;
    IF own_class IS NULL THEN
        RAISE EXCEPTION 'the login % hands in for no class', session_user USING ERRCODE = 'insufficient_privilege';
    END IF;
    WITH incoming AS (
        SELECT * FROM jsonb_to_recordset(batch) AS r(
            id uuid, session uuid, computer text, child text, began timestamptz, utc_offset_s integer,
            level smallint, timed boolean, target smallint, cards smallint[], suit text,
            pick_cards smallint[], pick_values smallint[], pick_ms integer[],
            ending text, duration_ms bigint, points smallint)
    ), stored AS (
        INSERT INTO telkiran.exercises AS e
            (id, class, computer, session_id, child, began, utc_offset_s, level, timed, target, cards, suit,
             pick_cards, pick_values, pick_ms, ending, duration_ms, points)
        SELECT i.id, own_class, i.computer, i.session, i.child, i.began, i.utc_offset_s, i.level, i.timed,
               i.target, i.cards, i.suit, i.pick_cards, i.pick_values, i.pick_ms, i.ending, i.duration_ms,
               i.points
        FROM incoming i
        ON CONFLICT (id) DO NOTHING
        RETURNING e.child, e.began
    ), named AS (
        INSERT INTO telkiran.children AS c (class, name, last_played)
        SELECT own_class, min(telkiran.trimmed_name(s.child)), max(s.began)
        FROM stored s
        GROUP BY telkiran.child_key(s.child)
        ORDER BY telkiran.child_key(s.child)
        ON CONFLICT (class, telkiran.child_key(name)) DO UPDATE SET last_played = greatest(c.last_played, excluded.last_played)
    )
    SELECT count(*) INTO added FROM stored;
    RETURN added;
END
$$;)"),
              QStringLiteral("telkiran"))
        .has_value();
}

// `each` is exercises per computer: 360 minutes at 3000 ms gives 7200, and 30 computers make
// 216000. The replay interval divides the real pace by the speedup: 3000 ms at 100x is 30000 µs.
void classroomDay(PostgresServer& server, int computers, int everyMs, int minutes, int speedup) {
    const int each = minutes * 60 * 1000 / everyMs;
    if (each <= 0)
        return;
    const auto interval = std::chrono::microseconds(qint64(everyMs) * 1000 / speedup);
    std::printf("classroom: %d computers, an exercise every %d ms each, %d minutes of school = %d exercises,"
                " replayed %dx faster (one every %.1f ms per computer)\n",
                computers, everyMs, minutes, computers * each, speedup, double(interval.count()) / 1000);

    // Each sender gets its own Source and is started before any exercise arrives, so the run
    // includes senders waking from idle.
    std::vector<std::unique_ptr<Source>> sources;
    std::vector<std::unique_ptr<results::ServerSender>> senders;
    for (int c = 0; c < computers; ++c) {
        sources.push_back(std::make_unique<Source>());
        senders.push_back(std::make_unique<results::ServerSender>(*sources.back(), senderOptions(server, c)));
        senders.back()->start();
    }
    // WAL position before the run; the bytes written are measured from it at the end.
    const QString walBefore = value(server, QStringLiteral("SELECT pg_current_wal_lsn()"));
    const double serverBefore = serverCpuSeconds(server.pid());
    const double ownBefore = ownCpuSeconds();
    QElapsedTimer wall;
    wall.start();

    // One player per computer, each at its own steady pace, started a little apart.
    std::vector<std::thread> players;
    for (int c = 0; c < computers; ++c) {
        players.emplace_back([&, c] {
            // Staggers computer c by c/computers of an interval: with 30 computers and 30 ms,
            // computer 15 starts 15 ms late. Adding the interval to `next` rather than to now
            // keeps one late wake-up from shifting all later ones.
            auto next = Clock::now() + interval * c / computers;
            for (int n = 0; n < each; ++n) {
                std::this_thread::sleep_until(next);
                next += interval;
                sources[c]->add(exercise(c, n));
                // Wakes the sender after the record is queued, so the sender's next pending() sees
                // it.
                senders[c]->wake();
            }
        });
    }
    for (auto& player : players)
        player.join();
    // Play time ends when every player has handed over its last exercise; confirmation may still
    // be going on.
    const double playSeconds = double(wall.elapsed()) / 1000;
    const auto allSent = [&] {
        for (const auto& source : sources)
            if (source->waiting() > 0)
                return false;
        return true;
    };
    // Waits at most 30 minutes for everything to be confirmed; the figures are printed even if
    // some records are still waiting.
    QDeadlineTimer deadline(30min);
    while (!allSent() && !deadline.hasExpired())
        std::this_thread::sleep_for(10ms);
    const double seconds = double(wall.elapsed()) / 1000;
    const double serverCpu = serverCpuSeconds(server.pid()) - serverBefore;
    const double ownCpu = ownCpuSeconds() - ownBefore;
    // The senders are destroyed only after the CPU readings, so their shutdown is left out of both
    // figures.
    senders.clear();

    std::vector<double> latencies;
    for (const auto& source : sources) {
        const auto l = source->latencies();
        latencies.insert(latencies.end(), l.begin(), l.end());
    }
    const int total = computers * each;
    const double rows = value(server, QStringLiteral("SELECT count(*) FROM telkiran.exercises")).toDouble();
    const double tableBytes =
        value(server, QStringLiteral("SELECT pg_total_relation_size('telkiran.exercises')")).toDouble();
    const double walBytes =
        value(server, QStringLiteral("SELECT pg_wal_lsn_diff(pg_current_wal_lsn(), '%1')").arg(walBefore)).toDouble();
    std::printf("  played in %.1f s, all confirmed after %.1f s; %.0f rows on the server (of %d)\n", playSeconds,
                seconds, rows, total);
    std::printf("  rate: %.0f exercises/s asked, %.0f/s taken\n", double(total) / playSeconds, double(total) / seconds);
    std::printf("  handed over to confirmed: median %.1f ms, 95%% %.1f ms, 99%% %.1f ms, max %.1f ms\n",
                percentile(latencies, 0.5), percentile(latencies, 0.95), percentile(latencies, 0.99),
                percentile(latencies, 1.0));
    // Share of one core at the real pace: CPU per exercise times the exercise rate. 30 computers
    // at 3000 ms make 10 exercises/s, so 200 µs each would be 0.2%.
    std::printf(
        "  server CPU: %.2f s in all = %.0f us per exercise; at the real pace (%.1f exercises/s) %.2f%% of one core\n",
        serverCpu, serverCpu / total * 1e6, computers * 1000.0 / everyMs,
        serverCpu / total * computers * 1000.0 / everyMs * 100);
    std::printf("  sender CPU (this program, all %d computers): %.0f us per exercise\n", computers,
                ownCpu / total * 1e6);
    std::printf("  table with indexes: %.1f MB = %.0f bytes per exercise; WAL %.1f MB = %.0f bytes per exercise\n",
                tableBytes / 1e6, tableBytes / total, walBytes / 1e6, walBytes / total);
    // A six-hour day at the given pace: 6·3600·1000/3000·30 = 216000 exercises, to which the
    // measured per-exercise figures are scaled.
    const double perDay = 6.0 * 3600 * 1000 / everyMs * computers;
    std::printf("  a 6-hour school day: %.0f exercises, %.0f MB of table, %.0f MB of WAL, %.0f s of server CPU\n",
                perDay, perDay * tableBytes / total / 1e6, perDay * walBytes / total / 1e6, perDay * serverCpu / total);
}

// After the server was away: every computer has a backlog and sends it at once.
void backlog(PostgresServer& server, int computers, int everyMs, int minutes) {
    // Unlike classroomDay, every record is queued before any sender starts, so each sender's first
    // pending() calls find a full backlog.
    const int each = minutes * 60 * 1000 / everyMs;
    if (each <= 0)
        return;
    std::vector<std::unique_ptr<Source>> sources;
    for (int c = 0; c < computers; ++c) {
        sources.push_back(std::make_unique<Source>());
        for (int n = 0; n < each; ++n)
            sources.back()->add(exercise(c, n));
    }
    const double serverBefore = serverCpuSeconds(server.pid());
    QElapsedTimer wall;
    wall.start();
    std::vector<std::unique_ptr<results::ServerSender>> senders;
    for (int c = 0; c < computers; ++c) {
        senders.push_back(std::make_unique<results::ServerSender>(*sources[c], senderOptions(server, c)));
        senders.back()->start();
    }
    const auto allSent = [&] {
        for (const auto& source : sources)
            if (source->waiting() > 0)
                return false;
        return true;
    };
    // No time limit here: the loop ends only when every source is empty.
    while (!allSent())
        std::this_thread::sleep_for(10ms);
    const double seconds = double(wall.elapsed()) / 1000;
    const double serverCpu = serverCpuSeconds(server.pid()) - serverBefore;
    senders.clear();
    const int total = computers * each;
    std::printf("backlog: the server back after %d minutes, %d computers with %d exercises each (%d)\n", minutes,
                computers, each, total);
    std::printf("  all confirmed in %.1f s = %.0f exercises/s (batches of 100); server CPU %.0f us per exercise\n",
                seconds, total / seconds, serverCpu / total * 1e6);
}

// The caller's side with a server that takes 5 s for every call.
void slowServer(PostgresServer& server, int calls) {
    // The trigger fires once per INSERT statement and sleeps 5 s, so each call that inserts takes
    // at least 5 s on the server.
    if (calls <= 0)
        return;
    server.psql(QStringLiteral("CREATE FUNCTION telkiran.bench_slow() RETURNS trigger LANGUAGE plpgsql AS"
                               " $$BEGIN PERFORM pg_sleep(5); RETURN NULL; END$$;"
                               " CREATE TRIGGER bench_slow AFTER INSERT ON telkiran.exercises"
                               " FOR EACH STATEMENT EXECUTE FUNCTION telkiran.bench_slow();"),
                QStringLiteral("telkiran"));
    Source source;
    results::ServerSender sender(source, senderOptions(server, 99));
    sender.start();
    std::vector<double> handOverUs;
    const double rowsBefore = value(server, QStringLiteral("SELECT count(*) FROM telkiran.exercises")).toDouble();
    QElapsedTimer handing;
    handing.start();
    for (int n = 0; n < calls; ++n) {
        results::ExerciseRecord record = exercise(99, n);
        // Only add and wake are timed, which is what the game's thread pays; the send itself
        // happens on the sender's thread.
        const auto start = Clock::now();
        source.add(std::move(record));
        sender.wake();
        handOverUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // One exercise per millisecond: 2000 calls take a little over 2 s, less than one slow
        // call.
        std::this_thread::sleep_for(1ms);
    }
    // Counted right after handing over, this shows how few rows reached the server while the calls
    // were being made.
    const double rowsDuring = value(server, QStringLiteral("SELECT count(*) FROM telkiran.exercises")).toDouble();
    std::printf("slow server (5 s per call): %d exercises handed over in %.1f s, %.0f on the server meanwhile\n", calls,
                double(handing.elapsed()) / 1000, rowsDuring - rowsBefore);
    std::printf("  hand-over (add + wake) on the caller: median %.1f us, 99%% %.1f us, max %.1f us\n",
                percentile(handOverUs, 0.5), percentile(handOverUs, 0.99), percentile(handOverUs, 1.0));
    QElapsedTimer wall;
    wall.start();
    // Also without a time limit, polled every 50 ms.
    while (source.waiting() > 0)
        std::this_thread::sleep_for(50ms);
    std::printf("  all confirmed %.1f s later (batches of 100, 5 s each)\n", double(wall.elapsed()) / 1000);
    sender.stop();
    // Drops the trigger and function, leaving the schema as it was before this part.
    server.psql(QStringLiteral("DROP TRIGGER bench_slow ON telkiran.exercises; DROP FUNCTION telkiran.bench_slow();"),
                QStringLiteral("telkiran"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Stops at once if no PostgreSQL server can be run here, with the reason on stderr.
    if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty()) {
        std::fprintf(stderr, "school_load: %s\n", qPrintable(reason));
        return 1;
    }
    PostgresServer::Options options;
    options.durable = true;
    PostgresServer server(options);
    if (!server.start() || !server.createClassroom({QStringLiteral("a")})) {
        std::fprintf(stderr, "school_load: %s\n", qPrintable(server.error()));
        return 1;
    }
    // Applied before any load, so all three parts run against the replaced function.
    if (args.contains(QStringLiteral("--without-summaries")) && !withoutSummaries(server)) {
        std::fprintf(stderr, "school_load: %s\n", qPrintable(server.error()));
        return 1;
    }
    // The parts run in this order on the same server, so later parts start with the earlier rows
    // in the table. The ids are fresh UUIDs, so no insert collides with them.
    classroomDay(server, argument(args, QStringLiteral("--computers"), 30),
                 argument(args, QStringLiteral("--every-ms"), 3000), argument(args, QStringLiteral("--minutes"), 360),
                 argument(args, QStringLiteral("--speedup"), 100));
    backlog(server, argument(args, QStringLiteral("--computers"), 30),
            argument(args, QStringLiteral("--every-ms"), 3000),
            argument(args, QStringLiteral("--backlog-minutes"), 60));
    slowServer(server, argument(args, QStringLiteral("--slow-calls"), 2000));
    return 0;
}

// The sender to the classroom server, against a real PostgreSQL: order and
// batches, a server that is down, slow or refuses an exercise, confirmations
// that get lost, and reading a class back.
#include "results/ServerSender.h"
#include "results/ClassroomServer.h"
#include "results/Libraries.h"
#include "school/SchoolTestSupport.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;
using results::ClassroomReader;
using results::ExerciseRecord;
using results::SenderOptions;
using results::ServerSender;
using schooltest::FakePending;
using schooltest::makeRecord;
using schooltest::superuserValue;
using schooltest::waitUntil;
using testsupport::PostgresServer;

namespace {

// makeRecord ids are braced and the server returns them unbraced; comparisons go through this
// form.
QString canonical(const QString& id) { return QUuid::fromString(id).toString(QUuid::WithoutBraces); }

// Short retries, 50 ms growing to at most 400 ms, keep tests that wait out a failure quick; a
// batch size of 100 is what makes 250 records arrive as 100, 100 and 50.
SenderOptions optionsFor(const PostgresServer& server, const QString& login, const QString& password) {
    SenderOptions options;
    options.database = server.connectionString(login, password);
    options.computer = QStringLiteral("pc-test");
    options.batchSize = 100;
    options.firstRetry = 50ms;
    options.longestRetry = 400ms;
    options.idleLook = 500ms;
    return options;
}

// What the sender said, gathered on the test's thread.
struct Heard {
    // The sender is the context object, so each lambda runs on the sender's thread, the test's
    // own; signals from another thread arrive queued, and the fields change only while waitUntil
    // processes events.
    explicit Heard(ServerSender& sender) {
        QObject::connect(&sender, &ServerSender::sent, &sender, [this](int n) { batches.push_back(n); });
        QObject::connect(&sender, &ServerSender::unreachable, &sender, [this](const QString& why) { troubles << why; });
        QObject::connect(&sender, &ServerSender::refused, &sender,
                         [this](const QStringList& ids, const QString&) { refused += ids; });
        QObject::connect(&sender, &ServerSender::childNames, &sender, [this](const QStringList& n) { names = n; });
    }
    // Sum of the sizes reported by sent; an exercise offered again counts again, so 20 exercises
    // sent three times add up to 60.
    int sent() const {
        int total = 0;
        for (const int n : batches)
            total += n;
        return total;
    }
    std::vector<int> batches;
    QStringList troubles;
    QStringList refused;
    QStringList names;
};

// Tests of this fixture hand in to class c of the shared server, and touch a only in ways that
// change nothing, so the rows the role tests expect in a and b stay as seeded.
class ServerSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        QString whyNot;
        server = schooltest::sharedServer(&whyNot);
        ASSERT_TRUE(server) << whyNot.toStdString();
    }
    SenderOptions computersOfC() const {
        return optionsFor(*server, PostgresServer::computersLogin(QStringLiteral("c")),
                          PostgresServer::computersPassword(QStringLiteral("c")));
    }
    // Counts rows whose child matches exactly; the name is pasted into the SQL, so only plain
    // names fit.
    int rowsOf(const QString& child) const {
        return superuserValue(*server,
                              QStringLiteral("SELECT count(*) FROM telkiran.exercises WHERE child = '%1'").arg(child))
            .toInt();
    }
    PostgresServer* server = nullptr;
};

// 250 records sent as class c: record 5 already carries a computer name, which the server must
// keep instead of pc-test from the options, giving pc-earlier-name:1,pc-test:249.
TEST_F(ServerSenderTest, SendsEverythingOldestFirstInBatchesWithTheComputersName) {
    FakePending source;
    std::vector<QString> played;
    for (int i = 0; i < 250; ++i) {
        ExerciseRecord record = makeRecord(QStringLiteral("order %1").arg(i), QStringLiteral("Daan"), i);
        if (i == 5)
            record.computer = QStringLiteral("pc-earlier-name");
        played.push_back(record.id);
        source.add(record);
    }
    ServerSender sender(source, computersOfC());
    Heard heard(sender);
    sender.start();
    ASSERT_TRUE(waitUntil([&] { return heard.sent() == 250; })) << heard.troubles.join('\n').toStdString();

    // Confirmed in the order played, oldest first, across all three batches.
    EXPECT_EQ(source.sentInOrder(), played);
    EXPECT_EQ(heard.batches, (std::vector<int>{100, 100, 50}));
    EXPECT_EQ(rowsOf(QStringLiteral("Daan")), 250);
    EXPECT_EQ(superuserValue(*server, QStringLiteral("SELECT string_agg(computer || ':' || n, ',' ORDER BY computer)"
                                                     " FROM (SELECT computer, count(*) n FROM telkiran.exercises"
                                                     " WHERE child = 'Daan' GROUP BY computer) t")),
              QStringLiteral("pc-earlier-name:1,pc-test:249"));
    // The class's names come back for the name buttons, and only the class's.
    ASSERT_TRUE(waitUntil([&] { return heard.names.contains(QStringLiteral("Daan")); }));
    // Anna is a child of class a, so class c's computers must not be given that name.
    EXPECT_FALSE(heard.names.contains(QStringLiteral("Anna")));
}

// With marks forgotten each round sends the same 20 again; 60 sent means at least three rounds,
// and the server still holds 20 rows, each id stored once. Once marks stick, the queue drains and
// the count stays 20.
TEST_F(ServerSenderTest, ALostConfirmationDoesNotCountTwice) {
    FakePending source;
    for (int i = 0; i < 20; ++i)
        source.add(makeRecord(QStringLiteral("twice %1").arg(i), QStringLiteral("Fenna"), i));
    // The server keeps them, but the local record never learns it: they go again.
    source.setForgetMarks(true);
    ServerSender sender(source, computersOfC());
    Heard heard(sender);
    sender.start();
    ASSERT_TRUE(waitUntil([&] { return heard.sent() >= 60; }));
    EXPECT_EQ(rowsOf(QStringLiteral("Fenna")), 20);
    source.setForgetMarks(false);
    ASSERT_TRUE(waitUntil([&] { return source.waiting() == 0; }));
    EXPECT_EQ(rowsOf(QStringLiteral("Fenna")), 20);
}

TEST_F(ServerSenderTest, ARefusedExerciseHoldsUpNothing) {
    FakePending source;
    std::vector<QString> good;
    QStringList bad;
    for (int i = 0; i < 10; ++i) {
        ExerciseRecord record = makeRecord(QStringLiteral("refused %1").arg(i), QStringLiteral("Gijs"), i);
        // A target of 25 lies beyond what makeRecord produces, and record 7 gets an id that is not
        // a UUID; the server must refuse both.
        if (i == 3)
            record.target = 25;
        if (i == 7)
            record.id = QStringLiteral("not-a-uuid");
        (i == 3 || i == 7 ? bad << record.id : (good.push_back(record.id), bad));
        source.add(record);
    }
    ServerSender sender(source, computersOfC());
    Heard heard(sender);
    sender.start();
    // The refused two must leave waiting too, through markRefused, while the other eight are
    // confirmed in order, so one bad record does not hold back its batch.
    ASSERT_TRUE(waitUntil([&] { return source.waiting() == 0; }));
    EXPECT_EQ(source.sentInOrder(), good);
    const std::vector<QString> refused = source.refused();
    EXPECT_EQ(QStringList(refused.begin(), refused.end()), bad);
    ASSERT_TRUE(waitUntil([&] { return heard.refused.size() == 2; }));
    EXPECT_EQ(rowsOf(QStringLiteral("Gijs")), 8);
}

// A teacher's login cannot call add_exercises: the sender reports the permission error through
// unreachable and keeps the exercise waiting.
TEST_F(ServerSenderTest, ATeachersLoginHandsInNothing) {
    FakePending source;
    source.add(makeRecord(QStringLiteral("teacher sends"), QStringLiteral("Hanna"), 1));
    ServerSender sender(source, optionsFor(*server, PostgresServer::teacherLogin(QStringLiteral("c")),
                                           PostgresServer::teacherPassword(QStringLiteral("c"))));
    Heard heard(sender);
    sender.start();
    ASSERT_TRUE(waitUntil([&] { return !heard.troubles.isEmpty(); }));
    EXPECT_TRUE(heard.troubles.first().contains(QStringLiteral("permission denied")))
        << heard.troubles.first().toStdString();
    EXPECT_EQ(source.waiting(), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("Hanna")), 0);
}

// Holds every insert of a child "Slow..." until the test lets go of an advisory lock.
class SlowServer {
public:
    // The superuser connection takes a session advisory lock and keeps it; the trigger takes a
    // transaction lock on the same key before each insert of a child starting with Slow, so those
    // inserts block until release() while other children go through.
    explicit SlowServer(PostgresServer& server) : server_(server) {
        db_ = schooltest::openAs(server, QStringLiteral("postgres"), QString());
        QSqlQuery(db_).exec(QStringLiteral("SELECT pg_advisory_lock(4242)"));
        server.psql(QStringLiteral("CREATE FUNCTION telkiran.test_hold() RETURNS trigger LANGUAGE plpgsql AS"
                                   " $$BEGIN PERFORM pg_advisory_xact_lock(4242); RETURN NEW; END$$;"
                                   " CREATE TRIGGER test_hold BEFORE INSERT ON telkiran.exercises FOR EACH ROW"
                                   " WHEN (NEW.child LIKE 'Slow%') EXECUTE FUNCTION telkiran.test_hold();"),
                    QStringLiteral("telkiran"));
    }
    // Release comes first, since an insert still blocked inside the trigger would keep DROP
    // TRIGGER waiting. db_ is emptied before closeConnection so no handle is alive when the
    // connection is removed.
    ~SlowServer() {
        release();
        server_.psql(
            QStringLiteral("DROP TRIGGER test_hold ON telkiran.exercises; DROP FUNCTION telkiran.test_hold();"),
            QStringLiteral("telkiran"));
        const QString name = db_.connectionName();
        db_ = QSqlDatabase();
        schooltest::closeConnection(name);
    }
    // An insert of the given login waits on the lock.
    bool insertWaiting(const QString& login) const {
        // Any session of that login waiting on a lock; a wait for an advisory lock shows in
        // pg_stat_activity as wait_event_type Lock.
        return superuserValue(server_, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1'"
                                                      " AND wait_event_type = 'Lock'")
                                           .arg(login))
                   .toInt() > 0;
    }
    bool connected(const QString& login) const {
        // Any session of the login at all, used to see that the sender's connection has ended.
        return superuserValue(server_,
                              QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1'").arg(login))
                   .toInt() > 0;
    }
    // Frees every advisory lock held by db_'s session; the destructor calls it again and then
    // finds nothing left to free.
    void release() { QSqlQuery(db_).exec(QStringLiteral("SELECT pg_advisory_unlock_all()")); }

private:
    PostgresServer& server_;
    QSqlDatabase db_;
};

// While the first insert is blocked, twenty more exercises are added and the sender woken each
// time; these calls return at once, nothing is confirmed, and after release all 21 arrive.
TEST_F(ServerSenderTest, ASlowServerDoesNotHoldUpPlay) {
    SlowServer slow(*server);
    const QString login = PostgresServer::computersLogin(QStringLiteral("c"));
    FakePending source;
    source.add(makeRecord(QStringLiteral("slow 0"), QStringLiteral("Slow play"), 0));
    ServerSender sender(source, computersOfC());
    sender.start();
    ASSERT_TRUE(waitUntil([&] { return slow.insertWaiting(login); }));

    // The server is busy with the first exercise; the game goes on handing in more.
    for (int i = 1; i <= 20; ++i) {
        source.add(makeRecord(QStringLiteral("slow %1").arg(i), QStringLiteral("Slow play"), i));
        sender.wake();
    }
    // Every call above has returned while the insert still waits.
    EXPECT_TRUE(slow.insertWaiting(login));
    EXPECT_EQ(rowsOf(QStringLiteral("Slow play")), 0);
    EXPECT_TRUE(source.sentInOrder().empty());

    slow.release();
    ASSERT_TRUE(waitUntil([&] { return source.waiting() == 0; }));
    EXPECT_EQ(rowsOf(QStringLiteral("Slow play")), 21);
}

// stop() gives up after a stopWait of 100 ms and leaves the blocked call running; once the sender
// is destroyed and the record closed, that call finishing must not reach the record. After release
// the row is on the server, yet the exercise still waits, to be sent again by a later run.
TEST_F(ServerSenderTest, StopLeavesACallThatHangsAndNeverTouchesTheRecordAgain) {
    SlowServer slow(*server);
    const QString login = PostgresServer::computersLogin(QStringLiteral("c"));
    FakePending source;
    source.add(makeRecord(QStringLiteral("hanging 0"), QStringLiteral("Slow stop"), 0));
    SenderOptions options = computersOfC();
    options.stopWait = 100ms;
    auto sender = std::make_unique<ServerSender>(source, options);
    sender->start();
    ASSERT_TRUE(waitUntil([&] { return slow.insertWaiting(login); }));

    sender->stop();
    sender.reset();
    source.close();
    slow.release();
    // The insert ends and the connection closes: the thread has run to its end.
    ASSERT_TRUE(waitUntil([&] { return rowsOf(QStringLiteral("Slow stop")) == 1 && !slow.connected(login); }));
    EXPECT_EQ(source.callsAfterClosing(), 0);
    // Still waiting here: the next run sends it again, and it counts once.
    EXPECT_EQ(source.waiting(), 1);
}

// No server at that socket path, and an hour for both retries and stopWait: stop() must cut the
// wait for the next attempt and the wait for the thread.
TEST_F(ServerSenderTest, StopDoesNotWaitOutTheNextAttempt) {
    FakePending source;
    source.add(makeRecord(QStringLiteral("no server"), QStringLiteral("Ids"), 0));
    SenderOptions options;
    options.database = QStringLiteral("host=/nonexistent-telkiran dbname=telkiran user=nobody");
    // Were stop() to wait for the next attempt or for the thread, the test would hang.
    options.firstRetry = options.longestRetry = std::chrono::hours(1);
    options.stopWait = std::chrono::hours(1);
    ServerSender sender(source, options);
    Heard heard(sender);
    sender.start();
    ASSERT_TRUE(waitUntil([&] { return !heard.troubles.isEmpty(); }));
    sender.stop();
    source.close();
    EXPECT_EQ(source.callsAfterClosing(), 0);
    EXPECT_EQ(source.waiting(), 1);
}

// libpq is opened at run time: a computer without it plays on, says why the
// server cannot be reached, and keeps every exercise for a later run.
TEST(ServerSenderWithoutLibpq, ReportsTheServerUnreachableAndKeepsTheExercises) {
    FakePending source;
    source.add(makeRecord(QStringLiteral("no libpq"), QStringLiteral("Ids"), 0));
    SenderOptions options;
    options.database = QStringLiteral("host=/nonexistent-telkiran dbname=telkiran user=nobody");
    // A library name that cannot be opened: the sender must still start, report why through
    // unreachable naming that library, and leave the exercise waiting.
    options.clientLibrary = QByteArrayLiteral("libpq-not-installed.so.5");
    options.firstRetry = 20ms;
    options.longestRetry = 40ms;
    ServerSender sender(source, options);
    Heard heard(sender);
    sender.start();
    ASSERT_TRUE(waitUntil([&] { return !heard.troubles.isEmpty(); }));
    sender.stop();
    source.close();
    EXPECT_TRUE(heard.troubles.first().contains(QLatin1String("libpq-not-installed.so.5")))
        << heard.troubles.first().toStdString();
    EXPECT_TRUE(heard.troubles.first().contains(QLatin1String("PostgreSQL client library")))
        << heard.troubles.first().toStdString();
    EXPECT_EQ(heard.sent(), 0);
    EXPECT_EQ(source.callsAfterClosing(), 0);
    EXPECT_EQ(source.waiting(), 1);
}

// openLibpq returns an empty string when the library opened and has every function it looks up,
// otherwise the reason. The default library opens first, so the failed names after it must leave
// PQconnectStart pointing into it.
TEST(ClientLibraries, OpenOnlyWhatHasEveryFunction) {
    const struct {
        QByteArray soname;
        const char* answerHolds; // empty: opened
    } cases[] = {
        {{}, ""},
        {"libpq-not-installed.so.5", "cannot be opened"},
        // A library that is there but is not libpq.
        {"libc.so.6", "lacks PQclear"},
    };
    for (const auto& c : cases) {
        const QString answer = results::openLibpq(c.soname);
        // The first character of answerHolds being zero means the library must open.
        if (!*c.answerHolds)
            EXPECT_TRUE(answer.isEmpty()) << c.soname.constData() << ": " << answer.toStdString();
        else
            EXPECT_TRUE(answer.contains(QLatin1String(c.answerHolds))) << c.soname.constData() << ": "
                                                                       << answer.toStdString();
    }
    // A failed name leaves the functions of the one that opened.
    EXPECT_NE(results::PQconnectStart, nullptr);
}

// Unlike the test with a stopWait of 100 ms, stop() here cannot wait out the blocked insert; it
// has to end the call so the thread finishes, with the exercise still waiting afterwards.
TEST_F(ServerSenderTest, StopEndsACallThatHangsAndTheThreadWithIt) {
    SlowServer slow(*server);
    const QString login = PostgresServer::computersLogin(QStringLiteral("c"));
    FakePending source;
    source.add(makeRecord(QStringLiteral("hanging 1"), QStringLiteral("Slow end"), 0));
    SenderOptions options = computersOfC();
    // Were stop() to wait for the server, the test would hang.
    options.stopWait = std::chrono::hours(1);
    auto sender = std::make_unique<ServerSender>(source, options);
    sender->start();
    ASSERT_TRUE(waitUntil([&] { return slow.insertWaiting(login); }));
    sender->stop();
    source.close();
    sender.reset();
    EXPECT_EQ(source.callsAfterClosing(), 0);
    // Not confirmed: it waits here for the next run.
    EXPECT_EQ(source.waiting(), 1);
    slow.release();
}

// A socket where a server should be, that takes the connection and never says a word.
class SilentServer {
public:
    // Binds a Unix socket named .s.PGSQL.5432 in a temporary folder, the file libpq looks for when
    // host is a folder and the port is the default, and listens without ever accepting, so a
    // client connects and then waits for an answer. The path is cut to fit sun_path, whose last
    // byte stays zero from the value-initialised address.
    SilentServer() {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(folder_.filePath(QStringLiteral(".s.PGSQL.5432")));
        std::memcpy(address.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof address.sun_path - 1));
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 8) == 0;
    }
    ~SilentServer() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return ok_; }
    QString folder() const { return folder_.path(); }
    // Someone has knocked.
    bool knocked() const {
        // A listening socket reads as ready once a connection waits in its backlog; the zero
        // timeout makes this a check, not a wait.
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

private:
    QTemporaryDir folder_;
    int fd_ = -1;
    bool ok_ = false;
};

TEST(ServerSenderSilent, StopEndsTheWaitForAServerThatNeverAnswers) {
    SilentServer silent;
    ASSERT_TRUE(silent.ok());
    FakePending source;
    source.add(makeRecord(QStringLiteral("silent"), QStringLiteral("Stil"), 0));
    SenderOptions options;
    // A connect_timeout of an hour keeps libpq from giving up by itself, so only stop() can end
    // the wait.
    options.database = QStringLiteral("host=%1 dbname=telkiran user=nobody connect_timeout=3600").arg(silent.folder());
    options.stopWait = std::chrono::hours(1);
    auto sender = std::make_unique<ServerSender>(source, options);
    sender->start();
    ASSERT_TRUE(waitUntil([&] { return silent.knocked(); }));
    sender->stop();
    source.close();
    sender.reset();
    EXPECT_EQ(source.callsAfterClosing(), 0);
    EXPECT_EQ(source.waiting(), 1);
}

// A server of its own, created and stopped before the sender starts: three reported failures show
// the sender retrying, and after the restart the ids on the server are exactly the 30 sent.
TEST(ServerSenderDown, WaitsForTheServerAndThenSendsEverythingOnce) {
    if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    PostgresServer server;
    ASSERT_TRUE(server.start() && server.createClassroom({QStringLiteral("a")})) << server.error().toStdString();
    ASSERT_TRUE(server.stop());

    FakePending source;
    std::set<QString> expected;
    for (int i = 0; i < 30; ++i) {
        const ExerciseRecord record = makeRecord(QStringLiteral("down %1").arg(i), QStringLiteral("Jip"), i);
        expected.insert(canonical(record.id));
        source.add(record);
    }
    ServerSender sender(source, optionsFor(server, PostgresServer::computersLogin(QStringLiteral("a")),
                                           PostgresServer::computersPassword(QStringLiteral("a"))));
    Heard heard(sender);
    sender.start();
    ASSERT_TRUE(waitUntil([&] { return heard.troubles.size() >= 3; }));
    EXPECT_TRUE(source.sentInOrder().empty());

    ASSERT_TRUE(server.start()) << server.error().toStdString();
    ASSERT_TRUE(waitUntil([&] { return source.waiting() == 0; }));
    EXPECT_EQ(schooltest::serverIds(server), expected);
}

class ClassroomReaderTest : public ServerSenderTest {};

// Six exercises moved 400 days past the others; odd ones belong to ' Kees ' with spaces and must
// be found by the filter 'kees'. Record 2 has no picks and record 4 keeps its instant under a
// UTC-4 offset that must come back unchanged. The three Kees records are compared field by field
// in the order sent.
TEST_F(ClassroomReaderTest, TheTeacherReadsBackEveryFieldAsSent) {
    FakePending source;
    std::vector<ExerciseRecord> sent;
    for (int i = 0; i < 6; ++i) {
        ExerciseRecord record =
            makeRecord(QStringLiteral("read %1").arg(i), i % 2 ? QStringLiteral(" Kees ") : QStringLiteral("Lot"), i);
        // A day of its own, so the time window below holds nothing of the other tests.
        record.began = record.began.addDays(400);
        if (i == 2)
            record.picks.clear();
        if (i == 4)
            record.began = record.began.toOffsetFromUtc(-4 * 3600);
        sent.push_back(record);
        source.add(record);
    }
    ServerSender sender(source, computersOfC());
    sender.start();
    ASSERT_TRUE(waitUntil([&] { return source.waiting() == 0; }));

    ClassroomReader reader(server->connectionString(PostgresServer::teacherLogin(QStringLiteral("c")),
                                                    PostgresServer::teacherPassword(QStringLiteral("c"))));
    std::vector<ExerciseRecord> read;
    ClassroomReader::Filter filter;
    filter.child = QStringLiteral("kees");
    ASSERT_EQ(reader.forEachExercise(filter, [&](const ExerciseRecord& r) { read.push_back(r); }),
              ClassroomReader::Reading::Ok)
        << reader.errorText().toStdString();
    std::vector<ExerciseRecord> kees;
    for (const ExerciseRecord& r : sent)
        if (r.child == u" Kees ")
            kees.push_back(r);
    ASSERT_EQ(read.size(), kees.size());
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        const ExerciseRecord& a = read[i];
        const ExerciseRecord& b = kees[i];
        // Read ids come back in the canonical form.
        EXPECT_EQ(a.id, canonical(b.id));
        EXPECT_EQ(a.sessionId, b.sessionId);
        EXPECT_EQ(a.child, b.child);
        EXPECT_EQ(a.computer, QStringLiteral("pc-test"));
        EXPECT_EQ(a.began, b.began);
        EXPECT_EQ(a.began.offsetFromUtc(), b.began.offsetFromUtc());
        EXPECT_EQ(a.level, b.level);
        EXPECT_EQ(a.timed, b.timed);
        EXPECT_EQ(a.target, b.target);
        EXPECT_EQ(a.cards, b.cards);
        EXPECT_EQ(a.suit, b.suit);
        ASSERT_EQ(a.picks.size(), b.picks.size());
        for (size_t p = 0; p < a.picks.size(); ++p) {
            EXPECT_EQ(a.picks[p].card, b.picks[p].card);
            EXPECT_EQ(a.picks[p].value, b.picks[p].value);
            EXPECT_EQ(a.picks[p].afterMs, b.picks[p].afterMs);
        }
        EXPECT_EQ(a.ending, b.ending);
        EXPECT_EQ(a.durationMs, b.durationMs);
        EXPECT_EQ(a.points, b.points);
    }

    // A time window: only the exercises that began inside it.
    ClassroomReader::Filter window;
    // sent[1] and sent[3] began 6000 ms apart; only records 1 and 2 may come back, so the start of
    // the window is included and the end is not.
    window.from = sent[1].began;
    window.to = sent[3].began;
    QStringList ids;
    ASSERT_EQ(reader.forEachExercise(window, [&](const ExerciseRecord& r) { ids << r.id; }),
              ClassroomReader::Reading::Ok);
    EXPECT_EQ(ids, (QStringList{canonical(sent[1].id), canonical(sent[2].id)}));
}

// Class a's computers login: reading exercises is NotAllowed and calls the callback never, reading
// names works.
TEST_F(ClassroomReaderTest, TheComputersLoginReadsNamesButNoExercises) {
    ClassroomReader reader(server->connectionString(PostgresServer::computersLogin(QStringLiteral("a")),
                                                    PostgresServer::computersPassword(QStringLiteral("a"))));
    int rows = 0;
    EXPECT_EQ(reader.forEachExercise({}, [&](const ExerciseRecord&) { ++rows; }), ClassroomReader::Reading::NotAllowed);
    EXPECT_EQ(rows, 0);
    QStringList names;
    EXPECT_EQ(reader.childNames(12, &names), ClassroomReader::Reading::Ok) << reader.errorText().toStdString();
}

// Three spellings of Mees and one Noor in class c. Class c's computers may not forget a child;
// class a's teacher may call it but removes nothing, leaving the exact 'Mees' row. Class c's
// teacher forgetting ' mEEs' removes all three spellings and leaves Noor.
TEST_F(ClassroomReaderTest, TheTeacherForgetsAChildOfTheOwnClassOnly) {
    FakePending source;
    const QStringList children{QStringLiteral("Mees"), QStringLiteral(" mees "), QStringLiteral("MEES"),
                               QStringLiteral("Noor")};
    for (int i = 0; i < children.size(); ++i)
        source.add(makeRecord(QStringLiteral("forget %1").arg(i), children[i], i));
    ServerSender sender(source, computersOfC());
    sender.start();
    ASSERT_TRUE(waitUntil([&] { return source.waiting() == 0; }));
    const auto reader = [&](const QString& login, const QString& password) {
        return std::make_unique<ClassroomReader>(server->connectionString(login, password));
    };

    int removed = -1;
    auto computers = reader(PostgresServer::computersLogin(QStringLiteral("c")),
                            PostgresServer::computersPassword(QStringLiteral("c")));
    EXPECT_EQ(computers->forgetChild(QStringLiteral("Mees"), &removed), ClassroomReader::Reading::NotAllowed);
    auto otherTeacher =
        reader(PostgresServer::teacherLogin(QStringLiteral("a")), PostgresServer::teacherPassword(QStringLiteral("a")));
    EXPECT_EQ(otherTeacher->forgetChild(QStringLiteral("Mees"), &removed), ClassroomReader::Reading::Ok);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(rowsOf(QStringLiteral("Mees")), 1);

    auto teacher =
        reader(PostgresServer::teacherLogin(QStringLiteral("c")), PostgresServer::teacherPassword(QStringLiteral("c")));
    ASSERT_EQ(teacher->forgetChild(QStringLiteral(" mEEs"), &removed), ClassroomReader::Reading::Ok)
        << teacher->errorText().toStdString();
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(
        superuserValue(*server,
                       QStringLiteral("SELECT count(*) FROM telkiran.exercises WHERE lower(btrim(child)) = 'mees'")),
        QStringLiteral("0"));
    EXPECT_EQ(rowsOf(QStringLiteral("Noor")), 1);
    QStringList names;
    ASSERT_EQ(teacher->childNames(100, &names), ClassroomReader::Reading::Ok);
    EXPECT_TRUE(names.contains(QStringLiteral("Noor")));
    EXPECT_FALSE(names.contains(QStringLiteral("Mees"), Qt::CaseInsensitive));
}

// A string with no '=' is taken as a service name: the file written here gives class c's socket
// folder, login and password, and PGSERVICEFILE points libpq at it; the variable is unset right
// after the call so later tests do not see it.
TEST_F(ClassroomReaderTest, ABareWordIsAServiceOfTheServiceFile) {
    QTemporaryDir dir;
    QFile services(dir.filePath(QStringLiteral("pg_service.conf")));
    ASSERT_TRUE(services.open(QIODevice::WriteOnly));
    services.write(QStringLiteral("[telkiran-c]\nhost=%1\nport=5432\ndbname=telkiran\nuser=%2\npassword=%3\n")
                       .arg(server->socketFolder(), PostgresServer::computersLogin(QStringLiteral("c")),
                            PostgresServer::computersPassword(QStringLiteral("c")))
                       .toUtf8());
    services.close();
    qputenv("PGSERVICEFILE", QFile::encodeName(services.fileName()));
    ClassroomReader reader(QStringLiteral("telkiran-c"));
    QStringList names;
    const ClassroomReader::Reading status = reader.childNames(12, &names);
    qunsetenv("PGSERVICEFILE");
    EXPECT_EQ(status, ClassroomReader::Reading::Ok) << reader.errorText().toStdString();
}

// A folder with no server: Unreachable, with a reason in errorText.
TEST(ClassroomReaderDown, SaysTheServerCannotBeReached) {
    ClassroomReader reader(QStringLiteral("host=/nonexistent-telkiran dbname=telkiran user=nobody"));
    QStringList names;
    EXPECT_EQ(reader.childNames(12, &names), ClassroomReader::Reading::Unreachable);
    EXPECT_FALSE(reader.errorText().isEmpty());
}

// A bare word becomes service=...; connect_timeout and keepalives_idle given in the string are
// kept, even written with spaces around '=', and only the missing settings are appended in a fixed
// order.
TEST(ConnectOptions, AddTimeoutsUnlessTheStringSetsThem) {
    EXPECT_EQ(results::connectOptions(QStringLiteral("telkiran")),
              QStringLiteral("service=telkiran connect_timeout=10 keepalives_idle=20 keepalives_interval=5"
                             " keepalives_count=4 fallback_application_name=telkiran"));
    EXPECT_EQ(results::connectOptions(QStringLiteral("host=db connect_timeout=3 keepalives_idle = 60 sslmode=require")),
              QStringLiteral("host=db connect_timeout=3 keepalives_idle = 60 sslmode=require keepalives_interval=5"
                             " keepalives_count=4 fallback_application_name=telkiran"));
}

} // namespace

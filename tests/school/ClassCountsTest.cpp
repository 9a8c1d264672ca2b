// The class's counts per sum on the classroom server: what the computers'
// login reads of them (counts of its own class, of sums at least three
// children answered; never an exercise), and the sender handing them to the
// game, on a real PostgreSQL.
#include "game/Play.h"
#include "results/ServerSender.h"
#include "school/SchoolTestSupport.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using results::ExerciseRecord;
using results::ServerSender;
using schooltest::FakePending;
using schooltest::makeRecord;
using schooltest::waitUntil;
using testsupport::PostgresServer;

namespace adaptive {
// GoogleTest shows counts as their numbers.
inline void PrintTo(const ClassCount& c, std::ostream* out) {
    *out << "{level " << c.level << ", " << c.target << " with " << c.summands << ": " << c.solved << " of "
         << c.answers << "}";
}
} // namespace adaptive

namespace {

// Database the suite builds on the shared server for classes x and y; the second test makes a
// separate database beside it.
const QString kDatabase = QStringLiteral("telkiran_counts");

// Builds one exercise of a given range, sum and ending, with the fields filled as the game would
// fill them: timed only when the time ran out, points only for a solved sum.
ExerciseRecord exercise(const QString& idName, const QString& child, game::Level level, int target, int summands,
                        results::Ending ending) {
    // Shared by every call, so each record built in the process gets its own number (1, 2, 3 and
    // on), whichever class list asked for it.
    static int sequence = 0;
    ExerciseRecord r = makeRecord(idName, child, ++sequence);
    r.level = level;
    r.timed = ending == results::Ending::TimeUp;
    r.target = target;
    r.summandCount = summands;
    r.ending = ending;
    // An overshot, timed-out or stopped sum earns 0; a solved one earns what game::pointsFor gives
    // for its range, target and timing.
    r.points = ending == results::Ending::Solved ? game::pointsFor(r.level, r.target, r.timed) : 0;
    return r;
}

using game::Level;
using results::Ending;

// Class x: two-summand 7 in the first range by Anna, Bram and Cas (one
// stopped, which counts for nothing); two-summand 8 by two children only;
// three-summand 12 in the second range by "Anna", " anna " and Bram, who are
// two children; two-summand 7 at the child's level by three. Class y: 7 by
// three children, all solved.
std::vector<ExerciseRecord> classX() {
    // Traced: only two groups have three different children. UpTo10 7 with two summands gives 5
    // answers (x6 stopped, so it drops out) with 3 solved. Adaptive 7 with two summands gives 3
    // answers with 2 solved. The 8 group has two children, and the 12 group has two once "Anna"
    // and " anna " count as one.
    return {
        exercise("x1", "Anna", Level::UpTo10, 7, 2, Ending::Solved),
        exercise("x2", "Anna", Level::UpTo10, 7, 2, Ending::Solved),
        exercise("x3", "Bram", Level::UpTo10, 7, 2, Ending::Solved),
        exercise("x4", "Bram", Level::UpTo10, 7, 2, Ending::Overshot),
        exercise("x5", "Cas", Level::UpTo10, 7, 2, Ending::TimeUp),
        exercise("x6", "Cas", Level::UpTo10, 7, 2, Ending::Stopped),
        exercise("x7", "Anna", Level::UpTo10, 8, 2, Ending::Solved),
        exercise("x8", "Bram", Level::UpTo10, 8, 2, Ending::Overshot),
        exercise("x9", "Anna", Level::From10To20, 12, 3, Ending::Solved),
        exercise("x10", " anna ", Level::From10To20, 12, 3, Ending::Solved),
        exercise("x11", "Bram", Level::From10To20, 12, 3, Ending::Overshot),
        exercise("x12", "Anna", Level::Adaptive, 7, 2, Ending::Solved),
        exercise("x13", "Bram", Level::Adaptive, 7, 2, Ending::Solved),
        exercise("x14", "Cas", Level::Adaptive, 7, 2, Ending::Overshot),
    };
}

// Same sum as class x, so each class reading only its own rows shows here as 3 answers, all 3
// solved.
std::vector<ExerciseRecord> classY() {
    return {
        exercise("y1", "Dirk", Level::UpTo10, 7, 2, Ending::Solved),
        exercise("y2", "Eva", Level::UpTo10, 7, 2, Ending::Solved),
        exercise("y3", "Fien", Level::UpTo10, 7, 2, Ending::Solved),
    };
}

// Sender options for a computer of class c: it logs in to the suite's database with the class's
// computers login and names itself pc- followed by the class.
results::SenderOptions optionsFor(const PostgresServer& server, const QString& c) {
    results::SenderOptions options;
    options.database =
        server.connectionString(PostgresServer::computersLogin(c), PostgresServer::computersPassword(c), kDatabase);
    options.computer = QStringLiteral("pc-") + c;
    // Retry and idle times well under a second, so the sender tries again and looks again several
    // times within one test's wait.
    options.firstRetry = 50ms;
    options.longestRetry = 400ms;
    options.idleLook = 200ms;
    options.classCountsEvery = 0ms;
    return options;
}

// Fixture over one shared PostgreSQL server: the suite builds the database once, and each test
// hands in exercises or reads as the computers of class x or y.
class ClassCounts : public ::testing::Test {
protected:
    // Runs once before the tests. On any failure it leaves server null or whyNot filled, and SetUp
    // turns that into a skip or a failed assertion in every test.
    static void SetUpTestSuite() {
        if (!PostgresServer::unavailableReason().isEmpty())
            return;
        server = schooltest::sharedServer(&whyNot);
        if (!server)
            return;
        // One script adds both classes through telkiran.add_class, with each class's computers and
        // teacher passwords.
        QString sql;
        for (const char* c : {"x", "y"}) {
            const QString name = QString::fromLatin1(c);
            sql += QStringLiteral("CALL telkiran.add_class('%1', '%2', '%3');\n")
                       .arg(name, PostgresServer::computersPassword(name), PostgresServer::teacherPassword(name));
        }
        // The steps run in order and stop at the first that fails: the database, then the schema
        // from the source tree, then the classes; the server's error text becomes whyNot.
        if (!server->psql(QStringLiteral("CREATE DATABASE %1;").arg(kDatabase)) ||
            !server->psqlFile(QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran.sql"), kDatabase) ||
            !server->psql(sql, kDatabase))
            whyNot = server->error();
    }

    void SetUp() override {
        // No PostgreSQL on this machine means a skip; a server that failed to set up means a
        // failure with its reason.
        if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(server && whyNot.isEmpty()) << whyNot.toStdString();
    }

    // Hands the exercises in through the sender of class c; what it read of the class's counts last.
    static adaptive::ClassCounts handIn(const QString& c, const std::vector<ExerciseRecord>& records,
                                        const adaptive::ClassCounts& expected) {
        // The records wait in a fake pending source, as a computer's local store would hold them.
        FakePending source;
        for (const ExerciseRecord& r : records)
            source.add(r);
        ServerSender sender(source, optionsFor(*server, c));
        // Each classCounts signal overwrites this, so the wait compares only the latest reading
        // with expected.
        std::optional<adaptive::ClassCounts> heard;
        int sent = 0;
        QStringList troubles;
        QObject::connect(&sender, &ServerSender::sent, &sender, [&](int n) { sent += n; });
        QObject::connect(&sender, &ServerSender::unreachable, &sender, [&](const QString& why) { troubles << why; });
        QObject::connect(&sender, &ServerSender::classCounts, &sender,
                         [&](const adaptive::ClassCounts& counts) { heard = counts; });
        sender.start();
        // Done only when every record has been reported sent and the last counts read equal
        // expected; on a timeout the message carries each unreachable reason and the number sent.
        EXPECT_TRUE(waitUntil([&] { return sent == int(records.size()) && heard == expected; }))
            << troubles.join('\n').toStdString() << " sent " << sent;
        sender.stop();
        // An empty ClassCounts when nothing was heard, so the caller's EXPECT_EQ fails with a
        // printable value instead of throwing.
        return heard.value_or(adaptive::ClassCounts{});
    }

    // Runs sql as class c's computers login and returns the rows as text, with columns joined by
    // '|' and rows by ','. An insufficient-privilege error (SQLSTATE 42501) reads "denied"; any
    // other error reads "error " followed by its SQLSTATE.
    static QString asComputers(const QString& c, const QString& sql) {
        QString name;
        QString result;
        {
            // The block ends the database handle and the query before the connection is closed by
            // name, so no Qt object still uses the connection when it is removed.
            QSqlDatabase db =
                schooltest::openAs(*server, PostgresServer::computersLogin(c), PostgresServer::computersPassword(c), kDatabase);
            name = db.connectionName();
            QSqlQuery query(db);
            if (!query.exec(sql)) {
                const QString state = query.lastError().nativeErrorCode();
                result = state == u"42501" ? QStringLiteral("denied") : QStringLiteral("error ") + state;
            } else {
                QStringList rows;
                while (query.next()) {
                    QStringList columns;
                    for (int i = 0; i < query.record().count(); ++i)
                        columns << query.value(i).toString();
                    rows << columns.join(QLatin1Char('|'));
                }
                result = rows.join(QLatin1Char(','));
            }
        }
        schooltest::closeConnection(name);
        return result;
    }

    // Set once by SetUpTestSuite and shared by all tests; stays null when PostgreSQL is
    // unavailable.
    static inline PostgresServer* server = nullptr;
    // Why setting up failed; empty when the database and both classes are in place.
    static inline QString whyNot;
};

// The hand-ins must come first: the cases below read counts built from the exercises they send.
TEST_F(ClassCounts, TheComputersReadTheirClassesCountsAndNoExercise) {
    // Class x's sender reads its counts of the ranges once it has handed its exercises in.
    EXPECT_EQ(handIn(QStringLiteral("x"), classX(), (adaptive::ClassCounts{{1, 7, 2, 5, 3}})),
              (adaptive::ClassCounts{{1, 7, 2, 5, 3}}));
    EXPECT_EQ(handIn(QStringLiteral("y"), classY(), (adaptive::ClassCounts{{1, 7, 2, 3, 3}})),
              (adaptive::ClassCounts{{1, 7, 2, 3, 3}}));

    // Each case runs one statement as a class's computers login and compares the text asComputers
    // makes of it.
    const struct {
        const char* name;
        const char* schoolClass;
        const char* sql;
        const char* expected;
    } cases[] = {
        // Counts of the own class, each of at least three children, every level.
        {"x's counts", "x", "SELECT level, target, summands, answers, solved FROM telkiran.sum_difficulty"
                            " ORDER BY level, target, summands", "1|7|2|5|3,3|7|2|3|2"},
        {"y's counts", "y", "SELECT level, target, summands, answers, solved FROM telkiran.sum_difficulty"
                            " ORDER BY level, target, summands", "1|7|2|3|3"},
        {"no child's name in them", "x", "SELECT child FROM telkiran.sum_difficulty", "error 42703"},
        {"no exercise", "x", "SELECT count(*) FROM telkiran.exercises", "denied"},
        {"no exercise of a child", "x", "SELECT ending FROM telkiran.exercises WHERE child = 'Cas'", "denied"},
        {"no summary of a child", "x", "SELECT count(*) FROM telkiran.day_summary", "denied"},
        {"no function of its own", "x", "CREATE FUNCTION telkiran.peek(text) RETURNS boolean LANGUAGE sql"
                                        " AS 'SELECT true'", "denied"},
    };
    // The view for x also holds the adaptive row 3|7|2|3|2, which the sender's reading above left
    // out. "error 42703" is PostgreSQL's undefined column, so the view has no child column at all.
    for (const auto& c : cases)
        EXPECT_EQ(asComputers(QString::fromLatin1(c.schoolClass), QString::fromLatin1(c.sql)),
                  QString::fromLatin1(c.expected))
            << c.name;
}

// A database from the same schema but without the counts view: the hand-in must still go through.
TEST_F(ClassCounts, AnOlderServerWithoutCountsStillTakesTheExercises) {
    const QString db = QStringLiteral("telkiran_without_counts");
    // Dropped first in case an earlier run left it behind.
    ASSERT_TRUE(server->psql(QStringLiteral("DROP DATABASE IF EXISTS %1; CREATE DATABASE %1;").arg(db)));
    ASSERT_TRUE(server->psqlFile(QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran.sql"), db))
        << server->error().toStdString();
    // Logins belong to the whole PostgreSQL server and exist from the suite setup, so only the
    // class row is added here, tying class x to them.
    ASSERT_TRUE(server->psql(QStringLiteral("DROP VIEW telkiran.sum_difficulty;"
                                            "INSERT INTO telkiran.classes VALUES ('x', '%1', '%2');")
                                 .arg(PostgresServer::computersLogin(QStringLiteral("x")),
                                      PostgresServer::teacherLogin(QStringLiteral("x"))),
                             db))
        << server->error().toStdString();
    FakePending source;
    source.add(exercise("w1", "Gijs", Level::UpTo10, 5, 2, Ending::Solved));
    results::SenderOptions options = optionsFor(*server, QStringLiteral("x"));
    // Same computers login as class x, pointed at this database instead of the suite's.
    options.database = server->connectionString(PostgresServer::computersLogin(QStringLiteral("x")),
                                                PostgresServer::computersPassword(QStringLiteral("x")), db);
    ServerSender sender(source, options);
    int sent = 0, counts = 0;
    QObject::connect(&sender, &ServerSender::sent, &sender, [&](int n) { sent += n; });
    QObject::connect(&sender, &ServerSender::classCounts, &sender, [&](const adaptive::ClassCounts&) { ++counts; });
    sender.start();
    // Waits up to 10000 ms for the one exercise to be reported sent.
    ASSERT_TRUE(waitUntil([&] { return sent == 1; }, 10'000));
    sender.stop();
    // Nothing was handed on as class counts while the exercise went in.
    EXPECT_EQ(counts, 0);
    // Cleanup; its result is not checked.
    server->psql(QStringLiteral("DROP DATABASE %1;").arg(db));
}

} // namespace

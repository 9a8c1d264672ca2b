/*
 * Backs the classroom server tests with an in-memory PendingExercises, records built from a name
 * and a sequence number, one PostgreSQL server shared by the program, and short-lived QPSQL
 * connections. FakePending guards every member with one mutex, since the sender calls it from its
 * own thread while the test reads the counters. Each connection gets a unique name and is closed
 * with closeConnection only after every handle to it has gone out of scope.
 */
#include "school/SchoolTestSupport.h"

#include "game/Play.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <memory>

namespace schooltest {

void FakePending::add(results::ExerciseRecord record) {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(record));
}

// Returns copies of the oldest limit records without removing them, so each call offers the same
// records until markSent or markRefused takes them out: with 250 waiting and limit 100, the first
// 100.
std::vector<results::ExerciseRecord> FakePending::pending(int limit) {
    std::lock_guard lock(mutex_);
    // closed_ adds 1 after close() and 0 before.
    callsAfterClosing_ += closed_;
    const size_t count = std::min(waiting_.size(), size_t(limit));
    return {waiting_.begin(), waiting_.begin() + qsizetype(count)};
}

// Moves each confirmed id from waiting to sent in the order given; an id no longer waiting, such
// as one confirmed twice, is skipped, so sent_ holds no repeats. With forget_ set nothing moves,
// and the same records are offered again.
void FakePending::markSent(const QStringList& ids) {
    std::lock_guard lock(mutex_);
    callsAfterClosing_ += closed_;
    if (forget_)
        return;
    for (const QString& id : ids) {
        const auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& r) { return r.id == id; });
        if (it != waiting_.end()) {
            waiting_.erase(it);
            sent_.push_back(id);
        }
    }
}

// As markSent, but into refused_, and regardless of forget_.
void FakePending::markRefused(const QStringList& ids) {
    std::lock_guard lock(mutex_);
    callsAfterClosing_ += closed_;
    for (const QString& id : ids) {
        const auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& r) { return r.id == id; });
        if (it != waiting_.end()) {
            waiting_.erase(it);
            refused_.push_back(id);
        }
    }
}

void FakePending::setForgetMarks(bool forget) {
    std::lock_guard lock(mutex_);
    forget_ = forget;
}

int FakePending::waiting() const {
    std::lock_guard lock(mutex_);
    return int(waiting_.size());
}

std::vector<QString> FakePending::sentInOrder() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

std::vector<QString> FakePending::refused() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

int FakePending::callsAfterClosing() const {
    std::lock_guard lock(mutex_);
    return callsAfterClosing_;
}

void FakePending::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
}

// A version 5 UUID of the name under a fixed namespace: every process makes the same id for the
// same name, written without braces.
QString uuidFor(const QString& idName) {
    static const QUuid space = QUuid::fromString(u"6f1c64d2-6a0e-4b43-9a51-0c2b2f6d3e11");
    return QUuid::createUuidV5(space, idName).toString(QUuid::WithoutBraces);
}

// Every field follows from sequence: for sequence 4, timed is false, the suit is 'h', the ending
// is the first Ending value, durationMs is 1704 and began lies 12007 ms after the start time.
results::ExerciseRecord makeRecord(const QString& idName, const QString& child, int sequence) {
    results::ExerciseRecord r;
    // Braces, as QUuid writes them by default: the server takes both spellings.
    r.id = QUuid::fromString(uuidFor(idName)).toString();
    r.sessionId = uuidFor(QStringLiteral("session of ") + child);
    r.child = child;
    const QDateTime start(QDate(2024, 3, 11), QTime(9, 0), QTimeZone(3600));
    r.began = start.addMSecs(qint64(sequence) * 3000 + 7);
    // Every level; at the child's level targets from 2 to 20.
    r.level = game::kAllLevels[sequence % 3];
    r.timed = sequence % 3 == 0;
    r.target = r.level == game::Level::UpTo10       ? 2 + sequence % 9
               : r.level == game::Level::From10To20 ? 10 + sequence % 11
                                                    : 2 + sequence % 19;
    r.summandCount = r.target < 4 ? 2 : 2 + sequence % 3;
    for (size_t i = 0; i < r.cards.size(); ++i)
        r.cards[i] = 1 + int((i * 7 + size_t(sequence)) % 10);
    r.suit = QLatin1Char("hrsk"[sequence % 4]);
    r.picks = {{3, r.cards[3], 900}, {7, r.cards[7], 1700 + sequence % 50}};
    r.ending = static_cast<results::Ending>(sequence % 4);
    r.durationMs = 1700 + sequence % 50;
    r.points = r.ending == results::Ending::Solved ? game::pointsFor(r.level, r.target, r.timed) : 0;
    return r;
}

namespace {
std::unique_ptr<testsupport::PostgresServer> shared;
QString sharedError;
} // namespace

// The first call decides: the server is started with classes a, b and c, or the reason is kept in
// sharedError, and later calls return the same null and reason without trying again.
testsupport::PostgresServer* sharedServer(QString* whyNot) {
    if (!shared && sharedError.isEmpty()) {
        sharedError = testsupport::PostgresServer::unavailableReason();
        if (sharedError.isEmpty()) {
            shared = std::make_unique<testsupport::PostgresServer>();
            if (!shared->start() ||
                !shared->createClassroom({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})) {
                sharedError = shared->error();
                shared.reset();
            }
        }
    }
    *whyNot = sharedError;
    return shared.get();
}

void stopSharedServer() { shared.reset(); }

// The counter makes each connection name unique, so no call replaces a connection still in use. A
// failed open is not reported here; callers check isOpen or lastError.
QSqlDatabase openAs(const testsupport::PostgresServer& server, const QString& user, const QString& password,
                    const QString& database) {
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("test-%1-%2").arg(user).arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setConnectOptions(server.connectionString(user, password, database));
    db.open();
    return db;
}

// Callers must have dropped every QSqlDatabase copy for name; an unknown name is ignored.
void closeConnection(const QString& name) {
    if (!QSqlDatabase::contains(name))
        return;
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

// Processes events in slices of up to 20 ms so queued signals from the sender reach the test's
// slots; the condition is checked before the deadline, so one that already holds returns true.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Logs in as postgres with no password; a failed login, a failed query and a query without rows
// all give an empty string.
QString superuserValue(const testsupport::PostgresServer& server, const QString& sql) {
    QString value;
    QString name;
    {
        QSqlDatabase db = openAs(server, QStringLiteral("postgres"), QString());
        name = db.connectionName();
        if (db.isOpen()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0).toString();
        }
    }
    closeConnection(name);
    return value;
}

// CAST to text gives PostgreSQL's lower-case, unbraced UUID form, the same as uuidFor and
// canonical.
std::set<QString> serverIds(const testsupport::PostgresServer& server) {
    std::set<QString> ids;
    QString name;
    {
        QSqlDatabase db = openAs(server, QStringLiteral("postgres"), QString());
        name = db.connectionName();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT CAST(id AS text) FROM telkiran.exercises")))
            while (query.next())
                ids.insert(query.value(0).toString());
    }
    closeConnection(name);
    return ids;
}

} // namespace schooltest

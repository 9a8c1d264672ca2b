#include "results/ServerSender.h"

#include "results/ClassroomServer.h"
#include "results/Libraries.h"
#include "settings/SettingsFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSysInfo>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <cstring>
#include <functional>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace results {
namespace {

Q_LOGGING_CATEGORY(lcServer, "telkiran.server")

using std::chrono::milliseconds;

class Backoff {
public:
    Backoff(milliseconds first, milliseconds longest) : first_(first), longest_(longest) {}
    milliseconds next() {
        current_ = current_.count() == 0 ? first_ : std::min(current_ * 2, longest_);
        const double share = 0.5 + 0.5 * QRandomGenerator::global()->generateDouble();
        return milliseconds(qint64(double(current_.count()) * share));
    }
    void reset() { current_ = milliseconds(0); }

private:
    milliseconds first_;
    milliseconds longest_;
    milliseconds current_{0};
};

QStringList idsOf(const std::vector<ExerciseRecord>& records) {
    QStringList ids;
    for (const ExerciseRecord& record : records)
        ids << record.id;
    return ids;
}

// What a call to the server met: nothing (it went through), or the
// server's SQLSTATE and message; stopped when stop() cut it short.
struct CallError {
    QString state;
    QString text;
    bool stopped = false;
    ServerFailure kind() const { return classify(state, text); }
};

// One connection to the server through libpq's asynchronous calls: every
// wait is a poll() that stop() ends at once through `wake`, so the thread
// never sits in a call it cannot leave. (Qt's driver blocks in libpq until
// the server answers, however long that takes.)
class Connection {
public:
    Connection(int wake, const std::atomic<bool>& stopping) : wake_(wake), stopping_(stopping) {}
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }
    void close() {
        if (conn_)
            PQfinish(conn_);
        conn_ = nullptr;
    }

    std::optional<CallError> open(const QString& options) {
        close();
        const QByteArray info = options.toUtf8();
        conn_ = PQconnectStart(info.constData());
        if (!conn_)
            return CallError{{}, QStringLiteral("out of memory")};
        if (PQstatus(conn_) == CONNECTION_BAD)
            return connectionError();
        // libpq leaves the connect timeout to the caller in this mode.
        const auto deadline = std::chrono::steady_clock::now() + connectTimeout(info);
        PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
        while (polling != PGRES_POLLING_OK) {
            if (polling == PGRES_POLLING_FAILED)
                return connectionError();
            if (auto e = await(polling == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline))
                return e;
            polling = PQconnectPoll(conn_);
        }
        if (PQsetnonblocking(conn_, 1) != 0)
            return connectionError();
        return std::nullopt;
    }

    // Runs one statement with text parameters; each row of its answer goes to row.
    std::optional<CallError> exec(const char* sql, const std::vector<QByteArray>& parameters,
                                  const std::function<void(PGresult*, int)>& row = {}) {
        if (!isOpen())
            return CallError{{}, QStringLiteral("no connection")};
        std::vector<const char*> values;
        for (const QByteArray& p : parameters)
            values.push_back(p.constData());
        if (!PQsendQueryParams(conn_, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0))
            return connectionError();
        const auto never = std::chrono::steady_clock::time_point::max();
        for (;;) {
            const int flushed = PQflush(conn_);
            if (flushed < 0)
                return connectionError();
            if (flushed == 0)
                break;
            if (auto e = await(POLLOUT | POLLIN, never))
                return e;
            if (!PQconsumeInput(conn_))
                return connectionError();
        }
        std::optional<CallError> failed;
        for (;;) {
            while (PQisBusy(conn_)) {
                if (auto e = await(POLLIN, never))
                    return e;
                if (!PQconsumeInput(conn_))
                    return connectionError();
            }
            PGresult* result = PQgetResult(conn_);
            if (!result)
                break;
            const ExecStatusType status = PQresultStatus(result);
            if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
                if (row)
                    for (int r = 0; r < PQntuples(result); ++r)
                        row(result, r);
            } else if (!failed) {
                failed = CallError{QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE)),
                                   QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY))};
            }
            PQclear(result);
        }
        if (!failed && PQstatus(conn_) != CONNECTION_OK)
            return connectionError();
        return failed;
    }

private:
    CallError connectionError() const {
        QString text = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        text = text.section(QLatin1Char('\n'), 0, 0).trimmed();
        return CallError{{}, text.isEmpty() ? QStringLiteral("the connection failed") : text};
    }

    static std::chrono::seconds connectTimeout(const QByteArray& info) {
        std::chrono::seconds timeout(10);
        if (PQconninfoOption* options = PQconninfoParse(info.constData(), nullptr)) {
            for (PQconninfoOption* o = options; o->keyword; ++o)
                if (std::strcmp(o->keyword, "connect_timeout") == 0 && o->val && std::atoi(o->val) > 0)
                    timeout = std::chrono::seconds(std::max(2, std::atoi(o->val)));
            PQconninfoFree(options);
        }
        return timeout;
    }

    // Waits until the socket is ready for `events`, stop() or the deadline.
    std::optional<CallError> await(short events, std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            if (stopping_.load())
                return CallError{{}, QStringLiteral("stopped"), true};
            int waitMs = -1;
            if (deadline != std::chrono::steady_clock::time_point::max()) {
                const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
                if (left.count() <= 0)
                    return CallError{{}, QStringLiteral("timeout expired")};
                waitMs = int(std::min<qint64>(left.count(), 60'000));
            }
            pollfd fds[2] = {{PQsocket(conn_), events, 0}, {wake_, POLLIN, 0}};
            const int n = ::poll(fds, 2, waitMs);
            if (n < 0 && errno != EINTR)
                return CallError{{}, QString::fromLocal8Bit(std::strerror(errno))};
            if (fds[1].revents)
                return CallError{{}, QStringLiteral("stopped"), true};
            if (n > 0 && fds[0].revents)
                return std::nullopt;
        }
    }

    int wake_;
    const std::atomic<bool>& stopping_;
    PGconn* conn_ = nullptr;
};

} // namespace

struct ServerSender::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool woken = false;
    std::atomic<bool> stopping = false;
    bool finished = false;
    std::thread thread;
    // Written by stop(): ends any wait of the connection at once.
    int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

    // Held while the thread calls the source or emits; once stop() has given
    // up waiting, `abandoned` keeps the thread away from both for good.
    std::mutex ownerGuard;
    bool abandoned = false;

    ~Shared() {
        if (wake >= 0)
            ::close(wake);
    }
    bool isStopping() { return stopping.load(); }
    // Waits for wake(), stop() or the time.
    void waitForWork(milliseconds time) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, time, [this] { return woken || stopping.load(); });
        woken = false;
    }
    // Waits for stop() or the time only.
    void waitOut(milliseconds time) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, time, [this] { return stopping.load(); });
    }
    template <typename F> bool withOwner(F&& f) {
        std::lock_guard lock(ownerGuard);
        if (abandoned)
            return false;
        f();
        return true;
    }
};

ServerSender::ServerSender(PendingExercises& source, SenderOptions options, QObject* parent)
    : QObject(parent), source_(source), options_(std::move(options)), shared_(std::make_shared<Shared>()) {
    if (options_.computer.isEmpty())
        options_.computer = QSysInfo::machineHostName();
    options_.batchSize = std::max(1, options_.batchSize);
}

ServerSender::~ServerSender() { stop(); }

void ServerSender::start() {
    if (shared_->thread.joinable())
        return;
    shared_->thread = std::thread(&ServerSender::run, shared_, options_, &source_, this);
}

void ServerSender::wake() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->woken = true;
    }
    shared_->changed.notify_all();
}

void ServerSender::stop() {
    if (!shared_->thread.joinable())
        return;
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    const quint64 one = 1;
    if (shared_->wake >= 0)
        (void)!::write(shared_->wake, &one, sizeof one);
    shared_->changed.notify_all();
    const bool finished = shared_->changed.wait_for(lock, options_.stopWait, [this] { return shared_->finished; });
    lock.unlock();
    if (finished) {
        shared_->thread.join();
        return;
    }
    // Only a name lookup of libpq's own can hold the thread this long (every
    // other wait ends at the wake above). It uses no Qt driver and touches
    // nothing of ours once abandoned, so it may end on its own.
    {
        std::lock_guard guard(shared_->ownerGuard);
        shared_->abandoned = true;
    }
    shared_->thread.detach();
    qCInfo(lcServer) << "the sender's connection is left to end on its own";
}

// The source and the sender are touched only through withOwner: after an
// abandoning stop() they may be gone.
void ServerSender::run(std::shared_ptr<Shared> shared, SenderOptions options, PendingExercises* source,
                       ServerSender* self) {
    Backoff backoff(options.firstRetry, options.longestRetry);
    QString lastTrouble;
    const QString connection = connectOptions(options.database);

    {
        Connection db(shared->wake, shared->stopping);
        std::optional<QStringList> names;

        const auto trouble = [&](const CallError& error) {
            db.close();
            if (error.stopped)
                return;
            const QString reason = settings::withoutPassword(error.text);
            // One log line per kind of trouble, not one per attempt.
            if (reason != lastTrouble)
                qCWarning(lcServer).noquote() << "classroom server:" << reason << "- trying again later";
            lastTrouble = reason;
            shared->withOwner([&] { emit self->unreachable(reason); });
            const milliseconds wait = backoff.next();
            shared->waitOut(error.kind() == ServerFailure::NotAllowed ? std::max(wait, options.longestRetry / 2) : wait);
        };
        const auto readNames = [&] {
            QStringList now;
            const QByteArray limit = QByteArray::number(options.namesLimit);
            if (db.exec("SELECT name FROM telkiran.children ORDER BY last_played DESC, name LIMIT $1::integer", {limit},
                        [&](PGresult* result, int row) { now << QString::fromUtf8(PQgetvalue(result, row, 0)); }))
                return; // a login without the names still hands in its exercises
            if (names == now)
                return;
            names = now;
            shared->withOwner([&] { emit self->childNames(now); });
        };
        std::optional<adaptive::ClassCounts> counts;
        std::optional<std::chrono::steady_clock::time_point> countsRead;
        // Only counts per sum: the computers' login may read no exercise.
        const auto readClassCounts = [&] {
            const auto now = std::chrono::steady_clock::now();
            if (countsRead && now - *countsRead < options.classCountsEvery)
                return;
            countsRead = now;
            adaptive::ClassCounts read;
            const auto number = [](PGresult* result, int row, int column) {
                return QByteArray(PQgetvalue(result, row, column)).toLongLong();
            };
            if (db.exec("SELECT level, target, summands, answers, solved FROM telkiran.sum_difficulty"
                        " WHERE level IN (1, 2) ORDER BY level, target, summands",
                        {}, [&](PGresult* result, int row) {
                            read.push_back({int(number(result, row, 0)), int(number(result, row, 1)),
                                            int(number(result, row, 2)), number(result, row, 3),
                                            number(result, row, 4)});
                        }))
                return; // a server of an older schema: the practice goes on with this computer's own
            if (counts == read)
                return;
            counts = read;
            shared->withOwner([&] { emit self->classCounts(read); });
        };
        // One statement, one transaction: the server keeps all of the batch or none.
        const auto send = [&](const std::vector<ExerciseRecord>& batch) -> std::optional<CallError> {
            QJsonArray array;
            for (const ExerciseRecord& record : batch)
                array.append(toServerJson(record, options.computer));
            return db.exec("SELECT telkiran.add_exercises(CAST($1 AS jsonb))",
                           {QJsonDocument(array).toJson(QJsonDocument::Compact)});
        };

        while (!shared->isStopping()) {
            if (!db.isOpen()) {
                // Without libpq the server counts as unreachable: what was
                // played waits in the record, and the reason is logged once.
                if (const QString missing = openLibpq(options.clientLibrary); !missing.isEmpty()) {
                    trouble(CallError{{}, missing});
                    continue;
                }
                if (const auto error = db.open(connection)) {
                    trouble(*error);
                    continue;
                }
                readNames();
                readClassCounts();
            }

            std::vector<ExerciseRecord> batch;
            if (!shared->withOwner([&] { batch = source->pending(options.batchSize); }))
                break;
            if (batch.empty()) {
                shared->waitForWork(options.idleLook);
                if (db.isOpen() && !shared->isStopping()) {
                    readNames();
                    readClassCounts();
                }
                continue;
            }

            const std::optional<CallError> error = send(batch);
            if (!error) {
                backoff.reset();
                lastTrouble.clear();
                if (!shared->withOwner([&] {
                        source->markSent(idsOf(batch));
                        emit self->sent(int(batch.size()));
                    }))
                    break;
                readNames();
                continue;
            }
            if (error->stopped || error->kind() != ServerFailure::Refused) {
                trouble(*error);
                continue;
            }
            // Something in the batch is refused: one at a time, so the rest still goes.
            bool lostServer = false;
            for (const ExerciseRecord& record : batch) {
                const std::optional<CallError> alone = send({record});
                if (!alone) {
                    shared->withOwner([&] {
                        source->markSent({record.id});
                        emit self->sent(1);
                    });
                } else if (!alone->stopped && alone->kind() == ServerFailure::Refused) {
                    const QString reason = alone->text;
                    qCWarning(lcServer).noquote()
                        << "classroom server refuses exercise" << record.id << "and keeps it here only:" << reason;
                    shared->withOwner([&] {
                        source->markRefused({record.id});
                        emit self->refused({record.id}, reason);
                    });
                } else {
                    trouble(*alone);
                    lostServer = true;
                    break;
                }
            }
            if (!lostServer)
                backoff.reset();
        }
        // What was not confirmed stays unmarked in the record for the next run.
    }

    {
        std::lock_guard lock(shared->mutex);
        shared->finished = true;
    }
    shared->changed.notify_all();
}

} // namespace results

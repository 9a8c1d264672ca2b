#include "results/ServerSender.h"

#include "results/ClassroomServer.h"

#include <QAtomicInteger>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSysInfo>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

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

} // namespace

struct ServerSender::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool woken = false;
    bool stopping = false;
    bool finished = false;
    std::thread thread;

    // Held while the thread calls the source or emits; once stop() has given
    // up waiting, `abandoned` keeps the thread away from both for good.
    std::mutex ownerGuard;
    bool abandoned = false;

    bool isStopping() {
        std::lock_guard lock(mutex);
        return stopping;
    }
    // Waits for wake(), stop() or the time.
    void waitForWork(milliseconds time) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, time, [this] { return woken || stopping; });
        woken = false;
    }
    // Waits for stop() or the time only.
    void waitOut(milliseconds time) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, time, [this] { return stopping; });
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
    shared_->changed.notify_all();
    const bool finished = shared_->changed.wait_for(lock, options_.stopWait, [this] { return shared_->finished; });
    lock.unlock();
    if (finished) {
        shared_->thread.join();
        return;
    }
    // A call to the server is still under way (a server that hangs, a network
    // that went away): the thread ends on its own once it returns.
    {
        std::lock_guard guard(shared_->ownerGuard);
        shared_->abandoned = true;
    }
    shared_->thread.detach();
    qCInfo(lcServer) << "the sender's last call to the server is left to end on its own";
}

// The source and the sender are touched only through withOwner: after an
// abandoning stop() they may be gone.
void ServerSender::run(std::shared_ptr<Shared> shared, SenderOptions options, PendingExercises* source,
                       ServerSender* self) {
    static QAtomicInteger<quint64> counter;
    const QString connectionName = QStringLiteral("telkiran-sender-%1").arg(++counter);
    Backoff backoff(options.firstRetry, options.longestRetry);
    QString lastTrouble;

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
        db.setConnectOptions(connectOptions(options.database));
        std::optional<QStringList> names;

        const auto trouble = [&](const QSqlError& error) {
            const QString reason = shortText(error);
            // One log line per kind of trouble, not one per attempt.
            if (reason != lastTrouble)
                qCWarning(lcServer).noquote() << "classroom server:" << reason << "- trying again later";
            lastTrouble = reason;
            db.close();
            shared->withOwner([&] { emit self->unreachable(reason); });
            const milliseconds wait = backoff.next();
            shared->waitOut(classify(error) == ServerFailure::NotAllowed ? std::max(wait, options.longestRetry / 2)
                                                                         : wait);
        };
        const auto readNames = [&] {
            QSqlQuery query(db);
            if (!query.exec(
                    QStringLiteral("SELECT name FROM telkiran.children ORDER BY last_played DESC, name LIMIT %1")
                        .arg(options.namesLimit)))
                return; // a login without the names still hands in its exercises
            QStringList now;
            while (query.next())
                now << query.value(0).toString();
            if (names == now)
                return;
            names = now;
            shared->withOwner([&] { emit self->childNames(now); });
        };
        // One statement, one transaction: the server keeps all of the batch or
        // none. The driver quotes the text as it does for its own prepared
        // statements; a plain statement leaves nothing to free on a connection
        // that died under it.
        const auto send = [&](const std::vector<ExerciseRecord>& batch) -> std::optional<QSqlError> {
            QJsonArray array;
            for (const ExerciseRecord& record : batch)
                array.append(toServerJson(record, options.computer));
            QSqlField field(QStringLiteral("batch"), QMetaType(QMetaType::QString));
            field.setValue(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT telkiran.add_exercises(CAST(%1 AS jsonb))")
                                .arg(db.driver()->formatValue(field))))
                return query.lastError();
            return std::nullopt;
        };

        while (!shared->isStopping()) {
            if (!db.isOpen()) {
                if (!db.open()) {
                    trouble(db.lastError());
                    continue;
                }
                readNames();
            }

            std::vector<ExerciseRecord> batch;
            if (!shared->withOwner([&] { batch = source->pending(options.batchSize); }))
                break;
            if (batch.empty()) {
                shared->waitForWork(options.idleLook);
                if (db.isOpen())
                    readNames();
                continue;
            }

            const std::optional<QSqlError> error = send(batch);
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
            if (classify(*error) != ServerFailure::Refused) {
                trouble(*error);
                continue;
            }
            // Something in the batch is refused: one at a time, so the rest still goes.
            bool lostServer = false;
            for (const ExerciseRecord& record : batch) {
                const std::optional<QSqlError> alone = send({record});
                if (!alone) {
                    shared->withOwner([&] {
                        source->markSent({record.id});
                        emit self->sent(1);
                    });
                } else if (classify(*alone) == ServerFailure::Refused) {
                    const QString reason = shortText(*alone);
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
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);

    {
        std::lock_guard lock(shared->mutex);
        shared->finished = true;
    }
    shared->changed.notify_all();
}

} // namespace results

/*
 * Keeps the exercise results in a local database file, reached only from one thread of the store's
 * own. Calls from other threads queue jobs: writes return at once, while reads block the caller
 * through a promise until the store's thread has run them, in the order they were queued. A write
 * that fails waits in memory, oldest first, and is tried again after retryMs. A file found damaged
 * is set aside and a new one started. Changes of status and of the known children's names reach
 * the owner as queued signals, emitted only when they differ from the last ones.
 */
#include "results/Store.h"

#include "results/Database.h"
#include "results/RatingsTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>

namespace results {

namespace {

using Clock = std::chrono::steady_clock;
// How many names loadKnown reads for knownChildren(); allChildren() reads them all, with -1.
constexpr int kKnownChildrenKept = 100;

// What the grown-ups read about the record, in the language chosen.
struct Text {
    // Gives tr() the context results::Store, so these texts are translated with the store's own.
    Q_DECLARE_TR_FUNCTIONS(results::Store)
};

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Why a read failed, for the view.
QString readFailure(const DbResult& o, const QString& path) {
    switch (o.kind) {
    case DbResult::Busy:
        return Text::tr("De resultaten konden niet gelezen worden: een ander programma houdt %1 bezet.").arg(shown(path));
    case DbResult::Damaged:
    case DbResult::DamagedAgain:
        return Text::tr("De resultaten konden niet gelezen worden: %1 is beschadigd.").arg(shown(path));
    case DbResult::TooNew:
        return Text::tr("De resultaten konden niet gelezen worden: %1 is gemaakt door een nieuwere versie van Telkiran.").arg(shown(path));
    case DbResult::NotOurs:
        return Text::tr("De resultaten konden niet gelezen worden: %1 is geen resultatenbestand van Telkiran.").arg(shown(path));
    case DbResult::IsFolder:
        return Text::tr("De resultaten konden niet gelezen worden: %1 is een map en geen bestand.").arg(shown(path));
    default:
        break;
    }
    return Text::tr("De resultaten konden niet gelezen worden: %1 kon niet gelezen worden.").arg(shown(path));
}

// Ok and Missing are fine for every use, and DamagedAgain is a failed write for every use. For
// uses other than Play, read-only is fine for Export, and other failures except ReadOnly and
// Failed use the reading wording; everything else falls through to the writing wording.
StoreStatus statusFor(const DbResult& o, const QString& path, Store::Use use) {
    switch (o.kind) {
    case DbResult::Ok:
    case DbResult::Missing: // nothing kept yet, and nothing to keep here
        return {StoreState::Ok, {}};
    case DbResult::DamagedAgain:
        return {StoreState::WriteFailed,
                Text::tr("De resultaten kunnen niet bewaard worden: ook het nieuwe bestand %1 raakt beschadigd. "
                         "Is de schijf in orde?")
                    .arg(shown(path))};
    default:
        break;
    }
    if (use != Store::Use::Play) {
        // The export only reads: a file it may not write is as good as any.
        if (o.kind == DbResult::ReadOnly && use == Store::Use::Export)
            return {StoreState::Ok, {}};
        if (o.kind != DbResult::ReadOnly && o.kind != DbResult::Failed)
            return {StoreState::Unavailable, readFailure(o, path)};
    }
    switch (o.kind) {
    case DbResult::Ok:
    case DbResult::Missing:
    case DbResult::DamagedAgain:
        break;
    case DbResult::Busy:
        return {StoreState::Locked, Text::tr("De resultaten konden niet bewaard worden: een ander programma houdt %1 bezet.").arg(shown(path))};
    case DbResult::ReadOnly:
        return {StoreState::ReadOnly, Text::tr("De resultaten konden niet bewaard worden: %1 mag niet beschreven worden.").arg(shown(path))};
    case DbResult::TooNew:
        return {StoreState::TooNew,
                Text::tr("De resultaten konden niet bewaard worden: %1 is gemaakt door een nieuwere versie van Telkiran.").arg(shown(path))};
    case DbResult::NotOurs:
        return {StoreState::Unavailable,
                Text::tr("De resultaten konden niet bewaard worden: %1 is geen resultatenbestand van Telkiran.").arg(shown(path))};
    case DbResult::IsFolder:
        return {StoreState::Unavailable, Text::tr("De resultaten konden niet bewaard worden: %1 is een map en geen bestand.").arg(shown(path))};
    case DbResult::NoFolder:
        return {StoreState::Unavailable,
                Text::tr("De resultaten konden niet bewaard worden: de map %1 kon niet gemaakt worden.").arg(shown(QFileInfo(path).absolutePath()))};
    case DbResult::CannotOpen:
        return {StoreState::Unavailable, Text::tr("De resultaten konden niet bewaard worden: %1 kon niet geopend worden.").arg(shown(path))};
    case DbResult::Damaged:
        return {StoreState::Unavailable,
                Text::tr("De resultaten konden niet bewaard worden: %1 is beschadigd en kon niet apart gezet worden.").arg(shown(path))};
    case DbResult::Failed:
        break;
    }
    // Failed ends here; a failure whose code is 13 is told as a full disk.
    if (o.code == 13) // SQLITE_FULL
        return {StoreState::WriteFailed, Text::tr("De resultaten konden niet bewaard worden: de schijf is vol.")};
    return {StoreState::WriteFailed, Text::tr("De resultaten konden niet bewaard worden: schrijven naar %1 is mislukt.").arg(shown(path))};
}

} // namespace

// The fields above the thread are read and written by calling threads under mutex; the ones after
// it belong to the store's thread alone.
struct Store::Impl {
    using Write = std::function<DbResult(Database&)>;
    using Read = std::function<void(Database*)>;
    // A job carries either a write or a read; run() checks write first.
    struct Job {
        Write write;
        Read read;
    };

    Store* owner;
    Options options;

    // Shared with the calling threads, under mutex.
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    bool stopping = false;
    // Copied out by Store::status() and Store::knownChildren(), so both answer at once without
    // asking the thread.
    StoreStatus status;
    QStringList known;

    // The store's thread only.
    std::unique_ptr<QThread> thread;
    // Writes move here from queue before they are tried; keepWithinBounds drops the oldest past
    // keptInMemory.
    std::deque<Write> waiting; // writes the file could not take yet, oldest first
    // Set while a write has failed: new writes only join waiting, and run() wakes at this time to
    // try again.
    std::optional<Clock::time_point> retryAt;
    // Once set, every successful report for the rest of the run becomes the SetAside status,
    // naming this file.
    QString setAsideThisRun;
    QString setAsideBecause;
    QString openProblem; // why the file could not be opened, for the log and the command line
    DbResult openResult;

    Impl(Store* store, Options o) : owner(store), options(std::move(o)) {
        if (options.path.isEmpty())
            options.path = defaultPath();
    }

    // The thread, and with it the file, starts once, from whichever thread
    // comes first: the constructor, open() or the first job.
    std::once_flag started;
    // call_once turns later calls into no-ops, so exactly one run() opens the file.
    void start() {
        std::call_once(started, [this] { thread->start(); });
    }

    // The lock is held only to queue the job; start() comes after, so a thread started here finds
    // the job already waiting.
    void push(Job job) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(job));
        }
        start();
        wake.notify_one();
    }
    void pushWrite(Write write) { push({std::move(write), {}}); }

    // Blocks the caller until the store's thread has run the read. The lambda refers to the
    // caller's promise, which lives on because the caller waits in answer.get(). Called from the
    // store's own thread it would wait on itself forever.
    template <typename T> T ask(std::function<T(Database*)> read) {
        std::promise<T> promise;
        std::future<T> answer = promise.get_future();
        push({{}, [&](Database* db) { promise.set_value(read(db)); }});
        return answer.get();
    }

    // Opens the file once at the start and then serves jobs until stopping. The wait is timed only
    // while failed writes wait for their retry time.
    void run() {
        Database db(options.path);
        db.setRules(options.use == Use::Play, options.use == Use::Play, options.use == Use::Export);
        tryOpen(db);
        for (;;) {
            std::deque<Job> jobs;
            bool last = false;
            {
                std::unique_lock lock(mutex);
                const auto ready = [this] { return stopping || !queue.empty(); };
                if (!waiting.empty() && retryAt)
                    wake.wait_until(lock, *retryAt, ready);
                else
                    wake.wait(lock, ready);
                // Takes every queued job at once, so the jobs run without the lock and callers can
                // keep queueing meanwhile.
                jobs.swap(queue);
                last = stopping;
            }
            for (Job& job : jobs) {
                // A new write always queues behind older failed ones, keeping the order; while
                // retryAt is set it is not tried until that time.
                if (job.write) {
                    waiting.push_back(std::move(job.write));
                    if (!retryAt)
                        writeWaiting(db);
                } else {
                    // A read tries to open the file again when it is closed, and gets nullptr if
                    // that still fails.
                    if (!db.isOpen())
                        tryOpen(db);
                    job.read(db.isOpen() ? &db : nullptr);
                }
            }
            keepWithinBounds();
            // Covers a timed wait that ended at the retry time, and jobs that ran past it.
            if (retryAt && Clock::now() >= *retryAt)
                writeWaiting(db);
            // last was taken with the jobs, so jobs queued before stop are still done.
            if (last)
                break;
        }
        // One last attempt on stopping, without waiting for the retry time.
        if (!waiting.empty()) {
            retryAt.reset();
            writeWaiting(db);
        }
        // What still waits is lost; the log said so when the file failed.
        db.close();
    }

    void noteSetAside(const Database& db) {
        if (db.setAsideAs().isEmpty())
            return;
        setAsideThisRun = db.setAsideAs();
        setAsideBecause = db.setAsideBecause();
    }

    // Keeps the result for later reads (openResult, openProblem). On success it refreshes the
    // known names, and it reports the new status either way.
    bool tryOpen(Database& db) {
        const DbResult o = db.open(options.busyTimeoutMs);
        noteSetAside(db);
        openResult = o;
        if (db.isOpen())
            loadKnown(db);
        else
            openProblem = QStringLiteral("%1: %2").arg(options.path, o.text);
        report(o);
        return o.ok();
    }

    // Writes what waits, oldest first, until one fails; a failure is tried
    // again after the retry time (reopening the file where it was not open
    // for writing).
    void writeWaiting(Database& db) {
        retryAt.reset();
        if (waiting.empty())
            return;
        // When the last status is neither keeping nor a busy or failed write, for example
        // read-only, the file is closed so that it is opened again below.
        if (!status.keeping() && !(status.state == StoreState::Locked || status.state == StoreState::WriteFailed)) {
            db.close();
        }
        if (!db.isOpen() && !tryOpen(db)) {
            retryAt = Clock::now() + std::chrono::milliseconds(options.retryMs);
            return;
        }
        bool wrote = false;
        DbResult last;
        // For example, with writes A, B and C waiting and B failing: A is removed, B and C stay in
        // order, and both are tried after retryMs.
        while (!waiting.empty()) {
            last = waiting.front()(db);
            if (last.kind == DbResult::Damaged && startAfresh(db, last))
                continue; // the same write again, in the new file
            if (!last.ok()) {
                retryAt = Clock::now() + std::chrono::milliseconds(options.retryMs);
                break;
            }
            waiting.pop_front();
            wrote = true;
        }
        // Names change only by writing, so they are read again only after something was written.
        if (wrote)
            loadKnown(db);
        report(last);
    }

    // A file found damaged goes aside and a new one is started; false when
    // that failed (the status then says so).
    bool startAfresh(Database& db, const DbResult& damage) {
        const DbResult o = db.startAfresh(options.busyTimeoutMs, damage.text);
        noteSetAside(db);
        if (db.isOpen())
            loadKnown(db);
        report(o);
        return o.ok();
    }

    // What a read met: damage sets the file aside like a write's would.
    void afterRead(Database& db, const DbResult& o) {
        if (o.kind == DbResult::Damaged)
            startAfresh(db, o);
    }

    // For example, with keptInMemory 3 and five writes waiting, the two oldest are dropped for
    // good.
    void keepWithinBounds() {
        while (int(waiting.size()) > options.keptInMemory)
            waiting.pop_front();
    }

    // Works out the status from the result and emits statusChanged only when its state or message
    // differs from the last one.
    void report(const DbResult& o) {
        StoreStatus next = statusFor(o, options.path, options.use);
        if (o.ok() && !setAsideThisRun.isEmpty())
            next = {StoreState::SetAside,
                    Text::tr("Een beschadigd bestand met resultaten is apart gezet als %1. Nieuwe resultaten "
                             "worden in een nieuw bestand bewaard.")
                        .arg(shown(setAsideThisRun))};
        {
            std::lock_guard lock(mutex);
            if (next.state == status.state && next.message == status.message)
                return;
            status = next;
        }
        if (next.state == StoreState::SetAside)
            qWarning("telkiran: results: %s was damaged (%s); it was renamed to %s and a new file was started",
                     qPrintable(options.path), qPrintable(setAsideBecause), qPrintable(setAsideThisRun));
        else if (!next.keeping())
            qWarning("telkiran: results file %s: %s", qPrintable(options.path), qPrintable(o.text));
        // Queued with owner as context, so the signal is emitted on the owner's thread, not on the
        // store's.
        QMetaObject::invokeMethod(owner, [store = owner, next] { emit store->statusChanged(next); }, Qt::QueuedConnection);
    }

    // A failed read keeps the previous list; an unchanged list emits nothing.
    void loadKnown(Database& db) {
        DbResult o;
        const QStringList names = db.knownChildren(kKnownChildrenKept, &o);
        if (!o.ok())
            return;
        {
            std::lock_guard lock(mutex);
            if (names == known)
                return;
            known = names;
        }
        QMetaObject::invokeMethod(owner, [store = owner, names] { emit store->knownChildrenChanged(names); },
                                  Qt::QueuedConnection);
    }
};

Store::Store(QObject* parent) : Store(Options{}, parent) {}

// The thread runs impl->run(); with openLater it waits for open() or the first job.
Store::Store(Options options, QObject* parent) : QObject(parent), d(std::make_unique<Impl>(this, std::move(options))) {
    d->thread.reset(QThread::create([impl = d.get()] { impl->run(); }));
    d->thread->setObjectName(QStringLiteral("results"));
    if (!d->options.openLater)
        d->start();
}

void Store::open() { d->start(); }

// Stays true once the thread has run, even after it has finished.
bool Store::threadStarted() const { return d->thread->isRunning() || d->thread->isFinished(); }

// run() does the jobs queued before this, makes a last attempt at the waiting writes, and returns;
// wait() blocks until then.
Store::~Store() {
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
    }
    d->wake.notify_one();
    d->thread->wait();
}

QString Store::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/results.sqlite");
}

const QString& Store::path() const { return d->options.path; }

void Store::startSession(const QString& sessionId, const QString& child, const QDateTime& began) {
    d->pushWrite([=](Database& db) { return db.startSession(sessionId, child, began); });
}

void Store::endSession(const QString& sessionId, const QDateTime& ended) {
    d->pushWrite([=](Database& db) { return db.endSession(sessionId, ended); });
}

void Store::record(const ExerciseRecord& exercise) {
    // exerciseRecorded is emitted, on the owner's thread, only when the row was really written.
    d->pushWrite([exercise, store = this](Database& db) {
        const DbResult o = db.record(exercise);
        // A classroom server's sender waits for it.
        if (o.ok())
            QMetaObject::invokeMethod(store, [store] { emit store->exerciseRecorded(); }, Qt::QueuedConnection);
        return o;
    });
}

void Store::markSent(const QStringList& ids) {
    // The time is taken when called, not when the write finally succeeds after retries.
    d->pushWrite([ids, when = QDateTime::currentDateTime()](Database& db) { return db.markSent(ids, when); });
}

void Store::markRefused(const QStringList& ids) {
    d->pushWrite([ids, when = QDateTime::currentDateTime()](Database& db) { return db.markRefused(ids, when); });
}

StoreStatus Store::status() const {
    std::lock_guard lock(d->mutex);
    return d->status;
}

QStringList Store::knownChildren(int limit) const {
    std::lock_guard lock(d->mutex);
    return d->known.mid(0, limit);
}

// Looks in the folder directly, not through the store's thread, for the file's name followed by
// .bad or by .anything.bad, sorted by name.
QStringList Store::setAsideFiles() const {
    const QFileInfo file(d->options.path);
    QStringList found;
    const QDir folder = file.absoluteDir();
    const QString plain = file.fileName() + QStringLiteral(".bad");
    const QString numbered = file.fileName() + QStringLiteral(".*.bad");
    for (const QString& name : folder.entryList({plain, numbered}, QDir::Files | QDir::Hidden, QDir::Name))
        found << folder.filePath(name);
    return found;
}

// True when nothing went wrong, including a missing file, which gives an empty list.
bool Store::allChildren(QStringList* names, QString* error) {
    QString why;
    *names = d->ask<QStringList>([&](Database* db) {
        if (!db) {
            if (d->openResult.kind != DbResult::Missing)
                why = readFailure(d->openResult, d->options.path);
            return QStringList{};
        }
        DbResult o;
        const QStringList read = db->knownChildren(-1, &o);
        if (o.ok())
            return read;
        why = readFailure(o, d->options.path);
        d->afterRead(*db, o);
        return QStringList{};
    });
    if (error)
        *error = why;
    return why.isEmpty();
}

// A missing file gives empty statistics with no error; other failures give empty statistics, an
// error text and a log line.
Statistics Store::statistics(const std::optional<QString>& child, QString* error) {
    QString why;
    Statistics st = d->ask<Statistics>([&](Database* db) {
        if (!db) {
            if (d->openResult.kind != DbResult::Missing)
                why = readFailure(d->openResult, d->options.path);
            return Statistics{};
        }
        DbResult o;
        Statistics read = db->statistics(child, &o);
        if (o.ok())
            return read;
        why = readFailure(o, d->options.path);
        d->afterRead(*db, o);
        return Statistics{};
    });
    if (!why.isEmpty())
        qWarning("telkiran: results file %s could not be read", qPrintable(d->options.path));
    if (error)
        *error = why;
    return st;
}

// Gives an empty list both when the file is not open and when the read fails, so the caller cannot
// tell these apart from nothing waiting.
std::vector<ExerciseRecord> Store::pendingForServer(int limit) {
    return d->ask<std::vector<ExerciseRecord>>([&](Database* db) {
        if (!db)
            return std::vector<ExerciseRecord>{};
        DbResult o;
        std::vector<ExerciseRecord> pending = db->pendingForServer(limit, &o);
        d->afterRead(*db, o);
        return pending;
    });
}

// Does not block the caller; ratingsRead comes later on the owner's thread, with an empty snapshot
// when the file is not open.
void Store::readRatings(const QString& child) {
    d->push({{}, [this, child](Database* db) {
                 ratings::Snapshot s;
                 if (db) {
                     DbResult o;
                     s = db->ratings(child, &o);
                     d->afterRead(*db, o);
                 }
                 QMetaObject::invokeMethod(
                     this, [this, child, s] { emit ratingsRead(child, s); }, Qt::QueuedConnection);
             }});
}

ratings::Snapshot Store::ratings(const QString& child) {
    return d->ask<ratings::Snapshot>([&](Database* db) {
        if (!db)
            return ratings::Snapshot{};
        DbResult o;
        ratings::Snapshot s = db->ratings(child, &o);
        d->afterRead(*db, o);
        return s;
    });
}

std::vector<ratings::DayAbility> Store::abilityHistory(const QString& child) {
    return d->ask<std::vector<ratings::DayAbility>>([&](Database* db) {
        if (!db)
            return std::vector<ratings::DayAbility>{};
        DbResult o;
        auto days = db->abilityHistory(child, &o);
        d->afterRead(*db, o);
        return days;
    });
}

// On success the known names are read again, so knownChildrenChanged follows the forgetting.
bool Store::forgetChild(const QString& child) {
    return d->ask<bool>([&](Database* db) {
        if (!db)
            return false;
        const DbResult o = db->forgetChild(child);
        if (o.ok())
            d->loadKnown(*db);
        d->afterRead(*db, o);
        return o.ok();
    });
}

// take runs on the store's thread while the caller blocks. A missing file counts as success with
// nothing read.
bool Store::forEachExercise(const RowFilter& filter, const std::function<void(const ExerciseRecord&)>& take,
                            QString* error) {
    return d->ask<bool>([&](Database* db) {
        if (!db) {
            if (d->openResult.kind == DbResult::Missing)
                return true;
            if (error)
                *error = d->openProblem;
            return false;
        }
        // An empty name reads the exercises of all children.
        const std::optional<QString> child = filter.child.isEmpty() ? std::nullopt : std::optional(filter.child);
        const DbResult o = db->forEachExercise(child, [&](const ExerciseRecord& e) {
            // from counts in and to does not: with from Monday 00:00 and to Tuesday 00:00, only
            // Monday's exercises reach take.
            if ((filter.from.isValid() && e.began < filter.from) || (filter.to.isValid() && !(e.began < filter.to)))
                return;
            take(e);
        });
        if (!o.ok()) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(db->path(), o.text);
            d->afterRead(*db, o);
        }
        return o.ok();
    });
}

bool Store::forEachCsvRow(const std::function<bool(const CsvRow&)>& take, QString* error) {
    return d->ask<bool>([&](Database* db) {
        if (!db) {
            if (d->openResult.kind == DbResult::Missing)
                return true;
            if (error)
                *error = d->openProblem;
            return false;
        }
        const DbResult o = db->forEachCsvRow(take);
        if (!o.ok()) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(db->path(), o.text);
            d->afterRead(*db, o);
        }
        return o.ok();
    });
}

// A missing file counts 0 exercises; a file that cannot be opened or read gives none.
std::optional<qint64> Store::exerciseCount() {
    return d->ask<std::optional<qint64>>([&](Database* db) -> std::optional<qint64> {
        if (!db)
            return d->openResult.kind == DbResult::Missing ? std::optional<qint64>(0) : std::nullopt;
        DbResult o;
        const qint64 n = db->exerciseCount(&o);
        return o.ok() ? std::optional(n) : std::nullopt;
    });
}

// Jobs run in order, so this empty read returns only after every job queued earlier has run.
// Writes still waiting for their retry time are not waited for.
void Store::waitForWrites() {
    d->ask<bool>([](Database*) { return true; });
}

ExerciseRows::Reading StoreRows::forEachCsvRow(const std::function<bool(const CsvRow&)>& take) {
    // Cleared first so that a previous failure's text does not outlast a good read.
    error_.clear();
    return store_.forEachCsvRow(take, &error_) ? Reading::Ok : Reading::Failed;
}

ExerciseRows::Reading StoreRows::forEachExercise(const RowFilter& filter,
                                                const std::function<void(const ExerciseRecord&)>& take) {
    error_.clear();
    return store_.forEachExercise(filter, take, &error_) ? Reading::Ok : Reading::Failed;
}

} // namespace results

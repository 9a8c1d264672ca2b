// Every exercise a child plays, kept in a SQLite file of the computer's user
// (results.sqlite in the application's data folder). All work on the file runs
// on a thread of the store's own: the game only queues a write, and a file that
// is locked, read-only, missing or damaged never stops or slows play. Such a
// file shows in status(), in Dutch for the grown-ups' view.
#pragma once

#include "results/ExerciseRecord.h"
#include "results/ExerciseRows.h"
#include "results/PendingExercises.h"
#include "results/RatingsTables.h"
#include "results/Statistics.h"
#include "results/StoreStatus.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace results {

// Also the classroom server's sender's source of exercises: it calls the
// PendingExercises functions on its own thread, and they talk to the file
// through the store's thread like every other call.
class Store : public QObject, public PendingExercises {
    Q_OBJECT
public:
    // What the store may do to the file. Only the game, which must go on
    // recording, makes a missing file and sets a damaged one aside. The view
    // and the export leave the file where it is and say what is wrong; the
    // export only reads (the view writes when a child's results are deleted).
    enum class Use { Play, View, Export };

    struct Options {
        QString path;              // empty: defaultPath()
        Use use = Use::Play;
        int busyTimeoutMs = 1000;  // how long one write waits for another program's lock
        int retryMs = 5000;        // how soon a write that could not be done is tried again
        int keptInMemory = 10000;  // writes kept while the file cannot take them; the oldest go first
        // The thread, which opens the file, starts at once; or, when later,
        // at open() or at the first write or read.
        bool openLater = false;
    };

    explicit Store(QObject* parent = nullptr);
    explicit Store(Options options, QObject* parent = nullptr);
    // Writes what was queued; a file that cannot take it is given one more
    // try of at most about two busy timeouts, then the rest is dropped with a
    // line in the log.
    ~Store() override;

    // Starts the store's thread, which opens the file and reads the names
    // that played here (Options::openLater). Once; cheap on the calling thread.
    void open();
    // Whether the thread has been started.
    bool threadStarted() const;

    // "results.sqlite" in the user's application data folder (after the
    // application name is set).
    static QString defaultPath();
    const QString& path() const;

    // Queued: the calling thread pays for a copy and a lock, never for the file.
    // A session is one run of the program, begun when the child is known.
    void startSession(const QString& sessionId, const QString& child, const QDateTime& began);
    void endSession(const QString& sessionId, const QDateTime& ended);
    // Committed on its own as soon as the store's thread gets to it; a record
    // whose id is kept already is ignored. exerciseRecorded() follows the commit.
    void record(const ExerciseRecord& exercise);
    // For the classroom server: these exercises arrived there (queued).
    void markSent(const QStringList& ids) override;
    // For the classroom server: it will never take these; kept here only (queued).
    void markRefused(const QStringList& ids) override;

    // At once, from memory.
    StoreStatus status() const;
    // The names that played here lately, most recent first (the hundred
    // latest, loaded when the file opens, kept up to date by every write).
    QStringList knownChildren(int limit = 12) const;
    // Every name kept, most recent first, read from the file (for the view:
    // a school has hundreds). False with *error when it could not be read.
    bool allChildren(QStringList* names, QString* error = nullptr);
    // Damaged files set aside beside this one (now or in earlier runs).
    QStringList setAsideFiles() const;

    // These wait for the store's thread: for the grown-ups' view, the export,
    // the classroom server's sender and tests, never for play.
    // A file that cannot be read gives empty figures and, in *error, why (in
    // Dutch, for the view); a missing file is an empty record, no error.
    Statistics statistics(const std::optional<QString>& child = std::nullopt, QString* error = nullptr);
    // The exercises neither sent to a classroom server nor refused by it,
    // oldest first. pending() is the same, for the sender.
    std::vector<ExerciseRecord> pendingForServer(int limit);
    std::vector<ExerciseRecord> pending(int limit) override { return pendingForServer(limit); }
    // Every exercise the filter lets through, oldest first; take runs on the
    // store's thread while the caller waits. False with *error when the file
    // could not be read; a missing file has no exercises.
    bool forEachExercise(const RowFilter& filter, const std::function<void(const ExerciseRecord&)>& take,
                         QString* error = nullptr);
    // For the export: every exercise as its line needs it, oldest first, until
    // take returns false; take runs on the store's thread.
    bool forEachCsvRow(const std::function<bool(const CsvRow&)>& take, QString* error = nullptr);
    // How many exercises the file holds; nothing when it cannot be read.
    std::optional<qint64> exerciseCount();
    // The practice's ratings for the child: ratingsRead() follows, on the
    // calling object's thread, without waiting here.
    void readRatings(const QString& child);
    // The same, waiting; and the child's ability at the end of each day played.
    ratings::Snapshot ratings(const QString& child);
    std::vector<ratings::DayAbility> abilityHistory(const QString& child);
    // Deletes every exercise, session, summary and rating of the child.
    bool forgetChild(const QString& child);
    // Returns once everything queued before it is written (or, when the file
    // cannot take it, kept for a later try).
    void waitForWrites();

signals:
    void statusChanged(const results::StoreStatus& status);
    void knownChildrenChanged(const QStringList& names);
    // An exercise has been committed to the file.
    void exerciseRecorded();
    void ratingsRead(const QString& child, const results::ratings::Snapshot& ratings);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The store's exercises as rows, for what reads the local record and a
// classroom server alike.
class StoreRows final : public ExerciseRows {
public:
    explicit StoreRows(Store& store) : store_(store) {}
    Reading forEachExercise(const RowFilter& filter, const std::function<void(const ExerciseRecord&)>& take) override;
    QString errorText() const override { return error_; }
    Reading forEachCsvRow(const std::function<bool(const CsvRow&)>& take) override;
    std::optional<qint64> exerciseCount() override { return store_.exerciseCount(); }

private:
    Store& store_;
    QString error_;
};

} // namespace results

// One connection to the results file, used on one thread: opening (with the
// folder, the file's rights, the schema and its upgrades), the writes, each in
// a transaction of its own, and the reads of the grown-ups' view. The store
// runs it on a thread of its own; the generator and the tests use it directly.
#pragma once

#include "results/ExerciseRecord.h"
#include "results/Statistics.h"

#include <QDate>

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace results {

struct CsvRow;
namespace ratings {
struct Snapshot;
struct DayAbility;
} // namespace ratings

// What became of one step: ok, or SQLite's primary result code (or an
// error of the file system) and its text.
struct DbResult {
    // Missing: there is no file and none may be made. DamagedAgain: the file
    // made after setting a damaged one aside is damaged too (a failing disk).
    enum Kind { Ok, Busy, ReadOnly, Damaged, DamagedAgain, Missing, NotOurs, TooNew, CannotOpen, IsFolder, NoFolder, Failed };
    Kind kind = Ok;
    int code = 0;   // SQLite's primary result code, 0 when not from SQLite
    QString text;   // for the log
    bool ok() const { return kind == Ok; }
    static DbResult success() { return {}; }
};

class Database {
public:
    // The schema this code writes; user_version of the file.
    static constexpr int kVersion = 5;

    explicit Database(QString path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return path_; }

    // What opening may do. The game makes a missing file and sets a damaged
    // one aside (once a run: a second damaged file means a failing disk, and
    // renaming on would only pile up files). The view and the export leave
    // the file where it is; the export reads only.
    void setRules(bool mayCreate, bool maySetAside, bool readOnly) {
        mayCreate_ = mayCreate;
        maySetAside_ = maySetAside;
        openReadOnly_ = readOnly;
    }

    // Opens the file, making the folder (0700) and the file (0600) when they
    // are missing, sets WAL and upgrades the schema. A file that is damaged
    // (not a database, or one SQLite finds malformed) is renamed aside to
    // "<name>.bad" (or "<name>.2.bad", ...) with its journal files and a new
    // one is made; setAsideAs() then names it. With upToVersion the schema is
    // built only that far (for tests of upgrades).
    DbResult open(int busyTimeoutMs, int upToVersion = kVersion);
    bool isOpen() const;
    void close();
    // Closes the file, renames it aside and opens a new one; because says why.
    DbResult startAfresh(int busyTimeoutMs, const QString& because);
    const QString& setAsideAs() const { return setAsideAs_; }
    const QString& setAsideBecause() const { return setAsideBecause_; }

    // Writes, each in a transaction of its own unless one is open.
    DbResult begin();
    DbResult commit();
    void rollback();
    DbResult startSession(const QString& sessionId, const QString& child, const QDateTime& began);
    DbResult endSession(const QString& sessionId, const QDateTime& ended);
    // Keeps the exercise with its child and session (made when missing) and
    // brings the summaries up to date; an id already kept is ignored.
    DbResult record(const ExerciseRecord& exercise);
    // The classroom server took these, or refused them for good: either way
    // they are offered to it no more.
    DbResult markSent(const QStringList& ids, const QDateTime& when);
    DbResult markRefused(const QStringList& ids, const QDateTime& when);
    DbResult forgetChild(const QString& child);

    // Reads. Each returns what it could; a failure lands in *outcome.
    // The most recent first; a negative limit: all of them.
    QStringList knownChildren(int limit, DbResult* outcome = nullptr);
    Statistics statistics(const std::optional<QString>& child, DbResult* outcome = nullptr);
    // Neither sent nor refused, oldest first.
    std::vector<ExerciseRecord> pendingForServer(int limit, DbResult* outcome = nullptr);
    // Every exercise (of one child, or all), oldest first.
    DbResult forEachExercise(const std::optional<QString>& child,
                            const std::function<void(const ExerciseRecord&)>& visit);
    // Every exercise with its child's name as the export writes it, oldest
    // first, until take returns false: read through SQLite itself, without
    // a record made of each row.
    DbResult forEachCsvRow(const std::function<bool(const CsvRow&)>& take);
    QString integrityCheck(DbResult* outcome = nullptr);
    // The practice's ratings: the sums and the child (a new child where it
    // has no answers), and the child's ability at the end of each day played.
    ratings::Snapshot ratings(const QString& child, DbResult* outcome = nullptr);
    std::vector<ratings::DayAbility> abilityHistory(const QString& child, DbResult* outcome = nullptr);
    // Whether the last open found the ratings unsound or behind and replayed them.
    bool ratingsRebuiltAtOpen() const { return ratingsRebuilt_; }
    // Throws the ratings away and replays every exercise.
    DbResult rebuildRatings();
    int version(DbResult* outcome = nullptr);
    qint64 exerciseCount(DbResult* outcome = nullptr);

    QSqlDatabase& connection() { return db_; }

private:
    // The first column of the first row; -1 when there is none.
    QVariant scalar(const QString& sql, DbResult* outcome);
    struct Statements;
    DbResult openOnce(int busyTimeoutMs, int upToVersion);
    DbResult setUp(int upToVersion);
    DbResult writable() const;
    DbResult migrate(int from, int to);
    DbResult rekeyChildren();
    DbResult inTransaction(const std::function<DbResult()>& work);
    DbResult setAside();
    // Sets column (sent_ms or refused_ms) of the exercises, then moves the
    // mark of the first one still waiting for the server.
    DbResult markForServer(const char* column, const QStringList& ids, const QDateTime& when);
    std::optional<qint64> childId(const QString& child, DbResult& outcome);

    QString path_;
    QString connectionName_;
    QSqlDatabase db_;
    std::unique_ptr<Statements> statements_;
    bool inTransaction_ = false;
    bool readOnly_ = false;
    bool mayCreate_ = true;
    bool maySetAside_ = true;
    bool openReadOnly_ = false;
    int setAsideCount_ = 0;
    bool ratingsRebuilt_ = false;
    QString setAsideAs_;
    QString setAsideBecause_;
};

// An SQL error as an outcome: SQLite's code sorted into its kind.
DbResult resultOf(const QSqlError& error);

// The file name a damaged file is renamed to: the first of "<path>.bad",
// "<path>.2.bad", "<path>.3.bad", ... that is free along with its journal files.
QString setAsideName(const QString& path);

} // namespace results

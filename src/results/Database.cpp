/*
 * Keeps children's exercise results in one SQLite file through Qt's SQL module. Opening creates
 * the file with owner-only rights and sets a damaged file aside at most once, then starts afresh.
 * It then checks that the file is ours, brings the schema up step by step and prepares the
 * statements that writes reuse. Each write goes through writable() and inTransaction(), so a
 * child, its session, an exercise, the three summary tables and the ratings change together or not
 * at all. Reads use the summary tables or join exercise, child and session; forEachCsvRow() steps
 * the sqlite3 handle directly. db_, statements_, readOnly_ and inTransaction_ are shared by all
 * methods, and statements_ exists only when the file was brought up to kVersion.
 */
#include "results/Database.h"

#include "results/ChildKey.h"
#include "results/Csv.h"
#include "results/Libraries.h"
#include "results/Summaries.h"
#include "results/RatingsTables.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>
#include <set>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace results {

namespace {

// "Tklr": marks a file as ours, so a database of another program named by
// mistake is left alone.
constexpr int kApplicationId = 0x546b6c72;
// The summaries' child that stands for all children together.
constexpr qint64 kAllChildren = 0;
// The files SQLite keeps beside a database.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

// Each step brings the schema from the version before it to its own.
struct Step {
    // The user_version this step leaves behind; migrate() writes it after the step's statements,
    // inside the same transaction.
    int version;
    // Run in the order listed; the first one that fails ends the whole migration.
    QStringList statements;
    // Each child's key made again from its name by the rule of childKey().
    bool rekeyChildren = false;
};

// Built afresh on each call, in ascending version. day is the local day number: began_ms plus the
// offset in milliseconds, divided by kDayMs. For example, an offset of 7200 s adds 7,200,000 ms
// before the division.
std::vector<Step> steps() {
    // Step 2 groups existing exercises by this SQL form of the bucket, while record() uses
    // durationBucket() for each new one. Both must give the same bucket, or one duration lands in
    // two solve_time rows.
    const QString bucket = durationBucketSql(QStringLiteral("duration_ms"));
    const QString day = QStringLiteral("((began_ms + utc_offset_s * 1000) / %1)").arg(kDayMs);
    // Only the steps above the file's version and up to the requested one run, so a new step must
    // come after all the others with a higher version.
    return {
        {1,
         {
             // The name as last typed, and the key that makes "Sanne" and " sanne" one child.
             "CREATE TABLE child ("
             " id INTEGER PRIMARY KEY,"
             " key TEXT NOT NULL UNIQUE,"
             " name TEXT NOT NULL,"
             " last_played_ms INTEGER NOT NULL)",
             "CREATE INDEX child_by_last_played ON child(last_played_ms)",
             // One per run of the program; ended stays NULL when the run was killed.
             "CREATE TABLE session ("
             " id INTEGER PRIMARY KEY,"
             " uid TEXT NOT NULL UNIQUE,"
             " child_id INTEGER NOT NULL,"
             " began_ms INTEGER NOT NULL,"
             " utc_offset_s INTEGER NOT NULL,"
             " ended_ms INTEGER)",
             "CREATE INDEX session_by_child ON session(child_id)",
             // cards: ten bytes, the values of card 0 to 9. picks: per pick a byte
             // card * 16 + value, then the milliseconds since the start as a LEB128
             // number. ending: 0 solved, 1 overshot, 2 out of time, 3 stopped.
             // sent_ms: when a classroom server took it, NULL until then.
             "CREATE TABLE exercise ("
             " id INTEGER PRIMARY KEY,"
             " uid TEXT NOT NULL UNIQUE,"
             " session_id INTEGER NOT NULL,"
             " child_id INTEGER NOT NULL,"
             " began_ms INTEGER NOT NULL,"
             " utc_offset_s INTEGER NOT NULL,"
             " level INTEGER NOT NULL,"
             " timed INTEGER NOT NULL,"
             " target INTEGER NOT NULL,"
             " cards BLOB NOT NULL,"
             " suit TEXT NOT NULL,"
             " picks BLOB NOT NULL,"
             " ending INTEGER NOT NULL,"
             " duration_ms INTEGER NOT NULL,"
             " points INTEGER NOT NULL,"
             " computer TEXT,"
             " sent_ms INTEGER)",
             "CREATE INDEX exercise_by_child ON exercise(child_id, session_id)",
             // unsent_from: no exercise below this id waits for the server.
             "CREATE TABLE meta (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
             QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId),
         }},
        {2,
         {
             // Summaries kept in the same transaction as each exercise, so the
             // view reads thousands of rows, not a million. child_id 0 holds all
             // children together. Stopped exercises count only in day_summary.stopped.
             "CREATE TABLE day_summary ("
             " child_id INTEGER NOT NULL, day INTEGER NOT NULL, level INTEGER NOT NULL, timed INTEGER NOT NULL,"
             " exercises INTEGER NOT NULL, solved INTEGER NOT NULL, stopped INTEGER NOT NULL,"
             " PRIMARY KEY (child_id, day, level, timed)) WITHOUT ROWID",
             "CREATE TABLE target_summary ("
             " child_id INTEGER NOT NULL, target INTEGER NOT NULL, level INTEGER NOT NULL, timed INTEGER NOT NULL,"
             " attempts INTEGER NOT NULL, solved INTEGER NOT NULL,"
             " PRIMARY KEY (child_id, target, level, timed)) WITHOUT ROWID",
             // How many exercises were solved in each bucket of time (durationBucket).
             "CREATE TABLE solve_time ("
             " child_id INTEGER NOT NULL, level INTEGER NOT NULL, timed INTEGER NOT NULL, target INTEGER NOT NULL,"
             " bucket INTEGER NOT NULL, solved INTEGER NOT NULL,"
             " PRIMARY KEY (child_id, level, timed, target, bucket)) WITHOUT ROWID",
             QStringLiteral("INSERT INTO day_summary SELECT child_id, %1, level, timed, sum(ending < 3), sum(ending = 0),"
                            " sum(ending = 3) FROM exercise GROUP BY 1, 2, 3, 4")
                 .arg(day),
             "INSERT INTO target_summary SELECT child_id, target, level, timed, count(*), sum(ending = 0)"
             " FROM exercise WHERE ending < 3 GROUP BY 1, 2, 3, 4",
             QStringLiteral("INSERT INTO solve_time SELECT child_id, level, timed, target, %1, count(*)"
                            " FROM exercise WHERE ending = 0 GROUP BY 1, 2, 3, 4, 5")
                 .arg(bucket),
             "INSERT INTO day_summary SELECT 0, day, level, timed, sum(exercises), sum(solved), sum(stopped)"
             " FROM day_summary GROUP BY 2, 3, 4",
             "INSERT INTO target_summary SELECT 0, target, level, timed, sum(attempts), sum(solved)"
             " FROM target_summary GROUP BY 2, 3, 4",
             "INSERT INTO solve_time SELECT 0, level, timed, target, bucket, sum(solved)"
             " FROM solve_time GROUP BY 2, 3, 4, 5",
         }},
        {3,
         {
             // When the classroom server refused it for good (what it holds
             // breaks the server's rules): kept here, never offered again.
             "ALTER TABLE exercise ADD COLUMN refused_ms INTEGER",
         }},
        // The key of a child became the classroom server's: lower case letter
        // by letter where it was case-folded ("Νίκος" no longer "νίκοσ").
        {4, {}, true},
        {5,
         {
             // The number of hidden summands (2..4), what the practice at the
             // child's level rates besides the target; NULL in exercises kept
             // before. level 3: the sums were chosen at the child's level.
             "ALTER TABLE exercise ADD COLUMN summands INTEGER",
         }},
    };
}

// SQLite's extended codes keep the primary code in their low byte. For example, 517 & 0xff = 5
// gives Busy. A native code that is not a number gives code 0 and Failed.
DbResult fromError(const QSqlError& error) {
    DbResult o;
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    o.code = isNumber ? code : 0;
    o.text = error.text();
    switch (o.code) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        o.kind = DbResult::Busy;
        break;
    case 8:  // SQLITE_READONLY
        o.kind = DbResult::ReadOnly;
        break;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        o.kind = DbResult::Damaged;
        break;
    case 14: // SQLITE_CANTOPEN
        o.kind = DbResult::CannotOpen;
        break;
    default:
        o.kind = DbResult::Failed;
    }
    return o;
}

// A result that made no SQL call; its code stays at its default.
DbResult failure(DbResult::Kind kind, const QString& text) {
    DbResult o;
    o.kind = kind;
    o.text = text;
    return o;
}

// The path in the file system's encoding, for the POSIX calls below.
QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// lstat, so a dangling symbolic link also counts as taken and is never chosen as a set-aside name.
bool exists(const QString& path) {
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0;
}

// Makes the folder and any missing folder above it, each readable by the user only.
bool makeFolder(const QString& folder, QString* error) {
    // Walks up to the first existing folder, prepending on the way so that parents come before
    // children. For example, with /a present, /a/b/c gives [/a/b, /a/b/c]. The up == at test stops
    // the walk at the root.
    QStringList missing;
    QString at = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(at).exists()) {
        missing.prepend(at);
        const QString up = QFileInfo(at).absolutePath();
        if (up == at)
            break;
        at = up;
    }
    for (const QString& f : missing) {
        // EEXIST is accepted because another process may make the folder between the check and
        // mkdir. Only folders made here get 0700; existing ones keep their rights.
        if (::mkdir(encoded(f).constData(), 0700) != 0 && errno != EEXIST) {
            *error = QStringLiteral("%1: %2").arg(f, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    // Also false when the path exists but is a file; no folder was missing then, so error stays
    // empty.
    return QFileInfo(folder).isDir();
}

bool renameNoReplace(const QString& from, const QString& to) {
    // RENAME_NOREPLACE fails with EEXIST instead of overwriting. The callers read errno right
    // after a failure.
    return ::renameat2(AT_FDCWD, encoded(from).constData(), AT_FDCWD, encoded(to).constData(), RENAME_NOREPLACE) == 0;
}

// Never a null array: Qt binds that as NULL.
QByteArray packPicks(const std::vector<Pick>& picks) {
    // A zero-length but non-null array, so an exercise without picks still meets picks NOT NULL.
    QByteArray bytes("");
    for (const Pick& p : picks) {
        // Head byte: card and value are each clamped to 0..15, so card 3 with value 7 gives 0x37.
        bytes.append(char((std::clamp(p.card, 0, 15) << 4) | std::clamp(p.value, 0, 15)));
        // LEB128 takes 7 bits per byte and sets the high bit while more bytes follow. For example,
        // 300 ms gives 0xAC then 0x02. A negative time is stored as 0.
        quint64 ms = quint64(std::max<qint64>(p.afterMs, 0));
        do {
            const quint8 low = ms & 0x7f;
            ms >>= 7;
            bytes.append(char(ms ? (low | 0x80) : low));
        } while (ms);
    }
    return bytes;
}

// Reverses packPicks(). A pick whose time bytes run out before a byte without the high bit ends
// the decoding, which drops it and everything after it. The shift < 64 test caps a time at ten
// bytes. Empty input gives no picks.
std::vector<Pick> unpackPicks(const QByteArray& bytes) {
    std::vector<Pick> picks;
    int i = 0;
    while (i < bytes.size()) {
        const quint8 head = quint8(bytes[i++]);
        quint64 ms = 0;
        int shift = 0;
        bool complete = false;
        while (i < bytes.size() && shift < 64) {
            const quint8 b = quint8(bytes[i++]);
            ms |= quint64(b & 0x7f) << shift;
            shift += 7;
            if (!(b & 0x80)) {
                complete = true;
                break;
            }
        }
        if (!complete)
            break;
        // High nibble is the card, low nibble the value; the time is the decoded LEB128 number.
        picks.push_back({head >> 4, head & 0x0f, qint64(ms)});
    }
    return picks;
}

// Always exactly ten bytes, each value clamped to 0..255.
QByteArray packCards(const std::array<int, 10>& cards) {
    QByteArray bytes(int(cards.size()), '\0');
    for (size_t i = 0; i < cards.size(); ++i)
        bytes[int(i)] = char(std::clamp(cards[i], 0, 255));
    return bytes;
}

// An empty string is bound as a typed null, so the column holds NULL rather than ''.
QVariant textOrNull(const QString& s) {
    return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

// exerciseFrom() reads these columns by position, so their order must match it. The trailing space
// lets callers append WHERE or ORDER BY directly.
const char* const kExerciseColumns =
    "SELECT e.uid, s.uid, c.name, e.began_ms, e.utc_offset_s, e.level, e.timed, e.target, e.cards, e.suit,"
    " e.picks, e.ending, e.duration_ms, e.points, e.computer, e.summands"
    " FROM exercise e JOIN child c ON c.id = e.child_id JOIN session s ON s.id = e.session_id ";

// Tolerates imperfect rows. An unknown level number becomes UpTo10 and ending is clamped to 0..3.
// Missing card bytes keep their default, an empty suit becomes a null QChar, and a NULL summands
// reads as 0.
ExerciseRecord exerciseFrom(const QSqlQuery& q) {
    ExerciseRecord r;
    r.id = q.value(0).toString();
    r.sessionId = q.value(1).toString();
    r.child = q.value(2).toString();
    // Rebuilt with the stored offset, so the time shows as it was on the computer where the
    // exercise began.
    r.began = QDateTime::fromMSecsSinceEpoch(q.value(3).toLongLong(), Qt::OffsetFromUTC, q.value(4).toInt());
    r.level = game::levelFromNumber(q.value(5).toInt()).value_or(game::Level::UpTo10);
    r.timed = q.value(6).toInt() != 0;
    r.target = q.value(7).toInt();
    const QByteArray cards = q.value(8).toByteArray();
    for (int i = 0; i < int(r.cards.size()) && i < cards.size(); ++i)
        r.cards[size_t(i)] = quint8(cards[i]);
    const QString suit = q.value(9).toString();
    r.suit = suit.isEmpty() ? QChar() : suit[0];
    r.picks = unpackPicks(q.value(10).toByteArray());
    r.ending = Ending(std::clamp(q.value(11).toInt(), 0, 3));
    r.durationMs = q.value(12).toLongLong();
    r.points = q.value(13).toInt();
    r.computer = q.value(14).toString();
    r.summandCount = q.value(15).toInt();
    return r;
}

// QSqlDatabase keeps connections by name across the whole process. Atomic, so Databases opened on
// different threads never get the same name.
QAtomicInteger<quint64> connectionCounter;

} // namespace

// The public form of fromError(), for code outside this file.
DbResult resultOf(const QSqlError& error) { return fromError(error); }

// Returns the first of path.bad, path.2.bad, path.3.bad, … for which neither the name nor any of
// its companion names exists yet.
QString setAsideName(const QString& path) {
    for (int n = 1;; ++n) {
        const QString candidate = n == 1 ? path + QStringLiteral(".bad") : QStringLiteral("%1.%2.bad").arg(path).arg(n);
        bool free = !exists(candidate);
        for (const char* c : kCompanions)
            free = free && !exists(candidate + QLatin1String(c));
        if (free)
            return candidate;
    }
}

// The prepared statements of the write of one exercise.
struct Database::Statements {
    // Prepared once in setUp() and reused by every write; values are bound by position, in the
    // order of each statement's SQL.
    QSqlQuery child, session, exercise, day, target, solveTime;
};

Database::Database(QString path) : path_(std::move(path)) {}

// Closing rolls back any transaction that is still open.
Database::~Database() { close(); }

bool Database::isOpen() const { return db_.isValid() && db_.isOpen(); }

// The statements go first because they hold the connection. db_ is reset before removeDatabase(),
// which expects no QSqlDatabase to still use the name. Calling close() twice is harmless.
void Database::close() {
    statements_.reset();
    readOnly_ = false;
    if (db_.isValid()) {
        if (inTransaction_)
            rollback();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    inTransaction_ = false;
}

// setAsideAs_ is cleared so that it names only a file set aside during this opening.
DbResult Database::open(int busyTimeoutMs, int upToVersion) {
    setAsideAs_.clear();
    DbResult o = openOnce(busyTimeoutMs, upToVersion);
    if (o.kind != DbResult::Damaged)
        return o;
    return startAfresh(busyTimeoutMs, o.text);
}

// Only one set-aside per Database object is allowed, since setAsideCount_ is never lowered here; a
// second damage gives DamagedAgain. The fresh file is opened at kVersion, whatever version was
// asked for.
DbResult Database::startAfresh(int busyTimeoutMs, const QString& because) {
    close();
    if (!maySetAside_)
        return failure(DbResult::Damaged, QStringLiteral("%1 is damaged: %2").arg(path_, because));
    if (setAsideCount_ > 0)
        return failure(DbResult::DamagedAgain,
                       QStringLiteral("%1 is damaged again after a damaged file was set aside: %2").arg(path_, because));
    setAsideBecause_ = because;
    const DbResult aside = setAside();
    if (!aside.ok())
        return aside;
    ++setAsideCount_;
    return openOnce(busyTimeoutMs, kVersion);
}

// The main file is moved first. If a companion then fails, setAsideAs_ already names the moved
// main file.
DbResult Database::setAside() {
    // A failure here leaves the damaged file in place, and says so.
    const QString target = setAsideName(path_);
    // errno from renameat2 is still current when it is formatted here.
    if (!renameNoReplace(path_, target))
        return failure(DbResult::Damaged, QStringLiteral("cannot rename %1 to %2: %3")
                                            .arg(path_, target, QString::fromLocal8Bit(std::strerror(errno))));
    setAsideAs_ = target;
    // The journal files go along: left behind, they would be read into the new file.
    for (const char* c : kCompanions) {
        const QString from = path_ + QLatin1String(c);
        if (exists(from) && !renameNoReplace(from, target + QLatin1String(c)))
            return failure(DbResult::Damaged, QStringLiteral("cannot rename %1: %2")
                                                .arg(from, QString::fromLocal8Bit(std::strerror(errno))));
    }
    return DbResult::success();
}

// Checks come in this order: a file that must already exist is reported Missing before any folder
// is made, and a path that is a folder is refused before anything is opened.
DbResult Database::openOnce(int busyTimeoutMs, int upToVersion) {
    close();
    const QFileInfo file(path_);
    const QString folder = file.absolutePath();
    QString error;
    if (!mayCreate_ && !exists(path_))
        return failure(DbResult::Missing, QStringLiteral("%1: no such file").arg(path_));
    if (!QFileInfo(folder).isDir() && !makeFolder(folder, &error))
        return failure(DbResult::NoFolder, error.isEmpty() ? folder : error);
    if (file.isDir())
        return failure(DbResult::IsFolder, QStringLiteral("%1 is a folder").arg(path_));
    bool readOnly = openReadOnly_;
    const QByteArray name = encoded(path_);
    // O_EXCL makes this call the file's creator, with 0600 rights. If another process made the
    // file first, the open fails and is reported.
    if (!exists(path_)) {
        // Made here, so that it is the user's alone from the start; SQLite gives
        // its journal files the same rights.
        const int fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int e = errno;
            // Permission and read-only file system errors count as ReadOnly; every other error
            // counts as CannotOpen.
            return failure(e == EACCES || e == EROFS || e == EPERM ? DbResult::ReadOnly : DbResult::CannotOpen,
                           QStringLiteral("%1: %2").arg(path_, QString::fromLocal8Bit(std::strerror(e))));
        }
        ::close(fd);
    } else {
        struct stat st;
        // Only for a file owned by the effective user and not opened read-only: group and other
        // bits are cleared. The result of chmod is not checked.
        if (!openReadOnly_ && ::stat(name.constData(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077))
            ::chmod(name.constData(), st.st_mode & 0700);
        // The folder must be writable too, because WAL mode makes -wal and -shm files next to the
        // database.
        readOnly = readOnly || ::access(name.constData(), W_OK) != 0 || ::access(encoded(folder).constData(), W_OK) != 0;
    }

    connectionName_ = QStringLiteral("telkiran-results-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(path_);
    // SQLite waits up to this many milliseconds for another connection's lock before reporting
    // Busy.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db_.setConnectOptions(options);
    // A failed open with an unspecific error counts as CannotOpen, and the connection name is
    // released again.
    if (!db_.open()) {
        DbResult o = fromError(db_.lastError());
        if (o.kind == DbResult::Failed)
            o.kind = DbResult::CannotOpen;
        close();
        return o;
    }
    readOnly_ = readOnly;
    ratingsRebuilt_ = false;
    // setUp() reports ReadOnly when the journal cannot switch to WAL; the branch below relies on
    // that.
    const DbResult o = setUp(upToVersion);
    if (o.ok() && !readOnly)
        return o;
    const DbResult mayNotWrite = failure(DbResult::ReadOnly, QStringLiteral("%1 may not be written").arg(path_));
    // The connection stays open and isOpen() is true, yet the result is ReadOnly. Callers that
    // only read may go on; writes are refused by writable().
    if (readOnly && (o.ok() || o.kind == DbResult::ReadOnly)) {
        // Opened for reading: a read-only file still shows what it holds.
        readOnly_ = true;
        return mayNotWrite;
    }
    close();
    // Every other failure closes the connection. On a read-only file, CannotOpen is reported as
    // may-not-be-written.
    return readOnly && o.kind == DbResult::CannotOpen ? mayNotWrite : o;
}

// Every write method checks this first. statements_ is null when the file was opened below
// kVersion.
DbResult Database::writable() const {
    if (!isOpen())
        return failure(DbResult::CannotOpen, QStringLiteral("%1 is not open").arg(path_));
    if (readOnly_)
        return failure(DbResult::ReadOnly, QStringLiteral("%1 may not be written").arg(path_));
    if (!statements_)
        return failure(DbResult::Failed, QStringLiteral("%1 has an older schema").arg(path_));
    return DbResult::success();
}

// Reads the table count, application_id and user_version first. A file with tables and another id
// is NotOurs, while an empty file passes and gets the id in step 1. A version above kVersion is
// TooNew. Then come WAL, NORMAL sync, a 4 MiB journal limit and any migration; the statements are
// prepared only at full version.
DbResult Database::setUp(int upToVersion) {
    QSqlQuery q(db_);
    // Runs one statement and keeps the first column of its first row. finish() releases the result
    // so that q can run the next statement.
    const auto single = [&q](const QString& sql, QVariant* value) -> DbResult {
        if (!q.exec(sql))
            return fromError(q.lastError());
        if (value)
            *value = q.next() ? q.value(0) : QVariant();
        q.finish();
        return DbResult::success();
    };
    QVariant applicationId, version, tables;
    // Reading the header and the schema first tells a damaged file from a locked one.
    DbResult o = single(QStringLiteral("SELECT count(*) FROM sqlite_schema"), &tables);
    if (!o.ok())
        return o;
    if (!(o = single(QStringLiteral("PRAGMA application_id"), &applicationId)).ok() ||
        !(o = single(QStringLiteral("PRAGMA user_version"), &version)).ok())
        return o;
    if (tables.toInt() > 0 && applicationId.toInt() != kApplicationId)
        return failure(DbResult::NotOurs, QStringLiteral("%1 is not a results file of this game").arg(path_));
    const int from = version.toInt();
    if (from > kVersion)
        return failure(DbResult::TooNew,
                       QStringLiteral("%1 has schema version %2, newer than %3").arg(path_).arg(from).arg(kVersion));

    QVariant mode;
    if (!(o = single(QStringLiteral("PRAGMA journal_mode=WAL"), &mode)).ok())
        return o;
    if (mode.toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        // A file opened for reading cannot change its journal; SQLite says so
        // only by keeping the old one.
        return failure(DbResult::ReadOnly, QStringLiteral("%1: journal stays %2").arg(path_, mode.toString()));
    }
    if (!(o = single(QStringLiteral("PRAGMA synchronous=NORMAL"), nullptr)).ok() ||
        !(o = single(QStringLiteral("PRAGMA journal_size_limit=4194304"), nullptr)).ok())
        return o;
    // Only upward: a requested version at or below the file's own changes nothing.
    if (from < upToVersion && !(o = migrate(from, upToVersion)).ok())
        return o;

    // The write statements name columns of the newest schema, such as summands, so they exist only
    // when the file is at kVersion.
    if (upToVersion == kVersion) {
        statements_ = std::make_unique<Statements>();
        Statements& s = *statements_;
        for (QSqlQuery* st : {&s.child, &s.session, &s.exercise, &s.day, &s.target, &s.solveTime})
            *st = QSqlQuery(db_);
        // On a known key, the name is replaced only by one played at least as late, and
        // last_played_ms only grows. For example, a record for " sanne" from 9:00 arriving after
        // "Sanne" at 10:00 keeps "Sanne". RETURNING gives the id both on insert and on update.
        const bool prepared =
            s.child.prepare(QStringLiteral(
                "INSERT INTO child (key, name, last_played_ms) VALUES (?, ?, ?) ON CONFLICT (key) DO UPDATE SET"
                " name = CASE WHEN excluded.last_played_ms >= last_played_ms THEN excluded.name ELSE name END,"
                " last_played_ms = max(last_played_ms, excluded.last_played_ms) RETURNING id")) &&
            s.session.prepare(QStringLiteral(
                "INSERT INTO session (uid, child_id, began_ms, utc_offset_s) VALUES (?, ?, ?, ?)"
                " ON CONFLICT (uid) DO UPDATE SET"
                " utc_offset_s = CASE WHEN excluded.began_ms < began_ms THEN excluded.utc_offset_s ELSE utc_offset_s END,"
                " began_ms = min(began_ms, excluded.began_ms) RETURNING id")) &&
            s.exercise.prepare(QStringLiteral(
                "INSERT INTO exercise (uid, session_id, child_id, began_ms, utc_offset_s, level, timed, target, cards,"
                " suit, picks, ending, duration_ms, points, computer, summands)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                " ON CONFLICT (uid) DO NOTHING")) &&
            s.day.prepare(QStringLiteral(
                "INSERT INTO day_summary VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET"
                " exercises = exercises + excluded.exercises, solved = solved + excluded.solved,"
                " stopped = stopped + excluded.stopped")) &&
            s.target.prepare(QStringLiteral(
                "INSERT INTO target_summary VALUES (?, ?, ?, ?, 1, ?) ON CONFLICT DO UPDATE SET"
                " attempts = attempts + 1, solved = solved + excluded.solved")) &&
            s.solveTime.prepare(QStringLiteral(
                "INSERT INTO solve_time VALUES (?, ?, ?, ?, ?, 1) ON CONFLICT DO UPDATE SET solved = solved + 1"));
        // The error of the first statement that has one becomes the result.
        if (!prepared) {
            for (QSqlQuery* st : {&s.child, &s.session, &s.exercise, &s.day, &s.target, &s.solveTime})
                if (st->lastError().isValid())
                    return fromError(st->lastError());
        }
        // The practice's ratings, checked and where needed replayed; a file
        // opened for reading keeps what it has.
        // Another program's write lock leaves them as they are until the next
        // opening: the exercises, which the grown-ups read, come first.
        if (!readOnly_)
            inTransaction([this] { return ratings::ensure(db_, &ratingsRebuilt_); });
    }
    return DbResult::success();
}

// One transaction for all steps, so a failure anywhere leaves the file at its old version, with
// user_version and schema unchanged.
DbResult Database::migrate(int from, int to) {
    return inTransaction([&]() -> DbResult {
        QSqlQuery q(db_);
        for (const Step& step : steps()) {
            if (step.version <= from || step.version > to)
                continue;
            for (const QString& sql : step.statements)
                if (!q.exec(sql))
                    return fromError(q.lastError());
            if (step.rekeyChildren) {
                if (const DbResult o = rekeyChildren(); !o.ok())
                    return o;
            }
            if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(step.version)))
                return fromError(q.lastError());
        }
        return DbResult::success();
    });
}

// A new key may equal another child's current key; that child then waits until the key is freed.
// For example, A has "x" and wants "y", and B has "y" and wants "z". A is blocked until B moves,
// then A takes "y". Children still blocked when a pass moves nothing keep their old keys.
DbResult Database::rekeyChildren() {
    // Names whose old keys differed keep different keys: lower case makes two
    // names one only where case folding did already, but for a capital I with
    // dot, which folding left as it was. Such a child keeps its old key (its
    // exercises stay its own) rather than being merged into another child.
    QSqlQuery read(db_), write(db_);
    if (!read.exec(QStringLiteral("SELECT id, name, key FROM child")))
        return fromError(read.lastError());
    // id -> its key now and its key by the rule, where the two differ
    std::map<qint64, std::pair<QString, QString>> wanted;
    // Every key held right now, including the keys of children that are not being rekeyed.
    std::set<QString> taken;
    while (read.next()) {
        const QString key = read.value(2).toString();
        taken.insert(key);
        if (const QString rekeyed = childKey(read.value(1).toString()); rekeyed != key)
            wanted.emplace(read.value(0).toLongLong(), std::pair(key, rekeyed));
    }
    read.finish();
    if (!write.prepare(QStringLiteral("UPDATE child SET key = ? WHERE id = ?")))
        return fromError(write.lastError());
    // Again while a key freed by one child lets another take its own.
    for (bool moved = true; moved;) {
        moved = false;
        for (auto it = wanted.begin(); it != wanted.end();) {
            const auto& [from, to] = it->second;
            if (taken.count(to)) {
                ++it;
                continue;
            }
            write.addBindValue(to);
            write.addBindValue(it->first);
            if (!write.exec())
                return fromError(write.lastError());
            write.finish();
            // The old key becomes free for a child that is still waiting.
            taken.erase(from);
            taken.insert(to);
            it = wanted.erase(it);
            moved = true;
        }
    }
    return DbResult::success();
}

// Refused when not open or read-only, before any SQL runs.
DbResult Database::begin() {
    if (!isOpen())
        return failure(DbResult::CannotOpen, QStringLiteral("%1 is not open").arg(path_));
    if (readOnly_)
        return failure(DbResult::ReadOnly, QStringLiteral("%1 may not be written").arg(path_));
    QSqlQuery q(db_);
    // IMMEDIATE: the write lock is taken (or waited for) at once, never half-way.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fromError(q.lastError());
    inTransaction_ = true;
    return DbResult::success();
}

// On failure inTransaction_ stays true, and inTransaction() then calls rollback().
DbResult Database::commit() {
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("COMMIT")))
        return fromError(q.lastError());
    inTransaction_ = false;
    return DbResult::success();
}

// The result of ROLLBACK is ignored; the flag is cleared either way, so the next begin() is not
// blocked.
void Database::rollback() {
    QSqlQuery q(db_);
    q.exec(QStringLiteral("ROLLBACK"));
    inTransaction_ = false;
}

// Nested calls run inside the outer transaction, for example ratings::ensure inside setUp(). Only
// the outermost call commits or rolls back, so any error from nested work undoes all of it.
DbResult Database::inTransaction(const std::function<DbResult()>& work) {
    if (inTransaction_)
        return work();
    DbResult o = begin();
    if (!o.ok())
        return o;
    o = work();
    if (o.ok())
        o = commit();
    if (!o.ok())
        rollback();
    return o;
}

namespace {

// Runs a prepared statement with these values; reads the first column of its
// first row into *value, and the rows it changed into *changed, when asked.
DbResult run(QSqlQuery& q, std::initializer_list<QVariant> values, QVariant* value = nullptr, int* changed = nullptr) {
    // Binds positions 0, 1, … in the order given; the count must match the statement's
    // placeholders.
    int i = 0;
    for (const QVariant& v : values)
        q.bindValue(i++, v);
    if (!q.exec())
        return fromError(q.lastError());
    if (value)
        *value = q.next() ? q.value(0) : QVariant();
    if (changed) // before finish(): an inactive query knows of no rows
        *changed = q.numRowsAffected();
    q.finish();
    return DbResult::success();
}

} // namespace

// The child's upsert returns its id, which then goes into the session row. Both happen in one
// transaction, so a failure leaves neither.
DbResult Database::startSession(const QString& sessionId, const QString& child, const QDateTime& began) {
    if (DbResult o = writable(); !o.ok())
        return o;
    return inTransaction([&]() -> DbResult {
        QVariant childId;
        DbResult o = run(statements_->child, {childKey(child), child, began.toMSecsSinceEpoch()}, &childId);
        if (o.ok())
            o = run(statements_->session, {sessionId, childId, began.toMSecsSinceEpoch(), began.offsetFromUtc()});
        return o;
    });
}

// An unknown uid matches no row and still counts as success.
DbResult Database::endSession(const QString& sessionId, const QDateTime& ended) {
    if (DbResult o = writable(); !o.ok())
        return o;
    return inTransaction([&]() -> DbResult {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("UPDATE session SET ended_ms = ? WHERE uid = ?"));
        return run(q, {ended.toMSecsSinceEpoch(), sessionId});
    });
}

// Order matters: the child's id and then the session's id, both from RETURNING, feed the exercise
// row. last_played_ms is began plus duration, the moment the exercise ended.
DbResult Database::record(const ExerciseRecord& r) {
    if (DbResult o = writable(); !o.ok())
        return o;
    return inTransaction([&]() -> DbResult {
        Statements& s = *statements_;
        const qint64 began = r.began.toMSecsSinceEpoch();
        QVariant childId, sessionId;
        DbResult o = run(s.child, {childKey(r.child), r.child, began + r.durationMs}, &childId);
        if (!o.ok())
            return o;
        o = run(s.session, {r.sessionId, childId, began, r.began.offsetFromUtc()}, &sessionId);
        if (!o.ok())
            return o;
        int inserted = 0;
        const int level = game::levelNumber(r.level);
        o = run(s.exercise, {r.id, sessionId, childId, began, r.began.offsetFromUtc(), level, int(r.timed), r.target,
                             packCards(r.cards), r.suit.isNull() ? QStringLiteral("") : QString(r.suit), packPicks(r.picks),
                             int(r.ending), r.durationMs, r.points, textOrNull(r.computer),
                             r.summandCount > 0 ? QVariant(r.summandCount) : QVariant(QMetaType::fromType<int>())},
                nullptr, &inserted);
        if (!o.ok() || inserted == 0)
            return o; // an id kept before was counted before
        // Same connection, right after the insert, so this is the new exercise's id, which the
        // ratings need.
        const QVariant exerciseId = scalar(QStringLiteral("SELECT last_insert_rowid()"), &o);
        if (!o.ok())
            return o;
        // For example, Overshot is finished but not solved: it adds 1 to exercises and 1 to
        // attempts, and nothing to solve_time. Stopped adds only to day_summary.stopped.
        const bool finished = r.ending != Ending::Stopped;
        const bool solved = r.ending == Ending::Solved;
        // Every count goes into two rows: the child's own and the all-children row with child_id
        // 0.
        for (const QVariant& summarised : {childId, QVariant(kAllChildren)}) {
            o = run(s.day, {summarised, localDay(r.began), level, int(r.timed), int(finished), int(solved),
                            int(!finished)});
            if (o.ok() && finished)
                o = run(s.target, {summarised, r.target, level, int(r.timed), int(solved)});
            if (o.ok() && solved)
                o = run(s.solveTime, {summarised, level, int(r.timed), r.target, durationBucket(r.durationMs)});
            if (!o.ok())
                return o;
        }
        // Last step: if the ratings fail, the exercise and its summaries are rolled back with
        // them.
        return ratings::apply(db_, childId.toLongLong(), exerciseId.toLongLong(), localDay(r.began),
                              ratings::answerOf(r));
    });
}

DbResult Database::markSent(const QStringList& ids, const QDateTime& when) {
    return markForServer("sent_ms", ids, when);
}

DbResult Database::markRefused(const QStringList& ids, const QDateTime& when) {
    return markForServer("refused_ms", ids, when);
}

// column comes only from markSent and markRefused and is pasted into the SQL. Only rows that are
// neither sent nor refused change, so a sent exercise is never marked refused later. unsent_from
// is then moved forward.
DbResult Database::markForServer(const char* column, const QStringList& ids, const QDateTime& when) {
    if (DbResult o = writable(); !o.ok())
        return o;
    return inTransaction([&]() -> DbResult {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("UPDATE exercise SET %1 = ? WHERE uid = ? AND sent_ms IS NULL AND refused_ms IS NULL")
                      .arg(QLatin1String(column)));
        for (const QString& id : ids) {
            const DbResult o = run(q, {when.toMSecsSinceEpoch(), id});
            if (!o.ok())
                return o;
        }
        // The first one still waiting, found from the last one known; sends go
        // oldest first, so this walks over few rows.
        QSqlQuery from(db_);
        QVariant start, next;
        DbResult o;
        if (!from.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'unsent_from'")))
            return fromError(from.lastError());
        // Without a meta row the search starts at id 0.
        start = from.next() ? from.value(0) : QVariant(0);
        from.finish();
        // The lowest waiting id at or above start, or max(id) + 1 when none waits. For example,
        // with ids 1–5 and 1–3 sent this gives 4; with all sent it gives 6.
        from.prepare(QStringLiteral("SELECT coalesce((SELECT id FROM exercise WHERE id >= ? AND sent_ms IS NULL"
                                    " AND refused_ms IS NULL ORDER BY id LIMIT 1),"
                                    " (SELECT coalesce(max(id), 0) + 1 FROM exercise))"));
        if (!(o = run(from, {start}, &next)).ok())
            return o;
        from.prepare(QStringLiteral("INSERT OR REPLACE INTO meta VALUES ('unsent_from', ?)"));
        return run(from, {next});
    });
}

// Looks the child up by key, so any spelling with the same key finds it. Returns nullopt both on
// an error and for an unknown child; outcome tells the two apart.
std::optional<qint64> Database::childId(const QString& child, DbResult& outcome) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT id FROM child WHERE key = ?"));
    QVariant id;
    outcome = run(q, {childKey(child)}, &id);
    if (!outcome.ok() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

// An unknown child changes nothing and counts as success.
DbResult Database::forgetChild(const QString& child) {
    if (DbResult o = writable(); !o.ok())
        return o;
    return inTransaction([&]() -> DbResult {
        DbResult o;
        const std::optional<qint64> id = childId(child, o);
        if (!o.ok() || !id)
            return o;
        QSqlQuery q(db_);
        // The child's counts leave the counts of all children first.
        const QStringList subtract{
            "UPDATE day_summary AS a SET exercises = a.exercises - c.exercises, solved = a.solved - c.solved,"
            " stopped = a.stopped - c.stopped FROM day_summary AS c WHERE c.child_id = %1 AND a.child_id = 0"
            " AND a.day = c.day AND a.level = c.level AND a.timed = c.timed",
            "DELETE FROM day_summary WHERE child_id = 0 AND exercises = 0 AND stopped = 0",
            "UPDATE target_summary AS a SET attempts = a.attempts - c.attempts, solved = a.solved - c.solved"
            " FROM target_summary AS c WHERE c.child_id = %1 AND a.child_id = 0 AND a.target = c.target"
            " AND a.level = c.level AND a.timed = c.timed",
            "DELETE FROM target_summary WHERE child_id = 0 AND attempts = 0",
            "UPDATE solve_time AS a SET solved = a.solved - c.solved FROM solve_time AS c WHERE c.child_id = %1"
            " AND a.child_id = 0 AND a.level = c.level AND a.timed = c.timed AND a.target = c.target"
            " AND a.bucket = c.bucket",
            "DELETE FROM solve_time WHERE child_id = 0 AND solved = 0",
        };
        // These must run before the deletes below, because the UPDATE … FROM reads the child's own
        // summary rows. All-children rows that drop to zero are removed.
        for (const QString& sql : subtract)
            if (!q.exec(sql.arg(*id)))
                return fromError(q.lastError());
        // Everything that refers to the child goes before its child row.
        for (const char* table : {"exercise", "day_summary", "target_summary", "solve_time", "session"}) {
            if (!q.exec(QStringLiteral("DELETE FROM %1 WHERE child_id = %2").arg(QLatin1String(table)).arg(*id)))
                return fromError(q.lastError());
        }
        if (!q.exec(QStringLiteral("DELETE FROM child WHERE id = %1").arg(*id)))
            return fromError(q.lastError());
        // What the child's answers taught the sums goes with them.
        return ratings::rebuild(db_);
    });
}

// Most recently played first; ties go to the newest id. A negative limit means no limit in SQLite.
QStringList Database::knownChildren(int limit, DbResult* outcome) {
    QStringList names;
    DbResult o;
    if (!isOpen()) {
        o = failure(DbResult::CannotOpen, QStringLiteral("not open"));
    } else {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT name FROM child ORDER BY last_played_ms DESC, id DESC LIMIT ?"));
        q.bindValue(0, limit);
        if (q.exec()) {
            while (q.next())
                names << q.value(0).toString();
        } else {
            o = fromError(q.lastError());
        }
    }
    if (outcome)
        *outcome = o;
    return names;
}

// The figures come from the summary rows of one child, or from child_id 0 for all children
// together. An unknown child gives empty Statistics with a successful outcome.
Statistics Database::statistics(const std::optional<QString>& child, DbResult* outcome) {
    Statistics st;
    DbResult o;
    const auto done = [&]() {
        if (outcome)
            *outcome = o;
        return st;
    };
    if (!isOpen()) {
        o = failure(DbResult::CannotOpen, QStringLiteral("not open"));
        return done();
    }
    // One read transaction: the figures agree with each other.
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // Inside a write transaction of this object, reads join that transaction instead of opening
    // their own.
    const bool ownTransaction = !inTransaction_;
    if (ownTransaction && !q.exec(QStringLiteral("BEGIN"))) {
        o = fromError(q.lastError());
        return done();
    }
    const auto finish = [&]() {
        q.finish();
        if (ownTransaction)
            q.exec(QStringLiteral("COMMIT"));
        return done();
    };
    qint64 summarised = kAllChildren;
    if (child) {
        const std::optional<qint64> id = childId(*child, o);
        if (!o.ok() || !id)
            return finish();
        summarised = *id;
    }
    const QString where = QStringLiteral(" WHERE child_id = %1").arg(summarised);
    const auto select = [&](const QString& sql) {
        if (q.exec(sql))
            return true;
        o = fromError(q.lastError());
        return false;
    };

    // The summaries as they are kept; the figures are made from them in one place.
    FiguresFromSummaries summaries;
    if (!select(QStringLiteral("SELECT day, level, timed, exercises, solved, stopped FROM day_summary") + where))
        return finish();
    while (q.next())
        summaries.day(q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt() != 0, q.value(3).toLongLong(),
                      q.value(4).toLongLong(), q.value(5).toLongLong());
    if (!select(QStringLiteral("SELECT target, level, timed, attempts, solved FROM target_summary") + where))
        return finish();
    while (q.next())
        summaries.target(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt() != 0, q.value(3).toLongLong(),
                         q.value(4).toLongLong());
    if (!select(QStringLiteral("SELECT level, timed, target, bucket, solved FROM solve_time") + where))
        return finish();
    while (q.next())
        summaries.solveTime(q.value(0).toInt(), q.value(1).toInt() != 0, q.value(2).toInt(), q.value(3).toInt(),
                            q.value(4).toLongLong());
    st = summaries.figures();

    // The last session with exercises: the highest session of the child, or
    // the session of the last exercise kept.
    if (!select(child ? QStringLiteral("SELECT child_id, max(session_id) FROM exercise") + where
                      : QStringLiteral("SELECT child_id, session_id FROM exercise ORDER BY id DESC LIMIT 1")))
        return finish();
    if (q.next() && !q.value(1).isNull()) {
        const qint64 childOfSession = q.value(0).toLongLong();
        const qint64 session = q.value(1).toLongLong();
        // The exercises of that session in the order they were kept.
        if (!select(QString::fromLatin1(kExerciseColumns) +
                    QStringLiteral("WHERE e.child_id = %1 AND e.session_id = %2 ORDER BY e.id")
                        .arg(childOfSession)
                        .arg(session)))
            return finish();
        while (q.next())
            st.lastSession.push_back(exerciseFrom(q));
    }
    return finish();
}

// Starts at unsent_from so that old, already handled rows are skipped. Returns the oldest waiting
// exercises first, at most limit of them.
std::vector<ExerciseRecord> Database::pendingForServer(int limit, DbResult* outcome) {
    std::vector<ExerciseRecord> pending;
    DbResult o;
    if (!isOpen()) {
        o = failure(DbResult::CannotOpen, QStringLiteral("not open"));
    } else {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        q.prepare(QString::fromLatin1(kExerciseColumns) +
                  QStringLiteral("WHERE e.id >= coalesce((SELECT value FROM meta WHERE key = 'unsent_from'), 0)"
                                 " AND e.sent_ms IS NULL AND e.refused_ms IS NULL ORDER BY e.id LIMIT ?"));
        q.bindValue(0, limit);
        if (q.exec()) {
            while (q.next())
                pending.push_back(exerciseFrom(q));
        } else {
            o = fromError(q.lastError());
        }
    }
    if (outcome)
        *outcome = o;
    return pending;
}

// Visits one child's exercises, or all of them, in id order. An unknown child gives success
// without any visit. lastError after the loop catches a failure while stepping.
DbResult Database::forEachExercise(const std::optional<QString>& child,
                                  const std::function<void(const ExerciseRecord&)>& visit) {
    if (!isOpen())
        return failure(DbResult::CannotOpen, QStringLiteral("not open"));
    DbResult o;
    QString where;
    if (child) {
        const std::optional<qint64> id = childId(*child, o);
        if (!o.ok() || !id)
            return o;
        where = QStringLiteral("WHERE e.child_id = %1 ").arg(*id);
    }
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(kExerciseColumns) + where + QStringLiteral("ORDER BY e.id")))
        return fromError(q.lastError());
    while (q.next())
        visit(exerciseFrom(q));
    if (q.lastError().isValid())
        return fromError(q.lastError());
    return DbResult::success();
}

// Reads through the sqlite3 handle into one reused CsvRow instead of building a QVariant per
// value. row.child points into SQLite's memory, which stays valid only until the next step. take
// returning false stops early and still counts as success.
DbResult Database::forEachCsvRow(const std::function<bool(const CsvRow&)>& take) {
    if (!isOpen())
        return failure(DbResult::CannotOpen, QStringLiteral("not open"));
    // Qt's driver and this code share the system's SQLite.
    if (const QString why = openSqlite(); !why.isEmpty())
        return failure(DbResult::Failed, why);
    const QVariant handle = db_.driver()->handle();
    // The driver's handle must be a non-null sqlite3* before it is cast.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0 || !*static_cast<sqlite3* const*>(handle.data()))
        return failure(DbResult::Failed, QStringLiteral("no SQLite handle"));
    sqlite3* const sqlite = *static_cast<sqlite3* const*>(handle.data());
    const auto failed = [&](int code) {
        DbResult o = fromError(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(sqlite)),
                                        QSqlError::StatementError, QString::number(code)));
        return o;
    };
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(sqlite,
                                  "SELECT c.name, e.began_ms, e.utc_offset_s, e.level, e.timed, e.target, e.cards,"
                                  " e.picks, e.ending, e.duration_ms, e.points"
                                  " FROM exercise e JOIN child c ON c.id = e.child_id ORDER BY e.id",
                                  -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        return failed(code);
    }
    CsvRow row;
    // Room for 64 picked values; further picks of an exercise are left out of its row.
    std::array<quint8, 64> values{};
    row.pickValues = values.data();
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        row.child = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                     size_t(sqlite3_column_bytes(statement, 0)));
        row.beganMs = sqlite3_column_int64(statement, 1);
        row.utcOffsetS = sqlite3_column_int(statement, 2);
        row.level = sqlite3_column_int(statement, 3);
        row.timed = sqlite3_column_int(statement, 4) != 0;
        row.target = sqlite3_column_int(statement, 5);
        const auto* cards = static_cast<const quint8*>(sqlite3_column_blob(statement, 6));
        const int cardBytes = sqlite3_column_bytes(statement, 6);
        for (int i = 0; i < int(row.cards.size()); ++i)
            row.cards[size_t(i)] = i < cardBytes ? cards[i] : 0;
        // The picks as packPicks keeps them: a byte card * 16 + value, then the time as LEB128.
        const auto* picks = static_cast<const quint8*>(sqlite3_column_blob(statement, 7));
        const int pickBytes = sqlite3_column_bytes(statement, 7);
        row.pickCount = 0;
        // Only the value nibble is kept. The time bytes are skipped under the same rule as
        // unpackPicks, so an unfinished time ends the list.
        for (int i = 0; i < pickBytes && row.pickCount < int(values.size());) {
            const quint8 head = picks[i++];
            bool complete = false;
            for (int shift = 0; i < pickBytes && shift < 64; shift += 7) {
                if (!(picks[i++] & 0x80)) {
                    complete = true;
                    break;
                }
            }
            if (!complete)
                break;
            values[size_t(row.pickCount++)] = head & 0x0f;
        }
        row.ending = Ending(std::clamp(sqlite3_column_int(statement, 8), 0, 3));
        row.durationMs = sqlite3_column_int64(statement, 9);
        row.points = sqlite3_column_int(statement, 10);
        // Stopping here is reported as SQLITE_DONE, so the result is success.
        if (!take(row)) {
            code = SQLITE_DONE;
            break;
        }
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? DbResult::success() : failed(code);
}

// For a child that is not kept, id is empty and is passed on to ratings::read as it is.
ratings::Snapshot Database::ratings(const QString& child, DbResult* outcome) {
    DbResult o;
    ratings::Snapshot s;
    if (!isOpen()) {
        o = failure(DbResult::CannotOpen, QStringLiteral("not open"));
    } else {
        const std::optional<qint64> id = childId(child, o);
        if (o.ok())
            s = ratings::read(db_, id, &o);
    }
    if (outcome)
        *outcome = o;
    return s;
}

// An unknown child gives an empty history with a successful outcome.
std::vector<ratings::DayAbility> Database::abilityHistory(const QString& child, DbResult* outcome) {
    DbResult o;
    std::vector<ratings::DayAbility> days;
    if (!isOpen()) {
        o = failure(DbResult::CannotOpen, QStringLiteral("not open"));
    } else if (const std::optional<qint64> id = childId(child, o); o.ok() && id) {
        days = ratings::history(db_, *id, &o);
    }
    if (outcome)
        *outcome = o;
    return days;
}

// Replays the ratings from the exercises in one transaction, and only on a writable file.
DbResult Database::rebuildRatings() {
    if (DbResult o = writable(); !o.ok())
        return o;
    return inTransaction([this] { return ratings::rebuild(db_); });
}

QString Database::integrityCheck(DbResult* outcome) {
    QSqlQuery q(db_);
    QStringList lines;
    DbResult o;
    if (!isOpen())
        o = failure(DbResult::CannotOpen, QStringLiteral("not open"));
    else if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
        o = fromError(q.lastError());
    else
        while (q.next())
            lines << q.value(0).toString();
    if (outcome)
        *outcome = o;
    return lines.join(QLatin1Char('\n'));
}

int Database::version(DbResult* outcome) {
    return scalar(QStringLiteral("PRAGMA user_version"), outcome).toInt();
}

qint64 Database::exerciseCount(DbResult* outcome) {
    return scalar(QStringLiteral("SELECT count(*) FROM exercise"), outcome).toLongLong();
}

// Returns -1 when the file is not open, the statement fails or it returns no row. outcome tells
// these cases apart from a real -1.
QVariant Database::scalar(const QString& sql, DbResult* outcome) {
    QSqlQuery q(db_);
    QVariant value(-1);
    DbResult o;
    if (!isOpen())
        o = failure(DbResult::CannotOpen, QStringLiteral("not open"));
    else if (!q.exec(sql))
        o = fromError(q.lastError());
    else if (q.next())
        value = q.value(0);
    if (outcome)
        *outcome = o;
    return value;
}

} // namespace results

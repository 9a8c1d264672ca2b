#include "scores/TopTenUpdate.h"

#include "scores/ScoreFile.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcScores, "telkiran.scores")

namespace scores {
namespace {

// How long the user-interface thread waits for another game's lock: well
// inside one frame. A lock still held then is waited for off that thread.
constexpr int kFrameLockWaitMs = 4;
// How long that wait goes on before the score goes to the player's own top ten.
constexpr int kBackgroundLockWaitMs = 2000;

Entry newEntry(const QString& playerName, double score, int level) {
    const QString name = playerName.isEmpty() ? QString::fromLatin1(kDefaultPlayerName) : playerName;
    return {name, score, level};
}

enum class FileUpdate { Shared, Personal, Busy, Lost };

// Reads, inserts and writes the shared top ten under its lock. Busy: the lock
// was held by a live game all through the wait and nothing was written. Lost:
// it cannot be read or written, and `reason` says why.
FileUpdate updateShared(const Entry& entry, TopTen& table, int waitMs, bool lastTry, QString& reason) {
    const QString shared = scoreFilePath();
    ScoreFileLock lock(shared, waitMs);
    if (lock.busy() && !lastTry)
        return FileUpdate::Busy;
    if (!lock.locked()) {
        reason = QStringLiteral("cannot lock the top ten: %1").arg(lock.error());
        return FileUpdate::Lost;
    }
    TopTen updated = table;
    const ReadResult read = readScoreFileAt(shared, updated);
    if (read.status == ReadResult::Failed) {
        reason = QStringLiteral("cannot read %1: %2; it is left as it is").arg(shared, read.error);
        return FileUpdate::Lost;
    }
    insertEntry(updated, entry.name, entry.score, entry.level);
    QString error;
    if (!writeScoreFileAt(shared, updated, !read.wholeFile, &error)) {
        reason = QStringLiteral("cannot write %1: %2").arg(shared, error);
        return FileUpdate::Lost;
    }
    if (!read.wholeFile)
        qCWarning(lcScores).noquote() << "top ten" << shared << "held more than its records; the old file is kept as"
                                      << shared + QStringLiteral(".bad");
    table = updated;
    readScoreFileAt(shared, table);
    return FileUpdate::Shared;
}

// The same for the player's own top ten, where the shared one failed for `reason`.
FileUpdate updatePersonal(const Entry& entry, TopTen& table, int waitMs, bool lastTry, const QString& reason) {
    const QString personal = personalScoreFilePath();
    if (personal.isEmpty()) {
        qCWarning(lcScores).noquote() << reason << "- and there is no data folder for a top ten of the player's own;"
                                      << "the score" << entry.score << "of" << entry.name << "is not kept";
        return FileUpdate::Lost;
    }
    ScoreFileLock lock(personal, waitMs);
    if (lock.busy() && !lastTry)
        return FileUpdate::Busy;
    TopTen updated = table;
    ReadResult read;
    if (lock.locked()) {
        read = readScoreFileAt(personal, updated);
        // A first top ten of one's own starts from the shared one; renamed
        // into place whole, it reads whole without the lock.
        if (read.status == ReadResult::Missing)
            readScoreFileAt(scoreFilePath(), updated);
    }
    QString error = lock.locked() ? read.error : lock.error();
    if (lock.locked() && read.status != ReadResult::Failed) {
        insertEntry(updated, entry.name, entry.score, entry.level);
        if (writeScoreFileAt(personal, updated, !read.wholeFile, &error)) {
            qCWarning(lcScores).noquote() << reason << "- the score is kept in the player's own top ten" << personal;
            table = updated;
            readScoreFileAt(personal, table);
            return FileUpdate::Personal;
        }
    }
    qCWarning(lcScores).noquote() << reason << "- and the player's own top ten" << personal << "failed too (" << error
                                  << "); the score" << entry.score << "of" << entry.name << "is not kept";
    return FileUpdate::Lost;
}

// Where the shared top ten cannot be read or written, the player's own top
// ten takes the score.
FileUpdate updateFiles(const Entry& entry, TopTen& table, int waitMs, bool lastTry) {
    QString reason;
    const FileUpdate shared = updateShared(entry, table, waitMs, lastTry, reason);
    return shared == FileUpdate::Lost ? updatePersonal(entry, table, waitMs, lastTry, reason) : shared;
}

} // namespace

TopTenUpdater::TopTenUpdater() {
    background_.setMaxThreadCount(1);  // one after another, in the order of the game
}

TopTenUpdater::~TopTenUpdater() { waitForAll(); }

void TopTenUpdater::update(TopTen& table, const QString& playerName, double score, int level,
                           std::function<void(const TopTen&)> shown) {
    const Entry entry = newEntry(playerName, score, level);
    if (pending_ == 0 && updateFiles(entry, table, kFrameLockWaitMs, false) != FileUpdate::Busy) {
        if (shown)
            shown(table);
        return;
    }
    // Another game holds the lock: the update waits for it off this thread,
    // and meanwhile the list shows the top ten as read, with the new score.
    ++pending_;
    TopTen base = table;
    readScoreFile(table);
    insertEntry(table, entry.name, entry.score, entry.level);
    if (shown)
        shown(table);
    background_.start([this, entry, base, shown]() mutable {
        updateFiles(entry, base, kBackgroundLockWaitMs, true);
        QMetaObject::invokeMethod(
            &shownHere_,
            [this, base, shown] {
                if (shown)
                    shown(base);
                --pending_;
            },
            Qt::QueuedConnection);
    });
}

void TopTenUpdater::waitForAll() {
    background_.waitForDone();
    QCoreApplication::sendPostedEvents(&shownHere_, QEvent::MetaCall);
}

} // namespace scores

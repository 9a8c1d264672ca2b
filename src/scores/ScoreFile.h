// The score files: the shared top ten and the player's own, their bounded
// reading, their replacement by rename and the lock that keeps two games from
// losing each other's update.
#pragma once

#include "scores/TopTen.h"

#include <QString>

namespace scores {

// The shared top ten: "Data/scores1.dat" beside the program, or, in an
// installed game, "scores1.dat" in the folder named by the first line of
// "Data/scores-folder" (relative to the program folder unless absolute).
QString scoreFilePath();
// The player's own top ten, kept where the shared one cannot be written:
// "scores1.dat" in the application's data folder of the user.
QString personalScoreFilePath();

struct ReadResult {
    enum Status { Missing, Read, Failed };
    Status status = Missing;
    int records = 0;
    // Every byte of the file was read as records or blank lines; when false,
    // replacing the file would lose something, so it is first kept aside.
    bool wholeFile = true;
    QString error;  // why it failed
};

// Reads at most kMaxScoreFileBytes of the file at path into the table (entries
// the file does not reach keep what they held). Only a missing file (or
// folder) reads as empty; anything that is not a readable plain file fails
// and leaves the table as it was.
ReadResult readScoreFileAt(const QString& path, TopTen& table);

// Reads the top ten this player sees: the shared one, or the player's own
// where the shared one cannot be written and the player has one. Returns the
// records read.
int readScoreFile(TopTen& table);

// Replaces the file at path with the table's ten records: a new file made in
// the same folder (exclusively, never through a link), synced, then renamed
// over path; a link at path is replaced, never written through. With
// keepOldAside, the old file first goes to path + ".bad". The old file stays
// whole when anything fails. Call it holding the lock; it removes the
// temporary files that killed writers left.
bool writeScoreFileAt(const QString& path, const TopTen& table, bool keepOldAside = false,
                      QString* error = nullptr);

// The name of the temporary files the writer makes beside path: path + ".new-"
// and six letters or digits.
bool isTemporaryScoreFileName(const QString& fileName, const QString& scoreFileName);

// The lock beside a score file (path + ".lock"): an advisory lock (flock) on
// that file, which the system lets go when its holder dies, so a lock left by
// a killed game, or an empty one, is taken at once. A live holder is waited
// for, up to waitMs.
class ScoreFileLock {
public:
    explicit ScoreFileLock(const QString& scoreFile = scoreFilePath(), int waitMs = 0);
    ~ScoreFileLock();
    ScoreFileLock(const ScoreFileLock&) = delete;
    ScoreFileLock& operator=(const ScoreFileLock&) = delete;

    bool locked() const { return fd_ >= 0; }
    // Held by a live process all through the wait (as opposed to a lock that
    // cannot be taken at all: a folder, a link, no permission).
    bool busy() const { return busy_; }
    const QString& error() const { return error_; }

private:
    QString path_;
    int fd_ = -1;
    bool busy_ = false;
    QString error_;
};

} // namespace scores

// The score file beside the program: reading, atomic writing and the lock that
// keeps two games from overwriting each other's update.
#pragma once

#include "scores/TopTen.h"

#include <QLockFile>
#include <QString>

#include <memory>

namespace scores {

// The program folder followed by "/Data/scores1.dat".
QString scoreFilePath();

// Reads the score file into the table. A missing file or folder reads as a
// file without records: the table keeps what it holds. Returns the records read.
int readScoreFile(TopTen& table);

// Replaces the score file with the table's ten records in one step: the old
// file stays whole when the write fails. Creates the folder when missing.
bool writeScoreFile(const TopTen& table);

// Holds the lock file beside the score file while it lives. Waits a bounded
// time; a lock left by a crashed game goes stale after a few seconds.
class ScoreFileLock {
public:
    ScoreFileLock();
    ~ScoreFileLock();
    ScoreFileLock(const ScoreFileLock&) = delete;
    ScoreFileLock& operator=(const ScoreFileLock&) = delete;
    bool locked() const { return locked_; }

    static constexpr int kStaleMs = 5000;
    static constexpr int kWaitMs = 10000;

private:
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
};

} // namespace scores

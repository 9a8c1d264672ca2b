#include "scores/Scores.h"

#include "scores/ScoreFile.h"

namespace scores {

void LoadTopTen(TopTen& table) { readScoreFile(table); }

void InsertScore(TopTen& table, const QString& playerName, double score, int level) {
    const QString name = playerName.isEmpty() ? QString::fromLatin1(kDefaultPlayerName) : playerName;
    insertEntry(table, name, score, level);
}

bool SaveTopTen(const TopTen& table) { return writeScoreFile(table); }

void UpdateTopTen(TopTen& table, const QString& playerName, double score, int level) {
    // Without the lock a second game could read between our read and our
    // write, and one of the two results would be lost.
    ScoreFileLock lock;
    LoadTopTen(table);
    InsertScore(table, playerName, score, level);
    SaveTopTen(table);
    LoadTopTen(table);
}

} // namespace scores

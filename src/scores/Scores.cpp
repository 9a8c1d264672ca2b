#include "scores/Scores.h"

#include "app/Algemeen.h"
#include "scores/ScoreFile.h"
#include "scores/frmScores1.h"

#include <QListWidget>

namespace scores {

void LoadTopTen(TopTen& table) {
    frmScores1& screen = topTenScreen();
    screen.lstScores->clear();
    readScoreFile(table);
    screen.showTable(table);
}

void InsertScore(TopTen& table, const QString& lblScoreCaption, int level) {
    QString& player = Algemeen::PlayerName();
    if (player.isEmpty())
        player = QString::fromLatin1(Algemeen::kDefaultPlayerName);
    insertEntry(table, player, leadingNumber(lblScoreCaption), level);
}

bool SaveTopTen(const TopTen& table) { return writeScoreFile(table); }

void UpdateTopTen(TopTen& table, const QString& lblScoreCaption, int level) {
    // Without the lock a second game could read between our read and our
    // write, and one of the two results would be lost.
    ScoreFileLock lock;
    LoadTopTen(table);
    InsertScore(table, lblScoreCaption, level);
    SaveTopTen(table);
    LoadTopTen(table);
}

} // namespace scores

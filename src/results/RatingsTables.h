// The practice's ratings kept beside the exercises in the record's file. They
// are derived: a replay of every exercise in the order kept gives them
// again, so they are rebuilt whenever they are missing, damaged, of another
// version or behind the exercises, and after a child's results are deleted.
// Each kept exercise moves them in the same transaction, with the same
// arithmetic as the game's own copy.
#pragma once

#include "adaptive/Ratings.h"
#include "results/Database.h"
#include "results/ExerciseRecord.h"

#include <QDate>
#include <QSqlDatabase>

#include <optional>
#include <vector>

namespace results::ratings {

// Of the tables and the arithmetic: another number rebuilds them.
inline constexpr int kVersion = 2;

// What the practice needs of the file: the sums, and the child as rated now
// (a new child where the child has no answers).
struct Snapshot {
    adaptive::ItemRatings items = adaptive::priorItems();
    adaptive::ChildRating child = adaptive::newChild(items);
};

// The child's ability at the end of each day it played, oldest first.
struct DayAbility {
    QDate day;
    double ability = 0;
};

adaptive::Answer answerOf(const ExerciseRecord& exercise);

// Makes the tables where missing and rebuilds them where they are not sound
// or not up to date. *rebuilt tells whether a replay ran.
DbResult ensure(QSqlDatabase& db, bool* rebuilt = nullptr);
// Throws away what the tables hold and replays every exercise.
DbResult rebuild(QSqlDatabase& db);
// One kept exercise (its row id) of the child (its row id) moves the ratings.
DbResult apply(QSqlDatabase& db, qint64 childId, qint64 exerciseId, qint64 localDay, const adaptive::Answer& answer);
// childId nullopt: a child not known yet.
Snapshot read(QSqlDatabase& db, std::optional<qint64> childId, DbResult* outcome);
std::vector<DayAbility> history(QSqlDatabase& db, qint64 childId, DbResult* outcome);

} // namespace results::ratings

// The top-ten update after a solved exercise.
#pragma once

#include "scores/TopTen.h"

#include <QString>

namespace scores {

// Reads the score file into the table.
void LoadTopTen(TopTen& table);

// Puts the points into the table when they beat entry 10, under the
// player's name ("vriendje" when it is empty).
void InsertScore(TopTen& table, const QString& playerName, double score, int level);

// Writes the ten entries to the score file; false when it could not be written
// (the old file then stays as it was).
bool SaveTopTen(const TopTen& table);

// The whole update under the score file's lock: LoadTopTen, InsertScore,
// SaveTopTen, LoadTopTen. The table then holds what the top-ten screen shows.
void UpdateTopTen(TopTen& table, const QString& playerName, double score, int level);

} // namespace scores

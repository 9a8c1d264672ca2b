// The top-ten update of the main screen after a solved exercise.
#pragma once

#include "scores/TopTen.h"

#include <QString>

namespace scores {

// Refreshes the top-ten screen's list (creating the screen hidden when needed),
// reads the score file into the table, then adds the table's ten lines to the list.
void LoadTopTen(TopTen& table);

// Puts the points shown by the score label into the table when they beat entry 10,
// under the player's name ("vriendje" when it is empty, written back).
void InsertScore(TopTen& table, const QString& lblScoreCaption, int level);

// Writes the ten entries to the score file; false when it could not be written
// (the old file then stays as it was).
bool SaveTopTen(const TopTen& table);

// The whole update under the score file's lock: LoadTopTen, InsertScore,
// SaveTopTen, LoadTopTen.
void UpdateTopTen(TopTen& table, const QString& lblScoreCaption, int level);

} // namespace scores

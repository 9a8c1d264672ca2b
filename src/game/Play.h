// Rules of one exercise: checking the running total, points, countdown words.
#pragma once

#include "game/Level.h"

#include <QString>

namespace game {

enum class Verdict { Open, Solved, Failed };

// s equals t: solved; t below s: failed; otherwise the exercise goes on.
Verdict checkTotal(double target, double total);

// 1 point, one more for the range 10..20 (at the player's level: for a target
// of 10 or more), one more when played against the clock.
int pointsFor(Level level, int target, bool timed);
// Whether solving the sum earns the extra point of the range 10..20.
bool earnsRangePoint(Level level, int target);

// "seconde over" at 1, "seconden over" otherwise (in the game's language).
QString secondsWords(int secondsLeft);

// The texts of the boxes that end an exercise, in the game's language.
QString solvedText(const QString& target);
QString failedText(const QString& target, const QString& total);
QString timeUpText();

} // namespace game

// Rules of one exercise: checking the running total, points, countdown words.
#pragma once

#include <QString>

namespace game {

enum class Verdict { Open, Solved, Failed };

// s equals t: solved; t below s: failed; otherwise the exercise goes on.
Verdict checkTotal(double target, double total);

// 1 point, one more for the range 10..20, one more when played against the clock.
int pointsFor(int level, bool timed);

// "seconde over" at 1, "seconden over" otherwise (in the game's language).
QString secondsWords(int secondsLeft);

// The texts of the boxes that end an exercise, in the game's language.
QString solvedText(const QString& target);
QString failedText(const QString& target, const QString& total);
QString timeUpText();

} // namespace game

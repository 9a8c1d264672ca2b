// Rules of one exercise: checking the running total, points, countdown words.
#pragma once

#include <QString>

namespace game {

enum class Outcome { Open, Solved, Failed };

// s equals t: solved; t below s: failed; otherwise the exercise goes on.
Outcome checkTotal(double target, double total);

// 1 point, one more for the range 10..20, one more when played against the clock.
int pointsFor(int level, bool timed);

// "seconde over" at 1, "seconden over" otherwise.
QString secondsWords(int secondsLeft);

QString solvedText(const QString& target);
QString failedText(const QString& target, const QString& total);
inline const QString kTimeUpText = QStringLiteral("Je tijd is verstreken.");

} // namespace game

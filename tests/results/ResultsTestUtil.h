// Exercises for the tests of the results, and the helper program that plays
// them in a process of its own.
#pragma once

#include "results/ExerciseRecord.h"

#include <QDateTime>

#include <random>

namespace resultstest {

// The id of the n-th exercise a test plays: ordered like n, and a UUID in form.
inline QString exerciseId(int n) { return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')); }

// A plausible exercise: a target, ten cards, picks that end as the ending
// says, and the points the game gives.
inline results::ExerciseRecord playedExercise(std::mt19937& rng, int n, const QString& child, const QString& session,
                                              const QDateTime& began) {
    using results::Ending;
    results::ExerciseRecord r;
    r.id = exerciseId(n);
    r.sessionId = session;
    r.child = child;
    r.began = began;
    const int range = std::uniform_int_distribution<int>(1, 2)(rng);
    r.level = range == 1 ? game::Level::UpTo10 : game::Level::From10To20;
    r.timed = std::bernoulli_distribution(0.4)(rng);
    r.target = range == 1 ? std::uniform_int_distribution<int>(2, 10)(rng) : std::uniform_int_distribution<int>(10, 20)(rng);
    // Two, three or four hidden summands, as many as the target allows.
    r.summandCount = 2 + n % 3;
    if (r.target < r.summandCount)
        r.summandCount = 2;
    if (r.target > 9 * r.summandCount)
        r.summandCount = 3;
    for (int& card : r.cards)
        card = std::uniform_int_distribution<int>(1, 10)(rng);
    r.suit = QChar(u"hrsk"[std::uniform_int_distribution<int>(0, 3)(rng)]);
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
    r.ending = roll < 60 ? Ending::Solved : roll < 80 ? Ending::Overshot : roll < 92 ? Ending::TimeUp : Ending::Stopped;
    const int picks = r.ending == Ending::TimeUp ? std::uniform_int_distribution<int>(0, 2)(rng)
                                                 : std::uniform_int_distribution<int>(1, 4)(rng);
    qint64 at = 0;
    for (int i = 0; i < picks; ++i) {
        at += std::uniform_int_distribution<int>(300, r.timed ? 2400 : 9000)(rng);
        const int card = std::uniform_int_distribution<int>(0, 9)(rng);
        r.picks.push_back({card, r.cards[size_t(card)], at});
    }
    r.durationMs = r.ending == Ending::TimeUp ? 10'000 : at + std::uniform_int_distribution<int>(0, 400)(rng);
    r.points = r.ending == Ending::Solved ? 1 + (range == 2) + r.timed : 0;
    return r;
}

// A moment in a Dutch winter, with its offset.
inline QDateTime dutchTime(int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(2025, 1, 6).addDays(day), QTime(hour, minute, second), Qt::OffsetFromUTC, 3600);
}

} // namespace resultstest

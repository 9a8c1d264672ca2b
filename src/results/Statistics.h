// What the grown-ups' view shows of one child, or of all children together:
// how much and how well, per day, per target number, and the last session.
#pragma once

#include "adaptive/Growth.h"
#include "results/ExerciseRecord.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace results {

// Finished exercises (solved, overshot or out of time); exercises left by a
// reset or by quitting are counted apart, as stopped.
struct Tally {
    int exercises = 0;
    int solved = 0;
    int stopped = 0;
    std::optional<qint64> medianSolveMs; // of the solved ones; none when nothing was solved
    double shareSolved() const { return exercises > 0 ? double(solved) / exercises : 0.0; }
};

struct DayTally {
    QDate day; // the local day the exercises began on
    int exercises = 0;
    int solved = 0;
};

struct TargetTally {
    int target = 0;
    int attempts = 0;
    int solved = 0;
    std::optional<qint64> medianSolveMs;
};

struct Statistics {
    int daysPlayed = 0;
    Tally total;
    std::array<Tally, 3> perLevel;  // by levelIndex: tot 10, 10 tot 20, op jouw niveau
    std::array<Tally, 2> perClock;  // [0]: without the clock, [1]: against the clock
    std::vector<DayTally> days;      // oldest first, only days with exercises
    std::vector<TargetTally> targets; // by target number
    std::vector<ExerciseRecord> lastSession; // the exercises of the last session that has any, in order
    // Where one child stands in the practice at its own level; only where the
    // ratings are kept (this computer), only for one child.
    std::optional<adaptive::Growth> growth;
};

// Where a level's figures stand in Statistics::perLevel.
inline size_t levelIndex(game::Level level) { return size_t(game::levelNumber(level) - 1); }

// Solving times are counted in buckets, so a median over a million exercises
// reads a few thousand counts: 100 ms wide up to a minute, a second wide up to
// ten minutes, and one bucket beyond.
int durationBucket(qint64 ms);
// The middle of a bucket, the value a median in it is given.
qint64 bucketMiddleMs(int bucket);
constexpr int kDurationBuckets = 600 + 540 + 1;
// durationBucket as an SQL expression of a column, for filling summaries in SQL.
QString durationBucketSql(const QString& column);

// The median (the lower middle one for an even count) of counts per bucket.
std::optional<qint64> medianOfBuckets(const std::vector<std::pair<int, qint64>>& bucketCounts);

} // namespace results

// The figures of the grown-ups' view made from the summaries, whichever
// record keeps them: this computer's SQLite file or the classroom server.
// Both keep the same three summaries in the same transaction as each
// exercise; each source reads its rows and hands them here, so every figure
// is defined once.
#pragma once

#include "results/Statistics.h"

#include <map>
#include <set>
#include <tuple>

namespace results {

class FiguresFromSummaries {
public:
    // A row of the day summary: finished, solved and stopped exercises of a
    // local day (days since 1970-01-01), a level and a clock. Rows of the
    // same key (of several children) add up.
    void day(qint64 day, int level, bool timed, qint64 exercises, qint64 solved, qint64 stopped);
    // A row of the target summary: attempts (finished exercises) and solved.
    void target(int target, int level, bool timed, qint64 attempts, qint64 solved);
    // A row of the solving times: how many were solved in a bucket of durationBucket.
    void solveTime(int level, bool timed, int target, int bucket, qint64 solved);

    // Every figure but the last session, which the source reads itself.
    Statistics figures() const;

private:
    std::map<std::tuple<qint64, int, int>, std::array<qint64, 3>> days_;
    std::map<std::tuple<int, int, int>, std::array<qint64, 2>> targets_;
    std::map<std::tuple<int, int, int, int>, qint64> times_;
};

} // namespace results

// Compares what the grown-ups' view shows, figure by figure.
#pragma once

#include "results/Statistics.h"

#include <gtest/gtest.h>

namespace resultstest {

// Every figure of the grown-ups' view, and the exercises of the last session.
inline void expectSameFigures(const results::Statistics& a, const results::Statistics& b) {
    EXPECT_EQ(a.daysPlayed, b.daysPlayed);
    // Compares the four figures of one tally; the median is compared whole, so one side having a
    // median and the other none also counts as a difference.
    const auto sameTally = [](const results::Tally& x, const results::Tally& y) {
        EXPECT_EQ(x.exercises, y.exercises);
        EXPECT_EQ(x.solved, y.solved);
        EXPECT_EQ(x.stopped, y.stopped);
        EXPECT_EQ(x.medianSolveMs, y.medianSolveMs);
    };
    sameTally(a.total, b.total);
    // Only the first two entries of perLevel and of perClock are compared.
    for (size_t i = 0; i < 2; ++i) {
        sameTally(a.perLevel[i], b.perLevel[i]);
        sameTally(a.perClock[i], b.perClock[i]);
    }
    // The sizes are asserted before the loop so a mismatch stops the test before reading past the
    // shorter list.
    ASSERT_EQ(a.days.size(), b.days.size());
    for (size_t i = 0; i < a.days.size(); ++i) {
        EXPECT_EQ(a.days[i].day, b.days[i].day);
        EXPECT_EQ(a.days[i].exercises, b.days[i].exercises);
        EXPECT_EQ(a.days[i].solved, b.days[i].solved);
    }
    ASSERT_EQ(a.targets.size(), b.targets.size());
    for (size_t i = 0; i < a.targets.size(); ++i) {
        EXPECT_EQ(a.targets[i].target, b.targets[i].target);
        EXPECT_EQ(a.targets[i].attempts, b.targets[i].attempts);
        EXPECT_EQ(a.targets[i].solved, b.targets[i].solved);
        EXPECT_EQ(a.targets[i].medianSolveMs, b.targets[i].medianSolveMs);
    }
    // The last session is compared by exercise id only, in order.
    ASSERT_EQ(a.lastSession.size(), b.lastSession.size());
    for (size_t i = 0; i < a.lastSession.size(); ++i)
        EXPECT_EQ(a.lastSession[i].id, b.lastSession[i].id) << "exercise " << i << " of the last session";
}

} // namespace resultstest

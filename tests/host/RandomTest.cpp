// The random numbers: range, uniformity and reseeds within one clock tick.
#include "host/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

using host::Random;

TEST(Random, DrawsLieInHalfOpenUnitIntervalAndRangeIsUniform) {
    Random random;
    random.seedForTesting(42);
    constexpr int kDraws = 200000;
    std::array<int, 10> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const double r = random.draw();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        const int v = random.range(10);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        ++counts[v - 1];
    }
    for (int c : counts)
        EXPECT_NEAR(c / double(kDraws), 0.1, 0.005);
}

// Reseeds follow one another far faster than the clock ticks; a reseed that
// replaced the state with the clock would repeat the same draws.
TEST(Random, ReseedsInATightLoopNeverRepeatASequence) {
    Random random;
    std::vector<double> first;
    std::set<double> seen;
    for (int i = 0; i < 10000; ++i) {
        random.reseed();
        const double r = random.draw();
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 10000u);

    // Whole sequences after each reseed differ too, and values stay spread:
    // a card deal of ten fillers is not ten equal values.
    std::set<int> fillers;
    for (int card = 0; card < 10; ++card) {
        random.reseed();
        fillers.insert(random.range(10));
    }
    EXPECT_GT(fillers.size(), 1u);
}

TEST(Random, FixedSeedIsRepeatableThroughReseeds) {
    Random random;
    auto run = [&] {
        random.seedForTesting(7);
        std::vector<int> values;
        for (int i = 0; i < 50; ++i) {
            random.reseed();
            values.push_back(random.range(1000));
        }
        return values;
    };
    EXPECT_EQ(run(), run());
}

// Targets and deals: distributions over many draws and properties of every deal.
#include "game/Deal.h"
#include "game/Play.h"
#include "game/Targets.h"
#include "host/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

using namespace game;

namespace {
class SeededRandom : public ::testing::Test {
protected:
    void SetUp() override { random.seedForTesting(20261216); }
    host::Random random;
};

// Can some subset of the cards make the target?
bool canMake(const std::array<int, kCards>& values, int target) {
    // Holds every subset sum reachable so far, starting with 0 for the empty subset. Each card
    // then either joins a subset or not. Example: values 3 and 5 give {0}, then {0,3}, then
    // {0,3,5,8}.
    std::set<int> sums{0};
    for (int v : values) {
        // The loop adds into a copy. Inserting into sums while iterating it could reach the new,
        // larger sums, and a card could then be counted twice.
        std::set<int> next = sums;
        for (int s : sums)
            next.insert(s + v);
        sums = next;
    }
    return sums.count(target) > 0;
}
} // namespace

TEST(Targets, SelectorFixesTheSummandCount) {
    // Each of the counts 2, 3 and 4 belongs to exactly three of the nine selectors.
    const std::map<int, int> expected{{1, 4}, {2, 3}, {3, 4}, {4, 3}, {5, 4}, {6, 3}, {7, 2}, {8, 2}, {9, 2}};
    for (const auto& [selector, count] : expected)
        EXPECT_EQ(summandCountForSelector(selector), count) << "selector " << selector;
}

using TargetsDistribution = SeededRandom;

TEST_F(TargetsDistribution, LevelOneDrawsEachSummandCountAThirdOfTheTime) {
    constexpr int kCalls = 60000;
    std::map<int, int> targets, counts;
    std::map<int, double> attempts;
    for (int i = 0; i < kCalls; ++i) {
        const TargetDraw d = makeTarget(Level::UpTo10, random);
        ASSERT_GE(d.target, 2);
        ASSERT_LE(d.target, 10);
        int sum = 0, inUse = 0;
        for (int s = 0; s < 4; ++s) {
            sum += d.summands[s];
            if (s < d.summandCount) {
                ASSERT_GE(d.summands[s], 1);
                // The target is at most 10 and every other summand is at least 1, so one summand
                // can be at most 10 - (count - 1). With four summands that is 7.
                ASSERT_LE(d.summands[s], 11 - d.summandCount); // 9, 8 or 7
                ++inUse;
            } else {
                ASSERT_EQ(d.summands[s], 0);
            }
        }
        ASSERT_EQ(sum, d.target);
        // Follows from every used summand being at least 1.
        ASSERT_GE(d.target, inUse);
        ++targets[d.target];
        ++counts[d.summandCount];
        // Summed per count so the checks below can average attempts over the draws with that
        // count.
        attempts[d.summandCount] += d.attempts;
    }
    for (int k : {2, 3, 4})
        EXPECT_NEAR(counts[k] / double(kCalls), 1.0 / 3, 0.01) << k << " summands";
    // With each count a third of the time and every tuple of 1..9 summing to at most 10 equally
    // likely, target 10 has share (9/45 + 36/120 + 84/210) / 3 = 0.30. Target 9 has (8/45 + 28/120
    // + 56/210) / 3 ≈ 0.23.
    EXPECT_NEAR(targets[10] / double(kCalls), 0.30, 0.015);
    EXPECT_NEAR(targets[9] / double(kCalls), 0.23, 0.015);
    EXPECT_NEAR(targets[8] / double(kCalls), 0.17, 0.015);
    // Only two summands reach 2, and only as 1 + 1, so its share is (1/45) / 3 ≈ 0.0074.
    EXPECT_LT(targets[2] / double(kCalls), 0.01);
    EXPECT_GT(targets[2], 0); // 1 + 1 happens
    // These means equal 9^k over C(10,k): all k-tuples of 1..9 divided by those summing to at most
    // 10. That gives 81/45 = 1.8, 729/120 ≈ 6.08 and 6561/210 = 2187/70.
    EXPECT_NEAR(attempts[2] / counts[2], 1.8, 0.1);
    EXPECT_NEAR(attempts[3] / counts[3], 6.0, 0.4);
    EXPECT_NEAR(attempts[4] / counts[4], 2187.0 / 70, 1.5); // about 31
}

TEST_F(TargetsDistribution, LevelTwoSpreadsTenToTwenty) {
    constexpr int kCalls = 60000;
    std::map<int, int> targets;
    for (int i = 0; i < kCalls; ++i) {
        const TargetDraw d = makeTarget(Level::From10To20, random);
        ASSERT_GE(d.target, 10);
        ASSERT_LE(d.target, 20);
        if (d.summandCount == 2)
            ASSERT_LE(d.target, 18) << "19 and 20 need three or four summands";
        ++targets[d.target];
    }
    // The bounds bracket 1/11 ≈ 0.091, the share each of the eleven targets would have if all were
    // equally likely.
    for (int t = 10; t <= 20; ++t) {
        const double share = targets[t] / double(kCalls);
        EXPECT_GT(share, 0.065) << t;
        EXPECT_LT(share, 0.105) << t;
    }
}

using Deals = SeededRandom;

TEST_F(Deals, EveryDealKeepsItsPromises) {
    std::map<QChar, int> suits;
    std::map<int, int> lastPatterns;
    int summandCards = 0;
    constexpr int kDeals = 20000;
    for (int i = 0; i < kDeals; ++i) {
        // Alternating levels deals each range in half of the draws.
        const Level level = i % 2 ? Level::From10To20 : Level::UpTo10;
        const TargetDraw t = makeTarget(level, random);
        const Deal deal = dealCards(t.target, t.summands, random);
        ++suits[deal.suit];
        ASSERT_TRUE(QStringLiteral("KSHR").contains(deal.suit));
        ASSERT_GE(deal.lastPattern, 1);
        ASSERT_LE(deal.lastPattern, 4);
        ++lastPatterns[deal.lastPattern];
        // The cards of the last pattern hold exactly the summands in use.
        const auto& places = kPlacementPatterns[deal.lastPattern - 1];
        for (int s = 0; s < t.summandCount; ++s)
            ASSERT_EQ(deal.values[places[s]], t.summands[s]) << "deal " << i << ", summand " << s + 1;
        for (int c = 0; c < kCards; ++c) {
            ASSERT_GE(deal.values[c], 1) << "deal " << i << ", card " << c;
            ASSERT_LE(deal.values[c], 10) << "deal " << i << ", card " << c;
            // A filler is redrawn while it equals the target, and every
            // summand is smaller: no card shows the target.
            ASSERT_NE(deal.values[c], t.target) << "deal " << i << ", card " << c;
        }
        // Confirms by subset sums, independently of the placement check above, that the target can
        // be made.
        ASSERT_TRUE(canMake(deal.values, t.target));
        int fromSummands = 0;
        for (int c = 0; c < kCards; ++c)
            for (int s = 0; s < t.summandCount; ++s)
                if (deal.values[c] == t.summands[s]) {
                    ++fromSummands;
                    break;
                }
        summandCards += fromSummands;
    }
    for (QChar suit : {QLatin1Char('K'), QLatin1Char('S'), QLatin1Char('H'), QLatin1Char('R')})
        EXPECT_NEAR(suits[suit] / double(kDeals), 0.25, 0.02) << suit.toLatin1();
    for (int pattern = 1; pattern <= 4; ++pattern)
        EXPECT_NEAR(lastPatterns[pattern] / double(kDeals), 0.25, 0.02) << "pattern " << pattern;
    // More than four cards per deal on average carry a summand's value.
    EXPECT_GT(summandCards / double(kDeals), 4.0);
}

// With a fixed board of summands, card 3 always keeps its own filler and
// with two summands cards 3, 4, 6, 9 do: fillers are drawn, so over many
// deals they take every value but the target.
TEST_F(Deals, CardsOutsideEveryPatternKeepTheirFillers) {
    std::map<int, std::set<int>> seen;
    for (int i = 0; i < 5000; ++i) {
        // 1 + 1 makes 2.
        const Deal deal = dealCards(2, {1, 1, 0, 0}, random); // target 2 as 1 + 1
        for (int c : {3, 4, 6, 9})
            seen[c].insert(deal.values[c]);
    }
    // Value 1 is expected as a filler even though it is also the summand, because fillers only
    // avoid the target.
    const std::set<int> allButTwo{1, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int c : {3, 4, 6, 9})
        EXPECT_EQ(seen[c], allButTwo) << "card " << c;
}

TEST_F(Deals, LastPatternOneWithFourSummandsPutsThemOnCards1579) {
    int found = 0;
    // About a quarter of deals end on pattern 1, as the previous test checks, so 2000 tries easily
    // yield 20 hits.
    for (int i = 0; i < 2000 && found < 20; ++i) {
        // 9 + 8 + 2 + 1 = 20.
        const Deal deal = dealCards(20, {9, 8, 2, 1}, random);
        if (deal.lastPattern != 1)
            continue;
        ++found;
        EXPECT_EQ(deal.values[1], 9);
        EXPECT_EQ(deal.values[5], 8);
        EXPECT_EQ(deal.values[7], 2);
        EXPECT_EQ(deal.values[9], 1);
    }
    EXPECT_EQ(found, 20);
}

// Sums chosen at the child's level: exactly the chosen target and number of
// summands, and over many draws every tuple adding up to it about equally
// often, as the ranges' own rule gives them.
TEST_F(TargetsDistribution, AChosenSumIsDealtWithEveryTupleEquallyLikely) {
    struct Chosen {
        int target;
        int count;
        int tuples; // of numbers 1..9 with that sum
    };
    // Ordered tuples are counted. For 7 in three parts there are C(6,2) = 15. For 20 in three,
    // C(19,2) - 3·C(10,2) = 171 - 135 = 36. For 20 in four, C(19,3) - 4·C(10,3) = 969 - 480 = 489,
    // since no two parts can both reach 10.
    const Chosen cases[] = {{2, 2, 1}, {10, 2, 9}, {18, 2, 1}, {4, 4, 1}, {7, 3, 15}, {20, 3, 36}, {20, 4, 489}};
    for (const Chosen& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " in " + std::to_string(c.count));
        ASSERT_TRUE(isDrawableSum(c.target, c.count));
        std::map<std::array<int, 4>, int> seen;
        // The cap leaves about 40.9 draws per tuple for the 489 case, instead of 200.
        const int draws = std::min(c.tuples * 200, 20000);
        for (int i = 0; i < draws; ++i) {
            const TargetDraw d = makeSum(c.target, c.count, random);
            ASSERT_EQ(d.target, c.target);
            ASSERT_EQ(d.summandCount, c.count);
            int sum = 0;
            for (int k = 0; k < 4; ++k) {
                if (k < c.count) {
                    ASSERT_GE(d.summands[size_t(k)], 1);
                    ASSERT_LE(d.summands[size_t(k)], 9);
                } else {
                    ASSERT_EQ(d.summands[size_t(k)], 0);
                }
                sum += d.summands[size_t(k)];
            }
            ASSERT_EQ(sum, c.target);
            // Keyed by the whole array, so 1 + 9 and 9 + 1 are distinct tuples, which is how 10 in
            // two parts has 9.
            ++seen[d.summands];
        }
        // Every tuple must appear at least once, and nothing else may appear.
        EXPECT_EQ(int(seen.size()), c.tuples);
        const double expected = double(draws) / c.tuples;
        for (const auto& [tuple, n] : seen)
            EXPECT_NEAR(n, expected, 5 * std::sqrt(expected) + 1);
    }
    // 19 exceeds two summands of at most 9 each, and 3 is below four summands of at least 1 each.
    EXPECT_FALSE(isDrawableSum(19, 2));
    EXPECT_FALSE(isDrawableSum(3, 4));
    EXPECT_FALSE(isDrawableSum(21, 3));
    EXPECT_FALSE(isDrawableSum(5, 1));
}

TEST(Play, CheckTotalPointsAndWords) {
    // Below the target the round stays open, and above it the round fails.
    EXPECT_EQ(checkTotal(7, 3), Verdict::Open);
    EXPECT_EQ(checkTotal(7, 7), Verdict::Solved);
    EXPECT_EQ(checkTotal(7, 9), Verdict::Failed);
    struct Points {
        Level level;
        int target;
        bool timed;
        int points;
    };
    // A target of 10 earns the range's point in the range 10..20 and at the
    // child's level, not in the range up to 10.
    const Points points[] = {
        {Level::UpTo10, 7, false, 1},      {Level::UpTo10, 10, true, 2},      {Level::From10To20, 10, false, 2},
        {Level::From10To20, 20, true, 3},  {Level::Adaptive, 9, false, 1},    {Level::Adaptive, 9, true, 2},
        {Level::Adaptive, 10, false, 2},   {Level::Adaptive, 18, true, 3},
    };
    for (const Points& p : points)
        EXPECT_EQ(pointsFor(p.level, p.target, p.timed), p.points)
            << levelNumber(p.level) << " " << p.target << " " << p.timed;
    EXPECT_EQ(secondsWords(2), QStringLiteral("seconden over"));
    EXPECT_EQ(secondsWords(1), QStringLiteral("seconde over"));
    // Zero takes the plural form like 2; only 1 is singular.
    EXPECT_EQ(secondsWords(0), QStringLiteral("seconden over"));
}

// The ratings of the practice at the child's level: how an ending moves
// them, and what the choice does with them.
#include "adaptive/Ratings.h"
#include "host/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

using namespace adaptive;

namespace {

ItemRatings flatItems(double difficulty, int answers) {
    ItemRatings items;
    for (ItemRating& r : items)
        r = {difficulty, answers};
    return items;
}

// A child whose chance of solving a sum never changes: a fixed ability
// against difficulties of its own, which the ratings do not know.
struct FakeChild {
    double ability;
    double chance(const Item& item) const {
        const double truth = -1.5 + 0.35 * (item.target - 2) + 0.7 * (item.summands - 2);
        return 1.0 / (1.0 + std::exp(-(ability - truth)));
    }
};

} // namespace

TEST(Items, EverySumTheRangesDrawHasOnePlace) {
    int places = 0;
    for (int count = 2; count <= 4; ++count)
        for (int target = 2; target <= 20; ++target) {
            const int i = itemIndex(target, count);
            const bool drawable = target >= count && target <= 9 * count;
            ASSERT_EQ(i >= 0, drawable) << target << " in " << count;
            if (i < 0)
                continue;
            ++places;
            EXPECT_EQ(itemAt(i).target, target);
            EXPECT_EQ(itemAt(i).summands, count);
        }
    EXPECT_EQ(places, kItems);
    EXPECT_EQ(itemIndex(19, 2), -1);
    EXPECT_EQ(itemIndex(21, 3), -1);
    EXPECT_EQ(itemIndex(5, 1), -1);
}

// From equal ratings (expected 0.5) and no answers yet: K is 0.8 for the
// child and 0.2 for the sum; after 20 answers of the child and 40 of the
// sum, 0.25 and 0.03.
TEST(Update, EachEndingMovesTheChildAndTheSumByKTimesTheSurprise) {
    struct Case {
        const char* name;
        Result result;
        std::int64_t ms;
        int answers; // of the child and of the sum before the ending
        double childMove;
        double itemMove;
    };
    const Case cases[] = {
        {"PrimaAtOnce", Result::Solved, 0, 0, 0.8 * 0.5, -0.2 * 0.5},
        {"PrimaInFiveSeconds", Result::Solved, 5000, 0, 0.8 * 0.35, -0.2 * 0.35},
        {"PrimaInTenSeconds", Result::Solved, 10000, 0, 0.8 * 0.2, -0.2 * 0.2},
        {"PrimaAfterAMinute", Result::Solved, 60000, 0, 0.8 * 0.2, -0.2 * 0.2},
        {"Oeps", Result::NotSolved, 2000, 0, -0.8 * 0.5, 0.2 * 0.5},
        {"Sorry", Result::NotSolved, 10000, 0, -0.8 * 0.5, 0.2 * 0.5},
        {"Stopped", Result::Stopped, 3000, 0, 0, 0},
        {"PrimaOfAnOldHand", Result::Solved, 0, 40, 0.25 * 0.5, -0.03 * 0.5},
        {"OepsOfAnOldHand", Result::NotSolved, 0, 40, -0.25 * 0.5, 0.03 * 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemRatings items = flatItems(0, c.answers);
        ChildRating child;
        child.answers = c.answers;
        update(child, items, {7, 2, c.result, c.ms});
        EXPECT_NEAR(child.ability, c.childMove, 1e-12);
        const int item = itemIndex(7, 2);
        EXPECT_NEAR(items[size_t(item)].difficulty, c.itemMove, 1e-12);
        EXPECT_EQ(items[size_t(item)].answers, c.answers + (c.result == Result::Stopped ? 0 : 1));
        EXPECT_EQ(child.answers, c.answers + (c.result == Result::Stopped ? 0 : 1));
        EXPECT_EQ(child.lastTarget, 7);
        for (int i = 0; i < kItems; ++i)
            if (i != item)
                EXPECT_EQ(items[size_t(i)].difficulty, 0) << "only the sum answered moves";
    }
}

TEST(Update, FastCountsMoreThanSlowAndSolvedMoreThanNot) {
    double last = 1e9;
    for (const std::int64_t ms : {0, 1000, 3000, 6000, 9000}) {
        ItemRatings items = flatItems(0, 0);
        ChildRating child;
        update(child, items, {9, 3, Result::Solved, ms});
        EXPECT_LT(child.ability, last) << ms;
        EXPECT_GT(child.ability, 0) << "solved, however slowly, is above expectation here";
        last = child.ability;
    }
}

// Exercises kept before the summands were: the child moves against its
// target's sums together, no sum moves.
TEST(Update, AnAnswerWithoutItsSummandsMovesOnlyTheChild) {
    ItemRatings items = flatItems(0, 0);
    ChildRating child;
    update(child, items, {12, 0, Result::NotSolved, 4000});
    EXPECT_NEAR(child.ability, -0.8 * 0.5, 1e-12);
    for (const ItemRating& r : items) {
        EXPECT_EQ(r.difficulty, 0);
        EXPECT_EQ(r.answers, 0);
    }
}

TEST(Choice, ANewChildStartsOnSmallSumsOfTwo) {
    const ItemRatings items = priorItems();
    host::Random random;
    random.seedForTesting(26);
    std::map<int, int> targets;
    for (int i = 0; i < 2000; ++i) {
        const Item item = choose(newChild(items), items, random);
        EXPECT_EQ(item.summands, 2);
        EXPECT_LE(item.target, 5);
        ++targets[item.target];
    }
    EXPECT_GE(targets.size(), 3u) << "drawn among the sums near the aim, not one";
}

TEST(Choice, NeverTheSameTargetTwiceInARow) {
    host::Random random;
    random.seedForTesting(2611);
    const FakeChild fake{1.0};
    ItemRatings items = priorItems();
    ChildRating child = newChild(items);
    int last = 0, reviews = 0;
    for (int n = 0; n < 5000; ++n) {
        const Item item = choose(child, items, random);
        ASSERT_NE(item.target, last) << "answer " << n;
        const bool solved = random.draw() < fake.chance(item);
        for (const Miss& m : child.misses)
            reviews += m.item == itemIndex(item.target, item.summands);
        update(child, items, {item.target, item.summands, solved ? Result::Solved : Result::NotSolved, 3000});
        last = item.target;
    }
    EXPECT_GT(reviews, 100) << "missed sums come back";
}

// Children whose chance never changes, from weak to strong: after the first
// answers the game keeps them solving about three sums in four.
TEST(Choice, FixedChildrenStayInTheSuccessBand) {
    host::Random random;
    random.seedForTesting(20111);
    for (const double ability : {0.0, 1.0, 2.5, 4.0}) {
        SCOPED_TRACE("ability " + std::to_string(ability));
        const FakeChild fake{ability};
        ItemRatings items = priorItems();
        ChildRating child = newChild(items);
        int solved = 0, counted = 0;
        for (int n = 0; n < 400; ++n) {
            const Item item = choose(child, items, random);
            const double p = fake.chance(item);
            const bool ok = random.draw() < p;
            // Faster where the sum is easier for the child.
            const std::int64_t ms = std::int64_t(1000 + 6000 * (1 - p));
            update(child, items, {item.target, item.summands, ok ? Result::Solved : Result::NotSolved, ms});
            if (n >= 40) {
                ++counted;
                solved += ok;
            }
        }
        const double share = double(solved) / counted;
        EXPECT_GE(share, 0.68);
        EXPECT_LE(share, 0.85);
    }
}

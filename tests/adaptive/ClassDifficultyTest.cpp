// The class's counts per sum reshaping this computer's difficulties: within a
// range only, on the computer's own scale, the more the fewer own answers.
#include "adaptive/ClassDifficulty.h"
#include "adaptive/Practice.h"

#include "host/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace adaptive;

namespace {

double difficulty(const ItemRatings& items, int target, int summands) {
    return items[size_t(itemIndex(target, summands))].difficulty;
}

// The first range of a class that finds two-summand `hard` hard and `easy`
// easy (7 and 8: against the usual order), the same answers each, and every
// other sum of the range at an ordinary share.
ClassCounts sevenHardEightEasy(std::int64_t answersEach = 60, int hard = 7, int easy = 8) {
    ClassCounts counts;
    for (int t = 2; t <= 10; ++t) {
        const double share = t == hard ? 0.3 : t == easy ? 0.95 : 1.0 - 0.04 * t;
        counts.push_back({1, t, 2, answersEach, std::int64_t(share * double(answersEach) + 0.5)});
    }
    return counts;
}

} // namespace

TEST(ClassDifficulty, NoCountsOrCountsThatSayNothingChangeNothing) {
    const ItemRatings own = priorItems();
    const struct {
        const char* name;
        ClassCounts counts;
    } cases[] = {
        {"none", {}},
        // Alone in its range: its share has nothing to be compared with.
        {"one sum of a range", {{1, 7, 2, 200, 20}}},
        // The practice at the child's level deals at a share of its own choosing.
        {"the practice at the child's level", {{3, 7, 2, 200, 20}, {3, 8, 2, 200, 190}}},
        {"sums the game cannot deal", {{1, 1, 2, 50, 10}, {1, 3, 4, 50, 10}, {2, 21, 3, 50, 10}}},
        {"no answers", {{1, 7, 2, 0, 0}, {1, 8, 2, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemRatings blended = withClass(own, c.counts);
        for (int i = 0; i < kItems; ++i)
            EXPECT_DOUBLE_EQ(blended[size_t(i)].difficulty, own[size_t(i)].difficulty) << i;
    }
}

TEST(ClassDifficulty, TheClassReshapesARangeOnThisComputersScale) {
    const ItemRatings own = priorItems();
    const ItemRatings blended = withClass(own, sevenHardEightEasy());
    // The class's order wins where this computer has no answers of its own.
    EXPECT_LT(difficulty(own, 7, 2), difficulty(own, 8, 2));
    EXPECT_GT(difficulty(blended, 7, 2), difficulty(blended, 8, 2));
    // The range keeps its place on the scale: the same mean over its sums.
    double before = 0, after = 0;
    for (int t = 2; t <= 10; ++t)
        before += difficulty(own, t, 2), after += difficulty(blended, t, 2);
    EXPECT_NEAR(after / 9, before / 9, 1e-9);
    // Sums the class did not count keep this computer's difficulty.
    EXPECT_DOUBLE_EQ(difficulty(blended, 15, 3), difficulty(own, 15, 3));
    EXPECT_DOUBLE_EQ(difficulty(blended, 9, 4), difficulty(own, 9, 4));
    // The answer counts stay this computer's.
    for (int i = 0; i < kItems; ++i)
        EXPECT_EQ(blended[size_t(i)].answers, own[size_t(i)].answers);
}

TEST(ClassDifficulty, TheClassWeighsLessWhereItAnsweredLessAndThisComputerMore) {
    const struct {
        const char* name;
        std::int64_t classAnswers;
        int ownAnswers;
        double weight; // the share of the way from this computer's value to the class's
    } cases[] = {
        {"a class's year, nothing here", 100'000, 0, 1.0},
        {"30 class answers, nothing here", 30, 0, 0.5},
        {"30 class answers, 20 here", 30, 20, 0.25},
        {"a class's year, 180 here", 100'000, 180, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemRatings own = priorItems();
        for (int t = 2; t <= 10; ++t)
            own[size_t(itemIndex(t, 2))].answers = c.ownAnswers;
        const ItemRatings full = withClass([&] {
            ItemRatings none = own;
            for (auto& item : none)
                item.answers = 0;
            return none;
        }(), sevenHardEightEasy(1'000'000'000));
        const ItemRatings blended = withClass(own, sevenHardEightEasy(c.classAnswers));
        // The class's value itself, as a nearly endless count with no answers here gives it.
        const double classSeven = difficulty(full, 7, 2);
        const double moved = difficulty(blended, 7, 2) - difficulty(own, 7, 2);
        const double whole = classSeven - difficulty(own, 7, 2);
        // (30 answers' shares are smoothed by half an answer: a little off the endless count's.)
        EXPECT_NEAR(moved / whole, c.weight, 0.03);
    }
}

TEST(ClassDifficulty, TheOrderOfTheCountsDoesNotMatter) {
    ClassCounts counts = sevenHardEightEasy();
    for (int t = 10; t <= 20; ++t)
        counts.push_back({2, t, 3, 40 + t, 20 + t / 2});
    counts.push_back({1, 10, 3, 25, 12}); // 10 with three, in both ranges
    const ItemRatings own = priorItems();
    const ItemRatings first = withClass(own, counts);
    std::mt19937 shuffle(7);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(counts.begin(), counts.end(), shuffle);
        const ItemRatings again = withClass(own, counts);
        for (int i = 0; i < kItems; ++i)
            EXPECT_DOUBLE_EQ(again[size_t(i)].difficulty, first[size_t(i)].difficulty) << i;
    }
}

// The game's copy: the choice sees the class's reshaping, the child and the
// sums move on this computer's own ratings exactly as the record replays them.
TEST(ClassDifficulty, ThePracticeChoosesWithTheClassAndRatesAsTheRecord) {
    Practice practice;
    practice.startChild(QStringLiteral("Sanne"));
    const ItemRatings prior = priorItems();
    practice.load(QStringLiteral("Sanne"), prior, newChild(prior));
    practice.setClass(sevenHardEightEasy(5'000));
    EXPECT_GT(difficulty(practice.items(), 7, 2), difficulty(practice.items(), 8, 2));

    ItemRatings record = prior;
    ChildRating child = newChild(prior);
    const Answer answers[] = {{7, 2, Result::Solved, 3'000}, {8, 2, Result::NotSolved, 9'000},
                              {5, 3, Result::Solved, 6'000}, {7, 2, Result::Stopped, 1'000}};
    for (const Answer& a : answers) {
        practice.answered(a);
        update(child, record, a);
    }
    EXPECT_DOUBLE_EQ(practice.child().ability, child.ability);
    for (int i = 0; i < kItems; ++i)
        EXPECT_DOUBLE_EQ(practice.ownItems()[size_t(i)].difficulty, record[size_t(i)].difficulty) << i;
    const ItemRatings expected = withClass(record, sevenHardEightEasy(5'000));
    for (int i = 0; i < kItems; ++i)
        EXPECT_DOUBLE_EQ(practice.items()[size_t(i)].difficulty, expected[size_t(i)].difficulty) << i;

    // A new child starts on the sums the class finds easy: where the class
    // finds two-summand 4 hard, 4 comes up far less often.
    const auto fours = [](const ClassCounts& counts) {
        Practice fresh;
        fresh.setClass(counts);
        fresh.startChild(QStringLiteral("Bram"));
        host::Random random;
        random.seedForTesting(11);
        int n = 0;
        for (int i = 0; i < 300; ++i)
            n += fresh.nextSum(random).target == 4;
        return n;
    };
    const int alone = fours({});
    const int withTheClass = fours(sevenHardEightEasy(5'000, 4, 9));
    EXPECT_GT(alone, 60);
    EXPECT_LT(withTheClass, alone / 4);
}

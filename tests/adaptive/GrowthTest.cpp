// Where a child stands, in the words the grown-ups' view shows.
#include "adaptive/Growth.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace adaptive;

namespace {

// A child whose chance of solving a target t (any summands) is chance(t):
// every sum of a target gets the difficulty that gives it.
ItemRatings itemsFor(double (*chance)(int target), const ChildRating& child) {
    ItemRatings items;
    for (int i = 0; i < kItems; ++i) {
        const double expected = chance(itemAt(i).target) * child.solvedScore;
        items[size_t(i)].difficulty = child.ability - std::log(expected / (1 - expected));
    }
    return items;
}

} // namespace

TEST(Growth, SaysUpToWhichTargetTheChildIsSureAndWhatItIsBusyWith) {
    struct Case {
        const char* name;
        double (*chance)(int);
        int sureUpTo;
        std::vector<int> busy;
        const char* text;
    };
    const Case cases[] = {
        {"SureTo8BusyWith9And10", [](int t) { return t <= 8 ? 0.95 : t <= 10 ? 0.7 : 0.2; }, 8, {9, 10},
         "zeker tot 8, bezig met 9 en 10"},
        {"NothingSureYet", [](int t) { return t <= 4 ? 0.6 : 0.1; }, 0, {2, 3, 4}, "nog niets zeker, bezig met 2, 3 en 4"},
        {"BusyWithManyShowsThree", [](int t) { return t <= 5 ? 0.95 : 0.6; }, 5, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
         17, 18, 19, 20}, "zeker tot 5, bezig met 6, 7 en 8"},
        {"Everything", [](int) { return 0.99; }, 20, {}, "zeker tot 20: alles"},
        // A gap: sure stops at the first target that is not.
        {"AGapStopsIt", [](int t) { return t == 6 ? 0.6 : 0.95; }, 5, {6}, "zeker tot 5, bezig met 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildRating child;
        child.answers = 50;
        child.ability = 1.0;
        const ItemRatings items = itemsFor(c.chance, child);
        const Growth g = growthOf(items, child, {});
        EXPECT_EQ(g.sureUpTo, c.sureUpTo);
        EXPECT_EQ(g.busyWith, c.busy);
        EXPECT_EQ(standingText(g), QString::fromUtf8(c.text));
    }
}

TEST(Growth, TheTargetsThatTurnedGreenSinceTheFirstDay) {
    ChildRating child;
    child.answers = 300;
    child.ability = 1.0;
    const ItemRatings items = itemsFor([](int t) { return t <= 9 ? 0.95 : 0.3; }, child);
    // On its first day the child was 1.5 lower: sure then only where the
    // chance is far above 0.9 now.
    const Growth g = growthOf(items, child, {{QDate(2026, 9, 1), child.ability - 1.5}, {QDate(2026, 12, 1), 1.0}});
    EXPECT_EQ(g.sureUpTo, 9);
    ASSERT_EQ(g.days.size(), 2u);
    EXPECT_LT(g.days.front().sureUpTo, 2) << "nothing was sure then";
    EXPECT_EQ(g.days.back().sureUpTo, 9);
    EXPECT_EQ(g.turnedGreen, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(numbersText(g.turnedGreen), QStringLiteral("2, 3, 4, 5, 6, 7, 8 en 9"));
}

TEST(Growth, RowsOfThreeOrMoreNumbersAreRuns) {
    const struct {
        std::vector<int> numbers;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{7}, "7"},
        {{8, 9}, "8 en 9"},
        {{2, 3, 4, 5, 6, 7, 8, 9}, "2\u20139"},
        {{2, 3, 5, 6, 7, 9, 11, 12, 13, 14}, "2, 3, 5\u20137, 9 en 11\u201314"},
        {{2, 4, 6}, "2, 4 en 6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runsText(c.numbers), QString::fromUtf8(c.text)) << c.text;
}

TEST(Growth, ANewChildHasNotPlayed) {
    const ItemRatings items = priorItems();
    const Growth g = growthOf(items, newChild(items), {});
    EXPECT_EQ(standingText(g), QStringLiteral("nog niet gespeeld"));
    EXPECT_EQ(g.next.summands, 2);
    EXPECT_EQ(sumText({11, 3}), QStringLiteral("11 met drie getallen"));
}

// Ratings of a child and of the sums, as chess players are rated: each has a
// number, the difference predicts how well the child will do, and after every
// ending both move by K times (score - expected score). A sum solved fast
// scores more than one solved slowly; a sum not solved scores 0. Plain
// values and free functions: the game, the record's replay, the bench and
// the tests all run the same arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace host {
class Random;
}

namespace adaptive {

// A sum the game can deal: a target with its number of hidden summands, as
// the ranges' own rule can draw them (2..18 with two, 3..20 with three,
// 4..20 with four).
struct Item {
    int target = 0;
    int summands = 0;
};
inline constexpr int kItems = 17 + 18 + 17;
// 0..kItems-1, or -1 for a sum the game cannot deal.
int itemIndex(int target, int summands);
Item itemAt(int index);

// How an exercise ended, as far as the ratings care.
enum class Result { Solved, NotSolved, Stopped };

struct Answer {
    int target = 0;
    int summands = 0;  // 0: not known (kept before the record said it)
    Result result = Result::Stopped;
    std::int64_t durationMs = 0;
};

struct ItemRating {
    double difficulty = 0;
    int answers = 0;
};
using ItemRatings = std::array<ItemRating, kItems>;

// A sum missed lately, to come back to after a few other sums.
struct Miss {
    int item = -1;
    int atAnswer = 0; // the child's answer count when it was missed
};
inline constexpr int kMissesKept = 4;

// The model's constants; their reasons are in docs/measurements.md.
struct Constants {
    // A solved sum scores 1 - kSpeedWeight * (time / kSpeedLimitMs), the
    // time counted up to the limit; a sum not solved scores 0.
    static constexpr double kSpeedWeight = 0.3;
    static constexpr double kSpeedLimitMs = 10'000;
    // The running mean of a child's solved scores starts here (a sum solved
    // in five seconds) and follows each solved sum by this share.
    static constexpr double kSolvedScoreFirst = 0.85;
    static constexpr double kSolvedScoreRate = 0.1;
    // K of the child: large for the first answers, so the game finds a new
    // child's level within a few dozen sums, then steady.
    static constexpr double kChildKFirst = 0.8;
    static constexpr double kChildKSteady = 0.25;
    static constexpr int kChildKAnswers = 20;
    // K of a sum: smaller, it learns from every child; larger while a sum
    // has few answers.
    static constexpr double kItemKFirst = 0.2;
    static constexpr double kItemKSteady = 0.03;
    static constexpr int kItemKAnswers = 40;
    // The difficulty a sum starts with: its target and its summands.
    static constexpr double kPriorBase = -2.0;
    static constexpr double kPriorPerTarget = 0.3;
    static constexpr double kPriorPerSummand = 1.0;
    // The chance of solving the choice aims at, and how near counts as near.
    static constexpr double kAim = 0.70;
    static constexpr double kBand = 0.07;
    static constexpr int kFewestNear = 3;
    // Now and then a sum missed lately, once a few others came between,
    // while the child solves it with at least kReviewFloor.
    static constexpr double kReviewChance = 0.15;
    static constexpr int kReviewAfter = 3;
    static constexpr double kReviewFloor = 0.5;
    // A new child starts where a two-summand kFirstTarget is at the aim.
    static constexpr int kFirstTarget = 4;
};

struct ChildRating {
    double ability = 0;
    int answers = 0;
    int lastTarget = 0; // the target of the last board dealt to the child, 0 before any
    std::array<Miss, kMissesKept> misses{};
    // What a solved sum usually scores for this child (a running mean): the
    // expected score divided by it is the chance of solving.
    double solvedScore = Constants::kSolvedScoreFirst;
};

// The expected score of a child of this ability on a sum of that difficulty.
double expectedScore(double ability, double difficulty);
// The chance that this child solves a sum of that difficulty at all.
double chanceOfSolving(const ChildRating& child, double difficulty);
double scoreOf(const Answer& answer);
double childK(int answers);
double itemK(int answers);

ItemRatings priorItems();
// Where a child with no answers stands, against the sums as rated now.
ChildRating newChild(const ItemRatings& items);

// One ending moves the child and the sum. A stopped exercise moves no
// rating; one whose summands are not known moves the child against the mean
// of its target's sums and leaves the sums alone. Every ending becomes the
// child's last target.
void update(ChildRating& child, ItemRatings& items, const Answer& answer);

// The next sum: among those whose chance of solving lies near kAim (never the
// last target) one at random, or now and then a sum missed lately.
Item choose(const ChildRating& child, const ItemRatings& items, host::Random& random);

} // namespace adaptive

// Choosing the target number and its hidden summands.
#pragma once

#include "game/Level.h"

#include <array>
#include <cstdint>

namespace host {
class Random;
}

namespace game {

struct TargetDraw {
    // Summand1..Summand4; 0 for a summand not in use.
    std::array<int, 4> summands{};
    std::int16_t target = 0;
    int summandCount = 0;
    int attempts = 0;
};

// Number of summands the selector 1..9 stands for: 1,3,5 -> 4; 2,4,6 -> 3; 7,8,9 -> 2.
int summandCountForSelector(int selector);

// UpTo10: target 2..10; From10To20: target 10..20. One reseed per call, the
// selector drawn once, the summands in use drawn afresh at every attempt.
// Adaptive has no range of its own: the caller chooses the sum (makeSum).
TargetDraw makeTarget(Level level, host::Random& random);

// The sums the two ranges can draw, each a target and a number of hidden
// summands 1..9: 2..18 with two, 3..20 with three, 4..20 with four.
bool isDrawableSum(int target, int summandCount);
// Summands for a chosen sum: every tuple of summandCount numbers 1..9 that
// adds up to target equally likely, as the ranges' rule draws them. The sum
// must be drawable. One reseed per call, like makeTarget.
TargetDraw makeSum(int target, int summandCount, host::Random& random);

} // namespace game

// Choosing the target number and its hidden summands.
#pragma once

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

// Level 1: target 2..10; level 2: target 10..20. One reseed per call, the
// selector drawn once, the summands in use drawn afresh at every attempt.
TargetDraw makeTarget(int level, host::Random& random);

} // namespace game

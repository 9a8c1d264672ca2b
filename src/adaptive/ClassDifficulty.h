// What the class's computers learnt together: per sum, how often the class
// answered and solved it in the ranges' random play, as the classroom server
// counts it (telkiran.sum_difficulty). Only the ranges count: they deal their
// sums at random to whoever plays them, so within a range the shares solved
// compare sums on the same children; the practice at the child's level deals
// each sum where it is solved about three times in four, so its shares say
// nothing of the sum.
//
// The class's shares reshape the sums this computer knows little of, never
// its scale: per range they are laid on the computer's own difficulties of
// the same sums (the same mean, weighted by the class's answers), and weigh
// the more, the more the class answered a sum and the less this computer did.
#pragma once

#include "adaptive/Ratings.h"

#include <cstdint>
#include <vector>

namespace adaptive {

struct ClassCount {
    int level = 0; // 1: "tussen 1 en 10", 2: "tussen 10 en 20"; other levels are not used
    int target = 0;
    int summands = 0;
    std::int64_t answers = 0; // ended and not stopped
    std::int64_t solved = 0;
    bool operator==(const ClassCount&) const = default;
};
using ClassCounts = std::vector<ClassCount>;

struct ClassConstants {
    // The class's answers on a sum that give its value half the weight it can have.
    static constexpr double kClassAnswersHalf = 30;
    // This computer's answers on a sum that halve the class's weight again.
    static constexpr double kOwnAnswersHalf = 20;
    // A share solved counts with half an answer either way, so 0 of 3 or 3
    // of 3 stays finite.
    static constexpr double kShareSmoothing = 0.5;
};

// The difficulties the choice uses: this computer's, reshaped by the class's
// counts. The answer counts are this computer's own. Deterministic; the
// order of the counts does not matter.
ItemRatings withClass(const ItemRatings& own, const ClassCounts& counts);

} // namespace adaptive

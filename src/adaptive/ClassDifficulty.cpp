/*
 * Blends the class's solve counts into this computer's sum difficulties. For each of the two
 * ranges, every sum's smoothed share solved becomes a log-odds difficulty. Those difficulties are
 * then shifted onto this computer's scale, so that their answer-weighted mean matches the local
 * difficulties of the same sums. Both ranges are pooled per sum, and each local difficulty moves
 * toward the pooled value. Sums the class never answered keep their own value.
 */
#include "adaptive/ClassDifficulty.h"

#include <array>
#include <cmath>

namespace adaptive {

ItemRatings withClass(const ItemRatings& own, const ClassCounts& counts) {
    using C = ClassConstants;
    // Per item: the sum of answers and of answers x the class's difficulty laid on this computer's scale.
    std::array<double, kItems> answers{};
    std::array<double, kItems> weighted{};
    // Each range gets its own shift, since its shares only compare sums within that range; counts
    // of any other level are skipped.
    for (const int level : {1, 2}) {
        // The class's difficulty per item of this range: minus the log-odds of solving it.
        std::array<double, kItems> n{};
        std::array<double, kItems> solved{};
        for (const ClassCount& c : counts) {
            const int i = itemIndex(c.target, c.summands);
            if (c.level != level || i < 0 || c.answers <= 0)
                continue;
            n[size_t(i)] += double(c.answers);
            // Clamping solved into 0..answers keeps the share strictly between 0 and 1.
            solved[size_t(i)] += double(std::min(std::max<std::int64_t>(c.solved, 0), c.answers));
        }
        double total = 0, shift = 0;
        std::array<double, kItems> difficulty{};
        for (size_t i = 0; i < size_t(kItems); ++i) {
            if (n[i] <= 0)
                continue;
            // Example: 0 of 3 gives 0.5/4 = 0.125, so the difficulty is log(7), about 1.95.
            const double share = (solved[i] + C::kShareSmoothing) / (n[i] + 2 * C::kShareSmoothing);
            difficulty[i] = -std::log(share / (1 - share));
            total += n[i];
            // Accumulates the answer-weighted gap between local and class difficulty; dividing by
            // total makes it the offset that lines the two scales up.
            shift += n[i] * (own[i].difficulty - difficulty[i]);
        }
        if (total <= 0)
            continue;
        shift /= total;
        for (size_t i = 0; i < size_t(kItems); ++i) {
            if (n[i] <= 0)
                continue;
            answers[i] += n[i];
            weighted[i] += n[i] * (difficulty[i] + shift);
        }
    }
    ItemRatings blended = own;
    for (size_t i = 0; i < size_t(kItems); ++i) {
        if (answers[i] <= 0)
            continue;
        const double classValue = weighted[i] / answers[i];
        // Example: 30 class answers and 0 own give 0.5; with 20 own answers it drops to 0.25.
        const double weight = answers[i] / (answers[i] + C::kClassAnswersHalf) *
                              (C::kOwnAnswersHalf / (C::kOwnAnswersHalf + own[i].answers));
        blended[i].difficulty += weight * (classValue - own[i].difficulty);
    }
    return blended;
}

} // namespace adaptive

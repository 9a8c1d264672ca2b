#include "game/Targets.h"

#include "host/Random.h"

namespace game {

int summandCountForSelector(int selector) {
    switch (selector) {
    case 1: case 3: case 5: return 4;
    case 2: case 4: case 6: return 3;
    default: return 2;
    }
}

TargetDraw makeTarget(Level level, host::Random& random) {
    random.reseed();
    TargetDraw draw;
    draw.summandCount = summandCountForSelector(random.range(9));
    for (;;) {
        ++draw.attempts;
        int sum = 0;
        for (int i = 0; i < 4; ++i) {
            draw.summands[i] = i < draw.summandCount ? random.range(9) : 0;
            sum += draw.summands[i];
        }
        draw.target = static_cast<std::int16_t>(sum);
        const bool accepted = level == Level::From10To20 ? (sum >= 10 && sum <= 20) : sum <= 10;
        if (accepted)
            return draw;
    }
}

bool isDrawableSum(int target, int summandCount) {
    return summandCount >= 2 && summandCount <= 4 && target >= summandCount && target <= 9 * summandCount &&
           target <= 20;
}

namespace {
// Tuples of n numbers 1..9 adding up to s.
double tuples(int n, int s) {
    if (n == 0)
        return s == 0 ? 1.0 : 0.0;
    double count = 0;
    for (int first = 1; first <= 9 && first <= s; ++first)
        count += tuples(n - 1, s - first);
    return count;
}
} // namespace

TargetDraw makeSum(int target, int summandCount, host::Random& random) {
    random.reseed();
    TargetDraw draw;
    draw.summandCount = summandCount;
    draw.target = static_cast<std::int16_t>(target);
    draw.attempts = 1;
    // One summand at a time, each in proportion to the tuples the rest can
    // still make: the same chances as drawing whole tuples until one fits,
    // without the thousands of attempts a four-summand 4 would take.
    int left = target;
    for (int i = 0; i < summandCount; ++i) {
        const int rest = summandCount - i - 1;
        double r = random.draw() * tuples(rest + 1, left);
        int summand = 0;
        for (int candidate = 1; candidate <= 9; ++candidate) {
            const double ways = tuples(rest, left - candidate);
            if (ways == 0)
                continue;
            summand = candidate; // the last possible one, should rounding leave r above 0
            r -= ways;
            if (r < 0)
                break;
        }
        draw.summands[static_cast<size_t>(i)] = summand;
        left -= summand;
    }
    return draw;
}

} // namespace game

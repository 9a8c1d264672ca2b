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

TargetDraw makeTarget(int level, host::Random& random) {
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
        const bool accepted = level == 2 ? (sum >= 10 && sum <= 20) : sum <= 10;
        if (accepted)
            return draw;
    }
}

} // namespace game

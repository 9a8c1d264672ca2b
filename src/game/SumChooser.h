// Who chooses the sum when the game plays at the child's level: the game asks
// at every new board, and deals the chosen sum by the usual rules.
#pragma once

namespace host {
class Random;
}

namespace game {

struct Sum {
    int target = 0;
    int summandCount = 0; // 2..4
};

class SumChooser {
public:
    virtual ~SumChooser() = default;
    // A drawable sum (see isDrawableSum), drawn with this randomness.
    virtual Sum nextSum(host::Random& random) = 0;
};

} // namespace game

// The program's random numbers: uniform draws in [0, 1) and clock reseeds.
#pragma once

#include <cstdint>
#include <functional>

namespace host {

class Random {
public:
    static Random& instance();

    // Mixes the clock into the running state. Reseeds within one clock tick
    // never restart a sequence already used.
    void reseed();
    // Uniform r with 0 <= r < 1.
    double draw();
    // floor(r * n) + 1, a whole number 1..n.
    int range(int n);

    // Fixed seed for tests; reseeds then mix a counter instead of the clock,
    // so a seeded run is repeatable.
    void seedForTesting(std::uint64_t seed);
    // Back to clock reseeds.
    void useClock();

private:
    Random();
    std::uint64_t next();

    std::uint64_t s_[4];
    std::uint64_t reseeds_ = 0;
    bool fixed_ = false;
};

} // namespace host

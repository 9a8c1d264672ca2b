// Random numbers: uniform draws in [0, 1) and clock reseeds. The program
// owns one and hands it to the game; tests make their own with a fixed seed.
#pragma once

#include <cstdint>

namespace host {

class Random {
public:
    // Seeded from the clock.
    Random();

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

private:
    std::uint64_t next();

    std::uint64_t s_[4];
    std::uint64_t reseeds_ = 0;
    bool fixed_ = false;
};

} // namespace host

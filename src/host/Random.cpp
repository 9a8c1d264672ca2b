/*
 * Generates random numbers with xoshiro256**, whose four words of state are filled by splitmix64
 * from a clock value, or from a fixed seed in tests. draw takes the top 53 bits of next() as a
 * double in [0, 1), and range maps that double to 1..n.
 */
#include "host/Random.h"

#include <chrono>

namespace host {
namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
std::uint64_t clockNow() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
} // namespace

Random::Random() {
    std::uint64_t x = clockNow();
    for (auto& s : s_)
        s = splitmix64(x);
}

// xoshiro256**
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

void Random::reseed() {
    // The running state goes on; the clock and a counter are folded into it,
    // so two reseeds in one tick still lead to different draws.
    std::uint64_t x = next() ^ (fixed_ ? 0 : clockNow()) ^ (++reseeds_ * 0xD1B54A32D192ED03ull);
    for (auto& s : s_)
        s ^= splitmix64(x);
    // An all-zero state would make xoshiro give zero forever, so one bit is forced.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0)
        s_[0] = 1;
}

// Keeping 53 bits in steps of 2^-53 makes the largest result 1 - 2^-53, so the result is never 1.
double Random::draw() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

// With n = 6, r = 0.999 gives 5 + 1 = 6 and r = 0 gives 1.
int Random::range(int n) { return static_cast<int>(draw() * n) + 1; }

void Random::seedForTesting(std::uint64_t seed) {
    fixed_ = true;
    reseeds_ = 0;
    std::uint64_t x = seed;
    for (auto& s : s_)
        s = splitmix64(x);
}

} // namespace host

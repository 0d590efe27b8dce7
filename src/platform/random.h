#pragma once
#include <cstdint>

namespace rondor {

// The one source of chance in the game. Seeded from the clock unless a seed is
// given, so that `--seed N` replays a match exactly. The generator is our own
// (xoshiro256**), not a standard-library distribution, so that a seed deals the
// same cards with every compiler and library.
class Random {
public:
    Random();                          // seeded from the clock
    explicit Random(std::uint64_t seed);

    void seed(std::uint64_t seed);
    std::uint64_t seedValue() const { return seed_; }

    // Uniform in [0, 1): 53 random bits.
    double Rnd();
    // A whole number from 1 to n with equal chances: Int(n * Rnd + 1). n <= 0 gives 1.
    int Int(int n);

    // A second, independent stream derived from the same seed (for cosmetic
    // draws that must not disturb the match's stream).
    Random fork(std::uint64_t salt) const;

private:
    std::uint64_t next();
    std::uint64_t seed_ = 0;
    std::uint64_t s_[4] = {};
};

std::uint64_t clockSeed();

} // namespace rondor

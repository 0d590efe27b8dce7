/*
 * Produces the game's chance from four 64-bit words filled from one seed by the splitmix step.
 * next() advances those words, Rnd() turns the top 53 bits of a result into a fraction, and fork()
 * mixes a salt into the stored seed to start a separate stream.
 */
#include "platform/random.h"

#include <chrono>

namespace rondor {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

std::uint64_t clockSeed() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::uint64_t x = static_cast<std::uint64_t>(now);
    return splitmix(x);
}

Random::Random() { seed(clockSeed()); }
Random::Random(std::uint64_t s) { seed(s); }

void Random::seed(std::uint64_t s) {
    seed_ = s;
    std::uint64_t x = s;
    for (auto& w : s_) w = splitmix(x);
}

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

double Random::Rnd() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

int Random::Int(int n) {
    // n <= 0 gives 1, and the clamp keeps rounding from giving n + 1; n = 6 with Rnd() at 0.5
    // gives 4.
    if (n <= 0) return 1;
    int v = static_cast<int>(n * Rnd() + 1.0);
    return v > n ? n : v;
}

Random Random::fork(std::uint64_t salt) const {
    std::uint64_t x = seed_ ^ (salt * 0xd1b54a32d192ed03ULL);
    return Random(splitmix(x));
}

} // namespace rondor

/*
 * Checks the platform's seeded random source. Equal seeds replay equal draws. Int(n) stays within
 * 1 to n and spreads evenly. Rnd stays in [0, 1) and never repeats its last draw. A forked stream
 * leaves its parent's draws as if no fork were made.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>

using rondor::Random;

TEST(Random, SameSeedReplaysSameDraws) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Int(144), b.Int(144));
}

TEST(Random, IntCoversOneToNEvenly) {
    Random r(7);
    std::array<int, 9> counts{};
    const int draws = 80000;
    for (int i = 0; i < draws; ++i) {
        int v = r.Int(8);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 8);
        // The array has nine slots so values 1 to 8 index it directly; slot 0 stays unused.
        ++counts[v];
    }
    // Each value should come up about 10000 times out of 80000, within a tolerance of 1000.
    for (int v = 1; v <= 8; ++v) EXPECT_NEAR(counts[v], draws / 8, draws / 8 / 10) << v;
}

TEST(Random, RndStaysInHalfOpenUnitInterval) {
    Random r(3);
    for (int i = 0; i < 100000; ++i) {
        double x = r.Rnd();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

TEST(Random, SuccessiveDrawsAreNotRepeated) {
    // Draws made at once (as in a shuffle) must not repeat one another.
    Random r(1);
    int repeats = 0;
    double prev = r.Rnd();
    for (int i = 0; i < 10000; ++i) {
        double x = r.Rnd();
        // Only back-to-back equal draws count, compared exactly.
        repeats += (x == prev);
        prev = x;
    }
    EXPECT_EQ(repeats, 0);
}

TEST(Random, ForkedStreamIsIndependentOfTheMatchStream) {
    Random a(5);
    Random cosmetic = a.fork(1);
    Random b(5);
    // Fifty draws on the fork, then 100 draws from a must still match b, a fresh stream from the
    // same seed that was never forked.
    for (int i = 0; i < 50; ++i) cosmetic.Rnd();
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Int(1000), b.Int(1000));
}

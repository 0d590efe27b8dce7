// Soak: hundreds of whole matches played by the autoplay bot, from several
// seeds, in virtual time. The books are checked after every look of the bot.
//
// Two tests over the same matches:
//   - Soak.TheBooksBalanceOverManyMatches: every match comes to the
//     intermission and the books balance throughout; the ends are printed.
//   - Soak.EveryPeriodEndsAndNoSideIsLeftWithoutAWayToAct asks more: every
//     period ends by the period card or the deck, with no match stuck. The
//     longer soak outside ctest is tools/soak.sh.

#include "console/autoplay.h"
#include "console/console.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <vector>

namespace rondor::testing {
namespace {

constexpr std::uint64_t soakSeeds[] = {1, 2, 3, 4, 5, 6};
constexpr int matchesPerSeed = 50;

std::vector<MatchReport> soak() {
    std::vector<MatchReport> reports;
    for (const std::uint64_t seed : soakSeeds) {
        ConsoleOptions options;
        options.seed = seed;
        ConsoleSession session(options);
        bool started = false;
        AutoPlayer bot(session.game, session.clock, started);
        for (int i = 0; i < matchesPerSeed; ++i)
            reports.push_back(bot.playMatch());
    }
    return reports;
}

TEST(Soak, TheBooksBalanceOverManyMatches) {
    const auto reports = soak();
    ASSERT_EQ(reports.size(), std::size(soakSeeds) * matchesPerSeed);
    std::map<std::string, int> ends;
    for (const MatchReport& r : reports) {
        SCOPED_TRACE(toJsonLine(r));
        EXPECT_EQ(r.booksFaultCount, 0);
        EXPECT_TRUE(r.periodEnd == "periodCard" || r.periodEnd == "deck" || r.periodEnd == "stuck");
        ++ends[r.periodEnd];
    }
    std::cout << reports.size() << " matches:";
    for (const auto& [end, count] : ends)
        std::cout << ' ' << end << '=' << count;
    std::cout << '\n';
}

TEST(Soak, EveryPeriodEndsAndNoSideIsLeftWithoutAWayToAct) {
    for (const MatchReport& r : soak()) {
        SCOPED_TRACE(toJsonLine(r));
        EXPECT_FALSE(r.stuck) << r.stuckAt;
        EXPECT_TRUE(r.periodEnd == "periodCard" || r.periodEnd == "deck");
        EXPECT_EQ(r.booksFaultCount, 0);
    }
}

} // namespace
} // namespace rondor::testing

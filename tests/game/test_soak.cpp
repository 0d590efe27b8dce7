// Soak: hundreds of whole matches played by the autoplay bot under each of its
// policies, from several seeds, in virtual time. The books are checked after
// every look of the bot.
//
// Two tests, each over its own matches (each policy from its own seeds):
//   - Soak.TheBooksBalanceOverManyMatches: the books balance at every look of
//     every match, and every match is looked at to its end (a stuck match's
//     books were only seen up to where it stuck);
//   - Soak.EveryPeriodEndsAndNoSideIsLeftWithoutAWayToAct: every period ends
//     by the period card or the deck, with no match stuck.
// Both check that each policy played as its name says, so that a policy that
// stopped making its gestures does not pass as a quiet soak. The longer soak
// outside ctest is tools/soak.sh.

#include "console/autoplay.h"
#include "console/console.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace rondor::testing {
namespace {

constexpr int matchesPerSeed = 10;

struct PolicySeeds {
    PlayPolicy policy;
    std::vector<std::uint64_t> books, ends; // the seeds of each test
};

// Two seeds a policy for each test.
const PolicySeeds soakPlan[] = {
    {PlayPolicy::Random, {1, 2}, {3, 4}},
    {PlayPolicy::First, {1, 2}, {3, 4}},
    {PlayPolicy::Mates, {1, 2}, {3, 4}},
    {PlayPolicy::Discard, {1, 2}, {3, 4}},
    {PlayPolicy::NewCards, {1, 2}, {3, 4}},
    {PlayPolicy::Keys, {1, 2}, {3, 4}},
    {PlayPolicy::Impatient, {1, 2}, {3, 4}},
    {PlayPolicy::Mixed, {1, 2}, {3, 4}},
};

std::vector<MatchReport> soak(PlayPolicy policy, const std::vector<std::uint64_t>& seeds) {
    std::vector<MatchReport> reports;
    for (const std::uint64_t seed : seeds) {
        ConsoleOptions options;
        options.seed = seed;
        ConsoleSession session(options);
        bool started = false;
        AutoPlayer bot(session.game, session.clock, started);
        bot.setPolicy(policy);
        for (int i = 0; i < matchesPerSeed; ++i)
            reports.push_back(bot.playMatch());
    }
    return reports;
}

int total(const std::vector<MatchReport>& reports, const std::string& kind) {
    int n = 0;
    for (const MatchReport& r : reports)
        if (const auto it = r.gestures.find(kind); it != r.gestures.end()) n += it->second;
    return n;
}

// Each policy made the gestures that make it what it is.
void expectPlayedAsNamed(PlayPolicy policy, const std::vector<MatchReport>& reports) {
    const int matches = static_cast<int>(reports.size());
    const int plays = total(reports, "play"), throws = total(reports, "throw"), mates = total(reports, "mates");
    EXPECT_GT(policy == PlayPolicy::Discard ? throws : plays, 0);
    switch (policy) {
    case PlayPolicy::Random:
    case PlayPolicy::First:
        EXPECT_EQ(total(reports, "impatient") + total(reports, "deck") + total(reports, "keys"), 0);
        break;
    case PlayPolicy::Mates:
        EXPECT_GT(mates, 4 * matches) << "the teammates are called at every turn";
        break;
    case PlayPolicy::Discard:
        EXPECT_EQ(plays, 0) << "a card thrown away at the start of every turn, and the turn passes";
        for (const MatchReport& r : reports)
            EXPECT_GT(r.discards.player, 10) << toJsonLine(r);
        break;
    case PlayPolicy::NewCards:
        EXPECT_GT(total(reports, "deck"), 2 * matches);
        EXPECT_GT(total(reports, "newcards"), 0);
        break;
    case PlayPolicy::Keys:
        EXPECT_GT(total(reports, "keys"), 2 * (plays + throws)) << "every gesture on the rink by keys";
        break;
    case PlayPolicy::Impatient:
        EXPECT_GT(total(reports, "impatient"), 10 * matches);
        break;
    case PlayPolicy::Mixed:
        EXPECT_GT(total(reports, "keys"), 0);
        EXPECT_GT(total(reports, "impatient"), 0);
        EXPECT_GT(total(reports, "deck"), 0);
        break;
    }
}

TEST(Soak, TheBooksBalanceOverManyMatches) {
    std::map<std::string, int> ends;
    for (const PolicySeeds& plan : soakPlan) {
        SCOPED_TRACE(std::string(nameOf(plan.policy)));
        const auto reports = soak(plan.policy, plan.books);
        ASSERT_EQ(reports.size(), plan.books.size() * matchesPerSeed);
        for (const MatchReport& r : reports) {
            SCOPED_TRACE(toJsonLine(r));
            EXPECT_EQ(r.booksFaultCount, 0);
            EXPECT_FALSE(r.stuck) << "the books were seen only up to where the match stuck: " << r.stuckAt;
            EXPECT_GT(r.looks, 100) << "the books are checked at every look of a whole match";
            ++ends[std::string(nameOf(plan.policy)) + ":" + r.periodEnd];
        }
        expectPlayedAsNamed(plan.policy, reports);
    }
    for (const auto& [end, count] : ends)
        std::cout << end << '=' << count << ' ';
    std::cout << '\n';
}

TEST(Soak, EveryPeriodEndsAndNoSideIsLeftWithoutAWayToAct) {
    for (const PolicySeeds& plan : soakPlan) {
        SCOPED_TRACE(std::string(nameOf(plan.policy)));
        const auto reports = soak(plan.policy, plan.ends);
        for (const MatchReport& r : reports) {
            SCOPED_TRACE(toJsonLine(r));
            EXPECT_FALSE(r.stuck) << r.stuckAt;
            EXPECT_TRUE(r.periodEnd == "periodCard" || r.periodEnd == "deck");
        }
        expectPlayedAsNamed(plan.policy, reports);
    }
}

} // namespace
} // namespace rondor::testing

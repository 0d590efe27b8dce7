// The table of the rink's timers against the rink window as it runs: every
// timer the window has is in the table and claimed by its owner, and a running
// timer has a tick exactly when the table says its tick is built.

#include "core/rink_context.h"
#include "core/rink_timers.h"
#include "core/tokens.h"
#include "game_rig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace rondor::testing {
namespace {

struct TimerRig : GameRig {
    using GameRig::GameRig;
    RinkTimers& timers() { return game.rink()->context().timers(); }

    // Every running timer of the rink keeps to its row of the table.
    void checkRunningTimers(const std::string& when) {
        for (const RinkTimerRow& row : rinkTimerTable) {
            const Timer& t = rink().timer(std::string(row.name));
            if (!t.running()) continue;
            EXPECT_EQ(t.hasHandler(), row.tick == Tick::built)
                << row.name
                << (row.tick == Tick::built ? " runs without its tick "
                                             : " has a tick the table does not know ")
                << when;
        }
    }

    bool clickIfReachable(const std::string& name, int index = -1) {
        Control* c = rink().find(name, index);
        return c && platform.reachable(*c) == InputResult::Delivered &&
               platform.click(*c) == InputResult::Delivered;
    }
};

TEST(RinkTimers, TheWindowHasExactlyTheTimersOfTheTableEachClaimedByItsOwner) {
    TimerRig rig(3);
    ASSERT_EQ(rig.enter(), "");
    ASSERT_TRUE(
        rig.advanceUntil([&] { return rig.platform.find(RinkWindow::windowName) != nullptr; }, 10000));
    std::set<std::string> inTable;
    for (const RinkTimerRow& row : rinkTimerTable) {
        inTable.insert(std::string(row.name));
        EXPECT_TRUE(rig.timers().claimed(row.id)) << row.name << " has no owner claiming it";
    }
    EXPECT_EQ(inTable.size(), rinkTimerTable.size()) << "a name twice in the table";
    for (const auto& t : rig.rink().timers())
        EXPECT_TRUE(inTable.count(t->name())) << t->name() << " is on the rink but not in the table";
    EXPECT_EQ(rig.rink().timers().size(), rinkTimerTable.size());
}

TEST(RinkTimers, AClaimByAnotherConcernOrASecondClaimFailsLoudly) {
    TimerRig rig(3);
    ASSERT_EQ(rig.enter(), "");
    ASSERT_TRUE(
        rig.advanceUntil([&] { return rig.platform.find(RinkWindow::windowName) != nullptr; }, 10000));
    try {
        rig.timers().claim(RinkTimer::TimerCompSlow, TimerOwner::play);
        FAIL() << "the hand claimed the computer's pacing";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("TimerCompSlow"), std::string::npos);
    }
    EXPECT_THROW(rig.timers().claim(RinkTimer::TimerCompSlow, TimerOwner::computer), std::logic_error);
}

TEST(RinkTimers, TheResetStopsWhatTheTableSaysAndNothingElse) {
    TimerRig rig(3);
    ASSERT_EQ(rig.enter(), "");
    ASSERT_TRUE(
        rig.advanceUntil([&] { return rig.platform.find(RinkWindow::windowName) != nullptr; }, 10000));
    for (const auto& t : rig.rink().timers()) {
        t->setInterval(1000);
        t->start();
    }
    rig.timers().stopForReset();
    for (const RinkTimerRow& row : rinkTimerTable)
        EXPECT_EQ(rig.rink().timer(std::string(row.name)).enabled(), !row.stoppedByReset) << row.name;
}

// Seeded runs from the first window through the shuffle, the deal, the
// player's cards, the computer's turn and new cards, looking at every timer
// every few milliseconds.
class RunningTimers : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RunningTimers, EachRunningTimerHasItsTickWhenTheTableSaysItIsBuilt) {
    TimerRig rig(GetParam());
    ASSERT_EQ(rig.enter(), "");
    const auto watch = [&](Millis ms, const std::string& when) {
        for (Millis t = 0; t < ms; t += 5) {
            rig.clock.advance(5);
            if (rig.platform.find(RinkWindow::windowName)) rig.checkRunningTimers(when);
        }
    };
    watch(30000, "before the shuffle");
    for (int tries = 0; tries < 8 && !rig.clickIfReachable("lblPlayerDeal"); ++tries) {
        rig.clickIfReachable("LblShuffle");
        watch(8000, "during the shuffle");
    }
    watch(20000, "during the deal");
    for (int round = 0; round < 4; ++round) {
        for (int k = 1; k <= 8; ++k) {
            Control* card = rig.rink().find("imgIPyrCard", k);
            if (card && rig.platform.reachable(*card) == InputResult::Delivered)
                rig.platform.doubleClick(*card);
            watch(600, "after a card");
        }
        watch(6000, "on the computer's turn");
        rig.clickIfReachable("LblNewCards");
        watch(6000, "while new cards come");
    }
    // The run went where it was meant to: cards dealt and played.
    EXPECT_GE(rig.r().dealtCount, 32);
    EXPECT_NE(rig.r().playedCardSide, PlaySide::none);
}

// Seeds whose run plays cards (the walk only double-clicks: a hand with no
// face-off at the opening would never play).
INSTANTIATE_TEST_SUITE_P(Seeds, RunningTimers, ::testing::Values(1, 4, 5, 46));

} // namespace
} // namespace rondor::testing

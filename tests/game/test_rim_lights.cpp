// The light round the boards: the comet of the opening run (its places, its
// laps, its colours) and its run from the period's start to "Brasser".

#include "core/rim_lights.h"
#include "game_rig.h"
#include "screens/rink_window.h"

#include <gtest/gtest.h>

namespace rondor::testing {
namespace {

using namespace rim;

TEST(Comet, ItsPlacesFollowTheBoards) {
    const Place first = cometPlace(1);
    EXPECT_NEAR(first.left, 5790, 1);
    EXPECT_NEAR(first.top, 5360, 1);
    for (int i = 1; i <= cometPlaces; ++i) {
        SCOPED_TRACE(i);
        const Place p = cometPlace(i);
        EXPECT_GE(p.left, 2125 - 1);
        EXPECT_LE(p.left, 9870 + 1);
        EXPECT_GE(p.top, 1820 - 1);
        EXPECT_LE(p.top, 5360 + 1);
        // On the boards: on one of the four sides or round a corner.
        const bool onASide = std::abs(p.top - 5360) < 1 || std::abs(p.top - 1820) < 1 ||
                             std::abs(p.left - 2125) < 1 || std::abs(p.left - 9870) < 1;
        const bool inACorner = (p.left < 3165 || p.left > 8830) && (p.top < 2860 || p.top > 4320);
        EXPECT_TRUE(onASide || inACorner);
    }
    // The last places come back along the lower boards towards place 1.
    EXPECT_NEAR(cometPlace(118).top, 5360, 1);
    EXPECT_NEAR(cometPlace(118).left, 5610, 250);
    EXPECT_NEAR(cometPlace(106).left, 3430, 250);
    // The right-hand end runs up from 4100 to 2860.
    bool upTheRightEnd = false;
    for (int i = 1; i <= cometPlaces; ++i)
        upTheRightEnd |= std::abs(cometPlace(i).left - 9870) < 1 && cometPlace(i).top < 4100 &&
                         cometPlace(i).top > 2860;
    EXPECT_TRUE(upTheRightEnd);
}

TEST(Comet, ItsStepsAndLaps) {
    struct Case {
        int index, lap;
        bool growing;
        int next;
        bool counts;
    };
    const Case cases[] = {
        {100, 0, true, 103, false}, {110, 0, true, 113, true},  {117, 1, true, 3, false},
        {116, 2, true, 4, false},   {112, 6, true, 118, true},
        {10, 0, false, 7, true},    {5, 0, false, 119, false},  {119, 0, false, 116, false},
        {7, 2, false, 119, false},  {8, 6, false, 119, false},  {11, 6, false, 5, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.index) + " lap " + std::to_string(k.lap));
        const CometMove m = moveComet(k.index, k.lap, k.growing);
        EXPECT_EQ(m.index, k.next);
        EXPECT_EQ(m.countsLap, k.counts);
    }
    EXPECT_EQ(cometTickMs(0), 50);
    EXPECT_EQ(cometTickMs(3), 35);
    EXPECT_EQ(cometTickMs(5), 25);
    EXPECT_EQ(cometTickMs(9), 25);
    EXPECT_EQ(cometColour(RinkShowPhase::red, 0), 0x0000006Cu);
    EXPECT_EQ(cometColour(RinkShowPhase::blue, 5), 0x00FFB77Bu);
    EXPECT_EQ(cometColour(RinkShowPhase::grey, 12), 0x00CECECEu) << "later laps keep the lightest";
    EXPECT_EQ(cometColour(RinkShowPhase::starsOut, 0), cometColour(RinkShowPhase::yellow, 0));
}

TEST(Comet, TheOpeningRunGoesRoundThenBrasserComes) {
    GameRig rig(3);
    EXPECT_EQ(rig.enter(), "");
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.platform.find(RinkWindow::windowName) != nullptr; }, 20000));
    Control& comet = rig.c("ShapeComet");
    ASSERT_TRUE(rig.advanceUntil([&] { return comet.visible(); }, 20000)) << "the comet runs";
    EXPECT_FALSE(rig.c("LblShuffle").visible()) << "no shuffle while it runs";
    // It moves, and with a colour of the board phase.
    const double before = comet.left() + comet.top();
    rig.clock.advance(200);
    EXPECT_NE(comet.left() + comet.top(), before);
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.c("LblShuffle").visible(); }, 20000));
    EXPECT_FALSE(comet.visible());
    EXPECT_EQ(comet.tag(), "RINKrimNow");
}

} // namespace
} // namespace rondor::testing

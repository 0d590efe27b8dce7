// The spotlight over the darkened rink: while the parade or the post-goal show
// runs, the live rink is hidden and the spotlight stands in for it at every
// moment, between two passes and while a refused deck is shuffled again too,
// showing only frames the picture catalogue draws as the darkened rink.

#include "art/picture_catalogue.h"
#include "core/goals.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "game_rig.h"
#include "rink_play_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace rondor::testing {
namespace {

// Where the rink stands while a show runs: the spotlight in its place, or the
// live rink itself. Records the spotlight's pictures on the way.
struct RinkWatch {
    std::set<std::string> spotlightKeys;
    int looks = 0;

    void look(Window& rink, const std::string& when) {
        ++looks;
        const Control& spot = rink.control("ImgSpotzRink");
        const Control& live = rink.control("PicBxPUCK");
        ASSERT_TRUE(spot.shown() || live.shown()) << "the rink went blank " << when;
        if (!spot.shown()) return;
        const art::PictureInfo* info = art::findPicture(spot.picture());
        ASSERT_NE(info, nullptr) << "spotlight picture '" << spot.picture() << "' " << when;
        EXPECT_EQ(info->family, art::PictureFamily::Spotlight) << spot.picture();
        spotlightKeys.insert(spot.picture());
    }
};

bool parading(GameRig& rig) {
    return rig.platform.find(RinkWindow::windowName) && rig.r().rinkShowPhase == RinkShowPhase::parade &&
           rig.c("ImgPatineur").shown();
}

TEST(SpotlightShow, TheRinkNeverGoesBlankBeforeOrAfterTheShuffle) {
    for (std::uint64_t seed : {3u, 14u, 40u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameRig rig(seed);
        EXPECT_EQ(rig.enter(), "");
        ASSERT_TRUE(rig.advanceUntil([&] { return parading(rig); }, 60000));
        RinkWatch watch;
        // Ten passes of the parade, then "Brasser", then ten passes more.
        for (int half = 0; half < 2; ++half) {
            if (half == 1) {
                ASSERT_TRUE(rig.advanceUntil([&] { return rig.c("LblShuffle").shown(); }, 20000, 1));
                ASSERT_EQ(rig.platform.click(rig.c("LblShuffle")), InputResult::Delivered);
            }
            const int until = rig.r().passCount + 10;
            for (int ms = 0; rig.r().passCount < until; ++ms) {
                ASSERT_LT(ms, 30000) << "the parade stopped";
                watch.look(rig.rink(), "at pass " + std::to_string(rig.r().passCount));
                if (::testing::Test::HasFatalFailure()) return;
                rig.clock.advance(5);
            }
        }
        EXPECT_GT(watch.looks, 1000);
        // The parade's patterns flicker through many frames.
        EXPECT_GE(watch.spotlightKeys.size(), 5u);
    }
}

TEST(SpotlightShow, ARefusedDeckShuffledAgainKeepsTheRinkUnderTheSpotlight) {
    GameRig rig(40);
    EXPECT_EQ(rig.enter(), "");
    ASSERT_TRUE(rig.advanceUntil([&] { return parading(rig); }, 60000));
    // Shuffle until the players refuse a deck (the next passes shuffle again
    // without a click, at every tick of the pass timer).
    int tries = 0;
    do {
        ASSERT_TRUE(rig.advanceUntil(
            [&] { return rig.c("LblShuffle").shown() && rig.c("LblShuffle").effectivelyEnabled(); }, 20000));
        ASSERT_EQ(rig.platform.click(rig.c("LblShuffle")), InputResult::Delivered);
    } while (deckIsReady(rig.r().deckOrder) && ++tries < 40);
    ASSERT_FALSE(deckIsReady(rig.r().deckOrder)) << "no refused deck in forty shuffles";
    RinkWatch watch;
    int reshuffles = 0;
    DeckOrder last = rig.r().deckOrder;
    for (int ms = 0; !deckIsReady(rig.r().deckOrder); ++ms) {
        ASSERT_LT(ms, 60000);
        watch.look(rig.rink(), "while the deck is refused");
        if (::testing::Test::HasFatalFailure()) return;
        rig.clock.advance(1);
        if (rig.r().deckOrder != last) {
            ++reshuffles;
            last = rig.r().deckOrder;
        }
    }
    EXPECT_GE(reshuffles, 1);
    // And on through the first pass with the accepted deck.
    const int pass = rig.r().passCount;
    for (int ms = 0; rig.r().passCount <= pass + 1; ++ms) {
        ASSERT_LT(ms, 5000);
        watch.look(rig.rink(), "after the accepted deck");
        if (::testing::Test::HasFatalFailure()) return;
        rig.clock.advance(1);
    }
}

class GoalSpotlight : public RinkPlay {};

TEST_F(GoalSpotlight, ThePostGoalShowKeepsTheRinkUnderTheSpotlightUntilTheLiveRinkReturns) {
    setPuckOutcome(r(), PuckOutcome::scores);
    r().playedCardSide = PlaySide::player;
    ctx().goals().startGoalShow();
    RinkWatch watch;
    for (int ms = 0; r().rinkShowPhase != RinkShowPhase::showOver; ++ms) {
        ASSERT_LT(ms, 60000) << "the show did not end";
        if (r().rinkShowPhase == RinkShowPhase::goalShow) {
            watch.look(*rink, "during the goal's show, pass " + std::to_string(r().passCount));
            if (HasFatalFailure()) return;
        }
        clock.advance(1);
    }
    EXPECT_GT(watch.looks, 1000);
    EXPECT_TRUE(rink->control("PicBxPUCK").shown());
    EXPECT_FALSE(rink->control("ImgSpotzRink").shown());
}

} // namespace
} // namespace rondor::testing

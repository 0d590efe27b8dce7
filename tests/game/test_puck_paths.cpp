// The puck's paths on a running rink: every path comes to its settle and
// shows where the puck ended; on the computer's turn a path plays once or
// twice and the computer's step goes on; on the player's turn a frame path
// replays until the next card; a goal's path plays once, then the show.

#include "core/rink_timers.h"
#include "platform/cue_names.h"
#include "rink/path_frames.h"
#include "rink/path_table.h"
#include "rink/puck_paths.h"
#include "counting_turns.h"
#include "rink_play_fixture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rondor::testing {
namespace {

using namespace paths;

// Fixture on the running rink that finds the path's timers by their names on the rink. A path
// counts as moving while the flight or the frames timer is enabled, and as at its settle once the
// settle timer is enabled.
class PuckPathsTest : public RinkPlay {
  protected:
    // The timers are looked up on each call, so after restart() they point at the fresh rink's
    // timers.
    Timer& flight() { return rink->timer("TimerGdPck"); }
    Timer& frames() { return rink->timer("TimerPukZoom2"); }
    Timer& settle() { return rink->timer("TimerPukZoom1"); }
    Control& c(const char* name) { return rink->control(name); }

    // A card just resolved with this path, on this side's turn.
    void resolved(std::string_view path, bool computer, bool fastGame) {
        // Each case begins on a fresh rink, because the tests call this repeatedly inside loops
        // and no state from the path before may carry over.
        restart();
        // The counting turn object is wired in before anything starts, so any hand-over the path
        // causes lands in handOvers; zeroing it makes each case count only its own.
        ctx().wiring.turn = &turns;
        turns.rink = &r();
        turns.handOvers = 0;
        p().fastGame = fastGame;
        r().puckPathName = tokenValue<PathName>(path).value();
        // The side is set through setTurnForSituation, and the played card's side is then copied
        // from the result, so the two always agree.
        setTurnForSituation(r().turnSide, computer ? PlaySide::computer : PlaySide::player);
        r().playedCardSide = r().turnSide;
        // Both computer flags follow the side; the computer-turn test later expects
        // computerStepStarted to drop back to false once the step goes on.
        r().computerStepStarted = computer;
        r().computerTurnArmed = computer;
        // The computer's count of path runs starts at zero, so the one-or-two plays counted later
        // begin from this path alone.
        r().computerPathRuns = 0;
        // A fast game replays as an old card and a usual game as a new card, which is what the
        // replay tests vary through fastGame.
        r().replayMode = fastGame ? ReplayMode::oldCard : ReplayMode::newCard;
        r().pathStartPending = true;
        r().soundCueName = "VskSPass1.wav";
        // The middle mark starts placed and shown, as a card before would leave it, so the path
        // starts from a rink with a mark already down.
        c("ShpePuckMid").move(3900, 1700).setVisible(true);
        // The timing starts last, after the path name, side, replay mode, pending flag and cue are
        // all set, since it starts from that state.
        ctx().puck().StartPuckMoveTiming();
    }

    // Advances in small steps until `done` holds; false after `limitMs`.
    bool runUntil(const std::function<bool()>& done, int limitMs) {
        // The clock moves in 10 ms steps and done is tested before each step, so a limit of 20000
        // allows at most 2000 steps. The final done() lets a condition reached on the last step
        // still count.
        for (int t = 0; t < limitMs && !done(); t += 10)
            clock.advance(10);
        return done();
    }

    // Counts how many times the turn is handed over, which is how the tests see the computer's
    // step go on.
    CountingTurns turns;
};

// Runs every row of pathRows once in a usual game and once in a fast game, on the player's turn, 2
// × rows cases in all.
TEST_F(PuckPathsTest, EveryPathComesToItsSettleAndShowsWhereThePuckEnded) {
    for (const bool fast : {false, true}) {
        for (const PathRow& path : pathRows) {
            SCOPED_TRACE(std::string(tokenText(path.name)) + (fast ? ", fast game" : ", usual game"));
            resolved(tokenText(path.name), false, fast);
            // Right after resolved the path must already be moving through one of its two timers,
            // with no clock advance yet.
            EXPECT_TRUE(flight().enabled() || frames().enabled()) << "the path moves";
            // The flying puck shows from the start except for a check, whose puck is handled by
            // the check's own show.
            EXPECT_TRUE(c("ShpePuckXample2").visible() || path.family == Family::check);
            // Twenty seconds of rink time is the bound for any path to reach its settle; ASSERT
            // stops this case if it never does.
            ASSERT_TRUE(runUntil([&] { return settle().enabled(); }, 20000)) << "it comes to its settle";
            EXPECT_FALSE(c("ShpePuckXample2").visible()) << "the flying puck is put down";
            EXPECT_FALSE(frames().enabled());
            // The settle shows the mark the path ends on.
            clock.advance(4000);
            // Checks, goals and rows whose end is Mark::none have no end mark to show, so they are
            // skipped.
            if (path.family != Family::check && path.family != Family::goal && path.end != Mark::none) {
                const char* mark = path.end == Mark::left    ? "ShpePuckLeft"
                                   : path.end == Mark::right ? "ShpePuckRight"
                                                             : "ShpePuckMid";
                // On the player's turn a frame path may already be replaying, so a running timer
                // counts as well as a shown mark.
                const bool shownOrReplaying = c(mark).visible() || frames().enabled() || flight().enabled();
                EXPECT_TRUE(shownOrReplaying) << mark;
            }
            // The player's turn never hands over during a path; only the computer's turn counts a
            // hand-over.
            EXPECT_EQ(turns.handOvers, 0) << "on the player's turn the game waits for the player";
        }
    }
}

// Two frame paths should replay after their settle, while a pass and a slap-shot flight should
// rest on the player's turn.
TEST_F(PuckPathsTest, OnThePlayersTurnAFramePathReplaysAndAFlightRests) {
    struct Case {
        std::string_view path;
        bool replays;
    };
    for (const Case& k : {Case{"HPLft", true}, Case{"SaveRght", true}, Case{"PASSRght", false},
                          Case{"SlpRghtZone", false}}) {
        SCOPED_TRACE(k.path);
        resolved(k.path, false, false);
        ASSERT_TRUE(runUntil([&] { return settle().enabled(); }, 20000));
        // Ten milliseconds past the four seconds after the settle began, so the replay, if any,
        // has started.
        clock.advance(4000 + 10);
        EXPECT_EQ(frames().enabled() || flight().enabled(), k.replays);
        // A path that does not replay must not be left sitting in its settle either.
        EXPECT_FALSE(settle().enabled() && !k.replays);
    }
}

// Counts how often the path starts moving before the computer's step goes on, in each game speed
// and family.
TEST_F(PuckPathsTest, OnTheComputersTurnAPathPlaysOnceOrTwiceThenItsStepGoesOn) {
    struct Case {
        std::string_view path;
        bool fastGame;
        int plays;
    };
    const Case cases[] = {
        {"HPLft", false, 2},       // a replayable path, twice without the fast game
        {"HPLft", true, 1},        // once with it
        {"PASSRght", false, 1},    // a pass once whatever the game
        {"PASSRght", true, 1},
        {"MPLftTp", false, 1},     // a missed pass once
        {"CheckNZ", false, 1},     // a check once
        {"NeutZfrRght", false, 1}, // a flight is not set up again: once
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.path) + (k.fastGame ? ", fast game" : ""));
        resolved(k.path, true, k.fastGame);
        int plays = 0;
        bool moving = true;
        // Sampled every 10 ms until the first hand-over, with a 60-second bound in case the step
        // never goes on.
        for (int t = 0; t < 60000 && turns.handOvers == 0; t += 10) {
            const bool now = flight().enabled() || frames().enabled();
            // Only a rise from not moving to moving counts as a new play.
            if (now && !moving) ++plays;
            moving = now;
            clock.advance(10);
        }
        // moving starts true, so the first play never makes a rise and is added here. For HPLft in
        // a usual game, one rise is seen after the settle, and one more makes 2.
        ++plays; // the first play was under way from the start
        EXPECT_EQ(plays, k.plays);
        EXPECT_EQ(turns.handOvers, 1) << "the computer's step goes on";
        // Once the step goes on, the computer is waiting again and neither the settle nor the
        // frames are left running.
        EXPECT_FALSE(r().computerStepStarted);
        EXPECT_EQ(r().computerPlayState, ComputerPlayState::waiting);
        EXPECT_FALSE(settle().enabled() || frames().enabled());
    }
}

TEST_F(PuckPathsTest, AGoalsPathPlaysOnceThenThePostGoalShowStarts) {
    resolved("ScresRght", false, false);
    // The goal is set after the path has started, as a resolved card would set it while the puck
    // is in flight.
    setTurnForSituation(r().turnSide, PlaySide::playerScored);
    setPuckOutcome(r(), PuckOutcome::scores);
    ASSERT_TRUE(c("ImgNETvrai").visible()) << "the net is shown";
    ASSERT_TRUE(runUntil([&] { return settle().enabled(); }, 20000));
    clock.advance(4000 + 10);
    EXPECT_FALSE(frames().enabled()) << "the goal does not replay";
    // The post-goal show replaces the path name with NoPuckMove, which is how its start is seen
    // here.
    EXPECT_EQ(r().puckPathName, PathName::NoPuckMove) << "the post-goal show took over";
}

TEST_F(PuckPathsTest, APathNameNobodyDrawsEndsTheComputersStepAtOnce) {
    // The hand-over happens inside resolved itself, before the clock moves at all.
    resolved("", true, false); // no path named: nothing to draw
    EXPECT_EQ(turns.handOvers, 1);
    EXPECT_FALSE(r().computerStepStarted);
    EXPECT_FALSE(flight().enabled() || frames().enabled() || settle().enabled());
}


// ---- each family its own shape ---------------------------------------------------------------

struct Place {
    // The frame the place was taken at: the rink's path step when played on the rink, or the frame
    // number of the frame table.
    int frame;
    double x, y, size; // the puck's centre and size
    // Whether the puck was visible at that frame.
    bool shown;
};

// Plays frame paths on the rink and samples the flying puck once for each frame step.
class PuckShapesTest : public PuckPathsTest {
  protected:
    // The flying puck at every frame of a frame path played on the rink.
    std::vector<Place> playFrames(std::string_view path) {
        resolved(path, false, false);
        std::vector<Place> out;
        // Starts below any step, so the first step seen is always recorded.
        int seen = -1;
        const Control& puck = c("ShpePuckXample2");
        // Five-millisecond steps keep each frame step from passing unseen between two samples;
        // sampling stops as soon as the settle starts.
        for (int t = 0; t < 20000 && !settle().enabled(); t += 5) {
            if (frames().enabled() && r().pathStep != seen) {
                seen = r().pathStep;
                // The place is the puck's centre, its left and top plus half its width and height,
                // so size changes do not move it.
                out.push_back({seen, puck.left() + puck.width() / 2, puck.top() + puck.height() / 2, puck.width(),
                               puck.visible()});
            }
            clock.advance(5);
        }
        return out;
    }
};

// The mean distance between two trajectories, each taken at the same twelve
// points of its course.
double apart(const std::vector<Place>& a, const std::vector<Place>& b) {
    // Both trajectories are sampled at twelve indices spread from first to last, so trajectories
    // of different lengths can be compared. Each needs at least one place.
    double sum = 0;
    constexpr int n = 12;
    for (int i = 0; i < n; ++i) {
        // Integer division spreads the indices: with 23 places, i = 5 gives 5 × 22 / 11 = 10, and
        // i = 11 always gives the last place.
        const Place& p = a[static_cast<std::size_t>(i * (a.size() - 1) / (n - 1))];
        const Place& q = b[static_cast<std::size_t>(i * (b.size() - 1) / (n - 1))];
        sum += std::hypot(p.x - q.x, p.y - q.y);
    }
    // The mean of the twelve straight-line distances, in twips.
    return sum / n;
}

// Every pair of the eleven paths, 55 pairs, must lie more than 300 twips apart on average, so no
// two families share a trajectory.
TEST_F(PuckShapesTest, EachFramePathFamilyDrawsItsOwnTrajectory) {
    // One path of each frame family, all going to the left end.
    const std::string_view paths[] = {"HPLft",     "BSLft",      "RbndLft", "MNLftA",    "SaveLft", "DNZLftMid",
                                      "DOZciLeft", "IcingLeft",  "OORLft",  "MPLftTp",   "ScresLft"};
    std::map<std::string_view, std::vector<Place>> played;
    for (std::string_view path : paths) {
        SCOPED_TRACE(path);
        // The map keeps each played trajectory for the pairwise comparison below.
        played[path] = playFrames(path);
        const FamilyRow& family = familyOf(findPath(tokenValue<PathName>(path).value())->family);
        // The path's family row gives its frame range, and one place is expected for each step
        // from the first frame up to the last.
        ASSERT_EQ(static_cast<int>(played[path].size()), family.lastFrame - family.firstFrame)
            << "a place every frame up to the last, which puts the puck down";
    }
    for (std::size_t i = 0; i < std::size(paths); ++i)
        for (std::size_t j = i + 1; j < std::size(paths); ++j)
            EXPECT_GT(apart(played[paths[i]], played[paths[j]]), 300.0) << paths[i] << " and " << paths[j];
}

TEST_F(PuckShapesTest, ASaveAReboundAndAMissReadApart) {
    // The left net: behind the goal line at 600, from 1560 to 2040 high.
    const auto atTheNet = [](const Place& p) { return p.x < 950 && p.y > 1500 && p.y < 2100; };
    // Anything left of 600 is past the goal line.
    const auto behindTheLine = [](const Place& p) { return p.x < 600; };
    struct Case {
        std::string_view path;
        bool endsInTheGlove;   // stops at the net, shrunk to the glove's size
        bool comesBackOut;     // reaches the net, then ends far out in the slot
        bool goesWide;         // passes the goal line beside the net
    };
    const Case cases[] = {
        {"SaveLft", true, false, false},
        {"RbndLft", false, true, false},
        {"MNLftA", false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        const std::vector<Place> f = playFrames(k.path);
        ASSERT_FALSE(f.empty());
        const Place& last = f.back();
        // A save ends at the net with the puck no larger than 80 twips.
        EXPECT_EQ(atTheNet(last) && last.size <= 80, k.endsInTheGlove);
        const bool reached = std::any_of(f.begin(), f.end(), atTheNet);
        // A rebound touches the net at some frame and ends right of 1500, back out in the slot.
        EXPECT_EQ(reached && last.x > 1500, k.comesBackOut);
        // A miss passes the goal line at some frame while outside the net's box.
        const bool wide = std::any_of(f.begin(), f.end(),
                                      [&](const Place& p) { return behindTheLine(p) && !atTheNet(p); });
        EXPECT_EQ(wide, k.goesWide);
    }
}

// Compares the frame tables directly, without a rink: two variants of one path, or a path and its
// mirror, must follow different courses.
TEST(PathFrames, TheTwoVariantsAndTheTwoDirectionsDiffer) {
    struct Case {
        std::string_view a;
        int variantA;
        std::string_view b;
        int variantB;
    };
    const Case cases[] = {
        {"SaveLft", 1, "SaveLft", 2},      // glove high, pad low
        {"MNLftA", 1, "MNLftA", 2},        // wide of the top post, of the bottom one
        {"IcingLeft", 1, "IcingLeft", 2},  // along the top boards, the bottom ones
        {"SaveLft", 1, "SaveRght", 1},     // the left net, the right one
        {"DNZLftTop", 1, "DNZLftBtm", 1},  // the lanes of a dump
        {"MPNZCtrLft", 1, "MPNZCtrRght", 1},
    };
    // Converts each frame of a path's variant into a Place at the puck's centre.
    const auto places = [](std::string_view name, int variant) {
        std::vector<Place> out;
        for (const PuckFrame& f : puckFrames(tokenValue<PathName>(name).value(), variant))
            out.push_back({f.frame, f.left + f.size / 2, f.top + f.size / 2, f.size, f.shown});
        return out;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.a) + " and " + std::string(k.b));
        const auto a = places(k.a, k.variantA), b = places(k.b, k.variantB);
        ASSERT_FALSE(a.empty());
        // Both sides of a case must have the same number of frames, so the twelve samples fall at
        // matching points.
        ASSERT_EQ(a.size(), b.size());
        EXPECT_GT(apart(a, b), 300.0);
    }
}

TEST_F(PuckPathsTest, ACheckShowsTheManHitAndKnocksHimToTheBoards) {
    resolved("CheckLeft", false, false);
    // The cue is set after resolved and the recorded sounds are cleared, so only cues played from
    // here on are counted.
    r().soundCueName = std::string(cues::VskCHKCrowdRoar); // the home team checks
    sounds.clear();
    Control& man = c("ImgJoueurREF");
    ASSERT_TRUE(man.visible()) << "the man checked waits for the checker";
    EXPECT_TRUE(c("ImgJoueur").visible()) << "the checker skates at him";
    // The frames timer starting marks the moment the checker reaches the man checked.
    ASSERT_TRUE(runUntil([&] { return frames().enabled(); }, 10000)) << "the checker reaches him";
    const double topAtContact = man.top(), leftAtContact = man.left();
    const double puckAtContact = c("ShpePuckXample2").left();
    ASSERT_TRUE(runUntil([&] { return settle().enabled(); }, 10000));
    // Top and left movement are added together; more than 300 twips shows the hit knocked him
    // away.
    EXPECT_GT(std::fabs(man.top() - topAtContact) + std::fabs(man.left() - leftAtContact), 300.0)
        << "the hit moves him";
    EXPECT_NE(c("ShpePuckXample2").left(), puckAtContact) << "the puck comes loose";
    std::vector<std::string> crowd;
    // rfind at position 0 tests a prefix, so every crowd cue counts, whatever its ending.
    for (const auto& [cue, mode] : sounds.played())
        if (cue.rfind("VskCHKCrowd", 0) == 0) crowd.push_back(cue);
    // Exactly one crowd cue plays, and it is the one set for the card, not one chosen by the check
    // itself.
    EXPECT_EQ(crowd, std::vector<std::string>{std::string(cues::VskCHKCrowdRoar)}) << "the cue chosen for the card";
    // Once the settle has run out, both men leave the rink.
    clock.advance(4000 + 10);
    EXPECT_FALSE(man.visible());
    EXPECT_FALSE(c("ImgJoueur").visible());
}

// Each out-of-rink path plays one whistle, chosen by the zone the puck left from.
TEST_F(PuckPathsTest, TheOutOfRinkWhistleTellsWherePlayStopped) {
    struct Case {
        std::string_view path;
        std::string_view whistle;
    };
    const Case cases[] = {
        {"OORLftFrDZ", cues::VskICG},  // cleared from its own zone
        {"OORNZfrRght", cues::VskTLP}, // from the neutral zone
        {"OORRbdLft", cues::VskOS},    // off a rebound in the attacking end
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        resolved(k.path, false, false);
        // Cleared after resolved, so only sounds from the flight up to the settle are counted.
        sounds.clear();
        ASSERT_TRUE(runUntil([&] { return settle().enabled(); }, 20000));
        std::vector<std::string> whistles;
        for (const auto& [cue, mode] : sounds.played())
            if (cue == cues::VskICG || cue == cues::VskTLP || cue == cues::VskOS) whistles.push_back(cue);
        // Exactly one of the three whistles, and no other among them.
        EXPECT_EQ(whistles, std::vector<std::string>{std::string(k.whistle)});
    }
}

TEST_F(PuckPathsTest, TheOffSideCallShowsWhateverTheRefillOnlyTheWhistleWaits) {
    for (const bool refillDue : {false, true}) {
        SCOPED_TRACE(refillDue ? "refill due" : "no refill due");
        resolved("OffSideLeft", false, false);
        // The refill flag is set after the path has started, so only what happens later can depend
        // on it.
        r().refillDue = refillDue;
        sounds.clear();
        ASSERT_TRUE(runUntil([&] { return settle().enabled(); }, 20000));
        EXPECT_TRUE(c("LblPtyWhat").visible());
        // The label shows the call in both cases; only the whistle below depends on refillDue.
        EXPECT_EQ(c("LblPtyWhat").caption(), " HORS JEU");
        const bool whistled = std::any_of(sounds.played().begin(), sounds.played().end(),
                                          [](const auto& s) { return s.first == cues::VskOS; });
        EXPECT_EQ(whistled, refillDue);
    }
}

TEST_F(PuckPathsTest, TheOffSideFliesFromTheCentreToTheLeftMark) {
    resolved("OffSideLeft", false, false);
    Control& puck = c("ShpePuckXample2");
    // Right after resolved, before any clock advance, the puck sits at the centre mark's place.
    EXPECT_EQ(puck.left(), 3600) << "from the centre mark's place";
    ASSERT_TRUE(runUntil([&] { return settle().enabled(); }, 20000));
    EXPECT_TRUE(c("ShpePuckLeft").visible());
    EXPECT_EQ(c("ShpePuckLeft").left(), 2280);
    // The mark ends 1240 twips below the carrier's top.
    EXPECT_EQ(c("ShpePuckLeft").top() - c("ImgJoueur").top(), 1240) << "the mark under its carrier";
}

// ---- the lanes -----------------------------------------------------------------------------------

TEST(FlightLanes, EachFamilyItsOwnBands) {
    // Each case gives a family, a band and a step, and the top that laneTop returns for them.
    struct Case {
        Family family;
        int band, step;
        double top;
    };
    const Case cases[] = {
        {Family::offSide, 1, 1, 120},     {Family::offSide, 1, 5, 250},   {Family::offSide, 4, 11, 2100},
        {Family::slapShot, 2, 32, 1340},  {Family::pass, 3, 27, 1720},    {Family::check, 4, 10, 2400},
        {Family::breakAway, 1, 1, 520},   {Family::recovery, 4, 14, 2160},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.family));
        // The tops are whole numbers, so exact equality on doubles holds.
        EXPECT_EQ(laneTop(k.family, k.band, k.step), k.top);
    }
}

// ---- the flights' speed --------------------------------------------------------------------------

TEST(FlightSteps, TheFamiliesFactorsAsDrawn) {
    struct Case {
        const char* what;
        SpeedInput in;
        int drawn; // every draw gives this value
        Steps expected;
    };
    // Each expected step is the distance divided by ten, times the case's factor. An off-side at
    // 1000 and 500 with 1.9 gives 190 and 95. A neutral-zone carry at 2000 and 800 with 0.85 × 2.5
    // gives 425 and 170.
    const Case cases[] = {
        {"an off-side, first factor 1.9", {Family::offSide, 1000, 500, false, false}, 1, {190, 95}},
        {"a two-line pass drawing no factor", {Family::twoLinePass, 2000, 0, false, false}, 1, {200, 0}},
        {"a short pass, factor 2.0", {Family::pass, 800, 400, false, false}, 1, {160, 80}},
        {"a fast game's short pass, 2.6", {Family::pass, 800, 400, true, false}, 1, {208, 104}},
        {"a middling pass grows by 0.3", {Family::pass, 1500, 400, false, false}, 1, {195, 52}},
        {"a long pass keeps a tenth", {Family::pass, 3000, 400, false, false}, 1, {300, 40}},
        {"equal distances: no factor", {Family::breakAway, 800, 800, false, false}, 1, {80, 80}},
        {"a near slap shot, 2.0", {Family::slapShot, 700, 300, false, false}, 1, {140, 60}},
        {"a far wrist shot, 1.1", {Family::wristShot, 3000, 300, false, false}, 1, {330, 33}},
        {"a neutral-zone carry, 0.85 then 2.5", {Family::neutralCarry, 2000, 800, false, false}, 1, {425, 170}},
        {"a check, dy the shorter, slow game", {Family::check, 1000, 300, false, false}, 1, {300, 90}},
        {"a check, fast game doubles", {Family::check, 1000, 300, true, false}, 1, {400, 120}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The draw function ignores its bound and always answers the case's drawn value, so a
        // factor chosen by a draw is fixed.
        const Steps s = flightSteps(k.in, [&](int) { return k.drawn; });
        EXPECT_EQ(s.x, k.expected.x);
        EXPECT_EQ(s.y, k.expected.y);
    }
}

} // namespace
} // namespace rondor::testing

// The puck's paths on a running rink: every path comes to its settle and
// shows where the puck ended; on the computer's turn a path plays once or
// twice and the computer's step goes on; on the player's turn a frame path
// replays until the next card; a goal's path plays once, then the show.

#include "core/rink_timers.h"
#include "rink/path_table.h"
#include "rink/puck_paths.h"
#include "counting_turns.h"
#include "rink_play_fixture.h"

#include <map>

namespace rondor::testing {
namespace {

using namespace paths;

class PuckPathsTest : public RinkPlay {
  protected:
    Timer& flight() { return rink->timer("TimerGdPck"); }
    Timer& frames() { return rink->timer("TimerPukZoom2"); }
    Timer& settle() { return rink->timer("TimerPukZoom1"); }
    Control& c(const char* name) { return rink->control(name); }

    // A card just resolved with this path, on this side's turn.
    void resolved(std::string_view path, bool computer, bool fastGame) {
        restart();
        ctx().wiring.turn = &turns;
        turns.handOvers = 0;
        p().fastGame = fastGame;
        r().puckPathName = std::string(path);
        r().turnSide = std::string(computer ? tokens::CompTurn : tokens::PlyrTurn);
        r().playedCardSide = r().turnSide;
        r().computerStepStarted = computer;
        r().computerTurnArmed = computer;
        r().computerPathRuns = 0;
        r().replayMode = std::string(fastGame ? turn_text::OldCard : turn_text::NewCard);
        r().pathStartPending = true;
        r().soundCueName = "VskSPass1.wav";
        c("ShpePuckMid").move(3900, 1700).setVisible(true);
        ctx().puck().StartPuckMoveTiming();
    }

    // Advances in small steps until `done` holds; false after `limitMs`.
    bool runUntil(const std::function<bool()>& done, int limitMs) {
        for (int t = 0; t < limitMs && !done(); t += 10)
            clock.advance(10);
        return done();
    }

    CountingTurns turns;
};

TEST_F(PuckPathsTest, EveryPathComesToItsSettleAndShowsWhereThePuckEnded) {
    for (const bool fast : {false, true}) {
        for (const PathRow& path : pathRows) {
            SCOPED_TRACE(std::string(path.name) + (fast ? ", fast game" : ", usual game"));
            resolved(path.name, false, fast);
            EXPECT_TRUE(flight().enabled() || frames().enabled()) << "the path moves";
            EXPECT_TRUE(c("ShpePuckXample2").visible() || path.family == Family::check);
            ASSERT_TRUE(runUntil([&] { return settle().enabled(); }, 20000)) << "it comes to its settle";
            EXPECT_FALSE(c("ShpePuckXample2").visible()) << "the flying puck is put down";
            EXPECT_FALSE(frames().enabled());
            // The settle shows the mark the path ends on.
            clock.advance(4000);
            if (path.family != Family::check && path.family != Family::goal && path.end != Mark::none) {
                const char* mark = path.end == Mark::left    ? "ShpePuckLeft"
                                   : path.end == Mark::right ? "ShpePuckRight"
                                                             : "ShpePuckMid";
                const bool shownOrReplaying = c(mark).visible() || frames().enabled() || flight().enabled();
                EXPECT_TRUE(shownOrReplaying) << mark;
            }
            EXPECT_EQ(turns.handOvers, 0) << "on the player's turn the game waits for the player";
        }
    }
}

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
        clock.advance(4000 + 10);
        EXPECT_EQ(frames().enabled() || flight().enabled(), k.replays);
        EXPECT_FALSE(settle().enabled() && !k.replays);
    }
}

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
        for (int t = 0; t < 60000 && turns.handOvers == 0; t += 10) {
            const bool now = flight().enabled() || frames().enabled();
            if (now && !moving) ++plays;
            moving = now;
            clock.advance(10);
        }
        ++plays; // the first play was under way from the start
        EXPECT_EQ(plays, k.plays);
        EXPECT_EQ(turns.handOvers, 1) << "the computer's step goes on";
        EXPECT_FALSE(r().computerStepStarted);
        EXPECT_EQ(r().computerPlayState, tokens::waiting);
        EXPECT_FALSE(settle().enabled() || frames().enabled());
    }
}

TEST_F(PuckPathsTest, AGoalsPathPlaysOnceThenThePostGoalShowStarts) {
    resolved("ScresRght", false, false);
    r().turnSide = std::string(tokens::GoalPlyr);
    r().mirror.LblPuckNow = "Scores";
    ASSERT_TRUE(c("ImgNETvrai").visible()) << "the net is shown";
    ASSERT_TRUE(runUntil([&] { return settle().enabled(); }, 20000));
    clock.advance(4000 + 10);
    EXPECT_FALSE(frames().enabled()) << "the goal does not replay";
    EXPECT_EQ(r().puckPathName, tokens::NoPuckMove) << "the post-goal show took over";
}

TEST_F(PuckPathsTest, APathNameNobodyDrawsEndsTheComputersStepAtOnce) {
    resolved("PASSUp", true, false);
    EXPECT_EQ(turns.handOvers, 1);
    EXPECT_FALSE(r().computerStepStarted);
    EXPECT_FALSE(flight().enabled() || frames().enabled() || settle().enabled());
}

// ---- the flights' speed --------------------------------------------------------------------------

TEST(FlightSteps, TheFamiliesFactorsAsDrawn) {
    struct Case {
        const char* what;
        SpeedInput in;
        int drawn; // every draw gives this value
        Steps expected;
    };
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
        const Steps s = flightSteps(k.in, [&](int) { return k.drawn; });
        EXPECT_EQ(s.x, k.expected.x);
        EXPECT_EQ(s.y, k.expected.y);
    }
}

} // namespace
} // namespace rondor::testing

// Table hockey's physics: the boards, the goals, the sticks' strikes, the
// computer's stick, and a puck that stays on the table whatever is done to it.

#include "platform/random.h"
#include "tablehockey/table_physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rondor::tablehockey {
namespace {

// A table with the sticks far from the puck, so that only the boards act.
Table lonePuck(float x, float y, float vx, float vy) {
    Table t;
    t.puck = {x, y};
    t.vx = vx;
    t.vy = vy;
    t.cpu = t.cpuPrev = {0, 9000};
    return t;
}
const Point farStick{7000, 9000};

TEST(TablePhysics, EachBoardSendsThePuckBackWithAFifthLess) {
    struct Case {
        const char* board;
        float x, y, vx, vy;
        float afterX, afterY, afterVx, afterVy; // after the bounce and the move
    };
    for (const Case& c : {
             Case{"top", 2000, -30, 0, -100, 2000, 30 + 80, 0, 80},
             Case{"bottom", 2000, 3430, 0, 100, 2000, 3370 - 80, 0, -80},
             Case{"left, above the mouth", -30, 500, -100, 0, 30 + 80, 500, 80, 0},
             Case{"left, below the mouth", -30, 3000, -100, 0, 30 + 80, 3000, 80, 0},
             Case{"right, above the mouth", 7830, 500, 200, 0, 7770 - 160, 500, -160, 0},
             Case{"right, on the mouth's edge", 7830, 1440, 200, 0, 7770 - 160, 1440, -160, 0},
         }) {
        SCOPED_TRACE(c.board);
        Table t = lonePuck(c.x, c.y, c.vx, c.vy);
        const TickResult r = tick(t, farStick);
        EXPECT_EQ(r.beeps, 1);
        EXPECT_FALSE(t.goalPending);
        EXPECT_FLOAT_EQ(t.puck.x, c.afterX);
        EXPECT_FLOAT_EQ(t.puck.y, c.afterY);
        EXPECT_FLOAT_EQ(t.vx, c.afterVx);
        EXPECT_FLOAT_EQ(t.vy, c.afterVy);
    }
}

TEST(TablePhysics, APuckInAMouthIsAGoalOnTheNextTickThenRestartsFromTheCentre) {
    struct Case {
        float x;
        bool byPlayer;
        const char* banner;
    };
    for (const Case& c : {Case{-10, true, "1 à 0 Joueur COMPTE"}, Case{7810, false, "1 à 0 Ordinateur COMPTE"}}) {
        SCOPED_TRACE(c.banner);
        Table t = lonePuck(c.x, 1800, c.byPlayer ? -200 : 200, 0);
        TickResult r = tick(t, farStick);
        EXPECT_TRUE(t.goalPending) << "even though a board would have sent it back";
        EXPECT_FALSE(r.goal);
        r = tick(t, farStick);
        ASSERT_TRUE(r.goal);
        EXPECT_EQ(r.goal->byPlayer, c.byPlayer);
        EXPECT_EQ(r.goal->banner, c.banner);
        EXPECT_FLOAT_EQ(t.puck.x, centreLine);
        EXPECT_FLOAT_EQ(t.puck.y, 1800) << "the height stays";
        EXPECT_FLOAT_EQ(t.vx, 100);
        EXPECT_FLOAT_EQ(t.vy, 0);
        EXPECT_FALSE(t.goalPending);
    }
    // The banner names the higher score first; 99 goes to 100 on the banner, then 1.
    Table t = lonePuck(-10, 1800, -200, 0);
    t.playerScore = 99;
    t.cpuScore = 3;
    tick(t, farStick);
    const TickResult r = tick(t, farStick);
    ASSERT_TRUE(r.goal);
    EXPECT_EQ(r.goal->banner, "100 à 3 Joueur COMPTE");
    EXPECT_EQ(t.playerScore, 1);
    Table u = lonePuck(7810, 1800, 200, 0);
    u.playerScore = 5;
    tick(u, farStick);
    EXPECT_EQ(tick(u, farStick).goal->banner, "5 à 1 Ordinateur COMPTE");
}

TEST(TablePhysics, AStrikeReversesTheSpeedAlongTheLineOfContact) {
    struct Case {
        const char* what;
        float vx, vy, dx, dy;
        float afterVx, afterVy;
    };
    for (const Case& c : {Case{"head-on from the left", -50, 0, 1, 0, 50, 0},
                          Case{"glancing, the stick up and to the left", -50, 0, 1, 1, 0, -50},
                          Case{"head-on from below", 0, -80, 0, -1, 0, 80},
                          Case{"no contact line across the motion", 0, 60, 1, 0, 0, 60}}) {
        SCOPED_TRACE(c.what);
        float vx = c.vx, vy = c.vy;
        deflect(vx, vy, c.dx, c.dy);
        EXPECT_NEAR(vx, c.afterVx, 1e-3);
        EXPECT_NEAR(vy, c.afterVy, 1e-3);
    }
}

TEST(TablePhysics, TheStickPutsThePuckBackAtItsReachAndStrikesOnce) {
    // The player's stick straight to the right of a puck moving right at 50.
    Table t = lonePuck(4000, 1000, 50, 0);
    const Point stick{4200, 1000};
    t.player = stick; // standing still: no motion to pass on
    TickResult r = tick(t, stick);
    EXPECT_EQ(r.beeps, 1);
    EXPECT_NEAR(t.puck.x, 4200 - 240, 0.01);
    EXPECT_NEAR(t.vx, -50, 0.1);
    EXPECT_TRUE(t.playerLatch);
    // The latch holds while the puck still touches: no second strike.
    t.puck = {4100, 1000};
    t.vy = -20; // moving up: the player's latch is not released
    r = tick(t, stick);
    EXPECT_EQ(r.beeps, 0);
}

TEST(TablePhysics, ASwingPassesTheSticksMotionOn) {
    Table t = lonePuck(4000, 1000, 0, 0);
    t.player = {4400, 1000};
    const TickResult r = tick(t, {4200, 1000}); // the stick moved 200 to the left
    EXPECT_EQ(r.beeps, 1);
    EXPECT_LT(t.vx, -150) << "the puck leaves faster than it came";
}

TEST(TablePhysics, AStickRightOnThePuckPushesItOutFinitely) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "the player's stick" : "the computer's stick");
        Table t = lonePuck(3990, 1800, 0, 0);
        Point stick{3990, 1800};
        t.player = player ? stick : Point{7000, 9000};
        if (!player) t.cpu = t.cpuPrev = stick;
        // The move of this tick brings the puck onto the stick's corner.
        tick(t, player ? stick : Point{7000, 9000});
        EXPECT_TRUE(std::isfinite(t.puck.x) && std::isfinite(t.puck.y));
        EXPECT_TRUE(std::isfinite(t.vx) && std::isfinite(t.vy));
        const Point s = player ? t.player : t.cpu;
        EXPECT_NEAR(std::hypot(t.puck.x - s.x, t.puck.y - s.y), 240, 0.5);
        if (player)
            EXPECT_LT(t.puck.x, s.x) << "pushed away from the player's goal side";
    }
}

TEST(TablePhysics, TheComputersStickFollowsThePuck) {
    struct Case {
        const char* what;
        float puckY, vx;
        float move;
    };
    for (const Case& c : {Case{"puck below, moving left: the most it can", 3000, -90, 70},
                          Case{"puck below, moving right slowly", 3000, 40, 40},
                          Case{"puck above, moving right at 40", 100, 40, -40},
                          Case{"puck above, moving left at 40", 100, -40, -40},
                          Case{"puck above, fast", 100, 300, -70}}) {
        SCOPED_TRACE(c.what);
        Table t = lonePuck(6000, c.puckY, c.vx, 0);
        t.cpu = t.cpuPrev = {100, 1500};
        tick(t, farStick);
        EXPECT_FLOAT_EQ(t.cpu.y, 1500 + c.move);
    }
}

TEST(TablePhysics, ThePlayersStickStaysRightOfTheCentreLine) {
    struct Case {
        float x, y;
        Point at;
    };
    for (const Case& c : {Case{100, 500, {3990, 380}}, Case{4110, 120, {3990, 0}}, Case{5000, 2000, {4880, 1880}}}) {
        const Point p = playerStickAt(c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.at.x);
        EXPECT_FLOAT_EQ(p.y, c.at.y);
    }
}

// Whatever the pointer does (still, sweeping, jumping across the screen), the
// puck stays a number and comes back onto the table at once.
TEST(TablePhysics, ThePuckNeverLeavesTheTable) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random random(seed);
        Table t;
        Point stick = playerStickAt(5000, 1800);
        for (int i = 0; i < 20000; ++i) {
            switch (random.Int(4)) {
            case 1: break; // still
            case 2: stick = playerStickAt(stick.x + 120 + random.Int(300) - 150, stick.y + 120 + random.Int(300) - 150); break;
            case 3: stick = playerStickAt(random.Int(16000) - 4000, random.Int(8000) - 2000); break; // a wild jump
            case 4: stick = playerStickAt(t.puck.x + 120 + random.Int(60) - 30, t.puck.y + 120 + random.Int(60) - 30); break;
            }
            tick(t, stick);
            ASSERT_TRUE(std::isfinite(t.puck.x) && std::isfinite(t.puck.y)) << "tick " << i;
            ASSERT_LE(std::fabs(t.vx), fastestPuck);
            ASSERT_LE(std::fabs(t.vy), fastestPuck);
            // At most one tick of travel beyond a board, or in a goal mouth.
            ASSERT_GE(t.puck.y, topBoard - fastestPuck - contactDistance) << "tick " << i;
            ASSERT_LE(t.puck.y, bottomBoard + fastestPuck + contactDistance) << "tick " << i;
            ASSERT_GE(t.puck.x, leftBoard - fastestPuck - contactDistance) << "tick " << i;
            ASSERT_LE(t.puck.x, rightBoard + fastestPuck + contactDistance) << "tick " << i;
        }
    }
}

} // namespace
} // namespace rondor::tablehockey

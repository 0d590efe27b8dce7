#pragma once
// The table-hockey game's physics: one tick of the puck, the two sticks and
// the goals on the rink picture (7995 × 3675 twips, y downwards). Positions
// are the top-left corners of the puck and the sticks; speeds are per tick.
// Plain numbers in single precision, so a seed replays the same game on any
// compiler (the room is built without floating-point contraction).

#include <optional>
#include <string>

namespace rondor::tablehockey {

struct Point {
    float x = 0, y = 0;
};

// The table's fixed measures.
inline constexpr float centreLine = 3990;
inline constexpr float leftBoard = 0, rightBoard = 7800, topBoard = 0, bottomBoard = 3400;
inline constexpr float goalMouthTop = 1440, goalMouthBottom = 2160;
inline constexpr float contactDistance = 240;
inline constexpr float boardKeeps = 0.8f; // a board takes a fifth of the speed
inline constexpr float stickHalf = 120;   // the stick is 480 wide; the mouse holds it here
inline constexpr int cpuSpeedDefault = 70;
inline constexpr float startSpeed = 200;      // every game starts with the puck at this speed, rightwards
inline constexpr float afterGoalSpeed = 100;  // and restarts so after a goal
inline constexpr int scoreWrapsAt = 100;      // a score reaching this becomes 1
// A stick swung hard passes on its motion; no more than this per tick, so that
// a pointer jumping across the screen never throws the puck off the table.
inline constexpr float fastestPuck = 600;

struct Table {
    Point puck{360, 3720};
    float vx = startSpeed, vy = 0;
    Point player, playerPrev;
    Point cpu{120, 3720}, cpuPrev{120, 3720};
    bool playerLatch = false, cpuLatch = false;
    bool goalPending = false;
    int playerScore = 0, cpuScore = 0;
};

struct Goal {
    bool byPlayer = false;
    std::string banner; // higher score, " à ", lower score, then who scored
};

struct TickResult {
    int beeps = 0;
    std::optional<Goal> goal;
};

// The speed (vx, vy) deflected off a stick in the direction of contact (dx, dy):
// the component along the line of contact reverses, the other stays. The
// frame's y axis points up (dy = stick − puck, dx = puck − stick).
void deflect(float& vx, float& vy, float dx, float dy);

// The game's own max and min: min gives b for a negative a.
constexpr float maxOf(float a, float b) { return a > b ? a : b; }
constexpr float minOf(float a, float b) { return (a > b || a < 0) ? b : a; }

// Where the player's stick goes for a pointer at (x, y) on the table: held by
// its middle, never left of the centre line.
Point playerStickAt(float x, float y);

// One tick: a pending goal is counted, or the puck bounces, moves, the
// computer's stick follows it and the sticks strike it. `playerStick` is where
// the player's stick stands now.
TickResult tick(Table& t, Point playerStick, int cpuSpeed = cpuSpeedDefault);

} // namespace rondor::tablehockey

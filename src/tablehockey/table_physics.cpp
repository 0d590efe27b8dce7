#include "tablehockey/table_physics.h"

#include <algorithm>
#include <cmath>

namespace rondor::tablehockey {

namespace {

constexpr float tinyDistance = 1e-3f;

bool inGoalMouth(float y) { return y > goalMouthTop && y < goalMouthBottom; }

// A stick meets the puck closer than the contact distance: the puck goes back
// to that distance along the line of contact, the speed is deflected, and the
// stick's own motion is passed on. `farSide` is the way the puck is pushed when
// both corners coincide (no line of contact): away from the stick's own goal.
void strike(Table& t, Point stick, Point stickPrev, bool& latch, float farSide, TickResult& r) {
    const float ddx = t.puck.x - stick.x, ddy = t.puck.y - stick.y;
    const float distance = std::sqrt(ddx * ddx + ddy * ddy);
    if (!(distance < contactDistance) || latch) return;
    if (distance < tinyDistance) {
        t.puck.x = stick.x + farSide * contactDistance;
        t.puck.y = stick.y;
    } else {
        const float k = contactDistance / distance;
        t.puck.x = stick.x + k * ddx;
        t.puck.y = stick.y + k * ddy;
    }
    // A stick beyond a board (the pointer may wander off the table) never
    // pushes the puck off it.
    t.puck.x = std::clamp(t.puck.x, leftBoard, rightBoard);
    t.puck.y = std::clamp(t.puck.y, topBoard, bottomBoard);
    ++r.beeps;
    latch = true;
    const float dy = stick.y - t.puck.y;
    const float dx = t.puck.x - stick.x + 0.05f;
    deflect(t.vx, t.vy, dx, dy);
    t.vx += (stick.x - stickPrev.x) * std::fabs(t.puck.x - stick.x) / contactDistance;
    t.vy += (stick.y - stickPrev.y) * std::fabs(t.puck.y - stick.y) / contactDistance;
    t.vx = std::clamp(t.vx, -fastestPuck, fastestPuck);
    t.vy = std::clamp(t.vy, -fastestPuck, fastestPuck);
}

// A puck a stick pushed beyond a board comes back onto the table.
float within(float v, float lo, float hi) { return std::clamp(v, lo, hi); }

} // namespace

void deflect(float& vx, float& vy, float dx, float dy) {
    // atan2 rather than a quotient: no division by zero, and the reflection is
    // the same for an angle half a turn away.
    const float theta = std::atan2(dy, dx);
    const float c = std::cos(theta), s = std::sin(theta);
    const float p = vy * c + vx * s;
    const float q = vy * s - vx * c;
    vx = q * c + p * s;
    vy = p * c - q * s;
}

Point playerStickAt(float x, float y) { return {maxOf(x - stickHalf, centreLine), y - stickHalf}; }

TickResult tick(Table& t, Point playerStick, int cpuSpeed) {
    TickResult r;
    // A goal on the last tick.
    if (t.goalPending) {
        t.vx = afterGoalSpeed;
        t.vy = 0;
        Goal g;
        g.byPlayer = t.puck.x < 100;
        int& score = g.byPlayer ? t.playerScore : t.cpuScore;
        ++score;
        const int hi = t.playerScore > t.cpuScore ? t.playerScore : t.cpuScore;
        const int lo = t.playerScore > t.cpuScore ? t.cpuScore : t.playerScore;
        g.banner = std::to_string(hi) + " à " + std::to_string(lo) +
                   (g.byPlayer ? " Joueur COMPTE" : " Ordinateur COMPTE");
        if (score >= scoreWrapsAt) score = 1;
        t.puck.x = centreLine;
        t.goalPending = false;
        r.goal = std::move(g);
        return r;
    }
    // The latch of the stick the puck moves away from is released.
    if (t.vy > 0 || std::fabs(t.vy) < 15)
        t.playerLatch = false;
    else
        t.cpuLatch = false;
    // The boards, and the goal mouths in the end boards.
    if (t.puck.y < topBoard) {
        ++r.beeps;
        t.vy = -boardKeeps * t.vy;
        t.puck.y = within(-t.puck.y, topBoard, bottomBoard);
    }
    if (t.puck.x < leftBoard) {
        if (inGoalMouth(t.puck.y)) {
            t.goalPending = true;
            return r;
        }
        ++r.beeps;
        t.vx = -boardKeeps * t.vx;
        t.puck.x = within(-t.puck.x, leftBoard, rightBoard);
    }
    if (t.puck.y > bottomBoard) {
        ++r.beeps;
        t.vy = -boardKeeps * t.vy;
        t.puck.y = within(2 * bottomBoard - t.puck.y, topBoard, bottomBoard);
    }
    if (t.puck.x > rightBoard) {
        if (inGoalMouth(t.puck.y)) {
            t.goalPending = true;
            return r;
        }
        ++r.beeps;
        t.vx = -boardKeeps * t.vx;
        t.puck.x = within(2 * rightBoard - t.puck.x, leftBoard, rightBoard);
    }
    // The puck moves.
    t.puck.x += t.vx;
    t.puck.y += t.vy;
    // The sticks' last places.
    t.playerPrev = t.player;
    t.cpuPrev = t.cpu;
    t.player = playerStick;
    // The computer's stick follows the puck up and down (by the puck's
    // horizontal speed, at most its own speed).
    const float most = static_cast<float>(cpuSpeed);
    if (t.puck.y > t.cpu.y)
        t.cpu.y += minOf(t.vx, most);
    else
        t.cpu.y -= minOf(std::fabs(t.vx), most);
    // ... and goes for it in its own half.
    if (t.puck.x < centreLine && t.vy < 20) {
        if (t.cpu.x - t.puck.x > -contactDistance)
            t.cpu.x -= 240;
        else
            t.cpu.x += 100;
    } else if (t.puck.x < 500 && t.puck.x > t.cpu.x) {
        t.cpu.x += 100;
    } else if (t.cpu.x > 0) {
        t.cpu.x -= 120;
    }
    // The sticks strike.
    strike(t, t.player, t.playerPrev, t.playerLatch, -1, r);
    strike(t, t.cpu, t.cpuPrev, t.cpuLatch, +1, r);
    return r;
}

} // namespace rondor::tablehockey

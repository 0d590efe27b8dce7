/*
 * Places the opening comet on a rounded rectangle of boards, given as nine straight and curved
 * pieces measured from place 1, and picks its colour from a table by board phase and lap.
 * cometPlace spreads 118 places evenly along the loop, and along() turns a distance into a point.
 */
#include "core/rim_lights.h"

#include <array>
#include <cmath>

namespace rondor::rim {

namespace {

// The boards as the comet runs them: a rounded rectangle in window twips.
constexpr double boardsLeft = 2125, boardsRight = 9870, boardsTop = 1820, boardsBottom = 5360;
// Each corner is a quarter circle of this radius, so its arc is pi*1040/2, about 1633.6 twips.
constexpr double corner = 1040;
constexpr double firstLeft = 5790; // place 1, on the lower boards
constexpr double pi = 3.14159265358979;
constexpr double arc = pi * corner / 2;
// These are the straight lengths: 5360-1820-2080 = 1460 up each end, and 9870-2125-2080 = 5665
// along each board.
constexpr double sideHeight = boardsBottom - boardsTop - 2 * corner;
constexpr double endWidth = boardsRight - boardsLeft - 2 * corner;

// A point at distance `d` along the boards from place 1: right along the
// lower boards, up the right-hand end, left along the upper boards, down the
// left-hand end and back.
Place along(double d) {
    const double cxR = boardsRight - corner, cxL = boardsLeft + corner;
    const double cyB = boardsBottom - corner, cyT = boardsTop + corner;
    // The lower boards are split at place 1: 8830-5790 = 3040 before the first corner and
    // 5790-3165 = 2625 at the end, which add up to endWidth.
    const std::array<double, 9> segments{cxR - firstLeft, arc, sideHeight, arc, endWidth,
                                         arc,             sideHeight, arc, firstLeft - cxL};
    double total = 0;
    for (double s : segments)
        total += s;
    d = std::fmod(d, total);
    std::size_t k = 0;
    // When the loop ends, `d` is the distance into piece k; the last piece takes whatever is left.
    while (k + 1 < segments.size() && d > segments[k]) {
        d -= segments[k];
        ++k;
    }
    // This is the angle in radians along a corner arc. At the lower-right corner, a = 0 gives
    // (cxR, 5360) and a = pi/2 gives (9870, cyB).
    const double a = d / corner;
    switch (k) {
    case 0:
        return {firstLeft + d, boardsBottom};
    case 1:
        return {cxR + corner * std::sin(a), cyB + corner * std::cos(a)};
    case 2:
        return {boardsRight, cyB - d};
    case 3:
        return {cxR + corner * std::cos(a), cyT - corner * std::sin(a)};
    case 4:
        return {cxR - d, boardsTop};
    case 5:
        return {cxL - corner * std::sin(a), cyT - corner * std::cos(a)};
    case 6:
        return {boardsLeft, cyT + d};
    case 7:
        return {cxL - corner * std::cos(a), cyB + corner * std::sin(a)};
    default:
        return {cxL + d, boardsBottom};
    }
}

} // namespace

Place cometPlace(int index) {
    // An index outside 1..118 is placed as 118.
    if (index < 1 || index > cometPlaces) index = cometPlaces;
    // The loop is about 2*5665 + 2*1460 + 4*1633.6 = 20784 twips, so places are about 176 apart
    // and place 1 sits at (5790, 5360).
    const double length = 2 * endWidth + 2 * sideHeight + 4 * arc;
    return along(length / cometPlaces * (index - 1));
}

Colour cometColour(RinkShowPhase phase, int lap) {
    struct Shades {
        RinkShowPhase phase;
        std::array<Colour, 6> lap;
    };
    static constexpr std::array<Shades, 5> table{{
        {RinkShowPhase::red, {0x0000006C, 0x00000075, 0x000000B0, 0x000000CE, 0x000000EA, 0x000F0FFF}},
        {RinkShowPhase::green, {0x00006000, 0x00008000, 0x0000BB00, 0x0000D700, 0x0000F900, 0x003EFF3E}},
        {RinkShowPhase::blue, {0x00710000, 0x007B3700, 0x00AC4E00, 0x00D76100, 0x00FF7606, 0x00FFB77B}},
        {RinkShowPhase::grey, {0x00505050, 0x00666666, 0x00818181, 0x009A9A9A, 0x00BCBCBC, 0x00CECECE}},
        {RinkShowPhase::yellow, {0x00006A6A, 0x00009595, 0x0000ACAC, 0x0000C6C6, 0x0000DFDF, 0x0000F9F9}},
    }};
    // Laps below 0 use shade 0, and laps above 5 use shade 5.
    const auto k = static_cast<std::size_t>(lap < 0 ? 0 : lap > 5 ? 5 : lap);
    for (const Shades& s : table)
        if (s.phase == phase) return s.lap[k];
    // A phase not in the table takes the yellow row.
    return table[4].lap[k];
}

} // namespace rondor::rim

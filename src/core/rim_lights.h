#pragma once
// The light that runs round the rink's boards: the comet of the opening run
// (118 places round the boards, faster and lighter lap by lap, in the colours
// of the board phase) and the rim light that sweeps the boards during play
// (rink twips). Pure functions of where the light is; the shuffle's timer
// moves it, and the puck's rim-light timer sends each sweep.

#include "core/show_state.h"
#include "platform/control.h"

#include <string_view>

namespace rondor::rim {

struct Place {
    double left, top;
};

inline constexpr int cometPlaces = 118;

// Place 1..118 of the comet's run round the boards (window twips): from the
// lower boards at 5790 to the right-hand end, the upper boards leftwards, the
// left-hand end, and back along the lower boards. 119 is a tick on which the
// comet does not move.
Place cometPlace(int index);

// How far the comet moves on a lap.
constexpr int cometStep(int lap) {
    return lap <= 1 ? 3 : lap <= 3 ? 4 : lap <= 5 ? 5 : 6;
}

// One tick of the comet; `growing` is the direction "<---Top". Gives the new
// index and whether the tick counts towards the laps (a turn of the rink may
// count twice).
struct CometMove {
    int index;
    bool countsLap;
};
constexpr CometMove moveComet(int index, int lap, bool growing) {
    const int step = cometStep(lap);
    if (growing) {
        int next = index + step;
        if (next > cometPlaces) next = step;
        return {next, next > 112};
    }
    int next = index - step;
    const int floor = lap <= 1 ? 2 : lap <= 5 ? 3 : 4;
    if (next <= floor) next = cometPlaces + 1;
    return {next, next <= 7};
}

// The comet's colour on a lap in a board phase (red, green, blue, grey,
// yellow; any other phase takes yellow), and the tick's interval.
Colour cometColour(RinkShowPhase phase, int lap);
constexpr int cometTickMs(int lap) {
    return lap <= 0 ? 50 : lap >= 5 ? 25 : 50 - 5 * lap;
}
// The opening run is over once the lap counter passes this.
inline constexpr int lastCometLap = 7;

inline constexpr Place rimStartRight{840, 20};   // sweeping right along the upper boards
inline constexpr Place rimStartLeft{6700, 3560}; // sweeping left along the lower boards
inline constexpr double rimStep = 400;
inline constexpr Colour rimColour = 0x00EFEFEF;

} // namespace rondor::rim

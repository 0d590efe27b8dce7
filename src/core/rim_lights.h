#pragma once
// The rim light that sweeps the rink's boards during play: where a sweep
// starts, its step and its colour (rink twips). The shuffle's timer moves it;
// the puck's rim-light timer sends each sweep.

#include "platform/control.h"

namespace rondor::rim {

struct Place {
    double left, top;
};

inline constexpr Place rimStartRight{840, 20};   // sweeping right along the upper boards
inline constexpr Place rimStartLeft{6700, 3560}; // sweeping left along the lower boards
inline constexpr double rimStep = 400;
inline constexpr Colour rimColour = 0x00EFEFEF;

} // namespace rondor::rim

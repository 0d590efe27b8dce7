#pragma once
// The shared button animation: which frame of the button pictures a style
// shows next. Each style keeps its frames in a range and runs up, down, or
// back and forth (an end frame then shows twice).

#include "core/show_state.h"

namespace rondor::button_animation {

struct Frame {
    int frame;    // `buttonFrame`
    bool upwards; // the direction
};

enum class Way { up, down, backAndForth };

struct Style {
    ButtonStyle look;
    int low, high;
    Way way;
};

inline constexpr Style styles[] = {
    {ButtonStyle::blueUp, 6, 9, Way::up},
    {ButtonStyle::blueDown, 6, 9, Way::down},
    {ButtonStyle::blueBackAndForth, 6, 9, Way::backAndForth},
    {ButtonStyle::brownUp, 10, 13, Way::up},
    {ButtonStyle::brownDown, 10, 13, Way::down},
    {ButtonStyle::brownBackAndForth, 10, 13, Way::backAndForth},
    {ButtonStyle::silverUp, 14, 17, Way::up},
    {ButtonStyle::silverDown, 14, 17, Way::down},
    {ButtonStyle::silverBackAndForth, 14, 17, Way::backAndForth},
    {ButtonStyle::sunFrames, 18, 22, Way::backAndForth},
    {ButtonStyle::sunScan, 23, 28, Way::backAndForth},
};

// One tick: the frame to show now (`shown`) and the state for the next tick.
struct Tick {
    int shown;
    Frame next;
};
constexpr Tick tick(ButtonStyle look, Frame f) {
    const Style* style = nullptr;
    for (const Style& s : styles)
        if (s.look == look) style = &s;
    // No style shows nothing; a frame far out starts again.
    if (!style || f.frame > 500 || f.frame < 0) {
        if (!style) return {0, {0, true}};
        f = {0, true};
    }
    // Kept in the style's range.
    switch (style->way) {
    case Way::up:
        if (f.frame < style->low || f.frame > style->high) f.frame = style->low;
        f.upwards = true;
        break;
    case Way::down:
        if (f.frame < style->low || f.frame > style->high) f.frame = style->high;
        f.upwards = false;
        break;
    case Way::backAndForth:
        if (f.frame < style->low) f = {style->low, true};
        if (f.frame > style->high) f = {style->high, false};
        break;
    }
    // Shown, and one step on.
    return {f.frame, {f.upwards ? f.frame + 1 : f.frame - 1, f.upwards}};
}

} // namespace rondor::button_animation

#pragma once
// The shared button animation: which frame of the button pictures a style
// shows next. Each style keeps its frames in a range and runs up, down, or
// back and forth (an end frame then shows twice).

#include <string_view>

namespace rondor::button_animation {

struct Frame {
    int frame;    // `buttonFrame`
    bool upwards; // the direction
};

enum class Way { up, down, backAndForth };

struct Style {
    std::string_view name;
    int low, high;
    Way way;
};

inline constexpr Style styles[] = {
    {"BluFA", 6, 9, Way::up},          {"BluUpFA", 6, 9, Way::down},       {"BluDwnUpFA", 6, 9, Way::backAndForth},
    {"BrwnG", 10, 13, Way::up},        {"BrwnUpG", 10, 13, Way::down},     {"BrwnDwnUpG", 10, 13, Way::backAndForth},
    {"SilverA", 14, 17, Way::up},      {"SilverUpA", 14, 17, Way::down},   {"SilverDwnUpA", 14, 17, Way::backAndForth},
    {"SUNfrm", 18, 22, Way::backAndForth}, {"SUNscan", 23, 28, Way::backAndForth},
};

// One tick: the frame to show now (`shown`) and the state for the next tick.
struct Tick {
    int shown;
    Frame next;
};
constexpr Tick tick(std::string_view styleName, Frame f) {
    const Style* style = nullptr;
    for (const Style& s : styles)
        if (s.name == styleName) style = &s;
    // 1.
    if (!style || f.frame > 500 || f.frame < 0) {
        if (!style) return {0, {0, true}};
        f = {0, true};
    }
    // 2. Kept in the style's range.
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
    // 3. Shown; 4. one step on.
    return {f.frame, {f.upwards ? f.frame + 1 : f.frame - 1, f.upwards}};
}

} // namespace rondor::button_animation

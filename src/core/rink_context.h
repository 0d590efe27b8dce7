#pragma once
// The small context that every concern of the rink window shares: the match
// state, the rink window's controls and timers, the random source and the sound
// port. Each concern (lifecycle, shuffle, dealing, player play, next options,
// hand-over, resolution, penalties, referee, computer, puck paths, decorations)
// is its own object holding a RinkContext&; they reach one another through
// `parts`, which the rink window fills when it is built.

#include "core/match_state.h"
#include "platform/platform.h"

#include <string>
#include <string_view>

namespace rondor {

class Lifecycle;
class ShuffleShow;
class Dealing;
class PlayerPlay;
class NextOptionsPanel;
class TurnFlow;

// The concerns of the rink window; a null entry is a concern not built yet.
struct RinkParts {
    Lifecycle* lifecycle = nullptr;
    ShuffleShow* shuffle = nullptr;
    Dealing* dealing = nullptr;
    PlayerPlay* play = nullptr;
    NextOptionsPanel* options = nullptr;
    TurnFlow* turn = nullptr;
};

class RinkContext {
public:
    RinkContext(Platform& platform, MatchState& state, Window& window)
        : platform(platform), state(state), program(state.program), rink(state.rink), window(window) {}

    Platform& platform;
    MatchState& state;
    ProgramState& program;
    RinkState& rink;
    Window& window; // HockeyRDForm
    RinkParts parts;

    // A control or timer of the rink window; a missing one is a bug.
    Control& c(const std::string& name, int index = -1) const { return window.control(name, index); }
    Timer& timer(const std::string& name) const { return window.timer(name); }
    // Int(n) of the one random source: 1..n with equal chances.
    int Int(int n) const { return platform.random().Int(n); }
    double Rnd() const { return platform.random().Rnd(); }
    void play(std::string_view cue, SoundMode mode = SoundMode::Async) const { platform.playCue(cue, mode); }
    // Another window, only when it is loaded (looking never loads a window).
    Window* find(const std::string& name) const { return platform.find(name); }
};

} // namespace rondor

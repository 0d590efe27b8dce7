#pragma once
// One run of the program as the game sees it: the platform services, the match
// state that outlives windows, and every window registered by name. The app and
// the headless console both make one Game and call start().

#include "core/match_state.h"
#include "platform/platform.h"

#include <string>

namespace rondor {

class RinkWindow;

class Game {
public:
    explicit Game(Platform& platform);

    Platform& platform() { return platform_; }
    MatchState& state() { return state_; }

    // Starts the program as `rondor` does: its first window opens.
    void start();

    // The rink window when it is loaded.
    RinkWindow* rink() const;
    // Calls a public procedure of the rink window by name; false when the rink
    // is not loaded or has no such procedure.
    bool callProcedure(const std::string& name);

private:
    Platform& platform_;
    MatchState state_;
};

} // namespace rondor

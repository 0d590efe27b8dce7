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

    // The player closes the program's window: the exit question is asked
    // from the menu or the intermission (a match under way is paused first,
    // as the menu strip pauses it). True when there is no question to ask and
    // the program may end now.
    bool askToLeave();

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

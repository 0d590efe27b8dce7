#pragma once
// The small context that every concern of the rink window shares: the match
// state, the rink window's controls and timers, the random source, the sound
// port, and the typed ways to the other concerns.
//
// Concerns of the core (the match's course, the shuffle, the deal, the clock)
// reach one another directly; the rules, the computer team and the rink's puck
// are reached through their ports (core/ports.h). The rink window wires all of
// them once, when it is built; asking for one that was never wired is a bug and
// fails loudly.

#include "core/match_state.h"
#include "core/ports.h"
#include "core/rink_timers.h"
#include "platform/platform.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace rondor {

class Lifecycle;
class ShuffleShow;
class Dealing;
class GameClock;
class Discards;
class RinkMessage;

struct RinkWiring {
    // The core's own concerns.
    Lifecycle* lifecycle = nullptr;
    ShuffleShow* shuffle = nullptr;
    Dealing* dealing = nullptr;
    GameClock* clock = nullptr;
    Discards* discards = nullptr;
    RinkMessage* message = nullptr;
    RinkTimers* timers = nullptr;
    // The ports of the rooms above and beside.
    TurnPort* turn = nullptr;
    OptionsPort* options = nullptr;
    ComputerPort* computer = nullptr;
    PuckPort* puck = nullptr;
    RefereePort* referee = nullptr;
    GoalPort* goals = nullptr;
    PenaltyPort* penalties = nullptr;
    IntermissionPort* intermission = nullptr;
    RecordPort* record = nullptr;
    TableHockeyPort* tableHockey = nullptr;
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
    RinkWiring wiring;

    Lifecycle& lifecycle() const { return need(wiring.lifecycle, "the match's course"); }
    ShuffleShow& shuffle() const { return need(wiring.shuffle, "the shuffle"); }
    Dealing& dealing() const { return need(wiring.dealing, "the deal"); }
    GameClock& clock() const { return need(wiring.clock, "the clock"); }
    Discards& discards() const { return need(wiring.discards, "the discards"); }
    RinkMessage& message() const { return need(wiring.message, "the rink's message"); }
    RinkTimers& timers() const { return need(wiring.timers, "the timer table"); }
    // Anyone may look at a timer; only its owner drives it (rink_timers.h).
    const Timer& timer(RinkTimer id) const { return timers().view(id); }
    TurnPort& turn() const { return need(wiring.turn, "the hand-over"); }
    OptionsPort& options() const { return need(wiring.options, "the next options"); }
    ComputerPort& computer() const { return need(wiring.computer, "the computer team"); }
    PuckPort& puck() const { return need(wiring.puck, "the puck"); }
    RefereePort& referee() const { return need(wiring.referee, "the referee"); }
    GoalPort& goals() const { return need(wiring.goals, "the goals"); }
    PenaltyPort& penalties() const { return need(wiring.penalties, "the penalties"); }
    IntermissionPort& intermission() const { return need(wiring.intermission, "the intermission"); }
    RecordPort& record() const { return need(wiring.record, "the record of matches"); }
    TableHockeyPort& tableHockey() const { return need(wiring.tableHockey, "table hockey"); }

    // A control of the rink window; a missing one is a bug.
    Control& c(const std::string& name, int index = -1) const { return window.control(name, index); }
    // Int(n) of the one random source: 1..n with equal chances.
    int Int(int n) const { return platform.random().Int(n); }
    double Rnd() const { return platform.random().Rnd(); }
    void play(std::string_view cue, SoundMode mode = SoundMode::Async) const { platform.playCue(cue, mode); }
    // Another window, only when it is loaded (looking never loads a window).
    Window* find(const std::string& name) const { return platform.find(name); }

  private:
    template <class T> static T& need(T* wired, const char* what) {
        if (!wired) throw std::logic_error(std::string("the rink window never wired ") + what);
        return *wired;
    }
};

} // namespace rondor

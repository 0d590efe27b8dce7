#pragma once
// HockeyRDForm, the rink window: the match. This class only assembles the
// window: it creates the timers, asks each concern to lay out its controls,
// builds the concerns around one shared RinkContext, and publishes the public
// procedures by name. The rules themselves live in the concerns' own files.

#include "core/rink_context.h"
#include "core/rink_timers.h"
#include "core/window_names.h"
#include "platform/window.h"

#include <memory>

namespace rondor {

class Game;
class Lifecycle;
class ShuffleShow;
class Dealing;
class NextOptionsPanel;
class PlayerPlay;
class Resolution;
class TurnFlow;
class ComputerPacing;
class ComputerDiscard;
class Teammates;
class PuckTiming;
class Penalties;
class TableHockey;
class RinkKeyboard;

class RinkWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::rink;

    RinkWindow(Platform& platform, Game& game);
    ~RinkWindow() override;

    RinkContext& context() { return ctx_; }
    Game& game() { return game_; }

    // The concerns, for the tests and the console.
    Lifecycle& lifecycle();
    ShuffleShow& shuffle();
    Dealing& dealing();
    NextOptionsPanel& options();
    PlayerPlay& play();
    Resolution& resolution();
    TurnFlow& turn();
    ComputerPacing& computer();
    ComputerDiscard& computerDiscard();
    Teammates& teammates();
    PuckTiming& puck();
    Penalties& penalties();
    TableHockey& tableHockey();
    RinkKeyboard& keyboard();

  private:
    Game& game_;
    RinkContext ctx_;
    std::unique_ptr<RinkTimers> timers_;
    struct Concerns;
    std::unique_ptr<Concerns> concerns_;
};

} // namespace rondor

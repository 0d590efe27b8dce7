#pragma once
// FormCountDown, the warm-up before the first match of a run: it loads the rink
// behind its back, counts 6 down to 1, starts the period one second before it
// closes, and goes as the rink comes up. Later matches do without it.
//
// The steps are the game's; the window's own dress (its fonts beyond size and
// colour) grows with the start window.

#include "core/window_names.h"
#include "platform/window.h"

namespace rondor {

class Game;

class CountdownWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::countdown;

    CountdownWindow(Platform& platform, Game& game);

    int counter() const { return counter_; }

  private:
    void step();

    Game& game_;
    int counter_ = 9;
};

} // namespace rondor

#pragma once
// FrmPeriod, the intermission: it opens when the period, and with it the match,
// is over, and shows the two team names. Loaded once, hidden, at start-up, it
// stays loaded for the whole run.
//
// What it has today: its controls and timers, the names put there by the rink's
// status-message timer. Still to come with the intermission's own rules: the
// period summary in `LblPeriod`, the picture stores other windows copy from,
// the replay, table-hockey and exit commands, and the ticks of `TimerButonAnim`
// and `TimerRevanche`.

#include "platform/window.h"

namespace rondor {

class Game;

class IntermissionWindow : public Window {
public:
    static constexpr const char* windowName = "FrmPeriod";

    IntermissionWindow(Platform& platform, Game& game);

private:
    Game& game_;
};

} // namespace rondor

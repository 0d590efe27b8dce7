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

#include "core/ports.h"
#include "core/window_names.h"
#include "platform/window.h"

namespace rondor {

class Game;

class IntermissionWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::intermission;

    IntermissionWindow(Platform& platform, Game& game);

  private:
    Game& game_;
};

// The intermission as the match reaches it: the window is found (or loaded)
// by this object, never by the match's own code.
class IntermissionHost final : public IntermissionPort {
  public:
    explicit IntermissionHost(Platform& platform) : platform_(platform) {}

    void stopReplayOffer() override;
    void setButtonAnimation(bool run) override;
    void setButtonAnimationInterval(int ms) override;
    void openAfterPeriod(std::string_view playerTeam, std::string_view computerTeam,
                         std::string_view summary) override;
    void hide() override;

  private:
    Platform& platform_;
};

} // namespace rondor

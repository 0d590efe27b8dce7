#pragma once
// FrmPeriod, the intermission: it opens when the period, and with it the match,
// is over, and shows the two team names. Loaded once, hidden, at start-up, it
// stays loaded for the whole run.
//
// What it has today: its controls and timers, the period's sentence and the
// names put there as the match reaches it, "Encore une Partie" (three seconds
// later the next match), and the shared button animation (`TimerButonAnim`) on
// the rink's commands. Still to come: the picture stores other windows copy
// from, table hockey, the exit, the main menu's warnings on `TimerRevanche`.

#include "core/ports.h"
#include "core/window_names.h"
#include "platform/window.h"

namespace rondor {

class Game;

class IntermissionWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::intermission;

    IntermissionWindow(Platform& platform, Game& game);

    // "Encore une Partie", and three seconds later the next match.
    void PlayAgain();
    void ReplayTick();
    // "X": the exit confirmation.
    void Leave();
    // One frame of the shared button animation on the command under the pointer.
    void ButtonAnimationTick();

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

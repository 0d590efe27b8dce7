#pragma once
// FrmPeriod, the intermission: it opens when the period, and with it the match,
// is over, and shows the two team names. Loaded once, hidden, at start-up, it
// stays loaded for the whole run.
//
// Besides its own screen it serves the whole run: the picture stores other
// windows copy from, the end of the start window's loading
// (`TimerPicLibrary`), the shared button animation (`TimerButonAnim`), and the
// 3000 ms timer `TimerRevanche` that takes the main menu's warnings down and
// leads on to the menu three seconds after "Encore une Partie". Its
// table-hockey button offers that game on the rink.

#include "core/ports.h"
#include "core/window_names.h"
#include "platform/window.h"

namespace rondor {

// The intermission's look, which the record of matches shares.
namespace intermission_look {
inline constexpr Colour windowColour = 0x00C00000; // dark blue
inline constexpr Colour stripColour = 0x00DB59C8;  // the magenta title strip
inline constexpr Colour cyan = 0x00FFFF00;
inline constexpr Colour darkYellow = 0x0000C0C0;
} // namespace intermission_look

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
    // "Jouez au Hockey de Table": the game is offered on the rink.
    void OfferTableHockey();
    // The start window's open marker (the tooltip of `ImgBtnGrn`).
    void setStartWindowOpen(bool open);
    void PictureLibraryTick();
    // The main menu's warnings come down 3000 ms later, on this window's timer.
    void startMenuWarningDelay();
    // One frame of the shared button animation on the command under the pointer.
    void ButtonAnimationTick();

    // Where the pointer is in the lower part: one of the two framed pictures
    // of the names panel, the replay command, the table-hockey button, elsewhere.
    enum class LowerSpot { wins, played, replay, tableHockey, rest };
    void HoverLower(LowerSpot spot);

  private:
    void addPictureStores();
    void wireLowerHover();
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
    void showAgain() override;

  private:
    Platform& platform_;
};

} // namespace rondor

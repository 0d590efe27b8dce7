#pragma once
// FrmActualCards, the card detail window: the card the card table chose, in
// large. "Détails" widens the window over four labels that tell how a card is
// read; "Détails FIN" narrows it again. Four small figures take turns running
// round the card's border. The card table sets the picture and the caption and
// makes the caption blink.

#include "core/window_names.h"
#include "platform/window.h"

#include <string_view>

namespace rondor {

class Game;

namespace card_details {
inline constexpr std::string_view designCaption = "Comptes";
// Outer sizes: the card alone, and the card with the four labels beside it.
inline constexpr double narrowWidth = 2340;
inline constexpr double wideWidth = 4035;
inline constexpr double outerHeight = 4650;
inline constexpr double innerHeight = 4245;
inline constexpr double figureSide = 480;
inline constexpr double figureStep = 80;
inline constexpr int figureMs = 60;
} // namespace card_details

class CardDetailsWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::cardDetails;

    CardDetailsWindow(Platform& platform, Game& game);

    void ShowDetails(); // "Détails"
    void HideDetails(); // "Détails FIN"
    void FigureTick();  // Timer1

    // Whose leg of the run it is.
    enum class Leg { skater, puckHandler, player, scorer };
    Leg leg() const { return leg_; }

  private:
    Game& game_;
    Leg leg_ = Leg::skater;
};

} // namespace rondor

#pragma once
// The player's two yes/no questions on the rink.
//
// The discard question ("  DÉBARRAS  ", " êtes-vous absolument certain ?")
// opens when the player right-clicks a hand card before playing in the turn.
// "OUI" throws the card onto the discard pile instead of playing: the slot is
// played (66), the clock takes its step and the play passes to the computer
// (the stall rule may call a bench penalty instead). "NON" puts the card back.
// So a hand with no legal card always has a way on.
//
// The period-card question ("  PÉRIODE fin ", "UTILISER MAINTENANT?") opens
// when the player double-clicks the period card. "OUI" ends the period at
// once (the intermission follows when the message comes down); "NON" leaves
// the card in the hand and the match as it was.

#include "core/rink_context.h"

#include <string_view>

namespace rondor {

namespace question_text {
inline constexpr std::string_view discardCaption = "  DÉBARRAS  ";
inline constexpr std::string_view discardQuestion = " êtes-vous absolument certain ?";
inline constexpr std::string_view periodCaption = "  PÉRIODE fin ";
inline constexpr std::string_view periodQuestion = "UTILISER MAINTENANT?";
inline constexpr std::string_view yes = "OUI";
inline constexpr std::string_view no = "NON";
// The picture of a yes/no button at rest.
inline constexpr int restingButton = 2;
} // namespace question_text

// A question shows or goes: its frame, and the flag the rules read.
void showDiscardQuestion(RinkContext& ctx, bool shown);
void showPeriodQuestion(RinkContext& ctx, bool shown);

class YesNoQuestions {
  public:
    explicit YesNoQuestions(RinkContext& ctx);

    // Gives the four answers their handlers and publishes them by name.
    void build();

    // The discard question's answers.
    void DiscardYes();
    void DiscardNo();
    // The period-card question's answers.
    void PeriodCardYes();
    void PeriodCardNo();

  private:
    bool playerBoxTurnWaits(const RinkState& r) const;
    RinkContext& ctx_;
};

} // namespace rondor

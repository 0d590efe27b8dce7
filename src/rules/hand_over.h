#pragma once
// Who plays next: the end of a turn, the penalised side's turns, the next
// play offered to the player or the computer, and the player's prompt,
// "JOUÉZ, " and the team name with the legal cards glowing. The played card's
// resolution and what follows it have rooms of their own (resolution.h,
// after_card.h); the hand-over is the port through which the rest of the rink
// reaches them.
//
// A turn is at most three cards by one side. It passes after the third card
// (unless that card scored), after a play from the teammates' row, after a
// goal (the side that conceded faces off at centre ice) and when the player
// gives the play away.

#include "core/rink_context.h"
#include "core/tokens.h"
#include "rules/after_card.h"
#include "rules/resolution.h"

namespace rondor {

class TurnFlow final : public TurnPort {
  public:
    TurnFlow(RinkContext& ctx, Resolution& resolution, AfterCard& afterCard);

    // Publishes the procedures by name.
    void build();

    void ResolvePlayedCard() override;
    void RefereeRemark() override;
    void ChooseCardSoundCue() override;
    // Who plays next.
    void HandOverTurn() override;
    void passTurnTo(PlaySide to) override;
    void goalScoredBy(PlaySide scorer) override;
    void openPeriodWith(PlaySide home) override;
    void PromptPlayerTurn() override;

    void hideValidMarks() override;
    // The button animation of the hovered command (the teammate button's).
    void startButtonAnimation(bool run) override;
    void hideTeammateButton() override;

  private:
    RinkContext& ctx_;
    Resolution& resolution_;
    AfterCard& afterCard_;
};

} // namespace rondor

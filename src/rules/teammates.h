#pragma once
// The player's teammates: the button " Jouer Équipier" (`LblEndTurn`) asks
// them to play one of their eight cards (hand slots 17..24) as the player's
// next card. They decide by themselves (teammates_decision.h): they play a
// legal card (which ends the player's turn), decline with a remark of the
// team, play the period card, or cannot: then they make an excuse and throw
// a card away when the player has not played yet, or praise the player and
// end the turn when he has.

#include "core/rink_context.h"

namespace rondor {

class PlayerPlay;

class Teammates {
  public:
    Teammates(RinkContext& ctx, PlayerPlay& play);

    // Gives the button its click and publishes the procedures by name.
    void build();

    // `LblEndTurn` Click: the player asks the teammates.
    void EndTurnClick();
    // The teammates throw one of their cards away.
    void TeammatesDiscard();

  private:
    void playMateCard(int slot);
    void playPeriodCard(int slot);
    void showQuip(std::string_view text, double left);
    RinkContext& ctx_;
    PlayerPlay& play_;
};

} // namespace rondor

#pragma once
// How the player uses the eight cards of the hand: hovering a card tells what
// it is (and, for a penalty card, whom the penalty would hit) and lights the
// legal cards; pressing picks it up; dragging it onto the rink or
// double-clicking it plays it; a right click asks to discard it.
//
// A card is accepted only when its number is among entries 1..10 of the next
// options and the player has played fewer than three cards this turn. A
// refused card opens the "Prochaines Options" panel beside it, so that the
// player sees what would have been legal, and the hand stays as it was.

#include "core/rink_context.h"
#include "rules/hand_animations.h"

#include <string_view>

namespace rondor {

namespace play_text {
inline constexpr std::string_view penaltyTo = "Pénalité à ";
inline constexpr std::string_view alreadyPlayed =
    "vous avez déjà joué, donc, ne pouvez pas jeters de cartes...";
inline constexpr std::string_view losing = "Vous PERDEZ ce match en ce moment ...";
inline constexpr std::string_view winning = "Vous GAGNEZ ce match en ce moment ...";
inline constexpr std::string_view level = "Ce match est à égalité en ce moment ...";
inline constexpr std::string_view teammateCaption = " Jouer Équipier";
} // namespace play_text

// The most cards one side may play in a turn.
inline constexpr int cardsPerTurn = 3;

class PlayerPlay {
  public:
    explicit PlayerPlay(RinkContext& ctx);

    // Lays out the valid marks and the flight picture, gives the hand its
    // handlers and the card flight its tick, publishes the procedures by name.
    void build();

    // ---- the hand's events (slot 1..8) ---------------------------------------------------
    void CardMouseMove(int slot, const MouseArgs& args);
    void CardMouseDown(int slot, const MouseArgs& args);
    void CardMouseUp(int slot, const MouseArgs& args);
    void CardDblClick(int slot);
    void FrameMouseMove(int slot);
    void FrameMouseDown(int slot);

    // Counts an accepted card and sends it to its resolution.
    void CountPlayerPlay();
    // The player gives the play away (the teammates' play ends the turn so).
    void EndPlayerTurn();
    // `TimerFlyGoodCrd`: the played card shrinks into the middle of its frame.
    void FlyPlayedCardTick();

    // Whether the card would be accepted now.
    bool accepts(int cardNumber) const;
    // The slot being dragged (0 for none) and the hand slot hovered last.
    int draggedSlot() const { return dragSlot_; }
    int hoveredSlot() const { return hoveredSlot_; }

  private:
    void hover(int slot);
    void requestDiscard(int slot);
    void playCard(int slot);
    void acceptCard(int slot);
    void showStanding();
    void returnToFrame(int slot);
    void endDrag();
    bool newCardsTurning() const;

    RinkContext& ctx_;
    TimerHandle dragIcons_, dragIcons2_, cardIcon_, flyTimer_;
    HandAnimationState animation_;
    int dragSlot_ = 0;
    double grabX_ = 0, grabY_ = 0;
    bool dragMoved_ = false;
    int hoveredSlot_ = 0;
};

} // namespace rondor

#pragma once
// What follows a discard, by either side: the books of the discarded cards,
// the stall rule, and the turn handed to the other side.
//
// The stall rule: a side that discards instead of answering the card in play
// stalls the game. The stall count goes up by one for each discard while the
// same card stays in play with nothing resolved in between, and no penalty is
// in force; a discard while the penalty shot is in play never counts. When
// the count reaches the period's limit (8..13), a bench penalty is called: on
// the side that holds a card answering the card in play (the other side of
// the one that played it), or, when it holds none, on the side that played
// the card. After a first stall penalty a later one may be forgiven.

#include "core/path_names.h"
#include "core/rink_context.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace rondor {

namespace discard_text {
// The bench penalties: the penalty (whose name the referee shows), the short
// name of the rink's tooltip ("Pénalité " and the short name).
inline constexpr std::string_view penaltyTip = "Pénalité ";
struct BenchPenaltyName {
    CalledPenalty penalty;
    std::string_view shortName;
    double points; // the size of the name by the referee
    constexpr std::string_view name() const { return tokenText(penalty); }
};
inline constexpr BenchPenaltyName delayOfGame{CalledPenalty::delayOfGame, "Délai de Match", 12};
inline constexpr BenchPenaltyName misconduct{CalledPenalty::misconduct, "INCONDUITE", 14};
inline constexpr BenchPenaltyName holding{CalledPenalty::holding, "RETENIR", 14};
inline constexpr BenchPenaltyName highSticking{CalledPenalty::highSticking, "BÂTON ÉLEVÉ", 12};
inline constexpr BenchPenaltyName tooManyMen{CalledPenalty::tooManyMen, "Trop d'Hommes", 12};
} // namespace discard_text

namespace stall_rule {

// What the stall list of the card in play depends on.
struct StallSituation {
    int cardInPlay = 0;          // the number of `playedCardCode`; 0 for none (the opening "NZCI")
    ZoneMarker skaterZone = ZoneMarker::none; // the puck's zone, seen from the side that played the card
    PathName pathName = PathName::NoPuckMove; // `puckPathName`
    std::string_view previousCardCode;
    PuckZone previousPuckZone = PuckZone::neutral;
};

// The 16 options (entries 1..16, entry 0 unused) that would have answered the
// card in play, filled as the next options are: every empty entry takes
// entry 1. All empty for a card with no list.
using StallList = std::array<std::int16_t, 17>;
StallList stallOptions(const StallSituation& s);

// The zone of the puck as the side that played the card sees it: the zone it
// attacks ("OZ"), the one it defends ("DZ"), the neutral zone ("NZ"); none
// for no side.
ZoneMarker skaterZone(PuckZone puckZone, PlaySide side, PeriodParity parity);

// The limit of the stall count after a stall penalty, from Int(12).
int stallLimitAfterPenalty(int draw);

// Whether a bench penalty for this card in play is a delay of game (the name
// is then not drawn).
bool delayOfGameCard(std::string_view code);

} // namespace stall_rule

class Discards {
  public:
    explicit Discards(RinkContext& ctx);

    // Publishes the procedures by name.
    void build();

    // After the clock's step of a discard: the discard's books (`lastDiscardCode`
    // holds the code the discarding side threw, `discardMarker` says which
    // side), the stall rule, and the turn to the other side, or the stall
    // penalty.
    void AfterDiscard();
    // The stall penalty: the face-off spot, the penalty's name and cue, the
    // next stall limit, the turn to the other side of the discarder; then the
    // penalties show and serve it.
    void CallStallPenalty();

  private:
    void handTurnOn(bool computerDiscarded, bool runHandOver);
    RinkContext& ctx_;
};

} // namespace rondor

#pragma once
// The computer's discard: when it has no card to play it throws one away,
// from its hand or from its teammates' row, by the quotas of its style and the
// kinds already out of play.
//
// The choice is a pure function of the row and the few things it reads
// (`chooseComputerDiscard`); the procedures gather those, draw what must be
// drawn, and write the discard into the match. The discard is then shown by
// the card-slide timer: the pacing starts it and, on its tick, hands it back
// here (`ShowComputerDiscard`), which runs the clock's step of a discard and
// so the discard's books and the hand-over.

#include "core/match_state.h"
#include "core/rink_context.h"

#include <array>
#include <optional>
#include <string_view>

namespace rondor {

namespace computer_discard {

// Which rule picked the position (for the tests and the console).
enum class Rule {
    none,
    penaltyCards,
    threeOfAKind,
    protectedPair,
    otherPair,
    quota,
    classB,
    classA,
    classC,
    lastResort
};

// What the choice reads. Positions 1..8 of the row; a played position holds 66
// (or 0 before the deal) and never takes part.
struct DiscardInput {
    std::array<int, 9> row{};           // entry 0 unused
    std::optional<ComputerTeamId> team; // of `computerTeamName`; none for another name
    int periodNumber = 1;
    PeriodParity parity = PeriodParity::none;
    ComputerStyle playStyle = ComputerStyle::none; // one way or two
    std::string_view lastDiscardCode; // `computerLastDiscardCode`
    OneBased<ByteCounter, 27> kindCounts{};
    OneBased<ByteCounter, 18> quotas{}; // `computerStyleParams`
};

struct DiscardChoice {
    int position = 0; // 1..8; 0 when the last resort must draw
    Rule rule = Rule::none;
};

// The rules in their order, up to the last resort (position 0).
DiscardChoice chooseComputerDiscard(const DiscardInput& in);

// The last resort: draw (1..n, n the positions holding a card) names the
// draw-th position holding a card. 0 when the row holds none.
int lastResortPosition(const std::array<int, 9>& row, int draw);
int cardsInRow(const std::array<int, 9>& row);

} // namespace computer_discard

class ComputerPacing;

class ComputerDiscard {
  public:
    explicit ComputerDiscard(RinkContext& ctx);

    // Gives the discard its timers' ticks and publishes the procedures by name.
    void build();
    // The pacing owns the card-slide timer that shows the discard.
    void setPacing(ComputerPacing& pacing) { pacing_ = &pacing; }

    // The computer must discard: from its hand (slots 9..16) or from its
    // teammates' row (slots 25..32).
    void ComputerDiscardHand();
    void ComputerDiscardMates();

    // The card-slide timer's tick while a discard waits to be shown
    // (`computerDiscardShow`): the pile shows the card, then the clock's step
    // of a discard follows. False when no discard waits.
    bool ShowComputerDiscard();

  private:
    void discardFrom(int firstSlot, int usedOffset);
    RinkContext& ctx_;
    ComputerPacing* pacing_ = nullptr;
};

} // namespace rondor

#pragma once
// The computer's discard: when it has no card to play it throws one away,
// from its hand or from its teammates' row, by the quotas of its style and the
// kinds already out of play.

#include "core/rink_context.h"

namespace rondor {

class ComputerDiscard {
  public:
    explicit ComputerDiscard(RinkContext& ctx);

    // Gives the discard its timers' ticks and publishes the procedures by name.
    void build();

    // The computer must discard: from its hand (slots 9..16) or from its
    // teammates' row (slots 25..32).
    void ComputerDiscardHand();
    void ComputerDiscardMates();

  private:
    RinkContext& ctx_;
};

} // namespace rondor

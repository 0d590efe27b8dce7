#pragma once
// The period clock: "20 : 00" down to "00 : 00" in steps of ten seconds
// (`clockUnits`, 120 at the drop), shown in `LblTime`. It does not run in real
// time: it moves one step for every card played or discarded, by either side.
//
// Above 9:10 a step is ten seconds, twenty while a penalty is given or taken;
// at 9:10 or 9:00 the clock is set to the cards left in the deck, so that the
// clock and the deck run out together; below 9:00 a step is ten seconds
// again. The clock never goes below "00 : 00" and never ends the period (the
// period card and the deck do).
//
// The ice wears with the clock: with the aged ice, every refill of the
// player's hand dresses the rink after the time left.

#include "core/rink_context.h"

#include <string>

namespace rondor {

class GameClock {
  public:
    explicit GameClock(RinkContext& ctx);

    // "mm : ss" for a number of ten-second units.
    static std::string clockText(int units);
    // One step of the clock from `units`: `penaltyTime` while a penalty is
    // given or taken, `cardsLeft` the cards still in the deck. The one rule
    // of both steps below.
    static int clockAfterStep(int units, bool penaltyTime, int cardsLeft);
    // The aged-ice picture (1..7) for the time left; 0 where the ice keeps the
    // picture it has (above 16:20).
    static int agedIceShade(int units);

    // The clock's step for a played card (the first step of the resolution's
    // end). A penalty card never reaches it.
    void stepForCard();
    // The clock's step after a discard (the player's, the teammates' or the
    // computer's); with a discard pending, the discard's bookkeeping and the
    // stall rule follow (Discards::AfterDiscard).
    void RunClockStep();
    // The ice after a refill of the player's hand, with the aged ice chosen.
    void applyIceWear();

  private:
    void step();
    RinkContext& ctx_;
};

} // namespace rondor

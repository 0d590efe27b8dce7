#pragma once
// The game clock: "10 : 00" down to "00 : 00" in steps of ten seconds, one
// unit a step (`clockUnits`, 60 at the drop), shown in `LblTime`.

#include "core/rink_context.h"

#include <string>

namespace rondor {

class GameClock {
  public:
    explicit GameClock(RinkContext& ctx);

    // "mm : ss" for a number of ten-second units.
    static std::string clockText(int units);

    // The clock's step for a played card: one step of ten seconds, two while a
    // penalty runs above 9:10; at 9:00 or 9:10 the clock takes the cards left
    // in the deck; never below "00 : 00".
    void stepForCard();

    // The clock after a discard. Not built yet: a discard costs no time and
    // the stall rule is not kept, so the game goes on as before the discard.
    void RunClockStep();
    // The ice wears as the period runs. Not built yet: the ice keeps its look.
    void applyIceWear();

  private:
    RinkContext& ctx_;
};

} // namespace rondor

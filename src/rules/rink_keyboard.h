#pragma once
// The rink's keyboard: every key of the rink's key table (rink_keys.h) does
// what the click on its control does, through the platform's click, so that a
// key for a control a person could not click does nothing. The digits choose
// a card of the hand, marked on the card (`Control::focusMark`); Enter and J
// then play it or ask to throw it away, as a double click and a right click do.

#include "core/rink_context.h"
#include "platform/keys.h"

namespace rondor {

class RinkKeyboard {
  public:
    explicit RinkKeyboard(RinkContext& ctx);

    // Gives the rink window its key handler.
    void build();

    // A key pressed on the rink.
    void KeyPress(Key key, int shift);
    // The hand slot chosen by a digit (1..8), or 0.
    int chosenSlot() const { return chosen_; }

  private:
    void choose(int slot);
    Control* chosenCard() const;

    RinkContext& ctx_;
    int chosen_ = 0;
};

} // namespace rondor

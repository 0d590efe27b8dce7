#include "opponent/computer_discard.h"

namespace rondor {

ComputerDiscard::ComputerDiscard(RinkContext& ctx) : ctx_(ctx) {}

void ComputerDiscard::build() {
    Window& w = ctx_.window;
    w.addProcedure("ComputerDiscardHand", [this] { ComputerDiscardHand(); });
    w.addProcedure("ComputerDiscardMates", [this] { ComputerDiscardMates(); });
}

// Not built yet: the computer's discard comes with its choice of cards. Until
// then nothing is thrown away and the turn is not touched.
void ComputerDiscard::ComputerDiscardHand() {}
void ComputerDiscard::ComputerDiscardMates() {}

} // namespace rondor

#pragma once
// The mark of a penalised side's turn in the box: the typed field the rules
// read (`RinkState::boxTurnMark`) and the tag of the played card's picture
// `ImgPlayedPlyr`, which the console and the match traces print. Written
// together, here only.

#include "core/rink_context.h"

namespace rondor {

void setBoxTurnMark(RinkContext& ctx, BoxTurnMark mark);

} // namespace rondor

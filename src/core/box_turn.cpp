/*
 * Stores the penalised side's box-turn mark in the rink state and writes its word onto the played
 * card picture's tag.
 */
#include "core/box_turn.h"

#include "core/rink_layout.h"

namespace rondor {

void setBoxTurnMark(RinkContext& ctx, BoxTurnMark mark) {
    ctx.rink.boxTurnMark = mark;
    setTag(ctx.window, rink_controls::ImgPlayedPlyr, tokenText(mark));
}

} // namespace rondor

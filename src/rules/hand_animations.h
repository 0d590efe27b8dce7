#pragma once
// The hand's small animations: while the pointer is over a hand card the
// teammate button calls for the puck, the cursor over the cards turns, the
// valid marks glow and the hovered legal card is framed (`TimerCardIcoAnim`);
// while a card or a frame is held, its drag icon turns (`TimerDragIco` and
// `TimerDragIco2`, which take turns).

#include "core/rink_context.h"

namespace rondor {

struct HandAnimationState {
    int cursorFrame = 0; // 1..6
    int lightFrame = 0;  // 1..2
    int dragFrame = 0;   // 0..5
};

// One tick of the card-icon animation; `hoveredSlot` is the hand slot under the pointer.
void cardIconTick(RinkContext& ctx, HandAnimationState& s, int hoveredSlot);
// One step of the drag icon; true when the other timer is to take the next step.
void dragIconTick(RinkContext& ctx, HandAnimationState& s);

} // namespace rondor

#pragma once
// The rink's small lights that go with the puck: the face-off zoom (the rings
// closing on an end-zone dot, `TimerSLPandWS2`), the green ring shrinking
// round the scorer's score after a goal (the same timer), and the blink of
// the puck carrier's icon, the new-cards label and the puck's border
// (`TimerSmPicBk1` and `TimerSmPicBk2`, which take turns).

#include "core/rink_context.h"
#include "core/rink_timers.h"

namespace rondor {

class PuckFlashes {
  public:
    PuckFlashes(RinkContext& ctx, TimerHandle& flash, TimerHandle& blink, TimerHandle& blink2,
                TimerHandle& settle);

    // Gives the three timers their ticks.
    void build();
    // The zoom starts again from its largest ring.
    void restartZoom();

    void flashTick();
    void blinkTick(bool first);

  private:
    void zoomStep();
    void scorerRingStep();

    RinkContext& ctx_;
    TimerHandle& flash_;
    TimerHandle& blink_;
    TimerHandle& blink2_;
    TimerHandle& settle_;
    int zoomRingStep_ = 13;
    bool carrierAlternate_ = false;
};

} // namespace rondor

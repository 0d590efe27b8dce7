#pragma once
// The rink's small lights that go with the puck: the face-off zoom (the rings
// closing on an end-zone dot, `TimerSLPandWS2`), the green ring shrinking
// round the scorer's score after a goal (the same timer), and the blink of
// the puck carrier's icon, the new-cards label and the puck's border
// (`TimerSmPicBk1` and `TimerSmPicBk2`, which take turns).

#include "core/rink_context.h"
#include "core/rink_timers.h"
#include "core/timer_jobs.h"

namespace rondor {

// The shows of the flash timer: the goal's scorer ring first (the goal
// borrows the timer), then the face-off zoom.
enum class FlashJob { scorerRing, faceOffZoom };

class PuckFlashes {
  public:
    PuckFlashes(RinkContext& ctx, TimerHandle& flash, TimerHandle& blink, TimerHandle& blink2,
                TimerHandle& settle);

    // Gives the three timers their ticks.
    void build();
    // The zoom starts again from its largest ring.
    void restartZoom();
    // The goal's scorer ring shrinks with the flash timer's ticks at this pace.
    void startScorerRing(int ms);
    // The zoom's rings go, one a tick of the flash timer at its pace.
    void startZoom();
    // The flash stops, with whatever show it carried.
    void stopFlash();

    void flashTick();
    void blinkTick(bool first);

  private:
    AfterStep zoomStep();
    AfterStep scorerRingStep();

    RinkContext& ctx_;
    TimerHandle& flash_;
    TimerHandle& blink_;
    TimerHandle& blink2_;
    TimerHandle& settle_;
    TimerJobs<FlashJob, 2> flashJobs_;
    int zoomRingStep_ = 13;
    bool carrierAlternate_ = false;
};

} // namespace rondor

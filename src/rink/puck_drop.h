#pragma once
// The puck drop at a face-off (`TimerPTY2`): the centre puck mark falls into
// the face-off circle, which blinks while the puck is high. On the player's
// face-off the drop repeats until the player plays; on the computer's it is
// shown as often as the drop target drawn for the face-off, and its end ends
// the computer's step and hands the turn on.
//
// STAND-IN for the end-zone face-off: until the zoom's flash and settle run,
// the drop's tick stands in for them, and one tick is one shown zoom.

#include "core/rink_context.h"

namespace rondor {

class PuckDrop {
  public:
    explicit PuckDrop(RinkContext& ctx);

    // Claims the drop's timer, gives it its tick and publishes `FaceOffDropDone`.
    void build();

    void start();
    void stop();
    bool running() const { return timer_.enabled(); }

    // One step of the drop.
    void DropTick();
    // The end of one drop: again, or the face-off is over and the turn goes on.
    void FaceOffDropDone();

  private:
    RinkContext& ctx_;
    TimerHandle timer_;
};

} // namespace rondor

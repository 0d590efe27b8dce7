#pragma once
// STAND-INS for the concerns of the match that are not built yet. Each keeps
// the match playable in the simplest honest way and says what it does not do.

#include "core/ports.h"
#include "core/rink_timers.h"

namespace rondor {

// No penalty is served: the hand-over goes on as if no side were penalised.
// The penalty show's timer is held here, stopped, until the penalties exist.
class NoPenaltySteps final : public PenaltyPort {
  public:
    void build(RinkTimers& timers) { show_ = timers.claim(RinkTimer::TimerPTY, TimerOwner::penalties); }
    bool servesPenalties() const override { return false; }
    void RunPenaltyStep() override {}
    void stopPenaltyShow() override { show_.stop(); }

  private:
    TimerHandle show_;
};

} // namespace rondor

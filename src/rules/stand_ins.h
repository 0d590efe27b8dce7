#pragma once
// STAND-INS for the concerns of the match that are not built yet. Each keeps
// the match playable in the simplest honest way and says what it does not do.

#include "core/ports.h"
#include "core/rink_context.h"
#include "core/rink_timers.h"
#include "core/tokens.h"

#include <string>

namespace rondor {

// No goal is ever scored: a scoring card ends the turn like any other card.
class NoGoals final : public GoalPort {
  public:
    bool scoresGoals() const override { return false; }
    void ScoreGoal() override {}
    bool goalShowPass() override { return false; }
};

// No penalty is served: the hand-over goes on as if no side were penalised.
// The penalty show's timer is held here, stopped, until the penalties exist.
// A bench penalty is neither counted nor shown: it ends as it is called, and
// the side to play is prompted at once.
class NoPenaltySteps final : public PenaltyPort {
  public:
    void build(RinkContext& ctx) {
        ctx_ = &ctx;
        show_ = ctx.timers().claim(RinkTimer::TimerPTY, TimerOwner::penalties);
    }
    bool servesPenalties() const override { return false; }
    void RunPenaltyStep() override {}
    void stopPenaltyShow() override { show_.stop(); }
    void CallBenchPenalty(const BenchPenalty&) override {
        RinkState& r = ctx_->rink;
        r.penaltyState = std::string(tokens::finiPuni);
        r.penaltyTimeMarker = std::string(tokens::na);
        ctx_->turn().HandOverTurn();
    }

  private:
    RinkContext* ctx_ = nullptr;
    TimerHandle show_;
};

} // namespace rondor

#pragma once
// STAND-INS for the concerns of the match that are not built yet. Each keeps
// the match playable in the simplest honest way and says what it does not do.

#include "core/ports.h"

namespace rondor {

// No goal is ever scored: a scoring card ends the turn like any other card.
class NoGoals final : public GoalPort {
  public:
    bool scoresGoals() const override { return false; }
    void ScoreGoal() override {}
    bool goalShowPass() override { return false; }
};

} // namespace rondor

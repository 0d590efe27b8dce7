#pragma once
// A hand-over that only counts: the tests that wire it see how often a
// concern handed the turn over, with nothing else of the turn moving.

#include "core/ports.h"

namespace rondor::testing {

struct CountingTurns final : TurnPort {
    int handOvers = 0;
    void ResolvePlayedCard() override {}
    void RefereeRemark() override {}
    void ChooseCardSoundCue() override {}
    void HandOverTurn() override { ++handOvers; }
    void PromptPlayerTurn() override {}
    void startButtonAnimation(bool) override {}
    void hideTeammateButton() override {}
    void hideValidMarks() override {}
};

} // namespace rondor::testing

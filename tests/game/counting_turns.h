#pragma once
// A hand-over that only counts: the tests that wire it see how often a
// concern handed the turn over, with nothing else of the turn moving. The
// turn itself still changes when a concern passes it (once `rink` is given).

#include "core/match_state.h"
#include "core/ports.h"

namespace rondor::testing {

struct CountingTurns final : TurnPort {
    int handOvers = 0;
    RinkState* rink = nullptr;
    void ResolvePlayedCard() override {}
    void RefereeRemark() override {}
    void ChooseCardSoundCue() override {}
    void HandOverTurn() override { ++handOvers; }
    void PromptPlayerTurn() override {}
    void startButtonAnimation(bool) override {}
    void hideTeammateButton() override {}
    void hideValidMarks() override {}
    void passTurnTo(PlaySide to) override { set(to); }
    void goalScoredBy(PlaySide scorer) override {
        set(isPlayerSide(scorer) ? PlaySide::playerScored : PlaySide::computerScored);
    }
    void openPeriodWith(PlaySide home) override { set(home); }

  private:
    void set(PlaySide side) {
        if (rink) setTurnForSituation(rink->turnSide, side);
    }
};

} // namespace rondor::testing

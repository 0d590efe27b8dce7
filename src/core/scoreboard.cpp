#include "core/scoreboard.h"

namespace rondor {

void CreditShot(MatchState& state, std::string_view side) {
    ProgramState& p = state.program;
    if (isHomeSide(p, side))
        p.homeShots += 1;
    else
        p.visitorShots += 1;
    state.rink.periodShots += 1.0;
}

void CreditPenalty(MatchState& state, std::string_view side) {
    ProgramState& p = state.program;
    if (isHomeSide(p, side))
        p.homePenalties += 1;
    else
        p.visitorPenalties += 1;
}

} // namespace rondor

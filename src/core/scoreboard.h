#pragma once
// The crediting rule of the scoreboard: an event of a team counts in the home
// column when that team is the home team, in the visitor column otherwise.

#include "core/match_state.h"

#include <string_view>

namespace rondor {

// A shot on goal for the side ("PlyrTurn" or "CompTurn"): its team's column,
// and the period's shot count.
void CreditShot(MatchState& state, std::string_view side);

// A penalty against the side ("PlyrTurn" or "CompTurn"): its team's column.
void CreditPenalty(MatchState& state, std::string_view side);

} // namespace rondor

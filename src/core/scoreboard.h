#pragma once
// The score and the scoreboard.
//
// The crediting rule, for goals, shots and penalties alike: an event of a team
// counts in the home column when that team is the home team (`homeTeamName`),
// in the visitor column otherwise.
//
// The board `FrameScrBoard` has its home column on the left when the home team
// attacks the right-hand goal in this period (title "  DOMICILE     VISITEUR"),
// on the right otherwise; the count labels move to their team's column. The
// goals of a column are its team's score.

#include "core/match_state.h"
#include "platform/window.h"

#include <string_view>

namespace rondor {

enum class BoardColumn { home, visitor };

// The column an event of the side counts in ("PlyrTurn"/"GoalPlyr" for the
// player's team, "CompTurn"/"GoalComp" for the computer's).
BoardColumn creditedColumn(const ProgramState& program, PlaySide side);

// A shot on goal for the side: its team's column, and the period's shot count.
void CreditShot(MatchState& state, PlaySide side);

// A penalty for the side's team: its column's penalty count. The caller counts
// the period's penalty (`periodPenalties`) with the penalty's own tallies, and
// shows the count with `showScoreboard`.
void CreditPenalty(MatchState& state, PlaySide side);

// A goal for the side's team: its score, which is also its column's goal count.
void CreditGoal(MatchState& state, PlaySide side);

// Whether the home column stands on the left in this period.
bool homeColumnOnLeft(const ProgramState& program);

// The board as the counts are: the title, and each of the six counts with its
// value in its team's column.
void showScoreboard(Window& rink, const ProgramState& program);

} // namespace rondor

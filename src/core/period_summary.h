#pragma once
// The sentence the intermission sums a period up with: chosen from the
// period's shots, penalties and goals, the score, and one draw of 1..6,
// by five rules applied in order (the last that applies wins), over five
// tables of endings written as the game has always written them.

#include <string>
#include <string_view>

namespace rondor {

struct PeriodFacts {
    double shots = 0;     // `periodShots`
    double penalties = 0; // `periodPenalties`
    double goals = 0;     // `periodGoals`
    int playerScore = 0;
    int computerScore = 0;
    int periodNumber = 1;
    int draw = 1; // `summaryDraw`, 1..6
    std::string_view playerTeamName;
    std::string_view computerTeamName;
};

std::string periodSummary(const PeriodFacts& facts);

} // namespace rondor

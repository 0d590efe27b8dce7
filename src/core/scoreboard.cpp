/*
 * Credits shots, penalties and goals and draws the board: shots and penalties go to the home or
 * visitor column by whether the side's team is home, goals to the player's or computer's score,
 * which showScoreboard places in its team's column, on the side the period's attacking end gives.
 */
#include "core/scoreboard.h"

#include "core/rink_layout.h"
#include "core/tokens.h"

#include <array>
#include <string>

namespace rondor {

using namespace rink_layout;

BoardColumn creditedColumn(const ProgramState& program, PlaySide side) {
    return isHomeSide(program, side) ? BoardColumn::home : BoardColumn::visitor;
}

void CreditShot(MatchState& state, PlaySide side) {
    ProgramState& p = state.program;
    if (creditedColumn(p, side) == BoardColumn::home)
        p.homeShots += 1;
    else
        p.visitorShots += 1;
    // The period count rises once per shot, whichever column took it.
    state.rink.periodShots += 1.0;
}

void CreditPenalty(MatchState& state, PlaySide side) {
    ProgramState& p = state.program;
    if (creditedColumn(p, side) == BoardColumn::home)
        p.homePenalties += 1;
    else
        p.visitorPenalties += 1;
}

void CreditGoal(MatchState& state, PlaySide side) {
    ProgramState& p = state.program;
    // A side that is neither the player's nor the computer's credits no goal.
    if (isPlayerSide(side))
        p.playerScore += 1;
    else if (isComputerSide(side))
        p.computerScore += 1;
}

bool homeColumnOnLeft(const ProgramState& program) {
    return attackingEnd(homeSide(program), program.periodParity) == rightEnd;
}

void showScoreboard(Window& rink, const ProgramState& p) {
    const bool homeOnLeft = homeColumnOnLeft(p);
    rink.control(rink_controls::LblBoardTtl)
        .setCaption(std::string(homeOnLeft ? tokens::boardTitleHomeLeft : tokens::boardTitleHomeRight));
    // Goals: a column's goals are its team's score.
    const bool playerHome = isHomeSide(p, PlaySide::player);
    // Example: player at home with 3 goals, computer 1, gives home 3 and visitor 1; with the
    // computer at home, 1 and 3.
    const int homeGoals = playerHome ? p.playerScore.value() : p.computerScore.value();
    const int visitorGoals = playerHome ? p.computerScore.value() : p.playerScore.value();
    // Element i belongs to boardRows[i] and the i-th count labels: shots, penalties, goals.
    const std::array<int, 3> home{p.homeShots.value(), p.homePenalties.value(), homeGoals};
    const std::array<int, 3> visitor{p.visitorShots.value(), p.visitorPenalties.value(), visitorGoals};
    for (std::size_t row = 0; row < boardRows.size(); ++row) {
        const BoardRow& b = boardRows[row];
        // When the home column changes sides, the two counts swap places.
        const Place& homeAt = homeOnLeft ? b.leftCount : b.rightCount;
        const Place& visitorAt = homeOnLeft ? b.rightCount : b.leftCount;
        rink.control(std::string(homeCountLabels[row]))
            .setCaption(std::to_string(home[row]))
            .move(homeAt.left, homeAt.top);
        rink.control(std::string(visitorCountLabels[row]))
            .setCaption(std::to_string(visitor[row]))
            .move(visitorAt.left, visitorAt.top);
    }
}

} // namespace rondor

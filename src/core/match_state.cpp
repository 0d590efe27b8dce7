#include "core/match_state.h"

namespace rondor {

void ProgramState::clearMatchCounters() {
    playerScore = 0;
    computerScore = 0;
    homeShots = 0;
    visitorShots = 0;
    homePenalties = 0;
    visitorPenalties = 0;
    resolutionTallies.fill(0);
    computerDiscards = 0;
    playerPowerPlayGoals = 0;
    computerPowerPlayGoals = 0;
}

int remainingCards(const RinkState& rink) {
    return deckSize - rink.dealtCount;
}

int kindCountEntry(int cardNumber) {
    const int kind = kindOfCardNumber(cardNumber);
    if (kind == 0 || cardNumber == periodCardNumber) return 0;
    if (kind <= kindOfCardNumber(penaltyShotNumber)) return kind; // "BS" .. "PST"
    if (isPenaltyCard(cardNumber)) return kindOfCardNumber(firstPenaltyNumber);
    return kind - 6; // "RBD" .. "WS": 20 .. 27
}

void resetComputerFlags(RinkState& r) {
    r.computerTurnArmed = false;
    r.computerStepStarted = false;
    r.computerPlayState = std::string(tokens::waiting);
}

namespace {

enum class Team { none, player, computer };

// After a goal `turnSide` names the scoring team with its own token until the
// face-off; it still stands for that team.
Team teamOfSide(std::string_view side) {
    if (side == tokens::PlyrTurn || side == tokens::GoalPlyr) return Team::player;
    if (side == tokens::CompTurn || side == tokens::GoalComp) return Team::computer;
    return Team::none;
}

} // namespace

std::string_view attackingEnd(std::string_view side, std::string_view parity) {
    const Team team = teamOfSide(side);
    if (team == Team::none) return {};
    if (parity == tokens::ODD) return team == Team::player ? rightEnd : leftEnd;
    if (parity == tokens::EVEN) return team == Team::computer ? rightEnd : leftEnd;
    return {};
}

bool isHomeSide(const ProgramState& program, std::string_view side) {
    if (program.homeTeamName.empty()) return false;
    switch (teamOfSide(side)) {
    case Team::player:
        return program.homeTeamName == program.playerTeamName;
    case Team::computer:
        // A player's team that took the computer team's name is refused by the
        // menu; should both match anyway, the player's team is the home team.
        return program.homeTeamName == program.computerTeamName &&
               program.homeTeamName != program.playerTeamName;
    case Team::none:
        break;
    }
    return false;
}

std::string_view homeSide(const ProgramState& program) {
    if (isHomeSide(program, tokens::PlyrTurn)) return tokens::PlyrTurn;
    if (isHomeSide(program, tokens::CompTurn)) return tokens::CompTurn;
    return tokens::na;
}

} // namespace rondor

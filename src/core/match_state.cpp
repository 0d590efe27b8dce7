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
    r.computerPlayState = ComputerPlayState::waiting;
}

// After a goal `turnSide` names the scoring team with its own value until the
// face-off; it still stands for that team.
std::string_view attackingEnd(PlaySide side, PeriodParity parity) {
    if (!isPlayerSide(side) && !isComputerSide(side)) return {};
    if (parity == PeriodParity::odd) return isPlayerSide(side) ? rightEnd : leftEnd;
    if (parity == PeriodParity::even) return isComputerSide(side) ? rightEnd : leftEnd;
    return {};
}

bool isHomeSide(const ProgramState& program, PlaySide side) {
    if (program.homeTeamName.empty()) return false;
    if (isPlayerSide(side)) return program.homeTeamName == program.playerTeamName;
    // A player's team that took the computer team's name is refused by the
    // menu; should both match anyway, the player's team is the home team.
    if (isComputerSide(side))
        return program.homeTeamName == program.computerTeamName && program.homeTeamName != program.playerTeamName;
    return false;
}

PlaySide homeSide(const ProgramState& program) {
    if (isHomeSide(program, PlaySide::player)) return PlaySide::player;
    if (isHomeSide(program, PlaySide::computer)) return PlaySide::computer;
    return PlaySide::none;
}

} // namespace rondor

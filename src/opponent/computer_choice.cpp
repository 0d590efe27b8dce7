/*
 * Helps the computer choose a card. scanPossible finds, for each card kind among the ten offered
 * options, the highest row position holding it, 0 meaning none. priorityPick then takes the first
 * non-zero position in the team's list for the period. The same table gives each team a
 * period-card rule. planTwoCards pairs a marked card with a follow-up, and the refusal helpers use
 * a Draw to rewrite options or clear Possible entries.
 */
#include "opponent/computer_choice.h"

#include "cards/catalogue.h"
#include "core/tokens.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace rondor {

using namespace cards;

bool offered(const OptionList& options, int cardNumber) {
    if (!isCardNumber(cardNumber)) return false;
    for (int i = 1; i <= 10; ++i)
        if (options[static_cast<std::size_t>(i)] == cardNumber) return true;
    return false;
}

// Scans from position 8 down, so the highest position wins when the row holds the kind twice; 0
// means absent.
int highestPosition(const CardRow& row, int cardNumber) {
    for (int p = 8; p >= 1; --p)
        if (row[static_cast<std::size_t>(p)] == cardNumber) return p;
    return 0;
}

int possiblePosition(const OptionList& options, const CardRow& row, int cardNumber) {
    return offered(options, cardNumber) ? highestPosition(row, cardNumber) : 0;
}

// After a BRK only PTYHK, PTYINT and PTYTRP count; otherwise every penalty card does. The row card
// returned need not be the one offered, only one that counts.
int possiblePenaltyPosition(const OptionList& options, const CardRow& row, int playedCardNumber) {
    const auto counts = [&](int n) {
        if (!isPenaltyCard(n)) return false;
        return playedCardNumber != BRK || n == PTYHK || n == PTYINT || n == PTYTRP;
    };
    bool anyOffered = false;
    for (int i = 1; i <= 10; ++i)
        anyOffered = anyOffered || counts(options[static_cast<std::size_t>(i)]);
    if (!anyOffered) return 0;
    for (int p = 8; p >= 1; --p)
        if (counts(row[static_cast<std::size_t>(p)])) return p;
    return 0;
}

Possible scanPossible(const OptionList& options, const CardRow& row, int playedCardNumber) {
    Possible out;
    out.CHK = possiblePosition(options, row, CHK);
    out.DNZ = possiblePosition(options, row, DNZ);
    out.DOZ = possiblePosition(options, row, DOZ);
    out.OOR = possiblePosition(options, row, OOR);
    out.ITCP = possiblePosition(options, row, ITCP);
    out.RCVR = possiblePosition(options, row, RCVR);
    out.penalty = possiblePenaltyPosition(options, row, playedCardNumber);
    return out;
}

// ---- the four teams ----------------------------------------------------------------------------------

namespace {

using Test = PeriodCardRule::Test;

// Per team: two priority lists and two period-card rules, index 0 for period 1 and index 1 for
// every later period (see periodColumn).
const std::array<TeamStyle, 4> styles{{
    {ComputerTeamId::EtourdisInfame,
     {{{CHK, ITCP, DNZ, DOZ, RCVR}, {DNZ, DOZ, OOR, penaltyEntry, RCVR}}},
     {{{Test::discardsAbove, 10, 10}, {Test::dealtAbove, 69, 46}}}},
    {ComputerTeamId::VasksJouteurs,
     {{{CHK, OOR, ITCP, RCVR}, {OOR, penaltyEntry, RCVR}}},
     {{{Test::discardsAbove, 17, 12}, {Test::scoreAhead, 0, 0}}}},
    {ComputerTeamId::RailleursRuse,
     {{{penaltyEntry, OOR, RCVR}, {DNZ, DOZ, ITCP, CHK, RCVR}}},
     {{{Test::discardsAbove, 19, 11}, {Test::dealtAbove, 54, 46}}}},
    {ComputerTeamId::Essoreurs,
     {{{DOZ, DNZ, penaltyEntry, RCVR}, {OOR, RCVR}}},
     {{{Test::discardsAbove, 14, 14}, {Test::scoreLevelAndDealtAbove, 46, 46}}}},
}};

int positionFor(int entry, const Possible& p) {
    switch (entry) {
    case penaltyEntry:
        return p.penalty;
    case CHK:
        return p.CHK;
    case DNZ:
        return p.DNZ;
    case DOZ:
        return p.DOZ;
    case OOR:
        return p.OOR;
    case ITCP:
        return p.ITCP;
    case RCVR:
        return p.RCVR;
    default:
        return 0;
    }
}

} // namespace

std::span<const TeamStyle> teamStyles() {
    return styles;
}

const TeamStyle& teamStyle(ComputerTeamId team) {
    for (const TeamStyle& s : styles)
        if (s.team == team) return s;
    throw std::logic_error("a computer team without its style");
}

const TeamStyle* teamStyle(std::string_view name) {
    const std::optional<ComputerTeamId> team = computerTeamOf(name);
    return team ? &teamStyle(*team) : nullptr;
}

int periodColumn(int periodNumber) {
    return periodNumber == 1 ? 0 : 1;
}

// Worked case: Vasks Jouteurs in period 1 with CHK at 0 and OOR at 5 returns 5 without looking at
// ITCP or RCVR; 0 when no entry is possible.
int priorityPick(const TeamStyle& team, int periodNumber, const Possible& possible) {
    for (int entry : team.priorities[static_cast<std::size_t>(periodColumn(periodNumber))])
        if (const int p = positionFor(entry, possible)) return p;
    return 0;
}

bool periodCardRuleHolds(const TeamStyle& team, const PeriodCardInput& in) {
    // The rule is never checked without a period card in hand, while the player is penalised, or
    // in the offensive zone.
    if (!in.holdsPeriodCard || in.playerPenalised || in.zoneMarker == ZoneMarker::offensive) return false;
    const PeriodCardRule& rule = team.periodCard[static_cast<std::size_t>(periodColumn(in.periodNumber))];
    // Worked case: discardsAbove with a threshold of 10 holds at 11 discards, not at 10.
    // scoreAhead ignores the threshold; scoreLevelAndDealtAbove accepts a tied score.
    const int threshold = in.home ? rule.home : rule.visiting;
    switch (rule.test) {
    case Test::discardsAbove:
        return in.computerDiscards > threshold;
    case Test::dealtAbove:
        return in.dealtCount > threshold;
    case Test::scoreAhead:
        return in.computerScore > in.playerScore;
    case Test::scoreLevelAndDealtAbove:
        return in.computerScore >= in.playerScore && in.dealtCount > threshold;
    }
    return false;
}

// ---- the two-card plan ---------------------------------------------------------------------------------

bool neverFirstCard(int n) {
    return n == CHK || n == FO || n == ITCP || n == MP || n == PSS || n == RCVR;
}

// Lists the card kinds that may follow first; empty means first leads no plan. A penalty card is
// always followed by FO, and after a PST previous card HP and SVE also give only FO.
std::vector<int> followUpKinds(int first, std::string_view previousCardCode) {
    const bool afterPenaltyShot = previousCardCode == card_codes::PST;
    if (isPenaltyCard(first)) return {FO};
    switch (first) {
    case BS:
    case SLP:
    case WS:
        return {DS, SCRS};
    case BRK:
        return {BS, SLP, WS};
    case DS:
    case ICG:
    case OS:
    case OOR:
    case SCRS:
    case TLP:
        return {FO};
    case DNZ:
    case DOZ:
        return {RCVR};
    case HP:
        if (afterPenaltyShot) return {FO};
        return {CHK, DNZ, DOZ, RCVR};
    case MN:
        return {CHK, DNZ, DOZ, RCVR};
    case NZ:
        return {DOZ, OZ, PSS};
    case OZ:
        return {BS, PSS, SLP, WS};
    case PST:
    case WA:
        return {SCRS};
    case RBD:
        return {CHK, DNZ, DOZ, OOR, RCVR};
    case SVE:
        if (afterPenaltyShot) return {FO};
        return {DNZ, DOZ, FO, PSS};
    default:
        return {};
    }
}

TwoCardPlan planTwoCards(const CardRow& hand, const std::array<bool, 9>& marks,
                         std::string_view previousCardCode) {
    TwoCardPlan plan;
    // Candidates run from 8 down and every match overwrites plan, so the lowest marked candidate
    // with any match has the last word; with no match plan stays as constructed.
    for (int candidate = 8; candidate >= 1; --candidate) {
        if (!marks[static_cast<std::size_t>(candidate)]) continue;
        std::vector<int> list = followUpKinds(hand[static_cast<std::size_t>(candidate)], previousCardCode);
        if (list.empty()) continue;
        // Padding repeats the first kind, scanned again last: {DS, SCRS} becomes {DS, SCRS, DS,
        // DS, DS}, so with both in hand DS's position wins.
        while (list.size() < 5)
            list.push_back(list.front());
        for (int kind : list)
            for (int p = 1; p <= 8; ++p)
                if (hand[static_cast<std::size_t>(p)] == kind) plan = {candidate, p};
    }
    return plan;
}

// ---- refusals -------------------------------------------------------------------------------------------

PenaltyAvoidance avoidPenalty(const PenaltyAvoidanceInput& in, OptionList& options, const Draw& draw) {
    const bool afterNZ = in.playedCardNumber == NZ, afterOZ = in.playedCardNumber == OZ;
    if (!in.playedByPlayer || !(afterNZ || afterOZ) || !in.penaltyPossible) return {};
    const int b = draw(10);
    // A computer behind on score always avoids; otherwise NZ needs b above 5 and OZ b above 3, so
    // b = 4 avoids after OZ but not after NZ.
    const bool avoided = in.computerScore < in.playerScore || (afterNZ && b > 5) || (afterOZ && b > 3);
    if (!avoided) return {};
    // Slots 1 to 16 are overwritten: all CHK after NZ, or CHK first then OS after OZ; the returned
    // text names which case applied.
    if (afterNZ) {
        for (int i = 1; i <= 16; ++i)
            options[static_cast<std::size_t>(i)] = CHK;
        return {true, "NZnoPtyNZ"};
    }
    options[1] = CHK;
    for (int i = 2; i <= 16; ++i)
        options[static_cast<std::size_t>(i)] = OS;
    return {true, "OZnoPtyOZ"};
}

bool declineFaceOffOrInterception(const DeclineInput& in, Possible& possible, const Draw& draw) {
    if (!in.playedByPlayer || (in.playedCardNumber != FO && in.playedCardNumber != ITCP)) return false;
    const bool chk = possible.CHK != 0, rcvr = possible.RCVR != 0;
    // A lone CHK is dropped on a draw above 4 unless RCVR is offered or held; a lone RCVR on a
    // draw of 4 or less unless CHK is.
    if (chk && !rcvr && !in.rcvrOfferedOrHeld) {
        if (draw(10) > 4) {
            possible.CHK = 0;
            return true;
        }
    } else if (rcvr && !chk && !in.chkOfferedOrHeld) {
        if (draw(10) <= 4) {
            possible.RCVR = 0;
            return true;
        }
    } else if (chk && rcvr) {
        // With both possible and the computer not behind, b < 5 clears RCVR and b > 4 clears CHK,
        // so exactly one goes; when behind, CHK goes. Only the two single-entry cases return true.
        const int b = draw(10);
        if (in.computerScore >= in.playerScore) {
            if (b < 5) possible.RCVR = 0;
            if (b > 4) possible.CHK = 0;
        } else {
            possible.CHK = 0;
        }
    }
    return false;
}

bool matesDecline(ComputerZone zone, int w) {
    switch (zone) {
    case ComputerZone::neutral:
        return w > 5;
    case ComputerZone::attacking:
        return w < 5;
    case ComputerZone::defending:
        return w < 7;
    }
    return false;
}

int applyPassStop(const PassStopInput& in, const Draw& draw) {
    const int played = in.playedCardNumber;
    const bool afterCarry = played == ITCP || played == OZ || played == PSS || played == RCVR;
    // One pass: kept only after ITCP, OZ, PSS or RCVR, and then only when draw(5) gives 5 or more.
    if (in.count == 1) {
        if (!afterCarry) return 0;
        return draw(5) < 5 ? 0 : 1;
    }
    // Two passes with at least two in hand after such a card: draw(3) below 3 gives 0, otherwise
    // both stand. Any other count is returned unchanged.
    if (in.count == 2 && in.passesInHand >= 2 && afterCarry) return draw(3) < 3 ? 0 : 2;
    return in.count;
}

ReturnFlags outOfRinkReturnFlags(OutOfRinkCause cause, PlaySide lastPlaySide,
                                 PeriodParity parity, PathName savedPathName) {
    ReturnFlags f;
    const bool odd = parity == PeriodParity::odd;
    // Rebound or slap shot: in an odd period the player's last play sets left and the computer's
    // sets right; an even period swaps them.
    if (cause == OutOfRinkCause::rebound || cause == OutOfRinkCause::slapShot) {
        if (lastPlaySide == PlaySide::player) (odd ? f.left : f.right) = true;
        if (lastPlaySide == PlaySide::computer) (odd ? f.right : f.left) = true;
    }
    if (cause == OutOfRinkCause::neutralDump) f.centre = true;
    // A dump sets centre only on one of the four DOZ paths; causes not tested here set no flag.
    if (cause == OutOfRinkCause::dump && (savedPathName == PathName::DOZ0to10tp || savedPathName == PathName::DOZ0to10Btm ||
                                     savedPathName == PathName::DOZBtm10to0 || savedPathName == PathName::DOZTop10to0))
        f.centre = true;
    return f;
}

} // namespace rondor

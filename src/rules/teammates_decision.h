#pragma once
// What the teammates decide when the player asks them to play (" Jouer
// Équipier"), and which of their cards they throw away when they cannot: pure
// functions of the situation and the draws, in the game's order of draws.
//
// The teammates' row is hand slots 17..24; here its positions are 1..8.

#include "core/match_state.h"
#include "rules/card_outcome.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace rondor::teammates {

using MateRow = std::array<int, 9>; // positions 1..8; entry 0 unused; 66 = played
using OptionList = OneBased<std::int16_t, 16>;

struct MateSituation {
    MateRow mates{};
    OptionList options{};
    int cardInPlay = 0;              // the number of `playedCardCode`
    PlaySide playedCardSide = PlaySide::none; // who played the card in play
    PenaltyState penaltyState = PenaltyState::none;
    ZoneMarker zoneMarker = ZoneMarker::none; // the skater's zone seen by the side to play
    bool inAttackingZone = false;    // the puck is in the zone the player attacks
    int cardsPlayedThisTurn = 0;
    int playerScore = 0;
    int computerScore = 0;
    int playVariant = 1;
    int dealtCount = 0;
    int lastTeamRemark = 0;
};

enum class Outcome {
    none,       // nothing is played: an excuse and a discard, or praise and the turn ends
    played,     // the card at `position` is played
    periodCard, // the teammates end the period
    teamRemark, // the team speaks up in the banner; the player goes on
};

struct MateDecision {
    Outcome outcome = Outcome::none;
    int position = 0;            // 1..8 when played (slot position + 16)
    int legalCount = 0;          // `mateLegalCount` at the end (the count quirk kept)
    std::array<bool, 9> legal{}; // `mateLegal` at the end
    bool takeItEasy = false;     // they declined a legal play
    int remark = 0;              // W 1..20 of a team remark
    OptionList options{};        // the list after penalty avoidance
    bool optionsChanged = false;
};

// The decision, steps 4 to 13 of the click: legality, take it easy, the
// break-away rest, penalty avoidance, check or recover, the period card, the
// team remark, the pass stop, the wrap-around, the first legal card.
MateDecision decideTeammates(const MateSituation& s, Draws& draws);

// The number a team remark records in `lastTeamRemark` (16 for 16 and 17).
int remarkTag(int w);

// ---- the teammates' discard -------------------------------------------------------------

struct MateDiscardInput {
    MateRow mates{};
    OptionList options{};
    bool takeItEasy = false;
    std::string_view lastMateDiscardCode;
    OneBased<ByteCounter, 27> kindCounts{};
    OneBased<ByteCounter, 18> quotas{};
};

enum class MateDiscardRule {
    none,
    triple,
    pair,
    cardWays,
    firstWays,
    groupOne,
    groupTwo,
    groupThree,
    lastResort
};

struct MateDiscard {
    int position = 0; // 1..8; 0 only when the row holds no card
    MateDiscardRule rule = MateDiscardRule::none;
    MateDiscardStyle style = MateDiscardStyle::none; // once drawn
    std::array<bool, 9> usable{}; // `mateCanUse`
};

MateDiscard chooseMateDiscard(const MateDiscardInput& in, Draws& draws);

} // namespace rondor::teammates

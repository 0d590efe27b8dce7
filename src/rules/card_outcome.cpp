/*
 * Decides which family of rules resolves a card in a resolution case, and gives the branches a
 * builder for their outcome. A constexpr table, one row per card in card-number order, holds each
 * card's family and a six-character mask of the cases where it has a branch. `caseOrder` maps a
 * resolution case to a column of that mask. `hasBranch` and `resolveCard` read the row and column,
 * and only an 'x' sends the card to its family's resolver. A `Branch` starts from the puck it is
 * given and fills a `CardOutcome` through chained setters until `done()`.
 */
#include "rules/card_outcome.h"

#include "cards/catalogue.h"

#include <array>

namespace rondor {

using namespace cards;

// `dir` takes the acting side's direction. `out` keeps the default outcome fields (path
// `NoPuckMove`, icon 100, no counted card) with a copy of the given puck.
Branch::Branch(const PlayedCard& played, const PuckState& puck) : played(played), dir{played.attacksRight} {
    out.puck = puck;
}

Branch& Branch::count(int card) {
    out.countedCard = card;
    return *this;
}

Branch& Branch::path(PathName name) {
    out.path = name;
    return *this;
}

// Each case sets all three flags in one go, which is why the other ends' flags clear. Example:
// `attack` with `attacksRight` gives place right, zone right and flags {false, false, true}.
Branch& Branch::to(End end) {
    switch (end) {
    case End::attack:
        place(dir.attackPlace()).zone(dir.attackZone()).flags(dir.attackFlag());
        break;
    case End::defended:
        place(dir.defendedPlace()).zone(dir.defendedZone()).flags(dir.defendedFlag());
        break;
    case End::neutral:
        place(PuckPlace::neutral).zone(PuckZone::neutral).flags(centreFlag);
        break;
    }
    return *this;
}

// Top and bottom spots share their end's zone. Every spot between the ends maps to the neutral
// zone.
std::optional<PuckZone> zoneOfSpot(FaceOffSpot spot) {
    switch (spot) {
    case FaceOffSpot::rightTop:
    case FaceOffSpot::rightBottom:
        return PuckZone::right;
    case FaceOffSpot::leftTop:
    case FaceOffSpot::leftBottom:
        return PuckZone::left;
    case FaceOffSpot::centreIce:
    case FaceOffSpot::neutralTopLeft:
    case FaceOffSpot::neutralTopRight:
    case FaceOffSpot::neutralBottomLeft:
    case FaceOffSpot::neutralBottomRight:
        return PuckZone::neutral;
    case FaceOffSpot::none:
        break;
    }
    return std::nullopt;
}

// `outOfRink` and `none` yield no zone, so callers must check the optional.
std::optional<PuckZone> zoneOfPlace(PuckPlace place) {
    switch (place) {
    case PuckPlace::right:
        return PuckZone::right;
    case PuckPlace::left:
        return PuckZone::left;
    case PuckPlace::neutral:
        return PuckZone::neutral;
    case PuckPlace::outOfRink:
    case PuckPlace::none:
        break;
    }
    return std::nullopt;
}

namespace {

// Which family resolves a card, and in which cases it has a branch: the case
// table, one row a card, the cases in the order
// OffZoneB, OffZoneC, DefZoneB, DefZoneC, NtrZoneB, NtrZoneC ('x': a branch).
// Penalty cards and the penalty shot belong to the penalties; the period card
// is never resolved.
enum class Family { none, openPlay, shot, stoppage, faceOff, penalty };

struct CaseRow {
    int card;
    Family family;
    std::string_view cases;
};

// clang-format off
constexpr std::array<CaseRow, 33> caseTable{{
    {BS,     Family::shot,     ".x...."},
    {BRK,    Family::openPlay, "....xx"},
    {CHK,    Family::openPlay, "xxxxxx"},
    {DS,     Family::shot,     ".x...."},
    {DNZ,    Family::openPlay, "..xx.."},
    {DOZ,    Family::openPlay, "..xxxx"},
    {FO,     Family::faceOff,  "xxxxxx"},
    {HP,     Family::shot,     "..x..."},
    {ICG,    Family::stoppage, "..xx.."},
    {ITCP,   Family::openPlay, "xxxxxx"},
    {MN,     Family::shot,     "..x..."},
    {MP,     Family::openPlay, "xxxxxx"},
    {NZ,     Family::openPlay, "...x.x"},
    {OZ,     Family::openPlay, ".....x"},
    {OS,     Family::stoppage, "..xx.."},
    {OOR,    Family::stoppage, "xxxxxx"},
    {PSS,    Family::openPlay, "xxxxxx"},
    {PST,    Family::penalty,  "xxxxxx"},
    {PTYCC,  Family::penalty,  "xxxxxx"},
    {PTYELB, Family::penalty,  "xxxxxx"},
    {PTYHK,  Family::penalty,  "xxxxxx"},
    {PTYINT, Family::penalty,  "xxxxxx"},
    {PTYRGH, Family::penalty,  "xxxxxx"},
    {PTYTRP, Family::penalty,  "xxxxxx"},
    {PRD,    Family::none,     "......"},
    {RBD,    Family::shot,     "..x..."},
    {RCVR,   Family::openPlay, "xxxxxx"},
    {SVE,    Family::shot,     "..xx.."},
    {SCRS,   Family::shot,     ".x...."},
    {SLP,    Family::shot,     ".x...."},
    {TLP,    Family::stoppage, "..x.xx"},
    {WA,     Family::shot,     "xx...."},
    {WS,     Family::shot,     ".x...."},
}};
// clang-format on

constexpr bool tableFollowsTheCatalogue() {
    // Runs at compile time. A row out of card-number order, or a mask that is not six characters
    // long, fails the build instead of letting `rowOf` return the wrong card's row.
    for (std::size_t i = 0; i < caseTable.size(); ++i)
        if (caseTable[i].card != static_cast<int>(firstCardNumber + i) || caseTable[i].cases.size() != 6)
            return false;
    return true;
}
static_assert(tableFollowsTheCatalogue(), "one row a card, in card-number order, six cases each");

// This order must match the columns of every mask string in `caseTable`.
constexpr std::array<ResolutionCase, 6> caseOrder{resolution_cases::OffZoneB, resolution_cases::OffZoneC,
                                                    resolution_cases::DefZoneB, resolution_cases::DefZoneC,
                                                    resolution_cases::NtrZoneB, resolution_cases::NtrZoneC};

// Indexing by `card - firstCardNumber` depends on the ordering proven by the static_assert. Any
// number that is not a card gives nullptr.
const CaseRow* rowOf(int card) {
    if (!isCardNumber(card)) return nullptr;
    return &caseTable[static_cast<std::size_t>(card - firstCardNumber)];
}

// Returns -1 for a case outside the six, such as `ResolutionCase::none`.
int caseIndex(ResolutionCase resolutionCase) {
    for (std::size_t i = 0; i < caseOrder.size(); ++i)
        if (caseOrder[i] == resolutionCase) return static_cast<int>(i);
    return -1;
}

} // namespace

bool hasBranch(int card, ResolutionCase resolutionCase) {
    const CaseRow* row = rowOf(card);
    const int c = caseIndex(resolutionCase);
    // Example: CHK in `DefZoneB` gives column 2 of "xxxxxx", an 'x', so true. BS in `DefZoneB`
    // gives column 2 of ".x....", a '.', so false.
    return row && c >= 0 && row->cases[static_cast<std::size_t>(c)] == 'x';
}

bool isPenaltyFamily(int card) {
    const CaseRow* row = rowOf(card);
    return row && row->family == Family::penalty;
}

CardOutcome resolveCard(const PlayedCard& played, const PuckState& puck, Draws& random) {
    const CaseRow* row = rowOf(played.card);
    // PRD's mask has no 'x', so it always stops here.
    if (!row || !hasBranch(played.card, played.resolutionCase)) {
        return noBranch(puck);
    }
    switch (row->family) {
    case Family::openPlay:
        return resolveOpenPlay(played, puck, random);
    case Family::shot:
        return resolveShot(played, puck, random);
    case Family::stoppage:
        return resolveStoppage(played, puck, random);
    case Family::faceOff:
        return resolveFaceOff(played, puck, random);
    case Family::penalty:
    case Family::none:
        break;
    }
    // Reached by the penalty family, whose masks are all 'x'. Penalty cards therefore pass the
    // check above but still get the puck back unchanged.
    return noBranch(puck);
}

} // namespace rondor

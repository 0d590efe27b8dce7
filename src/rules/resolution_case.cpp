#include "rules/resolution_case.h"

#include "core/tokens.h"

namespace rondor {

namespace {

enum class Flag { Left, Centre, Right };
enum class Side { Player, Computer, Either };
enum class Zone { Def, Off, Ntr };

struct CaseRow {
    Flag flag;
    Side side;
    Zone odd;  // the zone in an "ODD" period
    Zone even; // the zone in an "EVEN" period
};

// The left end is the player's defended end in an odd period and its attack
// end in an even one; the computer sees it the other way round.
constexpr std::array<CaseRow, 5> caseRows{{
    {Flag::Left, Side::Player, Zone::Def, Zone::Off},
    {Flag::Left, Side::Computer, Zone::Off, Zone::Def},
    {Flag::Centre, Side::Either, Zone::Ntr, Zone::Ntr},
    {Flag::Right, Side::Player, Zone::Off, Zone::Def},
    {Flag::Right, Side::Computer, Zone::Def, Zone::Off},
}};

ResolutionCase caseOf(Zone zone, bool continues) {
    using namespace resolution_cases;
    switch (zone) {
    case Zone::Def:
        return continues ? DefZoneC : DefZoneB;
    case Zone::Off:
        return continues ? OffZoneC : OffZoneB;
    case Zone::Ntr:
        break;
    }
    return continues ? NtrZoneC : NtrZoneB;
}

bool isSet(const FaceOffFlags& flags, Flag f) {
    switch (f) {
    case Flag::Left:
        return flags.left;
    case Flag::Centre:
        return flags.centre;
    case Flag::Right:
        break;
    }
    return flags.right;
}

bool plays(Side side, PlaySide turnSide) {
    switch (side) {
    case Side::Player:
        return turnSide == PlaySide::player;
    case Side::Computer:
        return turnSide == PlaySide::computer;
    case Side::Either:
        break;
    }
    return true;
}

} // namespace

ResolutionCase resolutionCaseFor(const FaceOffFlags& flags, PlaySide turnSide,
                                 PlaySide lastPlaySide, PeriodParity parity,
                                 ResolutionCase previousCase) {
    const bool continues = turnSide == lastPlaySide;
    ResolutionCase result = previousCase;
    // Rows run left, centre, right: a later flag overwrites an earlier one.
    for (const CaseRow& row : caseRows) {
        if (!isSet(flags, row.flag) || !plays(row.side, turnSide)) continue;
        if (parity == PeriodParity::odd)
            result = caseOf(row.odd, continues);
        else if (parity == PeriodParity::even)
            result = caseOf(row.even, continues);
    }
    return result;
}

PuckPlace outOfRinkReturnPlace(const FaceOffFlags& flags, PuckPlace current) {
    PuckPlace place = current;
    if (flags.left) place = PuckPlace::left;
    if (flags.centre) place = PuckPlace::neutral;
    if (flags.right) place = PuckPlace::right;
    return place;
}

} // namespace rondor

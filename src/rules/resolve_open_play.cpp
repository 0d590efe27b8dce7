// The cards of open play, which carry the puck from place to place:
// break-away, check, recovery, the neutral-zone and offensive-zone rushes,
// interception, miss pass, pass and the two dump-ins.

#include "cards/catalogue.h"
#include "rules/card_outcome.h"

#include <algorithm>
#include <array>

namespace rondor {

namespace {

using namespace cards;
using namespace resolution_cases;

// The four dumps that send the puck from one end to the other.
constexpr std::array<PathName, 4> endToEndDumps{PathName::DOZ0to10tp, PathName::DOZ0to10Btm, PathName::DOZBtm10to0,
                                                        PathName::DOZTop10to0};

// ---- the simple rows: one path, one end, one icon pair by zone family --------------------

struct RushRow {
    int card;
    PathName offRight, offLeft; // offensive cases
    PathName defRight, defLeft; // defensive cases
    PathName neutral;           // neutral cases
    int iconRight, iconLeft;
};
constexpr std::array<RushRow, 2> rushRows{{
    {CHK, PathName::CheckRght, PathName::CheckLeft, PathName::CheckLeft, PathName::CheckRght, PathName::CheckNZ, 4, 3},
    {RCVR, PathName::RcverZoneRght, PathName::RcverZoneLft, PathName::RcverZoneLft, PathName::RcverZoneRght, PathName::RcverNtrlZne, 32, 33},
}};

CardOutcome rush(Branch b, const RushRow& row) {
    const ResolutionCase c = b.played.resolutionCase;
    b.count(row.card).icon(row.iconRight, row.iconLeft);
    if (isOffensive(c)) b.path(b.dir.pick(row.offRight, row.offLeft)).to(End::attack);
    if (isDefensive(c)) b.path(b.dir.pick(row.defRight, row.defLeft)).to(End::defended);
    if (isNeutral(c)) b.path(row.neutral).to(End::neutral);
    return b.done();
}

CardOutcome breakAway(Branch b) {
    b.count(BRK).path(b.dir.pick(PathName::BAwayRght, PathName::BAwayLeft)).to(End::attack).icon(2, 1);
    if (b.played.resolutionCase == NtrZoneC) b.puck().previousCardCode = std::string(card_codes::BRK);
    return b.done();
}

// An "NZ" rush starts from the defended end: the place names that end while
// the puck already counts in the neutral zone.
CardOutcome neutralZoneRush(Branch b) {
    b.count(NZ).path(b.dir.pick(PathName::NeutZfrLeft, PathName::NeutZfrRght)).icon(20, 21);
    b.place(b.dir.defendedPlace()).zone(PuckZone::neutral).flags(centreFlag);
    return b.done();
}

CardOutcome offensiveZoneRush(Branch b) {
    return b.count(OZ).path(b.dir.pick(PathName::OZoneRght, PathName::OZoneLeft)).to(End::attack).icon(24, 25).done();
}

// ---- interception --------------------------------------------------------------------------

CardOutcome interception(Branch b) {
    const ResolutionCase c = b.played.resolutionCase;
    const PuckState& was = b.out.puck;
    const bool afterDump = was.previousCardCode == card_codes::DOZ && oneOfPaths(was.savedPathName, endToEndDumps);
    const bool fromAttackZone = was.previousPuckZone == b.dir.attackZone();
    b.count(ITCP).icon(15, 16);
    if (isNeutral(c) || (isDefensive(c) && afterDump) || (isOffensive(c) && afterDump && fromAttackZone)) {
        b.path(PathName::ItceptNtrlZn).to(End::neutral);
    } else if (isOffensive(c) && afterDump) {
        // The dump came from elsewhere: the puck is caught in the neutral zone
        // and still counts at the attack end.
        b.path(b.dir.pick(PathName::ItceptRight, PathName::ItceptLeft))
            .place(PuckPlace::neutral)
            .zone(b.dir.attackZone())
            .flags(centreFlag);
    } else if (isOffensive(c)) {
        b.path(b.dir.pick(PathName::ItceptRight, PathName::ItceptLeft)).to(End::attack);
    } else if (c == DefZoneC && fromAttackZone) {
        // No path: the defended-end flag of the preamble stays.
        b.icon(100);
    } else {
        b.path(b.dir.pick(PathName::ItceptLeft, PathName::ItceptRight)).to(End::defended);
    }
    return b.done();
}

// ---- miss pass -----------------------------------------------------------------------------

struct MissRow {
    std::array<PathName, 4> after; // the pass that went astray
    PuckZone zone;
    std::array<PathName, 4> paths; // by the draw Int(n), n the number of paths
    int n;
};
constexpr std::array<MissRow, 3> missRows{{
    {{PathName::LeftPSSLeft, PathName::NzPSSBluLeft, PathName::OZPSSLeft, PathName::PASSLft}, PuckZone::left, {PathName::MPLftTp, PathName::MPLftCtr}, 2},
    {{PathName::NzPSSBluRght, PathName::OZPSSRight, PathName::PASSRght, PathName::RghtPSSRght},
     PuckZone::right,
     {PathName::MPRghtCtr, PathName::MPRghtBtm, PathName::MPRghtTp},
     3},
    {{PathName::NZLftPssNZRght, PathName::NZPSSLft, PathName::NZPSSRght, PathName::NZRghtPssNZLft},
     PuckZone::neutral,
     {PathName::MPNZTpLft, PathName::MPNZCtrRght, PathName::MPNZBtm, PathName::MPNZCtrLft},
     4},
}};

// Resolved by the answer procedure of the zone; a follow-up hands it there,
// which runs a second preamble.
CardOutcome missPass(Branch b, Draws& random) {
    const ResolutionCase c = b.played.resolutionCase;
    if (c == OffZoneC || c == DefZoneC || c == NtrZoneC) b.out.preambles = 2;
    b.count(MP).icon(17);
    // The place stays with the flag of the case.
    if (isOffensive(c)) b.place(b.dir.attackPlace()).flags(b.dir.attackFlag());
    if (isDefensive(c)) b.place(b.dir.defendedPlace()).flags(b.dir.defendedFlag());
    if (isNeutral(c)) b.place(PuckPlace::neutral).flags(centreFlag);
    for (const MissRow& row : missRows) {
        if (!oneOfPaths(b.out.puck.savedPathName, row.after)) continue;
        const int draw = random.Int(row.n);
        b.path(row.paths[static_cast<std::size_t>(draw - 1)]).zone(row.zone);
        break;
    }
    return b.done();
}

// ---- pass ----------------------------------------------------------------------------------

// The pass kinds of the neutral zone.
enum class PassKind { none, across, overBlueLine, longPass };

void passAcross(Branch& b) {
    b.path(b.dir.pick(PathName::NZLftPssNZRght, PathName::NZRghtPssNZLft)).place(PuckPlace::neutral).zone(PuckZone::neutral);
}
void passOverBlueLine(Branch& b) {
    b.path(b.dir.pick(PathName::NzPSSBluRght, PathName::NzPSSBluLeft)).place(b.dir.attackPlace()).zone(b.dir.attackZone());
}
void longPass(Branch& b) {
    b.path(b.dir.pick(PathName::PASSRght, PathName::PASSLft)).to(End::attack);
}

// Continuing in the neutral zone: a pass kind by rules in order, a later rule
// overwriting an earlier one.
PassKind neutralFollowUpKind(const PuckState& was, Draws& random) {
    const int t = random.Int(4);
    const std::string_view previous = was.previousCardCode;
    const bool inNeutral = was.zone == PuckZone::neutral;
    const bool cameFromNeutral = was.previousPuckZone == PuckZone::neutral;
    PassKind k = PassKind::none;
    if (inNeutral && (previous == card_codes::PSS || previous == card_codes::ITCP))
        k = t <= 2 ? PassKind::overBlueLine : PassKind::longPass;
    if (inNeutral && previous == card_codes::CHK) k = PassKind::across;
    if (inNeutral && (previous == card_codes::NZ || previous == card_codes::RCVR)) {
        if (t <= 2) {
            k = PassKind::across;
        } else {
            const int u = random.Int(4);
            k = u > 2 ? PassKind::longPass : PassKind::overBlueLine;
        }
    }
    if (!cameFromNeutral && previous == card_codes::PSS)
        k = t <= 2 ? PassKind::across : PassKind::overBlueLine;
    if (!cameFromNeutral && previous != card_codes::PSS)
        k = t <= 2 ? PassKind::overBlueLine : (t == 3 ? PassKind::across : PassKind::longPass);
    if (cameFromNeutral && previous == card_codes::PSS)
        k = t <= 2 ? PassKind::overBlueLine : PassKind::longPass;
    return k;
}

CardOutcome pass(Branch b, Draws& random) {
    const ResolutionCase c = b.played.resolutionCase;
    const PuckState was = b.out.puck;
    b.count(PSS).icon(27, 26);
    if (c == OffZoneB) {
        b.path(b.dir.pick(PathName::OZPSSRight, PathName::OZPSSLeft)).to(End::attack);
    } else if (c == OffZoneC) {
        if (was.previousCardCode == card_codes::FO && was.zone == b.dir.attackZone())
            b.path(b.dir.pick(PathName::RghtPSSRght, PathName::LeftPSSLeft)).to(End::attack);
        else if (was.previousCardCode != card_codes::FO)
            b.path(b.dir.pick(PathName::OZPSSRight, PathName::OZPSSLeft)).to(End::attack);
        // After a face-off outside the zone: no path and no flag of its own.
    } else if (isDefensive(c)) {
        b.path(b.dir.pick(PathName::NZPSSLft, PathName::NZPSSRght)).to(End::neutral);
    } else if (c == NtrZoneB) {
        // Answering in the neutral zone: no flag of the pass's own but the long pass's.
        if (was.previousCardCode == card_codes::PSS) {
            const int draw = random.Int(was.previousPuckZone == PuckZone::neutral ? 4 : 6);
            if (draw <= 2)
                longPass(b);
            else if (draw <= 4)
                passOverBlueLine(b);
            else
                passAcross(b);
        } else if (was.previousPuckZone == PuckZone::neutral) {
            passAcross(b);
        } else if (was.previousPuckZone == b.dir.defendedZone()) {
            b.path(b.dir.pick(PathName::NZPSSLft, PathName::NZPSSRght)).place(PuckPlace::neutral).zone(PuckZone::neutral);
        } else if (was.previousPuckZone == b.dir.attackZone()) {
            b.zone(PuckZone::neutral);
        }
    } else if (c == NtrZoneC) {
        const PassKind k = neutralFollowUpKind(was, random);
        if (was.zone == PuckZone::neutral && was.previousCardCode == card_codes::FO) {
            passAcross(b);
            b.flags(centreFlag);
        } else if (was.previousCardCode != card_codes::FO) {
            switch (k) {
            case PassKind::across:
                passAcross(b);
                b.flags(centreFlag);
                break;
            case PassKind::overBlueLine:
                passOverBlueLine(b);
                b.flags(b.dir.attackFlag());
                break;
            case PassKind::longPass:
                longPass(b);
                break;
            case PassKind::none:
                break;
            }
        }
    }
    // Every pass remembers where it sent the puck (PathName::NoPuckMove when it named no path).
    b.puck().savePath(b.out.path);
    return b.done();
}

// ---- the two dump-ins ----------------------------------------------------------------------

CardOutcome neutralZoneDump(Branch b, Draws& random) {
    const int d = random.Int(6);
    b.count(DNZ);
    b.path(d <= 4 ? b.dir.pick(PathName::DNZLftMid, PathName::DNZRghtMid) : b.dir.pick(PathName::DNZLftTop, PathName::DNZRghtBtm));
    b.place(b.dir.defendedPlace()).zone(PuckZone::neutral).flags(centreFlag).icon(7, 8);
    b.puck().savePath(PathName::none);
    return b.done();
}

CardOutcome offensiveZoneDump(Branch b, Draws& random) {
    PuckState& puck = b.puck();
    b.count(DOZ);
    // No flag until the dump lands; the dumping side is remembered.
    b.flags(noFlag);
    puck.dumpSide = b.played.computerActs ? PlaySide::computer : PlaySide::player;
    puck.wentOutAfterDump = false;
    // Where the dump starts.
    if (puck.zone == PuckZone::neutral) {
        // Rimmed round the boards into the attack end.
        b.path(b.dir.pick(PathName::DOZciRght, PathName::DOZciLeft))
            .place(PuckPlace::neutral)
            .flags(b.dir.attackFlag())
            .icon(10, 9);
        b.out.effects.examplePuckTag = "DmpFrNZFindCoor";
    } else if (puck.zone == PuckZone::left) {
        b.path(random.Int(4) <= 2 ? PathName::DOZ0to10tp : PathName::DOZ0to10Btm).place(PuckPlace::left).icon(10);
        b.flags({false, false, true});
    } else if (puck.zone == PuckZone::right) {
        b.path(random.Int(4) <= 2 ? PathName::DOZTop10to0 : PathName::DOZBtm10to0).place(PuckPlace::right).icon(9);
        b.flags({true, false, false});
    }
    // The dump is the saved path.
    puck.savePath(b.out.path);
    // The puck shows at its new end only when the animation ends; the flags
    // already name the end where the next card is played.
    b.zone(isDefensive(b.played.resolutionCase) ? b.dir.defendedZone() : PuckZone::neutral);
    return b.done();
}

} // namespace

CardOutcome resolveOpenPlay(const PlayedCard& played, const PuckState& puck, Draws& random) {
    Branch b(played, puck);
    switch (played.card) {
    case BRK:
        return breakAway(b);
    case CHK:
        return rush(b, rushRows[0]);
    case RCVR:
        return rush(b, rushRows[1]);
    case NZ:
        return neutralZoneRush(b);
    case OZ:
        return offensiveZoneRush(b);
    case ITCP:
        return interception(b);
    case MP:
        return missPass(b, random);
    case PSS:
        return pass(b, random);
    case DNZ:
        return neutralZoneDump(b, random);
    case DOZ:
        return offensiveZoneDump(b, random);
    default:
        break;
    }
    return noBranch(puck);
}

} // namespace rondor

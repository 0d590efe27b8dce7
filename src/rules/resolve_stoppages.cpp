// Play stops: icing, off-side, the two-line pass and the puck out of the rink.
// Each names where the game resumes with a face-off.

#include "cards/catalogue.h"
#include "rules/card_outcome.h"

#include <array>

namespace rondor {

namespace {

using namespace cards;
using namespace resolution_cases;

// Icing: shot from the defended end the length of the ice; the face-off goes
// to the offending side's attack end.
CardOutcome icing(Branch b, Draws& random) {
    const int d = random.Int(4);
    b.count(ICG).path(b.dir.pick(PathName::IcingLeft, PathName::IcingRight)).icon(14, 58);
    b.place(b.dir.defendedPlace()).zone(b.dir.defendedZone()).flags(b.dir.attackFlag());
    b.spot(d <= 2 ? b.dir.pick(FaceOffSpot::rightTop, FaceOffSpot::leftTop)
                  : b.dir.pick(FaceOffSpot::rightBottom, FaceOffSpot::leftBottom));
    return b.done();
}

// Off-side: a dot on the offending side's defended half of the neutral zone.
CardOutcome offSide(Branch b, Draws& random) {
    const int d = random.Int(4);
    b.count(OS).path(b.dir.pick(PathName::OffSideLeft, PathName::OffSideRght)).icon(22);
    b.place(b.dir.defendedPlace()).zone(b.dir.defendedZone()).flags(centreFlag);
    b.spot(d <= 2 ? b.dir.pick(FaceOffSpot::neutralTopLeft, FaceOffSpot::neutralTopRight) : b.dir.pick(FaceOffSpot::neutralBottomLeft, FaceOffSpot::neutralBottomRight));
    b.puck().puckNow = PuckOutcome::offSide;
    return b.done();
}

// Two-line pass: the face-off goes to the offending side's attack end.
CardOutcome twoLinePass(Branch b, Draws& random) {
    const int d = random.Int(4);
    b.count(TLP).path(b.dir.pick(PathName::TwoLPRght, PathName::TwoLPLeft)).icon(42, 43);
    b.place(PuckPlace::neutral).zone(PuckZone::neutral);
    b.spot(d <= 2 ? b.dir.pick(FaceOffSpot::rightBottom, FaceOffSpot::leftBottom)
                  : b.dir.pick(FaceOffSpot::rightTop, FaceOffSpot::leftTop));
    // The attack end's flag; in "DefZoneB" the defended end's flag of the preamble stays as well.
    FaceOffFlags flags = b.played.resolutionCase == DefZoneB ? b.out.puck.flags : noFlag;
    (b.dir.right ? flags.right : flags.left) = true;
    flags.centre = false;
    b.flags(flags);
    return b.done();
}

// ---- out of the rink -----------------------------------------------------------------------

// The four end-to-end dumps that can leave the rink, and the dot they bring
// the face-off to: a draw 1-2 | 3-4, or one dot.
struct DumpOut {
    PathName dump;
    FaceOffSpot onLowDraw, onHighDraw; // equal when no draw is made
    PuckZone previousZone;             // `previousPuckZone` afterwards
};
constexpr std::array<DumpOut, 4> dumpsOut{{
    {PathName::DOZ0to10tp, FaceOffSpot::neutralBottomLeft, FaceOffSpot::neutralTopLeft, PuckZone::left},
    {PathName::DOZ0to10Btm, FaceOffSpot::neutralBottomLeft, FaceOffSpot::neutralBottomLeft, PuckZone::left},
    {PathName::DOZBtm10to0, FaceOffSpot::neutralBottomRight, FaceOffSpot::neutralTopRight, PuckZone::right},
    {PathName::DOZTop10to0, FaceOffSpot::neutralBottomRight, FaceOffSpot::neutralBottomRight, PuckZone::right},
}};

// A circle of the defended end: d 1-2 the top one, 3-4 the bottom one.
FaceOffSpot defendedCircle(const Dir& dir, int d) {
    return d <= 2 ? dir.pick(FaceOffSpot::leftTop, FaceOffSpot::rightTop)
                  : dir.pick(FaceOffSpot::leftBottom, FaceOffSpot::rightBottom);
}

CardOutcome outOfRink(Branch b, Draws& random) {
    const ResolutionCase c = b.played.resolutionCase;
    const PuckState was = b.out.puck;
    PuckState& puck = b.puck();
    b.count(OOR);
    puck.place = PuckPlace::outOfRink;
    puck.wentOutAfterDump = true;

    const bool endCases = c == OffZoneB || c == DefZoneB || c == DefZoneC;
    const bool reboundCases = c == OffZoneC || c == DefZoneB || c == DefZoneC;
    const std::string_view previous = was.previousCardCode;
    // Where the defended end's zone applies, the offensive case keeps the zone it had.
    const auto defendedZoneUnlessOffensive = [&] {
        if (!isOffensive(c)) b.zone(b.dir.defendedZone());
    };
    const auto cause = [&](OutOfRinkCause why) { puck.outOfRinkCause = why; };

    const DumpOut* endToEnd = nullptr;
    for (const DumpOut& row : dumpsOut)
        if (row.dump == was.savedPathName) endToEnd = &row;
    const bool rimmed = was.savedPathName == PathName::DOZciRght || was.savedPathName == PathName::DOZciLeft;

    if (endCases && previous == card_codes::DOZ && endToEnd) {
        b.path(b.dir.pick(PathName::OORLftFrDZ, PathName::OORRghtFrDZ)).zone(PuckZone::neutral).flags(centreFlag).icon(23, 56);
        const bool draws = endToEnd->onLowDraw != endToEnd->onHighDraw;
        const int d = draws ? random.Int(4) : 1;
        b.spot(d <= 2 ? endToEnd->onLowDraw : endToEnd->onHighDraw);
        cause(OutOfRinkCause::dump);
        puck.previousPuckZone = b.dir.pick(PuckZone::left, PuckZone::right);
    } else if (endCases && previous == card_codes::DOZ && rimmed) {
        b.path(b.dir.pick(PathName::OORLft, PathName::OORRght)).icon(23, 56);
        defendedZoneUnlessOffensive();
        b.spot(defendedCircle(b.dir, random.Int(4)));
        cause(OutOfRinkCause::dump);
        puck.previousPuckZone = PuckZone::neutral;
    } else if (reboundCases && previous == card_codes::RBD) {
        b.path(b.dir.pick(PathName::OORRbdLft, PathName::OORRbdRght)).zone(b.dir.defendedZone()).icon(23, 56);
        b.spot(defendedCircle(b.dir, random.Int(4)));
        cause(OutOfRinkCause::rebound);
    } else if (endCases && previous == card_codes::SLP) {
        b.path(b.dir.pick(PathName::OORSlapLft, PathName::OORSlapRght)).icon(23, 56);
        defendedZoneUnlessOffensive();
        b.spot(defendedCircle(b.dir, random.Int(4)));
        cause(OutOfRinkCause::slapShot);
    } else if (isNeutral(c) && (previous == card_codes::DNZ || previous == card_codes::DOZ)) {
        const bool fromDump = previous == card_codes::DOZ;
        b.path(fromDump ? b.dir.pick(PathName::OORNZfrRght2, PathName::OORNZfrLft2)
                        : b.dir.pick(PathName::OORNZfrRght, PathName::OORNZfrLft));
        b.zone(PuckZone::neutral).flags(centreFlag).icon(23);
        const bool low = random.Int(4) <= 2;
        // Answering: the bottom dot first; continuing: the top dot first.
        if (c == NtrZoneB)
            b.spot(low ? b.dir.pick(FaceOffSpot::neutralBottomRight, FaceOffSpot::neutralBottomLeft) : b.dir.pick(FaceOffSpot::neutralTopRight, FaceOffSpot::neutralTopLeft));
        else
            b.spot(low ? b.dir.pick(FaceOffSpot::neutralTopRight, FaceOffSpot::neutralTopLeft) : b.dir.pick(FaceOffSpot::neutralBottomRight, FaceOffSpot::neutralBottomLeft));
        cause(fromDump ? OutOfRinkCause::dump : OutOfRinkCause::neutralDump);
    } else if (isNeutral(c)) {
        // Any other card before it: no path, and the puck counts in the neutral zone.
        b.zone(PuckZone::neutral).flags(centreFlag).icon(23);
    }
    // (Any other case and card: no path; zone, spot and cause unchanged, the
    // preamble's flags stand.)

    if (isOffensive(c) || isNeutral(c)) b.out.effects.hideCarrier = true;
    // After a slap shot that was not deflected the zoom stops, and the flying
    // puck's start height is drawn (for the animation).
    if (previous == card_codes::SLP && !was.slapDeflected) {
        b.out.effects.stopSettle = true;
        (void)random.Int(840);
    }
    return b.done();
}

} // namespace

CardOutcome resolveStoppage(const PlayedCard& played, const PuckState& puck, Draws& random) {
    Branch b(played, puck);
    switch (played.card) {
    case ICG:
        return icing(b, random);
    case OS:
        return offSide(b, random);
    case TLP:
        return twoLinePass(b, random);
    case OOR:
        return outOfRink(b, random);
    default:
        break;
    }
    return noBranch(puck);
}

} // namespace rondor

// The face-off: where the puck is dropped after a stoppage, a goal or at the
// start of the period, and at which circle or dot.

#include "cards/catalogue.h"
#include "rules/card_outcome.h"

namespace rondor {

namespace {

using namespace cards;
using namespace resolution_cases;

bool isSpot(FaceOffSpot spot) {
    return spot != FaceOffSpot::none;
}

// Place and flag of the end where a zone is; false when the zone is neither end.
bool toEndOfZone(Branch& b, PuckZone zone, bool withFlag) {
    if (zone == PuckZone::right) {
        b.place(PuckPlace::right);
        if (withFlag) b.flags({false, false, true});
        return true;
    }
    if (zone == PuckZone::left) {
        b.place(PuckPlace::left);
        if (withFlag) b.flags({true, false, false});
        return true;
    }
    return false;
}

void placeAt(Branch& b, End end, bool withFlag) {
    const bool attack = end == End::attack;
    b.place(attack ? b.dir.attackPlace() : b.dir.defendedPlace());
    if (withFlag) b.flags(attack ? b.dir.attackFlag() : b.dir.defendedFlag());
}

// A face-off in an end zone: zoomed at its circle.
CardOutcome endZoneFaceOff(Branch b, Draws& random) {
    const ResolutionCase c = b.played.resolutionCase;
    const PuckState was = b.out.puck;
    PuckState& puck = b.puck();
    b.count(FO).icon(11);
    puck.faceOffZoomPending = true;
    const bool offensiveCase = c == OffZoneB || c == OffZoneC;
    const End caseEnd = offensiveCase ? End::attack : End::defended;

    // Place and flag by the card before: after a save at the end the last
    // side defends, after a two-line pass at the end it attacks, after an
    // out-of-rink card where the puck went out.
    const std::string_view previous = was.previousCardCode;
    if (previous == card_codes::SVE) {
        if (c == OffZoneB) placeAt(b, End::attack, true);
        if (c == OffZoneC || c == DefZoneC) placeAt(b, End::defended, true);
        if (c == DefZoneB) placeAt(b, End::attack, false); // the preamble's defended flag stays
    } else if (previous == card_codes::TLP) {
        placeAt(b, c == OffZoneB || c == DefZoneB ? End::defended : End::attack, true);
    } else if (previous == card_codes::OOR) {
        toEndOfZone(b, was.zone, c != DefZoneB);
    } else {
        placeAt(b, caseEnd, true);
    }

    // A bench penalty for stalling moves the face-off to the case's end.
    if (was.stallPenaltyCalled) {
        FaceOffFlags flags = puck.flags;
        placeAt(b, caseEnd, true);
        const FaceOffFlags end = puck.flags;
        puck.flags = {flags.left || end.left, flags.centre, flags.right || end.right};
    }

    // The spot: kept as the stoppage set it, or drawn at the flagged end.
    // A spot that is none of the nine is not kept: it is drawn like any other.
    const bool keep = (previous == card_codes::TLP || previous == card_codes::OOR) &&
                      !was.stallPenaltyCalled && isSpot(was.faceOffSpot);
    if (keep) {
        b.zone(zoneOfSpot(was.faceOffSpot).value());
    } else {
        const int d = random.Int(4);
        if (puck.flags.right)
            b.spot(d <= 2 ? FaceOffSpot::rightTop : FaceOffSpot::rightBottom).zone(PuckZone::right);
        if (puck.flags.left) b.spot(d <= 2 ? FaceOffSpot::leftTop : FaceOffSpot::leftBottom).zone(PuckZone::left);
    }

    // A face-off forgives the delays of game.
    puck.stallPenaltyCalled = false;
    return b.done();
}

// A face-off in the neutral zone: at centre ice or at a dot.
CardOutcome neutralFaceOff(Branch b, Draws& random) {
    const ResolutionCase c = b.played.resolutionCase;
    const PuckState was = b.out.puck;
    PuckState& puck = b.puck();
    b.count(FO).icon(11).place(PuckPlace::neutral).flags(centreFlag);
    const auto attackSideDot = [&](bool top) {
        b.spot(top ? b.dir.pick(FaceOffSpot::neutralTopRight, FaceOffSpot::neutralTopLeft) : b.dir.pick(FaceOffSpot::neutralBottomRight, FaceOffSpot::neutralBottomLeft));
    };

    // The spot is kept at centre ice and after a stoppage, a goal, a save or a post.
    const std::string_view previous = was.previousCardCode;
    const bool kept =
        isSpot(was.faceOffSpot) &&
        (was.faceOffSpot == FaceOffSpot::centreIce || previous == card_codes::OS || previous == card_codes::OOR ||
         previous == card_codes::DS || previous == card_codes::SCRS || previous == card_codes::SVE ||
         previous == card_codes::HP);
    // Otherwise a dot: on the defended half when answering, on the attack half when continuing.
    if (!kept) {
        if (c == NtrZoneB) {
            const bool top = random.Int(6) <= 3;
            b.spot(top ? b.dir.pick(FaceOffSpot::neutralTopLeft, FaceOffSpot::neutralTopRight) : b.dir.pick(FaceOffSpot::neutralBottomLeft, FaceOffSpot::neutralBottomRight));
        } else {
            attackSideDot(random.Int(2) == 1);
        }
    }
    // A bench penalty for stalling moves it to the attack half.
    if (was.stallPenaltyCalled) {
        if (c == NtrZoneB) {
            const int e = random.Int(6);
            if (b.played.computerActs)
                attackSideDot(e <= 3);
            else if (e <= 2)
                attackSideDot(e == 1);
        } else {
            attackSideDot(random.Int(2) == 1);
        }
        puck.stallPenaltyCalled = false;
    }
    // The spot is one of the nine by now: kept only when it is one, or drawn.
    b.zone(zoneOfSpot(puck.faceOffSpot).value());
    return b.done();
}

} // namespace

CardOutcome resolveFaceOff(const PlayedCard& played, const PuckState& puck, Draws& random) {
    Branch b(played, puck);
    const ResolutionCase c = played.resolutionCase;
    if (c == NtrZoneB || c == NtrZoneC) return neutralFaceOff(b, random);
    return endZoneFaceOff(b, random);
}

} // namespace rondor

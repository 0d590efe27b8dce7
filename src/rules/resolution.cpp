#include "rules/resolution.h"

#include "cards/catalogue.h"
#include "core/rink_layout.h"
#include "core/tokens.h"
#include "rules/referee_remarks.h"
#include "rules/resolution_case.h"

#include <array>
#include <string>
#include <utility>

namespace rondor {

using namespace rink_controls;

namespace {

using namespace turn_text;
using namespace cards;

} // namespace

Resolution::Resolution(RinkContext& ctx) : ctx_(ctx) {}

void Resolution::setFaceOffPlaceFlags(int card) {
    RinkState& r = ctx_.rink;
    const std::string& previous = r.previousCardCode;
    if (previous == card_codes::OS && r.puckOutcome == PuckOutcome::offSide) r.faceOffCentre = true;
    if (previous == card_codes::DS || previous == card_codes::SCRS) {
        // After a goal the face-off is at centre ice.
        r.faceOffCentre = true;
        r.faceOffSpot = FaceOffSpot::centreIce;
    }
    if (previous == card_codes::ICG) {
        // Icing: the face-off goes back to the offending side's end.
        const bool left = (r.lastPlaySide == PlaySide::computer && ctx_.program.periodParity == PeriodParity::odd) ||
                          (r.lastPlaySide == PlaySide::player && ctx_.program.periodParity == PeriodParity::even);
        const bool right =
            (r.lastPlaySide == PlaySide::computer && ctx_.program.periodParity == PeriodParity::even) ||
            (r.lastPlaySide == PlaySide::player && ctx_.program.periodParity == PeriodParity::odd);
        if (left) r.faceOffLeft = true;
        if (right) r.faceOffRight = true;
    }
    if (r.faceOffSpot == FaceOffSpot::centreIce && ctx_.program.faceOffMarker == FaceOffMark::opening) {
        // The period's opening face-off at centre ice.
        r.faceOffCentre = true;
        setPuckOutcome(r, PuckOutcome::faceOffDone);
        r.previousCardCode = std::string(tokens::na);
        r.puckZone = PuckZone::neutral;
    }
    if (card == FO) {
        if (r.faceOffSpot == FaceOffSpot::rightTop || r.faceOffSpot == FaceOffSpot::rightBottom) r.faceOffRight = true;
        if (r.faceOffSpot == FaceOffSpot::leftTop || r.faceOffSpot == FaceOffSpot::leftBottom) r.faceOffLeft = true;
    }
}

void Resolution::RefereeRemark() {
    const RinkState& r = ctx_.rink;
    const int card = r.playedCardNumber;
    const rondor::RefereeRemark remark =
        refereeRemark(r.playVariant, r.playedCardSide, r.cardsPlayedThisTurn, card, ctx_.platform.random());
    Control& referee = ctx_.c(ImgREFLR);
    if (remark.change == RemarkChange::Speak) referee.setToolTip(std::string(remark.text));
    if (remark.change == RemarkChange::Clear) referee.setToolTip("");
    if (silencesRefereeFigure(card) || !isCardNumber(card)) ctx_.c(ImgJoueurREF).setToolTip("");
}

void Resolution::ResolvePlayedCard() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    const int card = r.playedCardNumber;

    // The referee's remark, in the tooltip of his picture.
    RefereeRemark();

    // A scoring card remembers who scored, for the goal after the resolution.
    if (card == DS || card == SCRS) {
        r.savedPathName = PathName::none;
        r.scoringCardSide = r.turnSide;
    }

    // The valid marks and the referee's picture go; the turn's card count shows.
    ctx_.turn().hideValidMarks();
    setTag(w, ImgJoueurREF, "");
    ctx_.c(Lbl123comptz).setCaption(std::to_string(r.cardsPlayedThisTurn.value()));

    // The first card of the period.
    if (r.lastPlaySide == PlaySide::none) r.lastPlaySide = r.turnSide;

    // A new card: no path yet.
    if (pathPending(r)) r.carrierDirection = CarrierDirection::none;
    r.puckPathName = PathName::NoPuckMove;
    r.pathStep = 0;
    r.pathStartPending = false;

    // Only a face-off keeps a face-off spot.
    if (card != FO) {
        r.faceOffSpot = FaceOffSpot::none;
        setFaceOffUnderWay(w, r, false);
        ctx_.puck().stopFaceOffCircle();
        setVisible(w, ShapeCircumFO, false);
    }

    // The next options are to be drawn again.
    r.optionsReady = 0;

    // A face-off is in progress; after a penalty shot it is at centre ice.
    if (card == FO) {
        setFaceOffUnderWay(w, r, true);
        if (r.pieces.penaltyShotFaceOff) {
            r.faceOffSpot = FaceOffSpot::centreIce;
            setPenaltyShotFaceOff(w, r, false);
        }
    }

    // Where the puck is for this card.
    setFaceOffPlaceFlags(card);

    // The resolution case.
    const FaceOffFlags flags{r.faceOffLeft, r.faceOffCentre, r.faceOffRight};
    r.resolutionCase =
        resolutionCaseFor(flags, r.turnSide, r.lastPlaySide, ctx_.program.periodParity, r.resolutionCase);
    r.faceOffPhase = r.resolutionCase;

    // A puck out of the rink comes back where the flags say.
    r.outOfRinkCause = OutOfRinkCause::stayedInPlay;
    if (r.puckPlace == PuckPlace::outOfRink) r.puckPlace = outOfRinkReturnPlace(flags, r.puckPlace);

    // The puck's zone shows.
    r.mirror.LblZonePuck = std::string(tokenText(r.puckZone));
    ctx_.c(LblZonePuck).setCaption(std::string(tokenText(r.puckZone)));

    // The resolution of the case.
    using namespace resolution_cases;
    using Procedure = void (CaseResolver::*)();
    const std::array<std::pair<ResolutionCase, Procedure>, 6> procedures{{
        {DefZoneC, &CaseResolver::ResolveDefZoneFollowUp},
        {OffZoneC, &CaseResolver::ResolveOffZoneFollowUp},
        {DefZoneB, &CaseResolver::ResolveDefZoneAnswer},
        {OffZoneB, &CaseResolver::ResolveOffZoneAnswer},
        {NtrZoneC, &CaseResolver::ResolveNeutZoneFollowUp},
        {NtrZoneB, &CaseResolver::ResolveNeutZoneAnswer},
    }};
    CaseResolver& resolver = *resolver_;
    for (const auto& [resolutionCase, procedure] : procedures) {
        if (r.resolutionCase != resolutionCase) continue;
        (resolver.*procedure)();
        return;
    }
    // A card that reaches no case at all must not stop the match either.
    resolver.resolveWithoutCase();
}

void Resolution::FinishResolutionHandOn() {
    RinkState& r = ctx_.rink;
    r.mirror.LblZonePuck = std::string(tokenText(r.puckZone));
    ctx_.c(LblZonePuck).setCaption(std::string(tokenText(r.puckZone)));
    if (r.turnSide == PlaySide::computer) {
        ctx_.turn().ChooseCardSoundCue();
    } else if (r.turnSide == PlaySide::player && r.optionsReady == 0) {
        ctx_.options().BuildFollowUpOptions();
    }
}

} // namespace rondor

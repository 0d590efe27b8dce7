#include "rules/card_resolution.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/game_clock.h"
#include "core/rink_layout.h"
#include "core/scoreboard.h"
#include "core/tokens.h"

#include <string>

namespace rondor {

namespace {

using namespace resolution_cases;
using namespace cards;
using namespace rink_controls;

// The shooter's play picture on a penalty shot.
constexpr int penaltyShotIcon = 31;

// The tallies: the player's defensive, neutral and offensive families, then the computer's.
int tallyIndex(bool computer, ResolutionCase resolutionCase) {
    const int family = isDefensive(resolutionCase) ? 1 : isOffensive(resolutionCase) ? 3 : 2;
    return (computer ? 3 : 0) + family;
}

} // namespace

CardResolution::CardResolution(RinkContext& ctx, Resolution& resolution)
    : ctx_(ctx), resolution_(resolution) {}

void CardResolution::ResolveOffZoneAnswer() {
    resolveIn(OffZoneB);
}
void CardResolution::ResolveOffZoneFollowUp() {
    resolveIn(OffZoneC);
}
void CardResolution::ResolveDefZoneAnswer() {
    resolveIn(DefZoneB);
}
void CardResolution::ResolveDefZoneFollowUp() {
    resolveIn(DefZoneC);
}
void CardResolution::ResolveNeutZoneAnswer() {
    resolveIn(NtrZoneB);
}
void CardResolution::ResolveNeutZoneFollowUp() {
    resolveIn(NtrZoneC);
}

// A case that is none of the six: counted and finished like a card with no path.
// The penalties are called whatever the case.
void CardResolution::resolveWithoutCase() {
    const int card = ctx_.rink.playedCardNumber;
    if (card == penaltyShotNumber) {
        resolvePenaltyShot();
        return;
    }
    if (isPenaltyCard(card) && ctx_.penalties().CallPenalty()) return;
    countCard(card);
    FinishResolution();
}

PlayedCard CardResolution::played(ResolutionCase resolutionCase) const {
    const RinkState& r = ctx_.rink;
    const bool computer = r.playedCardSide == PlaySide::computer;
    return {r.playedCardNumber, resolutionCase,
            attackingEnd(r.playedCardSide, ctx_.program.periodParity) == rightEnd, computer};
}

PuckState CardResolution::puckNow() const {
    const RinkState& r = ctx_.rink;
    PuckState p;
    p.zone = r.puckZone;
    p.place = r.puckPlace;
    p.flags = {r.faceOffLeft, r.faceOffCentre, r.faceOffRight};
    p.faceOffSpot = r.faceOffSpot;
    p.savedPathName = r.savedPathName;
    p.scoringCardSide = r.scoringCardSide;
    p.dumpSide = r.dumpSide;
    p.wentOutAfterDump = r.wentOutAfterDump;
    p.outOfRinkCause = r.outOfRinkCause;
    p.previousCardCode = r.previousCardCode;
    p.previousPuckZone = r.previousPuckZone;
    p.carrierDirection = r.carrierDirection;
    p.puckNow = r.puckOutcome;
    p.slapDeflected = r.slapDeflected;
    p.stallPenaltyCalled = r.stallPenaltyCalled;
    p.faceOffZoomPending = r.faceOffZoomPending;
    return p;
}

void CardResolution::addTally(ResolutionCase resolutionCase, int times) {
    const bool computer = ctx_.rink.playedCardSide == PlaySide::computer;
    ctx_.program.resolutionTallies[static_cast<std::size_t>(tallyIndex(computer, resolutionCase))] += times;
}

void CardResolution::countCard(int card) {
    if (const int entry = kindCountEntry(card)) ctx_.rink.kindCounts[static_cast<std::size_t>(entry)] += 1;
}

void CardResolution::preamble(ResolutionCase resolutionCase) {
    RinkState& r = ctx_.rink;
    // The next-options display is cleared.
    ctx_.options().clearRows();
    // The face-off flags, the zoom and the zone picture start clear.
    r.faceOffZoomPending = false;
    r.faceOffLeft = r.faceOffCentre = r.faceOffRight = false;
    r.smallPictureFlag = false;
    ctx_.c(ImgRnkZNZ).setVisible(false);
    r.puckCarrierIcon = 100;
    // A deflected slap is forgotten unless the puck now leaves the rink.
    if (r.previousCardCode == card_codes::SLP && r.playedCardNumber != OOR) r.slapDeflected = false;
    // The case is counted.
    addTally(resolutionCase, 1);
    // The flag of the case's end.
    const bool attacksRight = attackingEnd(r.playedCardSide, ctx_.program.periodParity) == rightEnd;
    if (isOffensive(resolutionCase)) (attacksRight ? r.faceOffRight : r.faceOffLeft) = true;
    if (isDefensive(resolutionCase)) (attacksRight ? r.faceOffLeft : r.faceOffRight) = true;
}

void CardResolution::resolveIn(ResolutionCase resolutionCase) {
    RinkState& r = ctx_.rink;
    preamble(resolutionCase);
    const int card = r.playedCardNumber;
    // The penalty shot and the penalty cards have their own branch in every case.
    if (card == penaltyShotNumber) {
        resolvePenaltyShot();
        return;
    }
    // A penalty card that names a team runs the penalty, which hands over once
    // shown; it moves no clock and plays no card cue.
    if (isPenaltyCard(card) && ctx_.penalties().CallPenalty()) return;
    RandomDraws draws(ctx_.platform.random());
    const CardOutcome outcome = resolveCard(played(resolutionCase), puckNow(), draws);
    if (!outcome.branch) {
        // No branch for this card in this case (or a penalty card that names
        // no team): the card counts and the game goes on as after a branch
        // that names no path.
        const bool playerPenaltyCard =
            isPenaltyCard(card) && r.turnSide == PlaySide::player && !r.teammateUsed;
        countCard(card);
        FinishResolution();
        // The player's penalty card skips the card's bookkeeping at the
        // player's prompt; without a penalty it runs as for any other card.
        if (playerPenaltyCard && r.turnSide == PlaySide::player && r.cardsPlayedThisTurn > 0 &&
            r.playedCardNumber == card)
            ctx_.turn().ChooseCardSoundCue();
        return;
    }
    apply(outcome);
    FinishResolution();
}

// The penalty shot: the shooter alone before the goal, any penalty over.
void CardResolution::resolvePenaltyShot() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    // The card counts, and the shot.
    countCard(penaltyShotNumber);
    CreditShot(ctx_.state, r.playedCardSide);
    // The zone picture stands in for the rink.
    setVisible(w, ImgSpotzRink, false);
    Control& zone = ctx_.c(imgCrdzRnk);
    zone.setPicture(ctx_.c(ImgRnkZNZ).picture()).setLeft(4120).setTop(2380).setBorderStyle(1);
    zone.setVisible(true).bringToFront();
    setVisible(w, PicBxPUCK, false);
    // The shooter carries the puck towards the acting side's attack end.
    r.puckCarrierIcon = penaltyShotIcon;
    const bool attacksRight = attackingEnd(r.playedCardSide, ctx_.program.periodParity) == rightEnd;
    r.faceOffLeft = !attacksRight;
    r.faceOffCentre = false;
    r.faceOffRight = attacksRight;
    // Any penalty ends, its time marker and pictures with it.
    ctx_.penalties().endPenalty();
    // The banner.
    Control& banner = ctx_.c(LblIceAdv);
    r.pieces.iceBanner = IceBanner::penaltyShot;
    banner.setCaption(std::string(tokens::penaltyShotBanner)).setLeft(4000).setTop(4840);
    banner.setBackTransparent(false).setBackColor(colours::black);
    setPenaltyShotFaceOff(ctx_.window, ctx_.rink, true);
    banner.setVisible(true);
    ctx_.c(ImgHiYlw).setPicture(art::iconKey(penaltyShotIcon)).setLeft(5540).setTop(2500).setVisible(true);
    // The puck is back in the neutral zone.
    r.puckZone = PuckZone::neutral;
    FinishResolution();
}

void CardResolution::apply(const CardOutcome& out) {
    RinkState& r = ctx_.rink;
    const PuckState& p = out.puck;
    countCard(out.countedCard);
    if (out.preambles > 1) addTally(r.resolutionCase, out.preambles - 1);

    r.puckPathName = out.path;
    r.puckZone = p.zone;
    r.puckPlace = p.place;
    r.faceOffLeft = p.flags.left;
    r.faceOffCentre = p.flags.centre;
    r.faceOffRight = p.flags.right;
    r.faceOffSpot = p.faceOffSpot;
    r.savedPathName = p.savedPathName;
    r.scoringCardSide = p.scoringCardSide;
    r.dumpSide = p.dumpSide;
    r.wentOutAfterDump = p.wentOutAfterDump;
    r.outOfRinkCause = p.outOfRinkCause;
    r.previousCardCode = p.previousCardCode;
    r.previousPuckZone = p.previousPuckZone;
    r.carrierDirection = p.carrierDirection;
    if (p.puckNow != r.puckOutcome) setPuckOutcome(r, p.puckNow);
    r.slapDeflected = p.slapDeflected;
    r.stallPenaltyCalled = p.stallPenaltyCalled;
    r.faceOffZoomPending = p.faceOffZoomPending;

    // The carrier shows the icon of the play.
    r.puckCarrierIcon = out.icon;
    if (out.icon < 100) ctx_.c(ImgJoueur).setPicture(art::iconKey(out.icon));
    if (out.shot) CreditShot(ctx_.state, r.playedCardSide);

    const CardEffects& e = out.effects;
    if (e.holdWrapAround) ctx_.puck().holdWrapAround();
    if (e.stopSettle) ctx_.puck().stopSettle();
    if (e.hideCarrier) ctx_.c(ImgJoueur).setVisible(false);
    if (e.hideAttackMark) {
        const bool right = attackingEnd(r.playedCardSide, ctx_.program.periodParity) == rightEnd;
        ctx_.c(right ? ShpePuckRight : ShpePuckLeft).setVisible(false);
    }
    if (e.showGoalNet) {
        const bool right = attackingEnd(r.playedCardSide, ctx_.program.periodParity) == rightEnd;
        // The puck in the net: the X list for the right-hand goal, the Y list for the left.
        ctx_.c(ImgNETvrai).setPicture(art::netKey(right, art::firstNetFrame)).setVisible(true);
    }
    if (!e.examplePuckTag.empty()) ctx_.c(ShpePuckXample2).setTag(e.examplePuckTag);
}

void CardResolution::FinishResolution() {
    // The clock's step of the card (the discard's step is not run here).
    ctx_.clock().stepForCard();
    // The referee takes his place for where the puck is now.
    ctx_.referee().PlaceReferee();
    // The zone mirror, and the game handed on.
    resolution_.FinishResolutionHandOn();
}

} // namespace rondor

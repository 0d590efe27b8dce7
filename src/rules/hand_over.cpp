#include "rules/hand_over.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/box_turn.h"
#include "core/dealing.h"
#include "core/durations.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "platform/cue_names.h"

#include <array>
#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

using namespace turn_text;
using namespace cards;

constexpr Colour promptBlue = colours::blue;

// The puck marks by the place they show.
struct PuckMark {
    PuckPlace place;
    const char* mark;
};
constexpr std::array<PuckMark, 3> puckMarksByPlace{
    {{PuckPlace::right, ShpePuckRight}, {PuckPlace::left, ShpePuckLeft}, {PuckPlace::neutral, ShpePuckMid}}};

} // namespace

TurnFlow::TurnFlow(RinkContext& ctx, Resolution& resolution, AfterCard& afterCard)
    : ctx_(ctx), resolution_(resolution), afterCard_(afterCard) {}

void TurnFlow::build() {
    Window& w = ctx_.window;
    w.addProcedure("ResolvePlayedCard", [this] { ResolvePlayedCard(); });
    w.addProcedure("ChooseCardSoundCue", [this] { ChooseCardSoundCue(); });
    w.addProcedure("AfterCardPlayed", [this] { afterCard_.AfterCardPlayed(); });
    w.addProcedure("HandOverTurn", [this] { HandOverTurn(); });
    w.addProcedure("PromptPlayerTurn", [this] { PromptPlayerTurn(); });
}

void TurnFlow::ResolvePlayedCard() {
    resolution_.ResolvePlayedCard();
}

void TurnFlow::RefereeRemark() {
    resolution_.RefereeRemark();
}

void TurnFlow::ChooseCardSoundCue() {
    afterCard_.ChooseCardSoundCue();
}

void TurnFlow::hideValidMarks() {
    if (!ctx_.program.validMarksShown) return;
    for (int k = 1; k <= 8; ++k)
        ctx_.c(ImgValide, k).setVisible(false);
    ctx_.c(ShapeValide).setVisible(false);
    ctx_.program.validMarksShown = false;
}

void TurnFlow::startButtonAnimation(bool run) {
    // The hovered command's animation belongs to the intermission window.
    ctx_.intermission().setButtonAnimation(run);
}

void TurnFlow::hideTeammateButton() {
    ctx_.c(LblEndTurn).setVisible(false);
    ctx_.c(ImgEndTurn).setVisible(false);
}

// ---- who plays next --------------------------------------------------------------------------------

// ---- whose turn it is --------------------------------------------------------------------

void TurnFlow::passTurnTo(PlaySide to) {
    ctx_.rink.turnSide.set(to);
}

void TurnFlow::goalScoredBy(PlaySide scorer) {
    ctx_.rink.turnSide.set(isPlayerSide(scorer) ? PlaySide::playerScored : PlaySide::computerScored);
}

void TurnFlow::openPeriodWith(PlaySide home) {
    ctx_.rink.turnSide.set(home);
}

void TurnFlow::HandOverTurn() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    const auto computerTurn = [&] { return r.turnSide == PlaySide::computer; };
    const auto playerTurn = [&] { return r.turnSide == PlaySide::player; };
    const bool scoringCard = r.playedCardCode == card_codes::DS || r.playedCardCode == card_codes::SCRS;

    // Once the period is over nobody plays: an animation that ends later (the
    // computer's cards sliding in) must not take down the message whose end
    // opens the intermission.
    if (ctx_.program.periodOver) return;
    // A discard on its way (its card shown, or cards taken first) hands the
    // turn over itself through the clock's step; an animation that ends
    // meanwhile (a face-off's drop) must not hand it over before.
    if (r.discardPending) return;

    // The computer's turn hides the teammates' button; the puck stops.
    if (computerTurn()) hideTeammateButton();
    ctx_.puck().stopAtHandOver();
    // The player's turn forgets the computer's teammates.
    if (playerTurn()) r.computerUsesMates = false;
    // A play from the computer's teammates' row ends its turn.
    if (computerTurn() && r.computerUsesMates && !scoringCard) {
        r.computerUsesMates = false;
        passTurnTo(PlaySide::player);
        resetComputerFlags(r);
        r.cardsPlayedThisTurn = 0;
    }
    // So does its third card.
    if (computerTurn() && r.cardsPlayedThisTurn == 3 && !scoringCard) {
        passTurnTo(PlaySide::player);
        resetComputerFlags(r);
        r.cardsPlayedThisTurn = 0;
        r.computerUsesMates = false;
    }
    // The banner's timer stops; the player's turn clears the computer's drop mark.
    ctx_.message().stopTimer();
    if (playerTurn()) setFaceOffDropOver(w, r, false);

    // After a goal the side that conceded faces off at centre ice.
    if (r.puckOutcome == PuckOutcome::afterGoal && scoringCard) {
        r.optionsReady = 0;
        r.faceOffSpot = FaceOffSpot::centreIce;
        r.cardsPlayedThisTurn = 0;
        passTurnTo(r.playedCardSide == PlaySide::player ? PlaySide::computer : PlaySide::player);
        r.teammateUsed = false;
        r.computerUsesMates = false;
        resetComputerFlags(r);
    }

    // A penalty's time takes the puck's marks off the ice.
    r.computerPathRuns = 0;
    if (penaltyTimeRuns(r))
        for (const char* m : {ShpePuckRight, ShpePuckMid, ShpePuckLeft, ShpePuckXample2})
            setVisible(w, m, false);
    if (penaltyInForce(r) && !lineupDisplayOn(r)) ctx_.shuffle().stopWarmUp();

    // A penalised side serves its turns.
    if (ctx_.penalties().servesPenalties() && r.penaltyStep <= 2) {
        const bool playerServes = r.penaltyState == PenaltyState::player && playerTurn();
        const bool computerServes = r.penaltyState == PenaltyState::computer && computerTurn();
        if (playerServes || computerServes) {
            if (playerServes) {
                ctx_.c(ImgREFwho, 38).setTag("");
            }
            setBoxTurnMark(ctx_, playerServes ? BoxTurnMark::player : BoxTurnMark::computer);
            r.penaltyStep += 1;
            ctx_.penalties().RunPenaltyStep();
            return;
        }
    }

    // The puck mark of the puck's place.
    if (!lineupDisplayOn(r) && !ctx_.c(ImgJoueurREF).visible()) {
        for (const PuckMark& m : puckMarksByPlace)
            setVisible(w, m.mark, r.puckPlace == m.place);
        setVisible(w, ShpePuckXample2, false);
    }

    // The next play.
    if (playerTurn() && r.cardsPlayedThisTurn == 0) {
        // The player's turn starts: whatever ended the computer's, its step
        // is over, or its next turn could never start.
        resetComputerFlags(r);
        r.computerRefill.clearAsked();
        setFaceOffDropOver(w, r, false);
        r.computerUsesMates = false;
        r.teammateUsed = false;
        if (!r.refillDue && r.optionsReady == 0)
            ctx_.options().BuildNextOptions();
        else
            ctx_.dealing().OfferNewCards();
        return;
    }
    if (computerTurn()) {
        ctx_.puck().stopCarrierBlink();
        Control& carrier = ctx_.c(ImgJoueur);
        if (r.puckCarrierIcon < 100 && r.smallPictureFlag && carrier.visible()) {
            r.smallPictureFlag = false;
            carrier.setPicture(art::iconKey(r.puckCarrierIcon));
        }
        if (r.cardsPlayedThisTurn == 0) ctx_.lifecycle().setHandEnabled(false);
    }
    if (computerTurn() && r.cardsPlayedThisTurn > 0 && !r.computerStepStarted && !r.discardPending) {
        r.computerPlayState = ComputerPlayState::waiting;
        ctx_.computer().PromptComputerTurn();
    } else if (computerTurn() && r.cardsPlayedThisTurn == 0 && !r.computerStepStarted && !r.discardPending) {
        setVisible(w, FrameScrBoard, false);
        ctx_.lifecycle().setPlayerControlsEnabled(false);
        ctx_.message().showPrompt(ctx_.program.computerTeamName, colours::black);
        ComputerRefill& refill = r.computerRefill;
        const bool refillIdle = refill.idle();
        if (r.cardsToSlide > 0 && refillIdle && r.penaltyState != PenaltyState::computer) {
            refill.ask(RefillOrder::computerFirstCard);
            ctx_.computer().drawRefillSpeed();
            ctx_.computer().AfterComputerRefill();
        } else {
            ctx_.computer().PromptComputerTurn();
        }
    }
}

void TurnFlow::PromptPlayerTurn() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    const bool playerTurn = r.turnSide == PlaySide::player;
    const bool noCardYetInPeriod = r.playedCardSide == PlaySide::none;

    // The computer's drop mark and the last legal cards are cleared.
    setFaceOffDropOver(w, r, false);
    r.validSlot = {};

    // The legal cards glow; the period card always may be played.
    if (playerTurn) {
        bool anyValid = false;
        for (int k = 1; k <= 8; ++k) {
            const int number = r.handNumbers[static_cast<std::size_t>(k)];
            bool valid = number == periodCardNumber;
            for (int i = 1; i <= 10 && !valid; ++i)
                valid = number != 0 && r.nextOptions[static_cast<std::size_t>(i)] == number;
            r.validSlot[static_cast<std::size_t>(k)] = valid;
            if (!valid) continue;
            anyValid = true;
            const Control& card = ctx_.c(imgIPyrCard, k);
            Control& mark = ctx_.c(ImgValide, k);
            mark.move(card.left() + 1720, card.top());
            mark.setVisible(true);
            mark.bringToFront();
        }
        if (anyValid) ctx_.program.validMarksShown = true;
    }

    // The prompt.
    if (playerTurn && !r.refillDue) {
        ctx_.message().showPrompt(ctx_.program.playerTeamName, promptBlue);
        ctx_.play(cues::VskFrmz);
        if (!noCardYetInPeriod) {
            ctx_.message().startTimer(durations::message::playPromptMs);
        }
        for (int k = 1; k <= 8; ++k)
            ctx_.c(imgIPyrCard, k).setEnabled(true);
        ctx_.lifecycle().setPlayerControlsEnabled(true);
    }

    // The teammates are there for the asking.
    if (playerTurn && !r.teammateUsed && r.cardsPlayedThisTurn < 3) {
        setVisible(w, LblEndTurn, true);
        setVisible(w, ImgEndTurn, true);
        startButtonAnimation(true);
    }

    // Before the first card of the period.
    if (noCardYetInPeriod) {
        if (r.puckZone == PuckZone::right || r.puckZone == PuckZone::left)
            ctx_.puck().startRimShow();
        else if (r.puckZone == PuckZone::neutral)
            ctx_.puck().stopRimShow();
        if (r.puckCarrierIcon < 100) {
            ctx_.puck().startBlink(durations::puck::carrierBlinkMs);
        }
        if (pathPending(r)) {
            r.pathStartPending = true;
            ctx_.puck().StartPuckMoveTiming();
            return;
        }
        const bool faceOff = r.playedCardCode == card_codes::FO && faceOffInProgress(ctx_.rink);
        if (faceOff && !r.faceOffZoomPending) {
            Control& ring = ctx_.c(ShapeFOff);
            const bool colouredIce = ctx_.program.iceStyle == IceStyle::coloured;
            setFaceOffRing(ctx_.window, r, colouredIce ? FaceOffRingLook::hidden : FaceOffRingLook::shown);
            if (!colouredIce) ring.setVisible(true);
            ctx_.puck().startFaceOffRing();
        } else if (faceOff) {
            ctx_.puck().PlaceFaceOffZoom();
            return;
        }
    }

    // The player's card goes on to its sound and bookkeeping.
    if (playerTurn && r.cardsPlayedThisTurn > 0) {
        if ((!r.teammateUsed && !isPenaltyCard(r.playedCardNumber)) || r.teammateUsed)
            afterCard_.ChooseCardSoundCue();
    }
}
} // namespace rondor

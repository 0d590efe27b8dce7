#include "rules/after_card.h"

#include "cards/catalogue.h"
#include "core/durations.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "rules/hand_over_cues.h"
#include "rules/referee_remarks.h"

#include <array>
#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

using namespace turn_text;
using namespace cards;

constexpr Colour playerMarkBorder = colours::yellow;
constexpr Colour computerMarkBorder = 0x00C0C0C0;

// The penalty pictures that leave the ice with every card.
constexpr std::array<const char*, 5> penaltyPictures{ImgJoueurREF, ShapePty, LblPtyWhat, ImgNmePty,
                                                     LblPtyNmeWho};
// The puck marks by the place they show.
struct PuckMark {
    PuckPlace place;
    const char* mark;
};
constexpr std::array<PuckMark, 3> puckMarksByPlace{
    {{PuckPlace::right, ShpePuckRight}, {PuckPlace::left, ShpePuckLeft}, {PuckPlace::neutral, ShpePuckMid}}};
constexpr int zoomRings = rink_layout::faceOffZoomRings;

// The rim-show variant of a face-off by Int(7).
constexpr std::array<int, 7> dropTargetsNormal{2, 1, 2, 2, 1, 2, 2};
constexpr std::array<int, 7> dropTargetsFast{1, 1, 1, 1, 1, 2, 2};

template <std::size_t N> int pick(const std::array<int, N>& table, int draw) {
    return table[static_cast<std::size_t>(draw - 1)];
}

} // namespace

AfterCard::AfterCard(RinkContext& ctx) : ctx_(ctx) {}

bool AfterCard::teamIsHome(bool player) const {
    return isHomeSide(ctx_.program, player ? PlaySide::player : PlaySide::computer);
}

void AfterCard::ChooseCardSoundCue() {
    RinkState& r = ctx_.rink;
    const int card = r.playedCardNumber;
    const bool playerPlayed = r.playedCardSide == PlaySide::player;
    const CueCrowd crowd{playerPlayed, teamIsHome(true), teamIsHome(false)};
    if (const std::optional<CardCue> cue = chooseCardCue(card, crowd, ctx_.platform.random())) {
        r.soundCueName = std::string(cue->cue);
        if (cue->playNow) ctx_.play(cue->cue);
    }
    if (!playerPlayed && r.playedCardSide == PlaySide::computer) {
        if (card == PST) {
            // The computer's penalty shot flashes on the rink.
            r.pathStep = 0;
            ctx_.puck().flashPenaltyShot();
        }
        if (card == WA) ctx_.puck().holdWrapAround();
    }
    r.pathStep = 0;
    AfterCardPlayed();
}

void AfterCard::AfterCardPlayed() {
    RinkState& r = ctx_.rink;
    const int card = r.playedCardNumber;
    const bool playerTurn = r.turnSide == PlaySide::player;
    const bool computerTurn = r.turnSide == PlaySide::computer;
    // The resolution put the puck in the net.
    const bool scored = r.puckOutcome == PuckOutcome::scores;

    showCardTooltips(card);
    recordZones();
    placeReferee(card);
    leaveOnlyFaceOffAfterStoppage(card);
    r.lastPlaySide = r.turnSide;
    if (r.previousCardCode == card_codes::PST) clearPenaltyShot();
    if (scored) endShowsAfterGoal();
    clearCardPictures(card);
    showShotsOnGoal();
    placePuckMarks(card);
    letPlayerGoOn(playerTurn, scored);
    followPuckWithRimLights(card, playerTurn, computerTurn, scored);
    clearUnusedPath();
    blinkCarrierIcon(playerTurn);
    if (scoreGoal(card, scored)) return;
    drawFaceOffDrop(card);
    ctx_.puck().showFaceOffCircle();

    // A goal card that did not score ends the turn like any other,
    // instead of leaving the player with three cards played and nothing to do.
    const bool notScoring = card != SCRS || !scored;
    if (endPlayerTurn(playerTurn, notScoring)) return;

    // The message timer stops unless a message shows.
    if (!ctx_.message().shown()) ctx_.message().stopTimer();

    whatFollows(card, notScoring);
}

// Tooltips on the rink.
void AfterCard::showCardTooltips(int card) {
    const RinkState& r = ctx_.rink;
    const ProgramState& p = ctx_.program;
    ctx_.c(PicBxPUCK).setToolTip(p.rinkDetailsOnHover ? std::string(playName(card)) : std::string());
    Control& carrier = ctx_.c(ImgJoueur);
    if (p.playerDetailsOnRink) {
        const bool player = r.playedCardSide == PlaySide::player;
        const std::string& team = player ? p.playerTeamName : p.computerTeamName;
        ctx_.c(player ? PixScrPlyr : PixScrCom).setToolTip(team + " " + std::string(playName(card)));
        carrier.setToolTip(team);
    } else {
        carrier.setToolTip("");
    }
}

void AfterCard::recordZones() {
    RinkState& r = ctx_.rink;
    ctx_.options().hide();
    ctx_.shuffle().stopShow();
    r.previousPuckZone = r.zoneAtLastCardEnd;
    r.mirror.LblPckB4 = std::string(tokenText(r.previousPuckZone));
    r.zoneAtLastCardEnd = r.puckZone;
    r.mirror.LblZonePuck = std::string(tokenText(r.puckZone));
}

// The referee stays on the ice unless play stopped.
void AfterCard::placeReferee(int card) {
    ctx_.referee().setOnIce(!takesRefereeOff(card));
}

// A card that stops play leaves only the face-off.
void AfterCard::leaveOnlyFaceOffAfterStoppage(int card) {
    if (stopsPlay(card)) {
        ctx_.program.faceOffMarker = FaceOffMark::afterStoppage;
        for (int i = 1; i <= 16; ++i)
            ctx_.rink.nextOptions[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(FO);
    } else {
        ctx_.program.faceOffMarker = FaceOffMark::none;
    }
}

// After a penalty shot.
void AfterCard::clearPenaltyShot() {
    Window& w = ctx_.window;
    setPenaltyShotFaceOff(w, ctx_.rink, true);
    setVisible(w, ImgHiYlw, false);
    setVisible(w, imgCrdzRnk, false);
    setVisible(w, PicBxPUCK, true);
    if (Control& banner = ctx_.c(LblIceAdv);
        banner.visible() && ctx_.rink.pieces.iceBanner == IceBanner::penaltyShot)
        banner.setVisible(false);
}

// A goal ends the rink's shows.
void AfterCard::endShowsAfterGoal() {
    ctx_.rink.rinkShowPhase = RinkShowPhase::none;
    ctx_.shuffle().stopPass();
    ctx_.shuffle().stopBoards();
    ctx_.puck().stopFlash();
}

void AfterCard::clearCardPictures(int card) {
    Window& w = ctx_.window;
    if (card != FO) {
        setFaceOffRing(w, ctx_.rink, FaceOffRingLook::hidden).setVisible(false);
        ctx_.puck().stopFaceOffRing();
    }
    if (lineupDisplayOn(ctx_.rink)) ctx_.shuffle().switchLineupDisplayOff();
    for (const char* n : penaltyPictures)
        setVisible(w, n, false);
    if (penaltyInForce(ctx_.rink)) {
        setVisible(w, LblPenalized, true);
        setVisible(w, ImgPtyNoGo, true);
    }
}

// Shots on goal on the scoreboard.
void AfterCard::showShotsOnGoal() {
    const ProgramState& p = ctx_.program;
    ctx_.c(LblVisSOG).setCaption(std::to_string(p.visitorShots.value()));
    ctx_.c(LblHomeSOG).setCaption(std::to_string(p.homeShots.value()));
}

// The puck marks: yellow for the player's card, grey for the computer's.
void AfterCard::placePuckMarks(int card) {
    const RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    const Colour border = r.playedCardSide == PlaySide::player ? playerMarkBorder : computerMarkBorder;
    for (const PuckMark& m : puckMarksByPlace) {
        Control& mark = ctx_.c(m.mark);
        mark.setBorderColor(border);
        const bool here = card != PST && r.puckPlace == m.place;
        mark.setVisible(here);
        if (here) mark.bringToFront();
    }
    if (r.puckPathName != PathName::NoPuckMove && r.puckPathName != PathName::SaveRght && r.puckPathName != PathName::SaveLft)
        ctx_.c(ShpePuckXample2)
            .setWidth(ctx_.c(ShpePuckLeft).width())
            .setHeight(ctx_.c(ShpePuckLeft).height());
    setVisible(w, ImgJoueur, true);
    if (!faceOffInProgress(ctx_.rink) && !r.faceOffZoomPending)
        for (int i = 1; i <= zoomRings; ++i)
            setVisible(w, ShpeLargPuck, false, i);
}

// The player may go on.
void AfterCard::letPlayerGoOn(bool playerTurn, bool scored) {
    const RinkState& r = ctx_.rink;
    if (!r.teammateUsed && playerTurn && r.cardsPlayedThisTurn < 3 && !scored) {
        for (int k = 1; k <= 8; ++k)
            ctx_.c(imgIPyrCard, k).setEnabled(true);
        ctx_.lifecycle().setPlayerControlsEnabled(true);
        ctx_.turn().startButtonAnimation(true);
    }
}

// The run of light round the boards follows the puck into the end zones.
void AfterCard::followPuckWithRimLights(int card, bool playerTurn, bool computerTurn, bool scored) {
    const RinkState& r = ctx_.rink;
    PuckPort& puck = ctx_.puck();
    const bool inEndZone = r.puckPlace == PuckPlace::left || r.puckPlace == PuckPlace::right;
    if (playerTurn && !r.teammateUsed) {
        if (scored || !inEndZone) {
            if (!inEndZone) puck.stopRimShow();
        } else {
            puck.startRimShow();
        }
    } else if (computerTurn && !scored) {
        if (inEndZone)
            puck.startRimShow();
        else
            puck.stopRimShow();
    }
    if (stopsRimShow(card)) puck.stopRimShow();
}

void AfterCard::clearUnusedPath() {
    RinkState& r = ctx_.rink;
    if (pathPending(r)) return;
    r.pathStartPending = false;
    setVisible(ctx_.window, ShpePuckXample2, false);
    setVisible(ctx_.window, Line4Puck, false);
    r.replayMode = ReplayMode::none;
}

// The puck carrier's icon blinks on the player's turn.
void AfterCard::blinkCarrierIcon(bool playerTurn) {
    RinkState& r = ctx_.rink;
    if (r.puckCarrierIcon == 100) r.smallPictureFlag = false;
    if (!r.smallPictureFlag && r.puckCarrierIcon < 100 && playerTurn) {
        r.smallPictureFlag = true;
        ctx_.puck().startBlink(durations::puck::carrierBlinkMs);
    }
}

// A goal: a scoring card whose resolution put the puck in the net (a
// scoring card that reached a case without a branch in it counts and goes on
// like any card without a path), still on the scorer's turn.
bool AfterCard::scoreGoal(int card, bool scored) {
    RinkState& r = ctx_.rink;
    GoalPort& goals = ctx_.goals();
    if ((card == DS || card == SCRS) && scored && r.scoringCardSide == PlaySide(r.turnSide)) {
        ctx_.turn().goalScoredBy(r.playedCardSide == PlaySide::player ? PlaySide::player : PlaySide::computer);
        goals.ScoreGoal();
        return true;
    }
    return false;
}

// How the rim show goes with a face-off.
void AfterCard::drawFaceOffDrop(int card) {
    if (card != FO) return;
    const int draw = ctx_.Int(7);
    ctx_.rink.faceOffDropTarget =
        ctx_.program.fastGame ? pick(dropTargetsFast, draw) : pick(dropTargetsNormal, draw);
    setFaceOffDropOver(ctx_.window, ctx_.rink, false);
}

// The end of the player's turn: after the third card (unless it scored)
// or after the teammates played. True when the turn was handed over.
bool AfterCard::endPlayerTurn(bool playerTurn, bool notScoring) {
    RinkState& r = ctx_.rink;
    if (!(playerTurn && notScoring && (r.cardsPlayedThisTurn == 3 || r.teammateUsed))) return false;
    r.optionsReady = 0;
    r.cardsPlayedThisTurn = 0;
    r.teammateUsed = false;
    TurnPort& turn = ctx_.turn();
    turn.hideTeammateButton();
    turn.startButtonAnimation(false);
    turn.passTurnTo(PlaySide::computer);
    if (!pathPending(r) && !faceOffInProgress(ctx_.rink)) {
        turn.HandOverTurn();
        return true;
    }
    // A face-off in progress hands over at the end of its drop, which must
    // then be running.
    if (!pathPending(r) && !ctx_.puck().runFaceOffDrop()) {
        turn.HandOverTurn();
        return true;
    }
    return false;
}

// What follows: the face-off zoom, the puck's path, or the next card.
void AfterCard::whatFollows(int card, bool notScoring) {
    RinkState& r = ctx_.rink;
    PuckPort& puck = ctx_.puck();
    if (r.faceOffZoomPending) {
        puck.PlaceFaceOffZoom();
    } else if (pathPending(r)) {
        r.replayMode = ctx_.program.fastGame ? ReplayMode::oldCard : ReplayMode::newCard;
        r.pathStartPending = true;
        r.computerPathRuns = 0;
        puck.StartPuckMoveTiming();
    } else {
        r.pathStep = 0;
        r.pathStartPending = false;
        puck.stopPathTimers();
        const bool computerTurnNow = r.turnSide == PlaySide::computer;
        if (card == PST && r.playedCardSide == PlaySide::computer) {
            puck.flashPenaltyShot();
        } else if (computerTurnNow && r.cardsPlayedThisTurn == 3 && notScoring) {
            // Its third card without a path (a wrap-around) ends its turn and its step.
            ctx_.turn().passTurnTo(PlaySide::player);
            resetComputerFlags(r);
            r.cardsPlayedThisTurn = 0;
            ctx_.turn().HandOverTurn();
        } else if (!faceOffInProgress(ctx_.rink) && computerTurnNow &&
                   (r.cardsPlayedThisTurn == 1 || r.cardsPlayedThisTurn == 2) && r.computerStepStarted &&
                   r.computerTurnArmed) {
            r.computerStepStarted = false;
            r.computerPlayState = ComputerPlayState::waiting;
            ctx_.computer().PromptComputerTurn();
        }
    }
}

} // namespace rondor

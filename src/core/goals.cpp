#include "core/goals.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/durations.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/scoreboard.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "platform/cue_names.h"

#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

// The goal's own controls.

// The lamp at the attacked goal (window twips).
constexpr double lampRightLeft = 10000, lampLeftLeft = 1680, lampTop = 3500, lampSize = 480;
// The hand frame in the attacked goal's corner, which the lamp stands over.
constexpr int rightCornerFrame = 8, leftCornerFrame = 1;
// The ring over the scorer's score, on the scorer's side of the top strip.
constexpr double ringLeftSide = 0, ringRightSide = 10200, ringTop = -160, ringSize = 1815;

// The referee's goal signal, in the left-bottom face-off spot mark (rink twips):
// play picture 29 when the puck is in the left zone, 28 in the right zone.
constexpr double signalTop = 1320;
constexpr double signalLeftZoneLeft = 3500, signalRightZoneLeft = 3820;
constexpr int signalLeftZonePicture = 29, signalRightZonePicture = 28;

// The show's end puts the six face-off spot marks back; the left-bottom one
// shows play picture 52.
using rink_layout::SpotMark;
using rink_layout::spotMarks;
constexpr int leftBottomMarkPicture = 52;

// Entry 32 of `lineupPresent`: a goal lamp is lit.
constexpr std::size_t goalLampFlag = 32;
// The goal's path names the path step where the referee has had his say.
constexpr int goalPathStep = 20;

bool scoringCard(int card) {
    return card == cards::DS || card == cards::SCRS;
}

bool scoresFromLeft(const ProgramState& p, PlaySide side) {
    // The side that attacks the right-hand goal plays from the left of the board.
    return attackingEnd(side, p.periodParity) == rightEnd;
}

} // namespace

bool goalShowBlinkColour(int pass, Colour& colour) {
    if (pass < 2) return false;
    colour = pass % 2 == 0 ? goal_show::blinkColour : colours::red;
    return true;
}

Goals::Goals(RinkContext& ctx) : ctx_(ctx) {}

void Goals::build() {
    Window& w = ctx_.window;
    w.addArray(ControlKind::Picture, ImgGoalLight, 0, 0);
    w(ImgGoalLight, 0).move(lampRightLeft, lampTop, lampSize, lampSize).setVisible(false);
    w.add(ControlKind::Shape, ShapeCompte)
        .setShape(ShapeKind::Circle)
        .setBorderColor(colours::green)
        .setBorderWidth(3)
        .setBackTransparent(true)
        .move(ringLeftSide, ringTop, ringSize, ringSize)
        .setVisible(false);
    w.addProcedure("ScoreGoal", [this] { ScoreGoal(); });
}

// ---- the goal -------------------------------------------------------------------------------

void Goals::ScoreGoal() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    const PlaySide scorer = r.playedCardSide;
    const bool playerScored = scorer == PlaySide::player;
    const int card = r.playedCardNumber;

    // The player's goals of the period, with or without the teammates.
    if (playerScored) {
        if (r.teammateUsed)
            r.playerGoalsWithTeammate += 1;
        else
            r.playerGoalsOwn += 1;
    }
    r.periodGoals += 1.0;

    ctx_.puck().stopRimShow();

    // The lamp lights at the attacked goal, over the hand frame of that corner.
    if (scoringCard(card)) {
        const bool rightGoal = scoresFromLeft(p, scorer);
        ctx_.c(ImgGoalLight, 0)
            .move(rightGoal ? lampRightLeft : lampLeftLeft, lampTop)
            .setPicture(art::lampKey(1))
            .setVisible(true)
            .bringToFront();
        const int corner = rightGoal ? rightCornerFrame : leftCornerFrame;
        ctx_.c(ImgPCards, corner).setVisible(false);
        ctx_.c(imgIPyrCard, corner).setVisible(false);
        ctx_.puck().startGoalLamp(durations::goals::goalLampMs);
        r.lineupPresent[goalLampFlag] = true;
    }

    // A goal forgives the earlier delays of game.
    r.stallPenaltyCalled = false;

    endPenaltyOnGoal(playerScored);

    r.penaltyStep = 0;
    showNewCardsOffer(ctx_.window, r, false);

    // The scorer's turn is over: the player watches.
    if (playerScored) {
        ctx_.c(FrameScrBoard).setVisible(true);
        ctx_.lifecycle().setPlayerControlsEnabled(false);
        ctx_.lifecycle().setHandEnabled(false);
        ctx_.turn().hideTeammateButton();
    } else {
        r.computerPlayState = ComputerPlayState::waiting;
    }

    // The green ring round the scorer's score.
    Control& ring = ctx_.c(ShapeCompte);
    ring.move(scoresFromLeft(p, scorer) ? ringLeftSide : ringRightSide, ringTop, ringSize, ringSize);

    // The goal counts: the scorer's score, its column of the board.
    CreditGoal(ctx_.state, scorer);
    ctx_.c(LblUScr).setCaption(std::to_string(p.playerScore.value()));
    ctx_.c(LblCScr).setCaption(std::to_string(p.computerScore.value()));
    showScoreboard(ctx_.window, p);

    r.cardsPlayedThisTurn = 3;
    r.previousPuckZone = PuckZone::neutral;
    r.mirror.LblPckB4 = std::string(tokenText(r.previousPuckZone));
    ctx_.c(ShpePuckLeft).setVisible(false);
    ctx_.c(ShpePuckRight).setVisible(false);
    ring.setVisible(true).bringToFront();
    ctx_.puck().startScorerRing(durations::goals::scorerRingMs);

    // The referee signals the goal from the left-bottom face-off spot mark.
    Control& signal = ctx_.c(ImgSBLftB);
    if (r.puckZone == PuckZone::left)
        signal.setPicture(art::iconKey(signalLeftZonePicture))
            .move(signalLeftZoneLeft, signalTop)
            .setVisible(true);
    else if (r.puckZone == PuckZone::right)
        signal.setPicture(art::iconKey(signalRightZonePicture))
            .move(signalRightZoneLeft, signalTop)
            .setVisible(true);

    // After the goal's path the referee keeps quiet (a scoring card
    // silences his remark).
    const bool goalPath = r.puckPathName == PathName::ScresRght || r.puckPathName == PathName::ScresLft;
    if (goalPath) {
        r.pathStep = goalPathStep;
        ctx_.c(ImgREFLR).setToolTip("");
        // The goal's path is shown; its end starts the post-goal show.
        ctx_.puck().runGoalPath();
    }
}

// A goal ends any penalty in force, a short-handed goal included; a goal
// against the penalised side is a power-play goal.
void Goals::endPenaltyOnGoal(bool playerScored) {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    if (playerScored && r.penaltyState == PenaltyState::computer) p.playerPowerPlayGoals += 1;
    if (!playerScored && r.penaltyState == PenaltyState::player) p.computerPowerPlayGoals += 1;
    ctx_.penalties().stopPenaltyShow();
    for (const char* n : {LblPenalized, LblPtyWhat, LblPtyNmeWho, ImgPtyNoGo})
        ctx_.c(n).setVisible(false);
    r.penaltyTimeMarker = PenaltyTimeMarker::none;
    r.penaltyState = PenaltyState::none;
    ctx_.shuffle().warmUpJobs().letGo(WarmUpJob::boxTurn);
}

// ---- the post-goal show ---------------------------------------------------------------------

void Goals::startGoalShow() {
    RinkState& r = ctx_.rink;
    r.rinkShowPhase = RinkShowPhase::goalShow;
    r.puckPathName = PathName::NoPuckMove;
    r.pathStartPending = false;
    ctx_.c(PicBxPUCK).setToolTip("");
    if (r.playedCardNumber == cards::DS) ctx_.c(ImgJoueurREF).setVisible(false);
    if (r.playedCardSide == PlaySide::computer) r.computerTurnArmed = false;
    ctx_.c(ImgNETvrai).setVisible(false);
    ctx_.c(ImgJoueur).setVisible(false);
    // The warm-up timer (line-up display, the turn in the box) stops the show's
    // timer at each of its ticks: it rests during the show, whose end starts it
    // again. A goal from the teammates' card comes here with it still running.
    ctx_.shuffle().stopWarmUp();
    ctx_.shuffle().startShow(durations::goals::showStartMs);
}

bool Goals::goalShowPass() {
    RinkState& r = ctx_.rink;
    const ProgramState& p = ctx_.program;
    const int pass = r.passCount;
    const bool playerScored = r.playedCardSide == PlaySide::player;

    // No prompt; the scorer's name and score blink.
    ctx_.c(LblOverCardz).setVisible(false);
    if (Colour colour{}; goalShowBlinkColour(pass, colour)) {
        ctx_.c(playerScored ? LblYou : LblCom).setForeColor(colour);
        ctx_.c(playerScored ? LblUScr : LblCScr).setForeColor(colour);
    }

    // The goal is heard again.
    const bool goalCue = r.soundCueName == cues::VskDS || r.soundCueName == cues::VskSCRS;
    for (int cuePass : goal_show::cuePasses)
        if (pass == cuePass && goalCue) ctx_.play(r.soundCueName);

    // On the water ice the rink changes shade at the end.
    if (p.iceStyle == IceStyle::water && pass >= goal_show::waterShadeFromPass)
        ctx_.c(PicBxPUCK).setPicture(art::waterRinkKey(durations::pick(goal_show::waterShades, ctx_.Int(6))));

    // The tenth pass start ends the show.
    if (pass < goal_show::lastPass) return false;
    endShow();
    return true;
}

void Goals::endShow() {
    RinkState& r = ctx_.rink;
    ShuffleShow& shuffle = ctx_.shuffle();
    ctx_.c(ImgGoalLight, 0).setVisible(false);
    ctx_.puck().endGoalLamp();
    ctx_.puck().stopPuckFlight();
    ctx_.c(ShapeCompte).setVisible(false);
    ctx_.puck().stopFlash();
    ctx_.c(ImgPatineur).setVisible(false);
    ctx_.c(ImgSpotzRink).setVisible(false);
    shuffle.stopBoards();
    ctx_.c(PicBxPUCK).setVisible(true);
    for (const SpotMark& m : spotMarks)
        ctx_.c(m.name).move(m.left, m.top);
    ctx_.c(ImgSBLftB).setPicture(art::iconKey(leftBottomMarkPicture));
    r.rinkShowPhase = RinkShowPhase::showOver;
    shuffle.stopPass();
    ctx_.c(LblYou).setForeColor(colours::white);
    ctx_.c(LblUScr).setForeColor(colours::white);
    ctx_.c(LblCom).setForeColor(colours::yellow);
    ctx_.c(LblCScr).setForeColor(colours::yellow);
    r.passCount = 0;
    // The pause that follows counts its ticks from here.
    r.computerPathRuns = 0;
    shuffle.startShow(durations::goals::showEndMs);
}

// ---- the pause after the show ---------------------------------------------------------------

void Goals::pauseTickAfterGoal() {
    RinkState& r = ctx_.rink;
    if (!scoringCard(r.playedCardNumber)) return;
    for (int k : {rightCornerFrame, leftCornerFrame}) {
        if (ctx_.c(ImgPCards, k).visible()) continue;
        ctx_.c(ImgPCards, k).setVisible(true);
        if (!r.playedFlags[static_cast<std::size_t>(k)]) ctx_.c(imgIPyrCard, k).setVisible(true);
    }
    ctx_.c(ImgGoalLight, 0).setVisible(false);
    ctx_.puck().endGoalLamp();

    if (r.puckOutcome != PuckOutcome::scores) return;
    r.computerPathRuns += 1;
    const bool homeScored = isHomeSide(ctx_.program, r.playedCardSide);
    if (r.computerPathRuns == goal_show::crowdTick)
        ctx_.play(homeScored ? cues::VskSCheer2 : cues::Vskboo2mn);
    if (r.computerPathRuns == goal_show::secondBooTick && !homeScored) ctx_.play(cues::Vskboo2mn);
    if (r.computerPathRuns >= goal_show::pauseTicks) {
        setPuckOutcome(r, PuckOutcome::afterGoal);
        ctx_.turn().HandOverTurn();
    }
}

} // namespace rondor

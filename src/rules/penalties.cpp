#include "rules/penalties.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/box_turn.h"
#include "core/durations.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/scoreboard.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "platform/cue_names.h"

#include <algorithm>
#include <array>
#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

using namespace cards;
using namespace turn_text;

// The tag of `ImgNmePty` while the display is still to hand over
// (`penaltyHandOverDue`), for the console to see.
inline constexpr std::string_view NowPunisNow = "NowPunisNow";
inline constexpr std::string_view penaltyCaption = "PÉNALITÉ";

constexpr Colour grey = 0x00C0C0C0;
constexpr Colour cyan = 0x00FFFF00;

// The play pictures of the penalty: the referee facing the left or the right
// goal, and the no-go sign dark and lit.
constexpr int refereeFacingLeft = 28, refereeFacingRight = 29;
constexpr int noGoDark = 48, noGoLit = 49;

// Where the penalty's controls stand (rink twips for those on the ice, window
// twips for the label and the no-go sign beside the rink).
constexpr double refereeTop = 1320;
constexpr double nameTop = 180;
constexpr double nameWidth = 1815, nameHeight = 495;
constexpr double teamLeft = 1920, teamTop = 3120, teamWidth = 4110, teamHeight = 420;
constexpr double labelTop = 1560, labelWidth = 1800, labelHeight = 420;
constexpr double labelLeftSide = 0, labelRightSide = 9960;
constexpr double noGoLeftSide = 240, noGoRightSide = 10360, noGoTop = 0;
constexpr double benchNameLeft = 4340, benchNameTop = 1560, benchNameWidth = 1800, benchNameHeight = 700;

struct PenaltyRow {
    int card;
    CalledPenalty penalty;
};
constexpr std::array<PenaltyRow, 6> penaltyCards{{
    {PTYCC, CalledPenalty::crossChecking},
    {PTYELB, CalledPenalty::elbowing},
    {PTYHK, CalledPenalty::hooking},
    {PTYINT, CalledPenalty::interference},
    {PTYRGH, CalledPenalty::roughing},
    {PTYTRP, CalledPenalty::tripping},
}};
// The names the lit label centres whatever the side.
constexpr std::array<CalledPenalty, 4> centredPenalties{CalledPenalty::tripping, CalledPenalty::crossChecking,
                                                        CalledPenalty::roughing, CalledPenalty::holding};

// The penalty on show: the typed field, and the tag of the label for the console.
void showCalledPenalty(RinkContext& ctx, CalledPenalty penalty) {
    ctx.rink.calledPenalty = penalty;
    ctx.c(LblPenalized).setTag(std::string(tokenText(penalty)));
}

// The display is still to hand over: the typed field, and the tag of the
// penalty's name for the console.
void setHandOverDue(RinkContext& ctx, bool due) {
    ctx.rink.penaltyHandOverDue = due;
    setTag(ctx.window, ImgNmePty, due ? NowPunisNow : "");
}

bool penaltyCardInPlay(const RinkState& r) {
    return r.playedCardNumber >= PTYCC && r.playedCardNumber <= PTYTRP;
}

// The penalised team stands on the left in "ODD" periods when it is the
// player's, in "EVEN" periods when it is the computer's.
bool penalisedOnLeft(const RinkState& r, const ProgramState& p) {
    const bool player = r.penaltyState == PenaltyState::player;
    return player == (p.periodParity == PeriodParity::odd);
}

std::string_view zoneTip(PuckZone zone) {
    if (zone == PuckZone::left) return "Mise au Jeu en Zone Gauche";
    if (zone == PuckZone::right) return "Mise au Jeu en Zone Droite";
    return "Mise au Jeu en Zone Neutre";
}

} // namespace

PenaltyCall penaltyCallFor(int card, std::string_view previous, bool computerPlays) {
    // The acting side's own team and the other one.
    const PenaltyState actor = computerPlays ? PenaltyState::computer : PenaltyState::player;
    const PenaltyState other = computerPlays ? PenaltyState::player : PenaltyState::computer;
    if (previous == card_codes::CHK || previous == card_codes::RCVR) return {PenaltyTimeMarker::given, other};
    if (previous == card_codes::NZ || previous == card_codes::OZ) return {PenaltyTimeMarker::taken, actor};
    if (previous == card_codes::BRK && (card == PTYHK || card == PTYINT || card == PTYTRP))
        return {PenaltyTimeMarker::taken, actor};
    return {};
}

CalledPenalty calledPenaltyOf(int card) {
    for (const PenaltyRow& row : penaltyCards)
        if (row.card == card) return row.penalty;
    return CalledPenalty::none;
}

Penalties::Penalties(RinkContext& ctx) : ctx_(ctx) {}

void Penalties::build() {
    display_ = ctx_.timers().claim(RinkTimer::TimerPTY, TimerOwner::penalties);
    display_.setHandler([this] { PenaltyDisplayTick(); });
    Window& w = ctx_.window;
    Control& rink = ctx_.c(PicBxPUCK);
    for (const char* n : {ShapePty, ImgNmePty, LblPtyNmeWho, LblPtyWhat})
        ctx_.c(n).setContainer(&rink);
    ctx_.c(ShapePty).setShape(ShapeKind::Rectangle).setBorderStyle(1).setBorderWidth(2);
    ctx_.c(ImgNmePty).setBorderStyle(0);
    ctx_.c(LblPtyNmeWho)
        .setFont(Font{"MS Sans Serif", 12, true})
        .setAlignment(Alignment::Center)
        .setBackTransparent(false)
        .move(teamLeft, teamTop, teamWidth, teamHeight);
    ctx_.c(LblPtyWhat)
        .setFont(Font{"MS Sans Serif", 12, true})
        .setAlignment(Alignment::Center)
        .setForeColor(colours::red)
        .move(benchNameLeft, benchNameTop, benchNameWidth, benchNameHeight);
    ctx_.c(LblPenalized).setFont(Font{"MS Sans Serif", 12, true}).setBackTransparent(true);
    ctx_.c(LblPenalized).setWidth(labelWidth).setHeight(labelHeight);
    ctx_.c(ImgPtyNoGo).setWidth(420).setHeight(420);
    w.addProcedure("CallPenalty", [this] { CallPenalty(); });
    w.addProcedure("RunPenaltyStep", [this] { RunPenaltyStep(); });
}

// ---- the call ---------------------------------------------------------------------------------

bool Penalties::CallPenalty() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    const int card = r.playedCardNumber;
    const bool computerPlays = r.playedCardSide == PlaySide::computer;
    const PenaltyCall call = penaltyCallFor(card, r.previousCardCode, computerPlays);
    if (!call.namesTeam()) return false;

    // The face-off ring stops; the penalty counts.
    ctx_.puck().stopFaceOffCircle();
    if (const int entry = kindCountEntry(card)) r.kindCounts[static_cast<std::size_t>(entry)] += 1;
    r.periodPenalties += 1.0;
    // The rim lights and the referee leave the ice.
    ctx_.puck().stopRimShow();
    ctx_.referee().setOnIce(false);
    // The zone record, as at the end of a card.
    r.previousPuckZone = r.zoneAtLastCardEnd;
    r.mirror.LblPckB4 = std::string(tokenText(r.previousPuckZone));
    r.zoneAtLastCardEnd = r.puckZone;
    r.mirror.LblZonePuck = std::string(tokenText(r.puckZone));
    ctx_.c(LblZonePuck).setCaption(std::string(tokenText(r.puckZone)));
    // Who is penalised.
    r.penaltyTimeMarker = call.marker;
    r.penaltyState = call.state;
    ctx_.shuffle().warmUpJobs().hold(WarmUpJob::boxTurn);
    const bool playerPenalised = r.penaltyState == PenaltyState::player;
    const PlaySide penalisedSide = playerPenalised ? PlaySide::player : PlaySide::computer;

    // The referee faces the goal the penalised team attacks.
    const bool facesLeft = attackingEnd(penalisedSide, p.periodParity) != rightEnd;
    const int refereePicture = facesLeft ? refereeFacingLeft : refereeFacingRight;
    double refereeLeft = facesLeft ? 3760 : 3480;
    if (r.puckZone == PuckZone::left) refereeLeft = 1920;
    if (r.puckZone == PuckZone::right) refereeLeft = 5300;
    Control& referee = ctx_.c(ImgJoueurREF);
    referee.setPicture(art::iconKey(refereePicture)).setLeft(refereeLeft).setTop(refereeTop);

    // The penalty's name at the top of the rink, beside the referee.
    const bool neutral = r.puckZone != PuckZone::left && r.puckZone != PuckZone::right;
    double nameLeft = 0, frameLeft = 0, top = nameTop;
    if ((facesLeft && neutral) || (!facesLeft && r.puckZone == PuckZone::right)) {
        nameLeft = card == PTYTRP ? 4060 : 4040;
        frameLeft = 4080;
    } else if ((!facesLeft && neutral) || (facesLeft && r.puckZone == PuckZone::left)) {
        nameLeft = 2160;
        frameLeft = 2200;
    } else if (!facesLeft) { // the left zone
        nameLeft = 680;
        frameLeft = 720;
    } else { // the right zone
        nameLeft = 5360;
        frameLeft = 5400;
        if (card == PTYCC) top = 200;
    }
    ctx_.c(ImgNmePty)
        .setPicture(art::penaltyKey(codeOfCardNumber(card)))
        .move(nameLeft, top, nameWidth, nameHeight);
    ctx_.c(ShapePty).move(frameLeft, nameTop, nameWidth - 80, nameHeight);

    // The team and "PÉNALITÉ" on its side; the penalty counts for it.
    CreditPenalty(ctx_.state, penalisedSide);
    showScoreboard(ctx_.window, ctx_.program);
    showPenalisedSide();
    showCalledPenalty(ctx_, calledPenaltyOf(card));

    // The player who takes a penalty with a card of its own loses the hand.
    if (!computerPlays && playerPenalised) {
        ctx_.lifecycle().setHandEnabled(false);
        ctx_.lifecycle().setPlayerControlsEnabled(false);
        ctx_.turn().hideTeammateButton();
        ctx_.turn().startButtonAnimation(false);
        setVisible(w, FrameScrBoard, false);
    }
    // The puck leaves the ice.
    setVisible(w, ImgJoueur, false);
    for (const auto& [place, mark] :
         {std::pair{PuckPlace::right, ShpePuckRight}, std::pair{PuckPlace::left, ShpePuckLeft},
          std::pair{PuckPlace::neutral, ShpePuckMid}})
        if (r.puckPlace == place) setVisible(w, mark, false);
    // The whistle.
    const int whistle = ctx_.Int(9);
    const std::string_view cue = (whistle == 1 || whistle == 4 || whistle == 8)   ? cues::VskPTYr1
                                 : (whistle == 2 || whistle == 6 || whistle == 9) ? cues::VskPTYr2
                                                                                  : cues::VskPTYr3;
    r.soundCueName = std::string(cue);
    ctx_.play(cue);
    // The tooltips; the teammates' button goes.
    ctx_.c(PicBxPUCK).setToolTip(p.rinkDetailsOnHover ? std::string(playName(card)) : std::string());
    ctx_.turn().hideTeammateButton();
    ctx_.turn().startButtonAnimation(false);
    referee.setToolTip(std::string(zoneTip(r.puckZone)));
    // On the ice; the display runs and hands over once shown.
    referee.setVisible(true);
    setVisible(w, ShapePty, true);
    setVisible(w, ImgNmePty, true);
    setVisible(w, LblPtyNmeWho, true);
    setHandOverDue(ctx_, true);
    display_.start(durations::penalties::displayLightMs);
    return true;
}

void Penalties::showPenalisedSide() {
    const RinkState& r = ctx_.rink;
    const ProgramState& p = ctx_.program;
    const bool player = r.penaltyState == PenaltyState::player;
    ctx_.c(LblPtyNmeWho)
        .setCaption(player ? p.playerTeamName : p.computerTeamName)
        .move(teamLeft, teamTop, teamWidth, teamHeight)
        .setVisible(true);
    const bool left = penalisedOnLeft(r, p);
    ctx_.c(LblPenalized)
        .setCaption(std::string(penaltyCaption))
        .setTop(labelTop)
        .setLeft(left ? labelLeftSide : labelRightSide)
        .setAlignment(left ? Alignment::Left : Alignment::Right)
        .setFontSize(12)
        .setVisible(true);
    ctx_.c(ImgPtyNoGo)
        .setPicture(art::iconKey(noGoDark))
        .setLeft(left ? noGoLeftSide : noGoRightSide)
        .setTop(noGoTop)
        .setVisible(true);
}

void Penalties::startBenchPenalty(const BenchPenalty& bench) {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    ctx_.shuffle().warmUpJobs().hold(WarmUpJob::boxTurn);
    if (!penaltyInForce(r)) return;
    const bool playerPenalised = r.penaltyState == PenaltyState::player;
    const PlaySide penalisedSide = playerPenalised ? PlaySide::player : PlaySide::computer;
    // The penalty counts for the penalised team.
    CreditPenalty(ctx_.state, penalisedSide);
    showScoreboard(ctx_.window, ctx_.program);
    // The referee faces one way when the player is penalised in "ODD" or
    // the computer in "EVEN", the other way otherwise.
    const bool oneWay = (playerPenalised && p.periodParity == PeriodParity::odd) ||
                        (!playerPenalised && p.periodParity == PeriodParity::even);
    Control& referee = ctx_.c(ImgJoueurREF);
    referee.setPicture(art::iconKey(oneWay ? refereeFacingRight : refereeFacingLeft))
        .setLeft(oneWay ? 3480 : 3760)
        .setTop(1320);
    // The penalty's name beside the referee, and in the display.
    ctx_.c(LblPtyWhat)
        .setCaption(std::string(bench.name))
        .setFontSize(bench.points)
        .move(oneWay ? 3480 + 900 : 3760 - 1800, 1320, 1800, 700);
    showCalledPenalty(ctx_, tokenValue<CalledPenalty>(bench.name).value_or(CalledPenalty::none));
    // Where the face-off will be, on the referee; the penalty on show.
    const std::string_view zone = r.puckZone == PuckZone::left    ? "Gauche"
                                  : r.puckZone == PuckZone::right ? "Droite"
                                                                    : "Neutre";
    referee.setToolTip("Mise au Jeu en Zone " + std::string(zone)).setVisible(true);
    setVisible(ctx_.window, ShapePty, true);
    setVisible(ctx_.window, LblPtyWhat, true);
    // The team and "PÉNALITÉ" on its side.
    showPenalisedSide();
    // The display hands over once, as after a card.
    setHandOverDue(ctx_, true);
    display_.start(durations::penalties::displayLightMs);
}

// ---- the display ----------------------------------------------------------------------------------

void Penalties::PenaltyDisplayTick() {
    RinkState& r = ctx_.rink;
    const ProgramState& p = ctx_.program;
    const int step = static_cast<int>(r.penaltyBlinkStep);
    // The sign blinks: dark on even steps, lit on odd ones.
    if (penaltyInForce(r)) {
        Control& sign = ctx_.c(ShapePty);
        Control& noGo = ctx_.c(ImgPtyNoGo);
        Control& label = ctx_.c(LblPenalized);
        Control& team = ctx_.c(LblPtyNmeWho);
        if (step % 2 == 0) {
            sign.setFillSolid(true).setFillColor(colours::black).setBorderColor(colours::yellow);
            noGo.setPicture(art::iconKey(noGoDark));
            label.setForeColor(grey).setCaption(std::string(penaltyCaption)).setAlignment(Alignment::Center);
            team.setBackColor(p.iceColour).setForeColor(colours::red);
            display_.setInterval(durations::penalties::displayDarkMs);
        } else {
            sign.setFillSolid(true).setFillColor(colours::yellow).setBorderColor(cyan);
            noGo.setPicture(art::iconKey(noGoLit));
            const bool right = (r.penaltyState == PenaltyState::computer && p.periodParity == PeriodParity::odd) ||
                               (r.penaltyState == PenaltyState::player && p.periodParity == PeriodParity::even);
            const CalledPenalty called = r.calledPenalty;
            const bool centred =
                std::find(centredPenalties.begin(), centredPenalties.end(), called) != centredPenalties.end();
            label.setForeColor(colours::red)
                .setCaption(std::string(tokenText(called)))
                .setAlignment(centred ? Alignment::Center
                              : right ? Alignment::Right
                                      : Alignment::Left);
            team.setForeColor(colours::black).setBackColor(p.iceColour);
            display_.setInterval(durations::penalties::displayLightMs);
        }
        r.penaltyBlinkStep = step >= 7 ? 0 : step + 1;
    }
    const bool handOverDue = r.penaltyHandOverDue;
    // The whistle again, once.
    const bool whistleCue = r.soundCueName == cues::VskPTYr1 || r.soundCueName == cues::VskPTYr2 ||
                            r.soundCueName == cues::VskPTYr3;
    if (handOverDue && whistleCue && step == (p.fastGame ? 5 : 3)) ctx_.play(r.soundCueName);
    // Once shown, the display hands over.
    if (handOverDue && step == 6) {
        setHandOverDue(ctx_, false);
        handOverAfterDisplay();
    }
}

void Penalties::handOverAfterDisplay() {
    RinkState& r = ctx_.rink;
    TurnPort& turn = ctx_.turn();
    if (r.stallPenaltyCalled) {
        // A bench penalty: the turn was given by the stall rule.
        r.computerStepStarted = false;
        turn.HandOverTurn();
        return;
    }
    const bool computerActed = r.playedCardSide == PlaySide::computer;
    if (r.penaltyState == PenaltyState::player && !computerActed) {
        r.lastPlaySide = PlaySide::player;
        ctx_.turn().passTurnTo(PlaySide::computer);
        r.cardsPlayedThisTurn = 0;
        r.computerStepStarted = false;
    } else if (r.penaltyState == PenaltyState::player) {
        r.lastPlaySide = PlaySide::computer;
        r.computerStepStarted = false;
        if (r.computerUsesMates || r.cardsPlayedThisTurn >= 3) {
            ctx_.turn().passTurnTo(PlaySide::player);
            resetComputerFlags(r);
            r.cardsPlayedThisTurn = 0;
            r.computerUsesMates = false;
        }
    } else if (r.penaltyState == PenaltyState::computer && computerActed) {
        // The computer's turn passes to the player: its step is over too, or
        // its next turn could never start.
        r.lastPlaySide = PlaySide::computer;
        resetComputerFlags(r);
        r.cardsPlayedThisTurn = 0;
        ctx_.turn().passTurnTo(PlaySide::player);
    } else if (r.penaltyState == PenaltyState::computer) {
        r.lastPlaySide = PlaySide::player;
        if (r.cardsPlayedThisTurn >= 3 || r.teammateUsed) {
            r.cardsPlayedThisTurn = 0;
            ctx_.turn().passTurnTo(PlaySide::computer);
        } else {
            // The player who called the penalty plays on, with a face-off only.
            Window& w = ctx_.window;
            ctx_.lifecycle().setPlayerControlsEnabled(true);
            setVisible(w, LblEndTurn, true);
            setVisible(w, ImgEndTurn, true);
            turn.startButtonAnimation(true);
            if (penaltyCardInPlay(r)) ctx_.options().setFaceOffOnly(faceOffNumber);
            ctx_.lifecycle().setHandEnabled(true);
            turn.PromptPlayerTurn();
            return;
        }
    }
    // A penalty that ended before its display was shown leaves the turn as it is.
    turn.HandOverTurn();
}

// ---- the penalised side's turns ------------------------------------------------------------------

void Penalties::RunPenaltyStep() {
    RinkState& r = ctx_.rink;
    const ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    if (!penaltyInForce(r)) return;
    // Called before the step is raised (the computer's choice), the step counts as this turn's.
    if (r.penaltyStep == 0) r.penaltyStep = 1;
    const int step = r.penaltyStep;
    // While the penalty card (or a bench penalty) is the card in play, the
    // referee and the penalty stand on the ice in the carrier's place; once
    // play has gone on, the box turn leaves the ice as it is.
    const bool cardPenalty = penaltyCardInPlay(r);
    if (cardPenalty || r.stallPenaltyCalled) {
        setVisible(w, ImgJoueurREF, true);
        setVisible(w, ShapePty, true);
        setVisible(w, ImgJoueur, false);
        if (r.stallPenaltyCalled)
            setVisible(w, LblPtyWhat, true);
        else
            setVisible(w, ImgNmePty, true);
    }
    r.cardsPlayedThisTurn = 0;
    // A turn in the box.
    if (step <= 2) {
        const int t = ctx_.Int(8);
        const int ms = durations::pick(
            p.fastGame ? durations::penalties::boxTurnFast : durations::penalties::boxTurnNormal, t);
        const bool playerTurn = r.turnSide == PlaySide::player;
        const std::string& team = playerTurn ? p.playerTeamName : p.computerTeamName;
        const std::string text =
            (step == 1 ? " une PUNITION  est attribuée à " : " la BOÎTE à PÉNALITÉS retiens un joueur de ") +
            team;
        Control& banner = ctx_.message().banner();
        banner.setFontSize(10).setForeColor(colours::red).setBackColor(p.iceColour);
        ctx_.message().showText(text);
        ctx_.play(step == 1 ? cues::VskPTYBox1 : cues::VskPTYBox2);
        ctx_.shuffle().startWarmUp(ms);
    }
    // "PÉNALITÉ" and the no-go sign stay on show through the box turns (the
    // two show and hide together).
    setVisible(w, LblPenalized, true);
    setVisible(w, ImgPtyNoGo, true);
    // The third turn ends the penalty and is played as usual.
    if (step >= 3) {
        const bool cardPenalty = penaltyCardInPlay(r);
        clearPenalty();
        r.cardsPlayedThisTurn = 0;
        if (r.nextOptions[1] == faceOffNumber && ctx_.program.faceOffMarker == FaceOffMark::afterStoppage &&
            cardPenalty && !lineupDisplayOn(r) && !ctx_.timer(RinkTimer::TimerREFLRpx).enabled()) {
            ctx_.referee().setOnIce(true);
        }
        setBoxTurnMark(ctx_, BoxTurnMark::none);
        r.optionsReady = 0;
        ctx_.turn().HandOverTurn();
    }
}

bool Penalties::passPenalisedTurn() {
    RinkState& r = ctx_.rink;
    const bool marked = penaltyTimeRuns(r);
    if (!marked || lineupDisplayOn(r) || r.discardQuestionOpen || r.discardPending) return false;
    if (penaltyInForce(r)) {
        ctx_.message().banner().setVisible(false);
        if (r.penaltyState == PenaltyState::player && r.turnSide == PlaySide::player) {
            r.computerRefill.clearAsked();
            r.computerPlayState = ComputerPlayState::waiting;
            r.computerTurnArmed = false;
            r.computerStepStarted = false;
            ctx_.turn().passTurnTo(PlaySide::computer);
        } else if (r.penaltyState == PenaltyState::computer && r.turnSide == PlaySide::computer) {
            ctx_.turn().passTurnTo(PlaySide::player);
        }
    }
    if (r.cardsPlayedThisTurn != 0) return false;
    setBoxTurnMark(ctx_, BoxTurnMark::none);
    ctx_.turn().HandOverTurn();
    return true;
}

// ---- the end ---------------------------------------------------------------------------------------

void Penalties::clearPenalty() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    r.penaltyState = PenaltyState::none;
    r.penaltyTimeMarker = PenaltyTimeMarker::none;
    r.penaltyStep = 0;
    ctx_.shuffle().warmUpJobs().letGo(WarmUpJob::boxTurn);
    display_.stop();
    r.penaltyBlinkStep = ctx_.program.fastGame ? 4 : 0;
    for (const char* n :
         {LblPenalized, ImgPtyNoGo, ImgJoueurREF, ShapePty, LblPtyWhat, ImgNmePty, LblPtyNmeWho})
        setVisible(w, n, false);
    setHandOverDue(ctx_, false);
    // A turn in the box ends with the penalty, however it ends: its mark must
    // not hold up a later face-off's drop.
    setBoxTurnMark(ctx_, BoxTurnMark::none);
}

void Penalties::endPenalty() {
    RinkState& r = ctx_.rink;
    const bool running = penaltyInForce(r) || penaltyTimeRuns(r) || display_.enabled();
    const double blinkStep = r.penaltyBlinkStep;
    clearPenalty();
    // Only a penalty that ran moves the display's next start.
    if (!running) r.penaltyBlinkStep = blinkStep;
}

void Penalties::stopPenaltyShow() {
    display_.stop();
}

} // namespace rondor

#include "rules/hand_over.h"

#include "core/catalogue.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/tokens.h"
#include "rules/hand_over_cues.h"
#include "rules/options_panel_view.h"
#include "rules/referee_remarks.h"
#include "rules/resolution_case.h"

#include <array>
#include <cstdio>
#include <string>

namespace rondor {

namespace {

using namespace turn_text;

constexpr int DS = 14, FO = faceOffNumber, PST = penaltyShotNumber, SCRS = 39, WA = 42;
constexpr std::string_view codeDS = codeOfCardNumber(DS);
constexpr std::string_view codeSCRS = codeOfCardNumber(SCRS);
constexpr std::string_view codeFO = codeOfCardNumber(FO);
constexpr std::string_view codePST = codeOfCardNumber(PST);
constexpr std::string_view codeOS = codeOfCardNumber(25);
constexpr std::string_view codeICG = codeOfCardNumber(19);
// `faceOffMarker` of the period's opening face-off, set by the shuffle.
constexpr std::string_view openingFaceOff = codeFO;

// Entry 33 of `lineupPresent` is the line-up display of the period.
constexpr std::size_t lineupDisplayFlag = 33;

constexpr Colour promptBlue = colours::blue;
constexpr Colour playerMarkBorder = colours::yellow;
constexpr Colour computerMarkBorder = 0x00C0C0C0;

// The six skater pictures of the line-up display.
constexpr std::array<const char*, 6> lineupSkaters{"ImgSBRghtT", "ImgSBRghtB", "ImgSBLftT",
                                                   "ImgSBLftB",  "ImgSBCIR",   "ImgSBCIL"};
// The penalty pictures that leave the ice with every card.
constexpr std::array<const char*, 5> penaltyPictures{"ImgJoueurREF", "ShapePty", "LblPtyWhat", "ImgNmePty",
                                                     "LblPtyNmeWho"};
// The puck marks by the place they show.
struct PuckMark {
    std::string_view place;
    const char* mark;
};
constexpr std::array<PuckMark, 3> puckMarksByPlace{
    {{tokens::RghtPck, "ShpePuckRight"}, {tokens::LeftPck, "ShpePuckLeft"}, {tokens::PckNZ, "ShpePuckMid"}}};
constexpr int zoomRings = 13;

// A face-off at a neutral-zone dot: where the circle, the puck carrier and the
// centre puck mark stand.
struct DotPlace {
    std::string_view spot;
    double circleLeft, circleTop, carrierLeft, carrierTop, puckLeft, puckTop;
};
constexpr std::array<DotPlace, 4> neutralDots{{
    {tokens::NZTL, 2685, 60, 2880, 120, 3240, 1200},
    {tokens::NZBL, 2680, 1960, 2880, 2040, 3240, 3120},
    {tokens::NZTR, 3960, 60, 4200, 120, 4560, 1200},
    {tokens::NZBR, 3960, 1960, 4200, 2040, 4560, 3120},
}};
constexpr double dotCircleSize = 1335;
constexpr double centreCircleSize = 1575, centreCircleLeft = 3200, centreCircleTop = 1020;

// The face-off zoom rings at the right end's top circle, ring 13 first; the
// bottom circle is 1910 lower, the left end 5000 further left.
constexpr std::array<double, zoomRings> zoomLefts{5740, 5800, 5880, 5940, 6000, 6060, 6120,
                                                  6180, 6220, 6260, 6320, 6380, 6400};
constexpr std::array<double, zoomRings> zoomTops{260, 340, 400, 500,  600,  680, 760,
                                                 820, 880, 940, 1000, 1060, 1090};
constexpr double zoomBottomDrop = 1910, zoomLeftShift = 5000;

// Pacing draws: Int(n) picks the entry n - 1.
constexpr std::array<int, 5> rechaudIntervals{300, 400, 500, 600, 700};
constexpr std::array<int, 4> firstPaces{100, 140, 160, 200};
constexpr std::array<int, 4> paces{50, 60, 70, 80};
constexpr std::array<int, 4> slowPacesNormal{90, 110, 130, 150};
constexpr std::array<int, 4> slowPacesFast{90, 110, 90, 110};
constexpr std::array<int, 3> boardIntervals{100, 200, 300};
// `playVariant` by Int(6): 1, 4, 5 give 1; 2, 3, 6 give 2.
constexpr std::array<int, 6> playVariants{1, 2, 2, 1, 1, 2};
// The computer's card-taking animation by Int(12): 1-3, 4-6, 7-9, 10-12.
constexpr std::array<int, 4> refillSpeeds{800, 1100, 1400, 1700};
// The rim-show variant of a face-off by Int(7).
constexpr std::array<int, 7> dropTargetsNormal{2, 1, 2, 2, 1, 2, 2};
constexpr std::array<int, 7> dropTargetsFast{1, 1, 1, 1, 1, 2, 2};
// The face-off marker's first turning direction by Int(6), before the side rule replaces it.
constexpr std::array<std::string_view, 6> ringDirections{tokens::ClockWise,    tokens::CounterClock,
                                                         tokens::CounterClock, tokens::ClockWise,
                                                         tokens::ClockWise,    tokens::CounterClock};
// The computer's pacing: its first card waits longer.
constexpr int compSlowFirstNormal = 2000, compSlowFirstFast = 1500, compSlowLater = 1000;
constexpr int promptMs = 3500;

template <std::size_t N> int pick(const std::array<int, N>& table, int draw) {
    return table[static_cast<std::size_t>(draw - 1)];
}

bool isEndZoneSpot(std::string_view spot) {
    return spot == tokens::FORightTop || spot == tokens::FORightBtm || spot == tokens::FOLeftTop ||
           spot == tokens::FOLeftBtm;
}

bool servesPenalty(std::string_view state) {
    return state == tokens::pyrPunis || state == tokens::comPunis;
}

std::string clockText(int units) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", units / 6, (units % 6) * 10);
    return text;
}

} // namespace

TurnFlow::TurnFlow(RinkContext& ctx) : ctx_(ctx) {}

// ---- small views of the rink -----------------------------------------------------------

bool TurnFlow::pathPending() const {
    return ctx_.rink.puckPathName != tokens::NoPuckMove;
}

bool TurnFlow::pathAnimating() const {
    // The flight, the settle between replays, the penalty-shot flash and the
    // zoom: while one of these runs, the puck is still on its way.
    for (const char* name : {"TimerGdPck", "TimerPukZoom1", "TimerPukZoom2", "TimerSLPandWS2"})
        if (const Timer* t = ctx_.window.findTimer(name); t && t->enabled()) return true;
    return false;
}

bool TurnFlow::faceOffInProgress() const {
    const Control* mark = ctx_.window.find("ShpePuckMid");
    return mark && mark->tag() == FOison;
}

bool TurnFlow::lineupDisplayOn() const {
    return ctx_.rink.lineupPresent[lineupDisplayFlag];
}

void TurnFlow::hideValidMarks() {
    if (!ctx_.program.validMarksShown) return;
    for (int k = 1; k <= 8; ++k)
        if (Control* mark = ctx_.window.find("ImgValide", k)) mark->setVisible(false);
    if (Control* frame = ctx_.window.find("ShapeValide")) frame->setVisible(false);
    ctx_.program.validMarksShown = false;
}

bool TurnFlow::teamIsHome(bool player) const {
    return isHomeSide(ctx_.program, player ? tokens::PlyrTurn : tokens::CompTurn);
}

void TurnFlow::startButtonAnimation(bool run) {
    // The hovered command's animation belongs to the intermission window.
    if (Window* holder = ctx_.find(window_names::intermission))
        if (Timer* t = holder->findTimer("TimerButonAnim")) t->setEnabled(run);
}

void TurnFlow::hideTeammateButton() {
    if (Control* b = ctx_.window.find("LblEndTurn")) b->setVisible(false);
    if (Control* p = ctx_.window.find("ImgEndTurn")) p->setVisible(false);
}

void TurnFlow::resetComputerFlags() {
    RinkState& r = ctx_.rink;
    r.computerTurnArmed = false;
    r.computerStepStarted = false;
    r.computerPlayState = std::string(tokens::waiting);
}

void TurnFlow::showPrompt(std::string_view teamName, Colour textColour) {
    Control& banner = ctx_.c("LblPeriodOver");
    banner.setFontSize(16)
        .setBackTransparent(false)
        .setBackColor(ctx_.program.iceColour)
        .setForeColor(textColour);
    showRinkMessage(ctx_.window, std::string(playPrompt) + std::string(teamName));
}

void TurnFlow::drawRefillSpeed() {
    const int speed = refillSpeeds[static_cast<std::size_t>((ctx_.Int(12) - 1) / 3)];
    ctx_.timer("TimerSzeCrdA").setInterval(speed);
}

namespace {

void setTag(Window& w, const char* name, std::string_view tag) {
    if (Control* c = w.find(name)) c->setTag(std::string(tag));
}
std::string tagOf(const Window& w, const char* name) {
    const Control* c = w.find(name);
    return c ? c->tag() : std::string();
}
void setVisible(Window& w, const char* name, bool on, int index = -1) {
    if (Control* c = w.find(name, index)) c->setVisible(on);
}
void stopTimer(Window& w, const char* name) {
    if (Timer* t = w.findTimer(name)) t->stop();
}
// Starts a timer, giving it its usual interval if nobody has yet.
void startTimer(Window& w, const char* name, int usualMs) {
    if (Timer* t = w.findTimer(name)) {
        if (t->interval() <= 0) t->setInterval(usualMs);
        t->start();
    }
}

void stopRimShow(RinkContext& ctx) {
    for (const char* t : {"TimerRnkRimPS", "TimerRnkShowRim", "TimerBoardz2"})
        stopTimer(ctx.window, t);
    setVisible(ctx.window, "ShapeRnkRim", false);
    ctx.rink.rinkShowPhase = std::string(tokens::DanseButFini);
}

void startRimShow(RinkContext& ctx) {
    startTimer(ctx.window, "TimerRnkRimPS", 4000);
}

void switchLineupDisplayOff(RinkContext& ctx) {
    stopTimer(ctx.window, "TimerRechaud");
    for (const char* s : lineupSkaters)
        setVisible(ctx.window, s, false);
    ctx.rink.lineupPresent[lineupDisplayFlag] = false;
}

} // namespace

// ---- before the resolution -------------------------------------------------------------------

void TurnFlow::setFaceOffPlaceFlags(int card) {
    RinkState& r = ctx_.rink;
    const std::string& previous = r.previousCardCode;
    if (previous == codeOS && r.mirror.LblPuckNow == OffSide) r.faceOffCentre = true;
    if (previous == codeDS || previous == codeSCRS) {
        // After a goal the face-off is at centre ice.
        r.faceOffCentre = true;
        r.faceOffSpot = std::string(tokens::NZCtrIce);
    }
    if (previous == codeICG) {
        // Icing: the face-off goes back to the offending side's end.
        const bool left = (r.lastPlaySide == tokens::CompTurn && ctx_.program.periodParity == tokens::ODD) ||
                          (r.lastPlaySide == tokens::PlyrTurn && ctx_.program.periodParity == tokens::EVEN);
        const bool right =
            (r.lastPlaySide == tokens::CompTurn && ctx_.program.periodParity == tokens::EVEN) ||
            (r.lastPlaySide == tokens::PlyrTurn && ctx_.program.periodParity == tokens::ODD);
        if (left) r.faceOffLeft = true;
        if (right) r.faceOffRight = true;
    }
    if (r.faceOffSpot == tokens::NZCtrIce && ctx_.program.faceOffMarker == openingFaceOff) {
        // The period's opening face-off at centre ice.
        r.faceOffCentre = true;
        r.mirror.LblPuckNow = std::string(FOdone);
        r.previousCardCode = std::string(tokens::na);
        r.puckZone = std::string(tokens::NEUTzone);
    }
    if (card == FO) {
        if (r.faceOffSpot == tokens::FORightTop || r.faceOffSpot == tokens::FORightBtm) r.faceOffRight = true;
        if (r.faceOffSpot == tokens::FOLeftTop || r.faceOffSpot == tokens::FOLeftBtm) r.faceOffLeft = true;
    }
}

void TurnFlow::ResolvePlayedCard() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    const int card = r.playedCardNumber;

    // 1. The referee's remark, in the tooltip of his picture.
    const RefereeRemark remark =
        refereeRemark(r.playVariant, r.playedCardSide, r.cardsPlayedThisTurn, card, ctx_.platform.random());
    if (Control* referee = w.find("ImgREFLR")) {
        if (remark.change == RemarkChange::Speak) referee->setToolTip(std::string(remark.text));
        if (remark.change == RemarkChange::Clear) referee->setToolTip("");
    }
    if (silencesRefereeFigure(card))
        if (Control* figure = w.find("ImgJoueurREF")) figure->setToolTip("");

    // 2. A scoring card remembers who scored, for the goal after the resolution.
    if (card == DS || card == SCRS) r.savedPathName = r.turnSide;

    // 3.
    hideValidMarks();
    setTag(w, "ImgJoueurREF", "");
    if (Control* count = w.find("Lbl123comptz"))
        count->setCaption(std::to_string(r.cardsPlayedThisTurn.value()));

    // 4. The first card of the period.
    if (r.lastPlaySide == tokens::na) r.lastPlaySide = r.turnSide;

    // 5. A new card: no path yet.
    if (pathPending()) r.carrierDirection = std::string(tokens::NA);
    r.puckPathName = std::string(tokens::NoPuckMove);
    r.pathStep = 0;
    r.pathStartPending = false;

    // 6. Only a face-off keeps a face-off spot.
    if (card != FO) {
        r.faceOffSpot = std::string(NonApp);
        setTag(w, "ShpePuckMid", "");
        stopTimer(w, "TimerFOCircum");
        setVisible(w, "ShapeCircumFO", false);
    }

    // 7.
    r.optionsReady = 0;

    // 8. A face-off is in progress; after a penalty shot it is at centre ice.
    if (card == FO) {
        setTag(w, "ShpePuckMid", FOison);
        if (Control* shot = w.find("LblIceAdv"); shot && shot->tag() == PSHOT) {
            r.faceOffSpot = std::string(tokens::NZCtrIce);
            shot->setTag("");
        }
    }

    // 9. Where the puck is for this card.
    setFaceOffPlaceFlags(card);

    // 10. The resolution case.
    const FaceOffFlags flags{r.faceOffLeft, r.faceOffCentre, r.faceOffRight};
    r.resolutionCase = std::string(
        resolutionCaseFor(flags, r.turnSide, r.lastPlaySide, ctx_.program.periodParity, r.resolutionCase));
    r.faceOffPhase = r.resolutionCase;

    // 11. A puck out of the rink comes back where the flags say.
    r.outOfRinkCause = std::string(Finis);
    if (r.puckPlace == tokens::OutRink) r.puckPlace = std::string(outOfRinkReturnPlace(flags, r.puckPlace));

    // 12.
    r.mirror.LblZonePuck = r.puckZone;
    if (Control* zone = w.find("LblZonePuck")) zone->setCaption(r.puckZone);

    // 13. The resolution of the case.
    using namespace resolution_cases;
    const std::array<std::pair<std::string_view, std::function<void()>*>, 6> procedures{{
        {DefZoneC, &resolution.ResolveDefZoneFollowUp},
        {OffZoneC, &resolution.ResolveOffZoneFollowUp},
        {DefZoneB, &resolution.ResolveDefZoneAnswer},
        {OffZoneB, &resolution.ResolveOffZoneAnswer},
        {NtrZoneC, &resolution.ResolveNeutZoneFollowUp},
        {NtrZoneB, &resolution.ResolveNeutZoneAnswer},
    }};
    for (const auto& [token, procedure] : procedures) {
        if (r.resolutionCase != token) continue;
        if (*procedure)
            (*procedure)();
        else
            resolveWithoutResolution();
        return;
    }
    // A card that reaches no case at all must not stop the match either.
    resolveWithoutResolution();
}

// STAND-IN, until the card resolution exists: no card is really resolved. The
// puck stays where it is, no path is named, no shot, goal or penalty is
// credited; the card only costs its clock step and the game goes on as after
// a resolution whose card names no path. This keeps a match playable, it does
// not play hockey.
void TurnFlow::resolveWithoutResolution() {
    RinkState& r = ctx_.rink;
    const int card = r.playedCardNumber;
    const bool playerPenaltyCard = isPenaltyCard(card) && r.turnSide == tokens::PlyrTurn && !r.teammateUsed;

    // What every resolution does first: the options display is cleared and
    // the puck is where the case says.
    if (ctx_.parts.options) ctx_.parts.options->clearRows();
    r.faceOffZoomPending = false;
    r.faceOffLeft = r.faceOffCentre = r.faceOffRight = false;
    r.smallPictureFlag = false;
    r.puckCarrierIcon = 100;
    const std::string_view attackEnd = attackingEnd(r.playedCardSide, ctx_.program.periodParity);
    const bool offensive =
        r.resolutionCase == resolution_cases::OffZoneB || r.resolutionCase == resolution_cases::OffZoneC;
    const bool defensive =
        r.resolutionCase == resolution_cases::DefZoneB || r.resolutionCase == resolution_cases::DefZoneC;
    if (offensive || defensive) {
        const bool right = (attackEnd == rightEnd) == offensive;
        (right ? r.faceOffRight : r.faceOffLeft) = true;
        r.puckPlace = std::string(right ? tokens::RghtPck : tokens::LeftPck);
    } else if (r.puckPlace.empty() || r.puckPlace == tokens::OutRink) {
        r.puckPlace = std::string(tokens::PckNZ);
    }

    // No puck is dropped either, so a face-off is over as soon as it is played
    // (the drop's end is what would hand the turn on).
    if (card == FO) setTag(ctx_.window, "ShpePuckMid", "");

    advanceClockForCard();
    FinishResolutionHandOn();
    // After the player's penalty card the penalty procedure would go on with
    // the play; with none, the card's bookkeeping runs as for any other card.
    if (playerPenaltyCard && r.turnSide == tokens::PlyrTurn && r.cardsPlayedThisTurn > 0 &&
        r.playedCardNumber == card)
        ChooseCardSoundCue();
}

// The clock's step for a played card (part of the stand-in above): one step of
// ten seconds, two while a penalty runs above 9:10; at 9:00 or 9:10 the clock
// takes the cards left in the deck; never below "00 : 00".
void TurnFlow::advanceClockForCard() {
    RinkState& r = ctx_.rink;
    int units = r.clockUnits;
    if (units > 55)
        units -= (r.penaltyTimeMarker == tokens::Ptygive || r.penaltyTimeMarker == tokens::Ptytake) ? 2 : 1;
    if (units < 54) units -= 1;
    if (units == 54 || units == 55) units = remainingCards(r);
    if (units < 0) units = 0;
    r.clockUnits = units;
    if (Control* clock = ctx_.window.find("LblTime")) clock->setCaption(clockText(r.clockUnits));
}

void TurnFlow::FinishResolutionHandOn() {
    RinkState& r = ctx_.rink;
    r.mirror.LblZonePuck = r.puckZone;
    if (Control* zone = ctx_.window.find("LblZonePuck")) zone->setCaption(r.puckZone);
    if (r.turnSide == tokens::CompTurn) {
        ChooseCardSoundCue();
    } else if (r.turnSide == tokens::PlyrTurn && r.optionsReady == 0) {
        if (ctx_.parts.options) ctx_.parts.options->BuildFollowUpOptions();
    }
}

// ---- after the resolution ----------------------------------------------------------------------

void TurnFlow::ChooseCardSoundCue() {
    RinkState& r = ctx_.rink;
    const int card = r.playedCardNumber;
    const bool playerPlayed = r.playedCardSide == tokens::PlyrTurn;
    const CueCrowd crowd{playerPlayed, teamIsHome(true), teamIsHome(false)};
    if (const std::optional<CardCue> cue = chooseCardCue(card, crowd, ctx_.platform.random())) {
        r.soundCueName = std::string(cue->cue);
        if (cue->playNow) ctx_.play(cue->cue);
    }
    if (!playerPlayed && r.playedCardSide == tokens::CompTurn) {
        if (card == PST) {
            // The computer's penalty shot flashes on the rink.
            r.pathStep = 0;
            ctx_.timer("TimerPukZoom2").setInterval(700);
            ctx_.timer("TimerPukZoom2").start();
        }
        if (card == WA) {
            ctx_.timer("TimerPukZoom1").setInterval(4000);
            ctx_.timer("TimerPukZoom1").start();
        }
    }
    r.pathStep = 0;
    AfterCardPlayed();
}

void TurnFlow::AfterCardPlayed() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    const int card = r.playedCardNumber;
    const bool playerTurn = r.turnSide == tokens::PlyrTurn;
    const bool computerTurn = r.turnSide == tokens::CompTurn;
    const bool scored = r.mirror.LblPuckNow == Scores;

    // 1. Tooltips on the rink.
    if (Control* rink = w.find("PicBxPUCK"))
        rink->setToolTip(p.rinkDetailsOnHover ? std::string(playName(card)) : std::string());
    if (Control* carrier = w.find("ImgJoueur")) {
        if (p.playerDetailsOnRink) {
            const bool player = r.playedCardSide == tokens::PlyrTurn;
            const std::string& team = player ? p.playerTeamName : p.computerTeamName;
            if (Control* box = w.find(player ? "PixScrPlyr" : "PixScrCom"))
                box->setToolTip(team + " " + std::string(playName(card)));
            carrier->setToolTip(team);
        } else {
            carrier->setToolTip("");
        }
    }

    // 2.
    if (ctx_.parts.options) ctx_.parts.options->hide();
    stopTimer(w, "TimerToutUsage");
    r.previousPuckZone = r.zoneAtLastCardEnd;
    r.mirror.LblPckB4 = r.previousPuckZone;
    r.zoneAtLastCardEnd = r.puckZone;
    r.mirror.LblZonePuck = r.puckZone;

    // 3. The referee stays on the ice unless play stopped.
    const bool refereeOn = !takesRefereeOff(card);
    setVisible(w, "ImgREFLR", refereeOn);
    if (Timer* t = w.findTimer("TimerREFLRpx")) t->setEnabled(refereeOn);

    // 4. A card that stops play leaves only the face-off.
    if (stopsPlay(card)) {
        p.faceOffMarker = std::string(FaceOffAfterStop);
        for (int i = 1; i <= 16; ++i)
            r.nextOptions[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(FO);
    } else {
        p.faceOffMarker = std::string(tokens::na);
    }

    // 5.
    r.lastPlaySide = r.turnSide;

    // 6. After a penalty shot.
    if (r.previousCardCode == codePST) {
        setTag(w, "LblIceAdv", PSHOT);
        setVisible(w, "ImgHiYlw", false);
        setVisible(w, "imgCrdzRnk", false);
        setVisible(w, "PicBxPUCK", true);
        if (Control* banner = w.find("LblIceAdv");
            banner && banner->visible() && banner->caption() == tokens::penaltyShotBanner)
            banner->setVisible(false);
    }

    // 7. A goal ends the rink's shows.
    if (scored) {
        r.rinkShowPhase = std::string(tokens::na);
        for (const char* t : {"TimerBoardz2", "TimerBoardz", "TimerSLPandWS2"})
            stopTimer(w, t);
    }

    // 8.
    if (card != FO) {
        if (Control* ring = w.find("ShapeFOff")) ring->setVisible(false).setTag(std::string(invisible));
        stopTimer(w, "TimerPTY2");
    }
    if (lineupDisplayOn()) switchLineupDisplayOff(ctx_);
    for (const char* n : penaltyPictures)
        setVisible(w, n, false);
    if (servesPenalty(r.penaltyState)) {
        setVisible(w, "LblPenalized", true);
        setVisible(w, "ImgPtyNoGo", true);
    }

    // 9. Shots on goal on the scoreboard.
    if (Control* c = w.find("LblVisSOG")) c->setCaption(std::to_string(p.visitorShots.value()));
    if (Control* c = w.find("LblHomeSOG")) c->setCaption(std::to_string(p.homeShots.value()));

    // 10. The puck marks: yellow for the player's card, grey for the computer's.
    const Colour border = r.playedCardSide == tokens::PlyrTurn ? playerMarkBorder : computerMarkBorder;
    for (const PuckMark& m : puckMarksByPlace) {
        Control* mark = w.find(m.mark);
        if (!mark) continue;
        mark->setBorderColor(border);
        const bool here = card != PST && r.puckPlace == m.place;
        mark->setVisible(here);
        if (here) mark->bringToFront();
    }
    if (r.puckPathName != tokens::NoPuckMove && r.puckPathName != "SaveRght" && r.puckPathName != "SaveLft")
        if (Control* example = w.find("ShpePuckXample2"))
            if (const Control* left = w.find("ShpePuckLeft"))
                example->setWidth(left->width()).setHeight(left->height());
    setVisible(w, "ImgJoueur", true);
    if (!faceOffInProgress() && !r.faceOffZoomPending)
        for (int i = 1; i <= zoomRings; ++i)
            setVisible(w, "ShpeLargPuck", false, i);

    // 11. The player may go on.
    if (!r.teammateUsed && playerTurn && r.cardsPlayedThisTurn < 3 && !scored) {
        for (int k = 1; k <= 8; ++k)
            ctx_.c("imgIPyrCard", k).setEnabled(true);
        if (ctx_.parts.lifecycle) ctx_.parts.lifecycle->setPlayerControlsEnabled(true);
        startButtonAnimation(true);
    }

    // 12. The run of light round the boards follows the puck into the end zones.
    const bool inEndZone = r.puckPlace == tokens::LeftPck || r.puckPlace == tokens::RghtPck;
    if (playerTurn && !r.teammateUsed) {
        if (scored || !inEndZone) {
            if (!inEndZone) stopRimShow(ctx_);
        } else {
            startRimShow(ctx_);
        }
    } else if (computerTurn && !scored) {
        if (inEndZone)
            startRimShow(ctx_);
        else
            stopRimShow(ctx_);
    }
    if (stopsRimShow(card)) stopRimShow(ctx_);

    // 13.
    if (!pathPending()) {
        r.pathStartPending = false;
        setVisible(w, "ShpePuckXample2", false);
        setVisible(w, "Line4Puck", false);
        r.replayMode = std::string(tokens::NA);
    }

    // 14. The puck carrier's icon blinks on the player's turn.
    if (r.puckCarrierIcon == 100) r.smallPictureFlag = false;
    if (!r.smallPictureFlag && r.puckCarrierIcon < 100 && playerTurn) {
        r.smallPictureFlag = true;
        ctx_.timer("TimerSmPicBk1").setInterval(1500);
        ctx_.timer("TimerSmPicBk1").start();
    }

    // 15. A goal.
    if ((card == DS || card == SCRS) && r.savedPathName == r.turnSide && ScoreGoal) {
        r.turnSide = std::string(r.playedCardSide == tokens::PlyrTurn ? tokens::GoalPlyr : tokens::GoalComp);
        ScoreGoal();
        return;
    }

    // 16. How the rim show goes with a face-off.
    if (card == FO) {
        const int draw = ctx_.Int(7);
        r.faceOffDropTarget = p.fastGame ? pick(dropTargetsFast, draw) : pick(dropTargetsNormal, draw);
        setTag(w, "Lbl123comptz", "");
    }

    // 17. The face-off circle while a face-off is in progress.
    if (faceOffInProgress()) {
        const bool colouredIce = p.iceStyle == IceStyle::coloured;
        Control* ring = w.find("ShapeFOff");
        if (r.faceOffZoomPending && card == FO && isEndZoneSpot(r.faceOffSpot)) {
            startTimer(w, "TimerFOCircum", 400);
        } else if (!r.faceOffZoomPending && card == FO && r.faceOffSpot == tokens::NZCtrIce) {
            if (ring) ring->move(centreCircleLeft, centreCircleTop, centreCircleSize, centreCircleSize);
            if (colouredIce) startTimer(w, "TimerFOCircum", 50);
        } else if (!r.faceOffZoomPending && card == FO) {
            for (const DotPlace& dot : neutralDots) {
                if (r.faceOffSpot != dot.spot) continue;
                if (ring) ring->move(dot.circleLeft, dot.circleTop, dotCircleSize, dotCircleSize);
                if (Control* carrier = w.find("ImgJoueur")) carrier->move(dot.carrierLeft, dot.carrierTop);
                if (Control* puck = w.find("ShpePuckMid")) puck->move(dot.puckLeft, dot.puckTop);
                if (ring)
                    ring->setTag(std::string(colouredIce ? invisible : showME)).setVisible(!colouredIce);
                startTimer(w, "TimerPTY2", 200);
            }
        }
        if (Timer* circum = w.findTimer("TimerFOCircum"); circum && circum->enabled()) {
            std::string_view direction = ringDirections[static_cast<std::size_t>(ctx_.Int(6) - 1)];
            if (r.puckZone == tokens::LEFTzone || r.puckZone == tokens::NEUTzone ||
                r.puckZone == tokens::RIGHTzone) {
                const bool clockwise =
                    (r.playedCardSide == tokens::PlyrTurn && p.periodParity == tokens::ODD) ||
                    (r.playedCardSide == tokens::CompTurn && p.periodParity == tokens::EVEN);
                direction = clockwise ? tokens::ClockWise : tokens::CounterClock;
            }
            r.faceOffRingDirection = std::string(direction);
        }
    }

    // 18. The end of the player's turn: after the third card (unless it
    // scored) or after the teammates played. While no goal procedure exists a
    // scoring card cannot score, and it ends the turn like any other card
    // instead of leaving the player with three cards played and nothing to do.
    const bool notScoring = card != SCRS || !ScoreGoal;
    if (playerTurn && notScoring && (r.cardsPlayedThisTurn == 3 || r.teammateUsed)) {
        r.optionsReady = 0;
        r.cardsPlayedThisTurn = 0;
        r.teammateUsed = false;
        hideTeammateButton();
        startButtonAnimation(false);
        r.turnSide = std::string(tokens::CompTurn);
        if (!pathPending() && !faceOffInProgress()) {
            HandOverTurn();
            return;
        }
    }

    // 19.
    if (!ctx_.c("LblPeriodOver").visible()) ctx_.timer("TimerPeriod").stop();

    // 20. What follows: the face-off zoom, the puck's path, or the next card.
    if (r.faceOffZoomPending) {
        PlaceFaceOffZoom();
    } else if (pathPending()) {
        r.replayMode = std::string(p.fastGame ? OldCard : NewCard);
        r.pathStartPending = true;
        r.computerPathRuns = 0;
        StartPuckMoveTiming();
    } else {
        r.pathStep = 0;
        r.pathStartPending = false;
        for (const char* t : {"TimerSLPandWS2", "TimerPukZoom1", "TimerPukZoom2"})
            stopTimer(w, t);
        const bool computerTurnNow = r.turnSide == tokens::CompTurn;
        if (card == PST && r.playedCardSide == tokens::CompTurn) {
            ctx_.timer("TimerPukZoom2").setInterval(700);
            ctx_.timer("TimerPukZoom2").start();
        } else if (computerTurnNow && r.cardsPlayedThisTurn == 3 && notScoring) {
            r.turnSide = std::string(tokens::PlyrTurn);
            r.computerTurnArmed = false;
            r.computerPlayState = std::string(tokens::waiting);
            r.cardsPlayedThisTurn = 0;
            HandOverTurn();
        } else if (!faceOffInProgress() && computerTurnNow &&
                   (r.cardsPlayedThisTurn == 1 || r.cardsPlayedThisTurn == 2) && r.computerStepStarted &&
                   r.computerTurnArmed) {
            r.computerStepStarted = false;
            r.computerPlayState = std::string(tokens::waiting);
            PromptComputerTurn();
        }
    }
}

// ---- who plays next --------------------------------------------------------------------------------

void TurnFlow::HandOverTurn() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    const auto computerTurn = [&] { return r.turnSide == tokens::CompTurn; };
    const auto playerTurn = [&] { return r.turnSide == tokens::PlyrTurn; };
    const bool scoringCard = r.playedCardCode == codeDS || r.playedCardCode == codeSCRS;

    // 1.
    if (computerTurn()) hideTeammateButton();
    stopTimer(w, "TimerPukZoom1");
    if (Timer* zoom = w.findTimer("TimerPukZoom2"); zoom && zoom->enabled()) {
        zoom->stop();
        r.pathStep = 0;
    }
    // 2.
    if (playerTurn()) r.computerUsesMates = false;
    // 3. A play from the computer's teammates' row ends its turn.
    if (computerTurn() && r.computerUsesMates && !scoringCard) {
        r.computerUsesMates = false;
        r.turnSide = std::string(tokens::PlyrTurn);
        resetComputerFlags();
        r.cardsPlayedThisTurn = 0;
    }
    // 4. So does its third card.
    if (computerTurn() && r.cardsPlayedThisTurn == 3 && !scoringCard) {
        r.turnSide = std::string(tokens::PlyrTurn);
        resetComputerFlags();
        r.cardsPlayedThisTurn = 0;
        r.computerUsesMates = false;
    }
    // 5.
    ctx_.timer("TimerPeriod").stop();
    if (playerTurn()) setTag(w, "Lbl123comptz", "");

    // 6. After a goal the side that conceded faces off at centre ice.
    if (r.mirror.LblPuckNow == AfterGoal && scoringCard) {
        r.optionsReady = 0;
        r.faceOffSpot = std::string(tokens::NZCtrIce);
        r.cardsPlayedThisTurn = 0;
        r.turnSide = std::string(r.playedCardSide == tokens::PlyrTurn ? tokens::CompTurn : tokens::PlyrTurn);
        r.teammateUsed = false;
        r.computerUsesMates = false;
        resetComputerFlags();
    }

    // 7.
    r.computerPathRuns = 0;
    if (r.penaltyTimeMarker != tokens::na)
        for (const char* m : {"ShpePuckRight", "ShpePuckMid", "ShpePuckLeft", "ShpePuckXample2"})
            setVisible(w, m, false);
    if (servesPenalty(r.penaltyState) && !lineupDisplayOn()) stopTimer(w, "TimerRechaud");

    // 8. A penalised side serves its turns.
    if (RunPenaltyStep && r.penaltyStep <= 2) {
        const bool playerServes = r.penaltyState == tokens::pyrPunis && playerTurn();
        const bool computerServes = r.penaltyState == tokens::comPunis && computerTurn();
        if (playerServes || computerServes) {
            if (playerServes) {
                if (Control* who = w.find("ImgREFwho", 38)) who->setTag("");
            }
            setTag(w, "ImgPlayedPlyr", playerServes ? PyrTeamPTY : ComTeamPTY);
            r.penaltyStep += 1;
            RunPenaltyStep();
            return;
        }
    }

    // 9. The puck mark of the puck's place.
    if (!lineupDisplayOn() && !(w.find("ImgJoueurREF") && w.find("ImgJoueurREF")->visible())) {
        for (const PuckMark& m : puckMarksByPlace)
            setVisible(w, m.mark, r.puckPlace == m.place);
        setVisible(w, "ShpePuckXample2", false);
    }

    // 10. The next play.
    if (playerTurn() && r.cardsPlayedThisTurn == 0) {
        for (const char* n : {"LblBoardTtl", "LblTtlNxtOps", "ImgRondo", "LblPrdOT", "Lbl123comptz"})
            setTag(w, n, "");
        r.computerUsesMates = false;
        r.teammateUsed = false;
        if (!r.refillDue && r.optionsReady == 0) {
            if (ctx_.parts.options) ctx_.parts.options->BuildNextOptions();
        } else if (OfferNewCards) {
            OfferNewCards();
        }
        return;
    }
    if (computerTurn()) {
        stopTimer(w, "TimerSmPicBk1");
        stopTimer(w, "TimerSmPicBk2");
        Control* carrier = w.find("ImgJoueur");
        if (r.puckCarrierIcon < 100 && r.smallPictureFlag && carrier && carrier->visible()) {
            r.smallPictureFlag = false;
            carrier->setPicture("icon/" + std::to_string(r.puckCarrierIcon));
        }
        if (r.cardsPlayedThisTurn == 0 && ctx_.parts.lifecycle) ctx_.parts.lifecycle->setHandEnabled(false);
    }
    if (computerTurn() && r.cardsPlayedThisTurn > 0 && !r.computerStepStarted && !r.discardPending) {
        r.computerPlayState = std::string(tokens::waiting);
        PromptComputerTurn();
    } else if (computerTurn() && r.cardsPlayedThisTurn == 0 && !r.computerStepStarted && !r.discardPending) {
        setVisible(w, "FrameScrBoard", false);
        if (ctx_.parts.lifecycle) ctx_.parts.lifecycle->setPlayerControlsEnabled(false);
        showPrompt(ctx_.program.computerTeamName, colours::black);
        const bool refillIdle = tagOf(w, "LblBoardTtl").empty() && tagOf(w, "FrameComCards").empty();
        if (r.cardsToSlide > 0 && refillIdle && r.penaltyState != tokens::comPunis) {
            setTag(w, "LblPrdOT", Comz1stCard);
            setTag(w, "LblBoardTtl", OK);
            drawRefillSpeed();
            AfterComputerRefill();
        } else {
            PromptComputerTurn();
        }
    }
}

void TurnFlow::PromptPlayerTurn() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    const bool playerTurn = r.turnSide == tokens::PlyrTurn;
    const bool noCardYetInPeriod = r.playedCardSide == tokens::na;

    // 1.
    setTag(w, "Lbl123comptz", "");
    r.validSlot = {};

    // 2. The legal cards glow; the period card always may be played.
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
            const Control& card = ctx_.c("imgIPyrCard", k);
            if (Control* mark = w.find("ImgValide", k)) {
                mark->move(card.left() + 1720, card.top());
                mark->setVisible(true);
                mark->bringToFront();
            }
        }
        if (anyValid) ctx_.program.validMarksShown = true;
    }

    // 3. The prompt.
    if (playerTurn && !r.refillDue) {
        showPrompt(ctx_.program.playerTeamName, promptBlue);
        ctx_.play("VskFrmz.wav");
        if (!noCardYetInPeriod) {
            ctx_.timer("TimerPeriod").setInterval(promptMs);
            ctx_.timer("TimerPeriod").start();
        }
        for (int k = 1; k <= 8; ++k)
            ctx_.c("imgIPyrCard", k).setEnabled(true);
        if (ctx_.parts.lifecycle) ctx_.parts.lifecycle->setPlayerControlsEnabled(true);
    }

    // 4. The teammates are there for the asking.
    if (playerTurn && !r.teammateUsed && r.cardsPlayedThisTurn < 3) {
        setVisible(w, "LblEndTurn", true);
        setVisible(w, "ImgEndTurn", true);
        startButtonAnimation(true);
    }

    // 5. Before the first card of the period.
    if (noCardYetInPeriod) {
        if (r.puckZone == tokens::RIGHTzone || r.puckZone == tokens::LEFTzone)
            startRimShow(ctx_);
        else if (r.puckZone == tokens::NEUTzone)
            stopRimShow(ctx_);
        if (r.puckCarrierIcon < 100) {
            ctx_.timer("TimerSmPicBk1").setInterval(1500);
            ctx_.timer("TimerSmPicBk1").start();
        }
        if (pathPending()) {
            r.pathStartPending = true;
            StartPuckMoveTiming();
            return;
        }
        const bool faceOff = r.playedCardCode == codeFO && faceOffInProgress();
        if (faceOff && !r.faceOffZoomPending) {
            if (Control* ring = w.find("ShapeFOff")) {
                const bool colouredIce = ctx_.program.iceStyle == IceStyle::coloured;
                ring->setTag(std::string(colouredIce ? invisible : showME));
                if (!colouredIce) ring->setVisible(true);
            }
            startTimer(w, "TimerPTY2", 200);
        } else if (faceOff) {
            PlaceFaceOffZoom();
            return;
        }
    }

    // 6. The player's card goes on to its sound and bookkeeping.
    if (playerTurn && r.cardsPlayedThisTurn > 0) {
        if ((!r.teammateUsed && !isPenaltyCard(r.playedCardNumber)) || r.teammateUsed) ChooseCardSoundCue();
    }
}

void TurnFlow::PromptComputerTurn() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    const bool computerTurn = r.turnSide == tokens::CompTurn;

    // 1.
    ctx_.timer("TimerRechaud").setInterval(pick(rechaudIntervals, ctx_.Int(5)));
    // 2. Arm the computer at the start of its turn, unless the player's pointer
    // rests on "Brasser". The token names what is under the pointer; with the
    // button off the rink it is only left over from the shuffle (the period
    // start writes it, and no pointer need move before the computer's turn).
    const Control* shuffle = ctx_.window.find("LblShuffle");
    const bool onShuffle = p.hoveredCommand == tokens::Shuffle && shuffle && shuffle->shown();
    if (computerTurn && r.computerPlayState == tokens::waiting && !onShuffle && r.cardsPlayedThisTurn == 0 &&
        !r.computerStepStarted) {
        r.computerTurnArmed = true;
        if (r.computerActed) {
            r.computerActed = false;
            r.computerRefillDue = true;
        }
    }
    // 3.
    p.boardAnimInterval = pick(boardIntervals, ctx_.Int(3));
    // 4. The computer thinks for a while before each card.
    if (r.computerTurnArmed && computerTurn && r.computerPlayState == tokens::waiting) {
        Control& banner = ctx_.c("LblPeriodOver");
        banner.setBackTransparent(false).setBackColor(p.iceColour).setForeColor(colours::black);
        showRinkMessage(ctx_.window, std::string(playPrompt) + p.computerTeamName);
        int pacing = compSlowLater;
        if (r.cardsPlayedThisTurn == 0) pacing = p.fastGame ? compSlowFirstFast : compSlowFirstNormal;
        Timer& slow = ctx_.timer("TimerCompSlow");
        slow.setInterval(pacing);
        slow.start();
    }
}

// STAND-IN, until the computer opponent exists: when its pacing timer fires the
// computer plays nothing and gives the turn straight back to the player, who
// then goes on with the follow-up of its own last card (after taking new cards
// if it played some).
void TurnFlow::ComputerPassesStandIn() {
    RinkState& r = ctx_.rink;
    ctx_.timer("TimerCompSlow").stop();
    if (r.turnSide != tokens::CompTurn) return;
    r.turnSide = std::string(tokens::PlyrTurn);
    resetComputerFlags();
    r.cardsPlayedThisTurn = 0;
    r.optionsReady = 0;
    HandOverTurn();
}

void TurnFlow::StartPuckMoveTiming() {
    RinkState& r = ctx_.rink;
    const bool fast = ctx_.program.fastGame;
    ctx_.timer("TimerRechaud").setInterval(pick(rechaudIntervals, ctx_.Int(5)));
    r.playVariant = pick(playVariants, ctx_.Int(6));
    r.pathFirstPace = pick(firstPaces, ctx_.Int(4));
    r.pathPace = pick(paces, ctx_.Int(fast ? 3 : 4));
    r.pathSlowPace = fast ? pick(slowPacesFast, ctx_.Int(4)) : pick(slowPacesNormal, ctx_.Int(4));
    // Without a puck animation the path cannot run: nothing is left pending.
    if (pathPending() && DispatchPuckPath)
        DispatchPuckPath();
    else
        r.pathStartPending = false;
}

void TurnFlow::PlaceFaceOffZoom() {
    Window& w = ctx_.window;
    const RinkState& r = ctx_.rink;
    if (Timer* flash = w.findTimer("TimerSLPandWS2")) {
        flash->stop();
        flash->setInterval(50);
    }
    setVisible(w, "ShpePuckRight", false);
    setVisible(w, "ShpePuckLeft", false);
    if (!faceOffInProgress() || !isEndZoneSpot(r.faceOffSpot)) return;
    const bool leftEnd = r.faceOffSpot == tokens::FOLeftTop || r.faceOffSpot == tokens::FOLeftBtm;
    const bool bottom = r.faceOffSpot == tokens::FORightBtm || r.faceOffSpot == tokens::FOLeftBtm;
    for (int n = 0; n < zoomRings; ++n) {
        Control* ring = w.find("ShpeLargPuck", zoomRings - n);
        if (!ring) continue;
        ring->move(zoomLefts[static_cast<std::size_t>(n)] - (leftEnd ? zoomLeftShift : 0),
                   zoomTops[static_cast<std::size_t>(n)] + (bottom ? zoomBottomDrop : 0));
    }
    // The zoom is shown by the flash timer; it must run for the face-off to end.
    w.timer("TimerSLPandWS2").start();
}

void TurnFlow::AfterComputerRefill() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    const std::string order = tagOf(w, "LblPrdOT");

    // 1.
    if (order == PyrPTY) stopTimer(w, "TimerRechaud");
    // 2. The card-taking animation, drawn once.
    const bool taken = tagOf(w, "ImgRondo") == GAVECards && tagOf(w, "LblTtlNxtOps") == GiveCardsNow;
    if (!taken) {
        if (tagOf(w, "LblTtlNxtOps").empty() && !order.empty()) {
            const int cards = r.cardsToSlide;
            const int draw = ctx_.Int(6);
            std::string_view slide = draw <= 2 ? (cards > 1 ? "700" : "400") : (draw <= 4 ? "500" : "600");
            setTag(w, "HStick2", slide);
            if (cards > 1) setTag(w, "HStick1", ctx_.Int(6) <= 3 ? "500" : "0");
            if (tagOf(w, "LblBoardTtl") == OK && tagOf(w, "FrameComCards").empty())
                startTimer(w, "TimerSzeCrdA", 400);
            setTag(w, "LblTtlNxtOps", GiveCardsNow);
        }
        return;
    }
    // 3. The cards are taken: on with what asked for them.
    r.cardsToSlide = 0;
    setTag(w, "FrameComCards", "");
    const bool playerTurn = r.turnSide == tokens::PlyrTurn;
    if (order == PyrDiscard) {
        if (r.discardPending && playerTurn && r.lastDiscardCode != tokens::none && RunClockStep)
            RunClockStep();
    } else if (order == PyrMATE) {
        HandOverTurn();
    } else if (order == MATErebut) {
        if (playerTurn && r.discardPending && RunClockStep) RunClockStep();
    } else if (order == Comz1stCard) {
        PromptComputerTurn();
    } else if (order == PyrPTY && r.cardsPlayedThisTurn == 0) {
        setTag(w, "ImgPlayedPlyr", "");
        HandOverTurn();
    }
}

void TurnFlow::build() {
    Window& w = ctx_.window;
    w.timer("TimerCompSlow").setHandler([this] {
        if (computerStep)
            computerStep();
        else
            ComputerPassesStandIn();
    });
    w.addProcedure("ResolvePlayedCard", [this] { ResolvePlayedCard(); });
    w.addProcedure("ChooseCardSoundCue", [this] { ChooseCardSoundCue(); });
    w.addProcedure("AfterCardPlayed", [this] { AfterCardPlayed(); });
    w.addProcedure("HandOverTurn", [this] { HandOverTurn(); });
    w.addProcedure("PromptPlayerTurn", [this] { PromptPlayerTurn(); });
    w.addProcedure("PromptComputerTurn", [this] { PromptComputerTurn(); });
    w.addProcedure("StartPuckMoveTiming", [this] { StartPuckMoveTiming(); });
    w.addProcedure("PlaceFaceOffZoom", [this] { PlaceFaceOffZoom(); });
    w.addProcedure("AfterComputerRefill", [this] { AfterComputerRefill(); });
}

} // namespace rondor

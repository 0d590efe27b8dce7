#include "rink/puck_timing.h"

#include "cards/catalogue.h"
#include "core/durations.h"
#include "core/rink_layout.h"
#include "core/shuffle.h"
#include "core/tokens.h"

#include <array>
#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

using namespace turn_text;

constexpr int zoomRings = rink_layout::faceOffZoomRings;

// A face-off at a neutral-zone dot: where the circle, the puck carrier and the
// centre puck mark stand.
struct DotPlace {
    FaceOffSpot spot;
    double circleLeft, circleTop, carrierLeft, carrierTop, puckLeft, puckTop;
};
constexpr std::array<DotPlace, 4> neutralDots{{
    {FaceOffSpot::neutralTopLeft, 2685, 60, 2880, 120, 3240, 1200},
    {FaceOffSpot::neutralBottomLeft, 2680, 1960, 2880, 2040, 3240, 3120},
    {FaceOffSpot::neutralTopRight, 3960, 60, 4200, 120, 4560, 1200},
    {FaceOffSpot::neutralBottomRight, 3960, 1960, 4200, 2040, 4560, 3120},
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
// The rings' sizes: ring 1, the smallest, on the dot; each next one larger.
constexpr double zoomRingSmallest = 120, zoomRingGrowth = 60;

// The frame step the penalty-shot flash leaves once it has run.
constexpr int penaltyShotDoneStep = 30;

// `playVariant` by Int(6): 1, 4, 5 give 1; 2, 3, 6 give 2.
constexpr std::array<int, 6> playVariants{1, 2, 2, 1, 1, 2};

using namespace durations::puck;
using durations::pick;

} // namespace

PuckTiming::PuckTiming(RinkContext& ctx) : ctx_(ctx) {}

void StillPuck::DispatchPuckPath() {
    timing_.puckPathEnded();
}

void StillPuck::flashPenaltyShot() {
    timing_.penaltyShotFlashed();
}

void PuckTiming::penaltyShotFlashed() {
    RinkState& r = ctx_.rink;
    r.pathStep = penaltyShotDoneStep;
    r.computerStepStarted = false;
    r.computerPlayState = ComputerPlayState::waiting;
    ctx_.turn().HandOverTurn();
}

void PuckTiming::puckPathEnded() {
    RinkState& r = ctx_.rink;
    r.pathStartPending = false;
    // The goal's path has been shown: the post-goal show follows, and its end
    // gives the face-off at centre ice to the side that conceded.
    const bool goalPath = r.puckPathName == PathName::ScresRght || r.puckPathName == PathName::ScresLft;
    const bool goalScored = r.turnSide == PlaySide::playerScored || r.turnSide == PlaySide::computerScored;
    if (goalPath && goalScored && r.puckOutcome == PuckOutcome::scores) {
        ctx_.goals().startGoalShow();
        return;
    }
    if (r.turnSide == PlaySide::player) return;
    ctx_.c(ImgJoueur).setVisible(true);
    r.computerStepStarted = false;
    r.computerPlayState = ComputerPlayState::waiting;
    ctx_.turn().HandOverTurn();
}

void PuckTiming::faceOffDropDone() {
    drop_.FaceOffDropDone();
}

void PuckTiming::build() {
    RinkTimers& timers = ctx_.timers();
    settle_ = timers.claim(RinkTimer::TimerPukZoom1, TimerOwner::puck);
    frames_ = timers.claim(RinkTimer::TimerPukZoom2, TimerOwner::puck);
    rimLights_ = timers.claim(RinkTimer::TimerRnkRimPS, TimerOwner::puck);
    flash_ = timers.claim(RinkTimer::TimerSLPandWS2, TimerOwner::puck);
    flight_ = timers.claim(RinkTimer::TimerGdPck, TimerOwner::puck);
    faceOffCircle_ = timers.claim(RinkTimer::TimerFOCircum, TimerOwner::puck);
    blink_ = timers.claim(RinkTimer::TimerSmPicBk1, TimerOwner::puck);
    blink2_ = timers.claim(RinkTimer::TimerSmPicBk2, TimerOwner::puck);
    marker_.build();
    drop_.build();
    engine_.build();
    // Each tick of the rim lights sends one sweep along the boards; between
    // periods it also makes table hockey's start command blink.
    rimLights_.setHandler([this] {
        rimLights_.stop();
        if (ctx_.program.tableHockeyMode == TableHockeyMode::open) ctx_.tableHockey().rimLight(true);
        ctx_.shuffle().startRimRun();
    });
    flashes_.build();
    Window& w = ctx_.window;
    w.addProcedure("StartPuckMoveTiming", [this] { StartPuckMoveTiming(); });
    w.addProcedure("PlaceFaceOffZoom", [this] { PlaceFaceOffZoom(); });
}

bool PuckTiming::pathAnimating() const {
    // The runner knows whether a path is on its way (its flight, the settle
    // between replays, the penalty-shot frames, the zoom).
    return runner().pathRunning();
}

void PuckTiming::StartPuckMoveTiming() {
    RinkState& r = ctx_.rink;
    const bool fast = ctx_.program.fastGame;
    ctx_.shuffle().drawWarmUpPace();
    r.playVariant = pick(playVariants, ctx_.Int(6));
    r.pathFirstPace = pick(firstPaces, ctx_.Int(4));
    r.pathPace = pick(paces, ctx_.Int(fast ? 3 : 4));
    r.pathSlowPace = fast ? pick(slowPacesFast, ctx_.Int(4)) : pick(slowPacesNormal, ctx_.Int(4));
    if (pathPending(r))
        runner().DispatchPuckPath();
    else
        r.pathStartPending = false;
}

void PuckTiming::PlaceFaceOffZoom() {
    Window& w = ctx_.window;
    const RinkState& r = ctx_.rink;
    flashes_.stopFlash();
    flash_.setInterval(zoomFlashMs);
    setVisible(w, ShpePuckRight, false);
    setVisible(w, ShpePuckLeft, false);
    if (!faceOffInProgress(ctx_.rink) || !isEndZoneFaceOffSpot(r.faceOffSpot)) return;
    const bool leftEnd = r.faceOffSpot == FaceOffSpot::leftTop || r.faceOffSpot == FaceOffSpot::leftBottom;
    const bool bottom = r.faceOffSpot == FaceOffSpot::rightBottom || r.faceOffSpot == FaceOffSpot::leftBottom;
    for (int n = 0; n < zoomRings; ++n) {
        ctx_.c(ShpeLargPuck, zoomRings - n)
            .move(zoomLefts[static_cast<std::size_t>(n)] - (leftEnd ? zoomLeftShift : 0),
                  zoomTops[static_cast<std::size_t>(n)] + (bottom ? zoomBottomDrop : 0));
    }
    // The rings close on the dot, the largest first; the flash timer takes
    // them away one by one, then the zoom settles and ends the face-off's drop.
    for (int n = 1; n <= zoomRings; ++n) {
        const double size = zoomRingSmallest + (n - 1) * zoomRingGrowth;
        Control& ring = ctx_.c(ShpeLargPuck, n);
        ring.setWidth(size).setHeight(size).setBorderColor(colours::yellow).setBorderStyle(1).setVisible(true);
        ring.bringToFront();
    }
    flashes_.restartZoom();
    flashes_.startZoom();
}

void PuckTiming::flashPenaltyShot() {
    runner().flashPenaltyShot();
}

void PuckTiming::holdWrapAround() {
    settle_.start(wrapAroundHoldMs);
}

void PuckTiming::stopPathTimers() {
    flashes_.stopFlash();
    engine_.stop();
}

void PuckTiming::stopAtHandOver() {
    // The path of the computer's step under way carries that step on when it
    // ends: a hand-over that comes meanwhile (the computer's cards sliding in)
    // must not cut it off, or the step would never end.
    if (ctx_.rink.computerStepStarted && ctx_.rink.turnSide == PlaySide::computer && engine_.pathRunning()) return;
    const bool framesRan = frames_.enabled();
    engine_.stop();
    if (framesRan) ctx_.rink.pathStep = 0;
}

void PuckTiming::stopRimShow() {
    rimLights_.stop();
    ctx_.shuffle().stopOpeningRun();
    ctx_.shuffle().stopPass();
    setVisible(ctx_.window, ShapeRnkRim, false);
    ctx_.rink.rinkShowPhase = RinkShowPhase::showOver;
}

void PuckTiming::startRimShow() {
    rimLights_.start();
}

void PuckTiming::rimSweepDone() {
    if (ctx_.program.tableHockeyMode == TableHockeyMode::open) ctx_.tableHockey().rimLight(false);
    rimLights_.start(rimLightsAgainMs);
}

void PuckTiming::showFaceOffCircle() {
    RinkState& r = ctx_.rink;
    const ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    const int card = r.playedCardNumber;
    if (!faceOffInProgress(ctx_.rink)) return;
    const bool colouredIce = p.iceStyle == IceStyle::coloured;
    Control& ring = ctx_.c(ShapeFOff);
    if (r.faceOffZoomPending && card == faceOffNumber && isEndZoneFaceOffSpot(r.faceOffSpot)) {
        faceOffCircle_.start();
    } else if (!r.faceOffZoomPending && card == faceOffNumber && r.faceOffSpot == FaceOffSpot::centreIce) {
        ring.move(centreCircleLeft, centreCircleTop, centreCircleSize, centreCircleSize);
        if (colouredIce) faceOffCircle_.startOr(colouredIceCircleMs);
        drop_.start(); // the puck drops at centre ice too, and its end hands the turn on
    } else if (!r.faceOffZoomPending && card == faceOffNumber) {
        for (const DotPlace& dot : neutralDots) {
            if (r.faceOffSpot != dot.spot) continue;
            ring.move(dot.circleLeft, dot.circleTop, dotCircleSize, dotCircleSize);
            ctx_.c(ImgJoueur).move(dot.carrierLeft, dot.carrierTop);
            ctx_.c(ShpePuckMid).move(dot.puckLeft, dot.puckTop);
            setFaceOffRing(w, r, colouredIce ? FaceOffRingLook::hidden : FaceOffRingLook::shown).setVisible(!colouredIce);
            drop_.start();
        }
    }
    if (faceOffCircle_.enabled()) {
        const int firstDraw = ctx_.Int(6);
        r.faceOffRingDirection = faceOffMarkerDirection(firstDraw, r.puckZone, r.playedCardSide, p.periodParity);
    }
}

void PuckTiming::stopFaceOffCircle() {
    marker_.stop();
}
void PuckTiming::startFaceOffCircle() {
    if (!faceOffCircle_.enabled()) faceOffCircle_.start();
}
void PuckTiming::startFaceOffRing() {
    drop_.start();
}
void PuckTiming::stopFaceOffRing() {
    drop_.stop();
}
bool PuckTiming::runFaceOffDrop() {
    if (ctx_.rink.playedCardNumber != faceOffNumber) return false;
    // An end-zone face-off's zoom ends it through its settle.
    if (ctx_.rink.faceOffZoomPending && (flash_.enabled() || settle_.enabled())) return true;
    if (!ctx_.timer(RinkTimer::TimerPTY2).enabled()) drop_.start();
    return true;
}
void PuckTiming::stopFlash() {
    flashes_.stopFlash();
}
void PuckTiming::stopSettle() {
    settle_.stop();
}
void PuckTiming::stopPuckFlight() {
    flight_.stop();
}
void PuckTiming::setPuckFlightInterval(int ms) {
    flight_.setInterval(ms);
}
void PuckTiming::startGoalLamp(int ms) {
    engine_.startGoalLamp(ms);
}
void PuckTiming::endGoalLamp() {
    engine_.endGoalLamp();
}
void PuckTiming::startScorerRing(int ms) {
    flashes_.startScorerRing(ms);
}
void PuckTiming::runGoalPath() {
    // The scoring card's own steps stop at the goal, before they would set a
    // path up: the goal's path is set up here, to play once from its start.
    RinkState& r = ctx_.rink;
    r.pathStartPending = true;
    r.computerPathRuns = 0;
    runner().DispatchPuckPath();
}
void PuckTiming::startBlink(int ms) {
    blink_.start(ms);
}

void PuckTiming::stopCarrierBlink() {
    blink_.stop();
    blink2_.stop();
}

} // namespace rondor

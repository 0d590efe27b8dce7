#include "rink/puck_timing.h"

#include "cards/catalogue.h"
#include "core/rink_layout.h"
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
// `playVariant` by Int(6): 1, 4, 5 give 1; 2, 3, 6 give 2.
constexpr std::array<int, 6> playVariants{1, 2, 2, 1, 1, 2};
// The face-off marker's first turning direction by Int(6), before the side rule replaces it.
constexpr std::array<std::string_view, 6> ringDirections{tokens::ClockWise,    tokens::CounterClock,
                                                         tokens::CounterClock, tokens::ClockWise,
                                                         tokens::ClockWise,    tokens::CounterClock};

template <std::size_t N> int pick(const std::array<int, N>& table, int draw) {
    return table[static_cast<std::size_t>(draw - 1)];
}

bool isEndZoneSpot(std::string_view spot) {
    return spot == tokens::FORightTop || spot == tokens::FORightBtm || spot == tokens::FOLeftTop ||
           spot == tokens::FOLeftBtm;
}

void setVisible(Window& w, const char* name, bool on, int index = -1) {
    w.control(name, index).setVisible(on);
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

} // namespace

PuckTiming::PuckTiming(RinkContext& ctx) : ctx_(ctx) {}

void PuckTiming::build() {
    Window& w = ctx_.window;
    w.addProcedure("StartPuckMoveTiming", [this] { StartPuckMoveTiming(); });
    w.addProcedure("PlaceFaceOffZoom", [this] { PlaceFaceOffZoom(); });
}

bool PuckTiming::pathAnimating() const {
    // The flight, the settle between replays, the penalty-shot flash and the
    // zoom: while one of these runs, the puck is still on its way.
    for (const char* name : {"TimerGdPck", "TimerPukZoom1", "TimerPukZoom2", "TimerSLPandWS2"})
        if (const Timer* t = ctx_.window.findTimer(name); t && t->enabled()) return true;
    return false;
}

void PuckTiming::StartPuckMoveTiming() {
    RinkState& r = ctx_.rink;
    const bool fast = ctx_.program.fastGame;
    ctx_.timer("TimerRechaud").setInterval(pick(rechaudIntervals, ctx_.Int(5)));
    r.playVariant = pick(playVariants, ctx_.Int(6));
    r.pathFirstPace = pick(firstPaces, ctx_.Int(4));
    r.pathPace = pick(paces, ctx_.Int(fast ? 3 : 4));
    r.pathSlowPace = fast ? pick(slowPacesFast, ctx_.Int(4)) : pick(slowPacesNormal, ctx_.Int(4));
    // Without a puck animation the path cannot run: nothing is left pending.
    if (pathPending(r) && paths_->runsPaths())
        paths_->DispatchPuckPath();
    else
        r.pathStartPending = false;
}

void PuckTiming::PlaceFaceOffZoom() {
    Window& w = ctx_.window;
    const RinkState& r = ctx_.rink;
    if (Timer* flash = w.findTimer("TimerSLPandWS2")) {
        flash->stop();
        flash->setInterval(50);
    }
    setVisible(w, ShpePuckRight, false);
    setVisible(w, ShpePuckLeft, false);
    if (!faceOffInProgress(w) || !isEndZoneSpot(r.faceOffSpot)) return;
    const bool leftEnd = r.faceOffSpot == tokens::FOLeftTop || r.faceOffSpot == tokens::FOLeftBtm;
    const bool bottom = r.faceOffSpot == tokens::FORightBtm || r.faceOffSpot == tokens::FOLeftBtm;
    for (int n = 0; n < zoomRings; ++n) {
        ctx_.c(ShpeLargPuck, zoomRings - n)
            .move(zoomLefts[static_cast<std::size_t>(n)] - (leftEnd ? zoomLeftShift : 0),
                  zoomTops[static_cast<std::size_t>(n)] + (bottom ? zoomBottomDrop : 0));
    }
    // The zoom is shown by the flash timer; it must run for the face-off to end.
    w.timer("TimerSLPandWS2").start();
}

void PuckTiming::flashPenaltyShot() {
    ctx_.timer("TimerPukZoom2").setInterval(700);
    ctx_.timer("TimerPukZoom2").start();
}

void PuckTiming::holdWrapAround() {
    ctx_.timer("TimerPukZoom1").setInterval(4000);
    ctx_.timer("TimerPukZoom1").start();
}

void PuckTiming::stopPathTimers() {
    for (const char* t : {"TimerSLPandWS2", "TimerPukZoom1", "TimerPukZoom2"})
        stopTimer(ctx_.window, t);
}

void PuckTiming::stopAtHandOver() {
    Window& w = ctx_.window;
    stopTimer(w, "TimerPukZoom1");
    if (Timer* zoom = w.findTimer("TimerPukZoom2"); zoom && zoom->enabled()) {
        zoom->stop();
        ctx_.rink.pathStep = 0;
    }
}

void PuckTiming::stopRimShow() {
    for (const char* t : {"TimerRnkRimPS", "TimerRnkShowRim", "TimerBoardz2"})
        stopTimer(ctx_.window, t);
    setVisible(ctx_.window, ShapeRnkRim, false);
    ctx_.rink.rinkShowPhase = std::string(tokens::DanseButFini);
}

void PuckTiming::startRimShow() {
    startTimer(ctx_.window, "TimerRnkRimPS", 4000);
}

void PuckTiming::showFaceOffCircle() {
    RinkState& r = ctx_.rink;
    const ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    const int card = r.playedCardNumber;
    if (!faceOffInProgress(w)) return;
    const bool colouredIce = p.iceStyle == IceStyle::coloured;
    Control& ring = ctx_.c(ShapeFOff);
    if (r.faceOffZoomPending && card == faceOffNumber && isEndZoneSpot(r.faceOffSpot)) {
        startTimer(w, "TimerFOCircum", 400);
    } else if (!r.faceOffZoomPending && card == faceOffNumber && r.faceOffSpot == tokens::NZCtrIce) {
        ring.move(centreCircleLeft, centreCircleTop, centreCircleSize, centreCircleSize);
        if (colouredIce) startTimer(w, "TimerFOCircum", 50);
    } else if (!r.faceOffZoomPending && card == faceOffNumber) {
        for (const DotPlace& dot : neutralDots) {
            if (r.faceOffSpot != dot.spot) continue;
            ring.move(dot.circleLeft, dot.circleTop, dotCircleSize, dotCircleSize);
            ctx_.c(ImgJoueur).move(dot.carrierLeft, dot.carrierTop);
            ctx_.c(ShpePuckMid).move(dot.puckLeft, dot.puckTop);
            ring.setTag(std::string(colouredIce ? invisible : showME)).setVisible(!colouredIce);
            startTimer(w, "TimerPTY2", 200);
        }
    }
    if (Timer* circum = w.findTimer("TimerFOCircum"); circum && circum->enabled()) {
        std::string_view direction = ringDirections[static_cast<std::size_t>(ctx_.Int(6) - 1)];
        if (r.puckZone == tokens::LEFTzone || r.puckZone == tokens::NEUTzone ||
            r.puckZone == tokens::RIGHTzone) {
            const bool clockwise = (r.playedCardSide == tokens::PlyrTurn && p.periodParity == tokens::ODD) ||
                                   (r.playedCardSide == tokens::CompTurn && p.periodParity == tokens::EVEN);
            direction = clockwise ? tokens::ClockWise : tokens::CounterClock;
        }
        r.faceOffRingDirection = std::string(direction);
    }
}

} // namespace rondor

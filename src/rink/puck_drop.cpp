#include "rink/puck_drop.h"

#include "cards/catalogue.h"
#include "core/durations.h"
#include "core/rink_layout.h"
#include "core/tokens.h"

#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

using namespace turn_text;

constexpr double dropStepTwips = 120;
// At centre ice: the circle's place, the puck's start and where it rests.
constexpr double centreCircleLeft = 3210, centreCircleTop = 1050;
constexpr double centreStartLeft = 3900, centreStartTop = 1800, centreRestTop = 2160, centreEndTop = 2280;
// At the dots: the puck's start and its end, top and bottom.
constexpr double topDotStart = 840, topDotEnd = 1320, bottomDotStart = 2880, bottomDotEnd = 3240;

bool isTopDot(FaceOffSpot spot) {
    return spot == FaceOffSpot::neutralTopLeft || spot == FaceOffSpot::neutralTopRight;
}
bool isBottomDot(FaceOffSpot spot) {
    return spot == FaceOffSpot::neutralBottomLeft || spot == FaceOffSpot::neutralBottomRight;
}
bool isEndZoneCircle(FaceOffSpot spot) {
    return spot == FaceOffSpot::rightTop || spot == FaceOffSpot::rightBottom || spot == FaceOffSpot::leftTop ||
           spot == FaceOffSpot::leftBottom;
}

} // namespace

PuckDrop::PuckDrop(RinkContext& ctx) : ctx_(ctx) {}

void PuckDrop::build() {
    timer_ = ctx_.timers().claim(RinkTimer::TimerPTY2, TimerOwner::puckDrop);
    timer_.setHandler([this] { DropTick(); });
    ctx_.window.addProcedure("FaceOffDropDone", [this] { FaceOffDropDone(); });
}

void PuckDrop::start() {
    timer_.start();
}
void PuckDrop::stop() {
    timer_.stop();
}

void PuckDrop::DropTick() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    Control& circle = ctx_.c(ShapeFOff);
    const FaceOffSpot spot = r.faceOffSpot;
    const bool dot = isTopDot(spot) || isBottomDot(spot);
    // On a coloured ice the circle at centre ice or an end circle turns unseen.
    if (ctx_.program.iceStyle == IceStyle::coloured && !dot) {
        setFaceOffRing(w, r, FaceOffRingLook::hidden);
        ctx_.puck().startFaceOffCircle();
    }
    if (r.pieces.faceOffRing == FaceOffRingLook::shown) {
        ctx_.puck().stopFaceOffCircle();
        setVisible(w, ShapeCircumFO, false);
    }
    // The circle at centre ice is the wide one.
    if (spot == FaceOffSpot::centreIce) {
        circle.move(centreCircleLeft, centreCircleTop).setBorderWidth(14);
    } else {
        circle.setBorderWidth(12);
    }
    // Any other card than a face-off in progress: the drop is over.
    if (r.playedCardNumber != faceOffNumber || !faceOffInProgress(ctx_.rink)) {
        setFaceOffRing(w, r, FaceOffRingLook::hidden).setVisible(false);
        timer_.stop();
        return;
    }
    // The end-zone face-off's zoom is shown at once (see the header).
    if (r.faceOffZoomPending && isEndZoneCircle(spot)) {
        timer_.stop();
        FaceOffDropDone();
        return;
    }
    // The circle blinks while the puck is high; the puck falls.
    Control& puck = ctx_.c(ShpePuckMid);
    circle.setBorderColor(colours::yellow);
    const double top = puck.top();
    const bool high = spot == FaceOffSpot::centreIce ? top <= centreStartTop
                      : isTopDot(spot)         ? top <= topDotStart
                                               : top <= bottomDotStart;
    if (high) {
        if (circle.borderStyle() == 0)
            circle.setBorderStyle(1).setFillSolid(true).setFillColor(colours::white);
        else
            circle.setBorderStyle(0).setFillSolid(false);
    }
    puck.setTop(top + dropStepTwips);
    const double now = puck.top();
    const bool passed = spot == FaceOffSpot::centreIce ? now > centreEndTop
                        : isTopDot(spot)         ? now >= topDotEnd
                        : isBottomDot(spot)      ? now >= bottomDotEnd
                                                 : true; // no drop at this spot: over at once
    if (passed) FaceOffDropDone();
}

void PuckDrop::FaceOffDropDone() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    const FaceOffSpot spot = r.faceOffSpot;
    const bool computerTurn = r.turnSide == PlaySide::computer;
    const bool tagsClear = r.boxTurnMark == BoxTurnMark::none && !r.pieces.faceOffDropOver;
    // The computer's face-off counts each drop shown; it is over once the
    // drops reach the target drawn for it (never fewer than one).
    const bool computerFaceOff =
        r.playedCardNumber == faceOffNumber && faceOffInProgress(ctx_.rink) && computerTurn && tagsClear;
    if (computerFaceOff) r.computerPathRuns += 1;
    if (!computerFaceOff || r.computerPathRuns < r.faceOffDropTarget) {
        // Again: the puck goes back up and falls once more.
        Control& puck = ctx_.c(ShpePuckMid);
        if (spot == FaceOffSpot::centreIce && puck.top() >= centreRestTop && !r.faceOffZoomPending) {
            puck.move(centreStartLeft, centreStartTop).setVisible(true);
        } else if (isTopDot(spot) && puck.top() >= topDotEnd) {
            puck.setTop(topDotStart);
        } else if (isBottomDot(spot) && puck.top() >= bottomDotEnd) {
            puck.setTop(bottomDotStart);
        }
        if (r.faceOffZoomPending) ctx_.puck().PlaceFaceOffZoom();
        timer_.start();
        return;
    }
    // The face-off is over: the computer's step ends and the turn goes on.
    timer_.stop();
    if (spot == FaceOffSpot::centreIce || isTopDot(spot) || isBottomDot(spot))
        setFaceOffRing(w, r, FaceOffRingLook::hidden).setVisible(false);
    if (spot == FaceOffSpot::centreIce) ctx_.c(ShpePuckMid).setTop(centreRestTop);
    if (r.faceOffZoomPending) {
        ctx_.puck().stopSettle();
        ctx_.puck().stopFlash();
        for (int i = 1; i <= rink_layout::faceOffZoomRings; ++i)
            setVisible(w, ShpeLargPuck, false, i);
        const bool left = r.puckZone == PuckZone::left;
        setVisible(w, left ? ShpePuckLeft : ShpePuckRight, true);
    }
    setFaceOffDropOver(w, r, true);
    r.computerStepStarted = false;
    r.computerPlayState = ComputerPlayState::waiting;
    ctx_.turn().HandOverTurn();
}

} // namespace rondor

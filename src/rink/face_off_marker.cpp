#include "rink/face_off_marker.h"

#include "core/durations.h"
#include "core/rink_layout.h"
#include "core/tokens.h"

#include <array>
#include <cstddef>

namespace rondor {

using namespace rink_controls;

namespace {

using Table16 = std::array<std::optional<MarkerPosition>, endZoneMarkerSteps>;

// Round the top circle of the left end, steps 1 to 16 clockwise (the marker's
// left and top, rink twips); step 9 has no position. The coloured ice's table
// runs a little lower than the plain ice's, round the circle its picture draws.
constexpr Table16 leftTopColoured{{{{1710, 390}},
                                   {{1900, 570}},
                                   {{1980, 750}},
                                   {{1990, 960}},
                                   {{1950, 1140}},
                                   {{1830, 1310}},
                                   {{1630, 1450}},
                                   {{1400, 1500}},
                                   std::nullopt,
                                   {{960, 1300}},
                                   {{840, 1100}},
                                   {{800, 860}},
                                   {{870, 620}},
                                   {{1020, 440}},
                                   {{1240, 320}},
                                   {{1480, 310}}}};
constexpr Table16 leftTopPlain{{{{1730, 310}},
                                {{1940, 500}},
                                {{2020, 690}},
                                {{2040, 920}},
                                {{1990, 1110}},
                                {{1870, 1300}},
                                {{1650, 1440}},
                                {{1400, 1490}},
                                std::nullopt,
                                {{930, 1290}},
                                {{800, 1070}},
                                {{760, 810}},
                                {{830, 560}},
                                {{1000, 360}},
                                {{1230, 240}},
                                {{1490, 220}}}};
// The other three circles are the same circle moved: the right end's are
// 5086 twips further right, the bottom ones 1800 lower.
constexpr double rightEndShift = 5086, bottomShift = 1800;

// Round centre ice, steps 1 to 30 clockwise from the top.
constexpr std::array<MarkerPosition, centreMarkerSteps> centreIce{{
    {3945, 965},  {4105, 985},  {4265, 1035}, {4405, 1115}, {4535, 1225}, {4625, 1355},
    {4695, 1515}, {4735, 1675}, {4735, 1835}, {4695, 1995}, {4625, 2155}, {4535, 2285},
    {4405, 2395}, {4265, 2475}, {4105, 2525}, {3945, 2545}, {3785, 2525}, {3625, 2475},
    {3485, 2395}, {3355, 2285}, {3265, 2155}, {3195, 1995}, {3155, 1835}, {3155, 1675},
    {3195, 1515}, {3265, 1355}, {3355, 1225}, {3485, 1115}, {3625, 1035}, {3785, 985},
}};

// The fill of the counter 1..8, round an end-zone circle (reds) and round centre ice (blues).
constexpr std::array<Colour, 8> endZoneShades{0x000000F5, 0x006969FE, 0x009E9EFE, 0x00ADADFE,
                                              0x00B4B4FE, 0x00C5C5FE, 0x00D6D6FE, 0x00E0E0FE};
constexpr std::array<Colour, 8> centreShades{0x00855607, 0x00E0910C, 0x00F4B446, 0x00F7C675,
                                             0x00F9D18E, 0x00FBDDAC, 0x00FCE6C0, 0x00FEF2DE};
constexpr int lastShade = 8;

// The step whose position a step takes in the marker's direction.
int tableStep(int step, int lap, RingDirection direction) {
    if (direction != RingDirection::counterClockwise || step == 1) return step;
    return lap + 2 - step;
}

} // namespace

bool isEndZoneFaceOffSpot(FaceOffSpot spot) {
    return spot == FaceOffSpot::rightTop || spot == FaceOffSpot::rightBottom || spot == FaceOffSpot::leftTop ||
           spot == FaceOffSpot::leftBottom;
}

std::optional<MarkerPosition> faceOffMarkerPosition(FaceOffSpot spot, int step, bool colouredIce,
                                                    RingDirection direction) {
    if (spot == FaceOffSpot::centreIce) {
        if (step < 1 || step > centreMarkerSteps) return std::nullopt;
        return centreIce[static_cast<std::size_t>(tableStep(step, centreMarkerSteps, direction) - 1)];
    }
    if (!isEndZoneFaceOffSpot(spot) || step < 1 || step > endZoneMarkerSteps) return std::nullopt;
    const Table16& table = colouredIce ? leftTopColoured : leftTopPlain;
    std::optional<MarkerPosition> at =
        table[static_cast<std::size_t>(tableStep(step, endZoneMarkerSteps, direction) - 1)];
    if (!at) return at;
    if (spot == FaceOffSpot::rightTop || spot == FaceOffSpot::rightBottom) at->left += rightEndShift;
    if (spot == FaceOffSpot::leftBottom || spot == FaceOffSpot::rightBottom) at->top += bottomShift;
    return at;
}

RingDirection faceOffMarkerDirection(int firstDraw, std::optional<PuckZone> puckZone, PlaySide playedCardSide,
                                     PeriodParity periodParity) {
    RingDirection direction = firstDraw == 1 || firstDraw == 4 || firstDraw == 5 ? RingDirection::clockwise
                                                                                 : RingDirection::counterClockwise;
    if (puckZone) {
        const bool clockwise = (playedCardSide == PlaySide::player && periodParity == PeriodParity::odd) ||
                               (playedCardSide == PlaySide::computer && periodParity == PeriodParity::even);
        direction = clockwise ? RingDirection::clockwise : RingDirection::counterClockwise;
    }
    return direction;
}

MarkerPulse pulseFaceOffMarker(int counter, MarkerPulseWay way, bool centreIce) {
    MarkerPulse out{counter, way, std::nullopt};
    if (out.counter == 0) out.way = MarkerPulseWay::climbing;
    const bool falling = out.way == MarkerPulseWay::falling;
    out.counter += falling ? -1 : 1;
    if (out.counter >= 1 && out.counter <= lastShade)
        out.fill = (centreIce ? centreShades : endZoneShades)[static_cast<std::size_t>(out.counter - 1)];
    if (falling) out.counter -= 1;
    if (out.counter > lastShade - 1) out.way = MarkerPulseWay::falling;
    return out;
}

void FaceOffMarker::build() {
    timer_.setHandler([this] { tick(); });
}

void FaceOffMarker::stop() {
    timer_.stop();
    ctx_.rink.faceOffMarkerStep = 0;
}

void FaceOffMarker::tick() {
    RinkState& r = ctx_.rink;
    Control& ring = ctx_.c(ShapeFOff);
    Control& marker = ctx_.c(ShapeCircumFO);
    const FaceOffSpot spot = r.faceOffSpot;
    const bool centre = spot == FaceOffSpot::centreIce;
    const bool faceOff = faceOffInProgress(ctx_.rink);
    // The marker laps an end-zone circle only while the face-off zoom is on.
    const bool lapping = isEndZoneFaceOffSpot(spot) && faceOff && r.faceOffZoomPending;

    // A hidden ring goes; the marker goes faster round the centre and a zoomed dot.
    if (r.pieces.faceOffRing == FaceOffRingLook::hidden) ring.setVisible(false);
    if (centre || r.faceOffZoomPending) timer_.setInterval(durations::puck::markerQuickMs);
    // The marker steps on.
    if (centre)
        r.faceOffMarkerStep += 2;
    else if (lapping)
        r.faceOffMarkerStep += 1;
    // Where the step puts it.
    const bool coloured = ctx_.program.iceStyle == IceStyle::coloured;
    if (const auto at = faceOffMarkerPosition(spot, r.faceOffMarkerStep, coloured, r.faceOffRingDirection))
        marker.move(at->left, at->top);
    // A lap is done (a step that ran past the lap's end starts again too).
    if ((lapping && r.faceOffMarkerStep >= endZoneMarkerSteps) ||
        (centre && faceOff && r.faceOffMarkerStep >= centreMarkerSteps))
        r.faceOffMarkerStep = 0;
    // Once a lap, the pulse.
    if (faceOff && ((lapping && r.faceOffMarkerStep == 1) || (centre && r.faceOffMarkerStep == 2))) {
        const MarkerPulse pulse = pulseFaceOffMarker(r.faceOffMarkerPulse, r.pieces.markerPulse, centre);
        r.faceOffMarkerPulse = pulse.counter;
        r.pieces.markerPulse = pulse.way;
        marker.setTag(std::string(tokenText(pulse.way)));
        if (pulse.fill) marker.setFillColor(*pulse.fill);
    }
    marker.setVisible(true);
}

} // namespace rondor

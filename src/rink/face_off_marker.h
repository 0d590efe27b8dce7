#pragma once
// The small marker `ShapeCircumFO` that runs round the circle of a coming
// face-off (`TimerFOCircum`): one step a tick round an end-zone circle while
// the face-off zoom is pending, two steps a tick round centre ice. Its
// direction, the tag "ClockWise" or "CounterClock", follows the side that
// faces off: the side attacking the right-hand goal turns clockwise. Once a lap
// it pulses: its fill grows one shade lighter a lap up to the eighth, then
// falls back two shades a lap (`RinkPieces::markerPulse`, which the marker's tag "PLUS" or "MINUS" shows).
//
// The marker's timer belongs to the puck's concern (`PuckTiming`), which
// starts it with the face-off circle; this class gives it its tick.

#include "core/rink_context.h"
#include "platform/colour.h"

#include <optional>
#include <string_view>

namespace rondor {


// Steps of a lap: 16 round an end-zone circle, 30 round centre ice.
inline constexpr int endZoneMarkerSteps = 16, centreMarkerSteps = 30;

// The four face-off circles of the end zones ("FOLeftTop", "FOLeftBtm", "FORightTop", "FORightBtm").
bool isEndZoneFaceOffSpot(FaceOffSpot spot);

struct MarkerPosition {
    double left = 0, top = 0;
    bool operator==(const MarkerPosition&) const = default;
};

// Where the marker stands at `step` round the circle of `spot` ("FOLeftTop",
// "FOLeftBtm", "FORightTop", "FORightBtm" with the plain or the coloured ice,
// or "NZCtrIce"). Clockwise walks the table forwards; counter-clockwise keeps
// step 1 and takes the position of step 18 − n (32 − n at centre ice). No
// position for step 0, step 9 round an end-zone circle, a step beyond the lap
// or another spot: the marker then stays where it is.
std::optional<MarkerPosition> faceOffMarkerPosition(FaceOffSpot spot, int step, bool colouredIce,
                                                    RingDirection direction);

// The marker's direction: a first draw of Int(6) (1, 4, 5 clockwise), which
// the side rule replaces whenever the puck is in one of the three zones.
RingDirection faceOffMarkerDirection(int firstDraw, std::optional<PuckZone> puckZone, PlaySide playedCardSide,
                                     PeriodParity periodParity);

// One lap's pulse: the counter and its token move, and the fill for the
// counter shown this lap (none for a counter outside 1..8).
struct MarkerPulse {
    int counter = 0;
    MarkerPulseWay way = MarkerPulseWay::none;
    std::optional<Colour> fill;
};
MarkerPulse pulseFaceOffMarker(int counter, MarkerPulseWay way, bool centreIce);

class FaceOffMarker {
  public:
    // `timer` is the puck's handle on `TimerFOCircum`, claimed before `build`.
    FaceOffMarker(RinkContext& ctx, TimerHandle& timer) : ctx_(ctx), timer_(timer) {}

    void build();
    void tick();
    // Stops and goes back to step 0 (the marker itself is hidden by whoever stops it).
    void stop();

  private:
    RinkContext& ctx_;
    TimerHandle& timer_;
};

} // namespace rondor

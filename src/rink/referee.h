#pragma once
// The referee on the rink: after every resolved card he skates to where play
// is and looks at it, and while play goes on his picture runs through his
// skating frames.
//
// In the neutral zone he stands on the half away from the play, looking
// towards it ("LookRight" on the left half, "LookLeft" on the right half).
// While the puck is in an end zone he stands in the neutral zone on the half
// away from it: 2840 to 3440 twips from the left for the right-hand zone, 4040
// to 4640 for the left-hand one, with one of three ways of turning
// ("RightAAA", "RightBBB", "RightCCC"; "Left…" for the left-hand zone). His look is the tag of `ImgREFLR`;
// his pace, drawn at each placing, is the interval of `TimerREFLRpx`.

#include "core/path_names.h"
#include "core/rink_context.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rondor {

namespace referee_looks {
inline constexpr RefereeLook LookRight = RefereeLook::lookRight;
inline constexpr RefereeLook LookLeft = RefereeLook::lookLeft;
inline constexpr RefereeLook LeftAAA = RefereeLook::leftA;
inline constexpr RefereeLook LeftBBB = RefereeLook::leftB;
inline constexpr RefereeLook LeftCCC = RefereeLook::leftC;
inline constexpr RefereeLook RightAAA = RefereeLook::rightA;
inline constexpr RefereeLook RightBBB = RefereeLook::rightB;
inline constexpr RefereeLook RightCCC = RefereeLook::rightC;
} // namespace referee_looks

// The referee's pictures: 34–37 face left, 38–41 face right.
inline constexpr int refereeFirstFrame = 34, refereeLastFrame = 41, refereeFirstRightFrame = 38;
inline constexpr double refereeTop = 2080;

// What the referee looks at when he takes his place.
struct RefereeView {
    std::optional<PuckZone> zone;                // `puckZone`; none outside the three zones
    int card = 0;                                // `playedCardNumber`
    FaceOffSpot faceOffSpot = FaceOffSpot::none; // `faceOffSpot`
    PathName path;                // `puckPathName`, the path just named
    double carrierLeft = 0;       // the puck carrier picture's left
};

// Where he goes: nothing changes outside the three zones (only the pace is drawn).
struct RefereePlacing {
    std::optional<int> paceMs; // the interval of his skating frames
    RefereeLook look = RefereeLook::none; // none: unchanged
    std::optional<double> left;
};

// The placing, with the draws made in their order through `Int` (Int(n): 1..n).
RefereePlacing placeReferee(const RefereeView& view, const std::function<int(int)>& Int);

// The frame a tick starts from: a frame outside the look's frames becomes the
// first of them (34 or 38).
int refereeStartFrame(std::optional<PuckZone> zone, RefereeLook look, int frame);
// The frame after `frame` for this zone and look (the frame itself when the
// look does not belong to the zone).
int nextRefereeFrame(std::optional<PuckZone> zone, RefereeLook look, int frame);

class Referee final : public RefereePort {
  public:
    explicit Referee(RinkContext& ctx);

    // Claims `TimerREFLRpx` and publishes `PlaceReferee`.
    void build();

    void PlaceReferee() override;
    void setOnIce(bool on) override;
    void holdStill() override;

    // One step of his skating frames.
    void tick();

  private:
    RinkContext& ctx_;
    TimerHandle frames_;
};

} // namespace rondor

#include "rink/referee.h"

#include "cards/catalogue.h"
#include "core/durations.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/tokens.h"

#include <algorithm>
#include <array>
#include <span>

namespace rondor {

using namespace rink_controls;
using namespace referee_looks;

namespace {

constexpr int dumpInNumber = 16; // "DOZ"

// The paths after which he looks one way whatever his pace: the neutral-zone
// dumps from the left end, those from the right end, and the dump-ins rimmed
// from the neutral zone.
constexpr std::array<PathName, 3> dumpsFromLeft{PathName::DNZLftBtm, PathName::DNZLftMid, PathName::DNZLftTop};
constexpr std::array<PathName, 3> dumpsFromRight{PathName::DNZRghtBtm, PathName::DNZRghtMid, PathName::DNZRghtTop};
constexpr PathName rimmedRight = PathName::DOZciRght, rimmedLeft = PathName::DOZciLeft;

// His look in the neutral zone: the pace draw, unless the play just named
// where to look (a later rule wins). 1 to 4 looks right, 5 to 8 left.
int neutralLook(const RefereeView& v, int pace) {
    int m = pace;
    const bool faceOff = v.card == faceOffNumber;
    if ((faceOff && (v.faceOffSpot == FaceOffSpot::neutralTopLeft || v.faceOffSpot == FaceOffSpot::neutralBottomLeft)) ||
        oneOfPaths(v.path, dumpsFromLeft))
        m = 6;
    if (oneOfPaths(v.path, dumpsFromRight) || v.path == rimmedRight ||
        (faceOff && (v.faceOffSpot == FaceOffSpot::neutralTopRight || v.faceOffSpot == FaceOffSpot::neutralBottomRight)))
        m = 1;
    if (v.path == rimmedLeft) m = 6;
    return m;
}

// His frames for a zone and a look: the cycle, and where a frame outside it
// goes (on as the cycle's first frame does).
struct FrameCycle {
    PuckZone zone;
    RefereeLook look;
    std::array<int, 6> frames; // 0 ends a shorter cycle
};
constexpr std::array<FrameCycle, 8> frameCycles{{
    {PuckZone::neutral, LookLeft, {34, 35, 36, 37, 0, 0}},
    {PuckZone::neutral, LookRight, {38, 39, 40, 41, 0, 0}},
    {PuckZone::left, LeftAAA, {34, 37, 36, 38, 0, 0}},
    {PuckZone::left, LeftBBB, {34, 37, 36, 41, 0, 0}},
    {PuckZone::left, LeftCCC, {34, 35, 38, 36, 37, 39}},
    {PuckZone::right, RightAAA, {38, 41, 40, 34, 0, 0}},
    {PuckZone::right, RightBBB, {38, 41, 39, 34, 0, 0}},
    {PuckZone::right, RightCCC, {38, 39, 34, 40, 41, 35}},
}};

bool isFrame(int frame) {
    return frame >= refereeFirstFrame && frame <= refereeLastFrame;
}

} // namespace

RefereePlacing placeReferee(const RefereeView& v, const std::function<int(int)>& Int) {
    using durations::pick;
    RefereePlacing out;
    const int pace = Int(8);
    const bool leftZone = v.zone == PuckZone::left, rightZone = v.zone == PuckZone::right;
    if (leftZone || rightZone) {
        out.paceMs = pick(durations::referee::endZonePaces, pace);
        out.left = Int(16) * 40 + (rightZone ? 2800 : 4000);
        const int turn = Int(9);
        const bool first = turn <= 3, second = turn >= 7;
        if (rightZone)
            out.look = first ? RightAAA : second ? RightBBB : RightCCC;
        else
            out.look = first ? LeftAAA : second ? LeftBBB : LeftCCC;
    } else if (v.zone == PuckZone::neutral) {
        out.paceMs = pick(durations::referee::neutralZonePaces, pace);
        const int m = neutralLook(v, pace);
        const int at = Int(40);
        const bool dumpIn = v.card == dumpInNumber && at < 11;
        if (m <= 4) {
            out.look = LookRight;
            out.left = dumpIn && v.carrierLeft <= 2600 ? at * 26 + 760 : at * 40 + 760;
        } else {
            out.look = LookLeft;
            out.left = dumpIn && v.carrierLeft >= 4500 ? at * 30 + 5500 : at * 40 + 5100;
        }
    }
    return out;
}

int refereeStartFrame(std::optional<PuckZone> zone, RefereeLook look, int frame) {
    if (zone == PuckZone::neutral && look == LookRight && (frame < refereeFirstRightFrame || !isFrame(frame)))
        return refereeFirstRightFrame;
    if (zone == PuckZone::neutral && look == LookLeft && !(frame >= refereeFirstFrame && frame < 38))
        return refereeFirstFrame;
    if (!isFrame(frame)) return zone == PuckZone::right ? refereeFirstRightFrame : refereeFirstFrame;
    return frame;
}

int nextRefereeFrame(std::optional<PuckZone> zone, RefereeLook look, int frame) {
    for (const FrameCycle& cycle : frameCycles) {
        if (cycle.zone != zone || cycle.look != look) continue;
        const auto end = std::find(cycle.frames.begin(), cycle.frames.end(), 0);
        const auto at = std::find(cycle.frames.begin(), end, frame);
        // A frame outside the cycle steps on as the cycle's first frame does.
        const auto from = at == end ? cycle.frames.begin() : at;
        const auto next = std::next(from);
        return next == end ? cycle.frames.front() : *next;
    }
    return frame;
}

Referee::Referee(RinkContext& ctx) : ctx_(ctx) {}

void Referee::build() {
    frames_ = ctx_.timers().claim(RinkTimer::TimerREFLRpx, TimerOwner::referee);
    frames_.setHandler([this] { tick(); });
    ctx_.window.addProcedure("PlaceReferee", [this] { PlaceReferee(); });
}

void Referee::PlaceReferee() {
    RinkState& r = ctx_.rink;
    const RefereeView view{r.puckZone, r.playedCardNumber, r.faceOffSpot, r.puckPathName,
                           ctx_.c(ImgJoueur).left()};
    const RefereePlacing placing = placeReferee(view, [this](int n) { return ctx_.Int(n); });
    Control& referee = ctx_.c(ImgREFLR);
    if (placing.paceMs) frames_.setInterval(*placing.paceMs);
    if (placing.look != RefereeLook::none) {
        r.pieces.refereeLook = placing.look;
        referee.setTag(std::string(tokenText(placing.look)));
    }
    if (placing.left) referee.setLeft(*placing.left);
    referee.setTop(refereeTop);
}

void Referee::setOnIce(bool on) {
    ctx_.c(ImgREFLR).setVisible(on);
    frames_.setEnabled(on);
}

void Referee::holdStill() { frames_.stop(); }

void Referee::tick() {
    RinkState& r = ctx_.rink;
    Control& referee = ctx_.c(ImgREFLR);
    // The frame read now is shown; the next one is stored.
    const int frame = refereeStartFrame(r.puckZone, r.pieces.refereeLook, r.refereeFrame);
    referee.setPicture(ctx_.c(ImgREFwho, frame).picture());
    r.refereeFrame = nextRefereeFrame(r.puckZone, r.pieces.refereeLook, frame);
    // In front, hidden while the rink's banner or the penalty-shot banner shows.
    referee.setTop(refereeTop);
    referee.bringToFront();
    referee.setVisible(!ctx_.message().shown() && !ctx_.c(LblIceAdv).visible());
}

} // namespace rondor

#include "rink/puck_paths.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/durations.h"
#include "core/rink_layout.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "platform/cue_names.h"
#include "rink/puck_timing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rondor {

using namespace rink_controls;
using namespace paths;

namespace {

using durations::paths::settleMs;

// The rink in its own twips: the two goal lines a shot ends at, the lines an
// out-of-rink slap ends at, and the centre.
constexpr double leftGoalLine = 755, rightGoalLine = 7105;
constexpr double leftBoards = 195, rightBoards = 7805;
constexpr double centreLeft = 3900;
// The net shown by a goal's path, over the goal it went into.
constexpr double netTop = (rink_layout::rinkHeight - 900) / 2;
constexpr double puckSize = 195, smallestPuck = 75;
// Where each mark rests at the end of a path, by the lane drawn: the left
// end, the neutral zone, the right end.
constexpr double leftEndLeft = 1300, rightEndLeft = 6500;
constexpr double lowestTop = 120, highestTop = 3300;
// A flight is over once the puck is this near its mark.
constexpr double arrivalReach = 195;
// No flight runs longer than this many ticks: its mark is reached by then.
constexpr int longestFlight = 60;

const char* markControl(Mark m) {
    switch (m) {
    case Mark::left:
        return ShpePuckLeft;
    case Mark::right:
        return ShpePuckRight;
    case Mark::centre:
        return ShpePuckMid;
    case Mark::none:
        break;
    }
    return nullptr;
}

bool isFlightFamily(const FamilyRow& f) {
    return f.motion == Motion::flight || f.motion == Motion::flightThenFrames;
}

// The blocked shots that skip their frames and fly at once.
bool fliesAtOnce(std::string_view name) {
    return name == "BSdoRght" || name == "BSdoLftdo";
}

} // namespace

PuckPaths::PuckPaths(RinkContext& ctx, PuckTiming& timing, TimerHandle& flight, TimerHandle& frames,
                     TimerHandle& settle)
    : ctx_(ctx), timing_(timing), flight_(flight), frames_(frames), settle_(settle) {}

void PuckPaths::build() {
    flight_.setHandler([this] { flightTick(); });
    frames_.setHandler([this] { frameTick(); });
    settle_.setHandler([this] { settleTick(); });
}

int PuckPaths::draw(int n) {
    return ctx_.Int(n);
}

bool PuckPaths::pathRunning() const {
    // A motion, or the settle after it: the path's end will carry the game on.
    if (flashing_) return true;
    return path_ != nullptr && (flight_.enabled() || frames_.enabled() || settle_.enabled());
}

// ---- the dispatcher ------------------------------------------------------------------------

void PuckPaths::DispatchPuckPath() {
    RinkState& r = ctx_.rink;
    // 1.
    settle_.stop();
    if (!flashing_) frames_.stop();
    ctx_.shuffle().stopBoards();
    // 2.
    const bool computerTurn = r.turnSide == tokens::CompTurn;
    const int card = r.playedCardNumber;
    if (computerTurn && card != cards::SCRS && card != cards::DS) r.computerPathRuns += 1;
    const int runs = r.computerPathRuns;

    if (const PathRow* path = findPath(r.puckPathName)) {
        const FamilyRow& family = familyOf(path->family);
        bool allowed = false;
        switch (family.replay) {
        case Replay::replayable:
            allowed = runs <= (r.replayMode == turn_text::NewCard ? 2 : 1);
            break;
        case Replay::single:
        case Replay::check:
            allowed = runs <= 1;
            break;
        case Replay::goal:
            // 5. The goal's path plays once; then the post-goal show.
            if (runs == 0) {
                for (const char* m : {ShpePuckLeft, ShpePuckRight, ShpePuckXample2})
                    ctx_.c(m).setVisible(false);
                r.computerPathRuns = 1;
                if (startPath(*path)) return;
            }
            path_ = nullptr;
            r.pathStartPending = false;
            timing_.puckPathEnded();
            return;
        }
        // 3., 4., 6.
        if (allowed && startPath(*path)) return;
    }
    // 7. Nothing was played: on the player's turn the puck rests; otherwise the
    // computer's step is over (also when a path would replay without its
    // set-up, or when no path of that name exists).
    path_ = nullptr;
    if (r.computerPathRuns == 0 && r.turnSide == tokens::PlyrTurn) return;
    r.pathStartPending = false;
    ctx_.c(ShpePuckXample2).setVisible(false);
    if (r.playedCardNumber == cards::OOR) {
        ctx_.c(ImgJoueurREF).setVisible(false);
        ctx_.c(LblPtyWhat).setVisible(false);
    }
    if (r.computerPathRuns >= 3) r.replayMode = std::string(turn_text::OldCard);
    timing_.puckPathEnded();
}

bool PuckPaths::startPath(const PathRow& path) {
    RinkState& r = ctx_.rink;
    if (!r.pathStartPending) return false; // no set-up: nothing would move
    const FamilyRow& family = familyOf(path.family);
    path_ = &path;
    flightTicks_ = 0;
    r.pathStartPending = false;
    from_ = startPoint();
    to_ = endPoint(path);
    if (family.motion == Motion::flight || (family.motion == Motion::framesThenFlight && fliesAtOnce(path.name)) ||
        family.motion == Motion::flightThenFrames)
        setUpFlight(path, family);
    else
        setUpFrames(path, family);
    return true;
}

// ---- where a path starts and ends ----------------------------------------------------------

PuckPaths::Point PuckPaths::startPoint() const {
    // The puck leaves from the mark it rests on.
    for (const char* m : {ShpePuckLeft, ShpePuckMid, ShpePuckRight}) {
        const Control& mark = ctx_.c(m);
        if (mark.visible() && mark.left() > 0) return {mark.left(), mark.top()};
    }
    const Control& puck = ctx_.c(ShpePuckXample2);
    if (puck.left() > 0) return {puck.left(), puck.top()};
    return {centreLeft, (rink_layout::rinkHeight - puckSize) / 2};
}

PuckPaths::Point PuckPaths::endPoint(const PathRow& path) {
    const FamilyRow& family = familyOf(path.family);
    // A lane across the rink: one of four bands, a step within it.
    const int band = draw(4);
    const int step = draw(14);
    double top = std::clamp(120.0 + (band - 1) * 800.0 + 40.0 * step, lowestTop, highestTop);
    const bool right = path.towardsRight;
    switch (path.family) {
    case Family::slapShot:
    case Family::wristShot:
    case Family::blockedShot:
        return {right ? rightGoalLine : leftGoalLine, std::clamp(top, 1200.0, 2300.0)};
    case Family::outOfRinkSlap:
        return {right ? rightBoards : leftBoards, top};
    case Family::twoLinePass:
        return {right ? centreLeft + 300 : centreLeft - 300, top};
    case Family::goal:
        // Into the mouth of the net.
        return {right ? rightGoalLine + 100 : leftGoalLine - 300, (rink_layout::rinkHeight - puckSize) / 2};
    default:
        break;
    }
    (void)family;
    switch (path.end) {
    case Mark::left:
        return {leftEndLeft + 40.0 * (step - 7), top};
    case Mark::right:
        return {rightEndLeft + 40.0 * (step - 7), top};
    case Mark::centre:
        return {centreLeft + 40.0 * (step - 7), top};
    case Mark::none:
        break;
    }
    // Off the ice or into the net: behind the goal line the play goes to.
    return {right ? rightGoalLine + 200 : leftGoalLine - 200, std::clamp(top, 900.0, 2600.0)};
}

void PuckPaths::placeMark(Mark mark, Point at) {
    const char* name = markControl(mark);
    if (!name) return;
    Control& m = ctx_.c(name);
    m.move(at.left, at.top).setVisible(true);
    m.bringToFront();
}

// ---- the flights ---------------------------------------------------------------------------

void PuckPaths::setUpFlight(const PathRow& path, const FamilyRow& family) {
    RinkState& r = ctx_.rink;
    Control& puck = ctx_.c(ShpePuckXample2);
    Control& carrier = ctx_.c(ImgJoueur);
    const bool right = path.towardsRight;

    // The carrier starts with the puck (the checker behind its man).
    carrierFrom_ = {from_.left - 300, from_.top - 330};
    const int icon = right ? family.iconRight : family.iconLeft;
    if (icon > 0) carrier.setPicture(art::iconKey(icon));
    carrier.move(carrierFrom_.left, carrierFrom_.top);
    carrier.setVisible(path.family == Family::recovery || path.family == Family::interception ||
                       path.family == Family::check);
    for (const char* m : {ShpePuckLeft, ShpePuckMid, ShpePuckRight})
        ctx_.c(m).setVisible(false);

    const double dx = std::fabs(to_.left - from_.left), dy = std::fabs(to_.top - from_.top);
    SpeedInput in{path.family, dx, dy, ctx_.program.fastGame, r.puckZone == tokens::NEUTzone};
    const Steps steps = flightSteps(in, [this](int n) { return draw(n); });
    r.flightStepX = steps.x;
    r.flightStepY = steps.y;
    if (path.family == Family::outOfRinkSlap) {
        // A slap over the boards flies straight, 230, 280 or 340 twips a tick.
        static constexpr int slapSteps[] = {230, 280, 340};
        r.pathPace = slapSteps[draw(3) - 1];
        to_.top = from_.top;
    } else if (path.name == "WSRghtTop" || path.name == "WSLftTop") {
        r.pathPace = 100 * draw(3);
        to_.top = from_.top;
    }
    if (to_.top == from_.top)
        r.carrierDirection = right ? "LRght" : "RLeft";
    else
        r.carrierDirection = std::string(to_.left >= from_.left ? "LeftP" : "LeftM") +
                             (to_.top >= from_.top ? "TopP" : "TopM");

    puck.setWidth(puckSize).setHeight(puckSize).move(from_.left, from_.top).setVisible(true);
    puck.bringToFront();
    flight_.start(family.fixedMs > 0 ? family.fixedMs : durations::paths::flightMs);
}

void PuckPaths::goalLampTick() {
    const int card = ctx_.rink.playedCardNumber;
    if (card != cards::DS && card != cards::SCRS) return;
    Control& lamp = ctx_.c(ImgGoalLight, 0);
    if (!lamp.visible()) return;
    lampFrame_ = lampFrame_ % 6 + 1;
    lamp.setPicture(art::lampKey(lampFrame_));
}

void PuckPaths::flightTick() {
    RinkState& r = ctx_.rink;
    goalLampTick();
    if (!path_ || !isFlightFamily(familyOf(path_->family)) ) {
        if (!path_ || !(familyOf(path_->family).motion == Motion::framesThenFlight)) {
            // The lamp alone keeps the timer; with no lamp there is nothing to move.
            if (!ctx_.c(ImgGoalLight, 0).visible()) flight_.stop();
            return;
        }
    }
    Control& puck = ctx_.c(ShpePuckXample2);
    Control& carrier = ctx_.c(ImgJoueur);
    ++flightTicks_;
    // The card's sound goes with the puck's first move.
    if (flightTicks_ == 1) playCue(familyOf(path_->family), 0);
    const std::string& dir = r.carrierDirection;
    double left = puck.left(), top = puck.top();
    if (dir == "LRght") {
        left += r.pathPace > 0 && (path_->family == Family::outOfRinkSlap || path_->family == Family::wristShot)
                    ? r.pathPace
                    : r.flightStepX;
    } else if (dir == "RLeft") {
        left -= r.pathPace > 0 && (path_->family == Family::outOfRinkSlap || path_->family == Family::wristShot)
                    ? r.pathPace
                    : r.flightStepX;
    } else {
        left += (dir.rfind("LeftP", 0) == 0 ? 1 : -1) * r.flightStepX;
        top += (dir.size() >= 4 && dir.compare(dir.size() - 4, 4, "TopP") == 0 ? 1 : -1) * r.flightStepY;
    }
    puck.move(left, top);
    // The interceptor, the recovering skater and the checker close in.
    if (carrier.visible()) {
        const double k = std::min(1.0, flightTicks_ / 8.0);
        carrier.move(carrierFrom_.left + (to_.left - 300 - carrierFrom_.left) * k,
                     carrierFrom_.top + (to_.top - 330 - carrierFrom_.top) * k);
    }
    bool arrived = false;
    switch (path_->family) {
    case Family::slapShot:
    case Family::wristShot:
    case Family::blockedShot:
        arrived = path_->towardsRight ? left >= rightGoalLine : left <= leftGoalLine;
        break;
    case Family::outOfRinkSlap:
        arrived = path_->towardsRight ? left >= rightBoards : left <= leftBoards;
        break;
    case Family::twoLinePass:
        arrived = path_->towardsRight ? left >= centreLeft + 300 : left <= centreLeft - 300;
        if (arrived && r.refillDue) ctx_.play(cues::VskTLP);
        break;
    default:
        arrived = std::fabs(left - to_.left) <= arrivalReach && std::fabs(top - to_.top) <= arrivalReach;
        // A step that jumped past the mark has arrived too.
        arrived = arrived || (to_.left >= from_.left ? left >= to_.left : left <= to_.left);
        break;
    }
    if (arrived || flightTicks_ >= longestFlight) {
        flight_.stop();
        if (path_->family == Family::check) {
            // The check lands: the crowd, then the frames of the hit.
            static constexpr std::string_view crowd[] = {cues::VskCHKCrowdBoo, cues::VskCHKCrowdRoar,
                                                         cues::VskCHKCrowdX};
            ctx_.play(crowd[draw(3) - 1]);
            setUpFrames(*path_, familyOf(path_->family));
            return;
        }
        arrive();
    }
}

// ---- the frame paths -----------------------------------------------------------------------

int PuckPaths::frameMs(const FamilyRow& family) const {
    const RinkState& r = ctx_.rink;
    if (family.family == Family::check) return durations::paths::checkFrameMs;
    switch (family.pace) {
    case Pace::pace:
        return r.pathPace > 0 ? r.pathPace : durations::paths::defaultFrameMs;
    case Pace::slowPace:
        return r.pathSlowPace > 0 ? r.pathSlowPace : durations::paths::defaultFrameMs;
    case Pace::fixed:
        break;
    }
    return family.fixedMs;
}

void PuckPaths::setUpFrames(const PathRow& path, const FamilyRow& family) {
    RinkState& r = ctx_.rink;
    Control& puck = ctx_.c(ShpePuckXample2);
    r.pathStep = family.firstFrame;
    settle_.stop();
    for (const char* m : {ShpePuckLeft, ShpePuckMid, ShpePuckRight})
        ctx_.c(m).setVisible(false);
    if (path.family == Family::check) {
        // The hit: the two skaters tangle where they met.
        from_ = {ctx_.c(ImgJoueur).left() + 300, ctx_.c(ImgJoueur).top() + 330};
        to_ = from_;
    }
    if (path.family == Family::hitPost || path.family == Family::rebound) {
        ctx_.c(ImgJoueur).move(path.towardsRight ? 6520 : 600, ctx_.c(ImgJoueur).top()).setVisible(true);
    }
    if (path.family == Family::goal) {
        Control& net = ctx_.c(ImgNETvrai);
        net.setPicture(art::netKey(!path.towardsRight, art::firstNetFrame))
            .move(path.towardsRight ? rightGoalLine - 350 : leftGoalLine - 550, netTop)
            .setVisible(true);
        net.bringToFront();
    }
    puck.setWidth(puckSize).setHeight(puckSize).move(from_.left, from_.top).setVisible(path.family != Family::check);
    puck.bringToFront();
    playCue(family, r.pathStep);
    frames_.start(frameMs(family));
}

// The frame positions of the hit on the post, as the rink draws them; every
// other frame path goes from its start to its end on a curve.
struct HitPostFrame {
    int frame;
    double left, top, size;
};
constexpr HitPostFrame hitPostLeft[] = {{20, 660, 1920, 80},  {21, 680, 2000, 105}, {22, 690, 2060, 135},
                                        {23, 740, 2160, 150}, {24, 800, 2280, 165}, {25, 840, 2400, 165},
                                        {26, 840, 2400, 165}, {27, 840, 2400, 165}};
constexpr HitPostFrame hitPostRight[] = {{20, 7300, 2040, 80},  {21, 7260, 2080, 105}, {22, 7220, 2160, 135},
                                         {23, 7160, 2260, 150}, {24, 7100, 2360, 165}, {25, 7050, 2420, 165},
                                         {26, 7000, 2500, 165}, {27, 7000, 2500, 165}};

void PuckPaths::frameTick() {
    RinkState& r = ctx_.rink;
    if (flashing_) {
        penaltyShotTick();
        return;
    }
    if (!path_) {
        frames_.stop();
        return;
    }
    const FamilyRow& family = familyOf(path_->family);
    r.pathStep += 1;
    const int step = r.pathStep;
    const int first = family.firstFrame, last = family.lastFrame;
    Control& puck = ctx_.c(ShpePuckXample2);
    if (path_->family == Family::hitPost) {
        for (const HitPostFrame& f : path_->towardsRight ? hitPostRight : hitPostLeft)
            if (f.frame == step) puck.move(f.left, f.top, f.size, f.size);
    } else if (path_->family != Family::check) {
        const double t = std::clamp(double(step - first) / std::max(1, last - first), 0.0, 1.0);
        // A curve that rises off the straight line and comes back to it.
        const double lift = std::sin(t * 3.14159265) * 300.0;
        double size = puckSize;
        if (path_->family == Family::save) size = puckSize - (puckSize - smallestPuck) * t;
        puck.move(from_.left + (to_.left - from_.left) * t, from_.top + (to_.top - from_.top) * t - lift, size,
                  size);
    }
    if (path_->family == Family::goal) {
        // The net shakes as the puck goes in.
        const int frames = art::lastNetFrame - art::firstNetFrame + 1;
        const int k = std::clamp((step - first) * frames / std::max(1, last - first + 1), 0, frames - 1);
        ctx_.c(ImgNETvrai).setPicture(art::netKey(!path_->towardsRight, art::firstNetFrame + k));
    }
    playCue(family, step);
    if (step < last) return;
    frames_.stop();
    if (family.motion == Motion::framesThenFlight && !fliesAtOnce(path_->name)) {
        // The blocked shot's rebound flies on to the goal line.
        from_ = {puck.left(), puck.top()};
        setUpFlight(*path_, family);
        return;
    }
    arrive();
}

// ---- the end of a motion and the settle ----------------------------------------------------

void PuckPaths::playCue(const FamilyRow& family, int frame) {
    const RinkState& r = ctx_.rink;
    for (const Cue& c : family.cues) {
        if (c.cue.empty() || c.frame != frame) continue;
        if (c.cue != ownCue)
            ctx_.play(c.cue);
        else if (isCueName(r.soundCueName))
            ctx_.play(r.soundCueName);
    }
}

void PuckPaths::refereeCall(const PathRow& path) {
    const RinkState& r = ctx_.rink;
    Control& referee = ctx_.c(ImgJoueurREF);
    const bool leftEnd = !path.towardsRight;
    referee.setPicture(art::iconKey(leftEnd ? 28 : 29));
    Control& call = ctx_.c(LblPtyWhat);
    switch (path.family) {
    case Family::offSide:
        referee.move(3820, 1320).setVisible(true).setToolTip("Mise au Jeu en Zone Neutre");
        if (r.refillDue) call.setCaption(" HORS JEU").setFontSize(14).move(4280, 180).setVisible(true);
        ctx_.c(ShapePty).move(4040, 180).setVisible(r.refillDue);
        break;
    case Family::twoLinePass:
        if (!r.refillDue) break;
        referee.move(centreLeft - 80, 1320).setVisible(true);
        referee.setToolTip(r.faceOffSpot == tokens::FOLeftTop || r.faceOffSpot == tokens::FOLeftBtm
                               ? "Mise au Jeu en Zone Gauche"
                               : "Mise au Jeu en Zone Droite");
        call.setCaption("PASSE de 2 ZONES").move(4280, 180).setVisible(true);
        ctx_.c(ShapePty).move(4040, 180).setVisible(true);
        break;
    case Family::icing:
        referee.move(path.towardsRight ? 5300 : 1920, 1320).setVisible(true);
        referee.setToolTip(r.faceOffSpot == tokens::FOLeftTop || r.faceOffSpot == tokens::FOLeftBtm
                               ? "Mise au Jeu en Zone Gauche"
                               : "Mise au Jeu en Zone Droite");
        call.setCaption("Dégagement").setFontSize(12).move(4280, 180).setVisible(true);
        break;
    case Family::outOfRink:
    case Family::outOfRinkSlap: {
        // Where the puck comes back: the face-off spot already chosen.
        const std::string& spot = r.faceOffSpot;
        const double left = spot == tokens::FOLeftTop || spot == tokens::FOLeftBtm ? 1920
                            : spot == tokens::NZTL || spot == tokens::NZBL        ? 3100
                            : spot == tokens::NZTR || spot == tokens::NZBR        ? 4400
                                                                                  : 5300;
        const bool bottom = spot == tokens::FOLeftBtm || spot == tokens::FORightBtm || spot == tokens::NZBL ||
                            spot == tokens::NZBR;
        referee.move(left, bottom ? 2280 : 480).setVisible(true);
        if (path.family == Family::outOfRinkSlap && r.refillDue) {
            call.setCaption(" HORS JEU").move(4280, 180).setVisible(true);
        }
        break;
    }
    default:
        break;
    }
}

void PuckPaths::arrive() {
    RinkState& r = ctx_.rink;
    const FamilyRow& family = familyOf(path_->family);
    ctx_.c(ShpePuckXample2).setVisible(false);
    flight_.stop();
    frames_.stop();
    if (isFlightFamily(family) || family.motion == Motion::framesThenFlight) {
        // A flight shows its mark at once, with its carrier or its referee.
        placeMark(path_->end, to_);
        if (path_->family == Family::offSide || path_->family == Family::twoLinePass ||
            path_->family == Family::outOfRinkSlap) {
            refereeCall(*path_);
            if (r.refillDue && path_->family != Family::twoLinePass) playCue(family, -1);
        } else {
            ctx_.c(ImgJoueur).move(to_.left - 300, to_.top - 330).setVisible(true);
            playCue(family, -1);
        }
    } else if (path_->family == Family::icing || path_->family == Family::outOfRink) {
        refereeCall(*path_);
    }
    settle_.start(settleMs);
}

void PuckPaths::showEnd() {
    RinkState& r = ctx_.rink;
    const PathRow& path = *path_;
    Mark end = path.end;
    if (path.family == Family::missedPass && end == Mark::centre && r.playedCardNumber == cards::MP) {
        if (r.savedPathName == "NzPSSBluLeft") end = Mark::left;
        if (r.savedPathName == "NzPSSBluRght") end = Mark::right;
    }
    if (path.family == Family::dumpOffence && end == Mark::none) ctx_.c(ShpePuckXample2).setVisible(false);
    if (path.name == "WSRghtTop" || path.name == "WSLftTop") flight_.stop();
    if (path.family == Family::icing) ctx_.c(ImgJoueur).setLeft(777);
    placeMark(end, to_);
}

void PuckPaths::settleTick() {
    RinkState& r = ctx_.rink;
    settle_.stop();
    // 1. The computer's wrap-around was held on the rink.
    if (r.playedCardNumber == cards::WA && r.turnSide == tokens::CompTurn && !path_) {
        ctx_.play(cues::VskWA);
        r.computerStepStarted = false;
        r.computerPlayState = std::string(tokens::waiting);
        ctx_.turn().HandOverTurn();
        return;
    }
    // 2. A face-off zoom settles into its drop.
    if (r.playedCardNumber == cards::FO && r.faceOffZoomPending) {
        timing_.faceOffDropDone();
        return;
    }
    if (!path_) return;
    const FamilyRow& family = familyOf(path_->family);
    // 3., 4. Where the puck ended; a frame path is set up to play again.
    if (family.settleReplays) {
        showEnd();
        r.pathStartPending = true;
    } else {
        r.pathStartPending = false;
        if (path_->family == Family::check) {
            ctx_.c(ImgJoueur).setVisible(false);
            for (const char* m : {ShpePuckLeft, ShpePuckMid, ShpePuckRight})
                ctx_.c(m).setVisible(false);
        } else {
            placeMark(path_->end, to_);
        }
    }
    // 5.
    if (path_->name == "ItceptLeft" || path_->name == "ItceptRight") r.previousCardCode = std::string(tokens::na);
    if (path_->family == Family::outOfRinkSlap) ctx_.c(ImgJoueurREF).setTag("");
    // 6.
    DispatchPuckPath();
}

// ---- the computer's penalty shot -----------------------------------------------------------

void PuckPaths::stop() {
    if (path_ && flight_.enabled()) flight_.stop();
    frames_.stop();
    settle_.stop();
    flashing_ = false;
    path_ = nullptr;
}

void PuckPaths::flashPenaltyShot() {
    flashing_ = true;
    ctx_.rink.pathStep = 0;
    frames_.start(durations::puck::penaltyShotFlashMs);
}

void PuckPaths::penaltyShotTick() {
    RinkState& r = ctx_.rink;
    r.pathStep += 1;
    const int step = r.pathStep;
    Control& highlight = ctx_.c(ImgHiYlw);
    highlight.setPicture(step % 2 == 1 ? art::iconKey(31) : art::iconBlinkKey(31)).setVisible(true);
    ctx_.play(cues::VskPSTxxx);
    if (step < durations::paths::penaltyShotFlashes) return;
    frames_.stop();
    flashing_ = false;
    timing_.penaltyShotFlashed();
}

} // namespace rondor

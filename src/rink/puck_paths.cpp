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
constexpr double puckSize = 195;
constexpr double figureSize = 855; // the carrier, the referee, the man checked
// A mark rests within these tops, a figure's top no lower than this.
constexpr double lowestTop = 120, highestTop = 3300;
constexpr double highestFigure = rink_layout::rinkHeight - figureSize;
// A flight is over once the puck is this near its mark.
constexpr double arrivalReach = 195;
// A checker has met his man once this near him on both axes.
constexpr double checkReach = 200;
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
bool fliesAtOnce(PathName name) {
    return name == PathName::BSdoRght || name == PathName::BSdoLftdo;
}

} // namespace

PuckPaths::PuckPaths(RinkContext& ctx, PuckTiming& timing, TimerHandle& flight, TimerHandle& frames,
                     TimerHandle& settle)
    : ctx_(ctx), timing_(timing), flight_(flight), frames_(frames), settle_(settle) {}

void PuckPaths::build() {
    flight_.setHandler([this] { flightTick(); });
    flightJobs_.define(FlightJob::goalLamp, [this] { return goalLampStep(); });
    flightJobs_.define(FlightJob::puckFlight, [this] { return puckFlightStep(); });
    frameJobs_.define(FrameJob::penaltyShotFlash, [this] { return penaltyShotStep(); });
    frameJobs_.define(FrameJob::pathFrames, [this] { return pathFrameStep(); });
    frames_.setHandler([this] { frameTick(); });
    settle_.setHandler([this] { settleTick(); });
}

int PuckPaths::draw(int n) {
    return ctx_.Int(n);
}

bool PuckPaths::pathRunning() const {
    // A motion, or the settle after it: the path's end will carry the game on.
    if (frameJobs_.holds(FrameJob::penaltyShotFlash)) return true;
    return path_ != nullptr && (flight_.enabled() || frames_.enabled() || settle_.enabled());
}

// ---- the dispatcher ------------------------------------------------------------------------

void PuckPaths::DispatchPuckPath() {
    RinkState& r = ctx_.rink;
    // What the last path was showing stops.
    settle_.stop();
    if (!frameJobs_.holds(FrameJob::penaltyShotFlash)) frames_.stop();
    ctx_.shuffle().stopBoards();
    // A computer's path counts its runs (a goal's does not).
    const bool computerTurn = r.turnSide == PlaySide::computer;
    const int card = r.playedCardNumber;
    if (computerTurn && card != cards::SCRS && card != cards::DS) r.computerPathRuns += 1;
    const int runs = r.computerPathRuns;

    if (const PathRow* path = findPath(r.puckPathName)) {
        const FamilyRow& family = familyOf(path->family);
        bool allowed = false;
        switch (family.replay) {
        case Replay::replayable:
            allowed = runs <= (r.replayMode == ReplayMode::newCard ? 2 : 1);
            break;
        case Replay::single:
        case Replay::check:
            allowed = runs <= 1;
            break;
        case Replay::goal:
            // The goal's path plays once; then the post-goal show.
            if (runs == 0) {
                for (const char* m : {ShpePuckLeft, ShpePuckRight, ShpePuckXample2})
                    ctx_.c(m).setVisible(false);
                r.computerPathRuns = 1;
                if (startPath(*path)) return;
            }
            setPath(nullptr);
            r.pathStartPending = false;
            timing_.puckPathEnded();
            return;
        }
        // A path allowed another run plays from its set-up.
        if (allowed && startPath(*path)) return;
    }
    // Nothing was played: on the player's turn the puck rests; otherwise the
    // computer's step is over (also when a path would replay without its
    // set-up, or when no path of that name exists).
    setPath(nullptr);
    if (r.computerPathRuns == 0 && r.turnSide == PlaySide::player) return;
    r.pathStartPending = false;
    ctx_.c(ShpePuckXample2).setVisible(false);
    if (r.playedCardNumber == cards::OOR) {
        ctx_.c(ImgJoueurREF).setVisible(false);
        ctx_.c(LblPtyWhat).setVisible(false);
    }
    if (r.computerPathRuns >= 3) r.replayMode = ReplayMode::oldCard;
    timing_.puckPathEnded();
}

bool PuckPaths::startPath(const PathRow& path) {
    RinkState& r = ctx_.rink;
    if (!r.pathStartPending) return false; // no set-up: nothing would move
    const FamilyRow& family = familyOf(path.family);
    setPath(&path);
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
    // The lane: one of the family's four bands, a step within it.
    const int band = draw(4);
    const int step = draw(laneScheme(path.family).steps);
    const double lane = laneTop(path.family, band, step);
    const bool right = path.towardsRight;
    const auto across = [](double left, double width) { return rink_layout::rinkWidth - left - width; };
    Point to{};
    switch (path.family) {
    case Family::offSide: {
        // The carrier waits at the blue line in his lane, his mark below him;
        // the puck comes from the centre mark, at any height.
        carrierAt_ = {right ? across(2000, figureSize) : 2000, lane};
        const int half = draw(2), s = draw(14);
        from_ = {right ? across(3600, puckSize) : 3600, half == 1 ? 120.0 * s : 1640 + 120.0 * s};
        return {right ? across(2280, puckSize) : 2280, lane + 1240};
    }
    case Family::slapShot:
    case Family::wristShot:
        // At the net: the higher the shooter's lane, the higher in the net.
        to = {right ? rightGoalLine : leftGoalLine, 1200 + lane * 1100 / 2560};
        carrierAt_ = {right ? to.left - 700 : to.left + 300, std::clamp(lane, 0.0, highestFigure)};
        return to;
    case Family::blockedShot:
        // Knocked down into the corner along the goal line.
        to = {right ? rightGoalLine : leftGoalLine, lane};
        carrierAt_ = {right ? to.left - 900 : to.left + 500, std::clamp(lane - 330, 0.0, highestFigure)};
        return to;
    case Family::outOfRinkSlap:
        return {right ? rightBoards : leftBoards, lane};
    case Family::twoLinePass:
        to = {right ? centreLeft + 300 : centreLeft - 300, lane + 600};
        break;
    case Family::check: {
        // The man with the puck in his lane; the checker comes at him from
        // 1800 twips back and from the middle of the ice.
        const double left = path.name == PathName::CheckNZ ? 3570 + 15.0 * step : 1500 + 40.0 * step;
        to = {right && path.name != PathName::CheckNZ ? across(left, figureSize) : left, lane};
        const double inward = lane < 1400 ? 350 : -350;
        carrierFrom_ = {to.left + (right ? -1800 : 1800), std::clamp(lane + inward, 0.0, highestFigure)};
        return to;
    }
    default:
        switch (path.end) {
        case Mark::left:
            to = {1100 + 20.0 * step, lane + 600};
            break;
        case Mark::right:
            to = {across(1100 + 20.0 * step, puckSize), lane + 600};
            break;
        case Mark::centre:
        case Mark::none:
            to = {centreLeft + (right ? 15.0 : -15.0) * step, lane + 600};
            break;
        }
        break;
    }
    to.top = std::clamp(to.top, lowestTop, highestTop);
    carrierAt_ = {to.left - 330, std::clamp(to.top - 600, 0.0, highestFigure)};
    return to;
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

    // The carrier starts with the puck.
    carrierFrom_ = {from_.left - 300, from_.top - 330};
    to_ = endPoint(path); // the off-side also places its start, the check its checker
    const int icon = right ? family.iconRight : family.iconLeft;
    if (icon > 0) carrier.setPicture(art::iconKey(icon));
    carrier.move(carrierFrom_.left, carrierFrom_.top);
    carrier.setVisible(path.family == Family::recovery || path.family == Family::interception ||
                       path.family == Family::check);
    carrier.bringToFront();
    for (const char* m : {ShpePuckLeft, ShpePuckMid, ShpePuckRight})
        ctx_.c(m).setVisible(false);

    double dx = std::fabs(to_.left - from_.left), dy = std::fabs(to_.top - from_.top);
    if (path.family == Family::check) {
        // The man checked stands in his lane with the puck on his stick, facing
        // the checker.
        Control& man = ctx_.c(ImgJoueurREF);
        man.setPicture(art::iconKey(right ? 21 : 20)).setToolTip("").move(to_.left, to_.top).setVisible(true);
        man.bringToFront();
        carrier.bringToFront();
        from_ = {to_.left + figureSize / 2 - puckSize / 2, to_.top + figureSize - 200};
        dx = std::fabs(to_.left - carrierFrom_.left);
        dy = std::fabs(to_.top - carrierFrom_.top);
    }
    SpeedInput in{path.family, dx, dy, ctx_.program.fastGame, r.puckZone == PuckZone::neutral};
    const Steps steps = flightSteps(in, [this](int n) { return draw(n); });
    r.flightStepX = steps.x;
    r.flightStepY = steps.y;
    if (path.family == Family::outOfRinkSlap) {
        // A slap over the boards flies straight, 230, 280 or 340 twips a tick.
        static constexpr int slapSteps[] = {230, 280, 340};
        r.pathPace = slapSteps[draw(3) - 1];
        to_.top = from_.top;
    } else if (path.name == PathName::WSRghtTop || path.name == PathName::WSLftTop) {
        r.pathPace = 100 * draw(3);
        to_.top = from_.top;
    }
    const Point a = path.family == Family::check ? carrierFrom_ : from_;
    if (to_.top == a.top)
        r.carrierDirection = to_.left >= a.left ? CarrierDirection::leftToRight : CarrierDirection::rightToLeft;
    else
        r.carrierDirection = slantTowards(to_.left >= a.left, to_.top >= a.top);

    puck.setWidth(puckSize).setHeight(puckSize).move(from_.left, from_.top).setVisible(true);
    puck.bringToFront();
    flight_.start(family.fixedMs > 0 ? family.fixedMs : durations::paths::flightMs);
}

void PuckPaths::setPath(const PathRow* path) {
    path_ = path;
    if (path)
        frameJobs_.hold(FrameJob::pathFrames);
    else
        frameJobs_.letGo(FrameJob::pathFrames);
    const bool flying = path && (isFlightFamily(familyOf(path->family)) ||
                                 familyOf(path->family).motion == Motion::framesThenFlight);
    if (flying)
        flightJobs_.hold(FlightJob::puckFlight);
    else
        flightJobs_.letGo(FlightJob::puckFlight);
}

void PuckPaths::startGoalLamp(int ms) {
    flightJobs_.hold(FlightJob::goalLamp);
    flight_.start(ms);
}

void PuckPaths::endGoalLamp() {
    flightJobs_.letGo(FlightJob::goalLamp);
}

AfterStep PuckPaths::goalLampStep() {
    const int card = ctx_.rink.playedCardNumber;
    if (card != cards::DS && card != cards::SCRS) return AfterStep::goOn;
    lampFrame_ = lampFrame_ % 6 + 1;
    ctx_.c(ImgGoalLight, 0).setPicture(art::lampKey(lampFrame_));
    return AfterStep::goOn;
}

void PuckPaths::flightTick() {
    // With neither the lamp nor a flying path there is nothing to move.
    if (flightJobs_.idle()) {
        flight_.stop();
        return;
    }
    flightJobs_.tick();
}

AfterStep PuckPaths::puckFlightStep() {
    RinkState& r = ctx_.rink;
    ++flightTicks_;
    // The card's sound goes with the puck's first move.
    if (flightTicks_ == 1) playCue(familyOf(path_->family), 0);
    if (path_->family == Family::check) {
        checkerTick();
        return AfterStep::goOn;
    }
    Control& puck = ctx_.c(ShpePuckXample2);
    Control& carrier = ctx_.c(ImgJoueur);
    const CarrierDirection dir = r.carrierDirection;
    double left = puck.left(), top = puck.top();
    const bool paced = r.pathPace > 0 && (path_->family == Family::outOfRinkSlap ||
                                          path_->name == PathName::WSRghtTop || path_->name == PathName::WSLftTop);
    if (dir == CarrierDirection::leftToRight) {
        left += paced ? r.pathPace : r.flightStepX;
    } else if (dir == CarrierDirection::rightToLeft) {
        left -= paced ? r.pathPace : r.flightStepX;
    } else {
        left += acrossSign(dir) * r.flightStepX;
        top += downSign(dir) * r.flightStepY;
    }
    puck.move(left, top);
    // The interceptor and the recovering skater close in.
    if (carrier.visible()) {
        const double k = std::min(1.0, flightTicks_ / 8.0);
        carrier.move(carrierFrom_.left + (carrierAt_.left - carrierFrom_.left) * k,
                     carrierFrom_.top + (carrierAt_.top - carrierFrom_.top) * k);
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
    if (arrived || flightTicks_ >= longestFlight) arrive();
    return AfterStep::goOn;
}

void PuckPaths::checkerTick() {
    // The checker skates at his man, each way by its step, and stops where he
    // meets him.
    Control& checker = ctx_.c(ImgJoueur);
    const RinkState& r = ctx_.rink;
    const auto closer = [](double at, double target, double step) {
        return at < target ? std::min(target, at + step) : std::max(target, at - step);
    };
    const double left = closer(checker.left(), to_.left, r.flightStepX);
    const double top = closer(checker.top(), to_.top, r.flightStepY);
    checker.move(left, top);
    const bool met = std::fabs(left - to_.left) <= checkReach && std::fabs(top - to_.top) <= checkReach;
    if (!met && flightTicks_ < longestFlight) return;
    flight_.stop();
    // The hit: the crowd (the cue the card chose by who is at home), then its frames.
    checkerAtContact_ = {left, top};
    setUpFrames(*path_, familyOf(path_->family));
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

int PuckPaths::frameVariant(const PathRow& path) {
    RinkState& r = ctx_.rink;
    if (path.family != Family::icing) return r.playVariant == 2 ? 2 : 1;
    // Icing goes along the boards the last dump or pass went down; else by the
    // play's variant.
    constexpr std::array<PathName, 9> alongTop{PathName::DNZLftTop,  PathName::DNZRghtTop, PathName::DOZ0to10tp,
                                               PathName::DOZTop10to0, PathName::MPLftTp,    PathName::MPRghtTp,
                                               PathName::MPNZTpLft,   PathName::WSRghtTop,  PathName::WSLftTop};
    constexpr std::array<PathName, 6> alongBottom{PathName::DNZLftBtm,   PathName::DNZRghtBtm, PathName::DOZ0to10Btm,
                                                  PathName::DOZBtm10to0, PathName::MPRghtBtm,  PathName::MPNZBtm};
    const bool top = oneOfPaths(r.savedPathName, alongTop);
    const bool bottom = oneOfPaths(r.savedPathName, alongBottom);
    const int variant = top ? 1 : bottom ? 2 : (r.playVariant == 2 ? 2 : 1);
    if (variant == 1)
        r.carrierDirection = path.towardsRight ? CarrierDirection::topAtRightNet : CarrierDirection::topAtLeftNet;
    else
        r.carrierDirection = path.towardsRight ? CarrierDirection::bottomAtRightNet : CarrierDirection::bottomAtLeftNet;
    return variant;
}

void PuckPaths::setUpFrames(const PathRow& path, const FamilyRow& family) {
    RinkState& r = ctx_.rink;
    Control& puck = ctx_.c(ShpePuckXample2);
    r.pathStep = family.firstFrame;
    settle_.stop();
    for (const char* m : {ShpePuckLeft, ShpePuckMid, ShpePuckRight})
        ctx_.c(m).setVisible(false);
    if (path.family == Family::check) {
        // The checker's picture turns to the hit.
        ctx_.c(ImgJoueur).setPicture(art::iconKey(path.towardsRight ? 4 : 3));
        puckFrames_.clear();
        carrierFrames_.clear();
    } else {
        const int variant = frameVariant(path);
        puckFrames_ = puckFrames(path.name, variant);
        carrierFrames_ = carrierFrames(path.name, variant);
    }
    if (path.family == Family::goal) {
        Control& net = ctx_.c(ImgNETvrai);
        net.setPicture(art::netKey(!path.towardsRight, art::firstNetFrame))
            .move(path.towardsRight ? rightGoalLine - 350 : leftGoalLine - 550, netTop)
            .setVisible(true);
        net.bringToFront();
    }
    puck.setWidth(puckSize).setHeight(puckSize).move(from_.left, from_.top).setVisible(true);
    showFrame(r.pathStep);
    puck.bringToFront();
    playCue(family, r.pathStep);
    frames_.start(frameMs(family));
}

void PuckPaths::showFrame(int step) {
    Control& puck = ctx_.c(ShpePuckXample2);
    if (path_->family == Family::check) {
        const CheckFrame f = checkFrame(step, {to_.left, to_.top}, checkerAtContact_, path_->towardsRight);
        Control& man = ctx_.c(ImgJoueurREF);
        const int manIcon = path_->towardsRight ? 21 : 20;
        man.move(f.opponent.left, f.opponent.top).setPicture(f.blink ? art::iconBlinkKey(manIcon) : art::iconKey(manIcon));
        ctx_.c(ImgJoueur).move(f.checker.left, f.checker.top);
        puck.move(f.puck.left, f.puck.top, puckSize, puckSize).setVisible(true);
        puck.bringToFront();
        return;
    }
    for (const CarrierFrame& c : carrierFrames_) {
        if (c.frame != step) continue;
        Control& carrier = ctx_.c(ImgJoueur);
        if (c.icon >= 0) carrier.setPicture(art::iconKey(c.icon));
        carrier.move(c.left, c.top).setVisible(true);
    }
    if (puckFrames_.empty()) return;
    // Past its last key the puck stays where that key left it.
    const PuckFrame* f = &puckFrames_.back();
    for (const PuckFrame& k : puckFrames_)
        if (k.frame == step) f = &k;
    if (step < puckFrames_.front().frame) f = &puckFrames_.front();
    puck.move(f->left, f->top, f->size, f->size).setVisible(f->shown);
    puck.bringToFront();
}

void PuckPaths::frameTick() {
    // With neither the flash nor a path there is nothing to show.
    if (frameJobs_.idle()) {
        frames_.stop();
        return;
    }
    frameJobs_.tick();
}

AfterStep PuckPaths::pathFrameStep() {
    RinkState& r = ctx_.rink;
    const FamilyRow& family = familyOf(path_->family);
    r.pathStep += 1;
    const int step = r.pathStep;
    const int first = family.firstFrame, last = family.lastFrame;
    showFrame(step);
    if (path_->family == Family::goal) {
        // The net shakes as the puck goes in.
        const int frames = art::lastNetFrame - art::firstNetFrame + 1;
        const int k = std::clamp((step - first) * frames / std::max(1, last - first + 1), 0, frames - 1);
        ctx_.c(ImgNETvrai).setPicture(art::netKey(!path_->towardsRight, art::firstNetFrame + k));
    }
    playCue(family, step);
    if (step < last) return AfterStep::goOn;
    frames_.stop();
    Control& puck = ctx_.c(ShpePuckXample2);
    if (family.motion == Motion::framesThenFlight && !fliesAtOnce(path_->name)) {
        // The blocked shot flies on from where it was struck down.
        from_ = {puck.left(), puck.top()};
        puck.setWidth(puckSize).setHeight(puckSize);
        setUpFlight(*path_, family);
        return AfterStep::goOn;
    }
    // The mark the settle shows lies under the puck's last place.
    if (!puckFrames_.empty()) {
        const PuckFrame& end = puckFrames_.back();
        const double half = (puckSize - end.size) / 2;
        to_ = {std::clamp(end.left - half, leftBoards, rightBoards - puckSize),
               std::clamp(end.top - half, lowestTop, highestTop)};
    }
    arrive();
    return AfterStep::goOn;
}

// ---- the end of a motion and the settle ----------------------------------------------------

void PuckPaths::playCue(const FamilyRow& family, int frame) {
    const RinkState& r = ctx_.rink;
    for (const Cue& c : family.cues) {
        if (c.cue.empty() || c.frame != frame) continue;
        if (c.cue == causeWhistle)
            ctx_.play(outOfRinkWhistle(path_ ? path_->name : PathName::none));
        else if (c.cue != ownCue)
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
        // The call is shown whatever the refill; only the whistle waits for it.
        call.setCaption(" HORS JEU").setFontSize(14).move(4280, 180).setVisible(true);
        ctx_.c(ShapePty).move(4040, 180).setVisible(true);
        break;
    case Family::twoLinePass:
        if (!r.refillDue) break;
        referee.move(centreLeft - 80, 1320).setVisible(true);
        referee.setToolTip(r.faceOffSpot == FaceOffSpot::leftTop || r.faceOffSpot == FaceOffSpot::leftBottom
                               ? "Mise au Jeu en Zone Gauche"
                               : "Mise au Jeu en Zone Droite");
        call.setCaption("PASSE de 2 ZONES").move(4280, 180).setVisible(true);
        ctx_.c(ShapePty).move(4040, 180).setVisible(true);
        break;
    case Family::icing:
        referee.move(path.towardsRight ? 5300 : 1920, 1320).setVisible(true);
        referee.setToolTip(r.faceOffSpot == FaceOffSpot::leftTop || r.faceOffSpot == FaceOffSpot::leftBottom
                               ? "Mise au Jeu en Zone Gauche"
                               : "Mise au Jeu en Zone Droite");
        call.setCaption("Dégagement").setFontSize(12).move(4280, 180).setVisible(true);
        break;
    case Family::outOfRink:
    case Family::outOfRinkSlap: {
        // Where the puck comes back: the face-off spot already chosen.
        using enum FaceOffSpot;
        const FaceOffSpot spot = r.faceOffSpot;
        const double left = spot == leftTop || spot == leftBottom                      ? 1920
                            : spot == neutralTopLeft || spot == neutralBottomLeft   ? 3100
                            : spot == neutralTopRight || spot == neutralBottomRight ? 4400
                                                                                    : 5300;
        const bool bottom = spot == leftBottom || spot == rightBottom || spot == neutralBottomLeft ||
                            spot == neutralBottomRight;
        referee.move(left, bottom ? 2280 : 480).setVisible(true);
        if (path.family == Family::outOfRinkSlap) call.setCaption(" HORS JEU").move(4280, 180).setVisible(true);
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
    if (path_->family == Family::check) {
        // The hit is over: the settle clears the ice.
    } else if (isFlightFamily(family) || family.motion == Motion::framesThenFlight) {
        // A flight shows its mark at once, with its carrier or its referee.
        placeMark(path_->end, to_);
        if (path_->family == Family::offSide || path_->family == Family::twoLinePass ||
            path_->family == Family::outOfRinkSlap) {
            refereeCall(*path_);
            if (r.refillDue && path_->family != Family::twoLinePass) playCue(family, -1);
            if (path_->family == Family::offSide) ctx_.c(ImgJoueur).move(carrierAt_.left, carrierAt_.top).setVisible(true);
        } else {
            ctx_.c(ImgJoueur).move(carrierAt_.left, carrierAt_.top).setVisible(true);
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
        if (r.savedPathName == PathName::NzPSSBluLeft) end = Mark::left;
        if (r.savedPathName == PathName::NzPSSBluRght) end = Mark::right;
    }
    if (path.family == Family::dumpOffence && end == Mark::none) ctx_.c(ShpePuckXample2).setVisible(false);
    if (path.name == PathName::WSRghtTop || path.name == PathName::WSLftTop) flight_.stop();
    if (path.family == Family::icing) ctx_.c(ImgJoueur).setLeft(777);
    placeMark(end, to_);
}

void PuckPaths::settleTick() {
    RinkState& r = ctx_.rink;
    settle_.stop();
    // The computer's wrap-around was held on the rink.
    if (r.playedCardNumber == cards::WA && r.turnSide == PlaySide::computer && !path_) {
        ctx_.play(cues::VskWA);
        r.computerStepStarted = false;
        r.computerPlayState = ComputerPlayState::waiting;
        ctx_.turn().HandOverTurn();
        return;
    }
    // A face-off zoom settles into its drop.
    if (r.playedCardNumber == cards::FO && r.faceOffZoomPending) {
        timing_.faceOffDropDone();
        return;
    }
    if (!path_) return;
    const FamilyRow& family = familyOf(path_->family);
    // Where the puck ended; a frame path is set up to play again.
    if (family.settleReplays) {
        showEnd();
        r.pathStartPending = true;
    } else {
        r.pathStartPending = false;
        if (path_->family == Family::check) {
            ctx_.c(ImgJoueur).setVisible(false);
            ctx_.c(ImgJoueurREF).setVisible(false);
            for (const char* m : {ShpePuckLeft, ShpePuckMid, ShpePuckRight})
                ctx_.c(m).setVisible(false);
        } else {
            placeMark(path_->end, to_);
        }
    }
    // An interception forgets the card before; the whistle's referee goes.
    if (path_->name == PathName::ItceptLeft || path_->name == PathName::ItceptRight) r.previousCardCode = std::string(tokens::na);
    if (path_->family == Family::outOfRinkSlap) ctx_.c(ImgJoueurREF).setTag("");
    // The path plays on, again or to its end.
    DispatchPuckPath();
}

// ---- the computer's penalty shot -----------------------------------------------------------

void PuckPaths::stop() {
    if (path_ && flight_.enabled()) flight_.stop();
    frames_.stop();
    settle_.stop();
    frameJobs_.letGo(FrameJob::penaltyShotFlash);
    setPath(nullptr);
}

void PuckPaths::flashPenaltyShot() {
    frameJobs_.hold(FrameJob::penaltyShotFlash);
    ctx_.rink.pathStep = 0;
    frames_.start(durations::puck::penaltyShotFlashMs);
}

AfterStep PuckPaths::penaltyShotStep() {
    RinkState& r = ctx_.rink;
    r.pathStep += 1;
    const int step = r.pathStep;
    Control& highlight = ctx_.c(ImgHiYlw);
    highlight.setPicture(step % 2 == 1 ? art::iconKey(31) : art::iconBlinkKey(31)).setVisible(true);
    ctx_.play(cues::VskPSTxxx);
    if (step < durations::paths::penaltyShotFlashes) return AfterStep::stopHere;
    frames_.stop();
    frameJobs_.finish(FrameJob::penaltyShotFlash);
    timing_.penaltyShotFlashed();
    return AfterStep::stopHere;
}

} // namespace rondor

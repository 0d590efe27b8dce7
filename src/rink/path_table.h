#pragma once
// The puck's paths as data: every path name a resolved card can give, the
// family it belongs to, where its puck ends, and for each family how it moves
// (a free flight or a table of frames), at what pace, with which sounds, how
// it replays and what it leaves on the rink. The engine (`PuckPaths`) reads
// these tables; the pure helpers below (the speed factors, the lanes) are the
// parts of a flight that can be checked without a rink.

#include "core/path_names.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rondor::paths {

enum class Family : std::uint8_t {
    hitPost,      // "HP": frames
    blockedShot,  // "BS": frames, then a flight to the goal line
    rebound,      // "RBD": frames
    miss,         // "MN": frames
    save,         // "SVE": frames, the puck shrinking
    dumpNeutral,  // "DNZ": frames
    dumpOffence,  // "DOZ": frames
    icing,        // "ICG": frames behind the net
    outOfRink,    // "OOR": frames over the boards
    outOfRinkSlap,// "OOR" after a slap shot: a horizontal flight
    missedPass,   // "MP": frames
    goal,         // "SCRS", "DS": frames with the net
    check,        // "CHK": the checker flies, then frames
    offSide,      // "OS": flight, the referee's call
    twoLinePass,  // "TLP": flight, the referee's call
    breakAway,    // "BRK": flight
    neutralCarry, // "NZ": flight
    slapShot,     // "SLP": flight to the goal line
    wristShot,    // "WS": flight to the goal line
    offenceCarry, // "OZ": flight
    recovery,     // "RCVR": the carrier skates to the puck
    pass,         // "PSS": flight
    interception, // "ITCP": the interceptor meets the puck
};

// How a path is dispatched again.
enum class Replay : std::uint8_t {
    replayable, // twice on the computer's turn with "NewCard", once with "OldCard"
    single,     // once on the computer's turn
    goal,       // once, then the post-goal show
    check,      // once
};

// Where the puck rests when a path is over.
enum class Mark : std::uint8_t { left, centre, right, none };

enum class Motion : std::uint8_t { flight, frames, framesThenFlight, flightThenFrames };

// The frame interval: the drawn pace, the drawn slow pace, or a fixed one.
enum class Pace : std::uint8_t { pace, slowPace, fixed };

// The card's own cue, as the hand-over chose it (`soundCueName`).
inline constexpr std::string_view ownCue = "*";
// The whistle of what stopped play (`outOfRinkWhistle`, by the path's name).
inline constexpr std::string_view causeWhistle = "!";

struct Cue {
    std::string_view cue; // a cue file, `ownCue`, or "" for no cue
    int frame;            // the frame that plays it; 0 at a flight's start, -1 at its arrival
};

struct FamilyRow {
    Family family;
    Motion motion;
    Replay replay;
    Pace pace;
    int fixedMs;    // the frame interval when `pace` is fixed, and the flight's tick
    int firstFrame; // frame paths: the first frame and the last
    int lastFrame;
    std::array<Cue, 2> cues;
    int iconRight; // the carrier's picture going right and going left (0: unchanged)
    int iconLeft;
    bool settleReplays; // the settle sets the path up again (frame paths)
};

inline constexpr std::array<FamilyRow, 23> families{{
    {Family::hitPost, Motion::frames, Replay::replayable, Pace::pace, 0, 20, 28, {{{"VskHP.wav", 20}, {}}}, 0, 0, true},
    {Family::blockedShot, Motion::framesThenFlight, Replay::replayable, Pace::pace, 100, 20, 25, {{{"VskBS.wav", 22}, {}}}, 0, 0, true},
    {Family::rebound, Motion::frames, Replay::replayable, Pace::pace, 0, 20, 40, {{{"VskRBD.wav", 20}, {}}}, 0, 0, true},
    {Family::miss, Motion::frames, Replay::replayable, Pace::pace, 0, 20, 40, {{{"VskMN.wav", 22}, {}}}, 0, 0, true},
    {Family::save, Motion::frames, Replay::replayable, Pace::pace, 0, 20, 33, {{{"VskSVE2.wav", 20}, {"VskSVE1.wav", 21}}}, 0, 0, true},
    {Family::dumpNeutral, Motion::frames, Replay::single, Pace::slowPace, 0, 19, 26, {{{"VskDNZ.wav", 19}, {}}}, 0, 0, true},
    {Family::dumpOffence, Motion::frames, Replay::single, Pace::slowPace, 0, 19, 30, {{{"VskDOZ.wav", 19}, {}}}, 0, 0, true},
    {Family::icing, Motion::frames, Replay::single, Pace::fixed, 100, 19, 56, {{{"VskMP.wav", 20}, {"VskICG.wav", 50}}}, 58, 58, true},
    {Family::outOfRink, Motion::frames, Replay::replayable, Pace::pace, 0, 19, 31, {{{ownCue, 22}, {causeWhistle, 31}}}, 0, 0, true},
    {Family::outOfRinkSlap, Motion::flight, Replay::replayable, Pace::fixed, 100, 0, 0, {{{"VskICG.wav", -1}, {}}}, 61, 62, true},
    {Family::missedPass, Motion::frames, Replay::single, Pace::slowPace, 0, 20, 30, {{{"VskMP.wav", 21}, {}}}, 0, 0, true},
    {Family::goal, Motion::frames, Replay::goal, Pace::slowPace, 0, 20, 35, {{{ownCue, 20}, {}}}, 0, 0, false},
    {Family::check, Motion::flightThenFrames, Replay::check, Pace::fixed, 100, 20, 31, {{{ownCue, 20}, {}}}, 60, 59, false},
    {Family::offSide, Motion::flight, Replay::single, Pace::fixed, 100, 0, 0, {{{"VskOS.wav", -1}, {}}}, 22, 22, false},
    {Family::twoLinePass, Motion::flight, Replay::replayable, Pace::fixed, 150, 0, 0, {{{"VskTLP.wav", -1}, {}}}, 26, 27, false},
    {Family::breakAway, Motion::flight, Replay::replayable, Pace::fixed, 100, 0, 0, {{}}, 20, 21, false},
    {Family::neutralCarry, Motion::flight, Replay::replayable, Pace::fixed, 150, 0, 0, {{{ownCue, 0}, {}}}, 20, 21, false},
    {Family::slapShot, Motion::flight, Replay::replayable, Pace::fixed, 100, 0, 0, {{{ownCue, 0}, {}}}, 61, 62, false},
    {Family::wristShot, Motion::flight, Replay::replayable, Pace::fixed, 100, 0, 0, {{{ownCue, 0}, {}}}, 46, 47, false},
    {Family::offenceCarry, Motion::flight, Replay::single, Pace::fixed, 150, 0, 0, {{{ownCue, 0}, {}}}, 24, 25, false},
    {Family::recovery, Motion::flight, Replay::replayable, Pace::fixed, 150, 0, 0, {{{"VskRCVR.wav", 0}, {}}}, 32, 33, false},
    {Family::pass, Motion::flight, Replay::single, Pace::fixed, 100, 0, 0, {{{ownCue, 0}, {}}}, 26, 27, false},
    {Family::interception, Motion::flight, Replay::replayable, Pace::fixed, 150, 0, 0, {{{"VskITCP.wav", 0}, {"VskITCP2.wav", -1}}}, 15, 16, false},
}};

struct PathRow {
    PathName name;
    Family family;
    Mark end;
    bool towardsRight; // the way the play goes (the mirror of a frame path)
};

// Every path a resolved card can name.
inline constexpr std::array<PathRow, 90> pathRows{{
    {PathName::HPLft, Family::hitPost, Mark::left, false},
    {PathName::HPRght, Family::hitPost, Mark::right, true},
    {PathName::BSLft, Family::blockedShot, Mark::left, false},
    {PathName::BSRght, Family::blockedShot, Mark::right, true},
    {PathName::BSdoRght, Family::blockedShot, Mark::right, true},
    {PathName::BSdoLftdo, Family::blockedShot, Mark::left, false},
    {PathName::RbndLft, Family::rebound, Mark::left, false},
    {PathName::RbndRght, Family::rebound, Mark::right, true},
    {PathName::MNLftA, Family::miss, Mark::left, false},
    {PathName::MNRghtB, Family::miss, Mark::right, true},
    {PathName::SaveLft, Family::save, Mark::left, false},
    {PathName::SaveRght, Family::save, Mark::right, true},
    {PathName::DNZLftBtm, Family::dumpNeutral, Mark::left, false},
    {PathName::DNZLftMid, Family::dumpNeutral, Mark::left, false},
    {PathName::DNZLftTop, Family::dumpNeutral, Mark::left, false},
    {PathName::DNZRghtBtm, Family::dumpNeutral, Mark::right, true},
    {PathName::DNZRghtMid, Family::dumpNeutral, Mark::right, true},
    {PathName::DNZRghtTop, Family::dumpNeutral, Mark::right, true},
    {PathName::DOZciRght, Family::dumpOffence, Mark::none, true},
    {PathName::DOZciLeft, Family::dumpOffence, Mark::none, false},
    {PathName::DOZ0to10tp, Family::dumpOffence, Mark::left, false},
    {PathName::DOZ0to10Btm, Family::dumpOffence, Mark::left, false},
    {PathName::DOZTop10to0, Family::dumpOffence, Mark::right, true},
    {PathName::DOZBtm10to0, Family::dumpOffence, Mark::right, true},
    {PathName::IcingLeft, Family::icing, Mark::none, false},
    {PathName::IcingRight, Family::icing, Mark::none, true},
    {PathName::OORLft, Family::outOfRink, Mark::none, false},
    {PathName::OORRght, Family::outOfRink, Mark::none, true},
    {PathName::OORLftFrDZ, Family::outOfRink, Mark::none, false},
    {PathName::OORRghtFrDZ, Family::outOfRink, Mark::none, true},
    {PathName::OORNZfrLft, Family::outOfRink, Mark::none, false},
    {PathName::OORNZfrRght, Family::outOfRink, Mark::none, true},
    {PathName::OORNZfrLft2, Family::outOfRink, Mark::none, false},
    {PathName::OORNZfrRght2, Family::outOfRink, Mark::none, true},
    {PathName::OORRbdLft, Family::outOfRink, Mark::none, false},
    {PathName::OORRbdRght, Family::outOfRink, Mark::none, true},
    {PathName::OORSlapLft, Family::outOfRinkSlap, Mark::none, false},
    {PathName::OORSlapRght, Family::outOfRinkSlap, Mark::none, true},
    {PathName::MPLftTp, Family::missedPass, Mark::left, false},
    {PathName::MPLftCtr, Family::missedPass, Mark::left, false},
    {PathName::MPRghtTp, Family::missedPass, Mark::right, true},
    {PathName::MPRghtCtr, Family::missedPass, Mark::right, true},
    {PathName::MPRghtBtm, Family::missedPass, Mark::right, true},
    {PathName::MPNZTpLft, Family::missedPass, Mark::centre, false},
    {PathName::MPNZCtrRght, Family::missedPass, Mark::centre, true},
    {PathName::MPNZBtm, Family::missedPass, Mark::centre, true},
    {PathName::MPNZCtrLft, Family::missedPass, Mark::centre, false},
    {PathName::ScresLft, Family::goal, Mark::none, false},
    {PathName::ScresRght, Family::goal, Mark::none, true},
    {PathName::CheckLeft, Family::check, Mark::none, false},
    {PathName::CheckRght, Family::check, Mark::none, true},
    {PathName::CheckNZ, Family::check, Mark::none, true},
    {PathName::OffSideLeft, Family::offSide, Mark::left, false},
    {PathName::OffSideRght, Family::offSide, Mark::right, true},
    {PathName::TwoLPLeft, Family::twoLinePass, Mark::centre, false},
    {PathName::TwoLPRght, Family::twoLinePass, Mark::centre, true},
    {PathName::BAwayLeft, Family::breakAway, Mark::left, false},
    {PathName::BAwayRght, Family::breakAway, Mark::right, true},
    {PathName::NeutZfrLeft, Family::neutralCarry, Mark::centre, false},
    {PathName::NeutZfrRght, Family::neutralCarry, Mark::centre, true},
    {PathName::SlpLftZone, Family::slapShot, Mark::left, false},
    {PathName::SlpRghtZone, Family::slapShot, Mark::right, true},
    {PathName::SlapDivRt, Family::slapShot, Mark::right, true},
    {PathName::SlapLftDiv, Family::slapShot, Mark::left, false},
    {PathName::WSLftZone, Family::wristShot, Mark::left, false},
    {PathName::WSRghtZone, Family::wristShot, Mark::right, true},
    {PathName::WSRghtTop, Family::wristShot, Mark::right, true},
    {PathName::WSLftTop, Family::wristShot, Mark::left, false},
    {PathName::WSDivRgt, Family::wristShot, Mark::right, true},
    {PathName::WSDivLeft, Family::wristShot, Mark::left, false},
    {PathName::OZoneLeft, Family::offenceCarry, Mark::left, false},
    {PathName::OZoneRght, Family::offenceCarry, Mark::right, true},
    {PathName::RcverZoneLft, Family::recovery, Mark::left, false},
    {PathName::RcverZoneRght, Family::recovery, Mark::right, true},
    {PathName::RcverNtrlZne, Family::recovery, Mark::centre, true},
    {PathName::PASSLft, Family::pass, Mark::left, false},
    {PathName::PASSRght, Family::pass, Mark::right, true},
    {PathName::NZPSSLft, Family::pass, Mark::centre, false},
    {PathName::NZPSSRght, Family::pass, Mark::centre, true},
    {PathName::NzPSSBluLeft, Family::pass, Mark::left, false},
    {PathName::NzPSSBluRght, Family::pass, Mark::right, true},
    {PathName::NZLftPssNZRght, Family::pass, Mark::centre, true},
    {PathName::NZRghtPssNZLft, Family::pass, Mark::centre, false},
    {PathName::RghtPSSRght, Family::pass, Mark::right, true},
    {PathName::LeftPSSLeft, Family::pass, Mark::left, false},
    {PathName::OZPSSLeft, Family::pass, Mark::left, false},
    {PathName::OZPSSRight, Family::pass, Mark::right, true},
    {PathName::ItceptLeft, Family::interception, Mark::left, false},
    {PathName::ItceptRight, Family::interception, Mark::right, true},
    {PathName::ItceptNtrlZn, Family::interception, Mark::centre, true},
}};

// The row of a drawn path; none for `PathName::none` and `NoPuckMove`.
const PathRow* findPath(PathName name);
const FamilyRow& familyOf(Family f);

// ---- the flights' pure parts -------------------------------------------------------------

// A flight's lane: the top of the carrier at its end (the receiver, the man
// checked, the shooter), drawn as one of four bands and a step within it, each
// family with its own bands. A pass or a carry goes anywhere across the ice; a
// break-away and a wrist shot come down the middle; a check happens along the
// boards.
struct LaneScheme {
    std::array<double, 4> bands; // the top of each band
    int steps;                   // a step is drawn from 1 to this
    double stepTwips;            // and moves the lane down this much
};

constexpr LaneScheme laneScheme(Family f) {
    switch (f) {
    case Family::offSide:
        return {{0, 550, 1100, 1550}, 11, 50};
    case Family::pass:
    case Family::twoLinePass:
        return {{100, 640, 1180, 1740}, 27, 20};
    case Family::slapShot:
    case Family::outOfRinkSlap:
        return {{100, 700, 1300, 1920}, 32, 20};
    case Family::wristShot:
        return {{300, 800, 1300, 1800}, 24, 20};
    case Family::breakAway:
        return {{500, 900, 1300, 1700}, 20, 20};
    case Family::neutralCarry:
        return {{100, 700, 1300, 1900}, 24, 25};
    case Family::offenceCarry:
        return {{100, 650, 1450, 2000}, 20, 25};
    case Family::recovery:
        return {{100, 600, 1100, 1600}, 14, 40};
    case Family::interception:
        return {{150, 650, 1150, 1650}, 16, 30};
    case Family::check:
        return {{100, 700, 1400, 2100}, 10, 30};
    case Family::blockedShot:
        return {{150, 350, 2500, 2700}, 10, 20};
    default:
        break;
    }
    return {{100, 700, 1300, 1900}, 20, 25};
}

// The lane's top for a band (1..4) and a step (1..steps). The off-side's first
// band keeps clear of the boards: its two first steps stand at 120.
constexpr double laneTop(Family f, int band, int step) {
    const LaneScheme s = laneScheme(f);
    if (f == Family::offSide && band == 1 && step < 3) return 120;
    return s.bands[static_cast<std::size_t>(std::clamp(band, 1, 4) - 1)] + s.stepTwips * step;
}


struct SpeedInput {
    Family family;
    double dx, dy;        // the distances the puck (or the checker) covers, both positive
    bool fastGame;
    bool neutralZone;     // a recovery or an interception in the neutral zone
};

struct Steps {
    int x, y;
};

// A flight's two steps, twips a tick: each distance / 10, both multiplied
// (rounded) by the family's speed factor, which `draw(n)` (a value from 1 to n)
// picks where the family draws it. So a flight takes about 4 to 10 ticks.
template <class Draw> Steps flightSteps(const SpeedInput& in, Draw&& draw) {
    const auto tenth = [](double d) { return static_cast<int>(d / 10.0 + 0.5); };
    int x = tenth(in.dx), y = tenth(in.dy);
    const auto times = [&](double f) {
        x = static_cast<int>(x * f + 0.5);
        y = static_cast<int>(y * f + 0.5);
    };
    const auto pickOf = [&](std::initializer_list<double> values) {
        const int n = static_cast<int>(values.size());
        int k = draw(n);
        if (k < 1 || k > n) k = 1;
        return *(values.begin() + (k - 1));
    };
    const double longer = in.dx >= in.dy ? in.dx : in.dy;
    const double shorter = in.dx >= in.dy ? in.dy : in.dx;
    const bool dxLonger = in.dx >= in.dy; // equal distances count as dx the longer
    switch (in.family) {
    case Family::offSide:
        times(pickOf({1.9, 1.3, 1.6}));
        break;
    case Family::twoLinePass:
        if (const double f = pickOf({0.0, 1.3, 1.6, 1.8}); f > 0) times(f);
        break;
    case Family::pass:
    case Family::breakAway: {
        const double f = in.family == Family::pass && in.fastGame
                             ? pickOf({2.6, 2.6, 2.4, 2.4, 2.8, 2.8, 3.0, 3.0})
                             : pickOf({2.0, 2.2, 2.6, 2.4, 2.8, 3.0});
        if (in.dx == in.dy) break;
        if (longer <= 1000) {
            times(f);
        } else if ((dxLonger && longer <= 2000) || (!dxLonger && longer <= 1800)) {
            times(1.0 + pickOf({0.3, 0.5, 0.7}));
        }
        break;
    }
    case Family::slapShot:
    case Family::wristShot: {
        const bool slap = in.family == Family::slapShot;
        const double near = dxLonger ? 700 : 600, far = dxLonger ? 1400 : 1500;
        if (longer <= near)
            times(slap ? pickOf({2.0, 2.1, 2.2, 2.3, 2.4, 2.5}) : pickOf({2.0, 2.1, 2.2, 2.3, 2.4, 2.5}));
        else if (longer <= 1000)
            times(slap ? pickOf({1.7, 1.8, 1.9, 2.0}) : pickOf({1.5, 1.6, 1.7, 1.8}));
        else if (longer <= far)
            times(slap ? pickOf({1.5, 1.6, 1.7, 1.8}) : pickOf({1.2, 1.3, 1.4, 1.5}));
        else
            times(slap ? pickOf({1.3, 1.4, 1.5, 1.6}) : pickOf({1.1, 1.2, 1.3, 1.4}));
        break;
    }
    case Family::neutralCarry:
        times(0.85);
        if (shorter <= 1000)
            times(pickOf({2.5, 2.6, 2.7, 2.8, 2.9, 3.0}));
        else if (shorter <= 1500)
            times(pickOf({2.0, 2.2, 2.3, 2.4}));
        break;
    case Family::offenceCarry:
    case Family::recovery:
    case Family::interception:
        times(0.85);
        if (shorter <= 1000)
            times(in.neutralZone && in.family != Family::offenceCarry ? pickOf({2.5, 2.6, 2.7, 2.8})
                                                                       : pickOf({2.5, 2.6, 2.7, 2.8, 2.9, 3.0}));
        else if (shorter <= 1500)
            times(pickOf({2.5, 2.6, 2.7, 2.8}));
        break;
    case Family::check: {
        const double s = shorter;
        const double f = dxLonger ? (s <= 300 ? 2.0 : s <= 400 ? 1.8 : s <= 500 ? 1.6 : s <= 600 ? 1.4 : 1.3)
                                  : (s <= 300 ? 2.1 : s <= 400 ? 1.9 : s <= 500 ? 1.7 : s <= 600 ? 1.5 : 1.3);
        times(f);
        times(in.fastGame ? 2.0 : 1.5);
        break;
    }
    default:
        break;
    }
    // A flight always moves.
    if (x == 0 && in.dx > 0) x = 1;
    if (y == 0 && in.dy > 0) y = 1;
    return {x, y};
}

} // namespace rondor::paths

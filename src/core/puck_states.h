#pragma once
// The puck's states as the rules decide on them: which end each side attacks,
// where the puck is, where the next face-off is, what the last card made of
// the puck, how a path replays, which way the lights and the face-off marker
// go. Each enum carries its words (core/token_enum.h): the console prints and
// accepts exactly those, and the rules never compare the words.

#include "core/token_enum.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rondor {

// --- `periodParity`: which end each side attacks ------------------------------------
// In an odd period the player attacks the right-hand goal; in an even one the
// computer does. None before the first match.
enum class PeriodParity : std::uint8_t { none, odd, even };
template <> struct TokenWords<PeriodParity> {
    static constexpr std::string_view what = "a period parity";
    static constexpr std::array<std::pair<PeriodParity, std::string_view>, 3> words{{
        {PeriodParity::none, ""},
        {PeriodParity::odd, "ODD"},
        {PeriodParity::even, "EVEN"},
    }};
};
static_assert(tokenWordsAreOneToOne<PeriodParity>());

// --- `puckOutcome`: what the last resolution made of the puck ------------------------
// The hidden label `LblPuckNow` shows it (and, after the computer's refill,
// the case of the card); the rules read only this.
enum class PuckOutcome : std::uint8_t {
    none,
    scores,      // a goal: its path, then its show
    offSide,     // an off-side: the face-off is in the neutral zone
    faceOffDone, // the period's opening face-off is done
    afterGoal,   // the goal's show is over: the side that conceded faces off
};
template <> struct TokenWords<PuckOutcome> {
    static constexpr std::string_view what = "a puck outcome";
    static constexpr std::array<std::pair<PuckOutcome, std::string_view>, 5> words{{
        {PuckOutcome::none, ""},
        {PuckOutcome::scores, "Scores"},
        {PuckOutcome::offSide, "OffSide"},
        {PuckOutcome::faceOffDone, "FOdone"},
        {PuckOutcome::afterGoal, "AfterGoal"},
    }};
};
static_assert(tokenWordsAreOneToOne<PuckOutcome>());

// --- `replayMode`: how a computer's path replays --------------------------------------
enum class ReplayMode : std::uint8_t {
    none,    // no path runs
    newCard, // the normal game speed: up to two runs
    oldCard, // a fast game, or a path that ran its runs: one run
};
template <> struct TokenWords<ReplayMode> {
    static constexpr std::string_view what = "a replay mode";
    static constexpr std::array<std::pair<ReplayMode, std::string_view>, 3> words{{
        {ReplayMode::none, "NA"},
        {ReplayMode::newCard, "NewCard"},
        {ReplayMode::oldCard, "OldCard"},
    }};
};
static_assert(tokenWordsAreOneToOne<ReplayMode>());

// --- `rimDirection`: the way a sweep of the rim light goes ----------------------------
enum class SweepDirection : std::uint8_t { leftToRight, rightToLeft };
template <> struct TokenWords<SweepDirection> {
    static constexpr std::string_view what = "a sweep direction";
    static constexpr std::array<std::pair<SweepDirection, std::string_view>, 2> words{{
        {SweepDirection::leftToRight, "LRght"},
        {SweepDirection::rightToLeft, "RLeft"},
    }};
};
static_assert(tokenWordsAreOneToOne<SweepDirection>());

// --- `faceOffRingDirection`: how the face-off marker turns ----------------------------
// A face-off by the side attacking the right-hand goal turns clockwise. None
// before the period's first face-off.
enum class RingDirection : std::uint8_t { none, clockwise, counterClockwise };
template <> struct TokenWords<RingDirection> {
    static constexpr std::string_view what = "a ring direction";
    static constexpr std::array<std::pair<RingDirection, std::string_view>, 3> words{{
        {RingDirection::none, ""},
        {RingDirection::clockwise, "ClockWise"},
        {RingDirection::counterClockwise, "CounterClock"},
    }};
};
static_assert(tokenWordsAreOneToOne<RingDirection>());

// --- `puckZone`, `previousPuckZone`, `zoneAtLastCardEnd` ------------------------------
enum class PuckZone : std::uint8_t { left, neutral, right };
template <> struct TokenWords<PuckZone> {
    static constexpr std::string_view what = "a zone";
    static constexpr std::array<std::pair<PuckZone, std::string_view>, 3> words{{
        {PuckZone::left, "LEFTzone"},
        {PuckZone::neutral, "NEUTzone"},
        {PuckZone::right, "RIGHTzone"},
    }};
};
static_assert(tokenWordsAreOneToOne<PuckZone>());

// --- `puckPlace` -----------------------------------------------------------------------
enum class PuckPlace : std::uint8_t {
    none,      // from the shuffle until the opening face-off
    left,      // in the left end
    right,     // in the right end
    neutral,   // loose in the neutral zone
    outOfRink, // play stops until a face-off
};
template <> struct TokenWords<PuckPlace> {
    static constexpr std::string_view what = "a puck place";
    static constexpr std::array<std::pair<PuckPlace, std::string_view>, 5> words{{
        {PuckPlace::none, ""},
        {PuckPlace::left, "LeftPck"},
        {PuckPlace::right, "RghtPck"},
        {PuckPlace::neutral, "PckNZ"},
        {PuckPlace::outOfRink, "OutRink"},
    }};
};
static_assert(tokenWordsAreOneToOne<PuckPlace>());

// --- `faceOffSpot`: the nine spots, or none for a card that is no face-off ------------
enum class FaceOffSpot : std::uint8_t {
    none,
    centreIce,
    leftTop,
    leftBottom,
    rightTop,
    rightBottom,
    neutralTopLeft, // the four neutral-zone dots
    neutralTopRight,
    neutralBottomLeft,
    neutralBottomRight,
};
template <> struct TokenWords<FaceOffSpot> {
    static constexpr std::string_view what = "a face-off spot";
    static constexpr std::array<std::pair<FaceOffSpot, std::string_view>, 10> words{{
        {FaceOffSpot::none, "NonApp"},
        {FaceOffSpot::centreIce, "NZCtrIce"},
        {FaceOffSpot::leftTop, "FOLeftTop"},
        {FaceOffSpot::leftBottom, "FOLeftBtm"},
        {FaceOffSpot::rightTop, "FORightTop"},
        {FaceOffSpot::rightBottom, "FORightBtm"},
        {FaceOffSpot::neutralTopLeft, "NZTL"},
        {FaceOffSpot::neutralTopRight, "NZTR"},
        {FaceOffSpot::neutralBottomLeft, "NZBL"},
        {FaceOffSpot::neutralBottomRight, "NZBR"},
    }};
};
static_assert(tokenWordsAreOneToOne<FaceOffSpot>());

// --- `outOfRinkCause`: the card that sent the puck out of the rink --------------------
enum class OutOfRinkCause : std::uint8_t {
    none,          // before the period's first card
    dump,          // "DOZ": a dump into the end
    slapShot,      // "SLP"
    neutralDump,   // "DNZ"
    rebound,       // "RBD"
    stayedInPlay,  // "Finis": the last card kept the puck in the rink
};
template <> struct TokenWords<OutOfRinkCause> {
    static constexpr std::string_view what = "an out-of-rink cause";
    static constexpr std::array<std::pair<OutOfRinkCause, std::string_view>, 6> words{{
        {OutOfRinkCause::none, "na"},
        {OutOfRinkCause::dump, "DOZ"},
        {OutOfRinkCause::slapShot, "SLP"},
        {OutOfRinkCause::neutralDump, "DNZ"},
        {OutOfRinkCause::rebound, "RBD"},
        {OutOfRinkCause::stayedInPlay, "Finis"},
    }};
};
static_assert(tokenWordsAreOneToOne<OutOfRinkCause>());

// --- `resolutionCase`, `faceOffPhase`: which resolution a card goes to -----------------
// The zone the puck is in, seen from the side to play (its defensive, offensive
// or the neutral zone), and whether that side continues its own play (a
// follow-up, "C") or answers the other side ("B"). `faceOffPhase` is a new
// face-off from the shuffle until the first card, then the last case.
enum class ResolutionCase : std::uint8_t {
    none,
    newFaceOff,
    defZoneFollowUp,
    offZoneFollowUp,
    defZoneAnswer,
    offZoneAnswer,
    neutralFollowUp,
    neutralAnswer,
};
template <> struct TokenWords<ResolutionCase> {
    static constexpr std::string_view what = "a resolution case";
    static constexpr std::array<std::pair<ResolutionCase, std::string_view>, 8> words{{
        {ResolutionCase::none, "na"},
        {ResolutionCase::newFaceOff, "NewFO"},
        {ResolutionCase::defZoneFollowUp, "DefZoneC"},
        {ResolutionCase::offZoneFollowUp, "OffZoneC"},
        {ResolutionCase::defZoneAnswer, "DefZoneB"},
        {ResolutionCase::offZoneAnswer, "OffZoneB"},
        {ResolutionCase::neutralFollowUp, "NtrZoneC"},
        {ResolutionCase::neutralAnswer, "NtrZoneB"},
    }};
};
static_assert(tokenWordsAreOneToOne<ResolutionCase>());

// --- the rink's pieces the rules decide on (`RinkPieces`) ------------------------------
// The face-off ring `ShapeFOff`: shown for a face-off on white ice, hidden
// otherwise ("" before the rink is laid out).
enum class FaceOffRingLook : std::uint8_t { none, hidden, shown };
template <> struct TokenWords<FaceOffRingLook> {
    static constexpr std::string_view what = "a face-off ring look";
    static constexpr std::array<std::pair<FaceOffRingLook, std::string_view>, 3> words{{
        {FaceOffRingLook::none, ""},
        {FaceOffRingLook::hidden, "invisible"},
        {FaceOffRingLook::shown, "show ME"},
    }};
};
static_assert(tokenWordsAreOneToOne<FaceOffRingLook>());

// The zone the puck carrier is in, seen by the side to play, as the last
// next-options step marked it on `ImgJoueur`.
enum class ZoneMarker : std::uint8_t { none, offensive, defensive, neutral };
template <> struct TokenWords<ZoneMarker> {
    static constexpr std::string_view what = "a zone marker";
    static constexpr std::array<std::pair<ZoneMarker, std::string_view>, 4> words{{
        {ZoneMarker::none, ""},
        {ZoneMarker::offensive, "OZ"},
        {ZoneMarker::defensive, "DZ"},
        {ZoneMarker::neutral, "NZ"},
    }};
};
static_assert(tokenWordsAreOneToOne<ZoneMarker>());

// Which way the face-off marker's shade moves at its next pulse: it climbs one
// shade a lap, then falls back (the marker `ShapeCircumFO` carries the word as
// its tag); none before its first pulse.
enum class MarkerPulseWay : std::uint8_t { none, climbing, falling };
template <> struct TokenWords<MarkerPulseWay> {
    static constexpr std::string_view what = "a marker pulse";
    static constexpr std::array<std::pair<MarkerPulseWay, std::string_view>, 3> words{{
        {MarkerPulseWay::none, ""},
        {MarkerPulseWay::climbing, "PLUS"},
        {MarkerPulseWay::falling, "MINUS"},
    }};
};
static_assert(tokenWordsAreOneToOne<MarkerPulseWay>());

// The way the referee looks while he skates: one way in the neutral zone, one
// of three turnings in an end.
enum class RefereeLook : std::uint8_t {
    none,
    lookRight,
    lookLeft,
    leftA,
    leftB,
    leftC,
    rightA,
    rightB,
    rightC,
};
template <> struct TokenWords<RefereeLook> {
    static constexpr std::string_view what = "a referee look";
    static constexpr std::array<std::pair<RefereeLook, std::string_view>, 9> words{{
        {RefereeLook::none, ""},
        {RefereeLook::lookRight, "LookRight"},
        {RefereeLook::lookLeft, "LookLeft"},
        {RefereeLook::leftA, "LeftAAA"},
        {RefereeLook::leftB, "LeftBBB"},
        {RefereeLook::leftC, "LeftCCC"},
        {RefereeLook::rightA, "RightAAA"},
        {RefereeLook::rightB, "RightBBB"},
        {RefereeLook::rightC, "RightCCC"},
    }};
};
static_assert(tokenWordsAreOneToOne<RefereeLook>());

// --- `carrierDirection`: the way the puck and its carrier go -------------------------
// Straight along the ice, or on a slant: "LeftP"/"LeftM" the way left goes
// (plus: to the right), "TopP"/"TopM" the way top goes (plus: down). A frame
// path at the net names its variant, top or bottom, and the net.
enum class CarrierDirection : std::uint8_t {
    none,
    leftToRight,
    rightToLeft,
    rightAndDown,
    rightAndUp,
    leftAndDown,
    leftAndUp,
    topAtRightNet,
    topAtLeftNet,
    bottomAtRightNet,
    bottomAtLeftNet,
};
template <> struct TokenWords<CarrierDirection> {
    static constexpr std::string_view what = "a carrier direction";
    static constexpr std::array<std::pair<CarrierDirection, std::string_view>, 11> words{{
        {CarrierDirection::none, "NA"},
        {CarrierDirection::leftToRight, "LRght"},
        {CarrierDirection::rightToLeft, "RLeft"},
        {CarrierDirection::rightAndDown, "LeftPTopP"},
        {CarrierDirection::rightAndUp, "LeftPTopM"},
        {CarrierDirection::leftAndDown, "LeftMTopP"},
        {CarrierDirection::leftAndUp, "LeftMTopM"},
        {CarrierDirection::topAtRightNet, "Top2RghtNet"},
        {CarrierDirection::topAtLeftNet, "Top2LeftNet"},
        {CarrierDirection::bottomAtRightNet, "Bot2RghtNet"},
        {CarrierDirection::bottomAtLeftNet, "Bot2LeftNet"},
    }};
};
static_assert(tokenWordsAreOneToOne<CarrierDirection>());

// A slant: the way it goes across (+1 to the right) and down (+1 down); any
// other direction counts as left and up.
constexpr int acrossSign(CarrierDirection d) {
    return d == CarrierDirection::rightAndDown || d == CarrierDirection::rightAndUp ? 1 : -1;
}
constexpr int downSign(CarrierDirection d) {
    return d == CarrierDirection::rightAndDown || d == CarrierDirection::leftAndDown ? 1 : -1;
}
// The slant from one point to another.
constexpr CarrierDirection slantTowards(bool right, bool down) {
    if (right) return down ? CarrierDirection::rightAndDown : CarrierDirection::rightAndUp;
    return down ? CarrierDirection::leftAndDown : CarrierDirection::leftAndUp;
}

} // namespace rondor

#pragma once
// What a played card does to the puck, as a pure function: from what was
// played (card, case, direction, where the puck is, what came before) to the
// puck's new state (zone, place, flags, face-off spot, remembered paths), the
// path that will show it, the carrier's icon, the shot credit and the
// outcome. Nothing here touches a window; one applier (card_resolution.cpp)
// writes the outcome into the match and the rink.
//
// Every rule that depends on direction is written once, as a pair: the value
// when the acting side attacks the right end, then the value when it attacks
// the left end (`Dir::pick`).

#include "core/path_names.h"
#include "core/puck_states.h"
#include "core/tokens.h"
#include "platform/random.h"
#include "rules/resolution_case.h"

#include <optional>
#include <string>
#include <string_view>

namespace rondor {

// The draws of a resolution: Int(n) gives 1..n with equal chances. The game
// draws from its one random source; a test scripts them.
class Draws {
  public:
    virtual ~Draws() = default;
    virtual int Int(int n) = 0;
};
class RandomDraws final : public Draws {
  public:
    explicit RandomDraws(Random& random) : random_(random) {}
    int Int(int n) override { return random_.Int(n); }

  private:
    Random& random_;
};

// The puck's state that a resolution reads and writes.
struct PuckState {
    PuckZone zone = PuckZone::neutral; // `puckZone`
    PuckPlace place = PuckPlace::none; // `puckPlace`
    FaceOffFlags flags;
    FaceOffSpot faceOffSpot = FaceOffSpot::none;
    PathName savedPathName = PathName::none;
    std::optional<PlaySide> scoringCardSide; // `savedPathName` holds a path or this side, never both
    PlaySide dumpSide = PlaySide::none;
    bool wentOutAfterDump = false;
    OutOfRinkCause outOfRinkCause = OutOfRinkCause::none;
    std::string previousCardCode;
    PuckZone previousPuckZone = PuckZone::neutral;
    CarrierDirection carrierDirection = CarrierDirection::none;
    PuckOutcome puckNow = PuckOutcome::none; // `puckOutcome`: a goal, an off-side
    bool slapDeflected = false;
    bool stallPenaltyCalled = false;
    bool faceOffZoomPending = false;

    // A path saved forgets the scoring card's side.
    void savePath(PathName path) {
        savedPathName = path;
        scoringCardSide.reset();
    }
};

// What else a resolution asks of the rink, besides the state.
struct CardEffects {
    bool holdWrapAround = false; // the computer's wrap-around: the zoom timer starts
    bool stopSettle = false;     // the zoom timer stops
    bool hideCarrier = false;    // the puck-carrier picture goes
    bool hideAttackMark = false; // the attack end's puck mark goes (the goal)
    bool showGoalNet = false;    // the net picture shows the puck in it
    std::string examplePuckTag;  // `ShpePuckXample2`'s tag (the rimmed dump's landing point)
};

struct CardOutcome {
    // False when the card has no branch in this case: nothing but the preamble ran.
    bool branch = false;
    PathName path = PathName::NoPuckMove; // `puckPathName`
    int icon = 100;                       // `puckCarrierIcon`; 100 = none
    int countedCard = 0;                  // the card whose `kindCounts` entry goes up; 0 none
    bool shot = false;                    // a shot on goal for the acting side
    int preambles = 1;                    // a miss pass in a follow-up runs two
    PuckState puck;
    CardEffects effects;
};

// What was played.
struct PlayedCard {
    int card = 0;
    ResolutionCase resolutionCase = ResolutionCase::none;
    bool attacksRight = true; // the acting side attacks the right end
    bool computerActs = false;
};

// The direction of the acting side.
struct Dir {
    bool right = true;
    PathName pick(PathName whenRight, PathName whenLeft) const { return right ? whenRight : whenLeft; }
    int pick(int whenRight, int whenLeft) const { return right ? whenRight : whenLeft; }
    PuckZone pick(PuckZone whenRight, PuckZone whenLeft) const { return right ? whenRight : whenLeft; }
    PuckPlace pick(PuckPlace whenRight, PuckPlace whenLeft) const { return right ? whenRight : whenLeft; }
    FaceOffSpot pick(FaceOffSpot whenRight, FaceOffSpot whenLeft) const { return right ? whenRight : whenLeft; }

    PuckZone attackZone() const { return pick(PuckZone::right, PuckZone::left); }
    PuckZone defendedZone() const { return pick(PuckZone::left, PuckZone::right); }
    PuckPlace attackPlace() const { return pick(PuckPlace::right, PuckPlace::left); }
    PuckPlace defendedPlace() const { return pick(PuckPlace::left, PuckPlace::right); }
    FaceOffFlags attackFlag() const {
        return right ? FaceOffFlags{false, false, true} : FaceOffFlags{true, false, false};
    }
    FaceOffFlags defendedFlag() const {
        return right ? FaceOffFlags{true, false, false} : FaceOffFlags{false, false, true};
    }
};

inline constexpr FaceOffFlags noFlag{};
inline constexpr FaceOffFlags centreFlag{false, true, false};

// Where the puck ends up: place, zone and flag together.
enum class End { attack, defended, neutral };

// The branch builds on this: the puck and the flags as the preamble left them.
class Branch {
  public:
    Branch(const PlayedCard& played, const PuckState& puck);

    const PlayedCard& played;
    Dir dir;
    CardOutcome out;

    // The card counts (its `kindCounts` entry), first thing in its branch.
    Branch& count(int card);
    Branch& path(PathName name);
    Branch& icon(int whenRight, int whenLeft) {
        out.icon = dir.pick(whenRight, whenLeft);
        return *this;
    }
    Branch& icon(int both) {
        out.icon = both;
        return *this;
    }
    Branch& shot() {
        out.shot = true;
        return *this;
    }
    // Place, zone and flag of an end (the flags of the other ends clear).
    Branch& to(End end);
    Branch& place(PuckPlace place) {
        out.puck.place = place;
        return *this;
    }
    Branch& zone(PuckZone zone) {
        out.puck.zone = zone;
        return *this;
    }
    Branch& flags(FaceOffFlags f) {
        out.puck.flags = f;
        return *this;
    }
    Branch& spot(FaceOffSpot spot) {
        out.puck.faceOffSpot = spot;
        return *this;
    }

    PuckState& puck() { return out.puck; }
    CardOutcome done() {
        out.branch = true;
        return out;
    }
};

// The zone of a face-off spot; none for a card that is no face-off.
std::optional<PuckZone> zoneOfSpot(FaceOffSpot spot);
// The zone of a place in the rink (the right end → the right zone, loose → the
// neutral zone); none out of the rink or before the opening face-off.
std::optional<PuckZone> zoneOfPlace(PuckPlace place);

// No branch: the puck as the preamble left it.
inline CardOutcome noBranch(const PuckState& puck) {
    CardOutcome none;
    none.puck = puck;
    return none;
}

// The families of cards, each in its own file.
CardOutcome resolveOpenPlay(const PlayedCard& played, const PuckState& puck, Draws& random);
CardOutcome resolveStoppage(const PlayedCard& played, const PuckState& puck, Draws& random);
CardOutcome resolveFaceOff(const PlayedCard& played, const PuckState& puck, Draws& random);
CardOutcome resolveShot(const PlayedCard& played, const PuckState& puck, Draws& random);

// Whether the case table gives the card a branch in this case.
bool hasBranch(int card, ResolutionCase resolutionCase);
// The penalty cards and the penalty shot: the penalties resolve them.
bool isPenaltyFamily(int card);

// The whole resolution of a card in its case, after the preamble has set the
// case's flag: the branch of the case table, or none (`branch` false). The
// penalty family is not resolved here.
CardOutcome resolveCard(const PlayedCard& played, const PuckState& puck, Draws& random);

} // namespace rondor

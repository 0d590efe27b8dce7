#pragma once
// Which resolution a played card goes to: the zone the puck is in, seen from
// the side to play (its offensive, defensive or the neutral zone), and whether
// that side continues its own play ("C") or answers the other side ("B").
//
// The three face-off flags say where the puck is for the next card; they are
// looked at in the order left, centre, right and the last one set wins. With no
// flag set the case of the previous card stands.

#include "core/play_side.h"
#include "core/puck_states.h"

#include <array>

namespace rondor {

// The six cases under their short names.
namespace resolution_cases {
inline constexpr ResolutionCase DefZoneC = ResolutionCase::defZoneFollowUp;
inline constexpr ResolutionCase OffZoneC = ResolutionCase::offZoneFollowUp;
inline constexpr ResolutionCase DefZoneB = ResolutionCase::defZoneAnswer;
inline constexpr ResolutionCase OffZoneB = ResolutionCase::offZoneAnswer;
inline constexpr ResolutionCase NtrZoneC = ResolutionCase::neutralFollowUp;
inline constexpr ResolutionCase NtrZoneB = ResolutionCase::neutralAnswer;
inline constexpr std::array<ResolutionCase, 6> all{DefZoneC, OffZoneC, DefZoneB,
                                                   OffZoneB, NtrZoneC, NtrZoneB};

constexpr bool isOffensive(ResolutionCase c) {
    return c == OffZoneB || c == OffZoneC;
}
constexpr bool isDefensive(ResolutionCase c) {
    return c == DefZoneB || c == DefZoneC;
}
constexpr bool isNeutral(ResolutionCase c) {
    return c == NtrZoneB || c == NtrZoneC;
}
} // namespace resolution_cases

struct FaceOffFlags {
    bool left = false;
    bool centre = false;
    bool right = false;
};

// The case for the side to play (`turnSide`) after the last side to play
// (`lastPlaySide`), in a period of `parity`; `previousCase` when no flag applies.
ResolutionCase resolutionCaseFor(const FaceOffFlags& flags, PlaySide turnSide,
                                 PlaySide lastPlaySide, PeriodParity parity,
                                 ResolutionCase previousCase);

// Where a puck that left the rink comes back: the place of the last flag set in
// the order left, centre, right; `current` when none is set.
PuckPlace outOfRinkReturnPlace(const FaceOffFlags& flags, PuckPlace current);

} // namespace rondor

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
#include <string_view>

namespace rondor {

namespace resolution_cases {
inline constexpr std::string_view DefZoneC = "DefZoneC";
inline constexpr std::string_view OffZoneC = "OffZoneC";
inline constexpr std::string_view DefZoneB = "DefZoneB";
inline constexpr std::string_view OffZoneB = "OffZoneB";
inline constexpr std::string_view NtrZoneC = "NtrZoneC";
inline constexpr std::string_view NtrZoneB = "NtrZoneB";
inline constexpr std::array<std::string_view, 6> all{DefZoneC, OffZoneC, DefZoneB,
                                                     OffZoneB, NtrZoneC, NtrZoneB};

constexpr bool isOffensive(std::string_view c) {
    return c == OffZoneB || c == OffZoneC;
}
constexpr bool isDefensive(std::string_view c) {
    return c == DefZoneB || c == DefZoneC;
}
constexpr bool isNeutral(std::string_view c) {
    return c == NtrZoneB || c == NtrZoneC;
}
} // namespace resolution_cases

// `outOfRinkCause` when the puck did not leave the rink through a dump or a shot.
inline constexpr std::string_view Finis = "Finis";
// `faceOffSpot` for any card but a face-off: no spot applies.
inline constexpr std::string_view NonApp = "NonApp";

struct FaceOffFlags {
    bool left = false;
    bool centre = false;
    bool right = false;
};

// The case for the side to play (`turnSide`) after the last side to play
// (`lastPlaySide`), in a period of `parity`; `previousCase` when no flag applies.
std::string_view resolutionCaseFor(const FaceOffFlags& flags, PlaySide turnSide,
                                   PlaySide lastPlaySide, PeriodParity parity,
                                   std::string_view previousCase);

// Where a puck that left the rink comes back: the place of the last flag set in
// the order left, centre, right; `current` when none is set.
PuckPlace outOfRinkReturnPlace(const FaceOffFlags& flags, PuckPlace current);

} // namespace rondor

/*
 * Streams a side, or a turn's current side, as the same console text `playSideText` gives.
 */
#include "core/play_side.h"

#include <ostream>

namespace rondor {

std::ostream& operator<<(std::ostream& out, PlaySide s) {
    return out << playSideText(s);
}

std::ostream& operator<<(std::ostream& out, const TurnSide& s) {
    return out << playSideText(s.side());
}

} // namespace rondor

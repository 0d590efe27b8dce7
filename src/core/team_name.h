#pragma once
// The player's team name: always exactly eleven characters on the rink, the
// scoreboard and the intermission. Characters are Unicode code points, never
// bytes, so "Étourdis" is eight characters and a name is never cut in the middle
// of a letter.

#include <cstddef>
#include <string>
#include <string_view>

namespace rondor {

inline constexpr std::size_t teamNameLength = 11;

// Whatever the player typed, made into a held team name (UTF-8):
//   - invalid UTF-8 bytes and control characters (C0, DEL, C1) are dropped, so a
//     name can never break a line of text or a label;
//   - a letter typed as base letter + combining accent (acute, grave, circumflex,
//     diaeresis, cedilla, tilde) becomes the one precomposed letter, as the
//     French labels expect;
//   - the result is cut after 11 characters or padded with blanks (U+0020) to 11.
std::string normaliseTeamName(std::string_view utf8);

// The same cleaning without the cut and the padding: what the player typed,
// as the letters a team name is compared by (control characters dropped,
// accents composed).
std::string cleanTypedText(std::string_view utf8);

// Number of code points in a UTF-8 text. A byte that starts no valid sequence
// counts as one, so the length of a broken text is never under-reported.
std::size_t utf8Length(std::string_view utf8);

} // namespace rondor

#pragma once
// Printed values made safe for the console's one-answer-per-line protocol.

#include <string>
#include <string_view>

namespace rondor {

// C0 and C1 control characters, DEL and bytes that are not UTF-8 become "\xHH"
// (the code point for C1 characters, the byte otherwise); everything else is kept.
std::string escapeControls(std::string_view text);

} // namespace rondor

namespace rondor {

// Text as one quoted word of a script, so that any bytes come back exactly:
// `"` and `\` are written `\"` and `\\`, control characters, DEL, C1
// characters and bytes that are not UTF-8 `\xHH` (one a byte); everything else
// (accents, blanks) is kept. "" is the empty text.
std::string quoteText(std::string_view text);
// The text of a word `quoteText` wrote; false when the word is not one (no
// quotes round it, an unknown escape, a bare `"` inside).
bool unquoteText(std::string_view word, std::string& text);

} // namespace rondor

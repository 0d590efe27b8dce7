#pragma once
// Printed values made safe for the console's one-answer-per-line protocol.

#include <string>
#include <string_view>

namespace rondor {

// C0 and C1 control characters, DEL and bytes that are not UTF-8 become "\xHH"
// (the code point for C1 characters, the byte otherwise); everything else is kept.
std::string escapeControls(std::string_view text);

} // namespace rondor

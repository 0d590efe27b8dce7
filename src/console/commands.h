#pragma once
// The console's commands (for the files of src/console only): every command
// form in one table, with its arguments and what it does.

#include "console/addresses.h"

#include <string_view>

namespace rondor::console_detail {

// The next word of `rest` (words are separated by blanks and tabs), leaving
// `rest` just after it; empty at the end of the line.
std::string_view nextWord(std::string_view& rest);

// Runs `command` with the rest of its line. Refuses (BadLine) an unknown command,
// a wrong number of arguments, and whatever the command itself refuses; a refusal
// comes before anything is done.
void runCommand(Context& c, std::string_view command, std::string_view rest);

} // namespace rondor::console_detail

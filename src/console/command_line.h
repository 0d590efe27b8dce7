#pragma once
// The headless driver's command line: its options and the script to run.

#include "console/console.h"

#include <optional>
#include <string>
#include <vector>

namespace rondor {

// The options and the script ("-" or empty for standard input).
struct CommandLine {
    ConsoleOptions options;
    std::string script;
    bool help = false;
    // --autoplay N: the script is the one line "autoplay N".
    std::optional<int> autoplay;
    // --policy P (with --autoplay): how the bot plays (console/autoplay.h), by name.
    std::string policy;
    // --monkey N: the script is the one line "monkey N".
    std::optional<int> monkey;
};

// Reads the arguments after the program name; nullopt with a message when an
// option is unknown or its value malformed.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error);
const char* consoleUsage();

} // namespace rondor

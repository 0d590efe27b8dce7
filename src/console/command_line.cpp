/*
 * Turns the program's arguments into a `CommandLine`, or nullopt with a message when they do not
 * parse. One loop walks the arguments in order. A word that is not an option becomes the script
 * (only one is allowed). "--" ends the options, so every later word is a script even if it starts
 * with a dash. An option takes its value after "=" or from the next argument. Rules between
 * options are checked only after the loop, so the options may come in any order. The number
 * readers accept a value only when `from_chars` consumes the whole text.
 */
#include "console/command_line.h"

#include "console/addresses.h"
#include "console/autoplay.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rondor {

using console_detail::quoted;

const char* consoleUsage() {
    return "usage: rondor-cli [--seed N] [--fast] [--screen WxH] [--second-copy] [--keep-going]\n"
           "                  [--trace-match M] [--data-dir DIR]\n"
           "                  [--autoplay N [--policy P] | --monkey N | SCRIPT]\n"
           "Runs the game in virtual time from a script of commands, one a line\n"
           "(standard input without SCRIPT or with -). A bad line ends the run with\n"
           "exit code 2; with --keep-going it is reported, the run goes on with the\n"
           "next line, and the exit code at the end is 2. --autoplay N plays N whole\n"
           "matches with the bot instead of a script, one JSON line a match; a stuck\n"
           "match or books that do not balance end the run with exit code 1.\n"
           "--policy P chooses how the bot plays: random (the default), first, mates,\n"
           "discard, newcards, keys, impatient or mixed.\n"
           "--monkey N makes N random events a person could make, checking the\n"
           "match's books, stuck sides and timers after each, and prints one JSON\n"
           "line; a failure ends the run with exit code 1.\n"
           "--trace-match M writes the M-th match of autoplay step by step to the\n"
           "error stream: every change of the turn's state, every gesture of the bot\n"
           "(also as the console's command: tools/trace-to-script.py makes it a script).\n"
           "--data-dir DIR keeps the player's record of matches in DIR/bilan.txt\n"
           "(dated by the computer's clock); without it the record is in memory.\n";
}

namespace {

// Unsigned and whole: "", "12a", "-1" and a number too big for 64 bits are all refused; "0" is
// accepted.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// A whole number from 1 (a count of matches, a match's number).
std::optional<int> parseCount(std::string_view text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Counts start at 1: "0" and "-3" are refused, as is anything past the int range.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || n < 1) return std::nullopt;
    return n;
}

// "1024x768": both sides whole and from 1 to 100000 pixels.
std::optional<Screen> parseScreen(std::string_view text) {
    // The first "x" or "X" splits the size: "1024x768" gives 1024 and 768. "1024x" leaves an empty
    // height, which `side` refuses.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto side = [](std::string_view s) -> std::optional<int> {
        int v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || v < 1 || v > 100000)
            return std::nullopt;
        return v;
    };
    const auto w = side(text.substr(0, x));
    const auto h = side(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    Screen s;
    s.widthPixels = *w;
    s.heightPixels = *h;
    return s;
}

} // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine line;
    bool haveScript = false;
    bool optionsEnded = false;
    // Each failure leaves its message only when the caller passed somewhere to put it.
    const auto fail = [&](std::string message) -> std::optional<CommandLine> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is not an option, so it becomes the script, which names standard input.
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (!isOption) {
            // A second word outside the options fails at once instead of replacing the first
            // script.
            if (haveScript)
                return fail("more than one script: " + quoted(line.script) + " and " + quoted(arg));
            line.script = arg;
            haveScript = true;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // "--name value" or "--name=value".
        std::string name = arg;
        std::optional<std::string> value;
        // Splits at the first "=": "--seed=5" gives name "--seed" and value "5". "--seed=" gives
        // an empty value, which the seed reader then refuses.
        if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        // Without an inline value, the next argument is consumed by advancing `i`, whatever it
        // looks like. "--seed -1" thus takes "-1" as the seed and fails, instead of reading "-1"
        // as an option.
        const auto takeValue = [&]() -> std::optional<std::string> {
            if (value) return value;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        const bool flag = name == "--fast" || name == "--second-copy" || name == "--keep-going" ||
                          name == "--help" || name == "-h";
        // Only the flags are refused here; "--fast=1" fails, while an option with a value uses the
        // inline value.
        if (flag && value) return fail(name + " takes no value");
        if (name == "--fast") {
            line.options.fastGame = true;
        } else if (name == "--second-copy") {
            line.options.anotherCopyRunning = true;
        } else if (name == "--keep-going") {
            line.options.keepGoing = true;
        } else if (name == "--help" || name == "-h") {
            line.help = true;
        } else if (name == "--seed") {
            const auto v = takeValue();
            if (!v) return fail("--seed needs a number");
            line.options.seed = parseSeed(*v);
            if (!line.options.seed) return fail("--seed wants a whole number from 0, not " + quoted(*v));
        } else if (name == "--autoplay") {
            const auto v = takeValue();
            if (!v) return fail("--autoplay needs a number of matches");
            const auto n = parseCount(*v);
            if (!n) return fail("--autoplay wants a whole number of matches from 1, not " + quoted(*v));
            line.autoplay = *n;
        } else if (name == "--policy") {
            const auto v = takeValue();
            if (!v) return fail("--policy needs a policy's name");
            // The name is checked against the known policies here but kept as text.
            if (!playPolicyNamed(*v)) return fail("--policy: no policy " + quoted(*v) + " (" + playPolicyList() + ")");
            line.policy = *v;
        } else if (name == "--monkey") {
            const auto v = takeValue();
            if (!v) return fail("--monkey needs a number of events");
            const auto n = parseCount(*v);
            if (!n) return fail("--monkey wants a whole number of events from 1, not " + quoted(*v));
            line.monkey = *n;
        } else if (name == "--trace-match") {
            const auto v = takeValue();
            if (!v) return fail("--trace-match needs a match number");
            const auto n = parseCount(*v);
            if (!n) return fail("--trace-match wants a whole match number from 1, not " + quoted(*v));
            line.options.traceMatch = *n;
        } else if (name == "--data-dir") {
            const auto v = takeValue();
            // An empty folder is refused as well as a missing one: "--data-dir=" fails.
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            line.options.dataDir = *v;
        } else if (name == "--screen") {
            const auto v = takeValue();
            if (!v) return fail("--screen needs a size WxH");
            const auto s = parseScreen(*v);
            if (!s) return fail("--screen wants a size in pixels such as 1024x768, not " + quoted(*v));
            line.options.screen = *s;
        } else {
            // Any other dash word fails here, single-dash ones such as "-x" included.
            return fail("unknown option " + quoted(arg));
        }
    }
    // Autoplay and monkey each stand in for a script, so combining them with a script, or with
    // each other, is refused.
    if (line.autoplay && haveScript) return fail("--autoplay takes no script");
    if (line.monkey && haveScript) return fail("--monkey takes no script");
    if (line.monkey && line.autoplay) return fail("--monkey and --autoplay go in separate runs");
    // A policy without autoplay is refused, since only autoplay uses it.
    if (!line.policy.empty() && !line.autoplay) return fail("--policy goes with --autoplay");
    return line;
}

} // namespace rondor

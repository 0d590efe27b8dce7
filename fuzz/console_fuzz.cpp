// Arbitrary bytes as a console script, run on a fresh session with a fixed seed.
// Whatever the script says, the game must neither crash nor break the rules the
// sanitizers watch, and a script that only does what a person can (no `set`,
// no `call`) must never make a handler throw.
//
// One input must stay quick: the virtual time its `wait` lines ask for is
// capped in total (a longer wait is cut to what is left), and only one `enter`
// (which may wait a virtual minute for the start window), one whole match of
// `autoplay` and twenty `monkey` events (each may wait a virtual minute) are
// allowed. The rest of the script reaches the console
// untouched, bad lines included, and the console keeps going past them.

#include "console/console.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr long long virtualTimeBudgetMs = 60'000;
constexpr long long autoplayMatchBudget = 1;
constexpr long long monkeyEventBudget = 20;

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// The words of a line, split as the console splits them.
std::vector<std::string_view> words(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        std::size_t end = i;
        while (end < line.size() && !isBlank(line[end]))
            ++end;
        if (end > i) out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// A whole number as the console reads it, or -1 when it reads none.
long long wholeNumber(std::string_view word) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size()) return -1;
    return v;
}

struct Filtered {
    std::string script;
    bool personOnly = true; // no `set`, no `call`
};

Filtered filter(std::string_view input) {
    Filtered f;
    long long timeLeft = virtualTimeBudgetMs;
    long long matchesLeft = autoplayMatchBudget;
    long long monkeyEventsLeft = monkeyEventBudget;
    bool entered = false;
    while (!input.empty()) {
        const std::size_t nl = input.find('\n');
        std::string_view line = input.substr(0, nl);
        input.remove_prefix(nl == std::string_view::npos ? input.size() : nl + 1);
        std::string kept(line);
        const auto w = words(line);
        if (!w.empty()) {
            if (w[0] == "set" || w[0] == "call") f.personOnly = false;
            if (w[0] == "wait" && w.size() == 2) {
                const long long ms = wholeNumber(w[1]);
                if (ms > timeLeft) kept = "wait " + std::to_string(timeLeft);
                if (ms >= 0) timeLeft -= std::min(ms, timeLeft);
            }
            if (w[0] == "enter") {
                if (entered) kept = "# enter beyond the budget";
                entered = true;
            }
            if (w[0] == "autoplay" && w.size() == 2) {
                const long long n = wholeNumber(w[1]);
                if (n > matchesLeft) kept = "# autoplay beyond the budget";
                else if (n > 0) matchesLeft -= n;
            }
            if (w[0] == "monkey" && w.size() == 2) {
                const long long n = wholeNumber(w[1]);
                if (n > monkeyEventsLeft) kept = "# monkey beyond the budget";
                else if (n > 0) monkeyEventsLeft -= n;
            }
        }
        f.script += kept;
        f.script += '\n';
    }
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Filtered f = filter(std::string_view(reinterpret_cast<const char*>(data), size));

    rondor::ConsoleOptions options;
    options.seed = 1;
    options.keepGoing = true;
    rondor::ConsoleSession session(options);
    std::istringstream in(f.script);
    std::ostringstream out, err;
    const int code = session.console.runScript(in, out, err);
    if (code == static_cast<int>(rondor::ConsoleStatus::GameFailed) && f.personOnly) {
        std::fprintf(stderr, "a script of a person's gestures made the game fail:\n%s\n--- script ---\n%s",
                     err.str().c_str(), f.script.c_str());
        std::abort();
    }
    return 0;
}

/*
 * Writes each input the person gives as one console command, preceded by a `wait` for the
 * scheduler time gone by since the line before, and reads such a script back into steps stamped
 * with that summed time. `begin` writes the header and `start` and sets the time mark. Each input
 * method builds its command and hands it to `line`, which writes the pending wait, then the
 * command, then flushes. `readRecordedRun` adds up the waits to time each input line, keeps only
 * input commands, and needs a `seed` line.
 */
#include "console/recorder.h"

#include "console/escape.h"
#include "platform/cue_names.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>

namespace rondor {

// Fixed notation with no precision makes `to_chars` give the shortest text that reads back as the
// same double. A value whose text does not fit in 64 characters is written as "0".
std::string twipsWord(double v) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (ec != std::errc{}) return "0";
    return std::string(buffer, end);
}

namespace {

// A control's address is its window's name, a dot, then the control's full name, e.g. "main.ok".
std::string controlAddress(const Control& c) { return c.window().name() + "." + c.fullName(); }

const char* pointerCommand(PointerEvent e) {
    switch (e) {
    case PointerEvent::Down:
        return "pdown";
    case PointerEvent::Move:
        return "pmove";
    case PointerEvent::Up:
        return "pup";
    case PointerEvent::DoubleClick:
        return "pdbl";
    }
    // Reached only for a value outside the enum's four cases.
    return "pmove";
}

// Only Down and Up have their own control commands; every other event is written as "move".
const char* controlPointerCommand(PointerEvent e) {
    switch (e) {
    case PointerEvent::Down:
        return "down";
    case PointerEvent::Up:
        return "up";
    default:
        return "move";
    }
}

} // namespace

ScriptRecorder::ScriptRecorder(Platform& platform, std::ostream& out) : platform_(platform), out_(out) {}

void ScriptRecorder::begin(std::uint64_t seed) {
    const Screen& s = platform_.screen();
    out_ << recordingMark << '\n'
         << "# Replay: rondor-cli FILE (or rondor --replay FILE in the window).\n"
         << "seed " << seed << '\n'
         << "screen " << s.widthPixels << 'x' << s.heightPixels << ' ' << s.displayWidth() << 'x'
         << s.displayHeight() << '\n';
    // Only cues with a positive length get a `cuelength` line, so a reader sees nothing for a cue
    // of length zero.
    for (std::string_view cue : cueNames)
        if (const Millis ms = platform_.cueLength(cue); ms > 0) out_ << "cuelength " << cue << ' ' << ms << '\n';
    // Taking the current time here makes the first input's wait count from `start`.
    last_ = platform_.scheduler().now();
    out_ << "start" << std::endl;
}

// An empty command writes only the pending wait, so the script accounts for the time up to now.
void ScriptRecorder::finish() { line(""); }

void ScriptRecorder::line(const std::string& command) {
    const Millis now = platform_.scheduler().now();
    // A wait is written only when time has moved on, so inputs at the same moment share one wait;
    // last_ 1000 and now 1500 give "wait 500".
    if (now > last_) out_ << "wait " << (now - last_) << '\n';
    last_ = now;
    if (!command.empty()) out_ << command << '\n';
    out_.flush();
}

void ScriptRecorder::pointer(PointerEvent event, const Window& w, double x, double y, int button, int shift) {
    line(std::string(pointerCommand(event)) + " " + w.name() + " " + twipsWord(x) + " " + twipsWord(y) + " " +
         std::to_string(button) + " " + std::to_string(shift));
}

void ScriptRecorder::controlPointer(PointerEvent event, const Control& c, double x, double y, int button) {
    line(std::string(controlPointerCommand(event)) + " " + controlAddress(c) + " " + twipsWord(x) + " " +
         twipsWord(y) + " " + std::to_string(button));
}

void ScriptRecorder::click(const Control& c, int button) {
    // Button 2 is recorded as a right click; any other button number as a plain click.
    line((button == 2 ? "rclick " : "click ") + controlAddress(c));
}

void ScriptRecorder::doubleClick(const Control& c) { line("dblclick " + controlAddress(c)); }

void ScriptRecorder::typeText(const Control& c, const std::string& text) {
    line("typeq " + controlAddress(c) + " " + quoteText(text));
}

void ScriptRecorder::pickItem(const Control& c, int index) {
    line("pick " + controlAddress(c) + " " + std::to_string(index));
}

void ScriptRecorder::focus(const Control& c) { line("focus " + controlAddress(c)); }

void ScriptRecorder::closeBox(const Window& w) { line("close " + w.name()); }

void ScriptRecorder::keyPress(const Window& w, Key key, int shift) {
    (void)shift; // the console's `key` gives none; no key of the game reads it
    line("key " + w.name() + " " + keyName(key));
}

void ScriptRecorder::programClose() { line("leave"); }

// ---- reading it back ----

namespace {

bool isInput(std::string_view command) {
    static constexpr std::string_view inputs[] = {"start", "click", "dblclick", "rclick", "down",  "move",
                                                  "up",    "close", "type",     "typeq",  "pick",  "focus",
                                                  "leave", "key",   "pdown",    "pmove",  "pup",   "pdbl"};
    for (std::string_view i : inputs)
        if (i == command) return true;
    return false;
}

// The whole word must be consumed and non-empty: "12" passes, while "12a" and "" fail.
template <class T> bool number(const std::string& word, T& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return !word.empty() && ec == std::errc{} && end == word.data() + word.size();
}

// Reads "WIDTHxHEIGHT" with both sides positive: "640x480" gives 640 and 480, while "0x480" or
// "640" fail.
bool size(const std::string& word, int& w, int& h) {
    const auto x = word.find('x');
    return x != std::string::npos && number(word.substr(0, x), w) && number(word.substr(x + 1), h) && w > 0 &&
           h > 0;
}

} // namespace

std::optional<RecordedRun> readRecordedRun(std::istream& in, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<RecordedRun> {
        if (error) *error = why;
        return std::nullopt;
    };
    RecordedRun run;
    std::string text;
    // `rfind` starting at position 0 only tests whether the line begins with the mark.
    if (!std::getline(in, text) || text.rfind(recordingMark, 0) != 0)
        return fail("la première ligne n'est pas « " + std::string(recordingMark) + " »");
    Millis at = 0;
    bool haveSeed = false;
    int lineNumber = 1;
    while (std::getline(in, text)) {
        ++lineNumber;
        // Dropping a trailing carriage return lets scripts saved with Windows line ends read the
        // same.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::istringstream words(text);
        std::string command;
        // Blank lines and lines whose first word starts with '#' are skipped.
        if (!(words >> command) || command.front() == '#') continue;
        const auto bad = [&] { return fail("ligne " + std::to_string(lineNumber) + " illisible : " + text); };
        if (command == "seed") {
            std::string n;
            if (!(words >> n) || !number(n, run.seed)) return bad();
            haveSeed = true;
        } else if (command == "screen") {
            std::string game, display;
            words >> game >> display;
            if (!size(game, run.screen.widthPixels, run.screen.heightPixels)) return bad();
            // The display size is optional; the game's size is not.
            if (!display.empty() &&
                !size(display, run.screen.displayWidthPixels, run.screen.displayHeightPixels))
                return bad();
        } else if (command == "cuelength") {
            std::string cue, ms;
            Millis length = 0;
            if (!(words >> cue >> ms) || !isCueName(cue) || !number(ms, length)) return bad();
            run.cueLengths.emplace_back(cue, length);
        } else if (command == "wait") {
            std::string ms;
            Millis d = 0;
            // A negative wait is refused, so step times never go down.
            if (!(words >> ms) || !number(ms, d) || d < 0) return bad();
            at += d;
        } else if (isInput(command)) {
            // Each step keeps its whole line at the time summed so far; commands that are not
            // inputs, such as `state` or `get`, fall through and are dropped.
            run.steps.push_back({at, text});
        }
    }
    // The seed is required; a missing `screen` line leaves the default screen.
    if (!haveSeed) return fail("le fichier ne donne pas la graine (seed)");
    return run;
}

} // namespace rondor

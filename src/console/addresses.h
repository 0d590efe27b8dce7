#pragma once
// What the console's commands share (for the files of src/console only): the
// objects a line may touch, how a line is refused, and how the names and numbers
// a script gives are read: windows, controls, timers and their properties by
// name, whole numbers and twips. The commands themselves are in commands.cpp.

#include "platform/platform.h"
#include "screens/game.h"

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rondor {
class AutoPlayer;
}

namespace rondor::console_detail {

// What every command may touch.
struct Context {
    Game& game;
    Platform& platform;
    VirtualScheduler& clock;
    RecordingSoundPort& sounds;
    bool& started;
    std::ostream& out;
    std::ostream& err;
    // The autoplay bot of the run, made by the first `autoplay`, and whether it
    // found a stuck match or books that did not balance.
    std::unique_ptr<AutoPlayer>& autoPlayer;
    bool& checksFailed;
    int traceMatch; // autoplay's match to trace on `err` (0: none)
};

// A line the console refuses. Thrown only while a line is read and checked,
// before anything is done, so a refused line changes nothing.
class BadLine : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void refuse(const std::string& message);

// "\"text\"", for naming what a script wrote in a message.
std::string quoted(std::string_view s);

// ---- numbers ------------------------------------------------------------------------

// A whole number from lo to hi; `what` names it in the refusal.
long long parseWhole(std::string_view word, long long lo, long long hi, std::string_view what);
// A finite number of twips, fractions allowed.
double parseTwips(std::string_view word, std::string_view what);

// ---- finding things by name ---------------------------------------------------------

// "W.C" → W and C; "W.C.P" → W, C and P.
std::vector<std::string_view> splitDots(std::string_view address);
bool anyEmpty(const std::vector<std::string_view>& parts);

// A loaded window; looking never loads one.
Window& loadedWindow(Context& c, std::string_view name);
// "W.C": a control of a loaded window.
Control& addressedControl(Context& c, std::string_view address);

// Input a person could not give is a bad line; the platform refuses it before
// anything happens, so refusing here leaves nothing partly done.
void expectDelivered(InputResult r, std::string_view gesture, std::string_view address);

// ---- properties ---------------------------------------------------------------------

// "W.P": a property of a window, loaded or not (only `Loaded` and `Visible`
// answer for one that is not).
std::string windowPropertyValue(Context& c, std::string_view windowName, std::string_view property);
// "W.C.P": a property of a control or a timer of a loaded window.
std::string controlPropertyValue(Context& c, std::string_view windowName, std::string_view name,
                                 std::string_view property);

} // namespace rondor::console_detail

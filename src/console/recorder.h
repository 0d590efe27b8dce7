#pragma once
// A player's run as a console script (`rondor --record FILE`): a header that
// sets the run up as the program had it (the seed, the screen the game laid
// itself out on, the length of every cue the game holds for), `start`, then for
// each input the person gave, `wait` for the game's time since the one before
// and the input as the console's command. `rondor-cli FILE` replays it to the
// same state; `state` and `get` lines appended to it check that state.
//
// The same reader serves the window's replay (`rondor --replay FILE`): the
// steps with the game's time at which each runs.

#include "platform/input_recorder.h"
#include "platform/platform.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace rondor {

// The script's first line.
inline constexpr std::string_view recordingMark = "# rondor record";

class ScriptRecorder : public InputRecorder {
  public:
    // Writes to `out`, one line at a time, flushed (a run that crashes keeps
    // what it recorded).
    ScriptRecorder(Platform& platform, std::ostream& out);

    // The header and `start`, at the game's time 0, before the program starts.
    void begin(std::uint64_t seed);
    // The time since the last input, when the program ends (or whenever the
    // script must account for the time gone by).
    void finish();
    // Goes on with a script written before, whose time ends now: the next
    // input waits from here.
    void continueFrom() { last_ = platform_.scheduler().now(); }

    void pointer(PointerEvent event, const Window& w, double x, double y, int button, int shift) override;
    void controlPointer(PointerEvent event, const Control& c, double x, double y, int button) override;
    void click(const Control& c, int button) override;
    void doubleClick(const Control& c) override;
    void typeText(const Control& c, const std::string& text) override;
    void pickItem(const Control& c, int index) override;
    void focus(const Control& c) override;
    void closeBox(const Window& w) override;
    void keyPress(const Window& w, Key key, int shift) override;
    void programClose() override;

  private:
    void line(const std::string& command);

    Platform& platform_;
    std::ostream& out_;
    Millis last_ = 0;
};

// A twips value as the console reads it back exactly: the shortest fixed
// notation that round-trips ("1234.5", "-3").
std::string twipsWord(double v);

// A recorded script read back for the window's replay.
struct RecordedRun {
    std::uint64_t seed = 0;
    Screen screen{};
    std::vector<std::pair<std::string, Millis>> cueLengths;
    struct Step {
        Millis at; // on the game's clock
        std::string line;
    };
    // `start` and the inputs; checks (`state`, `get`, …) are the console's
    // business and are left out.
    std::vector<Step> steps;
};

// Nullopt with a message when `in` is not a recorded script.
std::optional<RecordedRun> readRecordedRun(std::istream& in, std::string* error);

} // namespace rondor

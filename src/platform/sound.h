#pragma once
#include "platform/scheduler.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rondor {

// The two ways the game asks for a cue.
enum class SoundMode : int {
    // Starts at once and returns; a new cue replaces the one playing.
    Async = 1,
    // Plays only when no other cue is playing, and never interrupts one. The
    // game does not go on until the cue has ended: the platform holds the game's
    // timers and its input for the cue's length instead of blocking the one
    // thread, so the window keeps painting and a headless run is not slowed.
    NoStop = 16,
};

// Where cues go: the app plays them with SDL2_mixer from OffSNDSon/ beside the
// program; tests and the console record them.
class SoundPort {
public:
    virtual ~SoundPort() = default;
    // Plays the cue (a bare file name such as "VskSCRS.wav"); true when it plays.
    virtual bool play(const std::string& cue, SoundMode mode) = 0;
    // How long the cue lasts, in milliseconds (0 when unknown or silent).
    virtual Millis lengthOf(const std::string& cue) const { (void)cue; return 0; }
};

// Plays nothing; remembers every request, oldest first. Nothing is ever busy,
// so a no-stop request is always recorded and never holds the game.
class RecordingSoundPort : public SoundPort {
public:
    bool play(const std::string& cue, SoundMode mode) override {
        played_.emplace_back(cue, mode);
        return true;
    }
    const std::vector<std::pair<std::string, SoundMode>>& played() const { return played_; }
    // The cues since the last take(), and forget them.
    std::vector<std::string> take();
    void clear() { played_.clear(); }

private:
    std::vector<std::pair<std::string, SoundMode>> played_;
};

// A cue name as the game may write it ("\OffSNDSon\VskDscrd.wav") reduced to
// its bare file name ("VskDscrd.wav"); the folder is the player's business.
std::string bareCueName(std::string_view requested);

} // namespace rondor

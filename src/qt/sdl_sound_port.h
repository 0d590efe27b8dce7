#pragma once
// The game's cues through SDL2_mixer, opened at run time when the sound starts
// (the program's first frame does not wait for it): every cue of the fixed
// list is read once then from the OffSNDSon folder beside the program, and played on one
// channel, the way the game's single-sound player works: an asynchronous cue
// halts the one playing and starts; a no-stop cue starts only when nothing
// plays. Muted, without an audio device, or without the folder or a file, the
// port plays nothing, says nothing and changes nothing else.

#include "platform/sound.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace rondor::qt {

class SdlSoundPort : public SoundPort {
  public:
    // Starts at once unless `startNow` is false; then `start()` does, later,
    // or the first cue played. A muted port never opens the device and knows
    // no lengths (a second copy of the program, which only says so and ends).
    SdlSoundPort(const std::filesystem::path& cueFolder, bool mute, bool startNow = true);
    // Opens the device and reads the cues (once); until then nothing plays.
    void start();
    ~SdlSoundPort() override;
    SdlSoundPort(const SdlSoundPort&) = delete;
    SdlSoundPort& operator=(const SdlSoundPort&) = delete;

    bool play(const std::string& cue, SoundMode mode) override;
    // The device's channel is playing (the game judges that on its own clock).
    bool busy() const;
    // From the file's header, read when the port is made (0 when muted): the
    // same before the device opens, without a device, and in a replay.
    Millis lengthOf(const std::string& cue) const override;

    // Halts the cue, frees the cues, closes the device and quits SDL; run
    // before Qt tears down. Safe to call twice.
    void shutdown();

    bool audioOpen() const { return open_; }
    std::size_t loadedCues() const { return chunks_.size(); }

    // A name the game may ask for: a bare file name of the fixed cue list.
    static bool isKnownCue(std::string_view name);

  private:
    std::filesystem::path cueFolder_;
    bool mute_ = false;
    bool started_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<std::string, Millis, std::less<>> lengths_;
    bool sdlStarted_ = false;
    bool open_ = false;
};

} // namespace rondor::qt

#include "qt/sdl_sound_port.h"

#include "platform/cue_names.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <system_error>

extern "C" {
static void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}
}

namespace rondor::qt {

namespace {

constexpr int cueChannel = 0;

// On a machine without a sound card, ALSA writes its configuration errors
// straight to the terminal while SDL looks for a device. Nothing is wrong for
// the game (it simply plays nothing), so the library is told to keep quiet.
// SDL loads the same shared library, so the handler set here is the one it uses.
void quietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&quietAlsaError);
}

} // namespace

bool SdlSoundPort::isKnownCue(std::string_view name) {
    return std::find(cueNames.begin(), cueNames.end(), name) != cueNames.end();
}

SdlSoundPort::SdlSoundPort(const std::filesystem::path& cueFolder, bool mute) {
    if (mute) return;
    std::error_code ec;
    if (!std::filesystem::is_directory(cueFolder, ec)) return; // nothing to play: leave the device alone
    // SDL must not take over the program's signals; Qt has them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Rondor");
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return; // no audio here (CI, SSH): silent
    sdlStarted_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
    open_ = true;
    Mix_AllocateChannels(1);
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency_, &format, &channels) != 0)
        bytesPerFrame_ = channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    for (std::string_view name : cueNames) {
        const std::filesystem::path file = cueFolder / std::filesystem::path(std::string(name));
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        if (Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str())) chunks_.emplace(std::string(name), chunk);
    }
}

SdlSoundPort::~SdlSoundPort() {
    shutdown();
}

void SdlSoundPort::shutdown() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_)
            Mix_FreeChunk(chunk);
        chunks_.clear();
        Mix_CloseAudio();
        open_ = false;
    }
    if (sdlStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_Quit();
        sdlStarted_ = false;
    }
}

bool SdlSoundPort::play(const std::string& cue, SoundMode mode) {
    if (!open_ || !isKnownCue(cue)) return false;
    auto it = chunks_.find(cue);
    if (it == chunks_.end()) return false;
    if (mode == SoundMode::NoStop) {
        if (Mix_Playing(cueChannel)) return false; // never interrupts
    } else {
        Mix_HaltChannel(cueChannel); // a new cue replaces the one playing
    }
    return Mix_PlayChannel(cueChannel, it->second, 0) == cueChannel;
}

bool SdlSoundPort::busy() const {
    return open_ && Mix_Playing(cueChannel) != 0;
}

Millis SdlSoundPort::lengthOf(const std::string& cue) const {
    auto it = chunks_.find(cue);
    if (it == chunks_.end() || frequency_ <= 0 || bytesPerFrame_ <= 0) return 0;
    return Millis(it->second->alen) * 1000 / (Millis(frequency_) * bytesPerFrame_);
}

} // namespace rondor::qt

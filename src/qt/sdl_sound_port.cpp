#include "qt/sdl_sound_port.h"

#include "platform/cue_names.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>

extern "C" {
static void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}
}

namespace rondor::qt {

namespace {

constexpr int cueChannel = 0;

// SDL2_mixer and SDL2 are opened when the sound starts, not when the program
// loads: they bring some forty libraries (every codec the mixer can read),
// which cost the start of the program a third of its time before its first
// frame, for cues that are all plain WAV files and first heard seconds later.
struct Mixer {
    void* library = nullptr;
    SDL_bool (*SetHint)(const char*, const char*) = nullptr;
    int (*InitSubSystem)(Uint32) = nullptr;
    void (*QuitSubSystem)(Uint32) = nullptr;
    void (*Quit)() = nullptr;
    SDL_RWops* (*RWFromFile)(const char*, const char*) = nullptr;
    int (*OpenAudio)(int, Uint16, int, int) = nullptr;
    int (*AllocateChannels)(int) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
    int (*HaltChannel)(int) = nullptr;
    void (*FreeChunk)(Mix_Chunk*) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    int (*Playing)(int) = nullptr;

    // Null when the library or one of its functions is missing: no sound.
    static const Mixer* get() {
        static const Mixer mixer = open();
        return mixer.library ? &mixer : nullptr;
    }

  private:
    template <class F> static bool find(void* lib, F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(lib, name));
        return f != nullptr;
    }
    static Mixer open() {
        Mixer m;
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return m;
        // dlsym on the mixer's handle also finds SDL2's functions: SDL2 came
        // with it as its dependency.
        const bool all = find(lib, m.SetHint, "SDL_SetHint") && find(lib, m.InitSubSystem, "SDL_InitSubSystem") &&
                         find(lib, m.QuitSubSystem, "SDL_QuitSubSystem") && find(lib, m.Quit, "SDL_Quit") &&
                         find(lib, m.RWFromFile, "SDL_RWFromFile") && find(lib, m.OpenAudio, "Mix_OpenAudio") &&
                         find(lib, m.AllocateChannels, "Mix_AllocateChannels") &&
                         find(lib, m.LoadWAV_RW, "Mix_LoadWAV_RW") &&
                         find(lib, m.HaltChannel, "Mix_HaltChannel") && find(lib, m.FreeChunk, "Mix_FreeChunk") &&
                         find(lib, m.CloseAudio, "Mix_CloseAudio") &&
                         find(lib, m.PlayChannelTimed, "Mix_PlayChannelTimed") && find(lib, m.Playing, "Mix_Playing");
        if (all) m.library = lib; // kept open for the program's life
        return m;
    }
};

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

// How long a WAV file plays, from its header alone (its data's bytes over its
// bytes a second); 0 when the file is missing or not a WAV file.
Millis wavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE")
        return 0;
    const auto word = [](const char* b, int n) {
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(b[i]);
        return v;
    };
    std::uint32_t bytesPerSecond = 0;
    char head[8];
    while (in.read(head, 8)) {
        const std::uint32_t size = word(head + 4, 4);
        const std::string_view id(head, 4);
        if (id == "fmt ") {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return 0;
            bytesPerSecond = word(fmt + 8, 4);
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            return bytesPerSecond > 0 ? Millis(size) * 1000 / bytesPerSecond : 0;
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return 0;
}

} // namespace

bool SdlSoundPort::isKnownCue(std::string_view name) {
    return std::find(cueNames.begin(), cueNames.end(), name) != cueNames.end();
}

SdlSoundPort::SdlSoundPort(const std::filesystem::path& cueFolder, bool mute, bool startNow)
    : cueFolder_(cueFolder), mute_(mute) {
    // The lengths are known from the files at once, whether the device opens
    // or not, and never change: the game's holds do not wait for the device.
    if (!mute_)
        for (std::string_view name : cueNames)
            if (const Millis ms = wavLength(cueFolder_ / std::filesystem::path(std::string(name))); ms > 0)
                lengths_.emplace(std::string(name), ms);
    if (startNow) start();
}

void SdlSoundPort::start() {
    if (started_) return;
    started_ = true;
    if (mute_) return;
    std::error_code ec;
    if (!std::filesystem::is_directory(cueFolder_, ec)) return; // nothing to play: leave the device alone
    const Mixer* mix = Mixer::get();
    if (!mix) return; // no mixer library: silent
    // SDL must not take over the program's signals; Qt has them.
    mix->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    mix->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Rondor");
    quietAlsa();
    if (mix->InitSubSystem(SDL_INIT_AUDIO) != 0) return; // no audio here (CI, SSH): silent
    sdlStarted_ = true;
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
    open_ = true;
    mix->AllocateChannels(1);
    for (std::string_view name : cueNames) {
        const std::filesystem::path file = cueFolder_ / std::filesystem::path(std::string(name));
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        if (Mix_Chunk* chunk = mix->LoadWAV_RW(mix->RWFromFile(file.string().c_str(), "rb"), 1))
            chunks_.emplace(std::string(name), chunk);
    }
}

SdlSoundPort::~SdlSoundPort() {
    shutdown();
}

void SdlSoundPort::shutdown() {
    if (!open_ && !sdlStarted_) return; // never started: nothing to close (and nothing to load)
    const Mixer* mix = Mixer::get();
    if (open_ && mix) {
        mix->HaltChannel(-1);
        for (auto& [name, chunk] : chunks_)
            mix->FreeChunk(chunk);
        chunks_.clear();
        mix->CloseAudio();
        open_ = false;
    }
    if (sdlStarted_ && mix) {
        mix->QuitSubSystem(SDL_INIT_AUDIO);
        mix->Quit();
        sdlStarted_ = false;
    }
}

bool SdlSoundPort::play(const std::string& cue, SoundMode mode) {
    // A run started without sound opens the device at its first cue heard.
    if (!started_) start();
    if (!open_ || !isKnownCue(cue)) return false;
    auto it = chunks_.find(cue);
    if (it == chunks_.end()) return false;
    const Mixer& mix = *Mixer::get();
    if (mode == SoundMode::NoStop) {
        if (mix.Playing(cueChannel)) return false; // never interrupts
    } else {
        mix.HaltChannel(cueChannel); // a new cue replaces the one playing
    }
    return mix.PlayChannelTimed(cueChannel, it->second, 0, -1) == cueChannel;
}

bool SdlSoundPort::busy() const {
    return open_ && Mixer::get()->Playing(cueChannel) != 0;
}

Millis SdlSoundPort::lengthOf(const std::string& cue) const {
    auto it = lengths_.find(cue);
    return it == lengths_.end() ? 0 : it->second;
}

} // namespace rondor::qt

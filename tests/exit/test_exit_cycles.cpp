// The real program started and quit many times: every run must end by itself
// with exit code 0 within its time, and say nothing alarming on its way out
// (no error, no sanitizer report). The runs quit at different moments of the
// start window's loading, with and without the sound, a few leaving a picture.

#include "qt/sdl_sound_port.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One run of the program: how it is started and what it left behind.
struct ProgramRun {
    int quitAfterMs = 500;
    bool mute = true;
    bool screenshot = false;
    // Set when it ran:
    pid_t pid = -1;
    fs::path errFile, outFile, picture;
    std::chrono::steady_clock::time_point started;
    bool ended = false, hung = false;
    int status = 0;
};

fs::path scratchFolder() {
    const fs::path dir = fs::temp_directory_path() / ("rondor-exit-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The environment of the child: ours, with `audioDriver` for SDL (none: SDL's own choice).
std::vector<std::string> childEnvironment(const char* audioDriver) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("SDL_AUDIODRIVER=", 0) != 0) env.emplace_back(*e);
    if (audioDriver) env.push_back(std::string("SDL_AUDIODRIVER=") + audioDriver);
    if (!std::getenv("QT_QPA_PLATFORM")) env.emplace_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

void spawn(ProgramRun& run, const fs::path& dir, int index, const char* audioDriver) {
    run.errFile = dir / ("run" + std::to_string(index) + ".err");
    run.outFile = dir / ("run" + std::to_string(index) + ".out");
    std::vector<std::string> args{RONDOR_APP, "--seed", std::to_string(index + 1), "--quit-after",
                                  std::to_string(run.quitAfterMs)};
    if (run.mute) args.emplace_back("--mute");
    if (run.screenshot) {
        run.picture = dir / ("run" + std::to_string(index) + ".png");
        args.emplace_back("--screenshot");
        args.push_back(run.picture.string());
    }
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = childEnvironment(audioDriver);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, run.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, run.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    run.started = std::chrono::steady_clock::now();
    const int rc = posix_spawn(&run.pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    ASSERT_EQ(rc, 0) << "cannot start " << argv[0];
}

// Long enough for a sanitizer build of the program on a busy machine.
constexpr auto runLimit = 60s;

// Waits for every run of `runs`, killing one that outlives its limit.
void awaitAll(std::vector<ProgramRun*>& runs) {
    for (;;) {
        bool waiting = false;
        for (ProgramRun* run : runs) {
            if (run->ended || run->pid < 0) continue;
            int status = 0;
            if (::waitpid(run->pid, &status, WNOHANG) == run->pid) {
                run->ended = true;
                run->status = status;
            } else if (std::chrono::steady_clock::now() - run->started > runLimit) {
                ::kill(run->pid, SIGKILL);
                ::waitpid(run->pid, &status, 0);
                run->ended = run->hung = true;
                run->status = status;
            } else {
                waiting = true;
            }
        }
        if (!waiting) return;
        std::this_thread::sleep_for(20ms);
    }
}

// Everything wrong with one ended run, or nothing.
std::string trouble(const ProgramRun& run) {
    std::ostringstream why;
    if (run.hung) why << "did not end within " << runLimit.count() << " s; ";
    else if (WIFSIGNALED(run.status)) why << "killed by signal " << WTERMSIG(run.status) << "; ";
    else if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0)
        why << "exit code " << WEXITSTATUS(run.status) << "; ";
    const std::string err = readAll(run.errFile) + readAll(run.outFile);
    for (const char* alarm : {"ERROR", "LeakSanitizer", "AddressSanitizer", "runtime error:", "terminate called"})
        if (err.find(alarm) != std::string::npos) why << "said " << alarm << "; ";
    if (run.screenshot && !run.hung && (!fs::exists(run.picture) || fs::file_size(run.picture) == 0))
        why << "left no picture; ";
    if (!why.str().empty()) why << "its output:\n" << err;
    return why.str();
}

std::string describe(const ProgramRun& run) {
    return "quit after " + std::to_string(run.quitAfterMs) + " ms" + (run.mute ? ", muted" : ", with sound") +
           (run.screenshot ? ", with a picture" : "");
}

TEST(ExitCycles, TwentyStartsEachEndCleanly) {
    const fs::path dir = scratchFolder();
    // From barely started (the start window's pictures still loading) to well
    // into it; every other run with the sound on the dummy device, every fifth
    // leaving a picture. Four at a time.
    std::vector<ProgramRun> runs(20);
    for (int i = 0; i < 20; ++i) {
        runs[i].quitAfterMs = 300 + (i * 263) % 501;
        runs[i].mute = i % 2 == 0;
        runs[i].screenshot = i % 5 == 4;
    }
    constexpr std::size_t together = 4;
    for (std::size_t first = 0; first < runs.size(); first += together) {
        std::vector<ProgramRun*> wave;
        for (std::size_t i = first; i < std::min(runs.size(), first + together); ++i) {
            spawn(runs[i], dir, static_cast<int>(i), "dummy");
            wave.push_back(&runs[i]);
        }
        awaitAll(wave);
    }
    int clean = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string why = trouble(runs[i]);
        EXPECT_EQ(why, "") << "run " << i << " (" << describe(runs[i]) << ")";
        clean += why.empty();
    }
    EXPECT_EQ(clean, 20);
    fs::remove_all(dir);
}

// The real audio device, where there is one: SDL is asked here first, by the
// program's own sound port.
TEST(ExitCycles, OneRunWithTheRealSoundDevice) {
    ::unsetenv("SDL_AUDIODRIVER");
    bool device = false;
    {
        rondor::qt::SdlSoundPort probe(RONDOR_CUE_DIR, false);
        device = probe.audioOpen();
    }
    if (!device) GTEST_SKIP() << "SDL reports no audio device here: the run with the sound on is skipped";
    const fs::path dir = scratchFolder();
    ProgramRun run;
    run.quitAfterMs = 800;
    run.mute = false;
    spawn(run, dir, 0, nullptr);
    std::vector<ProgramRun*> one{&run};
    awaitAll(one);
    EXPECT_EQ(trouble(run), "");
    fs::remove_all(dir);
}

} // namespace

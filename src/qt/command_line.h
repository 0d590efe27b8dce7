#pragma once
// The program's command line:
//   rondor [--seed N] [--mute] [--fullscreen] [--demo] [--contact-sheet FILE.png] [--icons FOLDER]
//          [--help] [--version]
// and, for development and the skin's checks, --screenshot FILE.png with
// --quit-after MS (grab the window after MS milliseconds of real time, then quit),
// and --autoplay (the autoplay bot plays the match with mouse events on the window).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rondor::qt {

struct CommandLine {
    std::optional<std::uint64_t> seed;
    bool mute = false;
    bool fullscreen = false;
    bool demo = false;
    bool autoplay = false; // development: the autoplay bot plays with the mouse
    bool help = false;
    bool dataFolders = false; // --data-folders: say where the cues and pages are, then stop
    bool version = false;
    std::string contactSheet;
    std::string iconFolder; // --icons: the program's icon in every size, then stop
    std::string screenshot;
    std::string recordFile; // --record: the run as a console script
    std::string replayFile; // --replay: a recorded run, played in the window
    std::optional<int> quitAfterMs;
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error; // empty when the line made sense
    bool ok() const { return error.empty(); }
};

// `args` without the program's own name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

std::string usageText();

} // namespace rondor::qt

// soundgen <folder>: synthesises every sound cue of the game as a WAV file into <folder>.
// Run by the build; the same sources always give the same bytes.
#include "cues.h"
#include "wav.h"

#include <filesystem>
#include <iostream>
#include <system_error>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "usage: soundgen <output folder>\n"
                     "Writes the game's "
                  << soundgen::recipes().size()
                  << " sound cues (16-bit mono WAV) into the folder, creating it.\n";
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        std::cerr << "soundgen: cannot create the folder " << folder << (ec ? ": " + ec.message() : "")
                  << '\n';
        return 1;
    }
    for (const soundgen::Recipe& recipe : soundgen::recipes()) {
        const fs::path file = folder / recipe.name;
        if (!soundgen::writeFile(file, soundgen::wavBytes(soundgen::toPcm(soundgen::render(recipe))))) {
            std::cerr << "soundgen: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}

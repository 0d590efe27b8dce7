// The synthesised sound cues: every cue the game names is a clean, playable WAV file, and the
// synthesiser gives the same bytes every time it runs.
#include "platform/cue_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder holding the built cues, as the build defines it.
const fs::path kCueDir = RONDOR_CUE_DIR;
// The build puts soundgen in the build root, the folder that holds OffSNDSon/.
const fs::path kSoundgen = fs::path(RONDOR_CUE_DIR).parent_path() / "soundgen";

// Reads the whole file as raw bytes; a file that cannot be opened reads as empty.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian: bytes 24 08 00 00 give 0x0824, which is 2084. The top byte is widened to 32 bits
// before its 24-bit shift, so a byte of 0x80 or more does not land in int's sign bit. The caller
// must keep at + 3 inside the vector.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// The two-byte form of le32. Callers reinterpret the result as signed for samples.
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// rate stays 0 and samples stays empty for a file that failed to parse.
struct Wav {
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
};

// Walks the RIFF chunks the way a strict player does; any inconsistency is reported in `error`.
Wav parseWav(const std::vector<std::uint8_t>& b, std::string& error) {
    Wav wav;
    // Records the reason and returns an empty Wav. Callers tell success by an empty error string,
    // not by the returned value.
    auto fail = [&](const std::string& why) {
        error = why;
        return Wav{};
    };
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return fail("not a RIFF/WAVE file");
    // The RIFF size counts everything after the file's first 8 bytes: the "RIFF" id and the size
    // field itself.
    if (le32(b, 4) != b.size() - 8) return fail("RIFF size does not match the file size");
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    while (at < b.size()) {
        // Each chunk starts with an 8-byte header, a 4-byte id and a 4-byte size, and its body
        // follows.
        if (at + 8 > b.size()) return fail("truncated chunk header");
        const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const std::uint32_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) return fail("chunk '" + id + "' runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16) return fail("format chunk too short");
            const std::uint16_t format = le16(b, body), channels = le16(b, body + 2);
            const std::uint32_t rate = le32(b, body + 4), byteRate = le32(b, body + 8);
            const std::uint16_t blockAlign = le16(b, body + 12), bits = le16(b, body + 14);
            if (format != 1) return fail("not PCM");
            if (channels != 1) return fail("not mono");
            if (bits != 16) return fail("not 16-bit");
            if (rate != 22050 && rate != 44100) return fail("rate " + std::to_string(rate));
            // Mono 16-bit audio takes 2 bytes per frame, so 22050 Hz needs a byte rate of 44100.
            if (blockAlign != 2 || byteRate != rate * 2) return fail("block align or byte rate inconsistent");
            wav.rate = rate;
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk can be read only once the sample format is known.
            if (!haveFormat) return fail("data chunk before the format chunk");
            if (size % 2 != 0) return fail("odd data size");
            for (std::size_t i = body; i < body + size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(le16(b, i)));
            haveData = true;
        }
        // A chunk with an odd size is followed by one pad byte: a size of 5 with its body at 20
        // puts the next header at 26.
        at = body + size + (size & 1);
    }
    // A final odd-sized chunk with no pad byte leaves at one past the end, so it fails here.
    if (at != b.size()) return fail("chunks do not end with the file");
    if (!haveFormat || !haveData) return fail("missing format or data chunk");
    return wav;
}

// Builds a test name from the cue's file name up to its first dot, turning every non-alphanumeric
// character into '_', so "VskBS.wav" gives "VskBS".
std::string testName(const ::testing::TestParamInfo<std::string_view>& info) {
    std::string name(info.param.substr(0, info.param.find('.')));
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class EveryCue : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EveryCue, IsACleanShortMonoPcmFile) {
    const fs::path path = kCueDir / std::string(GetParam());
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    std::string error;
    const Wav wav = parseWav(readBytes(path), error);
    ASSERT_TRUE(error.empty()) << path << ": " << error;
    const auto& s = wav.samples;
    ASSERT_FALSE(s.empty());

    // For example, 22050 samples at 22050 Hz last 1 second.
    const double seconds = static_cast<double>(s.size()) / wav.rate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 3.0);

    int peak = 0;
    double energy = 0.0;
    for (std::int16_t v : s) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
        energy += static_cast<double>(v) * v;
    }
    // A peak of 29205 is about -1 dBFS; staying above -2 dBFS needs a peak over about 26028.
    const double peakDb = 20.0 * std::log10(peak / 32768.0);
    // The mean square taken against full scale squared. -40 dB is an RMS of about 1% of full
    // scale, some 328.
    const double rmsDb = 10.0 * std::log10(energy / static_cast<double>(s.size()) / (32768.0 * 32768.0));
    // Normalised to about -1 dBFS, with no sample at full scale: nothing clips.
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peakDb, -2.0);
    EXPECT_GT(rmsDb, -40.0) << "too quiet to be heard";

    // Starts and ends at rest, so playback neither clicks on nor clicks off.
    EXPECT_LE(std::abs(static_cast<int>(s.front())), 100);
    EXPECT_LE(std::abs(static_cast<int>(s.back())), 100);
}

// One test per cue name, each named by testName.
INSTANTIATE_TEST_SUITE_P(Cues, EveryCue, ::testing::ValuesIn(rondor::cueNames), testName);

TEST(Cues, NamesAreDistinctWavFiles) {
    std::set<std::string_view> seen;
    for (std::string_view name : rondor::cueNames) {
        EXPECT_TRUE(name.starts_with("Vsk") && name.ends_with(".wav")) << name;
        EXPECT_TRUE(seen.insert(name).second) << "listed twice: " << name;
    }
}

TEST(Cues, NoTwoCuesSoundTheSame) {
    // Keyed by the samples alone, so two files with different headers but identical sound still
    // collide.
    std::map<std::vector<std::int16_t>, std::string_view> bySamples;
    for (std::string_view name : rondor::cueNames) {
        std::string error;
        Wav wav = parseWav(readBytes(kCueDir / std::string(name)), error);
        ASSERT_TRUE(error.empty()) << name << ": " << error;
        const auto [it, fresh] = bySamples.emplace(std::move(wav.samples), name);
        EXPECT_TRUE(fresh) << name << " is a copy of " << it->second;
    }
}

// Runs soundgen through the shell and gives its exit code (-1 if it did not exit normally).
int runSoundgen(const std::string& arguments) {
    // Single quotes keep a path with spaces as one shell word. stderr is discarded so that
    // expected failures stay quiet.
    const std::string command = "'" + kSoundgen.string() + "' " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    // system returns -1 when no shell could run, and a child that did not exit normally also gives
    // -1 here.
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ScratchFolder {
  public:
    // Named by process id, so concurrent test processes get different folders. Any folder left
    // with that name is removed first; the folder itself is not created here.
    ScratchFolder() : path_(fs::temp_directory_path() / ("rondor_cues_" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
    }
    // The error_code overload keeps the destructor from throwing when removal fails.
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

TEST(Soundgen, RunningAgainGivesTheSameBytes) {
    ASSERT_TRUE(fs::is_regular_file(kSoundgen)) << kSoundgen;
    ScratchFolder scratch;
    const fs::path out = scratch.path() / "OffSNDSon"; // a folder that does not exist yet
    // soundgen is given a folder that does not exist yet, so it must create it.
    ASSERT_EQ(runSoundgen("'" + out.string() + "'"), 0);

    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(out))
        written.insert(entry.path().filename().string());
    const std::set<std::string> expected(rondor::cueNames.begin(), rondor::cueNames.end());
    // The written files must be exactly the listed cues, with no extras.
    EXPECT_EQ(written, expected);

    for (std::string_view name : rondor::cueNames) {
        const auto again = readBytes(out / std::string(name));
        const auto built = readBytes(kCueDir / std::string(name));
        EXPECT_FALSE(again.empty()) << name;
        // Each cue must match the copy the build made, byte for byte.
        EXPECT_TRUE(again == built) << name << " differs from the build's copy";
    }
}

TEST(Soundgen, BadArgumentsExitWithTwo) {
    ASSERT_TRUE(fs::is_regular_file(kSoundgen)) << kSoundgen;
    // No argument, an empty argument and two arguments each exit with 2.
    EXPECT_EQ(runSoundgen(""), 2);
    EXPECT_EQ(runSoundgen("''"), 2);
    EXPECT_EQ(runSoundgen("/tmp/a /tmp/b"), 2);
}

TEST(Soundgen, UnwritableFolderExitsWithOne) {
    ASSERT_TRUE(fs::is_regular_file(kSoundgen)) << kSoundgen;
    ScratchFolder scratch;
    fs::create_directories(scratch.path());
    const fs::path blocker = scratch.path() / "a_file";
    // The temporary stream writes and closes at the end of this statement, leaving a regular file
    // where soundgen would need a folder.
    std::ofstream(blocker) << "not a folder";
    // The output path lies under a regular file, so it cannot be created, and soundgen exits with
    // 1.
    EXPECT_EQ(runSoundgen("'" + (blocker / "OffSNDSon").string() + "'"), 1);
}

} // namespace

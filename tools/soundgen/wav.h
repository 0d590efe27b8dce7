#pragma once
// From a synthesised signal to the bytes of a cue file.
#include "dsp.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

// Peak level of every cue: -1 dBFS leaves room for the player's resampler without clipping.
inline constexpr double kPeakLevel = 0.891250938; // 10^(-1/20)

// Removes any DC offset, fades the ends in and out so playback starts and stops without a click,
// scales the peak to kPeakLevel and rounds to 16-bit samples.
std::vector<std::int16_t> toPcm(Signal s);

// A canonical RIFF/WAVE file: PCM, 16-bit, mono, kRate samples a second.
std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& pcm);

// Writes the file; false when it cannot be written completely.
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace soundgen

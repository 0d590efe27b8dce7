#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace soundgen {

std::vector<std::int16_t> toPcm(Signal s) {
    // DC blocker: a one-pole high-pass at about 10 Hz.
    double xPrev = 0.0, yPrev = 0.0;
    const double r = 1.0 - kTwoPi * 10.0 / kRate;
    for (double& x : s) {
        const double y = x - xPrev + r * yPrev;
        xPrev = x;
        yPrev = y;
        x = y;
    }
    // Raised-cosine fades that start and end exactly at zero. The fade-out is longer so that a
    // reverberation tail cut by the cue's length dies away instead of stopping dead.
    const std::size_t n = s.size();
    const std::size_t fadeIn = std::min(n / 2, toSamples(0.003));
    const std::size_t fadeOut =
        std::min(n / 2, std::max(toSamples(0.005), std::min(toSamples(0.06), n * 15 / 100)));
    for (std::size_t i = 0; i < fadeIn; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        s[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / fadeOut);
    normalise(s, kPeakLevel);

    std::vector<std::int16_t> pcm(n);
    for (std::size_t i = 0; i < n; ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp(std::lround(s[i] * 32767.0), -32767L, 32767L));
    return pcm;
}

namespace {
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
void tag(std::vector<std::uint8_t>& out, const char (&four)[5]) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(four[i]));
}
} // namespace

std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& pcm) {
    const auto dataSize = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    tag(out, "RIFF");
    put32(out, 36 + dataSize);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, 16);        // size of the format chunk
    put16(out, 1);         // PCM
    put16(out, 1);         // mono
    put32(out, kRate);     // samples a second
    put32(out, kRate * 2); // bytes a second
    put16(out, 2);         // bytes a sample frame
    put16(out, 16);        // bits a sample
    tag(out, "data");
    put32(out, dataSize);
    for (std::int16_t v : pcm)
        put16(out, static_cast<std::uint16_t>(v));
    return out;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    f.close();
    return !f.fail();
}

} // namespace soundgen

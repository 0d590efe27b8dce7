/*
 * Measures how long timer ticks take to reach the screen. tickShown records the start time of the
 * first pump still waiting; ticks after it, before the next repaint, are ignored, and framePainted
 * turns the wait into one sample in nanoseconds. figures sorts a copy of the samples and derives
 * nearest-rank percentiles, the longest frame and the count over 16 ms; report formats them, and
 * write saves the report to the file.
 */
#include "qt/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace rondor::qt {

FrameTimes::FrameTimes() { clock_.start(); }

// An empty variable counts the same as an unset one.
std::unique_ptr<FrameTimes> FrameTimes::fromEnvironment(std::string* file) {
    const char* name = std::getenv("RONDOR_FRAME_TIMES");
    if (!name || !*name) return nullptr;
    if (file) *file = name;
    return std::make_unique<FrameTimes>();
}

void FrameTimes::tickShown(std::int64_t startNs) {
    if (!waiting_) waiting_ = startNs;
}

// A repaint with no tick waiting records nothing.
void FrameTimes::framePainted() {
    if (!waiting_) return;
    framesNs_.push_back(now() - *waiting_);
    waiting_.reset();
}

FrameTimes::Figures FrameTimes::figures() const {
    Figures f;
    f.frames = framesNs_.size();
    if (framesNs_.empty()) return f;
    std::vector<std::int64_t> sorted = framesNs_;
    std::sort(sorted.begin(), sorted.end());
    // The nearest-rank percentile: the smallest time that p % of the frames do not exceed.
    const auto rank = [&](double p) {
        const auto n = static_cast<std::size_t>(std::ceil(p / 100.0 * double(sorted.size())));
        return double(sorted[std::clamp<std::size_t>(n, 1, sorted.size()) - 1]) / 1e6;
    };
    f.medianMs = rank(50);
    f.p99Ms = rank(99);
    f.longestMs = double(sorted.back()) / 1e6;
    // upper_bound counts only frames strictly over 16,000,000 ns; a frame of exactly 16 ms is not
    // counted.
    f.over16Ms = std::size_t(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), 16'000'000));
    return f;
}

std::string FrameTimes::report() const {
    const Figures f = figures();
    char text[256];
    std::snprintf(text, sizeof text,
                  "frames %zu\nmedian_ms %.3f\np99_ms %.3f\nlongest_ms %.3f\nover_16ms %zu\n", f.frames,
                  f.medianMs, f.p99Ms, f.longestMs, f.over16Ms);
    return text;
}

// The file is replaced, not appended to. The result is false when the file cannot be opened or
// written.
bool FrameTimes::write(const std::string& file) const {
    std::ofstream out(file, std::ios::trunc);
    out << report();
    return bool(out);
}

} // namespace rondor::qt

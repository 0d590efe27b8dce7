#pragma once
// How long a tick of the game's timers takes to reach the screen: from the
// start of the pump whose ticks changed what the window shows to the end of
// the stage's repaint that shows it (painted and handed to the window system).
// Ticks that land before that repaint share it, and its time counts from the
// first of them. A development measure, opt-in: with RONDOR_FRAME_TIMES=FILE in
// the environment the program times every such frame and writes the figures to
// FILE when it ends; without it nothing is timed or kept.

#include <QElapsedTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rondor::qt {

class FrameTimes {
  public:
    FrameTimes();
    // Null unless RONDOR_FRAME_TIMES names a file; `file` then holds it.
    static std::unique_ptr<FrameTimes> fromEnvironment(std::string* file);

    // Nanoseconds on this measure's own clock.
    std::int64_t now() const { return clock_.nsecsElapsed(); }
    // A pump that started at `startNs` changed what the window shows.
    void tickShown(std::int64_t startNs);
    // The stage's repaint is over: the ticks waiting for it are shown.
    void framePainted();

    struct Figures {
        std::size_t frames = 0;
        double medianMs = 0, p99Ms = 0, longestMs = 0;
        std::size_t over16Ms = 0; // frames later than one frame at 60 Hz
    };
    Figures figures() const;
    // The figures as lines of "name value", for the file.
    std::string report() const;
    bool write(const std::string& file) const;

  private:
    QElapsedTimer clock_;
    std::optional<std::int64_t> waiting_;
    std::vector<std::int64_t> framesNs_;
};

} // namespace rondor::qt

/*
 * Replays recorded console lines at their recorded game times. step holds the game clock at the
 * next step's time and catches the scheduler up. It then either runs the line or sets a timer for
 * when real time reaches that step. end releases the clock and player input, once.
 */
#include "qt/replay_driver.h"

#include <algorithm>
#include <sstream>

namespace rondor::qt {

ReplayDriver::ReplayDriver(RecordedRun run, Game& game, RealTimeScheduler& scheduler, SchedulerDriver& driver,
                           Stage& stage, QObject* parent)
    : QObject(parent), run_(std::move(run)), scheduler_(scheduler), driver_(driver), stage_(stage),
      console_(game, unusedClock_, unusedSounds_) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    // Holds the game clock at the first step's time from construction, before begin runs.
    if (!finished()) scheduler_.stopClockAt(run_.steps.front().at);
}

void ReplayDriver::begin() {
    stage_.ignoresPlayerInput = true;
    step();
}

void ReplayDriver::step() {
    while (!finished()) {
        const RecordedRun::Step& s = run_.steps[next_];
        scheduler_.stopClockAt(s.at);
        driver_.catchUp();
        if (scheduler_.now() < s.at) {
            // The real time at which the game's clock reaches the step: its time plus the clock's
            // standstill, less the real time elapsed.
            const Millis wait = s.at + scheduler_.standstill() - driver_.elapsed();
            timer_.start(int(std::clamp<Millis>(wait, 0, 24 * 3600 * 1000)));
            return;
        }
        std::ostringstream out, err;
        const ConsoleStatus status = console_.runLine(s.line, int(next_ + 1), out, err);
        ++next_;
        stage_.refresh();
        if (status != ConsoleStatus::Ok) {
            if (onRefused) onRefused(err.str());
            next_ = run_.steps.size();
        }
    }
    end();
}

void ReplayDriver::end() {
    if (ended_) return;
    ended_ = true;
    scheduler_.stopClockAt(std::nullopt);
    driver_.catchUp();
    stage_.ignoresPlayerInput = false;
    if (onFinished) onFinished();
}

} // namespace rondor::qt

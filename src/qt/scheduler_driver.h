#pragma once
// Real time for the game's timers: one single-shot QTimer armed to the
// scheduler's next deadline, re-armed whenever the timers change. Between
// deadlines nothing wakes up, so a still game costs no CPU; after a long stall
// the game's clock stands still for it instead of firing a burst.

#include "platform/scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace rondor::qt {

// The program's clock, which can also run ahead at once (a match replayed
// from its journal).
class LeapingScheduler : public RealTimeScheduler {
  public:
    // Every tick due up to `at`, in order, as a virtual advance fires them.
    void leapTo(Millis at) { runDue(std::max(at, now_), true); }
};

class SchedulerDriver : public QObject {
  public:
    explicit SchedulerDriver(RealTimeScheduler& scheduler, QObject* parent = nullptr);
    // With a clock that can run ahead (`runAhead`).
    explicit SchedulerDriver(LeapingScheduler& scheduler, QObject* parent = nullptr);
    ~SchedulerDriver() override;

    // Fires whatever is due by now (the app calls it before each input too,
    // so that a timer due before a click runs before it).
    void catchUp();
    // Called before and after each pump that runs (the stage repaints after).
    std::function<void()> beforePump;
    std::function<void()> afterPump;

    // The game's clock runs ahead to `at` at once, every tick on the way, and
    // goes on from there in real time.
    void runAhead(Millis at);
    // Real milliseconds since the start, and the time the game's clock ran ahead.
    Millis elapsed() const { return Millis(clock_.elapsed()) + ahead_; }
    bool armed() const { return timer_.isActive(); }
    int wakeUps() const { return wakeUps_; }

  private:
    void arm();
    void fire();

    RealTimeScheduler& scheduler_;
    LeapingScheduler* leaping_ = nullptr;
    Millis ahead_ = 0;
    QElapsedTimer clock_;
    QTimer timer_;
    bool pumping_ = false;
    int wakeUps_ = 0;
};

} // namespace rondor::qt

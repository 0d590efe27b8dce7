#pragma once
// Real time for the game's timers: one single-shot QTimer armed to the
// scheduler's next deadline, re-armed whenever the timers change. Between
// deadlines nothing wakes up, so a still game costs no CPU; after a long stall
// the game's clock stands still for it instead of firing a burst.

#include "platform/scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace rondor::qt {

class SchedulerDriver : public QObject {
  public:
    explicit SchedulerDriver(RealTimeScheduler& scheduler, QObject* parent = nullptr);
    ~SchedulerDriver() override;

    // Fires whatever is due by now (the app calls it before each input too,
    // so that a timer due before a click runs before it).
    void catchUp();
    // Called before and after each pump that runs (the stage repaints after).
    std::function<void()> beforePump;
    std::function<void()> afterPump;

    Millis elapsed() const { return Millis(clock_.elapsed()); }
    bool armed() const { return timer_.isActive(); }
    int wakeUps() const { return wakeUps_; }

  private:
    void arm();
    void fire();

    RealTimeScheduler& scheduler_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool pumping_ = false;
    int wakeUps_ = 0;
};

} // namespace rondor::qt

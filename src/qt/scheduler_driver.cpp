#include "qt/scheduler_driver.h"

#include <algorithm>

namespace rondor::qt {

SchedulerDriver::SchedulerDriver(RealTimeScheduler& scheduler, QObject* parent)
    : QObject(parent), scheduler_(scheduler) {
    clock_.start();
    timer_.setSingleShot(true);
    // The game's fastest timers tick every 16 ms; a coarse timer would make
    // them stutter.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
    scheduler_.onScheduleChanged = [this] { arm(); };
    arm();
}

SchedulerDriver::SchedulerDriver(LeapingScheduler& scheduler, QObject* parent)
    : SchedulerDriver(static_cast<RealTimeScheduler&>(scheduler), parent) {
    leaping_ = &scheduler;
}

void SchedulerDriver::runAhead(Millis at) {
    if (!leaping_ || pumping_) return;
    {
        struct Pumping {
            bool& flag;
            explicit Pumping(bool& f) : flag(f) { flag = true; }
            ~Pumping() { flag = false; }
        } pumping(pumping_);
        leaping_->leapTo(at);
    }
    // The real clock is counted on from the game's: the game's clock goes on
    // from where it ran to.
    ahead_ = std::max<Millis>(ahead_, scheduler_.now() + scheduler_.standstill() - Millis(clock_.elapsed()));
    arm();
}

SchedulerDriver::~SchedulerDriver() {
    scheduler_.onScheduleChanged = nullptr;
}

void SchedulerDriver::arm() {
    if (pumping_) return; // re-armed once the pump is over
    const std::optional<Millis> next = scheduler_.nextDeadline();
    if (!next) {
        timer_.stop();
        return;
    }
    const Millis wait = std::max<Millis>(0, *next + scheduler_.standstill() - elapsed());
    timer_.start(int(std::min<Millis>(wait, 24 * 3600 * 1000)));
}

void SchedulerDriver::catchUp() {
    if (pumping_) return;
    {
        struct Pumping {
            bool& flag;
            explicit Pumping(bool& f) : flag(f) { flag = true; }
            ~Pumping() { flag = false; }
        } pumping(pumping_);
        if (beforePump) beforePump();
        scheduler_.pump(elapsed());
    }
    arm();
    if (afterPump) afterPump();
}

void SchedulerDriver::fire() {
    ++wakeUps_;
    catchUp();
}

} // namespace rondor::qt

#include "core/rink_timers.h"

#include <stdexcept>
#include <string>

namespace rondor {

Timer& TimerHandle::timer() const {
    if (!timer_) throw std::logic_error("a timer handle that was never claimed");
    return *timer_;
}

void TimerHandle::start() {
    Timer& t = timer();
    if (t.interval() <= 0 && spec_->usualMs > 0) t.setInterval(spec_->usualMs);
    t.start();
}

void TimerHandle::startOr(int ms) {
    Timer& t = timer();
    if (t.interval() <= 0) t.setInterval(ms);
    t.start();
}

void TimerHandle::start(int ms) {
    timer().setInterval(ms);
    timer().start();
}

void TimerHandle::stop() {
    timer().stop();
}

void TimerHandle::setEnabled(bool on) {
    timer().setEnabled(on);
}

void TimerHandle::setInterval(int ms) {
    timer().setInterval(ms);
}

void TimerHandle::setHandler(std::function<void()> tick) {
    timer().setHandler(std::move(tick));
}

RinkTimers::RinkTimers(Window& rink) {
    for (const RinkTimerSpec& spec : rinkTimerTable)
        timers_[static_cast<std::size_t>(spec.id)] = &rink.addTimer(std::string(spec.name), spec.createdMs);
}

TimerHandle RinkTimers::claim(RinkTimer id, TimerOwner owner) {
    const RinkTimerSpec& spec = specOf(id);
    const auto i = static_cast<std::size_t>(id);
    if (spec.owner != owner)
        throw std::logic_error(std::string(spec.name) + " is claimed by a concern that does not own it");
    if (claimed_[i]) throw std::logic_error(std::string(spec.name) + " is claimed twice");
    claimed_[i] = true;
    return TimerHandle(*timers_[i], spec);
}

void RinkTimers::stopForReset() {
    for (const RinkTimerSpec& spec : rinkTimerTable)
        if (spec.stoppedByReset) timers_[static_cast<std::size_t>(spec.id)]->stop();
}

} // namespace rondor

/*
 * Creates the rink window's timers from the table and gives each owner a TimerHandle that forwards
 * to one timer; claim allows one claim per timer, by its row's owner only, and stopForReset stops
 * the rows marked for the reset.
 */
#include "core/rink_timers.h"

#include <stdexcept>
#include <string>

namespace rondor {

// A default-constructed handle holds no timer, so every call through it throws here.
Timer& TimerHandle::timer() const {
    if (!timer_) throw std::logic_error("a timer handle that was never claimed");
    return *timer_;
}

void TimerHandle::start() {
    Timer& t = timer();
    // A non-positive interval takes the row's usual one if that is positive: TimerPTY, created at
    // 0, starts at its display-light interval.
    if (t.interval() <= 0 && row_->usualMs > 0) t.setInterval(row_->usualMs);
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
    for (const RinkTimerRow& row : rinkTimerTable)
        timers_[static_cast<std::size_t>(row.id)] = &rink.addTimer(std::string(row.name), row.createdMs);
}

TimerHandle RinkTimers::claim(RinkTimer id, TimerOwner owner) {
    const RinkTimerRow& row = rowOf(id);
    const auto i = static_cast<std::size_t>(id);
    // The owner is checked before the second claim, so a wrong owner throws even for a timer not
    // yet claimed.
    if (row.owner != owner)
        throw std::logic_error(std::string(row.name) + " is claimed by a concern that does not own it");
    if (claimed_[i]) throw std::logic_error(std::string(row.name) + " is claimed twice");
    claimed_[i] = true;
    return TimerHandle(*timers_[i], row);
}

void RinkTimers::stopForReset() {
    for (const RinkTimerRow& row : rinkTimerTable)
        if (row.stoppedByReset) timers_[static_cast<std::size_t>(row.id)]->stop();
}

} // namespace rondor

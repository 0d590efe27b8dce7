/*
 * Runs named timers on a millisecond clock. Each Timer joins its Scheduler when constructed and
 * leaves when destroyed. runDue fires due timers one at a time, earliest first and, on a tie, the
 * one scheduled first, moving now_ forward to each tick's time. A timer rescheduled during its own
 * tick keeps that time; otherwise its next time is the tick time plus its interval.
 * VirtualScheduler advances on request, while RealTimeScheduler follows elapsed time but stands
 * still past stopAt_ or when it has fallen too far behind.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace rondor {

Timer::Timer(Scheduler& scheduler, std::string name, std::function<void()> onTick)
    : scheduler_(scheduler), name_(std::move(name)), onTick_(std::move(onTick)) {
    scheduler_.add(this);
}

Timer::~Timer() { scheduler_.remove(this); }

void Timer::schedule() {
    due_ = scheduler_.now() + effectiveInterval(interval_);
    // The shared counter orders timers due at the same millisecond by when they were scheduled.
    seq_ = ++scheduler_.seq_;
    if (scheduler_.current_ == this) rescheduled_ = true;
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (enabled_ && interval_ > 0) schedule();
    scheduler_.changed();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return; // a running timer keeps its phase
    enabled_ = on;
    if (enabled_ && interval_ > 0) schedule();
    scheduler_.changed();
}

Scheduler::~Scheduler() = default;

void Scheduler::add(Timer* t) { timers_.push_back(t); }

void Scheduler::remove(Timer* t) {
    auto it = std::find(timers_.begin(), timers_.end(), t);
    if (it != timers_.end()) timers_.erase(it);
    if (current_ == t) current_ = nullptr; // destroyed by its own tick
    changed();
}

void Scheduler::changed() {
    if (onScheduleChanged) onScheduleChanged();
}

std::optional<Millis> Scheduler::nextDeadline() const {
    std::optional<Millis> best;
    for (const Timer* t : timers_)
        if (t->running() && (!best || t->due_ < *best)) best = t->due_;
    return best;
}

void Scheduler::hold(Millis ms) {
    // Moves every running timer's due time later without moving the clock, so each fires ms later
    // than it would have.
    if (ms <= 0) return;
    for (Timer* t : timers_)
        if (t->running()) t->due_ += ms;
    changed();
}

Timer* Scheduler::pickDue(Millis upTo) const {
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!t->running() || t->due_ > upTo) continue;
        if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->seq_ < best->seq_)) best = t;
    }
    return best;
}

void Scheduler::runDue(Millis upTo, bool catchUp) {
    if (ticking_) return; // a tick never re-enters the scheduler
    ticking_ = true;
    struct Guard {
        Scheduler& s;
        ~Guard() {
            s.ticking_ = false;
            s.current_ = nullptr;
        }
    } guard{*this};

    while (Timer* t = pickDue(upTo)) {
        // The clock only moves forward; an overdue timer ticks at the current now_.
        if (t->due_ > now_) now_ = t->due_;
        const Millis tickAt = now_;
        current_ = t;
        t->rescheduled_ = false;
        ++t->ticks_;
        if (t->onTick_) {
            auto handler = t->onTick_; // the handler may replace itself
            handler();
        }
        if (current_ != nullptr) { // else the timer was destroyed by its own tick
            current_ = nullptr;
            if (t->running() && !t->rescheduled_) {
                Millis next = tickAt + Timer::effectiveInterval(t->interval_);
                // Without catch-up, missed periods are skipped: if the interval works out to 100,
                // a tick at 1000 with upTo 1350 is next due at 1450 instead of 1100.
                if (!catchUp && next <= upTo) next = upTo + Timer::effectiveInterval(t->interval_);
                t->due_ = next;
            }
        }
        if (afterTick) afterTick();
    }
    if (upTo > now_) now_ = upTo;
    changed();
}

void VirtualScheduler::advance(Millis ms) {
    if (ms < 0) ms = 0;
    runDue(now_ + ms, true);
}

void RealTimeScheduler::pump(Millis elapsed) {
    // standstill_ is elapsed time the game clock has dropped for good, and the target never falls
    // below now_.
    Millis target = std::max(elapsed - standstill_, now_);
    const auto standStill = [&](Millis at) {
        standstill_ += target - at;
        target = at;
    };
    if (stopAt_ && target > std::max(*stopAt_, now_)) standStill(std::max(*stopAt_, now_));
    // When the earliest deadline lies more than longestCatchUpMs behind the target, the clock goes
    // only to that deadline and the rest is added to standstill_.
    if (const auto next = nextDeadline(); next && target - *next > longestCatchUpMs) standStill(std::max(*next, now_));
    runDue(target, true);
}

} // namespace rondor

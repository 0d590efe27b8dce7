#pragma once
// The jobs one timer does for its owner.
//
// Some of the rink's timers carry more than one show: `TimerRechaud` serves a
// penalised side's turns in the box, blinks a card proposed for discard and
// runs the line-up display. A tick must never guess which of them it is from
// what the window shows. Instead each show is a job of the timer: the concern
// that starts the show takes the job (`hold`), with what is to happen at its
// end if it has an end; the show's own step ends it (`finish`) or a neighbour
// calls it off (`letGo`). The tick runs the step of every job held, in the
// order the jobs are declared; a step may keep the later jobs from running at
// this tick (a box turn that passes the turn on, say).
//
// The timer itself (its name, interval, start and stop) stays the owner's, as
// the timer table says: the jobs only decide what its tick does.

#include "core/rink_timers.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>

namespace rondor {

// What a job's step lets happen next at this tick.
enum class AfterStep { goOn, stopHere };

template <typename Job, std::size_t JobCount> class TimerJobs {
  public:
    using Step = std::function<AfterStep()>;

    TimerJobs() = default;
    TimerJobs(const TimerJobs&) = delete;
    TimerJobs& operator=(const TimerJobs&) = delete;

    // Gives the timer its tick. The jobs' steps are set with `define`.
    void attach(TimerHandle& timer) {
        timer.setHandler([this] { tick(); });
    }
    void define(Job job, Step step) { steps_.at(index(job)) = std::move(step); }

    // The job's show begins: its step runs at every tick from now on. A second
    // hold of a job held keeps the first end.
    void hold(Job job, std::function<void()> atEnd = {}) {
        const std::size_t i = index(job);
        if (held_.test(i)) return;
        held_.set(i);
        ends_[i] = std::move(atEnd);
    }
    // The job's show is over: it lets the timer go and what was to happen at
    // its end happens, once. Nothing if the job was not held.
    void finish(Job job) {
        const std::size_t i = index(job);
        if (!held_.test(i)) return;
        held_.reset(i);
        std::function<void()> atEnd = std::exchange(ends_[i], {});
        if (atEnd) atEnd();
    }
    // The show is called off: the job lets the timer go, its end does not happen.
    void letGo(Job job) {
        const std::size_t i = index(job);
        held_.reset(i);
        ends_[i] = {};
    }
    void letGoAll() {
        held_.reset();
        ends_ = {};
    }
    bool holds(Job job) const { return held_.test(index(job)); }
    bool idle() const { return held_.none(); }

    // The timer's tick: every held job's step, in the order of the jobs.
    void tick() {
        for (std::size_t i = 0; i < JobCount; ++i) {
            if (!held_.test(i)) continue;
            if (!steps_[i]) throw std::logic_error("a timer job is held but has no step");
            if (steps_[i]() == AfterStep::stopHere) return;
        }
    }

  private:
    static std::size_t index(Job job) {
        const auto i = static_cast<std::size_t>(job);
        if (i >= JobCount) throw std::out_of_range("not a job of this timer");
        return i;
    }
    std::array<Step, JobCount> steps_{};
    std::array<std::function<void()>, JobCount> ends_{};
    std::bitset<JobCount> held_;
};

} // namespace rondor

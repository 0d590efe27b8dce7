#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rondor {

using Millis = std::int64_t;

class Scheduler;

// A timer of a window: an interval in milliseconds, an enabled flag and a tick
// handler. The rules every part of the game relies on:
//  - a tick is never re-entered, and one handler runs to its end before any other;
//  - enabling a timer that is off starts its count from now; enabling one that
//    already runs keeps its phase;
//  - setting the interval restarts the count from now (when the timer is on);
//  - a change of interval, a stop or a start made inside a tick holds from the
//    next tick;
//  - an interval of 0 or less never fires (the timer keeps its enabled flag);
//  - "as fast as the platform allows" is one platform step: any interval from 1
//    to 15 ms runs every `platformStepMs` (16 ms), in virtual time and in the app
//    alike, so per-tick speeds feel the same everywhere.
class Timer {
  public:
    static constexpr int platformStepMs = 16;

    Timer(Scheduler& scheduler, std::string name, std::function<void()> onTick = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    void setHandler(std::function<void()> onTick) { onTick_ = std::move(onTick); }
    bool hasHandler() const { return static_cast<bool>(onTick_); }

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    // Enabled with a positive interval: it will tick.
    bool running() const { return enabled_ && interval_ > 0; }
    Millis nextDue() const { return due_; }
    std::uint64_t tickCount() const { return ticks_; }

    static int effectiveInterval(int ms) { return ms < platformStepMs ? platformStepMs : ms; }

  private:
    friend class Scheduler;
    void schedule();

    Scheduler& scheduler_;
    std::string name_;
    std::function<void()> onTick_;
    int interval_ = 0;
    bool enabled_ = false;
    Millis due_ = 0;
    std::uint64_t seq_ = 0;    // order of (re)start: breaks ties between equal due times
    bool rescheduled_ = false; // set when the count restarted during the timer's own tick
    std::uint64_t ticks_ = 0;
};

// Fires due timers in time order. Timers due at the same instant fire in the
// order they were started (or last re-timed). Two concrete clocks drive it:
// VirtualScheduler (tests, the headless driver) and RealTimeScheduler (the app).
class Scheduler {
  public:
    virtual ~Scheduler();
    Millis now() const { return now_; }

    // The earliest instant at which a timer is due, if any timer runs.
    std::optional<Millis> nextDeadline() const;
    bool idle() const { return !nextDeadline().has_value(); }

    // Holds every running timer for `ms` milliseconds: deadlines move later by
    // that much, so the game resumes exactly where it stopped. Used while a
    // no-stop sound cue plays.
    void hold(Millis ms);

    // Called whenever the set of deadlines may have changed (a timer started,
    // stopped or re-timed). The app uses it to re-arm its one wall-clock timer.
    std::function<void()> onScheduleChanged;
    // Called after every tick handler has returned (the platform tidies up
    // windows unloaded by the tick).
    std::function<void()> afterTick;

    // Observers of every tick, for tests and the driver: called after a tick
    // handler returns; an exception thrown by a handler propagates out of
    // advance()/pump() after the scheduler's bookkeeping is consistent.
    std::size_t timerCount() const { return timers_.size(); }
    bool inTick() const { return current_ != nullptr || ticking_; }

  protected:
    // Fires every timer due at or before `upTo`, in order, and leaves the clock
    // at `upTo`. With `catchUp` false (real time), a timer that fell behind fires
    // once and then counts from now, instead of firing a burst.
    void runDue(Millis upTo, bool catchUp);
    Millis now_ = 0;

  private:
    friend class Timer;
    void add(Timer* t);
    void remove(Timer* t);
    void changed();
    Timer* pickDue(Millis upTo) const;

    std::vector<Timer*> timers_;
    std::uint64_t seq_ = 0;
    Timer* current_ = nullptr;
    bool ticking_ = false;
};

// Virtual time: nothing happens until advance() is called.
class VirtualScheduler : public Scheduler {
  public:
    // Advances the clock by `ms`, firing every due tick in order.
    void advance(Millis ms);
};

// Wall-clock time, pumped by the skin: pump() with the elapsed milliseconds
// since start fires what is due; nextDeadline() says when to call again, on
// the game's clock. The game's clock is the real one less the time it stood
// still: a timer late by up to `longestCatchUpMs` fires on time in the game's
// clock, with every tick in between in order (as a virtual advance does); after
// a longer stall (a window dragged, a machine asleep) the game's clock stops at
// the first late tick and goes on from there, as if the stall had not been. So
// the ticks of a run depend on the game's clock alone, and a run recorded with
// the game's times of its inputs replays the same in virtual time.
class RealTimeScheduler : public Scheduler {
  public:
    static constexpr Millis longestCatchUpMs = 100;
    void pump(Millis elapsed);
    // Real milliseconds the game's clock stood still in all: real instant T is
    // the game's T - standstill().
    Millis standstill() const { return standstill_; }
    // The game's clock does not pass `at` until told otherwise (a replay's next
    // input is due there); nullopt lets it run.
    void stopClockAt(std::optional<Millis> at) { stopAt_ = at; }

  private:
    Millis standstill_ = 0;
    std::optional<Millis> stopAt_;
};

} // namespace rondor

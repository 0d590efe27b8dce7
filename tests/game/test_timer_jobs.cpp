// A timer that carries several shows runs, at each tick, the step of every show
// that holds it and nothing else; a show's end happens once, when it is
// finished, never when it is called off.

#include "core/timer_jobs.h"

#include <gtest/gtest.h>

#include <string>

namespace rondor::testing {
namespace {

enum class Job { boxTurn, blink, display };

struct JobsRig {
    TimerJobs<Job, 3> jobs;
    std::string ran;
    bool boxTurnEndsTick = false;
    JobsRig() {
        jobs.define(Job::boxTurn, [this] {
            ran += "B";
            return boxTurnEndsTick ? AfterStep::stopHere : AfterStep::goOn;
        });
        jobs.define(Job::blink, [this] {
            ran += "b";
            return AfterStep::goOn;
        });
        jobs.define(Job::display, [this] {
            ran += "d";
            return AfterStep::goOn;
        });
    }
};

TEST(TimerJobs, ATickRunsTheHeldJobsInTheirOrderAndAStepMayStopTheRest) {
    JobsRig rig;
    rig.jobs.tick();
    EXPECT_EQ(rig.ran, "") << "no job held: the tick does nothing";
    EXPECT_TRUE(rig.jobs.idle());

    rig.jobs.hold(Job::display);
    rig.jobs.hold(Job::boxTurn);
    rig.jobs.tick();
    EXPECT_EQ(rig.ran, "Bd") << "held jobs in declared order, whatever the order they were taken";

    rig.ran.clear();
    rig.boxTurnEndsTick = true;
    rig.jobs.hold(Job::blink);
    rig.jobs.tick();
    EXPECT_EQ(rig.ran, "B") << "a step that stops here keeps the later jobs from this tick";
}

TEST(TimerJobs, AShowsEndHappensOnceWhenFinishedAndNeverWhenCalledOff) {
    JobsRig rig;
    int ends = 0;
    rig.jobs.hold(Job::blink, [&] { ++ends; });
    rig.jobs.hold(Job::blink, [&] { ends += 100; }); // held already: the first end stays
    rig.jobs.finish(Job::blink);
    rig.jobs.finish(Job::blink);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(rig.jobs.holds(Job::blink));

    rig.jobs.hold(Job::display, [&] { ++ends; });
    rig.jobs.letGo(Job::display);
    rig.jobs.finish(Job::display);
    EXPECT_EQ(ends, 1) << "a show called off has no end";

    // An end may start the next show on the same timer.
    rig.jobs.hold(Job::boxTurn, [&] { rig.jobs.hold(Job::display); });
    rig.jobs.finish(Job::boxTurn);
    rig.ran.clear();
    rig.jobs.tick();
    EXPECT_EQ(rig.ran, "d");
}

TEST(TimerJobs, AHeldJobWithoutAStepIsAFault) {
    TimerJobs<Job, 3> jobs;
    jobs.hold(Job::blink);
    EXPECT_THROW(jobs.tick(), std::logic_error);
    EXPECT_THROW(jobs.hold(static_cast<Job>(7)), std::out_of_range);
}

} // namespace
} // namespace rondor::testing

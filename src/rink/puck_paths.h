#pragma once
// The puck's paths on the rink: the dispatcher that picks what a resolved
// card's path does next (play it, play it again, end the computer's step, or
// start the post-goal show), the two kinds of motion (a free flight on
// `TimerGdPck`, a table of frames on `TimerPukZoom2`), the settle on
// `TimerPukZoom1` that shows where the puck ended and dispatches again, and
// the computer's penalty-shot flash. Which path does what is data
// (`rink/path_table.h`).
//
// A dispatch that starts nothing goes on from `PuckTiming::puckPathEnded`,
// the one continuation point after a resolution: on the computer's turn its
// step ends there, whatever the path was (a path that would replay without
// its set-up must not leave the computer's turn hanging).

#include "core/rink_context.h"
#include "core/rink_timers.h"
#include "core/timer_jobs.h"
#include "rink/path_runner.h"
#include "rink/path_frames.h"
#include "rink/path_table.h"

#include <vector>

namespace rondor {

class PuckTiming;

// The shows of the puck's timer: the goal lamp (the goal borrows the timer),
// then the flight of the path under way.
enum class FlightJob { goalLamp, puckFlight };
// The shows of the frame timer: the computer's penalty-shot flash, which
// holds the frames of a path back while it runs, then the path's frames.
enum class FrameJob { penaltyShotFlash, pathFrames };

class PuckPaths final : public PuckPathRunner {
  public:
    PuckPaths(RinkContext& ctx, PuckTiming& timing, TimerHandle& flight, TimerHandle& frames, TimerHandle& settle);

    // Gives the three timers their ticks.
    void build();

    void DispatchPuckPath() override;
    bool pathRunning() const override;
    void flashPenaltyShot() override;
    // A new card: whatever the last path was doing stops and is forgotten.
    void stop();
    // The goal's lamp flashes with the puck's timer at this pace, until the
    // goal puts it out.
    void startGoalLamp(int ms);
    void endGoalLamp();

    // The ticks (public for the timers and the tests).
    void flightTick();
    void frameTick();
    void settleTick();

  private:
    struct Point {
        double left, top;
    };

    // The path procedure of the current path: its set-up when the set-up is
    // pending, else nothing (a frame path goes on from the frame tick).
    bool startPath(const paths::PathRow& path);
    void setUpFlight(const paths::PathRow& path, const paths::FamilyRow& family);
    void setUpFrames(const paths::PathRow& path, const paths::FamilyRow& family);
    void arrive();
    void showEnd();
    void placeMark(paths::Mark mark, Point at);
    Point startPoint() const;
    Point endPoint(const paths::PathRow& path);
    void playCue(const paths::FamilyRow& family, int frame);
    void checkerTick();
    int frameVariant(const paths::PathRow& path);
    void showFrame(int step);
    void refereeCall(const paths::PathRow& path);
    // The path under way, its frame job, and the flight job while it is a flying one.
    void setPath(const paths::PathRow* path);
    AfterStep goalLampStep();
    AfterStep puckFlightStep();
    AfterStep pathFrameStep();
    AfterStep penaltyShotStep();
    int frameMs(const paths::FamilyRow& family) const;
    int draw(int n);

    RinkContext& ctx_;
    PuckTiming& timing_;
    TimerHandle& flight_;
    TimerHandle& frames_;
    TimerHandle& settle_;

    // The motion under way.
    const paths::PathRow* path_ = nullptr;
    Point from_{}, to_{};
    Point carrierFrom_{};
    Point carrierAt_{};          // where the carrier stands when the flight is over
    paths::Point2 checkerAtContact_{};
    std::vector<paths::PuckFrame> puckFrames_;
    std::vector<paths::CarrierFrame> carrierFrames_;
    int flightTicks_ = 0;
    int lampFrame_ = 0;
    TimerJobs<FlightJob, 2> flightJobs_;
    TimerJobs<FrameJob, 2> frameJobs_;
};

} // namespace rondor

#pragma once
// The puck on the rink between two cards: the pacing drawn for the coming
// puck animation, the face-off zoom at an end-zone dot, the face-off circle at
// a neutral-zone dot or at centre ice, the flashes that stand for a shot, and
// the run of light round the boards that follows the puck into the end zones.

#include "core/rink_context.h"

namespace rondor {

// Runs the puck animation of the path the card named.
class PuckPathRunner {
  public:
    virtual ~PuckPathRunner() = default;
    // False while no puck animation exists: a named path then cannot run.
    virtual bool runsPaths() const = 0;
    virtual void DispatchPuckPath() = 0;
};

// STAND-IN, until the puck paths exist: no path ever runs, the puck stays
// where the card left it.
class StillPuck final : public PuckPathRunner {
  public:
    bool runsPaths() const override { return false; }
    void DispatchPuckPath() override {}
};

class PuckTiming final : public PuckPort {
  public:
    explicit PuckTiming(RinkContext& ctx);

    // Publishes the procedures by name.
    void build();
    void setPathRunner(PuckPathRunner& runner) { paths_ = &runner; }

    void StartPuckMoveTiming() override;
    void PlaceFaceOffZoom() override;
    bool pathAnimating() const override;
    void flashPenaltyShot() override;
    void holdWrapAround() override;
    void stopPathTimers() override;
    void stopAtHandOver() override;
    void startRimShow() override;
    void stopRimShow() override;
    void showFaceOffCircle() override;
    void stopFaceOffCircle() override;
    void startFaceOffRing() override;
    void stopFaceOffRing() override;
    void stopFlash() override;
    void stopPuckFlight() override;
    void setPuckFlightInterval(int ms) override;
    void startBlink(int ms) override;
    void stopCarrierBlink() override;
    void setRefereeMoving(bool moving) override;

  private:
    RinkContext& ctx_;
    // The puck's free flight, the settle between replays, the frame paths and
    // the penalty-shot flash, the zoom's flash; the rim lights; the face-off
    // ring at a dot and the circle's turning; the carrier's blink; the referee.
    TimerHandle flight_, settle_, frames_, flash_, rimLights_, faceOffRing_, faceOffCircle_, blink_, blink2_,
        referee_;
    StillPuck still_;
    PuckPathRunner* paths_ = &still_;
};

} // namespace rondor

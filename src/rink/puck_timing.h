#pragma once
// The puck on the rink between two cards: the pacing drawn for the coming
// puck animation, the face-off zoom at an end-zone dot, the face-off circle at
// a neutral-zone dot or at centre ice, the flashes that stand for a shot, and
// the run of light round the boards that follows the puck into the end zones.

#include "core/rink_context.h"
#include "rink/face_off_marker.h"
#include "rink/path_runner.h"
#include "rink/puck_drop.h"
#include "rink/puck_flashes.h"
#include "rink/puck_paths.h"

namespace rondor {

class PuckTiming;

// The paths shown at once, while `pathsShownAtOnce` is set (scripts and tests
// about the rules rather than the rink's show): a named path is not animated;
// it counts as shown at once, and the game goes on from where the end of the
// path takes it. So no path is ever on its way, and a timer left running by a
// face-off zoom must not hold a turn up for ever. Otherwise `PuckPaths` plays
// every path.
class StillPuck final : public PuckPathRunner {
  public:
    explicit StillPuck(PuckTiming& timing) : timing_(timing) {}
    void DispatchPuckPath() override;
    bool pathRunning() const override { return false; }
    // Counts as flashed at once.
    void flashPenaltyShot() override;

  private:
    PuckTiming& timing_;
};

class PuckTiming final : public PuckPort {
  public:
    explicit PuckTiming(RinkContext& ctx);

    // Publishes the procedures by name.
    void build();
    void setPathRunner(PuckPathRunner& runner) { paths_ = &runner; }
    // The runner of the paths: the still puck while paths are shown at once.
    PuckPathRunner& runner() { return ctx_.program.pathsShownAtOnce ? static_cast<PuckPathRunner&>(still_) : *paths_; }
    const PuckPathRunner& runner() const {
        return ctx_.program.pathsShownAtOnce ? static_cast<const PuckPathRunner&>(still_) : *paths_;
    }

    // The one place the game goes on from once a resolved card's path has
    // been shown: after the goal's path the post-goal show starts; on the
    // player's turn the player plays on (the path would replay until the next
    // card); on the computer's turn, and after the player's last card of a
    // turn, the turn goes on.
    void puckPathEnded();
    // The computer's penalty shot has flashed: its step is over, the turn goes on.
    void penaltyShotFlashed();
    // The face-off zoom has settled: the drop's end (it ends the computer's step).
    void faceOffDropDone();
    PuckPaths& paths() { return engine_; }

    void StartPuckMoveTiming() override;
    void PlaceFaceOffZoom() override;
    bool pathAnimating() const override;
    void flashPenaltyShot() override;
    void holdWrapAround() override;
    void stopPathTimers() override;
    void stopAtHandOver() override;
    void startRimShow() override;
    void stopRimShow() override;
    void rimSweepDone() override;
    void showFaceOffCircle() override;
    void stopFaceOffCircle() override;
    void startFaceOffCircle() override;
    void startFaceOffRing() override;
    void stopFaceOffRing() override;
    bool runFaceOffDrop() override;
    void stopFlash() override;
    void stopSettle() override;
    void stopPuckFlight() override;
    void setPuckFlightInterval(int ms) override;
    void startBlink(int ms) override;
    void stopCarrierBlink() override;
    void startGoalLamp(int ms) override;
    void endGoalLamp() override;
    void startScorerRing(int ms) override;
    void runGoalPath() override;

  private:
    RinkContext& ctx_;
    // The puck's free flight, the settle between replays, the frame paths and
    // the penalty-shot flash, the zoom's flash; the rim lights; the face-off
    // ring at a dot and the marker round the circle; the carrier's blink.
    TimerHandle flight_, settle_, frames_, flash_, rimLights_, faceOffCircle_, blink_, blink2_;
    FaceOffMarker marker_{ctx_, faceOffCircle_};
    // The puck drop into the face-off circle (`TimerPTY2`).
    PuckDrop drop_{ctx_};
    StillPuck still_{*this};
    PuckPaths engine_{ctx_, *this, flight_, frames_, settle_};
    PuckFlashes flashes_{ctx_, flash_, blink_, blink2_, settle_};
    PuckPathRunner* paths_ = &engine_;
};

} // namespace rondor

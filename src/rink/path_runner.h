#pragma once
// What runs the puck's paths, as the puck's timing sees it.

namespace rondor {

// Runs the puck animation of the path the card named; when the path has been
// shown it calls `PuckTiming::puckPathEnded`.
class PuckPathRunner {
  public:
    virtual ~PuckPathRunner() = default;
    virtual void DispatchPuckPath() = 0;
    // A path is on its way: its end will carry the game on.
    virtual bool pathRunning() const = 0;
    // The computer's penalty shot flashes on the rink; when it has, the turn goes on.
    virtual void flashPenaltyShot() = 0;
};

} // namespace rondor

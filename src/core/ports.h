#pragma once
// The seams between the rink's concerns. A concern in a lower room (the core:
// the match's course, the shuffle, the deal, the clock) or in a neighbouring
// room (the rules, the computer team, the puck on the rink) that must set off
// another one asks through one of these small interfaces; the room that does
// the work implements it, and the rink window wires every port once, before any
// event can reach the match. A test replaces a port with a fake of its own.
//
// Concerns that are not built yet have a stand-in class behind their port (a
// computer that passes, a resolution that keeps the puck where it is); each
// says so in its own file.

#include "core/match_record.h"
#include "core/play_side.h"

#include <string_view>

namespace rondor {

// The rules: the played card's resolution and the hand-over.
class TurnPort {
  public:
    virtual ~TurnPort() = default;
    // Before the resolution: remark, face-off places, resolution case; then the
    // resolution of the case.
    virtual void ResolvePlayedCard() = 0;
    // The referee's remark on the card in play (the first step of the
    // resolution); with no card in play, as after a period reset, he says
    // nothing and an earlier period's remark goes.
    virtual void RefereeRemark() = 0;
    // The played card's cue and its bookkeeping (AfterCardPlayed follows).
    virtual void ChooseCardSoundCue() = 0;
    // Who plays next.
    virtual void HandOverTurn() = 0;
    // The turn's owner changes whose turn it is; nobody else writes it.
    // The turn passes to `to` (the player or the computer); the hand-over,
    // when it runs, prompts that side.
    virtual void passTurnTo(PlaySide to) = 0;
    // A goal: the scorer's side holds the turn until the face-off after it.
    virtual void goalScoredBy(PlaySide scorer) = 0;
    // The period's reset: the home side plays the first card (none while no
    // home team is drawn).
    virtual void openPeriodWith(PlaySide home) = 0;
    virtual void PromptPlayerTurn() = 0;
    // The teammates' button and its animation.
    virtual void startButtonAnimation(bool run) = 0;
    virtual void hideTeammateButton() = 0;
    // The glowing marks on the legal cards of the hand.
    virtual void hideValidMarks() = 0;
};

// The rules: the next options and their "Prochaines Options" panel.
class OptionsPort {
  public:
    virtual ~OptionsPort() = default;
    virtual void BuildNextOptions() = 0;
    virtual void BuildFollowUpOptions() = 0;
    // Face-off only, with this readiness.
    virtual void setFaceOffOnly(int ready) = 0;
    virtual void clearRows() = 0;
    virtual void showAt(double left, double top) = 0;
    virtual void hide() = 0;
};

// The computer team: its pacing, its refill, its answer.
class ComputerPort {
  public:
    virtual ~ComputerPort() = default;
    virtual void PromptComputerTurn() = 0;
    // The refill's next step; what asked for the cards is in `computerRefillOrder`.
    virtual void AfterComputerRefill() = 0;
    // Draws the speed of the computer's card-taking animation.
    virtual void drawRefillSpeed() = 0;
    // The computer's options are built: it answers.
    virtual void ComputerAnswer() = 0;
    // A played card while the puck is out of the rink: the puck comes back
    // through the computer's return rule. False when that rule does not exist
    // yet, and the card goes straight to its resolution.
    virtual bool SetOutOfRinkReturn() = 0;
};

// The rink: the puck's timing, the face-off zoom and the light round the boards.
class PuckPort {
  public:
    virtual ~PuckPort() = default;
    // Draws the pacing of the coming puck animation and starts it.
    virtual void StartPuckMoveTiming() = 0;
    virtual void PlaceFaceOffZoom() = 0;
    // A puck animation is under way (the flight, the settle between replays,
    // the penalty-shot flash, the zoom).
    virtual bool pathAnimating() const = 0;
    // The computer's penalty shot flashes on the rink.
    virtual void flashPenaltyShot() = 0;
    // A wrap-around on the computer's turn holds the puck a while.
    virtual void holdWrapAround() = 0;
    // Every puck animation stops (nothing is left to animate).
    virtual void stopPathTimers() = 0;
    // The end of the pause between replays and the zoom, at a hand-over.
    virtual void stopAtHandOver() = 0;
    // The run of light round the boards.
    virtual void startRimShow() = 0;
    virtual void stopRimShow() = 0;
    // A sweep of the rim light is over: the next comes after a while.
    virtual void rimSweepDone() = 0;
    // The face-off circle and its turning ring for the face-off just played.
    virtual void showFaceOffCircle() = 0;
    // The face-off circle stops turning; the ring at a dot shows or goes.
    virtual void stopFaceOffCircle() = 0;
    // The face-off circle turns (the puck drop on a coloured ice).
    virtual void startFaceOffCircle() = 0;
    virtual void startFaceOffRing() = 0;
    virtual void stopFaceOffRing() = 0;
    // A turn given away waits for the face-off in progress: its drop, whose end
    // hands the turn over, runs (it is started if it does not run yet). False
    // when no drop can run (no face-off card in play): the caller hands over.
    virtual bool runFaceOffDrop() = 0;
    // The flash of a shot or of the zoom stops.
    virtual void stopFlash() = 0;
    // The settle between two plays of a path (the zoom timer) stops.
    virtual void stopSettle() = 0;
    // The puck's free flight: stopped, and its pace while the cards are dealt.
    virtual void stopPuckFlight() = 0;
    virtual void setPuckFlightInterval(int ms) = 0;
    // The puck carrier's icon (and " CARTES NEUVES") blinks, or stops blinking.
    virtual void startBlink(int ms) = 0;
    virtual void stopCarrierBlink() = 0;
    // The goal borrows the puck's timer at this pace: the goal lamp flashes
    // with its ticks until the goal puts the lamp out (`endGoalLamp`).
    virtual void startGoalLamp(int ms) = 0;
    virtual void endGoalLamp() = 0;
    // The goal borrows the flash timer at this pace: the scorer's ring shrinks
    // with its ticks until the flash stops.
    virtual void startScorerRing(int ms) = 0;
    // The goal's path is shown; when it has been, the post-goal show starts.
    virtual void runGoalPath() = 0;
};

// The referee on the rink: where he skates to after each resolved card, and
// whether he is on the ice at all.
class RefereePort {
  public:
    virtual ~RefereePort() = default;
    // Draws his skating pace and places him (with his look) for where the puck is now.
    virtual void PlaceReferee() = 0;
    // He shows and skates while play goes on, or leaves the ice when it stops.
    virtual void setOnIce(bool on) = 0;
    // His arm and skates stop where he stands (a stall penalty is called).
    virtual void holdStill() = 0;
};

// The goal and its show.
class GoalPort {
  public:
    virtual ~GoalPort() = default;
    virtual void ScoreGoal() = 0;
    // The goal's path has been shown: the post-goal show starts.
    virtual void startGoalShow() = 0;
    // The post-goal show adds its own effects to each pass of the skaters'
    // parade; true when this pass ended the show (the goal's own code stops
    // the passes then).
    virtual bool goalShowPass() = 0;
    // One tick of the line-up display after a goal: the pause after the show,
    // whose last tick gives the face-off at centre ice to the side that conceded.
    virtual void pauseTickAfterGoal() = 0;
};

// A bench penalty called by the stall rule: its name by the referee and the
// size of that name.
struct BenchPenalty {
    std::string_view name;
    double points = 12;
};

// One turn of a penalised side.
class PenaltyPort {
  public:
    virtual ~PenaltyPort() = default;
    // False while no penalty is served (the hand-over then goes on as without one).
    virtual bool servesPenalties() const = 0;
    virtual void RunPenaltyStep() = 0;
    // The penalty show on the rink stops.
    virtual void stopPenaltyShow() = 0;
    // A penalty card (29..34) is resolved: the penalised team is named from the
    // card it answers, shown on the rink, and the display hands over once
    // shown. False when the card names no team (nothing was done).
    virtual bool CallPenalty() = 0;
    // The stall rule has called a bench penalty: `penaltyState` names the
    // penalised side, `penaltyTimeMarker` is `given`, `stallPenaltyCalled` is
    // set, and the turn has passed to the other side of the discarder without a
    // hand-over. The penalty is counted for the penalised team and shown, and
    // its display hands the turn on once.
    virtual void startBenchPenalty(const BenchPenalty& penalty) = 0;
    // Any penalty in force ends at once, without a hand-over (a goal, a penalty shot).
    virtual void endPenalty() = 0;
    // `TimerRechaud`'s penalty turn: the penalised side's turn passes on; true
    // when the tick ends there.
    virtual bool passPenalisedTurn() = 0;
};

// Table hockey on the rink, as the rink's shared timer needs it.
class TableHockeyPort {
  public:
    virtual ~TableHockeyPort() = default;
    // A game is under way (started and not paused): the timer's ticks are its.
    virtual bool playing() const = 0;
    virtual void physicsTick() = 0;
    // The rim light sets off round the boards (`TimerRnkRimPS`'s tick) or ends
    // its sweep, while the game is offered or played: the start command, when
    // it may be clicked, is lit while the light runs, so it blinks with it.
    virtual void rimLight(bool running) = 0;
};

// The player's record of matches, as the match reports to it.
class RecordPort {
  public:
    virtual ~RecordPort() = default;
    // A match is over and its intermission is up: its result is kept.
    virtual void matchFinished(const MatchResult& result) = 0;
};

// The intermission window, as the match needs it.
class IntermissionPort {
  public:
    virtual ~IntermissionPort() = default;
    // The replay offer of the last intermission stops.
    virtual void stopReplayOffer() = 0;
    // The hovered command's button animation runs or stops, and its pace.
    virtual void setButtonAnimation(bool run) = 0;
    virtual void setButtonAnimationInterval(int ms) = 0;
    // The period is over: the intermission comes up with both names.
    // `summary` is the sentence that sums the period up.
    virtual void openAfterPeriod(std::string_view playerTeam, std::string_view computerTeam,
                                 std::string_view summary) = 0;
    virtual void hide() = 0;
    // Shown again after table hockey, its replay offer open.
    virtual void showAgain() = 0;
};

} // namespace rondor

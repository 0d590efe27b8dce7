#pragma once
// The computer team's pace: the prompt and the thinking time before each of its
// cards (`TimerCompSlow`), and the cards it takes after a turn, with the
// order of what asked for them. The card-slide timer `TimerSzeCrdA` carries
// two shows: the card backs sliding into its row, and its discard, which
// waits on the timer before it is shown.

#include "core/rink_context.h"
#include "core/timer_jobs.h"
#include "opponent/computer_team.h"

#include <functional>

namespace rondor {

class ComputerPacing;

// When `computerPasses` is set, the computer plays nothing: at the first tick
// of its pacing it gives the turn straight back to the player, who then goes
// on with the follow-up of its own last card (after taking new cards if it
// played some). After a goal against it, it passes the face-off too.
class PassingComputer final : public ComputerPlayer {
  public:
    PassingComputer(RinkContext& ctx, ComputerPacing& pacing) : ctx_(ctx), pacing_(pacing) {}
    void ComputerTurnStep() override;

  private:
    RinkContext& ctx_;
    ComputerPacing& pacing_;
};

class ComputerPacing final : public ComputerPort {
  public:
    explicit ComputerPacing(RinkContext& ctx);

    // Gives the pacing timer its tick and publishes the procedures by name.
    void build();
    void setPlayer(ComputerPlayer& player) { player_ = &player; }
    // The computer's discard, which its choice calls when it has no card to play.
    void setDiscard(ComputerDiscard& discard) { team_.setDiscard(discard); }
    ComputerTeam& team() { return team_; }

    void PromptComputerTurn() override;
    void AfterComputerRefill() override;
    void drawRefillSpeed() override;
    void ComputerAnswer() override { team_.ComputerAnswer(); }
    // The return rule sets the face-off flags, then resolves the card.
    bool SetOutOfRinkReturn() override {
        team_.SetOutOfRinkReturn();
        return true;
    }
    // The thinking time is over (or cut short).
    void stopThinking() {
        thinking_.stop();
        heldByPointer_ = false;
    }
    // The wait is over: the computer's step starts.
    void StartComputerStep();
    // A computer discard waits to be shown: the card-slide timer's tick after
    // `ms` runs `show` (which shows the card and runs the discard's clock step).
    void startDiscardShow(int ms, std::function<void()> show);

  private:
    // The shows of the card-slide timer, in the order its tick runs them: a
    // discard waiting to be shown comes first and ends the tick.
    enum class SlideJob { discardShow, cardSlide };

    void pacingTick();
    void cardSlideTick();
    AfterStep discardShowStep();
    AfterStep cardSlideStep();
    bool promptShown() const;
    bool pointerOnShuffle() const;
    void showCardBacks(bool sliding);

    RinkContext& ctx_;
    TimerHandle thinking_, takingCards_;
    // The computer's turn came while the pointer rested on "Brasser": the
    // pacing timer looks again each second, and arms it once the pointer left.
    bool heldByPointer_ = false;
    ComputerTeam team_;
    PassingComputer passing_;
    ComputerPlayer* player_ = &team_;
    TimerJobs<SlideJob, 2> slideJobs_;
    // The two card backs of the card-taking animation: their left edges, and
    // which of them moves.
    int firstLeft_ = 0, secondLeft_ = 0;
    bool secondMoving_ = false, firstDone_ = false, thirdMoving_ = false;
};

} // namespace rondor

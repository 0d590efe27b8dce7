#pragma once
// The computer team's pace: the prompt and the thinking time before each of its
// cards (`TimerCompSlow`), and the cards it takes after a turn, with the
// order of what asked for them.

#include "core/rink_context.h"

namespace rondor {

// What the computer does when its thinking time is over.
class ComputerPlayer {
  public:
    virtual ~ComputerPlayer() = default;
    virtual void ComputerTurnStep() = 0;
};

// STAND-IN, until the computer opponent exists: when its pacing timer fires the
// computer plays nothing and gives the turn straight back to the player, who
// then goes on with the follow-up of its own last card (after taking new cards
// if it played some). After a goal against it, it passes the face-off too.
class ComputerPacing;
class ComputerDiscard;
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

    void PromptComputerTurn() override;
    void AfterComputerRefill() override;
    void drawRefillSpeed() override;
    // The computer has no answer of its own yet: its list hands over to nobody.
    void ComputerAnswer() override {}
    // No return rule yet: the card goes straight to its resolution.
    bool SetOutOfRinkReturn() override { return false; }
    // The thinking time is over (or cut short).
    void stopThinking() { thinking_.stop(); }
    // The computer's discard is shown by the card-slide timer after ms.
    void setDiscard(ComputerDiscard& discard) { discard_ = &discard; }
    void startDiscardShow(int ms);

  private:
    RinkContext& ctx_;
    TimerHandle thinking_, takingCards_;
    PassingComputer passing_;
    ComputerPlayer* player_ = &passing_;
    ComputerDiscard* discard_ = nullptr;
    void cardSlideTick();
};

} // namespace rondor

#pragma once
// The computer team at play: at each of its steps it takes its new cards,
// builds its options, and picks a card in four layers (special plays, its
// team's priorities and period card, the two-card plan, a random pick with
// fixed fallbacks), or discards, or ends its turn. The decisions themselves
// are the pure functions of computer_choice.h; this class reads the match for
// them, draws in the game's order, and plays what they pick.

#include "core/rink_context.h"
#include "opponent/computer_choice.h"

#include <functional>

namespace rondor {

class ComputerDiscard;

// What the computer does when its thinking time is over.
class ComputerPlayer {
  public:
    virtual ~ComputerPlayer() = default;
    virtual void ComputerTurnStep() = 0;
};

class ComputerTeam final : public ComputerPlayer {
  public:
    explicit ComputerTeam(RinkContext& ctx) : ctx_(ctx) {}
    void setDiscard(ComputerDiscard& discard) { discard_ = &discard; }

    void ComputerTurnStep() override;
    void ComputerRefill();
    void ComputerAnswer();
    void ComputerMatesAnswer();
    void ComputerChooseCard();
    void TryTwoCardPlan();
    // The puck comes back from out of the rink: the face-off flags, then the
    // resolution.
    void SetOutOfRinkReturn();

    enum class Row { hand, mates };
    // One card of a row into the computer's played-card box.
    void PlayComputerCard(Row row, int position);
    void FinishComputerPlay();

    CardRow row(Row which) const;

  private:
    // What one answer step looks at, for the special plays.
    struct Scan {
        Possible possible;
        int periodCard = 0; // hand position of a period card
    };
    bool answerRow(Row which); // the shared steps of both answers; true when the step is over
    void resolve();
    void endTurn();
    void discard();
    ComputerZone zone() const;
    bool playIfChosen(Row which, int position);
    int drawInt(int n) const { return ctx_.Int(n); }

    RinkContext& ctx_;
    ComputerDiscard* discard_ = nullptr;
    Draw draw_ = [this](int n) { return drawInt(n); };
    // Scratch of one step: the follow-up the options offer.
    enum class FollowUp { none, icing, wrapAround };
    FollowUp offeredFollowUp_ = FollowUp::none;
    std::array<bool, 9> twoCardMarks_{};
};

} // namespace rondor

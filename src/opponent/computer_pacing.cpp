#include "opponent/computer_pacing.h"

#include "core/durations.h"
#include "core/game_clock.h"
#include "core/rink_message.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "opponent/computer_discard.h"

#include <array>
#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

using namespace turn_text;

using namespace durations::computer;
using durations::pick;

} // namespace

ComputerPacing::ComputerPacing(RinkContext& ctx) : ctx_(ctx), passing_(ctx, *this) {}

void ComputerPacing::build() {
    Window& w = ctx_.window;
    thinking_ = ctx_.timers().claim(RinkTimer::TimerCompSlow, TimerOwner::computer);
    takingCards_ = ctx_.timers().claim(RinkTimer::TimerSzeCrdA, TimerOwner::computer);
    thinking_.setHandler([this] { player_->ComputerTurnStep(); });
    takingCards_.setHandler([this] { cardSlideTick(); });
    w.addProcedure("PromptComputerTurn", [this] { PromptComputerTurn(); });
    w.addProcedure("AfterComputerRefill", [this] { AfterComputerRefill(); });
}

void ComputerPacing::drawRefillSpeed() {
    const int speed = refillSpeeds[static_cast<std::size_t>((ctx_.Int(12) - 1) / 3)];
    takingCards_.setInterval(speed);
}

void ComputerPacing::startDiscardShow(int ms) {
    takingCards_.setInterval(ms);
    takingCards_.start();
}

// The card-slide timer: a computer discard waiting to be shown goes first.
// (The cards the computer takes do not slide yet.)
void ComputerPacing::cardSlideTick() {
    if (discard_ && discard_->ShowComputerDiscard()) {
        takingCards_.stop();
        takingCards_.setInterval(refillStartMs);
    }
}

void ComputerPacing::PromptComputerTurn() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    const bool computerTurn = r.turnSide == tokens::CompTurn;

    // 1.
    ctx_.shuffle().drawWarmUpPace();
    // 2. Arm the computer at the start of its turn, unless the player's pointer
    // rests on "Brasser". The token names what is under the pointer; with the
    // button off the rink it is only left over from the shuffle (the period
    // start writes it, and no pointer need move before the computer's turn).
    const bool onShuffle = p.hoveredCommand == tokens::Shuffle && ctx_.c(LblShuffle).shown();
    if (computerTurn && r.computerPlayState == tokens::waiting && !onShuffle && r.cardsPlayedThisTurn == 0 &&
        !r.computerStepStarted) {
        r.computerTurnArmed = true;
        if (r.computerActed) {
            r.computerActed = false;
            r.computerRefillDue = true;
        }
    }
    // 3.
    p.boardAnimInterval = pick(boardIntervals, ctx_.Int(3));
    // 4. The computer thinks for a while before each card.
    if (r.computerTurnArmed && computerTurn && r.computerPlayState == tokens::waiting) {
        RinkMessage& message = ctx_.message();
        message.banner().setBackTransparent(false).setBackColor(p.iceColour).setForeColor(colours::black);
        message.show(std::string(playPrompt) + p.computerTeamName);
        int pacing = laterCardMs;
        if (r.cardsPlayedThisTurn == 0) pacing = p.fastGame ? firstCardFastMs : firstCardNormalMs;
        thinking_.start(pacing);
    }
}

void ComputerPacing::AfterComputerRefill() {
    RinkState& r = ctx_.rink;
    ComputerRefill& refill = r.computerRefill;
    const std::string order = refill.order;

    // 1.
    if (order == PyrPTY) ctx_.shuffle().stopWarmUp();
    // 2. The card-taking animation, drawn once.
    const bool taken = refill.taken == GAVECards && refill.offer == GiveCardsNow;
    if (!taken) {
        if (refill.offer.empty() && !order.empty()) {
            const int cards = r.cardsToSlide;
            const int draw = ctx_.Int(6);
            std::string_view slide = draw <= 2 ? (cards > 1 ? "700" : "400") : (draw <= 4 ? "500" : "600");
            refill.slideMs = std::string(slide);
            if (cards > 1) refill.secondSlideMs = ctx_.Int(6) <= 3 ? "500" : "0";
            if (refill.board == OK && refill.sliding.empty()) takingCards_.start();
            refill.offer = std::string(GiveCardsNow);
        }
        return;
    }
    // 3. The cards are taken: on with what asked for them.
    r.cardsToSlide = 0;
    refill.sliding.clear();
    const bool playerTurn = r.turnSide == tokens::PlyrTurn;
    if (order == PyrDiscard) {
        if (r.discardPending && playerTurn && r.lastDiscardCode != tokens::none) ctx_.clock().RunClockStep();
    } else if (order == PyrMATE) {
        ctx_.turn().HandOverTurn();
    } else if (order == MATErebut) {
        if (playerTurn && r.discardPending) ctx_.clock().RunClockStep();
    } else if (order == Comz1stCard) {
        PromptComputerTurn();
    } else if (order == PyrPTY && r.cardsPlayedThisTurn == 0) {
        ctx_.c(ImgPlayedPlyr).setTag("");
        ctx_.turn().HandOverTurn();
    }
}

void PassingComputer::ComputerTurnStep() {
    RinkState& r = ctx_.rink;
    pacing_.stopThinking();
    if (r.turnSide != tokens::CompTurn) return;
    // It passes even the face-off that a goal against it left it: the goal is
    // then behind us, or the hand-over would give that face-off straight back.
    if (r.mirror.LblPuckNow == AfterGoal) r.mirror.LblPuckNow.clear();
    r.turnSide = std::string(tokens::PlyrTurn);
    resetComputerFlags(r);
    r.cardsPlayedThisTurn = 0;
    r.optionsReady = 0;
    ctx_.turn().HandOverTurn();
}

} // namespace rondor

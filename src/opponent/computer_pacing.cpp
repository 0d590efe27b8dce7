#include "opponent/computer_pacing.h"

#include "cards/catalogue.h"
#include "core/box_turn.h"
#include "core/durations.h"
#include "core/game_clock.h"
#include "core/lifecycle.h"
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

// The card backs' home, at the deck, and where a card back has left the rink.
constexpr int cardsHomeLeft = 3360;
constexpr int cardsOutLeft = -1000;

} // namespace

ComputerPacing::ComputerPacing(RinkContext& ctx) : ctx_(ctx), team_(ctx), passing_(ctx, *this) {}

void ComputerPacing::build() {
    Window& w = ctx_.window;
    thinking_ = ctx_.timers().claim(RinkTimer::TimerCompSlow, TimerOwner::computer);
    takingCards_ = ctx_.timers().claim(RinkTimer::TimerSzeCrdA, TimerOwner::computer);
    thinking_.setHandler([this] { pacingTick(); });
    takingCards_.setHandler([this] { cardSlideTick(); });
    slideJobs_.define(SlideJob::discardShow, [this] { return discardShowStep(); });
    slideJobs_.define(SlideJob::cardSlide, [this] { return cardSlideStep(); });
    w.addProcedure("StartComputerStep", [this] { StartComputerStep(); });
    w.addProcedure("PromptComputerTurn", [this] { PromptComputerTurn(); });
    w.addProcedure("AfterComputerRefill", [this] { AfterComputerRefill(); });
}

void ComputerPacing::drawRefillSpeed() {
    const int speed = refillSpeeds[static_cast<std::size_t>((ctx_.Int(12) - 1) / 3)];
    takingCards_.setInterval(speed);
}

void ComputerPacing::PromptComputerTurn() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    const bool computerTurn = r.turnSide == PlaySide::computer;

    ctx_.shuffle().drawWarmUpPace();
    // Arm the computer at the start of its turn, unless the player's pointer
    // rests on "Brasser". The token names what is under the pointer; with the
    // button off the rink it is only left over from the shuffle (the period
    // start writes it, and no pointer need move before the computer's turn).
    const bool onShuffle = pointerOnShuffle();
    const bool turnStarts = computerTurn && r.computerPlayState == ComputerPlayState::waiting &&
                            r.cardsPlayedThisTurn == 0 && !r.computerStepStarted;
    if (turnStarts && onShuffle && !r.computerTurnArmed) {
        // It waits for the pointer to leave the button; it must not wait for ever.
        heldByPointer_ = true;
        thinking_.start(thinkingTickMs);
    }
    if (turnStarts && !onShuffle) {
        r.computerTurnArmed = true;
        // Options left on the table were built for the player's turn: the
        // computer's first step builds its own.
        r.optionsReady = 0;
        if (r.computerActed) {
            r.computerActed = false;
            r.computerRefillDue = true;
        }
    }
    p.boardAnimInterval = pick(boardIntervals, ctx_.Int(3));
    // The computer thinks for a while before each card.
    if (r.computerTurnArmed && computerTurn && r.computerPlayState == ComputerPlayState::waiting) {
        heldByPointer_ = false;
        RinkMessage& message = ctx_.message();
        message.banner().setBackTransparent(false).setBackColor(p.iceColour).setForeColor(colours::black);
        message.showPromptText(p.computerTeamName);
        int pacing = laterCardMs;
        if (r.cardsPlayedThisTurn == 0) pacing = p.fastGame ? firstCardFastMs : firstCardNormalMs;
        thinking_.start(pacing);
    }
}

void ComputerPacing::AfterComputerRefill() {
    RinkState& r = ctx_.rink;
    ComputerRefill& refill = r.computerRefill;
    const RefillOrder order = refill.order;

    if (order == RefillOrder::playerPenalty) ctx_.shuffle().stopWarmUp();
    // The card-taking animation, drawn once.
    if (!(refill.taken && refill.slideDrawn)) {
        if (!refill.slideDrawn && order != RefillOrder::none) {
            const int cards = r.cardsToSlide;
            const int draw = ctx_.Int(6);
            refill.slideMs = draw <= 2 ? (cards > 1 ? 700 : 400) : (draw <= 4 ? 500 : 600);
            if (cards > 1) refill.secondSlideMs = ctx_.Int(6) <= 3 ? 500 : 0;
            if (refill.boardReady && refill.sliding == RefillSlide::idle) {
                slideJobs_.hold(SlideJob::cardSlide, [this] { AfterComputerRefill(); });
                takingCards_.start();
            }
            refill.slideDrawn = true;
        }
        return;
    }
    // The cards are taken: on with what asked for them.
    r.cardsToSlide = 0;
    refill.sliding = RefillSlide::idle;
    // A discard by the player or his teammates asked for them: its clock
    // step follows now, whatever happened meanwhile, or the discard would be
    // left on its way for ever (the hand-over waits for it).
    if (order == RefillOrder::playerDiscard || order == RefillOrder::matesDiscard) {
        if (r.discardPending) ctx_.clock().RunClockStep();
    } else if (order == RefillOrder::playerCard) {
        ctx_.turn().HandOverTurn();
    } else if (order == RefillOrder::computerFirstCard) {
        PromptComputerTurn();
    } else if (order == RefillOrder::playerPenalty && r.cardsPlayedThisTurn == 0) {
        setBoxTurnMark(ctx_, BoxTurnMark::none);
        ctx_.turn().HandOverTurn();
    }
}

// ---- the thinking time -------------------------------------------------------------------------------

bool ComputerPacing::pointerOnShuffle() const {
    return ctx_.program.hoveredCommand == HoveredCommand::shuffle && ctx_.c(LblShuffle).shown();
}

bool ComputerPacing::promptShown() const {
    return ctx_.message().prompts(PlaySide::computer);
}

void ComputerPacing::pacingTick() {
    RinkState& r = ctx_.rink;
    if (heldByPointer_) {
        if (r.turnSide == PlaySide::computer && pointerOnShuffle()) return;
        heldByPointer_ = false;
        thinking_.stop();
        if (r.turnSide == PlaySide::computer) PromptComputerTurn();
        return;
    }
    if (ctx_.program.computerPasses) {
        passing_.ComputerTurnStep();
        return;
    }
    // The period card's zoom leaves the rink.
    for (int z : {1, 2})
        ctx_.c(ImgScrZoom, z).setVisible(false);
    ctx_.lifecycle().cardZoomHidden();
    // The wait's length: one, two or three ticks, each 3 times in 9.
    if (r.pacingTarget == 0) {
        thinking_.setInterval(thinkingTickMs);
        r.pacingTicks = 0;
        const int t = ctx_.Int(9);
        r.pacingTarget = (t == 1 || t == 7 || t == 8) ? 1 : (t == 2 || t == 5 || t == 6) ? 2 : 3;
        ctx_.message().banner().setVisible(false);
    }
    // Longer after a penalty shot.
    if (r.playedCardNumber == cards::PST) r.pacingTarget = r.playedCardSide == PlaySide::computer ? 5 : 3;
    // The wait counts only while the banner still prompts the computer.
    if (!promptShown()) return;
    r.pacingTicks += 1;
    if (r.pacingTicks == r.pacingTarget) StartComputerStep();
}

void ComputerPacing::StartComputerStep() {
    RinkState& r = ctx_.rink;
    // Nothing starts once the banner no longer prompts the computer.
    if (!promptShown()) {
        thinking_.stop();
        return;
    }
    thinking_.stop();
    r.pacingTicks = 0;
    r.pacingTarget = 0;
    // The prompt and the options leave the rink.
    const bool computerTurn = r.turnSide == PlaySide::computer;
    if (computerTurn) ctx_.puck().stopCarrierBlink();
    ctx_.message().stopTimer();
    ctx_.message().banner().setVisible(false);
    ctx_.options().hide();
    if (r.computerPlayState == ComputerPlayState::waiting && computerTurn && r.computerTurnArmed &&
        !r.computerStepStarted)
        player_->ComputerTurnStep();
}

// ---- the card slide -----------------------------------------------------------------------------------

void ComputerPacing::startDiscardShow(int ms, std::function<void()> show) {
    slideJobs_.hold(SlideJob::discardShow, std::move(show));
    takingCards_.setInterval(ms);
    takingCards_.start();
}

void ComputerPacing::cardSlideTick() {
    ctx_.c(PixDscrd).setVisible(false);
    slideJobs_.tick();
}

// The computer's discard is shown, and nothing else happens at this tick.
AfterStep ComputerPacing::discardShowStep() {
    takingCards_.stop();
    takingCards_.setInterval(refillStartMs);
    slideJobs_.finish(SlideJob::discardShow);
    return AfterStep::stopHere;
}

// The cards the computer takes: one, two or three card backs slide into its row.
AfterStep ComputerPacing::cardSlideStep() {
    RinkState& r = ctx_.rink;
    ComputerRefill& refill = r.computerRefill;
    if (refill.sliding == RefillSlide::idle) {
        const int cards = r.cardsToSlide;
        r.computerRefillNeed = cards;
        refill.sliding = cards == 1   ? RefillSlide::oneCard
                         : cards == 2 ? RefillSlide::twoCards
                         : cards == 3 ? RefillSlide::threeCards
                                      : RefillSlide::over;
        firstLeft_ = secondLeft_ = cardsHomeLeft;
        secondMoving_ = firstDone_ = thirdMoving_ = false;
    }
    // How far a card back moves at each step, and where the first must be for the next to leave.
    const int d = refill.slideMs;
    const int g = refill.secondSlideMs;
    if (d == 0) refill.sliding = RefillSlide::over; // nothing would ever move
    takingCards_.setInterval(cardSlideStepMs);
    const RefillSlide phase = refill.sliding;
    bool done = false;
    if (phase == RefillSlide::oneCard) {
        firstLeft_ -= d;
        done = firstLeft_ <= -1000;
    } else if (phase == RefillSlide::twoCards) {
        if (firstLeft_ > -1000) firstLeft_ -= d;
        if (firstLeft_ <= g) secondMoving_ = true;
        if (secondMoving_) secondLeft_ -= d;
        done = secondLeft_ <= -1000;
    } else if (phase == RefillSlide::threeCards) {
        // The first card goes twice: the third card is the first again.
        if (!firstDone_ || thirdMoving_) {
            firstLeft_ -= d;
            if (!firstDone_ && firstLeft_ <= g) secondMoving_ = true;
            if (!firstDone_ && firstLeft_ <= -800) {
                firstDone_ = true;
                firstLeft_ = cardsHomeLeft;
            }
        }
        if (secondMoving_ && secondLeft_ > -1000) secondLeft_ -= d;
        if (firstDone_ && !thirdMoving_ && secondLeft_ <= g) thirdMoving_ = true;
        done = thirdMoving_ && firstLeft_ <= -1000;
    } else {
        done = true;
    }
    if (done) refill.sliding = RefillSlide::over;
    showCardBacks(refill.sliding != RefillSlide::over);
    if (refill.sliding != RefillSlide::over) return AfterStep::goOn;
    // The cards are in: the card backs go home and the refill goes on.
    firstLeft_ = secondLeft_ = cardsHomeLeft;
    refill.slideMs = 0;
    refill.secondSlideMs = 0;
    ctx_.c(PixDscrd).setVisible(true);
    takingCards_.stop();
    takingCards_.setInterval(refillStartMs);
    refill.taken = true;
    slideJobs_.finish(SlideJob::cardSlide);
    return AfterStep::goOn;
}

// The card backs where the slide has them: each shows while it is on its way
// (a card that is out at the left is done); both go home, hidden, at the end.
void ComputerPacing::showCardBacks(bool sliding) {
    const std::string back = ctx_.c(imgBack).picture();
    const auto place = [&](const char* name, bool moving, double left) {
        Control& card = ctx_.c(name);
        const bool shown = sliding && moving && left > cardsOutLeft && left < cardsHomeLeft;
        card.setPicture(back).move(shown ? left : cardsHomeLeft, 0).setVisible(shown);
        if (shown) card.bringToFront();
    };
    place(ImgComcrds, true, firstLeft_);
    place(ImgComcrds2, secondMoving_, secondLeft_);
}

void PassingComputer::ComputerTurnStep() {
    RinkState& r = ctx_.rink;
    pacing_.stopThinking();
    if (r.turnSide != PlaySide::computer) return;
    // It passes even the face-off that a goal against it left it: the goal is
    // then behind us, or the hand-over would give that face-off straight back.
    if (r.puckOutcome == PuckOutcome::afterGoal) setPuckOutcome(r, PuckOutcome::none);
    ctx_.turn().passTurnTo(PlaySide::player);
    resetComputerFlags(r);
    r.cardsPlayedThisTurn = 0;
    r.optionsReady = 0;
    ctx_.turn().HandOverTurn();
}

} // namespace rondor

#include "opponent/computer_pacing.h"

#include "core/game_clock.h"
#include "core/rink_layout.h"
#include "core/tokens.h"

#include <array>
#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

using namespace turn_text;

constexpr std::array<int, 5> rechaudIntervals{300, 400, 500, 600, 700};
constexpr std::array<int, 3> boardIntervals{100, 200, 300};
// The computer's card-taking animation by Int(12): 1-3, 4-6, 7-9, 10-12.
constexpr std::array<int, 4> refillSpeeds{800, 1100, 1400, 1700};
// The computer's pacing: its first card waits longer.
constexpr int compSlowFirstNormal = 2000, compSlowFirstFast = 1500, compSlowLater = 1000;

template <std::size_t N> int pick(const std::array<int, N>& table, int draw) {
    return table[static_cast<std::size_t>(draw - 1)];
}

void stopTimer(Window& w, const char* name) {
    if (Timer* t = w.findTimer(name)) t->stop();
}
// Starts a timer, giving it its usual interval if nobody has yet.
void startTimer(Window& w, const char* name, int usualMs) {
    if (Timer* t = w.findTimer(name)) {
        if (t->interval() <= 0) t->setInterval(usualMs);
        t->start();
    }
}

} // namespace

ComputerPacing::ComputerPacing(RinkContext& ctx) : ctx_(ctx), passing_(ctx) {}

void ComputerPacing::build() {
    Window& w = ctx_.window;
    w.timer("TimerCompSlow").setHandler([this] { player_->ComputerTurnStep(); });
    w.addProcedure("PromptComputerTurn", [this] { PromptComputerTurn(); });
    w.addProcedure("AfterComputerRefill", [this] { AfterComputerRefill(); });
}

void ComputerPacing::drawRefillSpeed() {
    const int speed = refillSpeeds[static_cast<std::size_t>((ctx_.Int(12) - 1) / 3)];
    ctx_.timer("TimerSzeCrdA").setInterval(speed);
}

void ComputerPacing::PromptComputerTurn() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    const bool computerTurn = r.turnSide == tokens::CompTurn;

    // 1.
    ctx_.timer("TimerRechaud").setInterval(pick(rechaudIntervals, ctx_.Int(5)));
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
        Control& banner = ctx_.c("LblPeriodOver");
        banner.setBackTransparent(false).setBackColor(p.iceColour).setForeColor(colours::black);
        showRinkMessage(ctx_.window, std::string(playPrompt) + p.computerTeamName);
        int pacing = compSlowLater;
        if (r.cardsPlayedThisTurn == 0) pacing = p.fastGame ? compSlowFirstFast : compSlowFirstNormal;
        Timer& slow = ctx_.timer("TimerCompSlow");
        slow.setInterval(pacing);
        slow.start();
    }
}

void ComputerPacing::AfterComputerRefill() {
    RinkState& r = ctx_.rink;
    ComputerRefill& refill = r.computerRefill;
    Window& w = ctx_.window;
    const std::string order = refill.order;

    // 1.
    if (order == PyrPTY) stopTimer(w, "TimerRechaud");
    // 2. The card-taking animation, drawn once.
    const bool taken = refill.taken == GAVECards && refill.offer == GiveCardsNow;
    if (!taken) {
        if (refill.offer.empty() && !order.empty()) {
            const int cards = r.cardsToSlide;
            const int draw = ctx_.Int(6);
            std::string_view slide = draw <= 2 ? (cards > 1 ? "700" : "400") : (draw <= 4 ? "500" : "600");
            refill.slideMs = std::string(slide);
            if (cards > 1) refill.secondSlideMs = ctx_.Int(6) <= 3 ? "500" : "0";
            if (refill.board == OK && refill.sliding.empty()) startTimer(w, "TimerSzeCrdA", 400);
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
    ctx_.timer("TimerCompSlow").stop();
    if (r.turnSide != tokens::CompTurn) return;
    r.turnSide = std::string(tokens::PlyrTurn);
    resetComputerFlags(r);
    r.cardsPlayedThisTurn = 0;
    r.optionsReady = 0;
    ctx_.turn().HandOverTurn();
}

} // namespace rondor

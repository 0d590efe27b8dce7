#include "rules/yes_no_questions.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/discards.h"
#include "core/game_clock.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "platform/cue_names.h"

#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

// The period card, enlarged, stands this high above the rink's top edge.
constexpr double periodZoomTop = -1820;
// The answers' resting look: picture 2 of the button set.

} // namespace

// While the question shows, the card asked about blinks on the warm-up timer.
void showDiscardQuestion(RinkContext& ctx, bool shown) {
    ctx.rink.discardQuestionOpen = shown;
    ctx.c(FrameDiscard).setVisible(shown);
    if (shown)
        ctx.shuffle().warmUpJobs().hold(WarmUpJob::discardBlink);
    else
        ctx.shuffle().warmUpJobs().letGo(WarmUpJob::discardBlink);
}

void showPeriodQuestion(RinkContext& ctx, bool shown) {
    ctx.rink.periodQuestionOpen = shown;
    ctx.c(FramePeriodend).setVisible(shown);
}

YesNoQuestions::YesNoQuestions(RinkContext& ctx) : ctx_(ctx) {}

// The player's own turn in the box, which the warm-up timer passes on.
bool YesNoQuestions::playerBoxTurnWaits(const RinkState& r) const {
    return r.penaltyState == PenaltyState::player && r.turnSide == PlaySide::player &&
           r.boxTurnMark == BoxTurnMark::player;
}

void YesNoQuestions::build() {
    Window& w = ctx_.window;
    w.control(LblDiscardYs).onClick = [this](int) { DiscardYes(); };
    w.control(LblDiscardNo).onClick = [this](int) { DiscardNo(); };
    w.control(LblPeriodCardYs).onClick = [this](int) { PeriodCardYes(); };
    w.control(LblPeriodCardNo).onClick = [this](int) { PeriodCardNo(); };
    w.addProcedure("DiscardYes", [this] { DiscardYes(); });
    w.addProcedure("DiscardNo", [this] { DiscardNo(); });
    w.addProcedure("PeriodCardYes", [this] { PeriodCardYes(); });
    w.addProcedure("PeriodCardNo", [this] { PeriodCardNo(); });
}

// ---- the discard --------------------------------------------------------------------------

void YesNoQuestions::DiscardYes() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    const int slot = r.discardSlot;
    if (slot < 1 || slot > 8) return; // no card was asked about

    // The blink of the card asked about is over. (The warm-up timer goes
    // on only for the line-up display, or for the player's own turn in the
    // box, which it passes on.)
    if (!lineupDisplayOn(r) && !playerBoxTurnWaits(r)) ctx_.shuffle().stopWarmUp();
    ctx_.message().banner().setVisible(false);
    ctx_.play(cues::VskDscrd, SoundMode::NoStop);
    ctx_.turn().hideTeammateButton();
    r.playedFlags[static_cast<std::size_t>(slot)] = true;
    // The card goes onto the discard pile.
    const std::string thrown = ctx_.c(ImgDisYN).picture();
    for (const char* n : {ImgDscrd, PicDBrastru, PixDscrd})
        ctx_.c(n).setPicture(thrown);
    showDiscardQuestion(ctx_, false);
    ctx_.turn().startButtonAnimation(false);
    for (const char* n : {ImgDscrd, PixDscrd})
        ctx_.c(n).setTag("");
    // The hand is out of reach and nothing glows.
    for (int k = 1; k <= 8; ++k)
        ctx_.c(imgIPyrCard, k).setEnabled(false).setVisible(true);
    r.validSlot = {};
    for (int k = 1; k <= 8; ++k)
        setVisible(w, ImgValide, false, k);
    ctx_.turn().hideValidMarks();
    // The slot is played; its card waits on the pack.
    r.handNumbers[static_cast<std::size_t>(slot)] = playedSlotMark;
    Control& card = ctx_.c(imgIPyrCard, slot);
    const Control& pack = ctx_.c(imgPack);
    card.setVisible(false).setPicture("");
    card.move(pack.left(), pack.top());
    // The discard is on its way to its books.
    r.discardPending = true;
    // The question is answered: no slot is asked about any more.
    r.discardSlot = 0;
    r.discardNumber = 0;
    r.cardsPlayedThisTurn = 0;
    r.refillDue = true;
    r.discardMarker = DiscardMarker::player;

    // The computer is called to play; it first takes its cards, and the
    // clock's step follows the taking.
    if (!penaltyInForce(r)) {
        ctx_.message().showPrompt(p.computerTeamName, colours::black);
        ComputerRefill& refill = r.computerRefill;
        const bool refillIdle = refill.idle();
        if (r.cardsToSlide > 0 && refillIdle) {
            refill.ask(RefillOrder::playerDiscard);
            ctx_.computer().drawRefillSpeed();
            ctx_.computer().AfterComputerRefill();
            return;
        }
    }
    // Otherwise the clock's step now.
    if (r.turnSide == PlaySide::player && r.lastDiscardCode != tokens::none) ctx_.clock().RunClockStep();
}

void YesNoQuestions::DiscardNo() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;

    ctx_.play(cues::VskCancel1, SoundMode::NoStop);
    if (!lineupDisplayOn(r) && !playerBoxTurnWaits(r)) ctx_.shuffle().stopWarmUp();
    // The card asked about comes back.
    if (r.discardSlot >= 1 && r.discardSlot <= 8) {
        const auto slot = static_cast<std::size_t>(r.discardSlot);
        ctx_.c(ImgPCards, r.discardSlot).setPicture("");
        ctx_.c(imgIPyrCard, r.discardSlot).setVisible(true);
        r.handNumbers[slot] = r.discardNumber;
        showDiscardQuestion(ctx_, false);
        ctx_.turn().startButtonAnimation(false);
        r.lastDiscardCode = std::string(tokens::none);
    }
    r.discardSlot = 0;
    r.discardNumber = 0;
    for (int k = 1; k <= 8; ++k) {
        ctx_.c(imgIPyrCard, k).setVisible(true);
        ctx_.c(ImgPCards, k).setStretch(true);
    }
    // The player plays on.
    ctx_.lifecycle().setPlayerControlsEnabled(true);
    setVisible(w, LblEndTurn, true);
    setVisible(w, ImgEndTurn, true);
    ctx_.turn().startButtonAnimation(true);
}

// ---- the period card ------------------------------------------------------------------------

void YesNoQuestions::PeriodCardYes() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;

    // The period card counts as the player's card.
    ctx_.c(PixScrPlyr).bringToFront();
    r.playerCardsPlayed += 1;
    r.playedCardNumber = static_cast<std::int16_t>(periodCardNumber);
    ctx_.c(FrameScrBoard).setVisible(false);
    if (Control& mates = ctx_.c(LblEndTurn); mates.visible()) {
        mates.setVisible(false).setEnabled(true);
        ctx_.c(ImgEndTurn).setVisible(false);
    }
    ctx_.turn().startButtonAnimation(false);
    showPeriodQuestion(ctx_, false);
    // The period card across the rink's top edge.
    const std::string periodCard =
        art::cardKey(kindOfCardNumber(periodCardNumber), art::CardLanguage::English);
    for (int i : {1, 2})
        ctx_.c(ImgScrZoom, i).setPicture(periodCard).setVisible(true).bringToFront();
    ctx_.lifecycle().cardZoomShown();
    ctx_.c(ImgScrZoom, 1).setTop(periodZoomTop);
    p.periodOver = true;
    if (r.soundCueName != cues::VskPRD) {
        r.soundCueName = std::string(cues::VskPRD);
        ctx_.play(cues::VskPRD);
    }
    // The period ends now; the intermission follows when the message comes down.
    ctx_.lifecycle().EndPeriod(PlaySide::player);
}

void YesNoQuestions::PeriodCardNo() {
    // The teammates' button may be clicked again.
    if (Control& mates = ctx_.c(LblEndTurn); mates.visible() && !mates.enabled()) mates.setEnabled(true);
    // The answers at rest; the question goes.
    for (int i : {0, 1})
        ctx_.c(ImgPrdCrdyn, i).setPicture(art::buttonKey(question_text::restingButton));
    ctx_.play(cues::VskCancel1);
    showPeriodQuestion(ctx_, false);
    ctx_.turn().startButtonAnimation(false);
    // The card stays in the hand.
    for (int k = 1; k <= 8; ++k)
        ctx_.c(imgIPyrCard, k).setEnabled(true);
    ctx_.lifecycle().setPlayerControlsEnabled(true);
}

} // namespace rondor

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

YesNoQuestions::YesNoQuestions(RinkContext& ctx) : ctx_(ctx) {}

// The player's own turn in the box, which the warm-up timer passes on.
bool YesNoQuestions::playerBoxTurnWaits(const RinkState& r) const {
    return r.penaltyState == tokens::pyrPunis && r.turnSide == PlaySide::player &&
           ctx_.c(ImgPlayedPlyr).tag() == turn_text::PyrTeamPTY;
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

    // 1. The blink of the card asked about is over. (The warm-up timer goes
    // on only for the line-up display, or for the player's own turn in the
    // box, which it passes on.)
    if (!lineupDisplayOn(r) && !playerBoxTurnWaits(r)) ctx_.shuffle().stopWarmUp();
    Control& banner = ctx_.message().banner();
    if (banner.visible()) banner.setVisible(false);
    // 2.
    ctx_.play(cues::VskDscrd, SoundMode::NoStop);
    ctx_.turn().hideTeammateButton();
    // 3.
    r.playedFlags[static_cast<std::size_t>(slot)] = true;
    // 4. The card goes onto the discard pile.
    const std::string thrown = ctx_.c(ImgDisYN).picture();
    for (const char* n : {ImgDscrd, PicDBrastru, PixDscrd})
        ctx_.c(n).setPicture(thrown);
    ctx_.c(FrameDiscard).setVisible(false);
    ctx_.shuffle().warmUpJobs().letGo(WarmUpJob::discardBlink);
    ctx_.turn().startButtonAnimation(false);
    for (const char* n : {ImgDscrd, PixDscrd})
        ctx_.c(n).setTag("");
    // 5.
    for (int k = 1; k <= 8; ++k)
        ctx_.c(imgIPyrCard, k).setEnabled(false).setVisible(true);
    r.validSlot = {};
    for (int k = 1; k <= 8; ++k)
        setVisible(w, ImgValide, false, k);
    ctx_.turn().hideValidMarks();
    // 6. The slot is played; its card waits on the pack.
    r.handNumbers[static_cast<std::size_t>(slot)] = playedSlotMark;
    Control& card = ctx_.c(imgIPyrCard, slot);
    const Control& pack = ctx_.c(imgPack);
    card.setVisible(false).setPicture("");
    card.move(pack.left(), pack.top());
    // 7.
    r.discardPending = true;
    // The question is answered: no slot is asked about any more.
    r.discardSlot = 0;
    r.discardNumber = 0;
    r.cardsPlayedThisTurn = 0;
    r.refillDue = true;
    r.discardMarker = std::string(discard_text::BURNcardP);

    // 8. The computer is called to play; it first takes its cards, and the
    // clock's step follows the taking.
    if (!penaltyInForce(r)) {
        ctx_.message().showPrompt(p.computerTeamName, colours::black);
        ComputerRefill& refill = r.computerRefill;
        const bool refillIdle = refill.board.empty() && refill.sliding.empty();
        if (r.cardsToSlide > 0 && refillIdle) {
            refill.order = std::string(turn_text::PyrDiscard);
            refill.board = std::string(turn_text::OK);
            ctx_.computer().drawRefillSpeed();
            ctx_.computer().AfterComputerRefill();
            return;
        }
    }
    // 9. Otherwise the clock's step now.
    if (r.turnSide == PlaySide::player && r.lastDiscardCode != tokens::none) ctx_.clock().RunClockStep();
}

void YesNoQuestions::DiscardNo() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;

    // 1.
    ctx_.play(cues::VskCancel1, SoundMode::NoStop);
    if (!lineupDisplayOn(r) && !playerBoxTurnWaits(r)) ctx_.shuffle().stopWarmUp();
    // 2. The card asked about comes back.
    if (r.discardSlot >= 1 && r.discardSlot <= 8) {
        const auto slot = static_cast<std::size_t>(r.discardSlot);
        ctx_.c(ImgPCards, r.discardSlot).setPicture("");
        ctx_.c(imgIPyrCard, r.discardSlot).setVisible(true);
        r.handNumbers[slot] = r.discardNumber;
        ctx_.c(FrameDiscard).setVisible(false);
        ctx_.shuffle().warmUpJobs().letGo(WarmUpJob::discardBlink);
        ctx_.turn().startButtonAnimation(false);
        r.lastDiscardCode = std::string(tokens::none);
    }
    // 3.
    r.discardSlot = 0;
    r.discardNumber = 0;
    for (int k = 1; k <= 8; ++k) {
        ctx_.c(imgIPyrCard, k).setVisible(true);
        ctx_.c(ImgPCards, k).setStretch(true);
    }
    // 4.
    ctx_.lifecycle().setPlayerControlsEnabled(true);
    setVisible(w, LblEndTurn, true);
    setVisible(w, ImgEndTurn, true);
    ctx_.turn().startButtonAnimation(true);
}

// ---- the period card ------------------------------------------------------------------------

void YesNoQuestions::PeriodCardYes() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;

    // 1.
    ctx_.c(PixScrPlyr).bringToFront();
    r.playerCardsPlayed += 1;
    r.playedCardNumber = static_cast<std::int16_t>(periodCardNumber);
    ctx_.c(FrameScrBoard).setVisible(false);
    if (Control& mates = ctx_.c(LblEndTurn); mates.visible()) {
        mates.setVisible(false).setEnabled(true);
        ctx_.c(ImgEndTurn).setVisible(false);
    }
    // 2.
    ctx_.turn().startButtonAnimation(false);
    ctx_.c(FramePeriodend).setVisible(false);
    // 3. The period card across the rink's top edge.
    const std::string periodCard =
        art::cardKey(kindOfCardNumber(periodCardNumber), art::CardLanguage::English);
    for (int i : {1, 2})
        ctx_.c(ImgScrZoom, i).setPicture(periodCard).setVisible(true).bringToFront();
    ctx_.lifecycle().cardZoomShown();
    ctx_.c(ImgScrZoom, 1).setTop(periodZoomTop);
    // 4.
    p.periodOver = true;
    if (r.soundCueName != cues::VskPRD) {
        r.soundCueName = std::string(cues::VskPRD);
        ctx_.play(cues::VskPRD);
    }
    // 5. The period ends now; the intermission follows when the message comes down.
    ctx_.lifecycle().EndPeriod(PlaySide::player);
}

void YesNoQuestions::PeriodCardNo() {
    // 1.
    if (Control& mates = ctx_.c(LblEndTurn); mates.visible() && !mates.enabled()) mates.setEnabled(true);
    // 2.
    for (int i : {0, 1})
        ctx_.c(ImgPrdCrdyn, i).setPicture(art::buttonKey(question_text::restingButton));
    // 3.
    ctx_.play(cues::VskCancel1);
    ctx_.c(FramePeriodend).setVisible(false);
    ctx_.turn().startButtonAnimation(false);
    // 4. The card stays in the hand.
    for (int k = 1; k <= 8; ++k)
        ctx_.c(imgIPyrCard, k).setEnabled(true);
    ctx_.lifecycle().setPlayerControlsEnabled(true);
}

} // namespace rondor

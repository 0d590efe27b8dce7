/*
 * Carries out the teammates button on the player's turn. It clears what stands in the way, locks
 * the hand, passes the eight teammate slots and the play state to decideTeammates, then acts on
 * the outcome. The teammates play the period card, or show a team remark and give the hand back,
 * or play a card with a bubble. With nothing to play, they show an excuse and throw a card away
 * through TeammatesDiscard, or praise the player and end the turn. Used slots get playedSlotMark
 * in handNumbers and a flag in playedFlags.
 */
#include "rules/teammates.h"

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
#include "rules/player_play.h"
#include "rules/teammate_remarks.h"
#include "rules/teammates_decision.h"
#include "rules/yes_no_questions.h"

#include <string>

namespace rondor {

using namespace rink_controls;
using namespace teammates;

namespace {

// The bubble's place: after a card and with praise, or with an excuse.
constexpr double quipLeft = 7400;
constexpr double excuseLeft = 7360;
constexpr double quipTop = 1320;
// The period card, enlarged, stands this high above the rink's top edge.
constexpr double periodZoomTop = -1820;

// Turns a teammate position 1..8 into its hand slot, counting from playerMatesFirstSlot, so
// position 1 is that first slot.
int mateSlot(int position) {
    return playerMatesFirstSlot + position - 1;
}

// The picture of a teammates' slot (17..24 → 9..16).
int matePicture(int slot) {
    // Slot 17 gives picture 9 and slot 24 gives picture 16.
    return slot - 8;
}

// The player attacks the right end in odd periods and the left end in even ones; the defending
// test is its mirror, and a puck in neither end zone passes neither.
bool inPlayerAttackingZone(const RinkState& r, const ProgramState& p) {
    return (r.puckZone == PuckZone::right && p.periodParity == PeriodParity::odd) ||
           (r.puckZone == PuckZone::left && p.periodParity == PeriodParity::even);
}

bool inPlayerDefendingZone(const RinkState& r, const ProgramState& p) {
    return (r.puckZone == PuckZone::right && p.periodParity == PeriodParity::even) ||
           (r.puckZone == PuckZone::left && p.periodParity == PeriodParity::odd);
}

// Maps home and visitor counts onto the player's and the computer's teams: with the player away,
// visitor shots are the player's shots. The period goals add those scored with and without the
// teammates.
RemarkFacts remarkFacts(const RinkState& r, const ProgramState& p) {
    RemarkFacts f;
    f.playerScore = p.playerScore;
    f.computerScore = p.computerScore;
    f.playerAtHome = isHomeSide(p, PlaySide::player);
    f.playerShots = f.playerAtHome ? p.homeShots : p.visitorShots;
    f.computerShots = f.playerAtHome ? p.visitorShots : p.homeShots;
    f.playerPenalties = f.playerAtHome ? p.homePenalties : p.visitorPenalties;
    f.computerPenalties = f.playerAtHome ? p.visitorPenalties : p.homePenalties;
    f.playerPowerPlayGoals = p.playerPowerPlayGoals;
    f.computerPowerPlayGoals = p.computerPowerPlayGoals;
    f.playerTeamGoals = r.playerGoalsWithTeammate + r.playerGoalsOwn;
    return f;
}

// The game's draws as the decisions take them.
class ContextDraws final : public Draws {
  public:
    // Sends every draw of the decision code to the rink context's Int.
    explicit ContextDraws(RinkContext& ctx) : ctx_(ctx) {}
    int Int(int n) override { return ctx_.Int(n); }

  private:
    RinkContext& ctx_;
};

} // namespace

Teammates::Teammates(RinkContext& ctx, PlayerPlay& play) : ctx_(ctx), play_(play) {}

void Teammates::build() {
    Window& w = ctx_.window;
    // The button click and the named procedure both lead to EndTurnClick, and TeammatesDiscard can
    // also be run by name.
    w.control(LblEndTurn).onClick = [this](int) { EndTurnClick(); };
    w.addProcedure("EndTurnClick", [this] { EndTurnClick(); });
    w.addProcedure("TeammatesDiscard", [this] { TeammatesDiscard(); });
}

// Shows the bubble in white at the given left edge and the fixed top, in front of the other
// controls, and starts the lifecycle's timer that hides it again.
void Teammates::showQuip(std::string_view text, double left) {
    Control& quip = ctx_.c(LblTMquoi);
    quip.setCaption(std::string(text)).move(left, quipTop);
    quip.setForeColor(colours::white).setVisible(true).bringToFront();
    ctx_.lifecycle().startQuipHide();
}

void Teammates::EndTurnClick() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    RinkMessage& message = ctx_.message();
    // The teammates play for the player, on the player's turn only: a click
    // left over as the turn passes would play the player's card for the computer.
    if (r.turnSide != PlaySide::player || r.discardPending) return;

    // What stands in the way goes.
    showDiscardQuestion(ctx_, false);
    if (message.prompts(PlaySide::player)) message.banner().setVisible(false);
    for (const char* n : {ImgDscrd, PixDscrd, ImgScrPlyr})
        ctx_.c(n).setTag("");
    if (r.pieces.optionsPanelShown) {
        showOptionsPanel(ctx_.window, r, false);
        message.stopTimer();
    }
    // After three cards the button only ends the turn.
    if (r.cardsPlayedThisTurn == cardsPerTurn) {
        play_.EndPlayerTurn();
        return;
    }
    // The button and the hand are out of reach while they decide.
    ctx_.turn().hideTeammateButton();
    ctx_.turn().startButtonAnimation(false);
    ctx_.lifecycle().setHandEnabled(false);
    ctx_.lifecycle().setPlayerControlsEnabled(false);
    ctx_.c(FrameScrBoard).setVisible(false);
    // Marked as used before the decision; it is cleared again below when the teammates play
    // nothing.
    r.teammateUsed = true;
    r.playAccepted = false;

    // The teammates decide.
    MateSituation s;
    // Entries 1..8 carry the teammates' cards; index 0 is not filled.
    for (int k = 1; k <= 8; ++k)
        s.mates[static_cast<std::size_t>(k)] = r.handNumbers[static_cast<std::size_t>(mateSlot(k))];
    s.options = r.nextOptions;
    s.cardInPlay = cardNumberOfCode(r.playedCardCode);
    s.playedCardSide = r.playedCardSide;
    s.penaltyState = r.penaltyState;
    s.zoneMarker = ctx_.rink.pieces.carrierZone;
    s.inAttackingZone = inPlayerAttackingZone(r, p);
    s.cardsPlayedThisTurn = r.cardsPlayedThisTurn;
    s.playerScore = p.playerScore;
    s.computerScore = p.computerScore;
    s.playVariant = r.playVariant;
    s.dealtCount = r.dealtCount;
    s.lastTeamRemark = r.lastTeamRemark;
    ContextDraws draws(ctx_);
    const MateDecision d = decideTeammates(s, draws);

    // The legal cards and their count are kept in the rink state whatever the outcome.
    r.mateLegalCount = d.legalCount;
    for (int k = 1; k <= 8; ++k)
        r.mateLegal[static_cast<std::size_t>(k)] = d.legal[static_cast<std::size_t>(k)];
    r.takeItEasy = d.takeItEasy;
    // Avoiding a penalty changes what may be played for the play that follows.
    if (d.optionsChanged) r.nextOptions = d.options;

    // The period card.
    if (d.outcome == Outcome::periodCard) {
        playPeriodCard(mateSlot(d.position));
        return;
    }
    // The team speaks up; the player goes on.
    if (d.outcome == Outcome::teamRemark) {
        message.stopTimer();
        r.lastTeamRemark = remarkTag(d.remark);
        Control& banner = message.banner();
        message.show(teamRemark(d.remark, remarkFacts(r, p)));
        Font f = banner.font();
        f.size = 10;
        banner.setFont(f).setBackTransparent(false).setBackColor(p.iceColour).setForeColor(colours::blue);
        banner.setAlignment(Alignment::Center);
        ctx_.play(cues::VskFrmz);
        ctx_.lifecycle().setHandEnabled(true);
        return;
    }
    // What follows (the button stays hidden in every case here).
    if (d.outcome == Outcome::played) {
        // The bubble's two draws are taken before the card is played, b from 10 and then d from 8,
        // in the order playBubble expects. The number is read before playMateCard marks the slot.
        const int slot = mateSlot(d.position);
        const int number = r.handNumbers[static_cast<std::size_t>(slot)];
        const int b = ctx_.Int(10);
        const int dd = ctx_.Int(8);
        showQuip(playBubble(number, r.playVariant, p.playerScore, b, dd), quipLeft);
        playMateCard(slot);
        return;
    }
    // Nothing was played. With no card yet this turn, they excuse themselves and throw a card
    // away; after a card of the player's, they praise it and the turn ends.
    r.teammateUsed = false;
    if (r.cardsPlayedThisTurn == 0) {
        // The check counts only when the computer played it, and a face-off comes when the first
        // next option is the face-off card.
        const bool afterCheck = r.playedCardCode == card_codes::CHK && r.playedCardSide == PlaySide::computer;
        const bool faceOffComes = r.nextOptions[1] == faceOffNumber;
        showQuip(excuseBubble(ctx_.Int(20), afterCheck, faceOffComes), excuseLeft);
        TeammatesDiscard();
        return;
    }
    // One draw of 20 chooses the praise; the zone falls to neutral when the puck is in neither end
    // zone.
    const int rr = ctx_.Int(20);
    const PlayerZone zone = inPlayerAttackingZone(r, p)   ? PlayerZone::attacking
                            : inPlayerDefendingZone(r, p) ? PlayerZone::defending
                                                          : PlayerZone::neutral;
    showQuip(praiseBubble(rr, r.playedCardNumber, r.playVariant, r.penaltyState == PenaltyState::computer,
                          zone, r.nextOptions[1] == faceOffNumber),
             quipLeft);
    r.takeItEasy = false;
    play_.EndPlayerTurn();
    (void)w;
}

// Plays the card in the slot as the player's own. It counts a player card, shows the zoom, played
// and score pictures, and moves the code into playedCardCode with the old one kept in
// previousCardCode. It marks the slot taken and a refill due, then lets CountPlayerPlay do the
// turn's bookkeeping.
void Teammates::playMateCard(int slot) {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    const auto at = static_cast<std::size_t>(slot);
    const int number = r.handNumbers[at];
    const int kind = kindOfCardNumber(number);
    const std::string french = art::cardKey(kind, art::CardLanguage::French);
    const std::string english = art::cardKey(kind, art::CardLanguage::English);

    // The card is played as the player's next card.
    r.playerCardsPlayed += 1;
    for (int i : {1, 2})
        ctx_.c(ImgScrZoom, i).setPicture(english);
    ctx_.c(ImgScrPlyr).setPicture(french);
    r.playedFlags[static_cast<std::size_t>(matePicture(slot))] = true;
    r.playedCardNumber = static_cast<std::int16_t>(number);
    r.mirror.LblCrdVlu = std::to_string(number);
    // The slot is marked only after its number and code were read; read afterwards, the slot would
    // give the mark instead of the card.
    r.handNumbers[at] = playedSlotMark;
    r.previousCardCode = r.playedCardCode;
    r.playedCardCode = r.handCodes[at];
    r.mirror.LblCardB4 = r.previousCardCode;
    r.mirror.LblCardName = r.playedCardCode;
    r.playAccepted = true;

    Control& box = ctx_.c(PixScrPlyr);
    box.bringToFront();
    box.setPicture(french).setVisible(true);
    box.setToolTip(p.playerTeamName + " " + std::string(frenchCaption(kind)));
    ctx_.c(ImgScrPlyr).setTag("");
    r.playedCardSide = r.turnSide;
    r.mirror.LblWhosCard = std::string(playSideText(r.playedCardSide));
    ctx_.c(ImgPlayedPlyr).setPicture(english);
    r.refillDue = true;
    play_.CountPlayerPlay();
}

// The teammates' period card ends the period for the player. The card is shown enlarged above the
// rink, periodOver is set, and EndPeriod for the player's side runs last.
void Teammates::playPeriodCard(int slot) {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    const std::string french = art::cardKey(kindOfCardNumber(periodCardNumber), art::CardLanguage::French);
    const std::string english = art::cardKey(kindOfCardNumber(periodCardNumber), art::CardLanguage::English);
    ctx_.c(ImgScrPlyr).setPicture(french);
    ctx_.c(PixScrPlyr).setPicture(french).setVisible(true).bringToFront();
    r.playAccepted = true;
    r.playerCardsPlayed += 1;
    ctx_.lifecycle().setPlayerControlsEnabled(false);
    r.playedCardNumber = static_cast<std::int16_t>(periodCardNumber);
    r.handNumbers[static_cast<std::size_t>(slot)] = playedSlotMark;
    r.playedFlags[static_cast<std::size_t>(matePicture(slot))] = true;
    ctx_.c(FrameScrBoard).setVisible(false);
    ctx_.turn().startButtonAnimation(true);
    for (int i : {1, 2})
        ctx_.c(ImgScrZoom, i).setPicture(english).setVisible(true).bringToFront();
    ctx_.lifecycle().cardZoomShown();
    ctx_.c(ImgScrZoom, 1).setTop(periodZoomTop);
    p.periodOver = true;
    // The period cue plays only when it is not already the named cue, so it is not started twice.
    if (r.soundCueName != cues::VskPRD) {
        r.soundCueName = std::string(cues::VskPRD);
        ctx_.play(cues::VskPRD);
    }
    r.takeItEasy = false;
    ctx_.lifecycle().EndPeriod(PlaySide::player);
}

// Chooses which teammate card to throw from their cards, the options and the style quotas, then
// puts it on the discard pile as the player's discard. It then either calls the computer to take
// its cards or runs the clock's step.
void Teammates::TeammatesDiscard() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;

    MateDiscardInput in;
    for (int k = 1; k <= 8; ++k)
        in.mates[static_cast<std::size_t>(k)] = r.handNumbers[static_cast<std::size_t>(mateSlot(k))];
    in.options = r.nextOptions;
    in.takeItEasy = r.takeItEasy;
    in.lastMateDiscardCode = r.lastMateDiscardCode;
    in.kindCounts = r.kindCounts;
    in.quotas = p.computerStyleParams;
    ContextDraws draws(ctx_);
    const MateDiscard choice = chooseMateDiscard(in, draws);
    // A choice with no style keeps the style of the earlier discard.
    if (choice.style != MateDiscardStyle::none) r.mateDiscardStyle = choice.style;
    if (choice.position == 0) {
        // Their row is empty (the deck has not refilled it): the player goes on
        // with his own hand.
        ctx_.lifecycle().setHandEnabled(true);
        ctx_.lifecycle().setPlayerControlsEnabled(true);
        return;
    }

    // The card goes onto the discard pile.
    const int slot = mateSlot(choice.position);
    const auto at = static_cast<std::size_t>(slot);
    const int number = r.handNumbers[at];
    const std::string code = r.handCodes[at];
    const std::string french = art::cardKey(kindOfCardNumber(number), art::CardLanguage::French);
    r.takeItEasy = false;
    r.discardMarker = DiscardMarker::player;
    ctx_.play(cues::VskDscrd, SoundMode::NoStop);
    for (const char* n : {ImgDscrd, PixDscrd})
        ctx_.c(n).setPicture(french).setTag("");
    r.handNumbers[at] = playedSlotMark;
    r.playedFlags[static_cast<std::size_t>(matePicture(slot))] = true;
    // Fed back into the next choice as the card they threw last.
    r.lastMateDiscardCode = code;
    // The books count the card the teammates threw.
    r.lastDiscardCode = code;
    r.discardPending = true;
    r.refillDue = true;

    // The computer is called; it first takes its cards, and the clock's
    // step follows the taking. Otherwise the clock's step now.
    if (!penaltyInForce(r)) {
        ctx_.message().showPrompt(p.computerTeamName, colours::black);
        ComputerRefill& refill = r.computerRefill;
        const bool refillIdle = refill.idle();
        // The computer is called only when cards are to slide and no refill is under way;
        // AfterComputerRefill then carries on and the clock waits. In any other case, and under a
        // penalty, the code falls through to the clock step.
        if (r.cardsToSlide > 0 && refillIdle) {
            refill.ask(RefillOrder::matesDiscard);
            ctx_.computer().drawRefillSpeed();
            ctx_.computer().AfterComputerRefill();
            return;
        }
    }
    // The clock steps here only while it is still the player's turn.
    if (r.turnSide == PlaySide::player) ctx_.clock().RunClockStep();
}

} // namespace rondor

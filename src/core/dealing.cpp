#include "core/dealing.h"

#include "art/picture_catalogue.h"
#include "core/durations.h"
#include "core/game_clock.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/shuffle.h"
#include "platform/cue_names.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace rondor {

namespace dt = dealing_text;
using namespace rink_controls;
using rink_layout::rinkLeft;
using rink_layout::rinkTop;

namespace {

constexpr const char* stillRinkName = imgCrdzRnk;
constexpr int dealCards = 32;
constexpr int handCards = 8;

// The home team's banner while the cards fly.
constexpr int homeBannerTop = 4700;
constexpr Colour homeBannerBack = 0x00FCE9CC;
constexpr Colour homeBannerText = 0x00404040;
// Messages to the player: blue on the ice.
constexpr Colour messageBlue = 0x00FF0000;
// The next-options panel opens this far from the scoreboard's corner.
constexpr int optionsFromBoardLeft = -340;
constexpr int optionsFromBoardTop = 1960;
// The deck ends a refill that would take it past this many cards dealt.
constexpr int lastRefillCard = 143;

const flight::Point& frameAt(int k) {
    return flight::frames[static_cast<std::size_t>(k - 1)];
}

} // namespace

Dealing::Dealing(RinkContext& ctx) : ctx_(ctx) {}

void Dealing::build() {
    Window& w = ctx_.window;
    // A still copy of the rink, shown in its place while cards fly over it: the
    // live rink holds the puck marks and would cover a card flying past.
    w.add(ControlKind::Picture, stillRinkName)
        .move(rinkLeft, rinkTop, rink_layout::rinkWidth, rink_layout::rinkHeight)
        .setStretch(true)
        .setVisible(false);

    flightTimer_ = ctx_.timers().claim(RinkTimer::TimerCardFlight, TimerOwner::dealing);
    flightTimer_.setHandler([this] { flightTick(); });
    turnOverTimer_ = ctx_.timers().claim(RinkTimer::TimerShrnkNewCrds, TimerOwner::dealing);
    turnOverTimer_.setHandler([this] { turnOverTick(); });
    ctx_.c(lblPlayerDeal).onClick = [this](int) { DealPeriod(); };
    ctx_.c(imgPack).onClick = [this](int) { DeckClick(); };
    ctx_.c(LblNewCards).onClick = [this](int) { NewCardsClick(); };

    w.addProcedure("DealPeriod", [this] { DealPeriod(); });
    w.addProcedure("DealPCard", [this] { DealPCard(); });
    w.addProcedure("DealPCardR2", [this] { DealPCardR2(); });
    w.addProcedure("RefillPlayerHand", [this] { RefillPlayerHand(); });
    w.addProcedure("OfferNewCards", [this] { OfferNewCards(); });
}

// ---- small views of the window ----------------------------------------------------------

void Dealing::showDeckCount() {
    const int left = remainingCards(ctx_.rink);
    ctx_.c(lblRemain).setCaption(std::to_string(left)).setVisible(true);
}

void Dealing::rinkMessage(std::string_view text, double size) {
    ctx_.message()
        .banner()
        .setFontSize(size)
        .setForeColor(messageBlue)
        .setBackTransparent(false)
        .setBackColor(ctx_.program.iceColour);
    ctx_.message().show(text);
}

void Dealing::showStillRink(bool still) {
    Control& live = ctx_.c(PicBxPUCK);
    Control& copy = ctx_.c(stillRinkName);
    if (still) {
        if (copy.visible()) return;
        copy.setPicture(live.picture()).move(live.left(), live.top(), live.width(), live.height());
        copy.setVisible(true);
        live.setVisible(false);
    } else {
        if (!copy.visible()) return;
        copy.setVisible(false);
        live.setVisible(true);
        seatRinkMessage(ctx_.window);
    }
}

// The next card of the deck goes to a hand slot.
void Dealing::takeCard(int slot, int& kind) {
    RinkState& r = ctx_.rink;
    ++r.dealtCount;
    kind = r.deckOrder[static_cast<std::size_t>(r.dealtCount)];
    r.handCodes[static_cast<std::size_t>(slot)] = std::string(codeOfKind(kind));
    r.handNumbers[static_cast<std::size_t>(slot)] = cardNumberOfCode(codeOfKind(kind));
}

// ---- the deal of the period ---------------------------------------------------------------

void Dealing::DealPeriod() {
    if (job_ != Job::none) return; // a deal or a refill is already under way
    RinkState& r = ctx_.rink;
    // The players are not ready with this deck: it is never dealt, the parade
    // shuffles it again.
    if (!deckIsReady(r.deckOrder)) return;

    // The parade ends.
    ctx_.c(ImgPCards, 7).setLeft(frameAt(7).left);
    ctx_.c(ImgPCards, 8).setLeft(frameAt(8).left);
    ctx_.puck().stopPuckFlight();
    ctx_.message().stopTimer();
    for (const char* n :
         {LblShuffle, ImgShuffle, lblPlayerDeal, ImgSpotzRink, ImgPatineur, LblPatineur, LblOverCardz})
        ctx_.c(n).setVisible(false);
    r.shuffleState = ShuffleState::notYet;
    // The player clicked the deal: the pointer is off "Brasser", whose token the
    // period start left for the button's animation (the computer's turn waits
    // while the pointer rests on that button).
    if (ctx_.program.hoveredCommand == HoveredCommand::shuffle)
        ctx_.program.hoveredCommand = HoveredCommand::none;
    ShuffleShow& shuffle = ctx_.shuffle();
    shuffle.stopPass();
    shuffle.stopBoards();
    shuffle.stopShow();
    ctx_.shuffle().clearParade();
    r.defenceRating = r.offenceRating = r.roughRating = r.wingRating = r.centreRating = 0;
    for (int i = 1; i <= 6; ++i)
        ctx_.c(Lbl5ChoixLineup, i).setCaption(std::string(tokens::na)).setVisible(false);
    ctx_.c(LblPenalized).setVisible(false);
    r.lineupPresent.fill(false);
    // Every slot is dealt afresh: no flag of the last match may throw a new card away.
    r.playedFlags.fill(false);
    r.refillDue = false;

    // The banner says the home team starts.
    Control& banner = ctx_.c(LblIceAdv);
    r.pieces.iceBanner = IceBanner::homeStartsFirst;
    banner.setCaption(std::string(tokens::homeStartsFirst))
        .setBackTransparent(false)
        .setBackColor(homeBannerBack)
        .setForeColor(homeBannerText)
        .setAlignment(Alignment::Center)
        .move(rinkLeft, homeBannerTop, rink_layout::rinkWidth, banner.height())
        .setVisible(true)
        .bringToFront();
    ctx_.puck().setPuckFlightInterval(durations::dealing::puckTimerDealMs);

    // A deck dealt to its end is dealt again from the top. Fewer than 32
    // cards left cannot happen in a match (the period ends first); the console
    // can set it, and the deck is then dealt again from the top too.
    if (r.dealtCount > deckSize - dealCards) {
        ctx_.c(imgPack).setVisible(true);
        r.dealtCount = 0;
    }

    // The hand's pictures wait on the deck, full size.
    for (int k = 1; k <= handCards; ++k)
        ctx_.c(imgIPyrCard, k)
            .move(flight::deckLeft, flight::deckTop, flight::deckWidth, flight::deckHeight)
            .setStretch(true);
    showStillRink(true);

    // The player's eight cards fly one after the other.
    job_ = Job::deal;
    cursor_ = 0;
    turning_.fill(0); // a period reset stops the turn-over timer wherever it was
    r.dealSlot = 1;
    r.dealFrame = 1;
    dealNextCard();
}

void Dealing::dealNextCard() {
    ++cursor_;
    if (cursor_ > handCards) {
        finishDeal();
        return;
    }
    RinkState& r = ctx_.rink;
    int kind = 0;
    takeCard(cursor_, kind);
    ctx_.c(imgIPyrCard, cursor_).setPicture(art::cardKey(kind, art::CardLanguage::English));
    r.dealSlot = cursor_;
    r.dealFrame = cursor_;
    startFlight(cursor_, cursor_, false);
}

void Dealing::finishDeal() {
    RinkState& r = ctx_.rink;
    // Slots 9..32: the computer's hand, the player's teammates, the computer's
    // teammates. Nothing flies; the teammates' row shows at once.
    for (int slot = handCards + 1; slot <= dealCards; ++slot) {
        int kind = 0;
        takeCard(slot, kind);
        const std::string face = art::cardKey(kind, art::CardLanguage::English);
        if (slot <= computerHandLastSlot)
            ctx_.c(imgICmpCard, slot - 8).setPicture(face);
        else if (slot <= playerMatesLastSlot)
            ctx_.c(imgIPyrCard, slot - 8).setPicture(face);
        else
            ctx_.c(imgICmpCard, slot - 16).setPicture(face);
    }
    showStillRink(false);
    for (int k = 1; k <= handCards; ++k)
        ctx_.c(ImgPCards, k).setPicture("").setVisible(true);

    // The face-off spots are marked with the line-up; the deck shows its count and the score boxes their tip.
    ctx_.shuffle().lineupDisplay().placeSkaters();
    ctx_.c(LblIceAdv).setVisible(false);
    ctx_.c(LblAsstCoach).setVisible(false);
    showDeckCount();
    ctx_.c(imgPack).setEnabled(true).setToolTip(std::string(dt::remainPrefix) +
                                                std::to_string(remainingCards(r)));
    for (const char* n : {PixScrCom, PixScrPlyr})
        ctx_.c(n).setToolTip(std::string(dt::playedCardsGoHere));

    // Play begins with the line-up on the face-off spots.
    r.rinkShowPhase = RinkShowPhase::showOver;
    ctx_.shuffle().switchLineupDisplayOn();
    ctx_.shuffle().startWarmUp();
    job_ = Job::none;
    handOverToTurn();
}

void Dealing::handOverToTurn() {
    // The turn hand-over gives the opening face-off to the home side. Without
    // it (a rink built without the turn concern) the match stays here, ready
    // for that face-off: the show is over, `turnSide` names the home side, the
    // options hold only the face-off and nothing has been played.
    ctx_.turn().HandOverTurn();
}

// ---- the card flight ----------------------------------------------------------------------

void Dealing::DealPCard() {
    const int slot = std::clamp<int>(ctx_.rink.dealSlot, 1, handCards);
    startFlight(slot, std::clamp<int>(ctx_.rink.dealFrame, 1, 3), ctx_.rink.refillDue);
}

void Dealing::DealPCardR2() {
    const int slot = std::clamp<int>(ctx_.rink.dealSlot, 1, handCards);
    startFlight(slot, std::clamp<int>(ctx_.rink.dealFrame, 4, 8), ctx_.rink.refillDue);
}

void Dealing::startFlight(int picture, int frame, bool turnOver) {
    // The discard pile stands in the way of the left-hand frames.
    const bool leftSide = flight::movesLeft(frame);
    ctx_.c(ImgDscrd).setVisible(!leftSide);
    ctx_.c(lblRemain).setVisible(true);
    // Every flight leaves from the deck, whatever was done to the card before.
    Control& card = ctx_.c(imgIPyrCard, picture);
    card.move(flight::deckLeft, flight::deckTop, flight::deckWidth, flight::deckHeight)
        .setStretch(true)
        .setVisible(true)
        .bringToFront();
    ctx_.play(cues::VskScardeal);

    flight_ = Flight{true,
                     picture,
                     frame,
                     {flight::deckLeft, flight::deckTop},
                     flight::stepOf(frame, ctx_.program.fastGame),
                     0,
                     turnOver};
    flightTimer_.start(durations::dealing::flightTickMs);
}

void Dealing::flightTick() {
    if (!flight_.active || ctx_.program.periodOver) {
        // The period ended under the card: it does not land.
        flightTimer_.stop();
        if (flight_.active) ctx_.c(imgIPyrCard, flight_.picture).setVisible(false);
        flight_.active = false;
        job_ = Job::none;
        return;
    }
    for (int i = 0; i < flightStepsPerTick; ++i) {
        if (flight::arrived(flight_.frame, flight_.at) || flight_.steps >= flight::maxSteps) break;
        flight_.at = flight::advance(flight_.frame, flight_.at, flight_.step);
        ++flight_.steps;
    }
    const flight::Size size = flight::sizeOnTheWay(flight_.frame, flight_.at.left, flight_.at.top);
    ctx_.c(imgIPyrCard, flight_.picture).move(flight_.at.left, flight_.at.top, size.width, size.height);
    if (flight::arrived(flight_.frame, flight_.at) || flight_.steps >= flight::maxSteps) land();
}

void Dealing::land() {
    flightTimer_.stop();
    const Flight done = flight_;
    flight_.active = false;
    // The card sits in its frame, at the frame's own size.
    const flight::Point& f = frameAt(done.frame);
    Control& card = ctx_.c(imgIPyrCard, done.picture);
    card.move(f.left, f.top, flight::frameWidth, flight::frameHeight).setStretch(false);

    // The next card flies to the next frame.
    RinkState& r = ctx_.rink;
    if (r.dealFrame <= 7) ++r.dealFrame;

    // A new card turns face up in its frame.
    if (done.turnOver) {
        turning_[static_cast<std::size_t>(done.picture)] = 1;
        turnOverTimer_.setInterval(durations::dealing::turnOverTickMs);
        if (!turnOverTimer_.enabled()) turnOverTimer_.start();
    }

    if (job_ == Job::deal) {
        showDeckCount();
        dealNextCard();
    } else if (job_ == Job::refill) {
        continueRefill();
    }
}

// ---- the turn-over of new cards -------------------------------------------------------------

void Dealing::turnOverTick() {
    bool anyTurning = false;
    for (int k = 1; k <= handCards; ++k) {
        int& phase = turning_[static_cast<std::size_t>(k)];
        if (phase == 0) continue;
        Control& card = ctx_.c(imgIPyrCard, k);
        Control& frame = ctx_.c(ImgPCards, k);
        if (phase == 1) {
            // The back shrinks to its foot…
            card.setStretch(true)
                .setHeight(card.height() - turnOverShrink)
                .setTop(card.top() + turnOverShrink);
            if (card.height() <= turnOverShrink) {
                card.setPicture(frame.picture());
                frame.setPicture("").setVisible(true);
                phase = 2;
            }
        } else {
            // …and the face rises from it.
            card.setHeight(card.height() + turnOverGrow).setTop(card.top() - turnOverGrow);
            if (card.height() >= flight::frameHeight) {
                card.setHeight(flight::frameHeight).setTop(frame.top()).setStretch(false);
                phase = 0;
            }
        }
        if (phase != 0) anyTurning = true;
    }
    // While a card turns, it and its neighbour of the pair 1–2, 3–4, 5–6, 7–8
    // cannot be clicked. Once turned they are given back, unless the hand was
    // taken away meanwhile (the period ended, the turn passed, a discard is on
    // its way, or the hand was disabled: releaseTurnOverHolds).
    const bool handInPlay =
        ctx_.rink.turnSide == PlaySide::player && !ctx_.program.periodOver && !ctx_.rink.discardPending;
    for (int pair = 1; pair <= handCards; pair += 2) {
        const bool busyPair = turning_[static_cast<std::size_t>(pair)] != 0 ||
                              turning_[static_cast<std::size_t>(pair + 1)] != 0;
        for (const int k : {pair, pair + 1}) {
            Control& card = ctx_.c(imgIPyrCard, k);
            bool& held = heldByTurning_[static_cast<std::size_t>(k)];
            if (busyPair && card.enabled()) {
                card.setEnabled(false);
                held = true;
            } else if (!busyPair && held) {
                card.setEnabled(handInPlay);
                held = false;
            }
        }
    }
    if (!anyTurning) turnOverTimer_.stop();
}

// ---- new cards --------------------------------------------------------------------------------

void Dealing::OfferNewCards() {
    RinkState& r = ctx_.rink;
    if (r.turnSide != PlaySide::player || !r.refillDue) return;
    // New cards are already coming: their end builds the player's options.
    if (job_ == Job::refill) return;

    // The hand waits; the deck, the discard and the menu answer.
    for (int k = 1; k <= handCards; ++k)
        ctx_.c(imgIPyrCard, k).setEnabled(false);
    for (const char* n : {Rondor, ImgDscrd, PixDscrd, PixScrCom, PixScrPlyr})
        ctx_.c(n).setEnabled(true);
    for (int i = 0; i <= 1; ++i)
        ctx_.c(ImgMenuezX2, i).setEnabled(true);

    // The banner asks the player to take new cards.
    ctx_.message()
        .banner()
        .setFontSize(12)
        .setForeColor(messageBlue)
        .setBackTransparent(false)
        .setBackColor(ctx_.program.iceColour);
    ctx_.message().show(std::string(dt::takeNewCards) + ctx_.program.playerTeamName);

    // " CARTES NEUVES" is offered.
    showNewCardsOffer(ctx_.window, ctx_.rink, true)
        .setCaption(std::string(dt::newCards))
        .setFontSize(12)
        .setForeColor(colours::yellow)
        .setToolTip(std::string(dt::takeCards))
        .setEnabled(true)
        .bringToFront();
    ctx_.c(imgPack).setToolTip(std::string(dt::takeCards)).setEnabled(true);
    ctx_.message().startTimer(durations::message::newCardsMs);
    // The blink comes quicker when no puck is still on its way.
    ctx_.puck().startBlink(r.puckPathName == PathName::NoPuckMove ? durations::dealing::newCardsBlinkQuickMs
                                                                : durations::dealing::newCardsBlinkMs);
    if (!ctx_.platform.cueBusy()) ctx_.play(cues::VskFrmz);
}

void Dealing::noNewCards(bool fromDeck) {
    // Why the deck has nothing for the player now, in the message banner.
    const RinkState& r = ctx_.rink;
    const bool played = r.cardsPlayedThisTurn > 0;
    const bool clockStill = r.clockUnits == 120;
    if (!played && clockStill) {
        rinkMessage(fromDeck ? dt::noCardsShuffleDeck : dt::noCardsShuffleLabel, 10);
    } else if (fromDeck && !played && !r.refillDue) {
        rinkMessage(dt::noCardsUseOne, 10);
        const Control& board = ctx_.c(FrameScrBoard);
        ctx_.options().showAt(board.left() + optionsFromBoardLeft, board.top() + optionsFromBoardTop);
        ctx_.play(cues::VskOpsNext);
    } else if (played) {
        rinkMessage(dt::noCardsPlayAnother, 10);
    } else {
        return;
    }
    ctx_.message().startTimer(durations::message::usualMs);
}

void Dealing::DeckClick() {
    RinkState& r = ctx_.rink;
    // The deck is the player's: on the other side's turn a click on it must
    // not stop the banner's timer that the computer's turn goes on from.
    if (r.turnSide != PlaySide::player) return;
    ctx_.message().stopTimer();
    ctx_.c(FrameScrBoard).setVisible(true);
    ctx_.c(imgPack).setEnabled(false);
    // The empty option icons go.
    for (int i = 1; i <= 5; ++i)
        if (Control& icon = ctx_.c(ImgNxtOppz, i); icon.picture() == art::iconKey(30)) icon.setVisible(false);

    const bool played = r.cardsPlayedThisTurn > 0;
    if (!played && r.refillDue && r.clockUnits != 120) {
        // Taking the cards ends a penalty that is no longer being served.
        if (!penaltyInForce(r)) ctx_.penalties().stopPenaltyShow();
        RefillPlayerHand();
        return;
    }
    noNewCards(true);
}

void Dealing::NewCardsClick() {
    RinkState& r = ctx_.rink;
    // New cards are the player's: on the other side's turn the click leaves
    // its show and its timers alone.
    if (r.turnSide != PlaySide::player) return;
    ctx_.message().stopTimer();
    ctx_.c(FrameScrBoard).setVisible(true);
    ctx_.c(imgPack).setEnabled(false);
    ctx_.puck().stopCarrierBlink();
    // After a penalty card the referee comes back on the ice for the face-off that follows.
    if (isPenaltyCard(r.playedCardNumber) && ctx_.program.faceOffMarker == FaceOffMark::afterStoppage)
        ctx_.referee().setOnIce(true);
    showStillRink(true);
    if (r.playedFlags[1] || r.playedFlags[2] || r.playedFlags[3]) ctx_.c(ImgDscrd).setVisible(false);

    const bool played = r.cardsPlayedThisTurn > 0;
    if (!played && r.refillDue && r.clockUnits != 120) {
        RefillPlayerHand();
        return;
    }
    showStillRink(false);
    noNewCards(false);
}

void Dealing::RefillPlayerHand() {
    RinkState& r = ctx_.rink;
    if (job_ != Job::none) return; // one refill at a time

    // The offer is taken.
    showNewCardsOffer(ctx_.window, r, false);

    // The deck cannot give every flagged slot a card: the period is over.
    int flagged = 0;
    for (int k = 1; k <= 16; ++k)
        if (r.playedFlags[static_cast<std::size_t>(k)]) ++flagged;
    if (r.refillDue && r.dealtCount + flagged > lastRefillCard) {
        endPeriodAtDeckEnd();
        return;
    }

    // The rink stands still while the cards come.
    if (r.refillDue) showStillRink(true);

    // The flagged slots in order; the hand's new cards fly, the teammates' do not.
    if (r.dealtCount < deckSize && r.refillDue && r.cardsPlayedThisTurn == 0) {
        job_ = Job::refill;
        cursor_ = 0;
        continueRefill();
        return;
    }
    finishRefill();
}

void Dealing::continueRefill() {
    RinkState& r = ctx_.rink;
    while (++cursor_ <= 16) {
        const auto flag = static_cast<std::size_t>(cursor_);
        if (!r.playedFlags[flag]) continue;
        if (r.dealtCount >= deckSize) break; // never past the last card
        if (cursor_ <= handCards) {
            int kind = 0;
            takeCard(cursor_, kind);
            // The face waits in the frame; the card flies face down and turns over there.
            ctx_.c(ImgPCards, cursor_)
                .setPicture(art::cardKey(kind, art::CardLanguage::English))
                .setVisible(false);
            ctx_.c(imgIPyrCard, cursor_).setPicture(ctx_.c(imgBack).picture());
            r.playedFlags[flag] = false;
            r.dealSlot = cursor_;
            r.dealFrame = cursor_;
            startFlight(cursor_, cursor_, true);
            return;
        }
        int kind = 0;
        takeCard(cursor_ + 8, kind);
        ctx_.c(imgIPyrCard, cursor_).setPicture(art::cardKey(kind, art::CardLanguage::English));
        r.playedFlags[flag] = false;
        showDeckCount();
    }
    showDeckCount();
    job_ = Job::none;
    finishRefill();
}

void Dealing::finishRefill() {
    RinkState& r = ctx_.rink;
    if (ctx_.program.periodOver) return;

    // No slot left to fill: no refill is due.
    bool anyFlag = false;
    for (int k = 1; k <= 16; ++k)
        if (r.playedFlags[static_cast<std::size_t>(k)]) anyFlag = true;
    if (!anyFlag) r.refillDue = false;
    showStillRink(false);
    if (r.playedCardCode == "DS" || r.playedCardCode == "SCRS") {
        ctx_.shuffle().switchLineupDisplayOn();
        ctx_.shuffle().startWarmUp();
    }
    if (r.playedCardCode == "WA") {
        ctx_.c(ImgJoueur).setVisible(true);
        ctx_.play(cues::VskWA);
    }
    for (int k = 1; k <= handCards; ++k) {
        ctx_.c(ImgPCards, k).setVisible(false).setEnabled(true);
        ctx_.c(imgIPyrCard, k).setLeft(frameAt(k).left).setVisible(true);
    }
    ctx_.c(imgPack).setEnabled(true).setToolTip(std::string(dt::remainPrefix) +
                                                std::to_string(remainingCards(r)));

    // A teammate has something to say about the new cards; the ice wears.
    CallOutInput in;
    in.previous = r.lastCallOut;
    in.computerCheck = r.playedCardCode == "CHK" && r.playedCardSide == PlaySide::computer;
    in.goalsOwn = r.playerGoalsOwn;
    in.goalsWithTeammate = r.playerGoalsWithTeammate;
    in.refereeVariant = r.playVariant;
    const CallOut said = drawCallOut(ctx_.platform.random(), in);
    r.cardTipText = said.text;
    r.lastCallOut = said.remembered;
    // The call-out's styles are the words of `goalRemarkStyle`.
    static_assert(tokenValue<GoalRemarkStyle>(goalStylePGM) == GoalRemarkStyle::own &&
                  tokenValue<GoalRemarkStyle>(goalStyleTMM) == GoalRemarkStyle::withTeammate);
    r.goalRemarkStyle = tokenValue<GoalRemarkStyle>(said.goalStyle).value_or(GoalRemarkStyle::none);
    ctx_.clock().applyIceWear();

    // The player's options for the coming play: the follow-up table when he
    // played last, the answer table when the computer did, the face-off alone
    // when nobody has played since the face-off.
    if (r.turnSide == PlaySide::player && r.optionsReady == 0) ctx_.options().BuildNextOptions();
}

void Dealing::endPeriodAtDeckEnd() {
    RinkState& r = ctx_.rink;
    ctx_.window.setEnabled(false);
    r.playedFlags.fill(false);
    r.refillDue = false;
    // The banner over the rink says why; the message label then tells the match is over.
    ctx_.rink.pieces.iceBanner = IceBanner::periodFinished;
    ctx_.c(LblIceAdv)
        .setCaption(std::string(tokens::periodFinished))
        .setFontSize(14)
        .setForeColor(messageBlue)
        .setBackTransparent(false)
        .setBackColor(ctx_.program.iceColour)
        .setAlignment(Alignment::Center)
        .move(rinkLeft, rinkTop, rink_layout::rinkWidth, ctx_.c(LblIceAdv).height())
        .setVisible(true)
        .bringToFront();
    ctx_.program.periodOver = true;
    ctx_.lifecycle().EndPeriod(r.playedCardSide, PeriodEndWay::deck);
}

} // namespace rondor

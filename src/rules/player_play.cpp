#include "rules/player_play.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/durations.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "platform/cue_names.h"
#include "rules/next_options.h"
#include "rules/options_panel_view.h"
#include "rules/yes_no_questions.h"

#include <array>
#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

using namespace play_text;

using namespace cards;

// The valid mark sits on the card's top right corner.
constexpr double validMarkOffset = 1720;
constexpr double validMarkWidth = 210, validMarkHeight = 195;

// Where a refused card opens the options panel: beside the card, further left
// for the cards on the right of the hand.
constexpr std::array<double, 8> panelShiftBySlot{40, 40, 260, 260, 260, 260, 700, 700};

// The period-card question opens in the middle of the rink.
constexpr double periodFrameLeft = 5200, periodFrameTop = 2980;

// The played card's flight into its frame, by steps left: offset from the
// frame's corner and size.
struct FlyStep {
    int stepsLeft;
    double left, top, width, height;
};
constexpr std::array<FlyStep, 6> flySteps{{
    {8, 100, 175, 1780, 3145},
    {7, 300, 525, 1380, 2445},
    {6, 500, 875, 980, 1745},
    {5, 700, 1225, 580, 1045},
    {4, 900, 1575, 180, 345},
    {3, 945, 1660, 90, 170},
}};
constexpr int flyStartSteps = 8;

// Whom a penalty card in the hand would hit, by the computer's card in play.
struct PenaltyTarget {
    std::string_view computersCard;
    bool breakawayFoulsOnly; // only hooking, interference and tripping
    bool computerPenalised;
};
constexpr std::array<PenaltyTarget, 5> penaltyTargets{{
    {codeOfCardNumber(13), false, true},  // a check
    {codeOfCardNumber(37), false, true},  // a recovery
    {codeOfCardNumber(23), false, false}, // a rush through the neutral zone
    {codeOfCardNumber(24), false, false}, // a rush into the offensive zone
    {codeOfCardNumber(12), true, false},  // a breakaway
}};
bool breakawayFoul(int card) {
    return card == 31 || card == 32 || card == 34;
}

// The look of the discard question's buttons: Int(2) picks the series, Int(3) its animation.
constexpr std::array<int, 2> discardButtonPictures{1, 0};
constexpr std::array<std::array<DiscardButtonStyle, 3>, 2> discardButtonStyles{{
    {DiscardButtonStyle::brown, DiscardButtonStyle::brownUp, DiscardButtonStyle::brownDownUp},
    {DiscardButtonStyle::silver, DiscardButtonStyle::silverUp, DiscardButtonStyle::silverDownUp},
}};

// The mouse icon of a card or a frame being dragged.
const std::string dragIconPicture = art::dragKey(0);
// The picture box that carries a dragged card over the rink.
constexpr const char* carriedCardName = "PixDragCard";

std::string frenchFace(int kind) {
    return art::cardKey(kind, art::CardLanguage::French);
}

} // namespace

PlayerPlay::PlayerPlay(RinkContext& ctx) : ctx_(ctx) {}

void PlayerPlay::build() {
    Window& w = ctx_.window;

    // The valid marks light the legal cards; the prompt puts them on the cards.
    w.addArray(ControlKind::Picture, ImgValide, 1, 8);
    for (int k = 1; k <= 8; ++k) {
        const rink_layout::Place& frame = rink_layout::handFrames[static_cast<std::size_t>(k - 1)];
        w.control(ImgValide, k)
            .move(frame.left + validMarkOffset, frame.top, validMarkWidth, validMarkHeight)
            .setPicture(art::lightKey(1))
            .setVisible(false);
    }
    // The card being dragged, above the rink.
    w.add(ControlKind::PictureBox, carriedCardName).setBorderStyle(0).setStretch(true).setVisible(false);
    // The played card flying back into its frame.
    w.add(ControlKind::Picture, "ImgFlyGood").setStretch(true).setVisible(false);
    // The large picture of the player's played card.
    w.add(ControlKind::Picture, ImgPlayedPlyr).setVisible(false);

    for (int k = 1; k <= 8; ++k) {
        Control& card = w.control(imgIPyrCard, k);
        card.onMouseMove = [this](int slot, const MouseArgs& a) { CardMouseMove(slot, a); };
        card.onMouseDown = [this](int slot, const MouseArgs& a) { CardMouseDown(slot, a); };
        card.onMouseUp = [this](int slot, const MouseArgs& a) { CardMouseUp(slot, a); };
        card.onDblClick = [this](int slot) { CardDblClick(slot); };
        Control& frame = w.control(ImgPCards, k);
        frame.onMouseMove = [this](int slot, const MouseArgs&) { FrameMouseMove(slot); };
        frame.onMouseDown = [this](int slot, const MouseArgs&) { FrameMouseDown(slot); };
    }
    RinkTimers& timers = ctx_.timers();
    dragIcons_ = timers.claim(RinkTimer::TimerDragIco, TimerOwner::play);
    dragIcons2_ = timers.claim(RinkTimer::TimerDragIco2, TimerOwner::play);
    cardIcon_ = timers.claim(RinkTimer::TimerCardIcoAnim, TimerOwner::play);
    flyTimer_ = timers.claim(RinkTimer::TimerFlyGoodCrd, TimerOwner::play);
    flyTimer_.setHandler([this] { FlyPlayedCardTick(); });
    cardIcon_.setHandler([this] { cardIconTick(ctx_, animation_, hoveredSlot_); });
    // The two drag timers take turns, each giving the next step to the other.
    dragIcons_.setHandler([this] {
        dragIconTick(ctx_, animation_);
        dragIcons_.stop();
        dragIcons2_.start(durations::play::dragIconMs);
    });
    dragIcons2_.setHandler([this] {
        dragIconTick(ctx_, animation_);
        dragIcons2_.stop();
        dragIcons_.start(durations::play::dragIconMs);
    });
    w.addProcedure("CountPlayerPlay", [this] { CountPlayerPlay(); });
    w.addProcedure("EndPlayerTurn", [this] { EndPlayerTurn(); });
}

bool PlayerPlay::accepts(int cardNumber) const {
    NextOptions held;
    for (int i = 1; i <= 16; ++i)
        held.entries[static_cast<std::size_t>(i)] = ctx_.rink.nextOptions[static_cast<std::size_t>(i)];
    // A fourth card in a turn is refused like an illegal one: the turn passes
    // after the third.
    return ctx_.rink.turnSide == PlaySide::player && isLegalNext(held, cardNumber) &&
           ctx_.rink.cardsPlayedThisTurn < cardsPerTurn;
}

bool PlayerPlay::newCardsTurning() const {
    return ctx_.timer(RinkTimer::TimerShrnkNewCrds).running();
}

// ---- hover -------------------------------------------------------------------------------------

void PlayerPlay::CardMouseMove(int slot, const MouseArgs& args) {
    if (dragSlot_ == slot && (args.button & 1)) {
        // The card follows the pointer, held where it was picked up. It is
        // carried by a picture box of its own, which the rink does not cover;
        // the card itself waits out of sight in its place.
        Control& card = ctx_.c(imgIPyrCard, slot);
        Control& carried = ctx_.c(carriedCardName);
        const double dx = args.x - grabX_, dy = args.y - grabY_;
        if (!dragMoved_ && dx == 0 && dy == 0) return;
        if (!dragMoved_) {
            carried.setPicture(card.picture()).move(card.left(), card.top(), card.width(), card.height());
            carried.setVisible(true);
            carried.bringToFront();
            card.setVisible(false);
            dragMoved_ = true;
        }
        carried.move(card.left() + dx, card.top() + dy);
        return;
    }
    hover(slot);
}

void PlayerPlay::hover(int slot) {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    Control& card = ctx_.c(imgIPyrCard, slot);
    hoveredSlot_ = slot;

    // Nothing is dragged any more.
    dragIcons_.stop();
    dragIcons2_.stop();
    r.dragIconTag = DragIcon::none;
    if (newCardsTurning()) return;
    // What the card is.
    const std::string& code = r.handCodes[static_cast<std::size_t>(slot)];
    card.setToolTip(p.cardDetailsOnHover ? std::string(frenchCaption(kindOfCode(code))) : std::string());
    card.setTag(code);
    // The hand's animation runs; the legal cards glow.
    cardIcon_.start();
    if (!p.validMarksShown) {
        for (int k = 1; k <= 8; ++k)
            if (r.validSlot[static_cast<std::size_t>(k)]) setVisible(w, ImgValide, true, k);
        p.validMarksShown = true;
    }
    // Whom the penalty would hit.
    const int number = r.handNumbers[static_cast<std::size_t>(slot)];
    if (isPenaltyCard(number) && r.playedCardSide == PlaySide::computer) {
        for (const PenaltyTarget& t : penaltyTargets) {
            if (r.playedCardCode != t.computersCard || (t.breakawayFoulsOnly && !breakawayFoul(number)))
                continue;
            card.setToolTip(std::string(penaltyTo) +
                            (t.computerPenalised ? p.computerTeamName : p.playerTeamName));
        }
    }
}

void PlayerPlay::FrameMouseMove(int /*slot*/) {
    Window& w = ctx_.window;
    cardIcon_.stop();
    Control& button = ctx_.c(LblEndTurn);
    if (ctx_.rink.turnSide == PlaySide::player && !ctx_.rink.pieces.newCardsOffered && !ctx_.rink.teammateUsed &&
        button.visible()) {
        // The teammate button's resting look, after the card tip.
        setVisible(w, ImgEndTurn, true);
        button.setBorderStyle(0).setHeight(480).setBackTransparent(true).setBackColor(colours::white);
        button.setCaption(std::string(teammateCaption));
    }
}

// ---- press and drag ------------------------------------------------------------------------------

void PlayerPlay::FrameMouseDown(int slot) {
    cardIcon_.stop();
    ctx_.c(ImgPCards, slot).setMouseIcon(std::string(dragIconPicture));
    ctx_.rink.dragIconTag = DragIcon::frame;
    if (!dragIcons_.enabled()) dragIcons_.start();
}

void PlayerPlay::CardMouseDown(int slot, const MouseArgs& args) {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    Control& card = ctx_.c(imgIPyrCard, slot);

    if (newCardsTurning()) return;
    // The opening prompt goes once the player touches a card (hiding a hidden
    // banner changes nothing).
    if (ctx_.message().prompts(PlaySide::player) && r.playedCardSide == PlaySide::none)
        ctx_.message().banner().setVisible(false);
    // The blink stops (not while a penalised side's turn in the box runs on the same timer:
    // a card touched then would freeze the match.)
    if (!r.lineupPresent[lineupDisplayFlag] && !penaltyInForce(r)) ctx_.shuffle().stopWarmUp();
    // The drag icon turns; the scoreboard comes back.
    card.setMouseIcon(std::string(dragIconPicture));
    r.dragIconTag = DragIcon::card;
    dragIcons_.start();
    setVisible(w, ImgScrZoom, false, 1);
    setVisible(w, ImgScrZoom, false, 2);
    ctx_.lifecycle().cardZoomHidden();
    setVisible(w, FrameScrBoard, true);

    if (args.button & 1) {
        // The card is picked up: it follows the pointer until released.
        dragSlot_ = slot;
        grabX_ = args.x;
        grabY_ = args.y;
        dragMoved_ = false;
        return;
    }
    if (args.button & 2) requestDiscard(slot);
}

void PlayerPlay::CardMouseUp(int slot, const MouseArgs& args) {
    (void)args;
    if (dragSlot_ != slot) return;
    // A press only picks the card up for show: dropping it has no effect
    // anywhere, on the rink or off it. The card goes back to its frame; a card
    // is played by a double click.
    endDrag();
    returnToFrame(slot);
}

void PlayerPlay::endDrag() {
    if (dragMoved_ && dragSlot_ != 0) {
        ctx_.c(carriedCardName).setVisible(false);
        ctx_.c(imgIPyrCard, dragSlot_).setVisible(true);
    }
    dragSlot_ = 0;
    dragMoved_ = false;
    dragIcons_.stop();
    dragIcons2_.stop();
    ctx_.rink.dragIconTag = DragIcon::none;
}

void PlayerPlay::returnToFrame(int slot) {
    const Control& frame = ctx_.c(ImgPCards, slot);
    ctx_.c(imgIPyrCard, slot).move(frame.left(), frame.top());
}

// ---- the discard request -------------------------------------------------------------------------

void PlayerPlay::requestDiscard(int slot) {
    RinkState& r = ctx_.rink;
    if (r.turnSide == PlaySide::computer || r.discardPending) return;

    Control& card = ctx_.c(imgIPyrCard, slot);
    if (r.cardsPlayedThisTurn == 0)
        for (int k = 1; k <= 8; ++k)
            ctx_.c(imgIPyrCard, k).setVisible(!r.playedFlags[static_cast<std::size_t>(k)]);

    const int series = ctx_.Int(2);
    for (int i : {2, 3})
        ctx_.c(ImgPrdCrdyn, i)
            .setPicture(art::buttonKey(discardButtonPictures[static_cast<std::size_t>(series - 1)]));
    r.discardButtonStyle =
        discardButtonStyles[static_cast<std::size_t>(series - 1)][static_cast<std::size_t>(ctx_.Int(3) - 1)];
    ctx_.play(cues::VskFrmz);
    if (!r.lineupPresent[lineupDisplayFlag])
        ctx_.shuffle().startWarmUp(r.pathFirstPace);
    else
        ctx_.shuffle().setWarmUpInterval(durations::shuffle::lineupWarmUpMs);

    if (r.cardsPlayedThisTurn == 0) {
        Control& question = ctx_.c(FrameDiscard);
        const std::string& code = r.handCodes[static_cast<std::size_t>(slot)];
        const std::string caption(frenchCaption(kindOfCode(code)));
        ctx_.c(ImgPCards, slot).setPicture(ctx_.c(imgBack).picture());
        question.setToolTip(caption);
        for (const char* n : {LblDiscard, LblDiscardYs, LblDiscardNo})
            ctx_.c(n).setToolTip(caption);
        question.move(card.left() + 120, card.top() + 400);
        r.discardSlot = slot;
        r.lastDiscardCode = code;
        r.discardNumber = r.handNumbers[static_cast<std::size_t>(slot)];
        ctx_.c(ImgDisYN).setPicture(card.picture());
        showDiscardQuestion(ctx_, true);
        question.bringToFront();
        ctx_.turn().startButtonAnimation(true);
        // While the question is open the player answers it and nothing else.
        ctx_.lifecycle().setPlayerControlsEnabled(false);
        ctx_.turn().hideTeammateButton();
    } else {
        Control& banner = ctx_.message().banner();
        banner.setFontSize(10)
            .setBackTransparent(false)
            .setBackColor(ctx_.program.iceColour)
            .setForeColor(colours::blue);
        ctx_.message().show(alreadyPlayed);
        ctx_.message().startTimer();
    }
    ctx_.c(LblDiscrte).setCaption(r.lastDiscardCode);
}

// ---- the play ------------------------------------------------------------------------------------------

void PlayerPlay::CardDblClick(int slot) {
    endDrag();
    playCard(slot);
}

void PlayerPlay::showStanding() {
    const ProgramState& p = ctx_.program;
    const std::string_view text = p.playerScore < p.computerScore   ? losing
                                  : p.playerScore > p.computerScore ? winning
                                                                    : level;
    ctx_.message()
        .banner()
        .setFontSize(10)
        .setBackTransparent(false)
        .setBackColor(p.iceColour)
        .setForeColor(colours::blue);
    ctx_.message().show(text);
    ctx_.message().startTimer();
}

void PlayerPlay::playCard(int slot) {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    Control& card = ctx_.c(imgIPyrCard, slot);
    const int number = r.handNumbers[static_cast<std::size_t>(slot)];
    // The hand plays on the player's turn only: a double click as the turn
    // passes must neither ask the period question nor give the hand back.
    if (r.turnSide != PlaySide::player) return;
    // A discard on its way has ended the player's turn.
    if (r.discardPending) return;

    // The hint picture shows the logo again.
    ctx_.c(Rondor).setPicture(ctx_.c(ImgRondo).picture());
    // An open discard question is answered first.
    if (r.discardQuestionOpen) return;
    // The banner goes; the hand is out of reach until the card is judged.
    ctx_.message().banner().setVisible(false);
    for (int k = 1; k <= 8; ++k)
        ctx_.c(imgIPyrCard, k).setEnabled(false);
    setVisible(w, FrameScrBoard, true);
    r.playAccepted = false;

    // The period card asks whether to end the period now.
    Control& periodQuestion = ctx_.c(FramePeriodend);
    if (number == periodCardNumber) {
        ctx_.lifecycle().setPlayerControlsEnabled(false);
        ctx_.play(cues::VskFrmz);
        periodQuestion.move(periodFrameLeft, periodFrameTop);
        showPeriodQuestion(ctx_, true);
        periodQuestion.bringToFront();
        ctx_.turn().startButtonAnimation(true);
    }
    // While it is asked, the banner gives the standing of the match.
    const bool periodAsked = r.periodQuestionOpen;
    if (periodAsked) {
        if (Control& mates = ctx_.c(LblEndTurn); mates.visible()) mates.setEnabled(false);
        showStanding();
    }

    // Only a legal card is accepted; a refused one shows what was legal.
    if (!accepts(number)) {
        ctx_.play(cues::VskOpsNext);
        if (!periodAsked) {
            ctx_.options().showAt(card.left() - panelShiftBySlot[static_cast<std::size_t>(slot - 1)],
                                  card.top());
            ctx_.message().startTimer(durations::message::refusedCardMs);
        }
        for (int k = 1; k <= 8; ++k)
            ctx_.c(imgIPyrCard, k).setEnabled(true);
        return;
    }
    const int kind = kindOfCardNumber(number);
    ctx_.c(ImgScrPlyr).setPicture(frenchFace(kind));
    r.playAccepted = true;
    acceptCard(slot);
    CountPlayerPlay();
}

void PlayerPlay::acceptCard(int slot) {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    Control& card = ctx_.c(imgIPyrCard, slot);
    Control& frame = ctx_.c(ImgPCards, slot);
    const int number = r.handNumbers[static_cast<std::size_t>(slot)];
    const std::string code = r.handCodes[static_cast<std::size_t>(slot)];
    const int kind = kindOfCardNumber(number);

    // The card counts as the player's and shows zoomed.
    r.playerCardsPlayed += 1;
    r.playedCardNumber = static_cast<std::int16_t>(number);
    for (int i : {1, 2})
        ctx_.c(ImgScrZoom, i).setPicture(card.picture());
    r.playedCardSide = r.turnSide;
    r.mirror.LblWhosCard = std::string(playSideText(r.playedCardSide));

    // The card shrinks back into its frame.
    if (p.shrinkPlayedCards) {
        Control& fly = ctx_.c("ImgFlyGood");
        fly.setPicture(card.picture()).move(card.left(), card.top(), card.width(), card.height());
        r.flyTargetLeft = static_cast<int>(frame.left());
        r.flyTargetTop = static_cast<int>(frame.top());
        r.flyStepsLeft = flyStartSteps;
        fly.setVisible(true);
        fly.bringToFront();
        flyTimer_.start(durations::play::flyTickMs);
    }

    // The card leaves the hand.
    Control& box = ctx_.c(PixScrPlyr);
    box.bringToFront();
    box.setPicture(ctx_.c(ImgScrPlyr).picture()).setVisible(true);
    r.teammateUsed = false;
    setVisible(w, LblEndTurn, true);
    setVisible(w, ImgEndTurn, true);
    ctx_.turn().startButtonAnimation(true);
    ctx_.c(ImgPlayedPlyr).setPicture(art::cardKey(kind, art::CardLanguage::English));

    setVisible(w, ImgValide, false, slot);
    r.validSlot[static_cast<std::size_t>(slot)] = false;
    frame.setPicture(ctx_.c(imgBack).picture()).setEnabled(true).setVisible(true);

    ctx_.c(ImgScrPlyr).setTag("");
    for (const char* pile : {ImgDscrd, PixDscrd})
        ctx_.c(pile).setTag("");
    box.setToolTip(p.playerTeamName + " " + std::string(frenchCaption(kind)));

    r.mirror.LblCrdVlu = std::to_string(number);
    r.handNumbers[static_cast<std::size_t>(slot)] = playedSlotMark;
    card.setVisible(false);
    r.playedFlags[static_cast<std::size_t>(slot)] = true;
    r.refillDue = true;

    r.previousCardCode = r.playedCardCode;
    r.playedCardCode = code;
    r.mirror.LblCardB4 = r.previousCardCode;
    r.mirror.LblCardName = r.playedCardCode;

    const Control& pack = ctx_.c(imgPack);
    card.move(pack.left(), pack.top());
    setVisible(w, ShapeValide, false);
}

void PlayerPlay::CountPlayerPlay() {
    RinkState& r = ctx_.rink;

    // The cards left in the hand stand in their frames again.
    if (r.cardsPlayedThisTurn == 1)
        for (int k = 1; k <= 8; ++k)
            if (r.handNumbers[static_cast<std::size_t>(k)] != playedSlotMark) returnToFrame(k);
    ctx_.turn().hideValidMarks();
    // The line-up display makes way for play.
    if (ctx_.c(ImgSBCIL).visible() || r.lineupPresent[lineupDisplayFlag])
        ctx_.shuffle().switchLineupDisplayOff();
    // The card counts for the turn.
    if (r.playAccepted) r.cardsPlayedThisTurn += 1;
    ctx_.c(LblCardName).setTag(std::to_string(r.cardsPlayedThisTurn.value()));
    // The teammates cannot follow the third card, a goal or a penalty.
    const int card = r.playedCardNumber;
    const int count = r.cardsPlayedThisTurn;
    if (count == cardsPerTurn || card == DS || card == SCRS ||
        (count < cardsPerTurn && isPenaltyCard(card))) {
        ctx_.turn().hideTeammateButton();
        ctx_.turn().startButtonAnimation(false);
    }
    // Nothing is dragged any more.
    dragIcons_.stop();
    dragIcons2_.stop();
    r.dragIconTag = DragIcon::none;
    // To the resolution.
    if (r.puckPlace != PuckPlace::outOfRink || !ctx_.computer().SetOutOfRinkReturn())
        ctx_.turn().ResolvePlayedCard();
}

void PlayerPlay::EndPlayerTurn() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    TurnPort& turn = ctx_.turn();

    // A turn is only given away once a card was played.
    setVisible(w, FrameScrBoard, false);
    if (r.turnSide == PlaySide::player && r.cardsPlayedThisTurn == 0) return;
    // The turn's end sounds by the cards played.
    if (r.cardsPlayedThisTurn == 1)
        ctx_.play(cues::VskEndT1);
    else if (r.cardsPlayedThisTurn > 1)
        ctx_.play(ctx_.Int(4) <= 2 ? cues::VskEndT2 : cues::VskEndT3oh);
    // The turn passes to the computer.
    r.optionsReady = 0;
    ctx_.lifecycle().setHandEnabled(false);
    ctx_.lifecycle().setPlayerControlsEnabled(false);
    r.cardsPlayedThisTurn = 0;
    ctx_.turn().passTurnTo(PlaySide::computer);
    // The running animation hands the turn on when it ends.
    const bool moving = (pathPending(r) && ctx_.puck().pathAnimating()) || faceOffInProgress(ctx_.rink);
    if (!moving) r.pathStartPending = false;
    // The computer's turn is announced; first it takes its cards.
    if (!penaltyInForce(r)) {
        ctx_.message().showPrompt(ctx_.program.computerTeamName, colours::black);
        ComputerRefill& refill = r.computerRefill;
        const bool refillIdle = refill.idle();
        if (r.cardsToSlide > 0 && refillIdle) {
            // Nothing later would let the card slide start: it may start now.
            refill.ask(RefillOrder::playerCard);
            ctx_.computer().drawRefillSpeed();
            ctx_.computer().AfterComputerRefill();
            return;
        }
    }
    // The hand-over now, or when the puck stops.
    if (!moving) {
        turn.HandOverTurn();
        return;
    }
    // A face-off in progress hands over at the end of its drop, which must
    // then be running (at an end-zone circle nothing else would start it).
    const bool pathMoving = pathPending(r) && ctx_.puck().pathAnimating();
    if (!pathMoving && !ctx_.puck().runFaceOffDrop()) turn.HandOverTurn();
}

void PlayerPlay::FlyPlayedCardTick() {
    RinkState& r = ctx_.rink;
    Control& fly = ctx_.c("ImgFlyGood");
    for (const FlyStep& step : flySteps) {
        if (step.stepsLeft != r.flyStepsLeft) continue;
        fly.move(r.flyTargetLeft + step.left, r.flyTargetTop + step.top, step.width, step.height);
        break;
    }
    r.flyStepsLeft -= 1;
    if (r.flyStepsLeft <= 2) {
        fly.setVisible(false);
        r.flyTargetLeft = r.flyTargetTop = 0;
        r.flyStepsLeft = 0;
        flyTimer_.stop();
    }
}

} // namespace rondor

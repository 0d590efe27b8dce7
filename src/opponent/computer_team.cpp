#include "opponent/computer_team.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/dealing.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "opponent/computer_discard.h"
#include "platform/cue_names.h"

#include <string>

namespace rondor {

using namespace rink_controls;
using namespace cards;

namespace {

constexpr int lastRefillCard = 143;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

int slotOf(ComputerTeam::Row row, int position) {
    return position + (row == ComputerTeam::Row::hand ? 8 : 24);
}
int pictureOf(ComputerTeam::Row row, int position) {
    return position + (row == ComputerTeam::Row::hand ? 0 : 8);
}

OptionList optionsOf(const RinkState& r) {
    OptionList out{};
    for (int i = 1; i <= 16; ++i)
        out[at(i)] = r.nextOptions[at(i)];
    return out;
}

void writeOptions(RinkState& r, const OptionList& list) {
    for (int i = 1; i <= 16; ++i)
        r.nextOptions[at(i)] = static_cast<std::int16_t>(list[at(i)]);
}

int legalCount(const CardRow& row, const OptionList& options, std::array<bool, 9>& marks) {
    int count = 0;
    for (int p = 1; p <= 8; ++p) {
        marks[at(p)] = offered(options, row[at(p)]);
        if (marks[at(p)]) ++count;
    }
    return count;
}

} // namespace

CardRow ComputerTeam::row(Row which) const {
    CardRow out{};
    for (int p = 1; p <= 8; ++p)
        out[at(p)] = ctx_.rink.handNumbers[at(slotOf(which, p))];
    return out;
}

ComputerZone ComputerTeam::zone() const {
    const PeriodParity parity = ctx_.program.periodParity;
    const PuckZone z = ctx_.rink.puckZone;
    const bool odd = parity == PeriodParity::odd, even = parity == PeriodParity::even;
    if ((odd && z == PuckZone::left) || (even && z == PuckZone::right)) return ComputerZone::attacking;
    if ((odd && z == PuckZone::right) || (even && z == PuckZone::left)) return ComputerZone::defending;
    return ComputerZone::neutral;
}

// ---- a card into the played-card box -----------------------------------------------------------------

void ComputerTeam::PlayComputerCard(Row which, int position) {
    RinkState& r = ctx_.rink;
    const int slot = slotOf(which, position);
    const int k = pictureOf(which, position);
    Control& picture = ctx_.c(imgICmpCard, k);
    // The card into the played-card box.
    ctx_.c(ImgScrCom).setPicture(picture.picture());
    ctx_.c(PixScrCom).setVisible(true);
    // Its picture turns face down until the refill.
    r.computerSlotUsed[at(k)] = true;
    picture.setPicture(ctx_.c(imgBack).picture());
    r.cardsPlayedThisTurn += 1;
    r.computerCardsPlayed += 1;
    // The card in play.
    r.playedCardNumber = static_cast<std::int16_t>(r.handNumbers[at(slot)].value());
    r.mirror.LblCrdVlu = std::to_string(r.playedCardNumber);
    r.handNumbers[at(slot)] = playedSlotMark;
    r.previousCardCode = r.playedCardCode;
    r.playedCardCode = r.handCodes[at(slot)];
    r.mirror.LblCardB4 = r.previousCardCode;
    r.mirror.LblCardName = r.playedCardCode;
    r.computerCardChosen = true;
    // Its tooltip names the team and the card.
    ctx_.c(PixScrCom).setToolTip(ctx_.program.computerTeamName + " " +
                                 std::string(frenchCaption(kindOfCardNumber(r.playedCardNumber))));
}

void ComputerTeam::FinishComputerPlay() {
    RinkState& r = ctx_.rink;
    // The cards to take after the turn.
    r.cardsToSlide = r.cardsPlayedThisTurn.value();
    r.computerActed = true;
    r.computerLastDiscardCode = std::string(tokens::na);
    // The box on top, and the card's side.
    Control& box = ctx_.c(PixScrCom);
    box.bringToFront();
    r.mirror.LblWhosCard = std::string(playSideText(r.turnSide));
    r.playedCardSide = r.turnSide;
    r.computerCardChosen = false;
    // A card played straight from its answer (the options built on its turn)
    // comes before its pacing armed the turn: the turn is under way now, so its
    // next step is paced like any other.
    if (r.turnSide == PlaySide::computer) r.computerTurnArmed = true;
    // The played card in the box.
    box.setPicture(ctx_.c(ImgScrCom).picture());
}

void ComputerTeam::resolve() {
    if (ctx_.rink.puckPlace == PuckPlace::outOfRink)
        SetOutOfRinkReturn();
    else
        ctx_.turn().ResolvePlayedCard();
}

bool ComputerTeam::playIfChosen(Row which, int position) {
    if (position <= 0 || ctx_.rink.computerCardChosen) return false;
    PlayComputerCard(which, position);
    return true;
}

// The computer's turn passes to the player: neither armed nor started, so that
// its next turn can start.
void ComputerTeam::endTurn() {
    RinkState& r = ctx_.rink;
    ctx_.turn().passTurnTo(PlaySide::player);
    resetComputerFlags(r);
    r.optionsReady = 0;
    r.cardsPlayedThisTurn = 0;
    ctx_.turn().HandOverTurn();
}

void ComputerTeam::discard() {
    RinkState& r = ctx_.rink;
    const int d = ctx_.Int(8);
    if (discard_) {
        if (d == 1 || d == 4 || d == 6 || d == 7)
            discard_->ComputerDiscardHand();
        else
            discard_->ComputerDiscardMates();
    }
    // A discard that took place shows itself and hands over. Should none have
    // taken place, the computer gives the turn back as if it had passed.
    if (r.discardPending || ctx_.timer(RinkTimer::TimerSzeCrdA).enabled()) return;
    if (r.puckOutcome == PuckOutcome::afterGoal) setPuckOutcome(r, PuckOutcome::none);
    endTurn();
}

// ---- the answer ---------------------------------------------------------------------------------------

bool ComputerTeam::answerRow(Row which) {
    RinkState& r = ctx_.rink;
    const ProgramState& p = ctx_.program;
    const bool hand = which == Row::hand;
    const CardRow cards = row(which);
    OptionList options = optionsOf(r);

    // It may stop after its own break-away or offensive-zone card.
    if ((r.playedCardNumber == BRK || r.playedCardNumber == OZ) && r.playedCardSide == PlaySide::computer &&
        r.penaltyState != PenaltyState::player && r.cardsPlayedThisTurn > 0 &&
        p.playerScore >= p.computerScore) {
        const int u = ctx_.Int(10);
        const bool goesOn =
            hand ? (u == 2 || u == 5 || u == 9) : (u == 1 || u == 2 || u == 4 || u == 5 || u == 6 || u == 9);
        if (!goesOn) {
            endTurn();
            return true;
        }
    }
    // The follow-up planned at its last step.
    if (hand && r.followUpSlot > 0) {
        const int planned = cards[at(r.followUpSlot)];
        bool inFirstFive = false;
        for (int i = 1; i <= 5; ++i)
            inFirstFive = inFirstFive || (isCardNumber(planned) && options[at(i)] == planned);
        if (inFirstFive) {
            PlayComputerCard(Row::hand, r.followUpSlot);
            FinishComputerPlay();
            r.followUpSlot = 0;
            resolve();
            return true;
        }
    }
    // What it may play, and a follow-up that an icing or a wrap-around offers.
    Possible possible = scanPossible(options, cards, r.playedCardNumber);
    offeredFollowUp_ = FollowUp::none;
    for (int i = 1; i <= 10; ++i) {
        if (options[at(i)] == ICG) offeredFollowUp_ = FollowUp::icing;
        if (options[at(i)] == WA) offeredFollowUp_ = FollowUp::wrapAround;
    }
    if (offeredFollowUp_ == FollowUp::icing) r.followUpSlot = highestPosition(cards, ICG);
    if (offeredFollowUp_ == FollowUp::wrapAround) r.followUpSlot = highestPosition(cards, WA);
    // The wrap-around after a post or a rebound.
    if (zone() == ComputerZone::attacking && offeredFollowUp_ == FollowUp::wrapAround && r.followUpSlot > 0 &&
        (r.playedCardNumber == HP || r.playedCardNumber == RBD))
        playIfChosen(which, r.followUpSlot);
    // The icing after the player's dump-in.
    if (r.playedCardNumber == DOZ && r.playedCardSide == PlaySide::player &&
        offeredFollowUp_ == FollowUp::icing && r.followUpSlot > 0)
        playIfChosen(which, r.followUpSlot);
    offeredFollowUp_ = FollowUp::none;
    r.followUpSlot = 0;
    // A penalty it may avoid.
    PenaltyAvoidanceInput avoid;
    avoid.playedCardNumber = r.playedCardNumber;
    avoid.playedByPlayer = r.playedCardSide == PlaySide::player;
    avoid.penaltyPossible = possible.penalty != 0;
    avoid.computerScore = p.computerScore;
    avoid.playerScore = p.playerScore;
    if (avoidPenalty(avoid, options, draw_).avoided) {
        possible.penalty = 0;
        writeOptions(r, options);
    }
    // A dump-in rather than a recovery.
    if (hand && !r.computerCardChosen && possible.RCVR) {
        if (possible.DOZ)
            playIfChosen(which, possible.DOZ);
        else if (possible.DNZ)
            playIfChosen(which, possible.DNZ);
    }
    // A face-off or interception it declines to answer.
    DeclineInput decline;
    decline.playedCardNumber = r.playedCardNumber;
    decline.playedByPlayer = r.playedCardSide == PlaySide::player;
    decline.rcvrOfferedOrHeld = offered(options, RCVR) || highestPosition(cards, RCVR) != 0;
    decline.chkOfferedOrHeld = offered(options, CHK) || highestPosition(cards, CHK) != 0;
    decline.computerScore = p.computerScore;
    decline.playerScore = p.playerScore;
    if (declineFaceOffOrInterception(decline, possible, draw_))
        r.computerDeclineToken = hand ? ComputerDecline::hand : ComputerDecline::mates;
    // The team's own block: its period card, then its priorities.
    if (hand) {
        if (const TeamStyle* team = teamStyle(p.computerTeamName)) {
            PeriodCardInput in;
            in.holdsPeriodCard = highestPosition(cards, PRD) != 0;
            in.playerPenalised = r.penaltyState == PenaltyState::player;
            in.zoneMarker = ctx_.rink.pieces.carrierZone;
            in.periodNumber = p.periodNumber;
            in.home = isHomeSide(p, PlaySide::computer);
            in.computerDiscards = p.computerDiscards;
            in.dealtCount = r.dealtCount;
            in.computerScore = p.computerScore;
            in.playerScore = p.playerScore;
            if (periodCardRuleHolds(*team, in)) {
                if (team->team == ComputerTeamId::EtourdisInfame) {
                    const std::string card = art::cardKey(kindOfCardNumber(PRD), art::CardLanguage::English);
                    ctx_.c(ImgScrCom).setPicture(card);
                    ctx_.c(PixScrCom).setVisible(true).bringToFront();
                    ctx_.c(ImgScrZoom, 2).setPicture(card);
                    ctx_.c(ImgScrZoom, 1).setTop(-1820);
                    for (int z : {1, 2})
                        ctx_.c(ImgScrZoom, z).setVisible(true).bringToFront();
                    ctx_.lifecycle().cardZoomShown();
                }
                r.computerCardChosen = false;
                r.computerCardsPlayed += 1;
                ctx_.lifecycle().EndPeriod();
                return true;
            }
            if (!r.computerCardChosen) playIfChosen(which, priorityPick(*team, p.periodNumber, possible));
        }
    }
    // A card chosen in this step is played and resolved.
    if (!r.computerCardChosen) return false;
    if (!hand) r.computerUsesMates = true;
    FinishComputerPlay();
    resolve();
    return true;
}

void ComputerTeam::ComputerAnswer() {
    RinkState& r = ctx_.rink;
    r.computerPlayState = ComputerPlayState::choosing;
    r.computerUsesMates = false;
    // No legal card in its hand: its teammates answer.
    std::array<bool, 9> marks{};
    if (legalCount(row(Row::hand), optionsOf(r), marks) == 0) {
        ComputerMatesAnswer();
        return;
    }
    if (!answerRow(Row::hand)) ComputerChooseCard();
}

void ComputerTeam::ComputerMatesAnswer() {
    if (!answerRow(Row::mates)) ComputerChooseCard();
}

// ---- the general choice -----------------------------------------------------------------------------

void ComputerTeam::ComputerChooseCard() {
    RinkState& r = ctx_.rink;
    if (r.computerPlayState != ComputerPlayState::choosing) return;
    twoCardMarks_ = {};
    r.computerUsesMates = false;
    ctx_.message().stopTimer();
    if (r.turnSide == PlaySide::player) return;
    r.computerPathRuns = 0;
    // Its turn in the box.
    if (r.penaltyState == PenaltyState::computer) {
        r.penaltyStep += 1;
        ctx_.penalties().RunPenaltyStep();
        return;
    }
    const OptionList options = optionsOf(r);
    const CardRow hand = row(Row::hand), mates = row(Row::mates);
    // Its legal cards; none when its hand declined the last card.
    std::array<bool, 9> handMarks{}, matesMarks{};
    int count = legalCount(hand, options, handMarks);
    if (r.computerDeclineToken == ComputerDecline::hand) count = 0;
    // Its teammates' row.
    if (count == 0 && r.computerDeclineToken != ComputerDecline::mates) {
        r.computerUsesMates = true;
        legalCount(mates, options, matesMarks);
    }
    // The teammates may decline too after the hand declined.
    if (r.computerDeclineToken == ComputerDecline::hand) {
        const int w = ctx_.Int(10);
        if (matesDecline(zone(), w)) matesMarks = {};
        r.computerDeclineToken = ComputerDecline::none;
    }
    // The two-card plan.
    const bool planConditions =
        count > 1 && r.optionsReady == 1 && r.cardsPlayedThisTurn < 2 && !r.computerUsesMates;
    int candidates = 0;
    if (planConditions) {
        for (int p = 1; p <= 8; ++p) {
            twoCardMarks_[at(p)] = handMarks[at(p)] && !neverFirstCard(hand[at(p)]);
            if (twoCardMarks_[at(p)]) ++candidates;
        }
        if (candidates >= 2) {
            TryTwoCardPlan();
            return;
        }
    }
    // No plan: the step chooses among the legal cards of the row in use.
    twoCardMarks_ = {};
    if (r.optionsReady == 2) r.optionsReady = 1;
    if (r.computerDeclineToken == ComputerDecline::mates) r.computerDeclineToken = ComputerDecline::none;
    if (r.computerUsesMates) {
        count = 0;
        for (int p = 1; p <= 8; ++p)
            if (matesMarks[at(p)]) ++count;
    }
    const CardRow& inUse = r.computerUsesMates ? mates : hand;
    int passPosition = count > 0 ? highestPosition(inUse, PSS) : 0;
    // The pass-stop rule.
    if (passPosition && r.playedCardNumber != FO && zone() == ComputerZone::attacking &&
        r.playedCardSide == PlaySide::computer && offered(options, PSS)) {
        PassStopInput in;
        in.count = count;
        in.playedCardNumber = r.playedCardNumber;
        for (int p = 1; p <= 8; ++p)
            if (inUse[at(p)] == PSS) ++in.passesInHand;
        count = applyPassStop(in, draw_);
    }
    if (!r.computerStepStarted) return;
    // The pick.
    bool chosen = false;
    if (!r.computerUsesMates && count >= 1) {
        if (count >= 2) {
            for (int i = 0; i < 8 && !chosen; ++i) {
                const int p = ctx_.Int(8);
                if (handMarks[at(p)]) {
                    PlayComputerCard(Row::hand, p);
                    chosen = true;
                }
            }
        }
        for (int p : fallbackOrder)
            if (!chosen && handMarks[at(p)]) {
                PlayComputerCard(Row::hand, p);
                chosen = true;
            }
    } else if (r.computerUsesMates && count >= 1) {
        for (int p : fallbackOrder)
            if (!chosen && matesMarks[at(p)]) {
                PlayComputerCard(Row::mates, p);
                chosen = true;
            }
    }
    if (chosen) FinishComputerPlay();
    // What follows rests on whether a card was chosen in this step.
    if (chosen)
        resolve();
    else if (r.cardsPlayedThisTurn == 0)
        discard();
    else
        endTurn();
}

void ComputerTeam::TryTwoCardPlan() {
    RinkState& r = ctx_.rink;
    const TwoCardPlan plan = planTwoCards(row(Row::hand), twoCardMarks_, r.previousCardCode);
    twoCardMarks_ = {};
    if (plan.first > 0) {
        PlayComputerCard(Row::hand, plan.first);
        r.followUpSlot = plan.followUp;
        FinishComputerPlay();
        resolve();
        return;
    }
    r.optionsReady = 2;
    ComputerChooseCard();
}

// ---- the turn's steps ---------------------------------------------------------------------------------

void ComputerTeam::ComputerTurnStep() {
    RinkState& r = ctx_.rink;
    if (r.computerStepStarted || r.turnSide == PlaySide::player) return;
    r.computerStepStarted = true;
    if (r.computerPlayState != ComputerPlayState::waiting || r.turnSide == PlaySide::player ||
        !r.computerTurnArmed)
        return;
    // The wrap-around's cue.
    if (r.playedCardNumber == WA) {
        ctx_.c(ImgJoueur).setVisible(false).setVisible(true);
        ctx_.play(cues::VskWA);
    }
    // Face-off only.
    const bool freshFaceOff = r.faceOffPhase == ResolutionCase::newFaceOff;
    const int played = r.playedCardNumber;
    if (r.optionsReady == 0 && (freshFaceOff || played == DS || played == SCRS || isPenaltyCard(played))) {
        for (int i = 1; i <= 16; ++i)
            r.nextOptions[at(i)] = static_cast<std::int16_t>(FO);
        if (r.computerRefillDue && r.cardsPlayedThisTurn == 0) {
            ComputerRefill();
            return;
        }
        r.optionsReady = 1;
        r.computerPlayState = ComputerPlayState::choosing;
        ComputerChooseCard();
        return;
    }
    // Its refill first, then its options, then its answer.
    if (ctx_.program.periodOver || r.turnSide != PlaySide::computer) return;
    if (r.cardsPlayedThisTurn == 0 && r.computerRefillDue) {
        ComputerRefill();
        return;
    }
    if (r.optionsReady == 0) {
        ctx_.options().BuildNextOptions();
        return;
    }
    // Options already built for this step: it answers them.
    ComputerAnswer();
}

void ComputerTeam::ComputerRefill() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    if (r.computerActed || r.cardsPlayedThisTurn != 0 || r.turnSide != PlaySide::computer ||
        !r.computerTurnArmed || r.computerPlayState != ComputerPlayState::waiting)
        return;
    // The deck end: the need is the positions to fill.
    int need = 0;
    for (int k = 1; k <= 16; ++k)
        if (r.computerSlotUsed[at(k)]) ++need;
    if (r.dealtCount + need > lastRefillCard && r.computerRefillDue) {
        r.computerSlotUsed.fill(false);
        r.computerTurnArmed = false;
        r.computerRefillDue = false;
        ctx_.dealing().endPeriodAtDeckEnd();
        return;
    }
    // The label shows the card's case; the outcome is over.
    r.puckOutcome = PuckOutcome::none;
    r.mirror.LblPuckNow = std::string(tokenText(r.resolutionCase));
    ctx_.message().stopTimer();
    // Never a card past the deck's last.
    if (r.dealtCount < deckSize && r.computerRefillDue && r.computerTurnArmed) {
        for (int k = 1; k <= 16; ++k) {
            if (!r.computerSlotUsed[at(k)] || r.cardsPlayedThisTurn != 0) continue;
            if (r.dealtCount >= deckSize) break;
            r.dealtCount += 1;
            const int kind = r.deckOrder[at(r.dealtCount)];
            const int slot = k <= 8 ? k + 8 : k + 16;
            r.handCodes[at(slot)] = std::string(codeOfKind(kind));
            r.handNumbers[at(slot)] = cardNumberOfCode(codeOfKind(kind));
            ctx_.c(imgICmpCard, k).setPicture(art::cardKey(kind, art::CardLanguage::English));
            r.computerSlotUsed[at(k)] = false;
            ctx_.c(lblRemain).setCaption(std::to_string(deckSize - r.dealtCount));
        }
    }
    // The refill is done once every position is filled.
    bool anyLeft = false;
    for (int k = 1; k <= 16; ++k)
        anyLeft = anyLeft || r.computerSlotUsed[at(k)];
    if (!p.periodOver && !anyLeft) r.computerRefillDue = false;
    if (p.periodOver) return;
    // Its first card: options built, or a card chosen at once when no card is in play yet.
    if (r.turnSide == PlaySide::computer && !r.computerRefillDue && r.optionsReady == 0 &&
        r.cardsPlayedThisTurn == 0) {
        if (r.lastPlaySide == PlaySide::computer || r.lastPlaySide == PlaySide::player) {
            ctx_.options().BuildNextOptions();
        } else {
            r.computerPlayState = ComputerPlayState::choosing;
            r.optionsReady = 1;
            ComputerChooseCard();
        }
    }
}

void ComputerTeam::SetOutOfRinkReturn() {
    RinkState& r = ctx_.rink;
    const ReturnFlags f =
        outOfRinkReturnFlags(r.outOfRinkCause, r.lastPlaySide, ctx_.program.periodParity, r.savedPathName);
    r.faceOffLeft = f.left;
    r.faceOffCentre = f.centre;
    r.faceOffRight = f.right;
    ctx_.turn().ResolvePlayedCard();
}

} // namespace rondor

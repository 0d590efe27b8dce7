#include "core/discards.h"

#include "cards/catalogue.h"
#include "core/box_turn.h"
#include "core/rink_layout.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "platform/cue_names.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <string>

namespace rondor {

using namespace rink_controls;
using namespace cards;

namespace stall_rule {

namespace {

constexpr std::array<int, 6> penaltyCards{PTYCC, PTYELB, PTYHK, PTYINT, PTYRGH, PTYTRP};

bool oneOf(std::string_view s, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
bool oneOf(PathName p, std::initializer_list<PathName> list) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

// The list before the fill.
std::vector<int> stallListOf(const StallSituation& s) {
    const auto withPenalties = [](std::vector<int> list) {
        list.insert(list.end(), penaltyCards.begin(), penaltyCards.end());
        return list;
    };
    switch (s.cardInPlay) {
    case DS:
    case ICG:
    case OS:
    case OOR:
    case PTYCC:
    case PTYELB:
    case PTYRGH:
    case SVE:
    case SCRS:
    case TLP:
        return {FO};
    case BS:
    case WS:
        return {HP, ITCP, MN, RBD, SVE};
    case BRK:
        return {OS, PTYHK, PTYINT, PTYTRP};
    case CHK:
        if (s.skaterZone == ZoneMarker::neutral) return withPenalties({CHK, DOZ, RCVR});
        if (s.skaterZone == ZoneMarker::defensive) return withPenalties({CHK, RCVR});
        if (s.skaterZone == ZoneMarker::offensive) return withPenalties({CHK, DNZ, DOZ, RCVR});
        return {};
    case DNZ:
        return {OOR, RCVR, ITCP};
    case DOZ:
        if (s.previousPuckZone != PuckZone::neutral)
            return {ICG, OOR, RCVR, ITCP};
        return {ICG, OOR, RCVR};
    case FO:
    case ITCP:
        return {CHK, RCVR};
    case HP:
        if (s.previousCardCode == card_codes::PST) return {FO};
        return {CHK, RCVR, WA};
    case RBD:
        return {CHK, RCVR, WA};
    case MN:
        return {PSS, RCVR};
    case MP:
        return {RCVR};
    case NZ:
    case RCVR:
        return withPenalties({CHK});
    case OZ:
        return withPenalties({CHK, OS});
    case PSS: {
        if (s.skaterZone == ZoneMarker::defensive) return {ITCP, MP};
        if (s.skaterZone != ZoneMarker::neutral && s.skaterZone != ZoneMarker::offensive) return {};
        if (oneOf(s.pathName, {PathName::PASSLft, PathName::NzPSSBluLeft, PathName::NzPSSBluRght, PathName::PASSRght})) return {ITCP, MP, OS};
        if (oneOf(s.pathName, {PathName::NZLftPssNZRght, PathName::NZRghtPssNZLft, PathName::NZPSSLft, PathName::NZPSSRght}))
            return {ITCP, MP, TLP};
        if (oneOf(s.pathName, {PathName::LeftPSSLeft, PathName::RghtPSSRght, PathName::OZPSSLeft, PathName::OZPSSRight})) return {ITCP, MP};
        return {};
    }
    case PST:
        return {HP, SVE};
    case PTYHK:
    case PTYINT:
    case PTYTRP:
        if (s.previousCardCode == card_codes::BRK) return {PST, FO};
        return {FO};
    case SLP:
        return {HP, MN, OOR, RBD, SVE};
    case WA:
        return {HP, RBD, SVE};
    default:
        return {};
    }
}

} // namespace

StallList stallOptions(const StallSituation& s) {
    StallList out{};
    const std::vector<int> list = stallListOf(s);
    for (std::size_t i = 0; i < list.size() && i < 16; ++i)
        out[i + 1] = static_cast<std::int16_t>(list[i]);
    if (out[1] != 0)
        for (std::size_t i = 2; i <= 16; ++i)
            if (out[i] == 0) out[i] = out[1];
    return out;
}

ZoneMarker skaterZone(PuckZone puckZone, PlaySide side, PeriodParity parity) {
    if (puckZone == PuckZone::neutral) return ZoneMarker::neutral;
    const std::string_view end = attackingEnd(side, parity);
    if (end.empty()) return ZoneMarker::none;
    const PuckZone attacked = end == rightEnd ? PuckZone::right : PuckZone::left;
    return puckZone == attacked ? ZoneMarker::offensive : ZoneMarker::defensive;
}

int stallLimitAfterPenalty(int draw) {
    constexpr std::array<int, 6> byPair{13, 9, 8, 10, 11, 12};
    return byPair[static_cast<std::size_t>((draw - 1) / 2)];
}

bool delayOfGameCard(std::string_view code) {
    namespace c = card_codes;
    return oneOf(code, {c::DS, c::ICG, c::OS, c::OOR, c::PTYCC, c::PTYELB, c::PTYHK, c::PTYINT, c::PTYRGH,
                        c::PTYTRP, c::SCRS, c::TLP});
}

} // namespace stall_rule

namespace {

int tallySum(const ProgramState& p) {
    return std::accumulate(p.resolutionTallies.begin() + 1, p.resolutionTallies.end(), 0,
                           [](int sum, ByteCounter t) { return sum + t.value(); });
}

// Whether a side holds a card among the options: the player's hand and
// teammates' row (slots 1..8, 17..24) or the computer's (9..16, 25..32).
bool holdsAnswer(const RinkState& r, bool player, const stall_rule::StallList& options) {
    const int first[2] = {player ? 1 : 9, player ? 17 : 25};
    for (int start : first)
        for (int slot = start; slot < start + 8; ++slot) {
            const int number = r.handNumbers[static_cast<std::size_t>(slot)];
            if (number == 0) continue;
            if (std::find(options.begin() + 1, options.end(), number) != options.end()) return true;
        }
    return false;
}

// The lineup entry that marks the centre puck's line-up (cleared before a hand-over).
constexpr std::size_t centreLineupEntry = 32;

} // namespace

Discards::Discards(RinkContext& ctx) : ctx_(ctx) {}

void Discards::build() {
    Window& w = ctx_.window;
    w.addProcedure("AfterDiscard", [this] { AfterDiscard(); });
    w.addProcedure("CallStallPenalty", [this] { CallStallPenalty(); });
}

void Discards::AfterDiscard() {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    const bool penalty = penaltyInForce(r);
    const bool computerDiscarded = r.discardMarker == DiscardMarker::computer;
    const bool sameCard = r.playedCardCode == r.stallCardCode;

    // A penalty, another card in play or a card resolved since the last
    // discard starts the count again.
    if (penalty || !sameCard) r.stallCount = 0;
    r.talliesNow = tallySum(p);
    if (sameCard && r.talliesNow != r.talliesAtLastDiscard) r.stallCount = 0;

    // The discard pile shows and may be clicked.
    ctx_.c(ImgDscrd).setVisible(true).setEnabled(true);
    ctx_.c(PixDscrd).setVisible(true).setEnabled(true);

    // The discarded kind counts for the quotas; a code with no entry (the
    // period card) counts only as a discard.
    const std::string code = r.lastDiscardCode;
    const int number = cardNumberOfCode(code);
    if (const int entry = kindCountEntry(number)) {
        ByteCounter& count = r.kindCounts[static_cast<std::size_t>(entry)];
        if (number == penaltyShotNumber)
            count = 1;
        else
            count += 1;
    }
    r.discardsInPeriod += 1;

    // The discarding side's last discard.
    if (computerDiscarded) {
        p.computerDiscards += 1;
        r.computerLastDiscardCode = code;
    } else {
        r.playerLastDiscardCode = code;
    }

    // The discard has reached its books.
    r.discardPending = false;
    r.lastDiscardCode = std::string(tokens::none);
    r.optionsReady = 0;
    r.computerTurnArmed = false;

    // The same card still in play, nothing resolved since: a stall.
    if (!penalty) {
        if (sameCard && r.talliesNow == r.talliesAtLastDiscard && r.playedCardCode != card_codes::PST)
            r.stallCount += 1;
        r.stallCardCode = r.playedCardCode;
        r.talliesAtLastDiscard = r.talliesNow;
    }

    // A limit of 0 is no limit: none has been drawn.
    const auto stalled = [&] { return !penalty && r.stallLimit > 0 && r.stallCount >= r.stallLimit; };

    // Forgiveness, after a stall penalty earlier in the period.
    if (stalled() && r.stallPenaltyCalled) {
        const int f = ctx_.Int(10);
        if (f == 2 || f == 5 || f == 7 || f == 8) {
            r.stallPenaltyCalled = false;
            r.stallRepeat = true;
        } else {
            r.stallCount = 0;
        }
    }

    // The stall list of the card in play, and who is penalised: the
    // side that could have answered it, or else the side that played it.
    bool called = false;
    if (stalled()) {
        stall_rule::StallSituation s;
        s.cardInPlay = cardNumberOfCode(r.playedCardCode);
        s.skaterZone = stall_rule::skaterZone(r.puckZone, r.playedCardSide, p.periodParity);
        s.pathName = r.puckPathName;
        s.previousCardCode = r.previousCardCode;
        s.previousPuckZone = r.previousPuckZone;
        const stall_rule::StallList options = stall_rule::stallOptions(s);
        for (std::size_t i = 1; i <= 16; ++i)
            r.nextOptions[i] = options[i];
        r.cardsPlayedThisTurn = 0;

        const bool computerCard = r.playedCardSide == PlaySide::computer;
        const bool playerCard = r.playedCardSide == PlaySide::player;
        // (A stall on the opening face-off, played by nobody, names nobody.)
        if (computerCard || playerCard) {
            const bool answererHolds = holdsAnswer(r, computerCard, options);
            const bool playerPenalised = computerCard ? answererHolds : !answererHolds;
            r.penaltyState = playerPenalised ? PenaltyState::player : PenaltyState::computer;
            r.stallPenaltyCalled = true;
            called = true;
        }
    }

    // No penalty this time: the other side of the discarder plays.
    if (!called) {
        handTurnOn(computerDiscarded, true);
        return;
    }

    // The stall penalty: a face-off follows it.
    r.penaltyTimeMarker = PenaltyTimeMarker::given;
    r.stallLimit = 0;
    r.previousCardCode = r.playedCardCode;
    r.mirror.LblCardB4 = r.previousCardCode;
    r.playedCardNumber = static_cast<std::int16_t>(PTYCC);
    ctx_.options().setFaceOffOnly(0);
    r.cardsPlayedThisTurn = 0;
    r.optionsReady = 0;
    r.stallCount = 0;
    CallStallPenalty();
}

void Discards::handTurnOn(bool computerDiscarded, bool runHandOver) {
    RinkState& r = ctx_.rink;
    r.cardsPlayedThisTurn = 0;
    r.discardMarker = DiscardMarker::none;
    // A side that throws a card away during its turn in the penalty box gives
    // that turn away: the box's mark goes with it, or the next face-off's drop
    // would wait on it for ever.
    if (r.boxTurnMark != BoxTurnMark::none) setBoxTurnMark(ctx_, BoxTurnMark::none);
    if (computerDiscarded) {
        r.computerUsesMates = false;
        ctx_.turn().passTurnTo(PlaySide::player);
        // The computer's turn is over: neither armed nor started.
        resetComputerFlags(r);
        if (runHandOver) ctx_.turn().HandOverTurn();
        return;
    }
    r.teammateUsed = false;
    ctx_.turn().passTurnTo(PlaySide::computer);
    if (!runHandOver) return;
    // A running puck animation or a face-off hands over when it ends.
    const bool animating = pathPending(r) && ctx_.puck().pathAnimating();
    const bool centreFree = !faceOffInProgress(r) ||
                            (r.faceOffSpot == FaceOffSpot::centreIce && r.puckOutcome != PuckOutcome::faceOffDone);
    if (animating) return;
    // The face-off's drop ends it and hands over; a face-off left without its
    // drop running would wait for ever, so the drop runs. It runs only for a
    // face-off card in play: after a penalty the face-off is still to be
    // played, and the turn is handed over at once.
    if (!centreFree && ctx_.puck().runFaceOffDrop()) return;
    r.lineupPresent[centreLineupEntry] = false;
    ctx_.turn().HandOverTurn();
}

void Discards::CallStallPenalty() {
    RinkState& r = ctx_.rink;
    const bool computerDiscarded = r.discardMarker == DiscardMarker::computer;

    // Play stops: the face-off ring, the referee, the path; the penalty counts.
    ctx_.puck().stopFaceOffCircle();
    ctx_.referee().holdStill();
    r.puckPathName = PathName::NoPuckMove;
    r.lineupPresent[centreLineupEntry] = false;
    r.optionsReady = 0;
    r.kindCounts[static_cast<std::size_t>(kindCountEntry(PTYCC))] += 1;
    r.periodPenalties += 1;

    // The face-off spot in the puck's zone.
    if (r.puckZone == PuckZone::right)
        r.faceOffSpot = ctx_.Int(8) <= 4 ? FaceOffSpot::rightTop : FaceOffSpot::rightBottom;
    else if (r.puckZone == PuckZone::left)
        r.faceOffSpot = ctx_.Int(8) <= 4 ? FaceOffSpot::leftTop : FaceOffSpot::leftBottom;
    else if (r.puckZone == PuckZone::neutral) {
        using enum FaceOffSpot;
        constexpr std::array<FaceOffSpot, 12> dots{
            neutralBottomRight, neutralTopRight, neutralTopLeft,  neutralBottomLeft,
            neutralTopRight,    neutralBottomLeft, neutralTopLeft, neutralTopRight,
            neutralBottomRight, neutralBottomRight, neutralBottomLeft, neutralTopLeft};
        r.faceOffSpot = dots[static_cast<std::size_t>(ctx_.Int(12) - 1)];
    }

    // The penalty's name: a delay of game after a stoppage, a goal or a
    // penalty (misconduct when repeated), otherwise drawn.
    using namespace discard_text;
    BenchPenaltyName name = delayOfGame;
    if (stall_rule::delayOfGameCard(r.playedCardCode)) {
        if (r.stallRepeat) name = misconduct;
    } else {
        const int d = ctx_.Int(9);
        name = d <= 3 ? holding : d <= 6 ? highSticking : tooManyMen;
    }
    ctx_.c(PicBxPUCK).setToolTip(std::string(penaltyTip) + std::string(name.shortName));
    r.stallRepeat = false;

    // The puck carrier and the puck's mark leave the ice; the referee's whistle.
    ctx_.c(ImgJoueur).setVisible(false);
    if (r.puckPlace == PuckPlace::right) ctx_.c(ShpePuckRight).setVisible(false);
    if (r.puckPlace == PuckPlace::left) ctx_.c(ShpePuckLeft).setVisible(false);
    if (r.puckPlace == PuckPlace::neutral) ctx_.c(ShpePuckMid).setVisible(false);
    const int cue = ctx_.Int(9);
    ctx_.play(cue == 2 || cue == 5 || cue == 9   ? cues::VskPTYr1
              : cue == 1 || cue == 3 || cue == 6 ? cues::VskPTYr2
                                                 : cues::VskPTYr3);

    // The next stall limit.
    r.stallLimit = stall_rule::stallLimitAfterPenalty(ctx_.Int(12));

    // The turn passes to the other side of the discarder; the penalty's
    // display hands it on.
    handTurnOn(computerDiscarded, false);
    if (lineupDisplayOn(r)) ctx_.shuffle().switchLineupDisplayOff();
    ctx_.turn().hideTeammateButton();

    // Counted, shown and served by the penalties.
    ctx_.penalties().startBenchPenalty(BenchPenalty{name.name(), name.points});
}

} // namespace rondor

#include "opponent/computer_discard.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/discard_quotas.h"
#include "core/discards.h"
#include "core/durations.h"
#include "core/game_clock.h"
#include "core/rink_layout.h"
#include "core/tokens.h"
#include "opponent/computer_pacing.h"
#include "platform/cue_names.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace rondor {

using namespace rink_controls;

namespace computer_discard {

namespace {

using Row = std::array<int, 9>;
using Positions = std::array<int, 8>;

bool holdsCard(int number) {
    return number >= firstCardNumber && number <= lastCardNumber;
}

bool isOneOf(int number, std::initializer_list<int> kinds) {
    return std::find(kinds.begin(), kinds.end(), number) != kinds.end();
}

std::string_view codeOf(int number) {
    const CardKind* k = cardKindOfNumber(number);
    return k ? k->code : std::string_view{};
}

// A later position of the row holds the same card.
int laterCopies(const Row& row, int p) {
    if (!holdsCard(row[static_cast<std::size_t>(p)])) return 0;
    int n = 0;
    for (int q = p + 1; q <= 8; ++q)
        if (row[static_cast<std::size_t>(q)] == row[static_cast<std::size_t>(p)]) ++n;
    return n;
}

bool isProtected(int number) {
    using namespace cards;
    return isOneOf(number, {CHK, DNZ, DOZ, ITCP, OOR, RCVR});
}

// The protected kinds a team throws away when it holds two of them.
bool teamThrowsPair(std::optional<ComputerTeamId> team, int period, int number) {
    using namespace cards;
    using enum ComputerTeamId;
    if (!team) return false;
    if (period == 1) {
        switch (*team) {
        case EtourdisInfame:
            return number == OOR;
        case VasksJouteurs:
            return isOneOf(number, {DNZ, DOZ});
        case RailleursRuse:
            return isOneOf(number, {CHK, DNZ, DOZ, ITCP});
        case Essoreurs:
            return isOneOf(number, {CHK, ITCP, OOR});
        }
    } else if (period == 2) {
        switch (*team) {
        case EtourdisInfame:
            return isOneOf(number, {CHK, ITCP});
        case VasksJouteurs:
            return isOneOf(number, {CHK, DNZ, DOZ, ITCP});
        case RailleursRuse:
            return number == OOR;
        case Essoreurs:
            return isOneOf(number, {CHK, DNZ, DOZ, ITCP});
        }
    }
    return false;
}

// The kind list of the quota step in an odd period ("FO" is looked at first,
// and only in the two-ways style).
constexpr std::array<int, 19> oddKindOrder{cards::PSS, cards::BS,  cards::CHK, cards::RCVR, cards::ITCP,
                                           cards::WS,  cards::OZ,  cards::TLP, cards::DS,   cards::MP,
                                           cards::ICG, cards::OS,  cards::SLP, cards::OOR,  cards::BRK,
                                           cards::NZ,  cards::DNZ, cards::DOZ, cards::SCRS};

struct FallbackClass {
    std::initializer_list<int> kinds;
    Positions order;
    Rule rule;
};

} // namespace

int cardsInRow(const Row& row) {
    int n = 0;
    for (int p = 1; p <= 8; ++p)
        if (holdsCard(row[static_cast<std::size_t>(p)])) ++n;
    return n;
}

int lastResortPosition(const Row& row, int draw) {
    int seen = 0;
    for (int p = 1; p <= 8; ++p)
        if (holdsCard(row[static_cast<std::size_t>(p)]) && ++seen == draw) return p;
    return 0;
}

DiscardChoice chooseComputerDiscard(const DiscardInput& in) {
    const Row& row = in.row;
    const auto at = [&](int p) { return row[static_cast<std::size_t>(p)]; };
    const auto notLast = [&](int p) { return codeOf(at(p)) != in.lastDiscardCode; };

    // Penalty cards: three or more, or two for some teams in some periods,
    // and the highest-placed goes.
    int penalties = 0, highest = 0;
    for (int p = 1; p <= 8; ++p)
        if (isPenaltyCard(at(p))) {
            ++penalties;
            highest = p;
        }
    using enum ComputerTeamId;
    const bool pairGoes = (in.periodNumber == 1 && (in.team == EtourdisInfame || in.team == VasksJouteurs)) ||
                          (in.periodNumber == 2 && (in.team == RailleursRuse || in.team == Essoreurs));
    if (penalties >= 3 || (penalties == 2 && pairGoes)) return {highest, Rule::penaltyCards};

    // Three of a kind.
    for (int p = 1; p <= 6; ++p)
        if (laterCopies(row, p) >= 2) return {p, Rule::threeOfAKind};

    // A pair of a protected kind that the team lets go in this period.
    for (int p = 1; p <= 7; ++p)
        if (laterCopies(row, p) >= 1 && notLast(p) && at(p) != cards::RCVR &&
            teamThrowsPair(in.team, in.periodNumber, at(p)))
            return {p, Rule::protectedPair};

    // Any other pair.
    for (int p = 1; p <= 7; ++p)
        if (laterCopies(row, p) >= 1 && !isProtected(at(p)) && notLast(p)) return {p, Rule::otherPair};

    // The quotas.
    const auto allowed = [&](int p) {
        return holdsCard(at(p)) && notLast(p) && discard_quotas::quotaAllows(at(p), in.kindCounts, in.quotas);
    };
    const bool odd = in.parity == PeriodParity::odd;
    const bool twoWays = in.playStyle == ComputerStyle::twoWays;
    if (odd && twoWays)
        for (int p = 1; p <= 8; ++p)
            if (at(p) == cards::FO && allowed(p)) return {p, Rule::quota};
    if (odd)
        for (int kind : oddKindOrder)
            for (int p = 1; p <= 8; ++p)
                if (at(p) == kind && allowed(p)) return {p, Rule::quota};
    if (in.playStyle == ComputerStyle::oneWay || (in.parity == PeriodParity::even && twoWays))
        for (int p = 1; p <= 8; ++p)
            if (allowed(p)) return {p, Rule::quota};

    // The classes, each in its own order of positions.
    using namespace cards;
    const std::array<FallbackClass, 3> classes{{
        {{CHK, FO, PSS, RCVR, ITCP}, {6, 1, 3, 8, 4, 5, 2, 7}, Rule::classB},
        {{PST, WA, TLP, SVE, RBD, MN, HP, OS, NZ, ICG, DNZ, DOZ, BRK, MP},
         {7, 1, 3, 6, 8, 4, 2, 5},
         Rule::classA},
        {{SCRS, DS}, {6, 1, 3, 8, 4, 5, 2, 7}, Rule::classC},
    }};
    for (const FallbackClass& c : classes)
        for (int p : c.order)
            if (isOneOf(at(p), c.kinds)) return {p, c.rule};

    return {0, Rule::lastResort};
}

} // namespace computer_discard

ComputerDiscard::ComputerDiscard(RinkContext& ctx) : ctx_(ctx) {}

void ComputerDiscard::build() {
    Window& w = ctx_.window;
    w.addProcedure("ComputerDiscardHand", [this] { ComputerDiscardHand(); });
    w.addProcedure("ComputerDiscardMates", [this] { ComputerDiscardMates(); });
    w.addProcedure("ShowComputerDiscard", [this] { ShowComputerDiscard(); });
}

void ComputerDiscard::ComputerDiscardHand() {
    discardFrom(computerHandFirstSlot, 0);
}

void ComputerDiscard::ComputerDiscardMates() {
    discardFrom(computerMatesFirstSlot, 8);
}

void ComputerDiscard::discardFrom(int firstSlot, int usedOffset) {
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;
    using namespace computer_discard;

    // Its step starts afresh (its two-card plan is its choice's own scratch).
    r.cardsPlayedThisTurn = 0;
    r.computerStepStarted = false;
    r.discardMarker = DiscardMarker::computer;
    // The penalty shot's zoom is a puck animation: no puck animation runs
    // while the computer chooses, so there is nothing to stop here.
    // The alternating style is drawn at every discard.
    if (r.computerStyleDraw == ComputerStyle::alternate) {
        const int s = ctx_.Int(8);
        p.computerPlayStyle =
            s == 3 || s == 4 || s == 6 || s == 7 ? ComputerStyle::oneWay : ComputerStyle::twoWays;
    }
    if (r.turnSide == PlaySide::player) return;

    DiscardInput in;
    for (int k = 1; k <= 8; ++k)
        in.row[static_cast<std::size_t>(k)] = r.handNumbers[static_cast<std::size_t>(firstSlot + k - 1)];
    in.team = computerTeamOf(p.computerTeamName);
    in.periodNumber = p.periodNumber;
    in.parity = p.periodParity;
    in.playStyle = p.computerPlayStyle;
    in.lastDiscardCode = r.computerLastDiscardCode;
    in.kindCounts = r.kindCounts;
    in.quotas = p.computerStyleParams;

    // The rules in their order; the last resort draws among the positions holding a card.
    DiscardChoice choice = chooseComputerDiscard(in);
    if (choice.position == 0) {
        const int held = cardsInRow(in.row);
        if (held == 0) return; // nothing left to throw away
        choice.position = lastResortPosition(in.row, ctx_.Int(held));
    }

    const auto slot = static_cast<std::size_t>(firstSlot + choice.position - 1);
    const int number = r.handNumbers[slot];
    const std::string code = r.handCodes[slot];
    r.computerSlotUsed[static_cast<std::size_t>(choice.position + usedOffset)] = true;
    r.handNumbers[slot] = playedSlotMark;
    r.discardPending = true;
    r.computerStepStarted = true;
    if (choice.rule == Rule::threeOfAKind) r.computerLastDiscardCode = code;

    // The card waits, face down, to be shown on the pile.
    r.lastDiscardCode = code;
    ctx_.c(PicDBrastru).setPicture(art::cardKey(kindOfCardNumber(number), art::CardLanguage::French));

    // It shows after a while on the card-slide timer.
    r.computerActed = true;
    const int draw = ctx_.Int(3);
    const int ms = durations::pick(p.fastGame ? durations::computer_discard::showFastMs
                                              : durations::computer_discard::showNormalMs,
                                   draw);
    r.computerDiscardShow = ComputerDiscardShow::waiting;
    if (pacing_) pacing_->startDiscardShow(ms, [this] { ShowComputerDiscard(); });
}

bool ComputerDiscard::ShowComputerDiscard() {
    RinkState& r = ctx_.rink;
    if (r.computerDiscardShow == ComputerDiscardShow::none) return false;
    ctx_.c(PixDscrd).setVisible(false);
    ctx_.play(cues::VskDscrd, SoundMode::NoStop);
    const std::string thrown = ctx_.c(PicDBrastru).picture();
    ctx_.c(ImgDscrd).setPicture(thrown);
    ctx_.c(PixDscrd).setPicture(thrown);
    r.computerDiscardShow = ComputerDiscardShow::none;
    // The clock's step of a discard: the books, the stall rule, the hand-over.
    ctx_.clock().RunClockStep();
    return true;
}

} // namespace rondor

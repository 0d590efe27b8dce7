#include "rules/next_options.h"

#include "cards/catalogue.h"
#include "core/tokens.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <span>

namespace rondor {

namespace {

using tokens::comPunis;
using tokens::EVEN;
using tokens::ODD;
using tokens::waiting;

using namespace cards;

// In a stored list, PTY stands for the six penalty cards 29..34 in that order; in
// the rows it is the single row "Carte PUNITION" with the penalty icon.
constexpr int PTY = penaltyGroupRow;
constexpr OptionRow PTYrow{penaltyGroupRow, 29};

// Codes of earlier cards that some rows look at.

// Dump-ins into the offensive zone that travel the whole length of the boards.
constexpr std::array endToEndDumps{PathName::DOZ0to10tp, PathName::DOZ0to10Btm, PathName::DOZBtm10to0, PathName::DOZTop10to0};
// Dump-ins rimmed round the boards from centre ice.
constexpr PathName DOZciRght = PathName::DOZciRght;
constexpr PathName DOZciLeft = PathName::DOZciLeft;
// Where the puck carrier stands after a rimmed dump decides whether the answer may
// still be an icing.
constexpr int rimNearRightMax = 3100;
constexpr int rimNearLeftMin = 3900;

// Passes up to a blue line.
constexpr std::array blueLinePasses{PathName::PASSLft, PathName::NzPSSBluLeft, PathName::NzPSSBluRght, PathName::PASSRght};
// Passes across the neutral zone: the defence may call a two-line pass on the first.
constexpr std::array neutralPasses{PathName::NZLftPssNZRght, PathName::NZRghtPssNZLft, PathName::NZPSSLft, PathName::NZPSSRght};
// Passes kept inside an end zone.
constexpr std::array endZonePasses{PathName::LeftPSSLeft, PathName::RghtPSSRght, PathName::OZPSSLeft, PathName::OZPSSRight};

// The conditions that the rows of the tables test.
enum class When {
    always,
    afterPenaltyShot,        // the card before was a penalty shot
    onBreakawayNoPenaltyYet, // the card before was a breakaway and no penalty is being dealt with
    endToEndDump,            // the dump went the length of the boards
    rimmedDumpIcingAllowed,  // rimmed dump, carrier on the icing side of its mark
    rimmedDumpNoIcing,       // rimmed dump, carrier past its mark
    blueLinePass,
    neutralPass,
    neutralPassFirst,  // across the neutral zone, not after another pass
    neutralPassSecond, // across the neutral zone, right after another pass
    endZonePass,
    carriedFromNeutralZone, // a team holds the puck and it came from the neutral zone
    carriedFromElsewhere,   // a team holds the puck and it came from an end zone
    looseInNeutralZone,     // "PckNZ"
    rimmedDumpIntercepted,  // the last dump was rimmed and the card before was that dump
    afterFaceOff,           // the card before was a face-off
};

bool holds(When when, const NextOptionsInput& in) {
    const bool teamHolds = in.puckPlace == PuckPlace::left || in.puckPlace == PuckPlace::right;
    switch (when) {
    case When::always:
        return true;
    case When::afterPenaltyShot:
        return in.previousCardCode == card_codes::PST;
    case When::onBreakawayNoPenaltyYet:
        return in.previousCardCode == card_codes::BRK && in.penaltyStep == 0;
    case When::endToEndDump:
        return oneOfPaths(in.savedPathName, endToEndDumps);
    case When::rimmedDumpIcingAllowed:
        return (in.savedPathName == DOZciRght && in.ImgJoueurLeft <= rimNearRightMax) ||
               (in.savedPathName == DOZciLeft && in.ImgJoueurLeft >= rimNearLeftMin);
    case When::rimmedDumpNoIcing:
        return (in.savedPathName == DOZciRght && in.ImgJoueurLeft > rimNearRightMax) ||
               (in.savedPathName == DOZciLeft && in.ImgJoueurLeft < rimNearLeftMin);
    case When::blueLinePass:
        return oneOfPaths(in.puckPathName, blueLinePasses);
    case When::neutralPass:
        return oneOfPaths(in.puckPathName, neutralPasses);
    case When::neutralPassFirst:
        return oneOfPaths(in.puckPathName, neutralPasses) && in.previousCardCode != card_codes::PSS;
    case When::neutralPassSecond:
        return oneOfPaths(in.puckPathName, neutralPasses) && in.previousCardCode == card_codes::PSS;
    case When::endZonePass:
        return oneOfPaths(in.puckPathName, endZonePasses);
    case When::carriedFromNeutralZone:
        return teamHolds && in.previousPuckZone == PuckZone::neutral;
    case When::carriedFromElsewhere:
        return teamHolds && in.previousPuckZone != PuckZone::neutral;
    case When::looseInNeutralZone:
        return in.puckPlace == PuckPlace::neutral;
    case When::rimmedDumpIntercepted:
        return (in.savedPathName == DOZciRght || in.savedPathName == DOZciLeft) &&
               in.previousCardCode == card_codes::DOZ;
    case When::afterFaceOff:
        return in.previousCardCode == card_codes::FO;
    }
    return false;
}

using Cards = std::array<int, 6>;  // the cards a row is for (0 = unused)
using Stored = std::array<int, 5>; // entries 1, 2, ... with PTY for the six penalties
using Rows = std::array<OptionRow, maxPanelRows>;

// One row of a table: for these cards, under this condition, store these entries
// and show these rows. The first row that fits the card and its condition wins, so
// a card's conditional rows come before its "otherwise" row.
struct TableRow {
    Cards cards;
    When when;
    Stored stored;
    Rows rows;
    bool faceOffToCentre = false;
};

// clang-format off
// The answer to the other side's card. A check and a pass get theirs from the zone
// step alone.
constexpr TableRow answerTable[] = {
    // card resolved           condition                       stored                        rows: label card (icon)
    {{11 /*BS*/},              When::always,                   {18, 20, 21, 36, 38},         {{{SVE, 36}, {HP, 13}, {RBD, 35}, {ITCP, 16}, {MN, 19}}}},
    {{12 /*BRK*/},             When::always,                   {25, 31, 32, 34},             {{{OS, 22}, {PTYTRP, 29}, {PTYHK, 29}, {PTYINT, 29}}}},
    {{13 /*CHK*/},             When::always,                   {},                           {}},
    {{14 /*DS*/},              When::always,                   {17},                         {{{FO, 11}}}},
    {{15 /*DNZ*/},             When::always,                   {26, 37, 20},                 {{{ITCP, 16}, {OOR, 23}, {RCVR, 32}}}},
    {{16 /*DOZ*/},             When::endToEndDump,             {19, 26, 37, 20},             {{{ICG, 14}, {ITCP, 16}, {OOR, 23}, {RCVR, 32}}}},
    {{16 /*DOZ*/},             When::rimmedDumpIcingAllowed,   {19, 26, 37},                 {{{ICG, 14}, {OOR, 23}, {RCVR, 32}}}},
    {{16 /*DOZ*/},             When::rimmedDumpNoIcing,        {26, 37},                     {{{OOR, 23}, {RCVR, 32}}}},
    {{16 /*DOZ*/},             When::always,                   {},                           {}},
    {{17 /*FO*/},              When::always,                   {13, 37},                     {{{CHK, 4}, {RCVR, 32}}}},
    {{18 /*HP*/},              When::afterPenaltyShot,         {17},                         {{{FO, 11}}}},
    {{18 /*HP*/},              When::always,                   {13, 37, 42},                 {{{CHK, 4}, {RCVR, 32}, {WA, 44}}}},
    {{19 /*ICG*/},             When::always,                   {17},                         {{{FO, 11}}}},
    {{20 /*ITCP*/},            When::always,                   {13, 37},                     {{{CHK, 4}, {RCVR, 32}}}},
    {{21 /*MN*/},              When::always,                   {27, 37},                     {{{PSS, 26}, {RCVR, 32}}}},
    {{22 /*MP*/},              When::always,                   {37},                         {{{RCVR, 32}}}},
    {{23 /*NZ*/},              When::always,                   {13, PTY},                    {{{CHK, 4}, PTYrow}}},
    {{24 /*OZ*/},              When::always,                   {13, 25, PTY},                {{{CHK, 4}, {OS, 22}, PTYrow}}},
    {{25 /*OS*/},              When::always,                   {17},                         {{{FO, 11}}}},
    {{26 /*OOR*/},             When::always,                   {17},                         {{{FO, 11}}}},
    {{27 /*PSS*/},             When::always,                   {},                           {}},
    {{28 /*PST*/},             When::always,                   {18, 38},                     {{{SVE, 36}, {HP, 13}}}},
    {{29, 30, 33},             When::always,                   {17},                         {{{FO, 11}}}},
    {{31, 32, 34},             When::onBreakawayNoPenaltyYet,  {28, 17},                     {{{FO, 11}, {PST, 31}}}},
    {{31, 32, 34},             When::always,                   {17},                         {{{FO, 11}}}},
    {{35 /*PRD*/},             When::always,                   {},                           {}},
    {{36 /*RBD*/},             When::always,                   {13, 37, 42},                 {{{CHK, 4}, {RCVR, 32}, {WA, 44}}}},
    {{37 /*RCVR*/},            When::always,                   {13, PTY},                    {{{CHK, 4}, PTYrow}}},
    {{38 /*SVE*/},             When::afterPenaltyShot,         {17},                         {{{FO, 11}}}, true},
    {{38 /*SVE*/},             When::always,                   {17},                         {{{FO, 11}}}},
    {{39 /*SCRS*/},            When::always,                   {17},                         {{{FO, 11}}}},
    {{40 /*SLP*/},             When::always,                   {18, 21, 26, 36, 38},         {{{SVE, 36}, {RBD, 35}, {HP, 13}, {OOR, 23}, {MN, 19}}}},
    {{41 /*TLP*/},             When::always,                   {17},                         {{{FO, 11}}}},
    {{42 /*WA*/},              When::always,                   {18, 36, 38},                 {{{SVE, 36}, {RBD, 35}, {HP, 13}}}},
    {{43 /*WS*/},              When::always,                   {18, 20, 21, 36, 38},         {{{SVE, 36}, {RBD, 35}, {ITCP, 16}, {HP, 13}, {MN, 19}}}},
};

// The follow-up of one's own card. A check, a face-off, an interception, a miss
// pass, a pass and a recovered puck get theirs from the zone step alone.
constexpr TableRow followUpTable[] = {
    // card resolved           condition                       stored                        rows: label card (icon)
    {{11 /*BS*/},              When::always,                   {14, 39},                     {{{SCRS, 53}, {DS, 5}}}},
    {{12 /*BRK*/},             When::always,                   {11, 40, 43},                 {{{SLP, 62}, {WS, 47}, {BS, 0}}}},
    {{13 /*CHK*/},             When::always,                   {},                           {}},
    {{14 /*DS*/},              When::always,                   {17},                         {{{FO, 11}}}},
    {{15 /*DNZ*/},             When::always,                   {37},                         {{{RCVR, 32}}}},
    {{16 /*DOZ*/},             When::always,                   {37},                         {{{RCVR, 33}}}},
    {{17 /*FO*/},              When::always,                   {},                           {}},
    {{18 /*HP*/},              When::afterPenaltyShot,         {17},                         {{{FO, 11}}}},
    {{18 /*HP*/, 21 /*MN*/},   When::always,                   {13, 15, 16, 37},             {{{CHK, 4}, {DNZ, 8}, {DOZ, 9}, {RCVR, 32}}}},
    {{19 /*ICG*/},             When::always,                   {17},                         {{{FO, 11}}}},
    {{20 /*ITCP*/},            When::always,                   {},                           {}},
    {{22 /*MP*/},              When::always,                   {},                           {}},
    {{23 /*NZ*/},              When::always,                   {16, 24, 27},                 {{{PSS, 26}, {OZ, 24}, {DOZ, 9}}}},
    {{24 /*OZ*/},              When::always,                   {11, 27, 40, 43},             {{{PSS, 26}, {SLP, 62}, {WS, 47}, {BS, 0}}}},
    {{25 /*OS*/, 26 /*OOR*/},  When::always,                   {17},                         {{{FO, 11}}}},
    {{27 /*PSS*/},             When::always,                   {},                           {}},
    {{28 /*PST*/},             When::always,                   {39},                         {{{SCRS, 53}}}},
    {{29, 30, 31, 32, 33, 34}, When::always,                   {17},                         {{{FO, 11}}}},
    {{35 /*PRD*/},             When::always,                   {},                           {}},
    {{36 /*RBD*/},             When::always,                   {13, 15, 16, 26, 37},         {{{CHK, 4}, {OOR, 23}, {RCVR, 32}, {DNZ, 8}, {DOZ, 9}}}},
    {{37 /*RCVR*/},            When::always,                   {},                           {}},
    {{38 /*SVE*/},             When::afterPenaltyShot,         {17},                         {{{FO, 11}}}, true},
    {{38 /*SVE*/},             When::always,                   {15, 16, 17, 27},             {{{PSS, 26}, {FO, 11}, {DNZ, 8}, {DOZ, 9}}}},
    {{39 /*SCRS*/},            When::always,                   {17},                         {{{FO, 11}}}},
    {{40 /*SLP*/, 43 /*WS*/},  When::always,                   {14, 39},                     {{{SCRS, 53}, {DS, 5}}}},
    {{41 /*TLP*/},             When::always,                   {17},                         {{{FO, 11}}}},
    {{42 /*WA*/},              When::always,                   {39},                         {{{SCRS, 53}}}},
};

struct ZoneRow {
    ZoneStep step;
    TableRow row;
};

constexpr ZoneStep Off = ZoneStep::Offensive, Def = ZoneStep::Defensive, Neut = ZoneStep::Neutral;

// Answers that depend on where the puck is, seen by the side that answers.
constexpr ZoneRow answerZoneTable[] = {
    // step  card resolved  condition                    stored                   rows: label card (icon)
    {Off,  {{13 /*CHK*/}, When::always,             {13, 37, PTY},           {{{CHK, 4}, {RCVR, 32}, PTYrow}}}},
    {Off,  {{27 /*PSS*/}, When::always,             {20, 22},                {{{ITCP, 16}, {MP, 17}}}}},
    {Def,  {{13 /*CHK*/}, When::always,             {13, 15, 16, 37, PTY},   {{{CHK, 4}, {RCVR, 32}, {DNZ, 8}, {DOZ, 9}, PTYrow}}}},
    {Def,  {{27 /*PSS*/}, When::blueLinePass,       {20, 22, 25},            {{{OS, 22}, {ITCP, 16}, {MP, 17}}}}},
    {Def,  {{27 /*PSS*/}, When::neutralPass,        {20, 22, 41},            {{{ITCP, 16}, {MP, 17}, {TLP, 42}}}}},
    {Def,  {{27 /*PSS*/}, When::endZonePass,        {20, 22},                {{{ITCP, 16}, {MP, 17}}}}},
    {Def,  {{27 /*PSS*/}, When::always,             {},                      {}}},
    {Neut, {{13 /*CHK*/}, When::always,             {13, 16, 37, PTY},       {{{CHK, 4}, {RCVR, 32}, {DOZ, 9}, PTYrow}}}},
    {Neut, {{27 /*PSS*/}, When::blueLinePass,       {20, 22, 25},            {{{OS, 22}, {ITCP, 16}, {MP, 17}}}}},
    {Neut, {{27 /*PSS*/}, When::neutralPassFirst,   {20, 22, 41},            {{{ITCP, 16}, {MP, 17}, {TLP, 42}}}}},
    {Neut, {{27 /*PSS*/}, When::neutralPassSecond,  {20, 22},                {{{ITCP, 16}, {MP, 17}}}}},
    {Neut, {{27 /*PSS*/}, When::endZonePass,        {20, 22},                {{{ITCP, 16}, {MP, 17}}}}},
    {Neut, {{27 /*PSS*/}, When::always,             {},                      {}}},
};

// Follow-ups that depend on where the puck is, seen by the side that goes on.
constexpr ZoneRow followUpZoneTable[] = {
    // step  card resolved                         condition                       stored                   rows: label card (icon)
    {Off,  {{13 /*CHK*/},                        When::always,                   {27, 37},                {{{PSS, 26}, {RCVR, 33}}}}},
    {Off,  {{17 /*FO*/},                         When::always,                   {27},                    {{{PSS, 26}}}}},
    {Off,  {{20 /*ITCP*/},                       When::always,                   {11, 40, 43},            {{{SLP, 62}, {WS, 47}, {BS, 0}}}}},
    {Off,  {{22 /*MP*/},                         When::always,                   {37},                    {{{RCVR, 33}}}}},
    {Off,  {{27 /*PSS*/},                        When::always,                   {11, 27, 40, 43},        {{{PSS, 26}, {SLP, 62}, {WS, 47}, {BS, 0}}}}},
    {Off,  {{37 /*RCVR*/},                       When::always,                   {11, 27, 40, 42, 43},    {{{PSS, 26}, {SLP, 62}, {WS, 47}, {WA, 44}, {BS, 0}}}}},
    {Def,  {{13 /*CHK*/},                        When::always,                   {15, 16, 27, 37},        {{{PSS, 26}, {DNZ, 8}, {DOZ, 9}, {RCVR, 32}}}}},
    {Def,  {{17 /*FO*/, 20 /*ITCP*/, 37 /*RCVR*/}, When::always,                 {15, 16, 23, 27},        {{{PSS, 26}, {NZ, 20}, {DNZ, 8}, {DOZ, 9}}}}},
    {Def,  {{22 /*MP*/},                         When::carriedFromNeutralZone,   {19, 25, 37},            {{{ICG, 14}, {OS, 22}, {RCVR, 32}}}}},
    {Def,  {{22 /*MP*/},                         When::carriedFromElsewhere,     {37},                    {{{RCVR, 32}}}}},
    {Def,  {{22 /*MP*/},                         When::always,                   {},                      {}}},
    {Def,  {{27 /*PSS*/},                        When::looseInNeutralZone,       {12, 16, 24, 27},        {{{PSS, 26}, {BRK, 2}, {OZ, 24}, {DOZ, 9}}}}},
    {Def,  {{27 /*PSS*/},                        When::always,                   {15, 16, 23, 27},        {{{PSS, 26}, {NZ, 20}, {DNZ, 8}, {DOZ, 9}}}}},
    {Neut, {{13 /*CHK*/},                        When::always,                   {16, 27, 37},            {{{PSS, 26}, {RCVR, 33}, {DOZ, 9}}}}},
    {Neut, {{17 /*FO*/},                         When::always,                   {16, 24, 27},            {{{PSS, 26}, {OZ, 24}, {DOZ, 9}}}}},
    {Neut, {{20 /*ITCP*/},                       When::rimmedDumpIntercepted,    {15, 16, 23, 27},        {{{PSS, 26}, {NZ, 20}, {DNZ, 8}, {DOZ, 9}}}}},
    {Neut, {{20 /*ITCP*/},                       When::always,                   {12, 16, 24, 27},        {{{PSS, 26}, {BRK, 2}, {OZ, 24}, {DOZ, 9}}}}},
    {Neut, {{22 /*MP*/},                         When::always,                   {37},                    {{{RCVR, 32}}}}},
    {Neut, {{27 /*PSS*/},                        When::blueLinePass,             {11, 27, 40, 43},        {{{PSS, 26}, {SLP, 62}, {WS, 47}, {BS, 0}}}}},
    {Neut, {{27 /*PSS*/},                        When::afterFaceOff,             {16, 24, 27},            {{{PSS, 26}, {OZ, 24}, {DOZ, 9}}}}},
    {Neut, {{27 /*PSS*/},                        When::always,                   {12, 16, 24, 27},        {{{PSS, 26}, {BRK, 2}, {OZ, 24}, {DOZ, 9}}}}},
    {Neut, {{37 /*RCVR*/},                       When::always,                   {16, 24, 27},            {{{PSS, 26}, {OZ, 24}, {DOZ, 9}}}}},
};
// clang-format on

constexpr int penaltyCards[] = {PTYCC, PTYELB, PTYHK, PTYINT, PTYRGH, PTYTRP};

// Every list must fit in the ten entries that decide legality.
constexpr int storedCount(const Stored& stored) {
    int n = 0;
    for (int card : stored)
        n += card == PTY ? 6 : card != 0 ? 1 : 0;
    return n;
}
constexpr bool fitsInTen(std::span<const TableRow> table) {
    for (const TableRow& row : table)
        if (storedCount(row.stored) > 10) return false;
    return true;
}
constexpr bool fitsInTen(std::span<const ZoneRow> table) {
    for (const ZoneRow& z : table)
        if (storedCount(z.row.stored) > 10) return false;
    return true;
}
static_assert(fitsInTen(answerTable) && fitsInTen(followUpTable));
static_assert(fitsInTen(answerZoneTable) && fitsInTen(followUpZoneTable));

bool isFor(const TableRow& row, int card) {
    return card != 0 && std::find(row.cards.begin(), row.cards.end(), card) != row.cards.end();
}

// Step 2 of both tables: every entry empty, every row "Hide" with the blank icon.
NextOptions resetList(const NextOptionsInput& in) {
    NextOptions out;
    out.optionsReady = in.current.optionsReady;
    return out;
}

// Writes a row's entries (PTY opening into the six penalty cards) and its rows.
void store(NextOptions& out, const TableRow& row) {
    out.entries.fill(0);
    out.rows = Rows{};
    int next = 1;
    for (int card : row.stored) {
        if (card == PTY) {
            for (int penalty : penaltyCards)
                out.entries[next++] = penalty;
        } else if (card != 0) {
            out.entries[next++] = card;
        }
    }
    out.rowCount = 0;
    for (const OptionRow& r : row.rows) {
        if (r.card == 0) break;
        out.rows[out.rowCount++] = r;
    }
    if (row.faceOffToCentre) out.faceOffToCentre = true;
}

const TableRow* findRow(std::span<const TableRow> table, const NextOptionsInput& in) {
    for (const TableRow& row : table)
        if (isFor(row, in.playedCardNumber) && holds(row.when, in)) return &row;
    return nullptr;
}

const TableRow* findZoneRow(std::span<const ZoneRow> table, ZoneStep step, const NextOptionsInput& in) {
    for (const ZoneRow& z : table)
        if (z.step == step && isFor(z.row, in.playedCardNumber) && holds(z.row.when, in)) return &z.row;
    return nullptr;
}

bool isSide(PlaySide s) {
    return s == PlaySide::player || s == PlaySide::computer;
}

// The guard: while the computer serves a penalty on its own turn, the penalty
// procedure drives the play and the list of the previous step stays.
bool computerServesPenalty(const NextOptionsInput& in) {
    return in.penaltyState == comPunis && in.turnSide == PlaySide::computer;
}

NextOptions unchanged(const NextOptionsInput& in) {
    NextOptions out = in.current;
    out.zoneMarker = ZoneMarker::none;
    out.handOver = HandOver::None;
    out.faceOffToCentre = false;
    out.mirroredEntries = 0;
    return out;
}

NextOptions runZoneStep(const NextOptionsInput& in, NextOptions out, std::span<const ZoneRow> table,
                        ZoneStep step, ZoneMarker marker, int mirrored) {
    out.zoneMarker = marker;
    if (const TableRow* row = findZoneRow(table, step, in)) store(out, *row);
    applyFillRule(out.entries);
    out.mirroredEntries = mirrored;
    if (in.turnSide == PlaySide::player) {
        out.handOver = HandOver::PromptPlayerTurn;
        out.optionsReady = optionsBuilt;
    } else if (in.turnSide == PlaySide::computer && in.computerStepStarted) {
        out.handOver = HandOver::ComputerAnswer;
        out.optionsReady = optionsBuilt;
    } else {
        out.handOver = HandOver::None;
    }
    return out;
}

using ZoneStepFn = NextOptions (*)(const NextOptionsInput&, NextOptions);

NextOptions buildFromTable(const NextOptionsInput& in, std::span<const TableRow> table, ZoneStepFn off,
                           ZoneStepFn def, ZoneStepFn neut) {
    if (computerServesPenalty(in)) return unchanged(in);
    NextOptions out = resetList(in);
    if (const TableRow* row = findRow(table, in)) store(out, *row);
    applyFillRule(out.entries);
    switch (chooseZoneStep(in)) {
    case ZoneStep::Offensive:
        return off(in, out);
    case ZoneStep::Defensive:
        return def(in, out);
    case ZoneStep::Neutral:
        return neut(in, out);
    case ZoneStep::None:
        break;
    }
    return out;
}

} // namespace

void applyFillRule(std::array<int, 17>& entries) {
    if (entries[1] == 0) return;
    for (int i = 2; i <= 16; ++i)
        if (entries[i] == 0) entries[i] = entries[1];
}

ZoneStep chooseZoneStep(const NextOptionsInput& in) {
    if (in.puckZone == PuckZone::neutral) return ZoneStep::Neutral;
    const bool odd = in.periodParity == PeriodParity::odd, even = in.periodParity == PeriodParity::even;
    const bool right = in.puckZone == PuckZone::right, left = in.puckZone == PuckZone::left;
    if (in.turnSide == PlaySide::player) {
        // The player attacks the right-hand goal in an odd period.
        if ((right && odd) || (left && even)) return ZoneStep::Offensive;
        if ((right && even) || (left && odd)) return ZoneStep::Defensive;
    } else if (in.turnSide == PlaySide::computer && in.computerPlayState == waiting && in.computerStepStarted) {
        if ((left && odd) || (right && even)) return ZoneStep::Offensive;
        if ((left && even) || (right && odd)) return ZoneStep::Defensive;
    }
    return ZoneStep::None;
}

NextOptions AnswerOptionsOffZone(const NextOptionsInput& in, NextOptions fromTable) {
    return runZoneStep(in, fromTable, answerZoneTable, ZoneStep::Offensive, ZoneMarker::offensive, 10);
}
NextOptions AnswerOptionsDefZone(const NextOptionsInput& in, NextOptions fromTable) {
    return runZoneStep(in, fromTable, answerZoneTable, ZoneStep::Defensive, ZoneMarker::defensive, 10);
}
NextOptions AnswerOptionsNeutZone(const NextOptionsInput& in, NextOptions fromTable) {
    return runZoneStep(in, fromTable, answerZoneTable, ZoneStep::Neutral, ZoneMarker::neutral, 10);
}
NextOptions FollowUpOptionsOffZone(const NextOptionsInput& in, NextOptions fromTable) {
    return runZoneStep(in, fromTable, followUpZoneTable, ZoneStep::Offensive, ZoneMarker::offensive, 10);
}
NextOptions FollowUpOptionsDefZone(const NextOptionsInput& in, NextOptions fromTable) {
    return runZoneStep(in, fromTable, followUpZoneTable, ZoneStep::Defensive, ZoneMarker::defensive, 10);
}
NextOptions FollowUpOptionsNeutZone(const NextOptionsInput& in, NextOptions fromTable) {
    // The neutral-zone follow-up copies only its first five entries to the hidden labels.
    return runZoneStep(in, fromTable, followUpZoneTable, ZoneStep::Neutral, ZoneMarker::neutral, 5);
}

NextOptions BuildAnswerOptions(const NextOptionsInput& in) {
    return buildFromTable(in, answerTable, AnswerOptionsOffZone, AnswerOptionsDefZone, AnswerOptionsNeutZone);
}

NextOptions BuildFollowUpOptions(const NextOptionsInput& in) {
    return buildFromTable(in, followUpTable, FollowUpOptionsOffZone, FollowUpOptionsDefZone,
                          FollowUpOptionsNeutZone);
}

NextOptions BuildNextOptions(const NextOptionsInput& in) {
    if (in.current.optionsReady != optionsNotBuilt) return unchanged(in);
    if (isSide(in.lastPlaySide)) {
        if (in.turnSide == in.lastPlaySide) return BuildFollowUpOptions(in);
        if (isSide(in.turnSide)) return BuildAnswerOptions(in);
        return unchanged(in);
    }
    // A fresh face-off: the player may only face off. The computer's own turn
    // driver deals with its opening face-off.
    if (in.turnSide == PlaySide::player) {
        NextOptions out = FaceOffOnlyOptions(optionsFaceOffOnly);
        out.handOver = HandOver::PromptPlayerTurn;
        return out;
    }
    return unchanged(in);
}

NextOptions FaceOffOnlyOptions(std::uint8_t ready) {
    NextOptions out;
    for (int i = 1; i <= 16; ++i)
        out.entries[i] = faceOffNumber;
    out.optionsReady = ready;
    out.rows[0] = OptionRow{faceOffNumber, 11};
    out.rowCount = 1;
    return out;
}

bool isLegalNext(const NextOptions& options, int cardNumber) {
    if (cardNumber == 0) return false; // an empty entry is no card
    for (int i = 1; i <= 10; ++i)
        if (options.entries[i] == cardNumber) return true;
    return false;
}

std::optional<PuckZone> puckZoneFor(SideZone zone, PlaySide side, PeriodParity parity) {
    if (zone == SideZone::Neutral) return PuckZone::neutral;
    if (!isSide(side) || parity == PeriodParity::none) return {};
    // The player attacks the right-hand goal in an odd period, the computer in an even one.
    const bool attacksRight = (side == PlaySide::player) == (parity == PeriodParity::odd);
    const bool right = (zone == SideZone::Offensive) == attacksRight;
    return right ? PuckZone::right : PuckZone::left;
}


// ---- what may follow a card, in every situation ------------------------------------------

namespace {

constexpr When allConditions[] = {
    When::always,          When::afterPenaltyShot,       When::onBreakawayNoPenaltyYet,
    When::endToEndDump,    When::rimmedDumpIcingAllowed, When::rimmedDumpNoIcing,
    When::blueLinePass,    When::neutralPass,            When::neutralPassFirst,
    When::neutralPassSecond, When::endZonePass,          When::carriedFromNeutralZone,
    When::carriedFromElsewhere, When::looseInNeutralZone, When::rimmedDumpIntercepted,
    When::afterFaceOff,
};

// One input of each kind the rows tell apart, in each of the player's zones:
// a grid over every card before, every path the rows name and where the puck
// is, kept only where the conditions of the rows read it differently.
const std::array<std::vector<NextOptionsInput>, 3>& situationsByZone() {
    static const std::array<std::vector<NextOptionsInput>, 3> byZone = [] {
        std::vector<std::string_view> before{std::string_view{}};
        for (const CardKind& k : cardKinds)
            before.push_back(k.code);
        std::vector<PathName> paths{PathName::none};
        for (auto set : {std::span<const PathName>(blueLinePasses), std::span<const PathName>(neutralPasses),
                         std::span<const PathName>(endZonePasses)})
            paths.insert(paths.end(), set.begin(), set.end());
        struct Dump {
            PathName path;
            int carrierLeft;
        };
        std::vector<Dump> dumps{{PathName::none, 0}};
        for (PathName d : endToEndDumps)
            dumps.push_back({d, 0});
        for (PathName d : {DOZciRght, DOZciLeft})
            for (int left : {rimNearRightMax, rimNearLeftMin})
                dumps.push_back({d, left});
        constexpr PuckPlace places[] = {PuckPlace::left, PuckPlace::right, PuckPlace::neutral,
                                        PuckPlace::outOfRink};
        constexpr PuckZone zones[] = {PuckZone::left, PuckZone::neutral, PuckZone::right};

        std::array<std::vector<NextOptionsInput>, 3> out;
        for (SideZone zone : {SideZone::Offensive, SideZone::Defensive, SideZone::Neutral}) {
            std::map<unsigned long, NextOptionsInput> kinds;
            for (std::string_view code : before)
                for (PathName path : paths)
                    for (const Dump& dump : dumps)
                        for (PuckPlace place : places)
                            for (PuckZone cameFrom : zones)
                                for (int penaltyStep : {0, 1}) {
                                    NextOptionsInput in;
                                    in.turnSide = PlaySide::player;
                                    in.periodParity = PeriodParity::odd;
                                    in.puckZone = *puckZoneFor(zone, PlaySide::player, PeriodParity::odd);
                                    in.previousCardCode = code;
                                    in.puckPathName = path;
                                    in.savedPathName = dump.path;
                                    in.ImgJoueurLeft = dump.carrierLeft;
                                    in.puckPlace = place;
                                    in.previousPuckZone = cameFrom;
                                    in.penaltyState = tokens::finiPuni;
                                    in.penaltyStep = penaltyStep;
                                    in.computerPlayState = waiting;
                                    std::bitset<std::size(allConditions)> reading;
                                    for (std::size_t i = 0; i < std::size(allConditions); ++i)
                                        reading[i] = holds(allConditions[i], in);
                                    kinds.try_emplace(reading.to_ulong(), in);
                                }
            for (const auto& [reading, in] : kinds)
                out[static_cast<std::size_t>(zone)].push_back(in);
        }
        return out;
    }();
    return byZone;
}

// A situation in which the tables offer nothing at all is not one the match
// reaches after the card (a dump-in without its dump's path, a pass in the
// defensive zone that went nowhere the rows know): it is left out.
bool offersSomething(const NextOptions& built) {
    return built.entries[1] != 0;
}

std::vector<OfferedCard> offeredAfter(int cardNumber, bool followUp) {
    std::vector<OfferedCard> offered;
    for (const OptionSituation& s : optionSituations(cardNumber, followUp)) {
        const std::size_t z = static_cast<std::size_t>(s.zone);
        const NextOptions built = BuildNextOptions(s.input);
        for (int i = 1; i <= 10; ++i) {
            const int card = built.entries[static_cast<std::size_t>(i)];
            if (card == 0) continue;
            auto it = std::find_if(offered.begin(), offered.end(), [&](const OfferedCard& o) { return o.card == card; });
            if (it == offered.end()) it = offered.insert(offered.end(), OfferedCard{card, {}, {}});
            it->inZone[z] = true;
        }
    }
    // Offered in every situation of a zone: counted again, situation by situation.
    for (OfferedCard& o : offered) {
        o.alwaysInZone = o.inZone;
        for (const OptionSituation& s : optionSituations(cardNumber, followUp)) {
            const NextOptions built = BuildNextOptions(s.input);
            if (offersSomething(built) && !isLegalNext(built, o.card))
                o.alwaysInZone[static_cast<std::size_t>(s.zone)] = false;
        }
    }
    return offered;
}

} // namespace

std::vector<OptionSituation> optionSituations(int cardNumber, bool followUp) {
    std::vector<OptionSituation> out;
    const auto& byZone = situationsByZone();
    for (SideZone zone : {SideZone::Offensive, SideZone::Defensive, SideZone::Neutral})
        for (NextOptionsInput in : byZone[static_cast<std::size_t>(zone)]) {
            in.playedCardNumber = cardNumber;
            in.lastPlaySide = followUp ? PlaySide::player : PlaySide::computer;
            out.push_back({zone, in});
        }
    return out;
}

OptionsAfterCard optionsAfterCard(int cardNumber) {
    return {offeredAfter(cardNumber, true), offeredAfter(cardNumber, false)};
}

} // namespace rondor

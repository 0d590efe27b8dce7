// What each card does to the puck, family by family, as tables: for a card, a
// case and the puck before it, the puck after it, the path, the icon, the
// count and the shot. Every row is written for a side that attacks the right
// end and is checked again, mirrored, for a side that attacks the left end.

#include "cards/catalogue.h"
#include "core/match_state.h"
#include "rules/card_outcome.h"
#include "scripted_draws.h"
#include "typed_words.h"

#include <gtest/gtest.h>

// The rows leave the expectations they do not check at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <map>
#include <string>
#include <vector>

namespace rondor {
namespace {

using namespace cards;

using rondor::testing::ScriptedDraws;

// The mirror of a token for the side that attacks the left end.
std::string mirrored(const std::string& token) {
    // Each right-end token is paired with its left-end twin and back again, so mirroring twice
    // returns the token. The bare "R" and "L" entries also mirror the flag strings that flagsText
    // writes. "RL" maps to itself because a puck flagged at both ends looks the same from either
    // end.
    static const std::map<std::string, std::string> pairs{{"RIGHTzone", "LEFTzone"},
                                                          {"LEFTzone", "RIGHTzone"},
                                                          {"RghtPck", "LeftPck"},
                                                          {"LeftPck", "RghtPck"},
                                                          {"FORightTop", "FOLeftTop"},
                                                          {"FOLeftTop", "FORightTop"},
                                                          {"FORightBtm", "FOLeftBtm"},
                                                          {"FOLeftBtm", "FORightBtm"},
                                                          {"NZTL", "NZTR"},
                                                          {"NZTR", "NZTL"},
                                                          {"NZBL", "NZBR"},
                                                          {"NZBR", "NZBL"},
                                                          {"R", "L"},
                                                          {"L", "R"},
                                                          {"RL", "RL"}};
    // Any token not in the table comes back unchanged, such as "NEUTzone", "PckNZ", "NonApp", "C"
    // or "-". So a neutral expectation can be written once and stays the same in both directions.
    const auto it = pairs.find(token);
    return it == pairs.end() ? token : it->second;
}

// Writes the set flags in the fixed order right, left, centre, so a puck flagged at both ends
// reads "RL", which is the form the mirror table and the rows use. A puck with no flag reads "-"
// rather than an empty string, so a row expecting "-" states plainly that every flag is clear.
std::string flagsText(const FaceOffFlags& f) {
    std::string s;
    if (f.right) s += "R";
    if (f.left) s += "L";
    if (f.centre) s += "C";
    return s.empty() ? "-" : s;
}

// The puck before the card, written for a right-attacking side; "" keeps the default.
struct Before {
    // The defaults put the puck in the neutral zone with nothing noted before it. Rows override
    // only the fields their case depends on, by designated initialisers such as {.zone =
    // "LEFTzone"}.
    std::string zone = "NEUTzone";
    std::string place = "PckNZ";
    std::string previousCard = "na";
    std::string previousZone = "NEUTzone";
    // Unlike the zone, place, previous zone and spot, the saved path is passed to typed as written
    // in both directions and never goes through mirrored. A row whose saved path names an end must
    // therefore be limited to one direction with only.
    std::string saved;
    std::string spot = "NonApp";
    bool stall = false;
    bool slapDeflected = false;
};

// The puck after it; a path and an icon as their (right | left) pair.
struct After {
    // Paths and icons are given as a right and left pair because their two forms are different
    // names and numbers, not entries of the mirror table. In a one-direction row the unused half
    // may be "" because check never compares it.
    std::string pathRight, pathLeft;
    std::string place, zone, flags;
    // check always compares the icon, so a row that leaves these defaults expects 100 in both
    // directions.
    int iconRight = 100, iconLeft = 100;
    bool shot = false;
    std::string spot = "NonApp";
    // check compares puckNow only when this string is non-empty, so most rows leave the outcome's
    // puckNow unchecked.
    std::string puckNow;     // "" for unchanged
    // "*" skips the saved-path check. "=path" expects the saved path to equal the path this same
    // run produced. Any other text is compared directly, so "" in a row expects the saved path to
    // come out as whatever typed gives for an empty token.
    std::string saved = "*"; // "*" for unchanged
};

// Rows are written positionally in the order what, card, case, before, draws, after, computer,
// only. That is why a one-direction row spells out false for computer before its 'R' or 'L'.
struct Row {
    const char* what;
    int card;
    std::string_view resolutionCase;
    Before before;
    // The values ScriptedDraws hands out, in order. check fails if any are left over, so a row
    // must list exactly the draws its branch takes, e.g. {3, 4} when a recovery forces a second
    // draw.
    std::vector<int> draws;
    After after;
    bool computer = false;
    // A row about paths that name an end of the rink itself (the dumps end to
    // end) holds for one direction only: 'R' or 'L'; ' ' for both, mirrored.
    char only = ' ';
};

// Builds the starting puck for one direction. The lambda mirrors a token only when attacking left,
// and never for a row marked 'L', whose tokens are already written for the left end. Rows marked
// 'R' never reach here attacking left because check skips that run.
PuckState puckBefore(const Row& row, bool right) {
    const auto m = [&](const std::string& t) { return right || row.only == 'L' ? t : mirrored(t); };
    const Before& b = row.before;
    PuckState p;
    p.zone = typed<PuckZone>(m(b.zone));
    p.place = typed<PuckPlace>(m(b.place));
    p.previousCardCode = b.previousCard;
    p.previousPuckZone = typed<PuckZone>(m(b.previousZone));
    // The saved path is taken as written, see Before::saved.
    p.savedPathName = typed<PathName>(b.saved);
    p.faceOffSpot = typed<FaceOffSpot>(m(b.spot));
    p.stallPenaltyCalled = b.stall;
    p.slapDeflected = b.slapDeflected;
    // Every row starts from a finished face-off, whatever its Before says, so no row can set a
    // different puckNow.
    p.puckNow = PuckOutcome::faceOffDone;
    // The preamble's flag of the case.
    const std::string_view c = row.resolutionCase;
    // Mirrors the preamble's flag rule: an offensive B or C case flags the end being attacked, a
    // defensive one flags the end being defended, and a neutral case flags nothing. For example,
    // "DefZoneC" attacking right sets flags.left, and attacking left sets flags.right.
    const bool offensive = c == "OffZoneB" || c == "OffZoneC";
    const bool defensive = c == "DefZoneB" || c == "DefZoneC";
    // The conditional picks which member to assign, so the same line serves both directions
    // without a mirrored token.
    if (offensive) (right ? p.flags.right : p.flags.left) = true;
    if (defensive) (right ? p.flags.left : p.flags.right) = true;
    return p;
}

// Runs one row attacking right and then attacking left, each under its own trace, so a failure
// names the row and the direction.
void check(const Row& row) {
    for (const bool right : {true, false}) {
        // A row marked 'R' runs only attacking right and a row marked 'L' only attacking left.
        // Rows marked ' ' run both times.
        if ((row.only == 'R' && !right) || (row.only == 'L' && right)) continue;
        SCOPED_TRACE(std::string(row.what) + (right ? " (attacking right)" : " (attacking left)"));
        // Rows for one direction are written as they are, without mirroring.
        const auto m = [&](const std::string& t) { return right || row.only == 'L' ? t : mirrored(t); };
        // A fresh ScriptedDraws for each direction, so both runs get the same sequence from its
        // start.
        ScriptedDraws draws(row.draws);
        // The third field is true when attacking right and the fourth when the computer plays the
        // card. The case text is turned into its typed value here, not mirrored.
        const PlayedCard played{row.card, typed<ResolutionCase>(row.resolutionCase), right, row.computer};
        const PuckState before = puckBefore(row, right);
        const CardOutcome out = resolveCard(played, before, draws);
        const After& a = row.after;
        // Every table row expects its card to have a branch in its case. Cards without one are
        // covered by the case-table test below.
        EXPECT_TRUE(out.branch);
        EXPECT_TRUE(draws.allUsed()) << "scripted draws left over";
        // The path is picked from the pair by direction instead of being mirrored, and likewise
        // the icon below.
        EXPECT_EQ(tokenText(out.path), right ? a.pathRight : a.pathLeft);
        EXPECT_EQ(tokenText(out.puck.place), m(a.place));
        EXPECT_EQ(tokenText(out.puck.zone), m(a.zone));
        // Flags are compared as text, so an expected "R" attacking right becomes "L" attacking
        // left, and "RL" and "-" stay as they are.
        EXPECT_EQ(flagsText(out.puck.flags), m(a.flags));
        EXPECT_EQ(out.icon, right ? a.iconRight : a.iconLeft);
        EXPECT_EQ(out.shot, a.shot);
        EXPECT_EQ(tokenText(out.puck.faceOffSpot), m(a.spot));
        // The counted card is expected to be the played card in every row.
        EXPECT_EQ(out.countedCard, row.card);
        if (!a.puckNow.empty()) {
            EXPECT_EQ(tokenText(out.puck.puckNow), a.puckNow);
        }
        if (a.saved != "*") {
            // With "=path", a two-direction row compares against the right path attacking right
            // and the left path attacking left, since tokenText(out.path) is taken from this run.
            EXPECT_EQ(tokenText(out.puck.savedPathName), a.saved == "=path" ? tokenText(out.path) : a.saved);
        }
    }
}

// ---- open play -------------------------------------------------------------------------------

const std::vector<Row> openPlay{
    {"a check in the offensive zone",
     CHK,
     "OffZoneB",
     {},
     {},
     {"CheckRght", "CheckLeft", "RghtPck", "RIGHTzone", "R", 4, 3}},
    {"a check in the defensive zone",
     CHK,
     "DefZoneC",
     {},
     {},
     {"CheckLeft", "CheckRght", "LeftPck", "LEFTzone", "L", 4, 3}},
    {"a check in the neutral zone",
     CHK,
     "NtrZoneB",
     {},
     {},
     {"CheckNZ", "CheckNZ", "PckNZ", "NEUTzone", "C", 4, 3}},
    {"a recovery in the defensive zone",
     RCVR,
     "DefZoneB",
     {},
     {},
     {"RcverZoneLft", "RcverZoneRght", "LeftPck", "LEFTzone", "L", 32, 33}},
    {"a recovery in the neutral zone",
     RCVR,
     "NtrZoneC",
     {},
     {},
     {"RcverNtrlZne", "RcverNtrlZne", "PckNZ", "NEUTzone", "C", 32, 33}},
    {"a break-away", BRK, "NtrZoneB", {}, {}, {"BAwayRght", "BAwayLeft", "RghtPck", "RIGHTzone", "R", 2, 1}},
    {"a neutral-zone rush from the defended end",
     NZ,
     "DefZoneC",
     {},
     {},
     {"NeutZfrLeft", "NeutZfrRght", "LeftPck", "NEUTzone", "C", 20, 21}},
    {"an offensive-zone rush",
     OZ,
     "NtrZoneC",
     {},
     {},
     {"OZoneRght", "OZoneLeft", "RghtPck", "RIGHTzone", "R", 24, 25}},
    {"an interception in the offensive zone",
     ITCP,
     "OffZoneC",
     {},
     {},
     {"ItceptRight", "ItceptLeft", "RghtPck", "RIGHTzone", "R", 15, 16}},
    {"an interception of a dump from the attack zone",
     ITCP,
     "OffZoneB",
     {.previousCard = "DOZ", .previousZone = "RIGHTzone", .saved = "DOZ0to10tp"},
     {},
     {"ItceptNtrlZn", "ItceptNtrlZn", "PckNZ", "NEUTzone", "C", 15, 16}},
    {"an interception of a dump from elsewhere",
     ITCP,
     "OffZoneB",
     {.previousCard = "DOZ", .previousZone = "NEUTzone", .saved = "DOZBtm10to0"},
     {},
     {"ItceptRight", "ItceptLeft", "PckNZ", "RIGHTzone", "C", 15, 16}},
    {"an interception in the defensive zone after play in the attack zone",
     ITCP,
     "DefZoneC",
     {.zone = "LEFTzone", .place = "LeftPck", .previousZone = "RIGHTzone"},
     {},
     {"NoPuckMove", "NoPuckMove", "LeftPck", "LEFTzone", "L", 100, 100}},
    {"an interception in the defensive zone",
     ITCP,
     "DefZoneB",
     {.previousZone = "LEFTzone"},
     {},
     {"ItceptLeft", "ItceptRight", "LeftPck", "LEFTzone", "L", 15, 16}},
    {"an interception in the neutral zone",
     ITCP,
     "NtrZoneC",
     {},
     {},
     {"ItceptNtrlZn", "ItceptNtrlZn", "PckNZ", "NEUTzone", "C", 15, 16}},
    {"a miss pass after a pass across the neutral zone",
     MP,
     "NtrZoneB",
     {.saved = "NZRghtPssNZLft"},
     {3},
     {"MPNZBtm", "MPNZBtm", "PckNZ", "NEUTzone", "C", 17, 17}},
    {"a miss pass after a pass into the right end",
     MP,
     "OffZoneB",
     {.zone = "RIGHTzone", .saved = "PASSRght"},
     {2},
     {"MPRghtBtm", "", "RghtPck", "RIGHTzone", "R", 17, 17},
     false,
     'R'},
    {"a miss pass after a pass into the left end",
     MP,
     "OffZoneB",
     {.zone = "LEFTzone", .saved = "PASSLft"},
     {2},
     {"", "MPLftCtr", "LeftPck", "LEFTzone", "L", 17, 17},
     false,
     'L'},
    {"a miss pass after a shot",
     MP,
     "DefZoneB",
     {.zone = "LEFTzone", .saved = "NoPuckMove"},
     {},
     {"NoPuckMove", "NoPuckMove", "LeftPck", "LEFTzone", "L", 17, 17}},
    {"a pass in the offensive zone",
     PSS,
     "OffZoneB",
     {.zone = "RIGHTzone"},
     {},
     {"OZPSSRight", "OZPSSLeft", "RghtPck", "RIGHTzone", "R", 27, 26, false, "NonApp", "", "=path"}},
    {"a pass off a face-off in the offensive zone",
     PSS,
     "OffZoneC",
     {.zone = "RIGHTzone", .previousCard = "FO"},
     {},
     {"RghtPSSRght", "LeftPSSLeft", "RghtPck", "RIGHTzone", "R", 27, 26, false, "NonApp", "", "=path"}},
    {"a pass off a face-off outside the zone: no path",
     PSS,
     "OffZoneC",
     {.zone = "NEUTzone", .previousCard = "FO"},
     {},
     {"NoPuckMove", "NoPuckMove", "PckNZ", "NEUTzone", "R", 27, 26, false, "NonApp", "", "NoPuckMove"}},
    {"a pass out of the defensive zone",
     PSS,
     "DefZoneC",
     {.zone = "LEFTzone"},
     {},
     {"NZPSSLft", "NZPSSRght", "PckNZ", "NEUTzone", "C", 27, 26}},
    {"answering a pass: a long pass",
     PSS,
     "NtrZoneB",
     {.previousCard = "PSS", .previousZone = "NEUTzone"},
     {2},
     {"PASSRght", "PASSLft", "RghtPck", "RIGHTzone", "R", 27, 26}},
    {"answering a pass from an end: over the blue line, no flag",
     PSS,
     "NtrZoneB",
     {.previousCard = "PSS", .previousZone = "LEFTzone"},
     {4},
     {"NzPSSBluRght", "NzPSSBluLeft", "RghtPck", "RIGHTzone", "-", 27, 26}},
    {"answering after play at the attack end: no path",
     PSS,
     "NtrZoneB",
     {.previousCard = "CHK", .previousZone = "RIGHTzone"},
     {},
     {"NoPuckMove", "NoPuckMove", "PckNZ", "NEUTzone", "-", 27, 26}},
    {"continuing after a face-off at centre: always across",
     PSS,
     "NtrZoneC",
     {.previousCard = "FO"},
     {4},
     {"NZLftPssNZRght", "NZRghtPssNZLft", "PckNZ", "NEUTzone", "C", 27, 26}},
    {"continuing after a check: across",
     PSS,
     "NtrZoneC",
     {.previousCard = "CHK"},
     {4},
     {"NZLftPssNZRght", "NZRghtPssNZLft", "PckNZ", "NEUTzone", "C", 27, 26}},
    {"continuing after a recovery: a second draw",
     PSS,
     "NtrZoneC",
     {.previousCard = "RCVR"},
     {3, 4},
     {"PASSRght", "PASSLft", "RghtPck", "RIGHTzone", "R", 27, 26}},
    {"continuing after a pass from an end",
     PSS,
     "NtrZoneC",
     {.previousCard = "PSS", .previousZone = "LEFTzone"},
     {3},
     {"NzPSSBluRght", "NzPSSBluLeft", "RghtPck", "RIGHTzone", "R", 27, 26}},
    {"continuing after a slap shot in the neutral zone: no rule, no path",
     PSS,
     "NtrZoneC",
     {.previousCard = "SLP"},
     {1},
     {"NoPuckMove", "NoPuckMove", "PckNZ", "NEUTzone", "-", 27, 26}},
    {"a neutral-zone dump",
     DNZ,
     "DefZoneB",
     {.zone = "LEFTzone", .saved = "OZPSSLeft"},
     {5},
     {"DNZLftTop", "DNZRghtBtm", "LeftPck", "NEUTzone", "C", 7, 8, false, "NonApp", "", ""}},
    {"a dump from the neutral zone never draws",
     DOZ,
     "NtrZoneB",
     {},
     {},
     {"DOZciRght", "DOZciLeft", "PckNZ", "NEUTzone", "R", 10, 9, false, "NonApp", "", "=path"}},
};

// EXPECT rather than ASSERT inside check lets every row run after one fails, and each failure
// carries its row's trace.
TEST(CardResolution, OpenPlay) {
    for (const Row& row : openPlay)
        check(row);
}

// The dump from an end zone draws between the top and the bottom path; the
// end it leaves is where it is played from, whatever the direction.
TEST(CardResolution, ADumpFromAnEndZoneDrawsTopOrBottom) {
    // A local table for dumps from an end. Each end zone appears with two draws, so both its top
    // path and its bottom path are reached.
    struct Case {
        std::string zone;
        int draw;
        std::string path, place, flags;
        int icon;
    };
    // Dumps from the left end expect icon 10 and the right flag; dumps from the right end expect
    // icon 9 and the left flag.
    for (const Case& c : std::vector<Case>{{"LEFTzone", 2, "DOZ0to10tp", "LeftPck", "R", 10},
                                           {"LEFTzone", 3, "DOZ0to10Btm", "LeftPck", "R", 10},
                                           {"RIGHTzone", 1, "DOZTop10to0", "RghtPck", "L", 9},
                                           {"RIGHTzone", 4, "DOZBtm10to0", "RghtPck", "L", 9}}) {
        ScriptedDraws draws({c.draw});
        PuckState before;
        before.zone = typed<PuckZone>(c.zone);
        // The direction follows the zone: attacking right exactly when the dump leaves the left
        // end. All four use the defensive "DefZoneC" case.
        const PlayedCard played{DOZ, typed<ResolutionCase>("DefZoneC"), c.zone == "LEFTzone", false};
        const CardOutcome out = resolveCard(played, before, draws);
        EXPECT_EQ(tokenText(out.path), c.path) << c.zone << " " << c.draw;
        EXPECT_EQ(tokenText(out.puck.place), c.place);
        EXPECT_EQ(flagsText(out.puck.flags), c.flags);
        EXPECT_EQ(out.icon, c.icon);
        EXPECT_EQ(tokenText(out.puck.savedPathName), c.path);
        // The fourth field of the played card is false, so the dump is recorded as the player's.
        EXPECT_EQ(out.puck.dumpSide, PlaySide::player);
        EXPECT_FALSE(out.puck.wentOutAfterDump);
        EXPECT_EQ(tokenText(out.puck.zone), c.zone); // the defended end's zone in a defensive case
    }
}

// Unlike the table rows, this checks the count of preambles run and does not check that the
// scripted draw was used up. The puck starts at its defaults with a saved left-end pass and ends
// in the left zone.
TEST(CardResolution, AMissPassInAFollowUpRunsASecondPreamble) {
    ScriptedDraws draws({1});
    PuckState before;
    before.savedPathName = PathName::PASSLft;
    const CardOutcome out = resolveCard({MP, typed<ResolutionCase>("NtrZoneC"), true, false}, before, draws);
    EXPECT_EQ(out.preambles, 2);
    EXPECT_EQ(out.path, PathName::MPLftTp);
    EXPECT_EQ(tokenText(out.puck.zone), "LEFTzone");
}

// Only the continuing neutral case, C, makes the break-away the previous card. The answering case,
// B, keeps the card noted before it.
TEST(CardResolution, ABreakAwayContinuingInTheNeutralZoneBecomesThePreviousCard) {
    // No draws are scripted, so neither break-away expects to draw.
    ScriptedDraws none({});
    PuckState before;
    before.previousCardCode = "PSS";
    // The same starting puck, with "PSS" as its previous card, is given to both calls.
    EXPECT_EQ(resolveCard({BRK, typed<ResolutionCase>("NtrZoneC"), true, false}, before, none).puck.previousCardCode, "BRK");
    EXPECT_EQ(resolveCard({BRK, typed<ResolutionCase>("NtrZoneB"), true, false}, before, none).puck.previousCardCode, "PSS");
}

// ---- stoppages -------------------------------------------------------------------------------

const std::vector<Row> stoppages{
    {"icing",
     ICG,
     "DefZoneB",
     {},
     {2},
     {"IcingLeft", "IcingRight", "LeftPck", "LEFTzone", "R", 14, 58, false, "FORightTop"}},
    {"icing, the bottom circle",
     ICG,
     "DefZoneC",
     {},
     {3},
     {"IcingLeft", "IcingRight", "LeftPck", "LEFTzone", "R", 14, 58, false, "FORightBtm"}},
    {"off-side",
     OS,
     "DefZoneB",
     {},
     {1},
     {"OffSideLeft", "OffSideRght", "LeftPck", "LEFTzone", "C", 22, 22, false, "NZTL", "OffSide"}},
    {"off-side, the bottom dot",
     OS,
     "DefZoneC",
     {},
     {4},
     {"OffSideLeft", "OffSideRght", "LeftPck", "LEFTzone", "C", 22, 22, false, "NZBL", "OffSide"}},
    {"a two-line pass in the neutral zone",
     TLP,
     "NtrZoneB",
     {},
     {1},
     {"TwoLPRght", "TwoLPLeft", "PckNZ", "NEUTzone", "R", 42, 43, false, "FORightBtm"}},
    {"a two-line pass in the defensive zone keeps both end flags",
     TLP,
     "DefZoneB",
     {},
     {3},
     {"TwoLPRght", "TwoLPLeft", "PckNZ", "NEUTzone", "RL", 42, 43, false, "FORightTop"}},
    {"out of the rink after a dump from the left end",
     OOR,
     "DefZoneB",
     {.previousCard = "DOZ", .saved = "DOZ0to10tp"},
     {3},
     {"OORLftFrDZ", "", "OutRink", "NEUTzone", "C", 23, 56, false, "NZTL"},
     false,
     'R'},
    {"out of the rink after a dump from the right end",
     OOR,
     "DefZoneB",
     {.previousCard = "DOZ", .saved = "DOZBtm10to0"},
     {3},
     {"", "OORRghtFrDZ", "OutRink", "NEUTzone", "C", 23, 56, false, "NZTR"},
     false,
     'L'},
    {"out of the rink after the other dump from the left end: no draw",
     OOR,
     "DefZoneC",
     {.previousCard = "DOZ", .saved = "DOZ0to10Btm"},
     {},
     {"OORLftFrDZ", "", "OutRink", "NEUTzone", "C", 23, 56, false, "NZBL"},
     false,
     'R'},
    {"out of the rink after the other dump from the right end: no draw",
     OOR,
     "DefZoneC",
     {.previousCard = "DOZ", .saved = "DOZTop10to0"},
     {},
     {"", "OORRghtFrDZ", "OutRink", "NEUTzone", "C", 23, 56, false, "NZBR"},
     false,
     'L'},
    {"out of the rink after a rimmed dump",
     OOR,
     "DefZoneB",
     {.previousCard = "DOZ", .saved = "DOZciRght"},
     {4},
     {"OORLft", "OORRght", "OutRink", "LEFTzone", "L", 23, 56, false, "FOLeftBtm"}},
    {"out of the rink after a rebound",
     OOR,
     "OffZoneC",
     {.zone = "RIGHTzone", .previousCard = "RBD"},
     {1},
     {"OORRbdLft", "OORRbdRght", "OutRink", "LEFTzone", "R", 23, 56, false, "FOLeftTop"}},
    {"out of the rink after a slap shot, offensive: the zone stays",
     OOR,
     "OffZoneB",
     {.zone = "RIGHTzone", .previousCard = "SLP", .slapDeflected = true},
     {2},
     {"OORSlapLft", "OORSlapRght", "OutRink", "RIGHTzone", "R", 23, 56, false, "FOLeftTop"}},
    {"out of the rink after a slap shot that was not deflected draws the puck's height",
     OOR,
     "DefZoneB",
     {.previousCard = "SLP"},
     {3, 500},
     {"OORSlapLft", "OORSlapRght", "OutRink", "LEFTzone", "L", 23, 56, false, "FOLeftBtm"}},
    {"out of the rink after a neutral-zone dump, answering",
     OOR,
     "NtrZoneB",
     {.previousCard = "DNZ"},
     {1},
     {"OORNZfrRght", "OORNZfrLft", "OutRink", "NEUTzone", "C", 23, 23, false, "NZBR"}},
    {"out of the rink after a dump, continuing",
     OOR,
     "NtrZoneC",
     {.previousCard = "DOZ"},
     {1},
     {"OORNZfrRght2", "OORNZfrLft2", "OutRink", "NEUTzone", "C", 23, 23, false, "NZTR"}},
    {"out of the rink after anything else: no path, the spot stays",
     OOR,
     "DefZoneB",
     {.zone = "LEFTzone", .previousCard = "CHK"},
     {},
     {"NoPuckMove", "NoPuckMove", "OutRink", "LEFTzone", "L", 100, 100, false, "NonApp"}},
};

// Each stoppage row also fixes the face-off spot it leaves behind, which the face-off rows below
// take as their starting spot.
TEST(CardResolution, Stoppages) {
    for (const Row& row : stoppages)
        check(row);
}

// ---- face-offs -------------------------------------------------------------------------------

const std::vector<Row> faceOffs{
    {"the opening face-off at centre ice never draws",
     FO,
     "NtrZoneC",
     {.spot = "NZCtrIce"},
     {},
     {"NoPuckMove", "NoPuckMove", "PckNZ", "NEUTzone", "C", 11, 11, false, "NZCtrIce"}},
    {"after an off-side the dot stays",
     FO,
     "NtrZoneB",
     {.previousCard = "OS", .spot = "NZBL"},
     {},
     {"NoPuckMove", "NoPuckMove", "PckNZ", "NEUTzone", "C", 11, 11, false, "NZBL"}},
    {"answering in the neutral zone: a dot on the defended half",
     FO,
     "NtrZoneB",
     {.previousCard = "CHK"},
     {4},
     {"NoPuckMove", "NoPuckMove", "PckNZ", "NEUTzone", "C", 11, 11, false, "NZBL"}},
    {"continuing in the neutral zone: a dot on the attack half",
     FO,
     "NtrZoneC",
     {.previousCard = "CHK"},
     {1},
     {"NoPuckMove", "NoPuckMove", "PckNZ", "NEUTzone", "C", 11, 11, false, "NZTR"}},
    {"a stall moves the computer's dot to the attack half",
     FO,
     "NtrZoneB",
     {.previousCard = "OS", .spot = "NZBL", .stall = true},
     {5},
     {"NoPuckMove", "NoPuckMove", "PckNZ", "NEUTzone", "C", 11, 11, false, "NZBR"},
     true},
    {"after icing a circle is drawn again at the flagged end",
     FO,
     "OffZoneB",
     {.previousCard = "ICG", .spot = "FORightBtm"},
     {1},
     {"NoPuckMove", "NoPuckMove", "RghtPck", "RIGHTzone", "R", 11, 11, false, "FORightTop"}},
    {"after a two-line pass its spot stays",
     FO,
     "OffZoneC",
     {.previousCard = "TLP", .spot = "FORightBtm"},
     {},
     {"NoPuckMove", "NoPuckMove", "RghtPck", "RIGHTzone", "R", 11, 11, false, "FORightBtm"}},
    {"after a two-line pass with a stall the spot is drawn again",
     FO,
     "OffZoneC",
     {.previousCard = "TLP", .spot = "FORightBtm", .stall = true},
     {2},
     {"NoPuckMove", "NoPuckMove", "RghtPck", "RIGHTzone", "R", 11, 11, false, "FORightTop"}},
    {"after a save, defending: the end the last side defends",
     FO,
     "DefZoneC",
     {.previousCard = "SVE"},
     {3},
     {"NoPuckMove", "NoPuckMove", "LeftPck", "LEFTzone", "L", 11, 11, false, "FOLeftBtm"}},
    {"after an out-of-rink card with no spot a circle is drawn",
     FO,
     "DefZoneB",
     {.zone = "LEFTzone", .place = "OutRink", .previousCard = "OOR", .spot = "NonApp"},
     {1},
     {"NoPuckMove", "NoPuckMove", "LeftPck", "LEFTzone", "L", 11, 11, false, "FOLeftTop"}},
};

// The face-off rows expect NoPuckMove and icon 11 throughout. What varies is the place, the zone,
// the flags and the spot chosen for the drop.
TEST(CardResolution, FaceOffs) {
    for (const Row& row : faceOffs)
        check(row);
}

// An end-zone face-off is flagged as pending a zoom and clears a stall that was called. A
// centre-ice face-off from a default puck is not zoomed.
TEST(CardResolution, AnEndZoneFaceOffIsZoomedAndClearsTheStall) {
    ScriptedDraws draws({2});
    PuckState before;
    // The right flag and the attacking-right direction together make this an offensive end-zone
    // face-off.
    before.flags.right = true;
    before.stallPenaltyCalled = true;
    const CardOutcome out = resolveCard({FO, typed<ResolutionCase>("OffZoneB"), true, false}, before, draws);
    EXPECT_TRUE(out.puck.faceOffZoomPending);
    EXPECT_FALSE(out.puck.stallPenaltyCalled);
    // A separate ScriptedDraws with one draw is used for the neutral case, so the two calls do not
    // share a draw sequence.
    ScriptedDraws neutral({1});
    EXPECT_FALSE(resolveCard({FO, typed<ResolutionCase>("NtrZoneC"), true, false}, PuckState{}, neutral).puck.faceOffZoomPending);
}

// ---- shots, saves and goals ------------------------------------------------------------------

const std::vector<Row> shots{
    {"a slap shot",
     SLP,
     "OffZoneC",
     {.zone = "RIGHTzone"},
     {2},
     {"SlpRghtZone", "SlpLftZone", "RghtPck", "RIGHTzone", "R", 61, 62, true}},
    {"a deflected slap shot",
     SLP,
     "OffZoneC",
     {.zone = "RIGHTzone"},
     {4, 7, 2},
     {"SlapDivRt", "SlapLftDiv", "RghtPck", "RIGHTzone", "R", 61, 62, true}},
    {"a wrist shot",
     WS,
     "OffZoneC",
     {.zone = "RIGHTzone"},
     {3},
     {"WSRghtZone", "WSLftZone", "RghtPck", "RIGHTzone", "R", 51, 50, true}},
    {"a wrist shot to the top",
     WS,
     "OffZoneC",
     {.zone = "RIGHTzone"},
     {5},
     {"WSRghtTop", "WSLftTop", "RghtPck", "RIGHTzone", "R", 46, 47, true}},
    {"a deflected wrist shot",
     WS,
     "OffZoneC",
     {.zone = "RIGHTzone"},
     {7, 10},
     {"WSDivRgt", "WSDivLeft", "RghtPck", "RIGHTzone", "R", 46, 50, true}},
    {"a backhand, second set-up",
     BS,
     "OffZoneC",
     {.zone = "RIGHTzone"},
     {1},
     {"BSRght", "BSLft", "RghtPck", "RIGHTzone", "R", 57, 0, true}},
    {"a backhand, first set-up draws the lane",
     BS,
     "OffZoneC",
     {.zone = "RIGHTzone"},
     {3, 4, 5, 9},
     {"BSdoRght", "BSdoLftdo", "RghtPck", "RIGHTzone", "R", 57, 0, true}},
    {"a deflection scores",
     DS,
     "OffZoneC",
     {.zone = "RIGHTzone"},
     {},
     {"ScresRght", "ScresLft", "RghtPck", "RIGHTzone", "C", 5, 6, false, "NonApp", "Scores"}},
    {"a goal leaves the place as it was",
     SCRS,
     "OffZoneC",
     {.zone = "RIGHTzone", .place = "PckNZ"},
     {2},
     {"ScresRght", "ScresLft", "PckNZ", "RIGHTzone", "C", 38, 39, false, "NonApp", "Scores"}},
    {"a wrap-around has no path",
     WA,
     "OffZoneB",
     {.zone = "RIGHTzone"},
     {},
     {"NoPuckMove", "NoPuckMove", "RghtPck", "RIGHTzone", "R", 44, 45, true}},
    {"a miss, first set-up",
     MN,
     "DefZoneB",
     {.zone = "LEFTzone"},
     {1, 3},
     {"MNLftA", "MNRghtB", "LeftPck", "LEFTzone", "L", 18, 19}},
    {"a miss, second set-up",
     MN,
     "DefZoneB",
     {.zone = "LEFTzone"},
     {6},
     {"MNLftA", "MNRghtB", "LeftPck", "LEFTzone", "L", 18, 19}},
    {"a post is a shot for the defenders",
     HP,
     "DefZoneB",
     {.zone = "LEFTzone"},
     {},
     {"HPLft", "HPRght", "LeftPck", "LEFTzone", "L", 12, 13, true}},
    {"a rebound",
     RBD,
     "DefZoneB",
     {.zone = "LEFTzone"},
     {},
     {"RbndLft", "RbndRght", "LeftPck", "LEFTzone", "L", 35, 34, true}},
    {"a save",
     SVE,
     "DefZoneC",
     {.zone = "LEFTzone"},
     {},
     {"SaveLft", "SaveRght", "LeftPck", "LEFTzone", "L", 36, 37, true}},
    {"a save after a penalty shot sends the face-off to centre",
     SVE,
     "DefZoneB",
     {.zone = "LEFTzone", .previousCard = "PST"},
     {},
     {"SaveLft", "SaveRght", "LeftPck", "LEFTzone", "C", 36, 37, true}},
};

// Shot rows expect shot true for slap, wrist, backhand, wrap-around, post, rebound and save.
// Deflection scores, goals and misses keep the default false.
TEST(CardResolution, ShotsSavesAndGoals) {
    for (const Row& row : shots)
        check(row);
}

// Checks fields the table does not compare: the slap's deflected flag, the carrier direction a
// deflection sets, and the stop-settle effect.
TEST(CardResolution, DeflectionsSetTheirFlightAndTheSlapItsFlag) {
    ScriptedDraws slap({5, 8, 1});
    // The third field is false, so this slap is played attacking left with the draws 5, 8, 1.
    const CardOutcome s = resolveCard({SLP, typed<ResolutionCase>("OffZoneC"), false, false}, PuckState{}, slap);
    EXPECT_TRUE(s.puck.slapDeflected);
    EXPECT_EQ(tokenText(s.puck.carrierDirection), "LeftMTopP"); // the left end, spot 8
    // A wrist shot attacking right with the draws 1, 2 is expected to give the carrier direction
    // "LeftPTopM".
    ScriptedDraws wrist({1, 2});
    EXPECT_EQ(tokenText(resolveCard({WS, typed<ResolutionCase>("OffZoneC"), true, false}, PuckState{}, wrist)
                            .puck.carrierDirection),
              "LeftPTopM");
    // A wrist shot with the single draw 4 is expected to raise the stop-settle effect.
    ScriptedDraws top({4});
    EXPECT_TRUE(resolveCard({WS, typed<ResolutionCase>("OffZoneC"), true, false}, PuckState{}, top).effects.stopSettle);
}

// Only the fourth field of the played card, the computer flag, differs between the two calls, and
// only the computer's wrap-around holds the puck.
TEST(CardResolution, TheComputersWrapAroundHoldsThePuck) {
    ScriptedDraws none({});
    EXPECT_TRUE(resolveCard({WA, typed<ResolutionCase>("OffZoneC"), true, true}, PuckState{}, none).effects.holdWrapAround);
    EXPECT_FALSE(resolveCard({WA, typed<ResolutionCase>("OffZoneC"), true, false}, PuckState{}, none).effects.holdWrapAround);
}

// ---- the case table --------------------------------------------------------------------------

TEST(CardResolution, ACardWithoutABranchInItsCaseOnlyRunsThePreamble) {
    // No draws are scripted, so a card that only runs the preamble is expected to take none.
    ScriptedDraws none({});
    for (const auto& [card, resolutionCase] : std::vector<std::pair<int, std::string_view>>{
             {SCRS, "DefZoneB"}, {OZ, "OffZoneC"}, {PRD, "NtrZoneC"}, {HP, "DefZoneC"}}) {
        // Every pair here is expected to report no branch and to leave the path at NoPuckMove.
        const CardOutcome out = resolveCard({card, typed<ResolutionCase>(resolutionCase), true, false}, PuckState{}, none);
        EXPECT_FALSE(out.branch) << card << " " << resolutionCase;
        EXPECT_EQ(out.path, PathName::NoPuckMove);
    }
    // PTYHK and PST count as penalty-family cards; PRD, the card that has no kind count, does not.
    EXPECT_TRUE(isPenaltyFamily(PTYHK));
    EXPECT_TRUE(isPenaltyFamily(PST));
    EXPECT_FALSE(isPenaltyFamily(PRD));
}

// kindCountEntry maps a card to its count slot. BS takes 1, PSS 17, PST 18 and RBD 20, while PTYCC
// and PTYTRP share 19. The period card PRD gets 0, as does 66.
TEST(CardResolution, KindCountsShareOneEntryForThePenaltiesAndNoneForThePeriodCard) {
    EXPECT_EQ(kindCountEntry(BS), 1);
    EXPECT_EQ(kindCountEntry(PSS), 17);
    EXPECT_EQ(kindCountEntry(PST), 18);
    EXPECT_EQ(kindCountEntry(PTYCC), 19);
    EXPECT_EQ(kindCountEntry(PTYTRP), 19);
    EXPECT_EQ(kindCountEntry(PRD), 0);
    EXPECT_EQ(kindCountEntry(RBD), 20);
    EXPECT_EQ(kindCountEntry(WS), 27);
    EXPECT_EQ(kindCountEntry(66), 0);
}

} // namespace
} // namespace rondor

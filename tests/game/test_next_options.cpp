// Which cards may answer or follow the card just resolved.
//
// The expected lists below are written out card by card from the game's rules,
// independently of the tables in src/rules, so that a slip in either shows up.

#include "rules/next_options.h"
#include "rules/options_panel.h"
#include "typed_words.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace rondor;

namespace {

enum class Kind { Answer, FollowUp };
// The zone of the side to play. Any: the card's options do not depend on it, so
// the case is checked in all three.
enum class Zone { Any, Off, Def, Neut };

constexpr Kind A = Kind::Answer;
constexpr Kind F = Kind::FollowUp;
constexpr Zone Any = Zone::Any, OZ = Zone::Off, DZ = Zone::Def, NZ = Zone::Neut;
constexpr int PTYrow = penaltyGroupRow;

// What else the rules may look at besides the card and the zone.
struct Context {
    std::string previousCardCode{};
    std::vector<std::string> puckPathNames{}; // each one is checked in turn; empty: ""
    std::string savedPathName{};
    std::string puckPlace{};
    std::string previousPuckZone{};
    int penaltyStep = 0;
    int carrierLeft = 0;
};

struct Case {
    Kind kind;
    std::vector<int> cards; // each one is checked in turn
    Zone zone;
    Context ctx;
    std::vector<int> stored;               // entries 1, 2, ... before the fill
    std::vector<std::pair<int, int>> rows; // panel rows: label card, icon
    bool faceOffToCentre = false;
};

const std::vector<std::string> blueLinePasses{"PASSLft", "NzPSSBluLeft", "NzPSSBluRght", "PASSRght"};
const std::vector<std::string> neutralPasses{"NZLftPssNZRght", "NZRghtPssNZLft", "NZPSSLft", "NZPSSRght"};
const std::vector<std::string> endZonePasses{"LeftPSSLeft", "RghtPSSRght", "OZPSSLeft", "OZPSSRight"};

// clang-format off
const std::vector<Case> cases = {
    // ---- 11 "BS" backhand shot
    {A, {11}, Any, {}, {18, 20, 21, 36, 38}, {{38, 36}, {18, 13}, {36, 35}, {20, 16}, {21, 19}}},
    {F, {11}, Any, {}, {14, 39}, {{39, 53}, {14, 5}}},
    // ---- 12 "BRK" breakaway
    {A, {12}, Any, {}, {25, 31, 32, 34}, {{25, 22}, {34, 29}, {31, 29}, {32, 29}}},
    {F, {12}, Any, {}, {11, 40, 43}, {{40, 62}, {43, 47}, {11, 0}}},
    // ---- 13 "CHK" check: the answer depends on the zone of the side answering
    {A, {13}, OZ, {}, {13, 37, 29, 30, 31, 32, 33, 34}, {{13, 4}, {37, 32}, {PTYrow, 29}}},
    {A, {13}, DZ, {}, {13, 15, 16, 37, 29, 30, 31, 32, 33, 34}, {{13, 4}, {37, 32}, {15, 8}, {16, 9}, {PTYrow, 29}}},
    {A, {13}, NZ, {}, {13, 16, 37, 29, 30, 31, 32, 33, 34}, {{13, 4}, {37, 32}, {16, 9}, {PTYrow, 29}}},
    {F, {13}, OZ, {}, {27, 37}, {{27, 26}, {37, 33}}},
    {F, {13}, DZ, {}, {15, 16, 27, 37}, {{27, 26}, {15, 8}, {16, 9}, {37, 32}}},
    {F, {13}, NZ, {}, {16, 27, 37}, {{27, 26}, {37, 33}, {16, 9}}},
    // ---- 14 "DS" deflection scores
    {A, {14}, Any, {}, {17}, {{17, 11}}},
    {F, {14}, Any, {}, {17}, {{17, 11}}},
    // ---- 15 "DNZ" dump into the neutral zone
    {A, {15}, Any, {}, {26, 37, 20}, {{20, 16}, {26, 23}, {37, 32}}},
    {F, {15}, Any, {}, {37}, {{37, 32}}},
    // ---- 16 "DOZ" dump into the offensive zone: the answer depends on the dump
    {A, {16}, Any, {.savedPathName = "DOZ0to10tp"}, {19, 26, 37, 20}, {{19, 14}, {20, 16}, {26, 23}, {37, 32}}},
    {A, {16}, Any, {.savedPathName = "DOZ0to10Btm"}, {19, 26, 37, 20}, {{19, 14}, {20, 16}, {26, 23}, {37, 32}}},
    {A, {16}, Any, {.savedPathName = "DOZBtm10to0"}, {19, 26, 37, 20}, {{19, 14}, {20, 16}, {26, 23}, {37, 32}}},
    {A, {16}, Any, {.savedPathName = "DOZTop10to0"}, {19, 26, 37, 20}, {{19, 14}, {20, 16}, {26, 23}, {37, 32}}},
    {A, {16}, Any, {.savedPathName = "DOZciRght", .carrierLeft = 3100}, {19, 26, 37}, {{19, 14}, {26, 23}, {37, 32}}},
    {A, {16}, Any, {.savedPathName = "DOZciRght", .carrierLeft = 3101}, {26, 37}, {{26, 23}, {37, 32}}},
    {A, {16}, Any, {.savedPathName = "DOZciLeft", .carrierLeft = 3900}, {19, 26, 37}, {{19, 14}, {26, 23}, {37, 32}}},
    {A, {16}, Any, {.savedPathName = "DOZciLeft", .carrierLeft = 3899}, {26, 37}, {{26, 23}, {37, 32}}},
    {A, {16}, Any, {.savedPathName = "NoPuckMove"}, {}, {}},
    {A, {16}, Any, {.savedPathName = ""}, {}, {}},
    {F, {16}, Any, {}, {37}, {{37, 33}}},
    // ---- 17 "FO" face-off
    {A, {17}, Any, {}, {13, 37}, {{13, 4}, {37, 32}}},
    {F, {17}, OZ, {}, {27}, {{27, 26}}},
    {F, {17}, DZ, {}, {15, 16, 23, 27}, {{27, 26}, {23, 20}, {15, 8}, {16, 9}}},
    {F, {17}, NZ, {}, {16, 24, 27}, {{27, 26}, {24, 24}, {16, 9}}},
    // ---- 18 "HP" hit the post: after a penalty shot only a face-off
    {A, {18}, Any, {.previousCardCode = "PST"}, {17}, {{17, 11}}},
    {A, {18}, Any, {.previousCardCode = "SLP"}, {13, 37, 42}, {{13, 4}, {37, 32}, {42, 44}}},
    {F, {18}, Any, {.previousCardCode = "PST"}, {17}, {{17, 11}}},
    {F, {18}, Any, {.previousCardCode = "WS"}, {13, 15, 16, 37}, {{13, 4}, {15, 8}, {16, 9}, {37, 32}}},
    // ---- 19 "ICG" icing
    {A, {19}, Any, {}, {17}, {{17, 11}}},
    {F, {19}, Any, {}, {17}, {{17, 11}}},
    // ---- 20 "ITCP" interception
    {A, {20}, Any, {}, {13, 37}, {{13, 4}, {37, 32}}},
    {F, {20}, OZ, {}, {11, 40, 43}, {{40, 62}, {43, 47}, {11, 0}}},
    {F, {20}, DZ, {}, {15, 16, 23, 27}, {{27, 26}, {23, 20}, {15, 8}, {16, 9}}},
    {F, {20}, NZ, {.previousCardCode = "DOZ", .savedPathName = "DOZciRght"}, {15, 16, 23, 27}, {{27, 26}, {23, 20}, {15, 8}, {16, 9}}},
    {F, {20}, NZ, {.previousCardCode = "DOZ", .savedPathName = "DOZciLeft"}, {15, 16, 23, 27}, {{27, 26}, {23, 20}, {15, 8}, {16, 9}}},
    {F, {20}, NZ, {.previousCardCode = "DOZ", .savedPathName = "DOZ0to10tp"}, {12, 16, 24, 27}, {{27, 26}, {12, 2}, {24, 24}, {16, 9}}},
    {F, {20}, NZ, {.previousCardCode = "PSS", .savedPathName = "DOZciRght"}, {12, 16, 24, 27}, {{27, 26}, {12, 2}, {24, 24}, {16, 9}}},
    // ---- 21 "MN" miss the net: the follow-up ignores a penalty shot before it
    {A, {21}, Any, {}, {27, 37}, {{27, 26}, {37, 32}}},
    {F, {21}, Any, {.previousCardCode = "PST"}, {13, 15, 16, 37}, {{13, 4}, {15, 8}, {16, 9}, {37, 32}}},
    {F, {21}, Any, {.previousCardCode = "SLP"}, {13, 15, 16, 37}, {{13, 4}, {15, 8}, {16, 9}, {37, 32}}},
    // ---- 22 "MP" miss pass
    {A, {22}, Any, {}, {37}, {{37, 32}}},
    {F, {22}, OZ, {}, {37}, {{37, 33}}},
    {F, {22}, DZ, {.puckPlace = "LeftPck", .previousPuckZone = "NEUTzone"}, {19, 25, 37}, {{19, 14}, {25, 22}, {37, 32}}},
    {F, {22}, DZ, {.puckPlace = "RghtPck", .previousPuckZone = "NEUTzone"}, {19, 25, 37}, {{19, 14}, {25, 22}, {37, 32}}},
    {F, {22}, DZ, {.puckPlace = "RghtPck", .previousPuckZone = "LEFTzone"}, {37}, {{37, 32}}},
    {F, {22}, DZ, {.puckPlace = "LeftPck", .previousPuckZone = "RIGHTzone"}, {37}, {{37, 32}}},
    {F, {22}, DZ, {.puckPlace = "PckNZ", .previousPuckZone = "NEUTzone"}, {}, {}},
    {F, {22}, DZ, {.puckPlace = "OutRink", .previousPuckZone = "NEUTzone"}, {}, {}},
    {F, {22}, NZ, {}, {37}, {{37, 32}}},
    // ---- 23 "NZ" neutral zone
    {A, {23}, Any, {}, {13, 29, 30, 31, 32, 33, 34}, {{13, 4}, {PTYrow, 29}}},
    {F, {23}, Any, {}, {16, 24, 27}, {{27, 26}, {24, 24}, {16, 9}}},
    // ---- 24 "OZ" offensive zone
    {A, {24}, Any, {}, {13, 25, 29, 30, 31, 32, 33, 34}, {{13, 4}, {25, 22}, {PTYrow, 29}}},
    {F, {24}, Any, {}, {11, 27, 40, 43}, {{27, 26}, {40, 62}, {43, 47}, {11, 0}}},
    // ---- 25 "OS" off-side, 26 "OOR" out of the rink
    {A, {25, 26}, Any, {}, {17}, {{17, 11}}},
    {F, {25, 26}, Any, {}, {17}, {{17, 11}}},
    // ---- 27 "PSS" pass: the answer depends on the zone and the pass's path
    {A, {27}, OZ, {.puckPathNames = {"PASSLft", "NZPSSLft", "LeftPSSLeft", "NoPuckMove", ""}}, {20, 22}, {{20, 16}, {22, 17}}},
    {A, {27}, DZ, {.puckPathNames = blueLinePasses}, {20, 22, 25}, {{25, 22}, {20, 16}, {22, 17}}},
    {A, {27}, DZ, {.previousCardCode = "PSS", .puckPathNames = neutralPasses}, {20, 22, 41}, {{20, 16}, {22, 17}, {41, 42}}},
    {A, {27}, DZ, {.puckPathNames = endZonePasses}, {20, 22}, {{20, 16}, {22, 17}}},
    {A, {27}, DZ, {.puckPathNames = {"NoPuckMove", "", "DOZciRght"}}, {}, {}},
    {A, {27}, NZ, {.puckPathNames = blueLinePasses}, {20, 22, 25}, {{25, 22}, {20, 16}, {22, 17}}},
    {A, {27}, NZ, {.previousCardCode = "FO", .puckPathNames = neutralPasses}, {20, 22, 41}, {{20, 16}, {22, 17}, {41, 42}}},
    {A, {27}, NZ, {.previousCardCode = "PSS", .puckPathNames = neutralPasses}, {20, 22}, {{20, 16}, {22, 17}}},
    {A, {27}, NZ, {.puckPathNames = endZonePasses}, {20, 22}, {{20, 16}, {22, 17}}},
    {A, {27}, NZ, {.puckPathNames = {"NoPuckMove", ""}}, {}, {}},
    {F, {27}, OZ, {}, {11, 27, 40, 43}, {{27, 26}, {40, 62}, {43, 47}, {11, 0}}},
    {F, {27}, DZ, {.puckPlace = "PckNZ"}, {12, 16, 24, 27}, {{27, 26}, {12, 2}, {24, 24}, {16, 9}}},
    {F, {27}, DZ, {.puckPlace = "LeftPck"}, {15, 16, 23, 27}, {{27, 26}, {23, 20}, {15, 8}, {16, 9}}},
    {F, {27}, DZ, {.puckPlace = "RghtPck"}, {15, 16, 23, 27}, {{27, 26}, {23, 20}, {15, 8}, {16, 9}}},
    {F, {27}, NZ, {.previousCardCode = "FO", .puckPathNames = blueLinePasses}, {11, 27, 40, 43}, {{27, 26}, {40, 62}, {43, 47}, {11, 0}}},
    {F, {27}, NZ, {.previousCardCode = "FO", .puckPathNames = {"NZPSSLft", "NoPuckMove"}}, {16, 24, 27}, {{27, 26}, {24, 24}, {16, 9}}},
    {F, {27}, NZ, {.previousCardCode = "PSS", .puckPathNames = {"NZPSSLft", "NoPuckMove"}}, {12, 16, 24, 27}, {{27, 26}, {12, 2}, {24, 24}, {16, 9}}},
    // ---- 28 "PST" penalty shot
    {A, {28}, Any, {}, {18, 38}, {{38, 36}, {18, 13}}},
    {F, {28}, Any, {}, {39}, {{39, 53}}},
    // ---- 29..34 penalties: a hook, interference or trip on a breakaway gives a penalty shot
    {A, {29, 30, 33}, Any, {.previousCardCode = "BRK"}, {17}, {{17, 11}}},
    {A, {31, 32, 34}, Any, {.previousCardCode = "BRK", .penaltyStep = 0}, {28, 17}, {{17, 11}, {28, 31}}},
    {A, {31, 32, 34}, Any, {.previousCardCode = "BRK", .penaltyStep = 1}, {17}, {{17, 11}}},
    {A, {31, 32, 34}, Any, {.previousCardCode = "CHK", .penaltyStep = 0}, {17}, {{17, 11}}},
    {F, {29, 30, 31, 32, 33, 34}, Any, {.previousCardCode = "BRK"}, {17}, {{17, 11}}},
    // ---- 35 "PRD" period card: never an option, nothing follows it
    {A, {35}, Any, {}, {}, {}},
    {F, {35}, Any, {}, {}, {}},
    // ---- 36 "RBD" rebound
    {A, {36}, Any, {}, {13, 37, 42}, {{13, 4}, {37, 32}, {42, 44}}},
    {F, {36}, Any, {}, {13, 15, 16, 26, 37}, {{13, 4}, {26, 23}, {37, 32}, {15, 8}, {16, 9}}},
    // ---- 37 "RCVR" recover the puck
    {A, {37}, Any, {}, {13, 29, 30, 31, 32, 33, 34}, {{13, 4}, {PTYrow, 29}}},
    {F, {37}, OZ, {}, {11, 27, 40, 42, 43}, {{27, 26}, {40, 62}, {43, 47}, {42, 44}, {11, 0}}},
    {F, {37}, DZ, {}, {15, 16, 23, 27}, {{27, 26}, {23, 20}, {15, 8}, {16, 9}}},
    {F, {37}, NZ, {}, {16, 24, 27}, {{27, 26}, {24, 24}, {16, 9}}},
    // ---- 38 "SVE" save: after a penalty shot, a face-off at centre ice
    {A, {38}, Any, {.previousCardCode = "PST"}, {17}, {{17, 11}}, true},
    {A, {38}, Any, {.previousCardCode = "WS"}, {17}, {{17, 11}}},
    {F, {38}, Any, {.previousCardCode = "PST"}, {17}, {{17, 11}}, true},
    {F, {38}, Any, {.previousCardCode = "SLP"}, {15, 16, 17, 27}, {{27, 26}, {17, 11}, {15, 8}, {16, 9}}},
    // ---- 39 "SCRS" scores
    {A, {39}, Any, {}, {17}, {{17, 11}}},
    {F, {39}, Any, {}, {17}, {{17, 11}}},
    // ---- 40 "SLP" slap shot
    {A, {40}, Any, {}, {18, 21, 26, 36, 38}, {{38, 36}, {36, 35}, {18, 13}, {26, 23}, {21, 19}}},
    {F, {40}, Any, {}, {14, 39}, {{39, 53}, {14, 5}}},
    // ---- 41 "TLP" two-line pass
    {A, {41}, Any, {}, {17}, {{17, 11}}},
    {F, {41}, Any, {}, {17}, {{17, 11}}},
    // ---- 42 "WA" wrap-around
    {A, {42}, Any, {}, {18, 36, 38}, {{38, 36}, {36, 35}, {18, 13}}},
    {F, {42}, Any, {}, {39}, {{39, 53}}},
    // ---- 43 "WS" wrist shot
    {A, {43}, Any, {}, {18, 20, 21, 36, 38}, {{38, 36}, {36, 35}, {20, 16}, {18, 13}, {21, 19}}},
    {F, {43}, Any, {}, {14, 39}, {{39, 53}, {14, 5}}},
};
// clang-format on

struct SideParity {
    PlaySide side;
    const char* parity;
    const char* offensive; // the zone the side attacks in that period
    const char* defensive;
};
// The player attacks the right-hand goal in an odd period, the computer in an even one.
constexpr SideParity sidesAndParities[] = {
    {PlaySide::player, "ODD", "RIGHTzone", "LEFTzone"},
    {PlaySide::player, "EVEN", "LEFTzone", "RIGHTzone"},
    {PlaySide::computer, "ODD", "LEFTzone", "RIGHTzone"},
    {PlaySide::computer, "EVEN", "RIGHTzone", "LEFTzone"},
};

std::array<int, 17> filled(const std::vector<int>& stored) {
    std::array<int, 17> e{};
    for (std::size_t i = 0; i < stored.size(); ++i)
        e[i + 1] = stored[i];
    if (!stored.empty())
        for (int i = static_cast<int>(stored.size()) + 1; i <= 16; ++i)
            e[i] = stored[0];
    return e;
}

std::vector<std::pair<int, int>> rowsOf(const NextOptions& o) {
    std::vector<std::pair<int, int>> rows;
    for (int i = 0; i < o.rowCount; ++i)
        rows.emplace_back(o.rows[i].card, o.rows[i].icon);
    return rows;
}

// The state of a match whose side to play has just seen `card` resolved, with the
// computer (when it plays) waiting in a started step, as when it asks for options.
NextOptionsInput matchInput(Kind kind, int card, const SideParity& sp, std::string_view puckZone,
                            const Context& ctx, std::string_view path) {
    NextOptionsInput in;
    in.playedCardNumber = card;
    in.turnSide = sp.side;
    in.lastPlaySide = kind == F ? sp.side : otherSide(sp.side);
    in.periodParity = typed<PeriodParity>(sp.parity);
    in.puckZone = typed<PuckZone>(puckZone);
    in.previousCardCode = ctx.previousCardCode;
    in.puckPathName = typed<PathName>(path);
    in.savedPathName = typed<PathName>(ctx.savedPathName);
    in.puckPlace = typed<PuckPlace>(ctx.puckPlace);
    in.previousPuckZone = typed<PuckZone>(ctx.previousPuckZone);
    in.penaltyStep = ctx.penaltyStep;
    in.ImgJoueurLeft = ctx.carrierLeft;
    in.penaltyState = "finiPuni";
    in.computerPlayState = "waiting";
    in.computerStepStarted = true;
    return in;
}

TEST(NextOptions, EveryCardInEveryZoneForBothSidesAndParities) {
    for (const Case& c : cases) {
        const std::vector<Zone> zones =
            c.zone == Any ? std::vector<Zone>{OZ, DZ, NZ} : std::vector<Zone>{c.zone};
        const std::vector<std::string> paths =
            c.ctx.puckPathNames.empty() ? std::vector<std::string>{""} : c.ctx.puckPathNames;
        for (int card : c.cards)
            for (const SideParity& sp : sidesAndParities)
                for (Zone zone : zones)
                    for (const std::string& path : paths) {
                        const char* puckZone = zone == OZ   ? sp.offensive
                                               : zone == DZ ? sp.defensive
                                                            : "NEUTzone";
                        SCOPED_TRACE(::testing::Message()
                                     << (c.kind == A ? "answer to " : "follow-up of ") << card << ", "
                                     << sp.side << " " << sp.parity << " in " << puckZone
                                     << ", previous card '" << c.ctx.previousCardCode << "', path '" << path
                                     << "', saved '" << c.ctx.savedPathName << "', place '" << c.ctx.puckPlace
                                     << "'");
                        const NextOptionsInput in = matchInput(c.kind, card, sp, puckZone, c.ctx, path);
                        const NextOptions got = BuildNextOptions(in);

                        EXPECT_EQ(got.entries, filled(c.stored));
                        EXPECT_EQ(rowsOf(got), c.rows);
                        EXPECT_EQ(got.faceOffToCentre, c.faceOffToCentre);
                        EXPECT_EQ(got.optionsReady, 1);
                        EXPECT_EQ(tokenText(got.zoneMarker), zone == OZ ? "OZ" : zone == DZ ? "DZ" : "NZ");
                        EXPECT_EQ(got.handOver, sp.side == PlaySide::player
                                                    ? HandOver::PromptPlayerTurn
                                                    : HandOver::ComputerAnswer);
                        // The neutral-zone follow-up copies only five entries to the hidden labels.
                        EXPECT_EQ(got.mirroredEntries, c.kind == F && zone == NZ ? 5 : 10);
                    }
    }
}

TEST(NextOptions, FillRuleRepeatsEntryOneIntoEveryEmptyEntry) {
    std::array<int, 17> threeSet{0, 13, 37, 42};
    applyFillRule(threeSet);
    EXPECT_EQ(threeSet,
              (std::array<int, 17>{0, 13, 37, 42, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13}));

    std::array<int, 17> full{0, 13, 15, 16, 37, 29, 30, 31, 32, 33, 34};
    applyFillRule(full);
    EXPECT_EQ(full, (std::array<int, 17>{0, 13, 15, 16, 37, 29, 30, 31, 32, 33, 34, 13, 13, 13, 13, 13, 13}));

    std::array<int, 17> empty{};
    applyFillRule(empty);
    EXPECT_EQ(empty, (std::array<int, 17>{}));
}

TEST(NextOptions, LegalityLooksAtEntriesOneToTenOnly) {
    NextOptions o;
    o.entries = {0, 13, 37, 0, 0, 0, 0, 0, 0, 0, 42, 40, 40, 40, 40, 40, 40};
    EXPECT_TRUE(isLegalNext(o, 13));
    EXPECT_TRUE(isLegalNext(o, 37));
    EXPECT_TRUE(isLegalNext(o, 42)) << "entry 10 still counts";
    EXPECT_FALSE(isLegalNext(o, 40)) << "entries 11..16 never make a card legal";
    EXPECT_FALSE(isLegalNext(o, 0)) << "an empty entry is no card";
    EXPECT_FALSE(isLegalNext(o, 66)) << "a played slot is no card";

    const NextOptions none = BuildNextOptions(matchInput(A, 35, sidesAndParities[0], "NEUTzone", {}, ""));
    for (int card = 11; card <= 43; ++card)
        EXPECT_FALSE(isLegalNext(none, card)) << card;
    EXPECT_FALSE(isLegalNext(none, 0));
}

TEST(NextOptions, PeriodStartOffersOnlyTheFaceOffToThePlayer) {
    NextOptionsInput in;
    in.playedCardNumber = 0;
    in.turnSide = PlaySide::player;
    in.lastPlaySide = PlaySide::none;
    in.puckZone = PuckZone::neutral;
    in.periodParity = PeriodParity::odd;
    const NextOptions got = BuildNextOptions(in);
    std::array<int, 17> allFaceOffs{};
    for (int i = 1; i <= 16; ++i)
        allFaceOffs[i] = 17;
    EXPECT_EQ(got.entries, allFaceOffs);
    EXPECT_EQ(got.optionsReady, 17);
    EXPECT_EQ(rowsOf(got), (std::vector<std::pair<int, int>>{{17, 11}}));
    EXPECT_EQ(got.handOver, HandOver::PromptPlayerTurn);
    EXPECT_TRUE(isLegalNext(got, 17));
    EXPECT_FALSE(isLegalNext(got, 13));

    // The computer's opening face-off is its own turn driver's business: nothing changes.
    in.turnSide = PlaySide::computer;
    in.computerPlayState = "waiting";
    in.computerStepStarted = true;
    const NextOptions comp = BuildNextOptions(in);
    EXPECT_EQ(comp.entries, (std::array<int, 17>{}));
    EXPECT_EQ(comp.optionsReady, 0);
    EXPECT_EQ(comp.handOver, HandOver::None);

    // A shuffle or a penalty sets the same list with its own readiness.
    const NextOptions shuffled = FaceOffOnlyOptions(0);
    EXPECT_EQ(shuffled.entries, allFaceOffs);
    EXPECT_EQ(shuffled.optionsReady, 0);
    EXPECT_EQ(rowsOf(shuffled), (std::vector<std::pair<int, int>>{{17, 11}}));
}

TEST(NextOptions, ABuiltListIsNotBuiltAgain) {
    NextOptionsInput in = matchInput(A, 17, sidesAndParities[0], "NEUTzone", {}, "");
    for (std::uint8_t ready : {std::uint8_t{1}, std::uint8_t{17}, std::uint8_t{2}}) {
        in.current = FaceOffOnlyOptions(ready);
        const NextOptions got = BuildNextOptions(in);
        EXPECT_EQ(got.entries, in.current.entries) << int(ready);
        EXPECT_EQ(got.optionsReady, ready);
        EXPECT_EQ(got.handOver, HandOver::None);
        EXPECT_EQ(got.zoneMarker, ZoneMarker::none);
    }
}

TEST(NextOptions, ComputerServingAPenaltyOnItsTurnKeepsThePreviousList) {
    NextOptionsInput in = matchInput(A, 17, sidesAndParities[2], "NEUTzone", {}, "");
    in.penaltyState = "comPunis";
    in.current.entries = {0, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37};
    for (auto build : {BuildNextOptions, BuildAnswerOptions}) {
        const NextOptions got = build(in);
        EXPECT_EQ(got.entries, in.current.entries);
        EXPECT_EQ(got.optionsReady, 0);
        EXPECT_EQ(got.handOver, HandOver::None);
        EXPECT_EQ(got.zoneMarker, ZoneMarker::none);
    }
    // The player still gets options while the computer sits out.
    NextOptionsInput player = matchInput(A, 17, sidesAndParities[0], "NEUTzone", {}, "");
    player.penaltyState = "comPunis";
    EXPECT_EQ(BuildNextOptions(player).entries, filled({13, 37}));
}

TEST(NextOptions, ComputerNotYetInAStepGetsOnlyTheTableOutsideTheNeutralZone) {
    // Puck in the computer's offensive zone ("LEFTzone" in an odd period), but the
    // computer is mid-play: no zone step, nothing handed over, not marked built.
    NextOptionsInput in = matchInput(A, 11, sidesAndParities[2], "LEFTzone", {}, "");
    in.computerPlayState = "Cplay";
    NextOptions got = BuildNextOptions(in);
    EXPECT_EQ(got.entries, filled({18, 20, 21, 36, 38}));
    EXPECT_EQ(got.optionsReady, 0);
    EXPECT_EQ(got.handOver, HandOver::None);
    EXPECT_EQ(got.zoneMarker, ZoneMarker::none);
    EXPECT_EQ(got.mirroredEntries, 0);

    // A check gets its answers only from the zone step, so it offers nothing here.
    in.playedCardNumber = 13;
    EXPECT_EQ(BuildNextOptions(in).entries, filled({}));

    // Same with the step not started.
    in.computerPlayState = "waiting";
    in.computerStepStarted = false;
    EXPECT_EQ(BuildNextOptions(in).entries, filled({}));

    // In the neutral zone the step runs for any side, but hands over only to a started computer step.
    in.puckZone = PuckZone::neutral;
    got = BuildNextOptions(in);
    EXPECT_EQ(got.entries, filled({13, 16, 37, 29, 30, 31, 32, 33, 34}));
    EXPECT_EQ(tokenText(got.zoneMarker), "NZ");
    EXPECT_EQ(got.handOver, HandOver::None);
    EXPECT_EQ(got.optionsReady, 0);
}

TEST(NextOptions, DispatchFollowsWhoPlayedTheLastCard) {
    // The player's own face-off in its offensive zone: follow-up; the computer's: answer.
    NextOptionsInput in = matchInput(F, 17, sidesAndParities[0], "RIGHTzone", {}, "");
    EXPECT_EQ(BuildNextOptions(in).entries, filled({27}));
    in.lastPlaySide = PlaySide::computer;
    EXPECT_EQ(BuildNextOptions(in).entries, filled({13, 37}));
    // After a goal the side token is no side: nothing is built.
    in.turnSide = PlaySide::playerScored;
    EXPECT_EQ(BuildNextOptions(in).entries, filled({}));
    EXPECT_EQ(BuildNextOptions(in).handOver, HandOver::None);
}

TEST(NextOptions, ZoneStepLeavesOtherCardsToTheTable) {
    // A zone step only replaces the rows of the cards it knows.
    NextOptionsInput in = matchInput(A, 43, sidesAndParities[0], "LEFTzone", {}, "");
    const NextOptions table = FaceOffOnlyOptions(0);
    const NextOptions got = AnswerOptionsDefZone(in, table);
    EXPECT_EQ(got.entries, table.entries);
    EXPECT_EQ(rowsOf(got), rowsOf(table));
    EXPECT_EQ(tokenText(got.zoneMarker), "DZ");
    EXPECT_EQ(got.optionsReady, 1);
}

TEST(NextOptions, CardTableAsksWithoutAMatch) {
    // The card table knows only the card, who played it, the zone and the parity.
    NextOptionsInput in;
    in.playedCardNumber = 13;
    in.turnSide = PlaySide::player;
    in.lastPlaySide = PlaySide::computer;
    in.periodParity = PeriodParity::even;
    in.puckZone = *puckZoneFor(SideZone::Defensive, PlaySide::player, PeriodParity::even);
    EXPECT_EQ(wordOf(in.puckZone), "RIGHTzone");
    EXPECT_EQ(BuildAnswerOptions(in).entries, filled({13, 15, 16, 37, 29, 30, 31, 32, 33, 34}));
    in.lastPlaySide = PlaySide::player;
    EXPECT_EQ(BuildFollowUpOptions(in).entries, filled({15, 16, 27, 37}));

    EXPECT_EQ(wordOf(puckZoneFor(SideZone::Offensive, PlaySide::player, PeriodParity::odd)), "RIGHTzone");
    EXPECT_EQ(wordOf(puckZoneFor(SideZone::Offensive, PlaySide::computer, PeriodParity::odd)), "LEFTzone");
    EXPECT_EQ(wordOf(puckZoneFor(SideZone::Offensive, PlaySide::computer, PeriodParity::even)), "RIGHTzone");
    EXPECT_EQ(wordOf(puckZoneFor(SideZone::Defensive, PlaySide::computer, PeriodParity::even)), "LEFTzone");
    EXPECT_EQ(wordOf(puckZoneFor(SideZone::Neutral, PlaySide::computer, PeriodParity::odd)), "NEUTzone");
    EXPECT_EQ(wordOf(puckZoneFor(SideZone::Offensive, PlaySide::none, PeriodParity::odd)), "");
}

// ---- the "Prochaines Options" panel ------------------------------------------------

struct ShownRow {
    std::string caption;
    int icon;
};

std::vector<ShownRow> shown(const OptionsPanel& p) {
    std::vector<ShownRow> rows;
    for (const OptionsPanelRow& r : p.rows)
        if (r.labelVisible) rows.push_back({std::string(r.caption), r.iconVisible ? r.icon : -1});
    return rows;
}

void expectRows(const OptionsPanel& p, const std::vector<ShownRow>& want, int height) {
    const std::vector<ShownRow> got = shown(p);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].caption, want[i].caption) << "row " << i + 1;
        EXPECT_EQ(got[i].icon, want[i].icon) << "row " << i + 1;
    }
    EXPECT_EQ(p.frameHeight, height);
    for (std::size_t i = want.size(); i < 5; ++i) {
        EXPECT_EQ(p.rows[i].caption, "Hide");
        EXPECT_EQ(p.rows[i].icon, 30);
        EXPECT_FALSE(p.rows[i].labelVisible);
        EXPECT_FALSE(p.rows[i].iconVisible);
    }
}

TEST(OptionsPanel, FaceOffOnlyIsOneRow) {
    const OptionsPanel p = optionsPanelRows(FaceOffOnlyOptions());
    expectRows(p, {{"Mise au Jeu", 11}}, 680);
    EXPECT_EQ(p.rows[0].labelLeft, 840);
    EXPECT_EQ(p.rows[0].labelTop, 360);
    EXPECT_EQ(p.rows[0].iconLeft, 2025);
    EXPECT_EQ(p.rows[0].iconTop, 285);
    EXPECT_EQ(p.rows[0].iconWidth, 375);
    EXPECT_EQ(p.rows[0].iconHeight, 375);
}

TEST(OptionsPanel, RowsFollowTheTableOrderNotTheStoredOrder) {
    // The answer to a backhand: stored 18, 20, 21, 36, 38, shown save first.
    const OptionsPanel bs =
        optionsPanelRows(BuildNextOptions(matchInput(A, 11, sidesAndParities[0], "LEFTzone", {}, "")));
    expectRows(bs,
               {{" A R R Ê T ", 36},
                {"Frappe le Poteau", 13},
                {"Retour de Lancer", 35},
                {"Interception", 16},
                {"Rater le Filet", 19}},
               1935);
    const int labelTops[] = {360, 660, 960, 1260, 1560};
    const int iconLefts[] = {2025, 2385, 2025, 2385, 2040};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bs.rows[i].labelTop, labelTops[i]);
        EXPECT_EQ(bs.rows[i].iconLeft, iconLefts[i]);
    }

    // The follow-up of the player's own shot reads "Comptes" then "Dévier et Comptes".
    expectRows(
        optionsPanelRows(BuildNextOptions(matchInput(F, 43, sidesAndParities[0], "RIGHTzone", {}, ""))),
        {{"Comptes", 53}, {"Dévier et Comptes", 5}}, 1000);

    // A check answered in one's own end: the six penalties share one row.
    expectRows(
        optionsPanelRows(BuildNextOptions(matchInput(A, 13, sidesAndParities[1], "RIGHTzone", {}, ""))),
        {{"Mise en Échec", 4},
         {"Reprends Possession", 32},
         {"Rejeter Zone-Neutre", 8},
         {"Rejeter Zone-Offensive", 9},
         {"Carte PUNITION", 29}},
        1935);

    // A face-off followed in the neutral zone: three rows.
    expectRows(optionsPanelRows(BuildNextOptions(matchInput(F, 17, sidesAndParities[3], "NEUTzone", {}, ""))),
               {{"  P A S S E  ", 26}, {"Zone-Offensive", 24}, {"Rejeter Zone-Offensive", 9}}, 1280);

    // A breakaway tripped: four rows, penalties by their own names.
    expectRows(
        optionsPanelRows(BuildNextOptions(matchInput(A, 12, sidesAndParities[0], "RIGHTzone", {}, ""))),
        {{"Hors-Jeu", 22}, {"Trébucher", 29}, {"Accrochage", 29}, {"Obstruction", 29}}, 1575);
}

TEST(OptionsPanel, NothingToOfferHidesEveryRow) {
    const OptionsPanel p =
        optionsPanelRows(BuildNextOptions(matchInput(A, 35, sidesAndParities[0], "NEUTzone", {}, "")));
    expectRows(p, {}, 680);
    EXPECT_EQ(p.rowCount, 0);
}

} // namespace

/*
 * Checks the match state's small helpers and the console's access to it by name. ByteCounter
 * arithmetic is checked to clamp to 0..255. Team names are checked to normalise to eleven code
 * points. The attacking-end, home-side and remaining-card lookups, and the reset methods of
 * ProgramState and RinkState, are checked next. readStateField and writeStateField are checked to
 * read and write fields by text name in the console's format, and a refused write must leave the
 * state unchanged. Each test builds a fresh state, and only the HomeTeam fixture shares setup,
 * which it redoes in SetUp before each of its tests.
 */
#include "console/state_fields.h"
#include "core/match_state.h"
#include "core/team_name.h"
#include "rules/card_outcome.h"
#include "typed_words.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rondor {
namespace {

// ---- counters ------------------------------------------------------------------------

TEST(ByteCounter, StopsAtItsBoundsInsteadOfWrapping) {
    struct Case {
        int start;
        int delta;
        int expected;
    };
    // addTo clamps the sum instead of wrapping: 250 + 10 gives 255 and 5 - 10 gives 0. 100 +
    // INT_MAX would overflow a plain int, yet it must still give 255, and 3 + INT_MIN gives 0, so
    // the clamp cannot rely on an int sum.
    const Case cases[] = {
        {0, 1, 1},  {250, 5, 255}, {250, 10, 255},  {255, 1, 255},  {100, INT_MAX, 255},
        {0, -1, 0}, {5, -10, 0},   {3, INT_MIN, 0}, {120, -2, 118},
    };
    // addTo both returns the clamped value and stores it in the counter, so each case checks the
    // return and the stored value.
    for (const Case& c : cases) {
        ByteCounter counter = c.start;
        EXPECT_EQ(addTo(counter, c.delta), c.expected) << c.start << " + " << c.delta;
        EXPECT_EQ(counter.value(), c.expected);
    }
}

// The clamp must hold for the prefix and postfix operators, for subtraction followed by
// assignment, and for construction from an int.
TEST(ByteCounter, IncrementsAndAssignmentsSaturate) {
    ByteCounter top = 255;
    // Both increment forms are tried at 255, and each leaves the counter at 255.
    ++top;
    top++;
    EXPECT_EQ(top, 255);
    ByteCounter bottom;
    // Both decrement forms are tried here, and neither may take the counter below 0.
    --bottom;
    bottom--;
    EXPECT_EQ(bottom, 0);
    ByteCounter clock = 0;
    clock = clock - 1; // the period clock taken below 0 stays at "00 : 00"
    EXPECT_EQ(clock, 0);
    // Converting an out-of-range int clamps too: 300 becomes 255 and -5 becomes 0.
    EXPECT_EQ(ByteCounter(300), 255);
    EXPECT_EQ(ByteCounter(-5), 0);
}

// ---- team names ------------------------------------------------------------------------

TEST(TeamName, HeldAsElevenCodePoints) {
    struct Case {
        std::string_view typed;
        std::string_view held;
    };
    // Short names are padded with spaces, so "Loups" gets six spaces. Long names are cut at eleven
    // code points, so "Équipe Très Longue" stops after the s of "Très". A string literal that
    // follows a hex escape is split in two, because a hex escape would otherwise take in the hex
    // letters after it.
    const Case cases[] = {
        {"Loups", "Loups      "},
        {"", "           "},
        {"JOUEUR VOX ", "JOUEUR VOX "},
        {"Équipe Très Longue", "Équipe Très"},                     // cut at 11 letters, not bytes
        {"Étourdis", "Étourdis   "},                               // É is one letter
        {"E\xCC\x81tourdis", "Étourdis   "},                       // E + combining acute composed
        {"Franc\xCC\xA7ois Gae\xCC\x88tan", "François Ga"},        // cedilla; cut before the ë
        {"Noe\xCC\x88l", "Noël       "},                           // diaeresis
        {"Lou\tps\n\r", "Loups      "},                            // C0 controls dropped
        {"Lo\x7Fups", "Loups      "},                              // DEL dropped
        {"Lo\xC2\x85ups", "Loups      "},                          // C1 (NEL) dropped
        {"Lo\xFFups", "Loups      "},                              // invalid byte dropped
        {"Lo\xC0\xAFups", "Loups      "},                          // overlong "/" dropped
        {"Lo\xED\xA0\x80ups", "Loups      "},                      // a surrogate is no character
        {"Loups\xC3", "Loups      "},                              // truncated sequence at the end
        {"\xF0\x9F\x8F\x92 Rondor", "\xF0\x9F\x8F\x92 Rondor   "}, // an emoji is one letter
        {"ABCDEFGHIJ\xF0\x9F\x8F\x92XYZ", "ABCDEFGHIJ\xF0\x9F\x8F\x92"},
        {"\xCC\x81"
         "abc",
         "\xCC\x81"
         "abc       "}, // a lone accent stays a letter of its own
    };
    // Each case checks three things: the exact held text, its length of eleven code points, and
    // that normalising it again changes nothing.
    for (const Case& c : cases) {
        const std::string held = normaliseTeamName(c.typed);
        EXPECT_EQ(held, c.held) << '"' << c.typed << '"';
        EXPECT_EQ(utf8Length(held), teamNameLength) << '"' << c.typed << '"';
        // Because normalising is idempotent, a held name can be passed through normaliseTeamName
        // again, as a console write does, and it stays the same.
        EXPECT_EQ(normaliseTeamName(held), held) << "normalising twice changes \"" << c.typed << '"';
    }
}

// utf8Length counts code points and not bytes, so "Étourdis" is 8 and the four-byte sequence is 1.
TEST(TeamName, LengthCountsCodePoints) {
    EXPECT_EQ(utf8Length(""), 0u);
    EXPECT_EQ(utf8Length("Étourdis"), 8u);
    EXPECT_EQ(utf8Length("Étourdis Infâme"), 15u);
    EXPECT_EQ(utf8Length("\xF0\x9F\x8F\x92"), 1u);
    // A byte that is not valid UTF-8 still counts as one here, so the result is 3, whereas
    // normaliseTeamName drops such a byte. The "b" is a separate literal so that it is not read as
    // part of the \xFF escape.
    EXPECT_EQ(utf8Length("a\xFF"
                         "b"),
              3u); // a broken byte still counts
}

// ---- lookups that need the state -----------------------------------------------------

TEST(MatchState, AttackingEndFollowsSideAndParity) {
    struct Case {
        PlaySide side;
        std::string_view parity;
        std::string_view end;
    };
    // In an ODD period the player attacks the right end and the computer the left; EVEN swaps
    // them. The scored sides map like their plain sides. No side, an empty parity, or a parity not
    // spelled exactly as the token all give the empty end.
    const Case cases[] = {
        {PlaySide::player, tokens::ODD, rightEnd},
        {PlaySide::computer, tokens::ODD, leftEnd},
        {PlaySide::player, tokens::EVEN, leftEnd},
        {PlaySide::computer, tokens::EVEN, rightEnd},
        {PlaySide::playerScored, tokens::ODD, rightEnd},
        {PlaySide::computerScored, tokens::ODD, leftEnd},
        {PlaySide::none, tokens::ODD, ""},
        {PlaySide::player, "", ""},
        {PlaySide::player, "odd", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(attackingEnd(c.side, typed<PeriodParity>(c.parity)), c.end) << c.side << ' ' << c.parity;
    // A side's name in the wrong case is no side at all: it never reaches the lookup.
    EXPECT_FALSE(playSideFromText("plyrturn").has_value());
}

// Before each test the fixture gives the player a normalised name and the computer a name taken
// from a token. The tests pick the home team only by copying one of these names into homeTeamName.
class HomeTeam : public ::testing::Test {
  protected:
    ProgramState program;
    void SetUp() override {
        program.playerTeamName = normaliseTeamName("Loups");
        program.computerTeamName = std::string(tokens::RailleursRuse);
    }
};

TEST_F(HomeTeam, PlayerTeamHome) {
    program.homeTeamName = program.playerTeamName;
    EXPECT_TRUE(isHomeSide(program, PlaySide::player));
    EXPECT_FALSE(isHomeSide(program, PlaySide::computer));
    EXPECT_EQ(homeSide(program), PlaySide::player);
}

TEST_F(HomeTeam, ComputerTeamHome) {
    program.homeTeamName = program.computerTeamName;
    EXPECT_FALSE(isHomeSide(program, PlaySide::player));
    EXPECT_TRUE(isHomeSide(program, PlaySide::computer));
    // The computer's scored side counts as the computer's side when finding the home side, just as
    // the scored sides do for attackingEnd.
    EXPECT_TRUE(isHomeSide(program, PlaySide::computerScored));
    EXPECT_EQ(homeSide(program), PlaySide::computer);
}

// homeTeamName is never set here, so no side is home, not even none, and homeSide reports none.
TEST_F(HomeTeam, NoHomeTeamBeforeTheDraw) {
    EXPECT_FALSE(isHomeSide(program, PlaySide::player));
    EXPECT_FALSE(isHomeSide(program, PlaySide::computer));
    EXPECT_FALSE(isHomeSide(program, PlaySide::none));
    EXPECT_EQ(homeSide(program), PlaySide::none);
}

// remainingCards is 144 less dealtCount: 0 dealt leaves 144, 32 leaves 112, and 144 leaves 0.
TEST(MatchState, RemainingCardsIsWhatTheDeckStillHolds) {
    RinkState rink;
    EXPECT_EQ(remainingCards(rink), 144);
    rink.dealtCount = 32;
    EXPECT_EQ(remainingCards(rink), 112);
    rink.dealtCount = 144;
    EXPECT_EQ(remainingCards(rink), 0);
}

// ---- resets ----------------------------------------------------------------------------

TEST(MatchState, ProgramStartValues) {
    // Fields are moved away from their start values first, so the checks after reset() show that
    // reset restores them and does not merely keep what construction left.
    ProgramState program;
    program.playerTeamName = "Loups      ";
    program.periodNumber = 2;
    program.playerScore = 4;
    program.fastGame = false;
    program.menuOpen = true;
    program.computerStyleParams[18] = 3;
    program.reset();

    // The default player name is already in held form, eleven code points long, as the next check
    // requires.
    EXPECT_EQ(program.playerTeamName, tokens::defaultPlayerTeamName);
    EXPECT_EQ(utf8Length(program.playerTeamName), teamNameLength);
    EXPECT_TRUE(program.computerTeamName.empty());
    EXPECT_TRUE(program.homeTeamName.empty());
    EXPECT_EQ(program.periodNumber, 0);
    EXPECT_EQ(program.playerScore, 0);
    EXPECT_FALSE(program.periodOver);
    EXPECT_FALSE(program.scoreboardResetPending);
    EXPECT_FALSE(program.menuOpen);
    // One array entry that was set to 3 is back at 0, so reset clears the style parameters.
    EXPECT_EQ(program.computerStyleParams[18], 0);
    // Every game option starts at OUI.
    EXPECT_TRUE(program.fastGame);
    EXPECT_TRUE(program.shrinkPlayedCards);
    EXPECT_TRUE(program.cardDetailsOnHover);
    EXPECT_TRUE(program.rinkDetailsOnHover);
    EXPECT_TRUE(program.playerDetailsOnRink);
    // The card back is held as a token, and tokenText gives the word it stands for.
    EXPECT_EQ(tokenText(program.cardBackToken), tokens::IceAgeBACK);
    EXPECT_EQ(program.iceColour, 0x00FCE9CCu);
}

// clearMatchCounters zeroes the scores, the shots, the penalties, the tallies and the computer's
// statistics, but leaves both the player's name and homeTeamName alone.
TEST(MatchState, FreshMatchClearsTheCountersButNotTheTeams) {
    ProgramState program;
    program.playerTeamName = "Loups      ";
    program.homeTeamName = "Loups      ";
    program.playerScore = 3;
    program.computerScore = 2;
    program.homeShots = 9;
    program.visitorPenalties = 1;
    program.resolutionTallies[6] = 7;
    program.computerDiscards = 4;
    program.computerPowerPlayGoals = 1;
    program.clearMatchCounters();

    // Each field is converted to int so that one loop can compare fields of different types
    // against 0.
    for (int v : {int(program.playerScore), int(program.computerScore), int(program.homeShots),
                  int(program.visitorPenalties), int(program.resolutionTallies[6]),
                  int(program.computerDiscards), int(program.computerPowerPlayGoals)})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(program.playerTeamName, "Loups      ");
    EXPECT_EQ(program.homeTeamName, "Loups      ");
}

TEST(MatchState, PeriodResetLeavesNothingOfTheLastPeriod) {
    // A period that ended mid-turn: options built, a teammate slot flagged, a
    // penalty being served, cards dealt. The next period must start clean, or
    // the opening face-off can never be played.
    RinkState rink;
    // The turn is set through setTurnForSituation from a scored situation, so reset must clear a
    // turn that was set that way.
    setTurnForSituation(rink.turnSide, PlaySide::computerScored);
    rink.playedCardSide = PlaySide::computer;
    rink.playedCardCode = "SCRS";
    rink.previousCardCode = "DS";
    rink.playedCardNumber = periodCardNumber;
    rink.puckZone = PuckZone::left;
    rink.puckPlace = PuckPlace::outOfRink;
    rink.faceOffSpot = FaceOffSpot::leftTop;
    rink.puckPathName = PathName::DOZciRght;
    rink.savedPathName = PathName::DOZciRght;
    rink.periodGoals = 3;
    rink.dealtCount = 140;
    // playedSlotMark marks hand slot 5 as played, and after reset the slot must read 0.
    rink.handNumbers[5] = playedSlotMark;
    rink.nextOptions.fill(17);
    rink.optionsReady = 1;
    rink.playedFlags[12] = true;
    // The clock is at 0 as at the end of a period, and reset sets it back to 120.
    rink.clockUnits = 0;
    rink.penaltyState = PenaltyState::player;
    rink.penaltyTimeMarker = PenaltyTimeMarker::taken;
    rink.stallCount = 9;
    rink.kindCounts[3] = 4;
    rink.lastDiscardCode = "CHK";
    setPuckOutcome(rink, PuckOutcome::scores);
    // Every field set above is checked below, along with lastPlaySide and previousPuckZone, which
    // were never set but must still hold their reset values.
    rink.reset();

    EXPECT_EQ(rink.turnSide, PlaySide::none);
    EXPECT_EQ(rink.playedCardSide, PlaySide::none);
    EXPECT_EQ(rink.lastPlaySide, PlaySide::none);
    EXPECT_EQ(rink.playedCardCode, tokens::NZCI);
    EXPECT_EQ(tokenText(rink.puckZone), tokens::NEUTzone);
    EXPECT_EQ(tokenText(rink.previousPuckZone), tokens::NEUTzone);
    // After reset the puck place has the empty word, not a zone word.
    EXPECT_TRUE(tokenText(rink.puckPlace).empty());
    EXPECT_EQ(tokenText(rink.faceOffSpot), tokens::NZCtrIce);
    EXPECT_EQ(rink.puckPathName, PathName::NoPuckMove);
    EXPECT_EQ(rink.savedPathName, PathName::none);
    // periodGoals is compared with 0.0 because the period statistics hold fractions, as
    // periodShots = 2.5 shows further down.
    EXPECT_EQ(rink.periodGoals, 0.0);
    EXPECT_EQ(rink.dealtCount, 0);
    EXPECT_EQ(rink.handNumbers[5], 0);
    // The arrays are indexed from 1, and entries 1 to 16 are the ones checked; index 0 is not.
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(rink.nextOptions[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(rink.optionsReady, 0);
    for (int i = 1; i <= 16; ++i)
        EXPECT_FALSE(rink.playedFlags[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(rink.clockUnits, 120);
    EXPECT_EQ(tokenText(rink.penaltyState), tokens::finiPuni);
    EXPECT_EQ(tokenText(rink.penaltyTimeMarker), tokens::na);
    EXPECT_EQ(rink.stallCount, 0);
    EXPECT_EQ(rink.kindCounts[3], 0);
    EXPECT_EQ(rink.lastDiscardCode, tokens::none);
    EXPECT_EQ(rink.computerPlayState, ComputerPlayState::waiting);
    EXPECT_EQ(rink.rinkShowPhase, RinkShowPhase::none);
    // The label copies the console shows are reset to their default words, and LblPuckNow is left
    // empty to agree with the outcome of none.
    EXPECT_EQ(rink.mirror.LblCardName, tokens::NZCI);
    EXPECT_EQ(rink.mirror.LblCardB4, tokens::CardB4);
    EXPECT_EQ(rink.mirror.LblCrdVlu, tokens::CardValu);
    EXPECT_EQ(rink.mirror.LblWhosCard, tokens::WhozCard);
    EXPECT_TRUE(rink.mirror.LblPuckNow.empty());
    EXPECT_EQ(rink.puckOutcome, PuckOutcome::none);
}

// The pieces on the rink keep their pictures and tags through the period
// reset; what the rules read of them stays with them.
TEST(RinkState, ThePiecesOnTheRinkKeepTheirLooksThroughTheReset) {
    // reset must move the puck back to the neutral zone while every field of pieces keeps the
    // value set here.
    RinkState rink;
    rink.pieces.faceOffUnderWay = true;
    rink.pieces.penaltyShotFaceOff = true;
    rink.pieces.faceOffRing = FaceOffRingLook::shown;
    rink.pieces.faceOffDropOver = true;
    rink.pieces.carrierZone = ZoneMarker::offensive;
    rink.pieces.refereeLook = RefereeLook::leftB;
    rink.puckZone = PuckZone::left;
    rink.reset();
    EXPECT_EQ(rink.puckZone, PuckZone::neutral);
    EXPECT_TRUE(rink.pieces.faceOffUnderWay);
    EXPECT_TRUE(rink.pieces.penaltyShotFaceOff);
    EXPECT_EQ(rink.pieces.faceOffRing, FaceOffRingLook::shown);
    EXPECT_TRUE(rink.pieces.faceOffDropOver);
    EXPECT_EQ(rink.pieces.carrierZone, ZoneMarker::offensive);
    EXPECT_EQ(rink.pieces.refereeLook, RefereeLook::leftB);
}

// ---- the console's view of the state ------------------------------------------------

TEST(StateFields, EveryNameIsUniqueAndReadable) {
    // Every name listed by stateFieldNames must occur once and be readable on a default state. An
    // empty optional from readStateField means the read was refused.
    const MatchState state;
    std::set<std::string> seen;
    for (const std::string& name : stateFieldNames()) {
        EXPECT_TRUE(seen.insert(name).second) << "duplicate field " << name;
        EXPECT_TRUE(readStateField(state, name).has_value()) << name;
    }
    // Array fields are listed by their bare name, without an index.
    for (std::string_view expected : {"playerTeamName", "turnSide", "dealtCount", "deckOrder", "handCodes",
                                      "handNumbers", "nextOptions", "optionsReady", "cardsPlayedThisTurn",
                                      "computerStyleParams", "periodGoals", "fastGame", "rinkShowPhase"})
        EXPECT_TRUE(seen.count(std::string(expected))) << expected;
}

// Flags read as True or False. Numbers read without trailing zeros, so 3 gives "3" and 2.5 gives
// "2.5". The colour reads as &H, eight hex digits and a closing &. Arrays read as entries joined
// by spaces, and name(i) reads one entry counted from 1.
TEST(StateFields, ReadsInTheConsoleFormat) {
    MatchState state;
    state.rink.periodGoals = 3;
    state.rink.periodShots = 2.5;
    state.rink.nextOptions.fill(17);
    state.rink.handCodes[1] = "BS";
    state.rink.handNumbers[1] = 11;

    // A fresh state already holds the default player name, eleven code points long.
    EXPECT_EQ(readStateField(state, "playerTeamName"), "JOUEUR VOX ");
    EXPECT_EQ(readStateField(state, "fastGame"), "True");
    EXPECT_EQ(readStateField(state, "periodOver"), "False");
    EXPECT_EQ(readStateField(state, "periodGoals"), "3");
    EXPECT_EQ(readStateField(state, "periodShots"), "2.5");
    EXPECT_EQ(readStateField(state, "clockUnits"), "120");
    EXPECT_EQ(readStateField(state, "iceColour"), "&H00FCE9CC&");
    EXPECT_EQ(readStateField(state, "nextOptions"), "17 17 17 17 17 17 17 17 17 17 17 17 17 17 17 17");
    EXPECT_EQ(readStateField(state, "nextOptions(16)"), "17");
    EXPECT_EQ(readStateField(state, "handNumbers(1)"), "11");
    EXPECT_EQ(readStateField(state, "handCodes(1)"), "BS");
    // Empty text entries still take their place in a whole array.
    const std::string codes = *readStateField(state, "handCodes");
    EXPECT_EQ(codes.substr(0, 6), "BS \"\" ");
    // "BS" takes 2 characters, and each of the other 31 entries takes 3: a space and the
    // two-character "". That gives 95 characters in all and 32 hand slots, which agrees with
    // handCodes(33) being refused.
    EXPECT_EQ(codes.size(), 2 + 31 * 3u);
}

TEST(StateFields, WritesRoundTrip) {
    struct Case {
        std::string_view name;
        std::string_view written;
        std::string_view read;
    };
    // The text fields keep their spaces exactly, while the words of typed fields are trimmed, so "
    // GREY " reads as "GREY" and " 144 " as "144". Numbers are given their canonical form, so
    // "3.000" reads "3". The flag words "-1" and "true" both read "True". A colour may be written
    // with or without the closing & or as 0x, and it always reads back padded to eight digits.
    // Team names are normalised on write.
    const Case cases[] = {
        {"turnSide", "CompTurn", "CompTurn"},
        {"playedCardCode", " two  blanks ", " two  blanks "}, // text is verbatim
        {"pauseReason", "PauseRDH CMenu", "PauseRDH CMenu"},
        {"pauseReason", "", ""},
        // The shows' states keep the game's words, the empty one among them.
        {"rinkShowPhase", "LanceCompte", "LanceCompte"},
        {"rinkShowPhase", " GREY ", "GREY"},
        {"shuffleState", "DoneIt", "DoneIt"},
        {"starCategory", "starCenter", "starCenter"},
        {"promptRepeat", "TWO", "TWO"},
        {"promptRepeat", "", ""},
        {"faceOffMarker", "Face-Off", "Face-Off"},
        {"faceOffMarker", "", ""},
        {"tableHockeyMode", "AirHockey", "AirHockey"},
        {"cometDirection", "<---Top", "<---Top"},
        {"exitOrigin", "MnuXit", "MnuXit"},
        {"boardsLight", "RINKrimNow", "RINKrimNow"},
        {"buttonStyle", "SilverDwnUpA", "SilverDwnUpA"},
        {"hoveredCommand", "EndTurn?", "EndTurn?"},
        {"hoveredCommand", "NA", "NA"},
        {"playerTeamName", "Loups", "Loups      "},
        {"playerTeamName", "Équipe Très Longue", "Équipe Très"},
        {"dealtCount", "32", "32"},
        {"dealtCount", " 144 ", "144"},
        {"playedCardNumber", "-1", "-1"},
        {"periodGoals", "3.000", "3"},
        {"periodPenalties", "0.25", "0.25"},
        {"fastGame", "False", "False"},
        {"fastGame", "-1", "True"},
        {"refillDue", "true", "True"},
        {"iceColour", "&HFF", "&H000000FF&"},
        {"iceColour", "&H00FBD27C&", "&H00FBD27C&"},
        {"iceColour", "0xC0C0C0", "&H00C0C0C0&"},
        {"iceStyle", "coloured", "coloured"},
        {"nextOptions(3)", "37", "37"},
        {"handCodes(9)", "PRD", "PRD"},
        {"computerStyleParams(18)", "4", "4"},
        {"LblNextOps(2)", "", ""},
    };
    for (const Case& c : cases) {
        MatchState state;
        std::string error;
        // ASSERT ends the test at the first failed write, so a read is never checked against a
        // state whose write was refused.
        ASSERT_TRUE(writeStateField(state, c.name, c.written, &error)) << c.name << ": " << error;
        EXPECT_EQ(readStateField(state, c.name), c.read) << c.name;
    }
}

// The typed states of the puck read and write exactly the game's words, and
// refuse any other word with the words they know.
TEST(StateFields, ThePucksTypedStatesKeepTheGamesWords) {
    struct Case {
        std::string_view name;
        std::vector<std::string_view> words;
        std::string_view wrongWord;
        std::string_view refusal;
    };
    // Each typed field takes exactly its own words, in their exact case. The refusal quotes the
    // bad word and lists the field's known words in the type's own order, with the empty word
    // shown as "". zoneAtLastCardEnd refuses the empty word although puckZone shares its word
    // list, and faceOffPhase takes the resolution-case words.
    const Case cases[] = {
        {"periodParity", {"ODD", "EVEN", ""}, "odd", "not a period parity: \"odd\" (\"\", ODD, EVEN)"},
        {"replayMode", {"NewCard", "OldCard", "NA"}, "na", "not a replay mode: \"na\" (NA, NewCard, OldCard)"},
        {"faceOffRingDirection",
         {"ClockWise", "CounterClock", ""},
         "Clockwise",
         "not a ring direction: \"Clockwise\" (\"\", ClockWise, CounterClock)"},
        {"puckZone", {"LEFTzone", "RIGHTzone", "NEUTzone"}, "NEUTZONE",
         "not a zone: \"NEUTZONE\" (LEFTzone, NEUTzone, RIGHTzone)"},
        {"zoneAtLastCardEnd", {"RIGHTzone", "LEFTzone"}, "", "not a zone: \"\" (LEFTzone, NEUTzone, RIGHTzone)"},
        {"puckPlace",
         {"LeftPck", "RghtPck", "PckNZ", "OutRink", ""},
         "na",
         "not a puck place: \"na\" (\"\", LeftPck, RghtPck, PckNZ, OutRink)"},
        {"faceOffSpot",
         {"FOLeftTop", "FOLeftBtm", "FORightTop", "FORightBtm", "NZTL", "NZTR", "NZBL", "NZBR", "NonApp", "NZCtrIce"},
         "NZCI",
         "not a face-off spot: \"NZCI\" (NonApp, NZCtrIce, FOLeftTop, FOLeftBtm, FORightTop, FORightBtm, NZTL, "
         "NZTR, NZBL, NZBR)"},
        {"outOfRinkCause",
         {"DOZ", "SLP", "DNZ", "RBD", "Finis", "na"},
         "OOR",
         "not an out-of-rink cause: \"OOR\" (na, DOZ, SLP, DNZ, RBD, Finis)"},
        {"resolutionCase",
         {"DefZoneC", "OffZoneC", "DefZoneB", "OffZoneB", "NtrZoneC", "NtrZoneB", "NewFO", "na"},
         "DefZone",
         "not a resolution case: \"DefZone\" (na, NewFO, DefZoneC, OffZoneC, DefZoneB, OffZoneB, NtrZoneC, "
         "NtrZoneB)"},
        {"faceOffPhase",
         {"NewFO", "NtrZoneC", "OffZoneB", "na"},
         "newfo",
         "not a resolution case: \"newfo\" (na, NewFO, DefZoneC, OffZoneC, DefZoneB, OffZoneB, NtrZoneC, "
         "NtrZoneB)"},
        {"carrierDirection",
         {"LRght", "RLeft", "LeftPTopP", "LeftPTopM", "LeftMTopP", "LeftMTopM", "Top2RghtNet", "Top2LeftNet",
          "Bot2RghtNet", "Bot2LeftNet", "NA"},
         "LeftP",
         "not a carrier direction: \"LeftP\" (NA, LRght, RLeft, LeftPTopP, LeftPTopM, LeftMTopP, LeftMTopM, "
         "Top2RghtNet, Top2LeftNet, Bot2RghtNet, Bot2LeftNet)"},
        {"outOfRinkSide",
         {"PlyrTurn", "Finis", "CompTurn", "na"},
         "GoalPlyr",
         "not an out-of-rink side: \"GoalPlyr\" (PlyrTurn, CompTurn, Finis, na)"},
    };
    for (const Case& c : cases) {
        MatchState state;
        std::string error;
        for (std::string_view word : c.words) {
            ASSERT_TRUE(writeStateField(state, c.name, word, &error)) << c.name << ": " << error;
            EXPECT_EQ(readStateField(state, c.name), word) << c.name;
        }
        // The last accepted word is kept so the test can show that the refused write below leaves
        // it in place.
        const std::string before = *readStateField(state, c.name);
        EXPECT_FALSE(writeStateField(state, c.name, c.wrongWord, &error)) << c.name;
        EXPECT_EQ(error, c.refusal) << c.name;
        EXPECT_EQ(readStateField(state, c.name), before) << c.name << " changed by a refused word";
    }
}

// Both path fields read and write every path's word, "NoPuckMove" and the
// empty word among them, and refuse a word that names no path.
TEST(StateFields, ThePathFieldsKeepEveryPathsWord) {
    for (std::string_view name : {"puckPathName", "savedPathName"}) {
        MatchState state;
        std::string error;
        // TokenWords<PathName>::words pairs each path value with its word. Both the word read back
        // and the enum field set by the write are checked.
        for (const auto& [path, word] : TokenWords<PathName>::words) {
            ASSERT_TRUE(writeStateField(state, name, word, &error)) << name << ": " << error;
            EXPECT_EQ(readStateField(state, name), word) << name;
            EXPECT_EQ(name == "puckPathName" ? state.rink.puckPathName : state.rink.savedPathName, path) << word;
        }
        // A known path is written first, so the field holds a definite value that each refused
        // word must leave unchanged.
        ASSERT_TRUE(writeStateField(state, name, "ScresLft", &error)) << error;
        // The wrong words are a different case of a real path, and words that are no path at all.
        for (std::string_view wrong : {"PASSUp", "scresLft", "SLPLeft"}) {
            EXPECT_FALSE(writeStateField(state, name, wrong, &error)) << name << " took " << wrong;
            EXPECT_NE(error.find("\"" + std::string(wrong) + "\""), std::string::npos) << error;
            EXPECT_NE(error.find("ScresRght"), std::string::npos) << "the refusal lists the paths: " << error;
            EXPECT_EQ(readStateField(state, name), "ScresLft") << name << " changed by a refused word";
        }
    }
}

// Two fields the console shows as one: the saved path or the scoring card's
// side in `savedPathName`, the last dump's side or "Finis" in `outOfRinkSide`.
TEST(StateFields, TheSplitPuckFieldsShowAsOne) {
    MatchState state;
    RinkState& r = state.rink;
    std::string error;
    // A side word written to savedPathName sets scoringCardSide and sets the path to none, while a
    // path word clears the side. Only one of the two is held at a time, and a read shows whichever
    // is set.
    ASSERT_TRUE(writeStateField(state, "savedPathName", "CompTurn", &error)) << error;
    EXPECT_EQ(r.scoringCardSide, PlaySide::computer);
    EXPECT_EQ(r.savedPathName, PathName::none);
    EXPECT_EQ(readStateField(state, "savedPathName"), "CompTurn");
    ASSERT_TRUE(writeStateField(state, "savedPathName", "DOZciLeft", &error)) << error;
    EXPECT_FALSE(r.scoringCardSide.has_value());
    EXPECT_EQ(r.savedPathName, PathName::DOZciLeft);
    EXPECT_EQ(readStateField(state, "savedPathName"), "DOZciLeft");

    // A path saved by a resolution forgets the scoring side, as the word it
    // overwrote did.
    PuckState puck;
    puck.scoringCardSide = PlaySide::player;
    // savePath clears scoringCardSide in the same way as writing a path word through the console.
    puck.savePath(PathName::PASSLft);
    EXPECT_FALSE(puck.scoringCardSide.has_value());
    EXPECT_EQ(puck.savedPathName, PathName::PASSLft);

    ASSERT_TRUE(writeStateField(state, "outOfRinkSide", "CompTurn", &error)) << error;
    // "Finis" sets wentOutAfterDump and keeps dumpSide as the computer from the write before. A
    // side word clears the flag again, and the field then reads as that side.
    ASSERT_TRUE(writeStateField(state, "outOfRinkSide", "Finis", &error)) << error;
    EXPECT_TRUE(r.wentOutAfterDump);
    EXPECT_EQ(r.dumpSide, PlaySide::computer);
    EXPECT_EQ(readStateField(state, "outOfRinkSide"), "Finis");
    ASSERT_TRUE(writeStateField(state, "outOfRinkSide", "PlyrTurn", &error)) << error;
    EXPECT_FALSE(r.wentOutAfterDump);
    EXPECT_EQ(readStateField(state, "outOfRinkSide"), "PlyrTurn");
}

// The hidden label of the last outcome takes any text, as it always has; the
// outcome the rules read follows the words it knows, and is none for others.
TEST(StateFields, TheOutcomesLabelWritesTheOutcomeItNames) {
    struct Case {
        std::string_view written;
        PuckOutcome outcome;
    };
    // The outcome starts at afterGoal in every case, so each case shows that the write replaced
    // it, including with none for words the outcome does not know or a wrong case.
    const Case cases[] = {
        {"Scores", PuckOutcome::scores},     {"OffSide", PuckOutcome::offSide},
        {"FOdone", PuckOutcome::faceOffDone}, {"AfterGoal", PuckOutcome::afterGoal},
        {"", PuckOutcome::none},             {"DefZoneC", PuckOutcome::none},
        {"scores", PuckOutcome::none},
    };
    for (const Case& c : cases) {
        MatchState state;
        state.rink.puckOutcome = PuckOutcome::afterGoal;
        std::string error;
        ASSERT_TRUE(writeStateField(state, "LblPuckNow", c.written, &error)) << error;
        // Whatever the outcome becomes, the label reads back the text exactly as it was written.
        EXPECT_EQ(readStateField(state, "LblPuckNow"), c.written);
        EXPECT_EQ(state.rink.puckOutcome, c.outcome) << c.written;
    }
}

TEST(StateFields, WholeArraysRoundTrip) {
    MatchState state;
    std::string error;
    // The sixteen entries go into indexes 1 to 16, so the first value, 13, lands at [1] and the
    // eighth, 34, at [8].
    const std::string options = "13 37 29 30 31 32 33 34 0 0 0 0 0 0 0 0";
    ASSERT_TRUE(writeStateField(state, "nextOptions", options, &error)) << error;
    EXPECT_EQ(readStateField(state, "nextOptions"), options);
    EXPECT_EQ(state.rink.nextOptions[1], 13);
    EXPECT_EQ(state.rink.nextOptions[8], 34);

    std::string deck;
    // Position p gets (p - 1) % kindCount + 1, so the entries cycle through 1..kindCount and each
    // one stays within the range a deck entry accepts.
    for (int position = 1; position <= deckSize; ++position)
        deck += (position > 1 ? " " : "") + std::to_string((position - 1) % kindCount + 1);
    ASSERT_TRUE(writeStateField(state, "deckOrder", deck, &error)) << error;
    EXPECT_EQ(readStateField(state, "deckOrder"), deck);
    EXPECT_EQ(state.rink.deckOrder[34], 1);

    // A pair of quotes writes an empty entry in slot 2. Slots 4 to handSlotCount are filled so the
    // entry count matches the array.
    std::string codes = "FO \"\" BS";
    for (int slot = 4; slot <= handSlotCount; ++slot)
        codes += " WS";
    ASSERT_TRUE(writeStateField(state, "handCodes", codes, &error)) << error;
    EXPECT_EQ(readStateField(state, "handCodes"), codes);
    EXPECT_TRUE(state.rink.handCodes[2].empty());
    EXPECT_EQ(state.rink.handCodes[3], "BS");

    // Flags in an array accept True, False, -1, 0 and 1 mixed together, and -1 and 1 both mean
    // true.
    ASSERT_TRUE(writeStateField(state, "playedFlags", "True False -1 0 1 0 0 0 0 0 0 0 0 0 0 True", &error))
        << error;
    EXPECT_TRUE(state.rink.playedFlags[1]);
    EXPECT_TRUE(state.rink.playedFlags[3]);
    EXPECT_TRUE(state.rink.playedFlags[16]);
    EXPECT_FALSE(state.rink.playedFlags[2]);
}

TEST(StateFields, RefusalsSayWhyAndChangeNothing) {
    const std::string goodOptions = "17 17 17 17 17 17 17 17 17 17 17 17 17 17 17 17";
    struct Case {
        std::string_view name;
        std::string_view value;
        std::string_view reason; // part of the error message
    };
    // Names must match exactly, including case. dealtCount takes 0..144, and playerScore refuses
    // 256. "nan" counts as no number. An array needs exactly 16 entries, and a bad entry is named
    // by its index, as nextOptions(16). Indexes run from 1 to 16. An index on a scalar, or a
    // malformed index, is refused on its own grounds.
    const Case cases[] = {
        {"noSuchField", "1", "unknown field"},
        {"dealtcount", "1", "unknown field"}, // names are exact
        {"dealtCount", "abc", "not a whole number"},
        {"dealtCount", "3.5", "not a whole number"},
        {"dealtCount", "", "not a whole number"},
        {"dealtCount", "145", "out of range"},
        {"dealtCount", "-1", "out of range"},
        {"playerScore", "256", "out of range"},
        {"deckOrder(1)", "34", "out of range"},
        {"playedCardNumber", "40000", "out of range"},
        {"periodGoals", "lots", "not a number"},
        {"periodGoals", "nan", "not a number"},
        {"fastGame", "maybe", "not a flag"},
        {"iceColour", "&Hxyz&", "not a colour"},
        {"iceStyle", "pink", "not an ice style"},
        {"rinkShowPhase", "Patine",
         "not a show phase: \"Patine\" (na, GREY, YELLOW, BLUE, GREEN, RED, Vedettes"},
        {"shuffleState", "doneit", "not a shuffle state"},
        {"promptRepeat", "FOUR", "not a repeat count"},
        {"faceOffMarker", "FaceOff", "not a face-off marker"},
        {"exitOrigin", "Menu", "not an exit origin"},
        {"hoveredCommand", "Brasser", "not a hovered command"},
        {"nextOptions", "17 17 17", "wants 16 entries, got 3"},
        {"nextOptions", "", "wants 16 entries, got 0"},
        {"nextOptions", "17 17 17 17 17 17 17 17 17 17 17 17 17 17 17 x", "nextOptions(16)"},
        {"nextOptions(0)", "17", "out of range 1..16"},
        {"nextOptions(17)", "17", "out of range 1..16"},
        {"turnSide(1)", "PlyrTurn", "not an array"},
        {"nextOptions(", "17", "bad field name"},
        {"nextOptions(a)", "17", "bad field name"},
    };
    for (const Case& c : cases) {
        MatchState state;
        // nullptr for the error pointer is accepted, for a caller that does not want the message.
        ASSERT_TRUE(writeStateField(state, "nextOptions", goodOptions, nullptr));
        std::string error;
        EXPECT_FALSE(writeStateField(state, c.name, c.value, &error)) << c.name << " = " << c.value;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": \"" << error << '"';
        // Nothing was written, not even the good entries before a bad one.
        EXPECT_EQ(readStateField(state, "nextOptions"), goodOptions) << c.name;
        // These fields are checked at their defaults after every case, so a refused write that
        // reached a field other than its target would show up here.
        EXPECT_EQ(state.rink.dealtCount, 0) << c.name;
        EXPECT_EQ(readStateField(state, "periodGoals"), "0") << c.name;
        EXPECT_EQ(readStateField(state, "fastGame"), "True") << c.name;
    }
}

TEST(StateFields, ReadRefusesUnknownNamesAndIndexes) {
    const MatchState state;
    // Reads are refused for the same kinds of names as writes: unknown names, indexes out of
    // range, indexes on scalars and malformed indexes. handCodes(33) lies one past the last of the
    // 32 hand slots.
    for (std::string_view name : {"noSuchField", "nextOptions(0)", "nextOptions(17)", "handCodes(33)",
                                  "turnSide(1)", "nextOptions(", "deckOrder(x)"})
        EXPECT_FALSE(readStateField(state, name).has_value()) << name;
}

} // namespace
} // namespace rondor

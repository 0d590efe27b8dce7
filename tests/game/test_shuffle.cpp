// The shuffle, the readiness rule, the line-up rating, the coach and the parade.

#include "core/coach.h"
#include "core/lineup.h"
#include "core/parade.h"
#include "core/shuffle.h"
#include "game_rig.h"
#include "platform/platform.h"
#include "screens/game.h"
#include "core/dealing.h"
#include "screens/rink_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rondor {
namespace {

// A deck whose first cards are the given codes, the rest the remaining cards in
// slot order (so it still holds every card once).
DeckOrder deckStartingWith(std::initializer_list<std::string_view> codes) {
    // Holds how many copies of each kind are still to be placed, indexed by kind. It is sized
    // kindCount + 1 so kinds 1..kindCount index it directly and slot 0 stays unused.
    std::array<int, kindCount + 1> left{};
    for (const CardKind& k : cardKinds)
        left[static_cast<std::size_t>(k.kind)] = k.copies;
    DeckOrder deck{};
    int pos = 0;
    // The requested codes take deck positions 1, 2, 3 and so on. The pre-increment of pos keeps
    // slot 0 out of the deck, because positions are 1-based.
    for (std::string_view code : codes) {
        const int kind = kindOfCode(code);
        // This is an EXPECT, not an ASSERT, so asking for too many copies of a kind reports the
        // problem and the deck is still built.
        EXPECT_GT(left[static_cast<std::size_t>(kind)], 0) << "more " << code << " than the deck holds";
        --left[static_cast<std::size_t>(kind)];
        deck[static_cast<std::size_t>(++pos)] = kind;
    }
    // Fills the remaining positions kind by kind, in ascending kind order. The post-decrement
    // tests the count before lowering it. For example, a kind with 3 copies, one of them already
    // requested, writes two more cards.
    for (int kind = 1; kind <= kindCount; ++kind)
        while (left[static_cast<std::size_t>(kind)]-- > 0)
            deck[static_cast<std::size_t>(++pos)] = kind;
    return deck;
}

// Tallies each kind over positions 1..deckSize. A real deck tallies to exactly the copies listed
// in cardKinds.
std::map<int, int> kindCounts(const DeckOrder& deck) {
    std::map<int, int> counts;
    for (int n = 1; n <= deckSize; ++n)
        ++counts[deck[static_cast<std::size_t>(n)]];
    return counts;
}

// ---- the permutation ------------------------------------------------------------------------

TEST(ShuffleDeck, EveryDrawIsAPermutationOfTheDeck) {
    // The reference tally is built from cardKinds, so the test follows the catalogue's copy counts
    // instead of fixed numbers.
    std::map<int, int> expected;
    for (const CardKind& k : cardKinds)
        expected[k.kind] = k.copies;
    // A fixed seed makes the fifty draws the same on every run.
    Random random(7);
    DeckOrder previous{};
    for (int i = 0; i < 50; ++i) {
        const DeckOrder deck = drawDeckOrder(random);
        EXPECT_EQ(kindCounts(deck), expected);
        // Equal tallies alone would also pass a draw that repeats its order. This check catches a
        // shuffle that returns the same order twice in a row.
        EXPECT_NE(deck, previous) << "two draws in a row gave the same order";
        previous = deck;
    }
}

TEST(ShuffleDeck, TheSameSeedDealsTheSameDeck) {
    Random a(2024), b(2024);
    EXPECT_EQ(drawDeckOrder(a), drawDeckOrder(b));
}

TEST(ShuffleDeck, ThePeriodCardLandsAnywhere) {
    // A uniform shuffle: over many draws the period card visits both halves of
    // the deck about equally, and its first 47 places about a third of the time.
    Random random(99);
    int early = 0, firstHalf = 0;
    constexpr int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        const DeckOrder deck = drawDeckOrder(random);
        // The search starts at begin() + 1 because slot 0 is not a deck position. Subtracting
        // begin() then gives the card's 1-based position.
        const auto at = std::find(deck.begin() + 1, deck.end(), kindOfCode("PRD")) - deck.begin();
        // Positions 1..47 are 47 of the 144 places, about 0.326. Over 3000 draws one standard
        // deviation is under 0.01, so a tolerance of 0.04 leaves ample room.
        if (at <= 47) ++early;
        // Position 72 is the last place of the first half of a 144-card deck, so the expected
        // share is 0.5.
        if (at <= 72) ++firstHalf;
    }
    EXPECT_NEAR(double(firstHalf) / draws, 0.5, 0.04);
    EXPECT_NEAR(double(early) / draws, 47.0 / 144, 0.04);
}

// ---- readiness ------------------------------------------------------------------------------

TEST(ShuffleDeck, ReadinessRule) {
    // Each case builds a deck where only the face-off position and the period card position vary.
    // The rest is checks, plus face-offs beyond the 32 dealt cards.
    struct Case {
        const char* what;
        int faceOffAt;    // position of the only face-off that matters (0: none in 1..32)
        int periodCardAt; // position of the period card
        bool ready;
    };
    const Case cases[] = {
        {"face-off first, period card last", 1, 144, true},
        {"face-off at 32, period card at 48", 32, 48, true},
        {"no face-off in the 32 dealt cards", 0, 100, false},
        {"face-off at 33 is not dealt", 33, 100, false},
        {"period card at 47 is too early", 5, 47, false},
        {"period card on top", 5, 1, false},
    };
    // The cases pin the rule at its edges: face-off at 32 is accepted and 33 is not, and the
    // period card at 48 is accepted while 47 or 1 is refused.
    for (const Case& c : cases) {
        // Fill with checks, then place the face-offs and the period card.
        DeckOrder deck{};
        // Checks fill every position first, so positions 1..32 hold no face-off unless one is
        // placed on purpose.
        for (int n = 1; n <= deckSize; ++n)
            deck[static_cast<std::size_t>(n)] = kindOfCode("CHK");
        // Positions 33 and beyond get face-offs, so the deck is not refused merely for lacking
        // them. Readiness must then depend on whether one falls in 1..32.
        for (int n = 33; n <= deckSize; ++n)
            if (n != c.faceOffAt) deck[static_cast<std::size_t>(n)] = kindOfCode("FO");
        // A faceOffAt of 0 places nothing, which leaves positions 1..32 without a face-off.
        if (c.faceOffAt) deck[static_cast<std::size_t>(c.faceOffAt)] = kindOfCode("FO");
        // The period card is placed last and overwrites whatever was there. For example, at 100 it
        // replaces a face-off, and at 1 it replaces a check.
        deck[static_cast<std::size_t>(c.periodCardAt)] = kindOfCode("PRD");
        EXPECT_EQ(deckIsReady(deck), c.ready) << c.what;
    }
}

TEST(ShuffleDeck, AboutTwoDecksInThreeAreAccepted) {
    Random random(5);
    int ready = 0;
    constexpr int draws = 3000;
    for (int i = 0; i < draws; ++i)
        if (deckIsReady(drawDeckOrder(random))) ++ready;
    // About 66.9% of uniform shuffles pass the readiness rule. The tolerance of 0.03 is several
    // standard deviations wide for 3000 draws.
    EXPECT_NEAR(double(ready) / draws, 0.669, 0.03);
}

// ---- the line-up ----------------------------------------------------------------------------

struct LineupCase {
    // Used in failure messages only.
    const char* what;
    std::vector<std::string_view> hand; // deck positions 1..8
    LineupRatings ratings;              // D, O, R, W, C
    std::string_view remark;            // after "Assistant Entraîneur, "
};

TEST(Lineup, RatingsAndCoachRemarkOfAHand) {
    // The first two cases show that the rating counts which kinds are present, not how many
    // copies. Eight face-offs rate C = 1, and eight passes add one each to O, W and C.
    const LineupCase cases[] = {
        {"eight face-offs count once, for the centres",
         {"FO", "FO", "FO", "FO", "FO", "FO", "FO", "FO"},
         {0, 0, 0, 0, 1},
         "Souhaitez entraîner l'équipe la plus basse de la ligue ? ? ? ?"},
        {"eight passes: one kind, three categories",
         {"PSS", "PSS", "PSS", "PSS", "PSS", "PSS", "PSS", "PSS"},
         {0, 1, 0, 1, 1},
         "Souhaitez entraîner l'équipe la plus basse de la ligue ? ? ? ?"},
        {"the six penalties make D = R = 6",
         {"PTYCC", "PTYELB", "PTYHK", "PTYINT", "PTYRGH", "PTYTRP", "FO", "FO"},
         {6, 0, 6, 0, 1},
         "avec ceux-là nos Gardiens sont solide - méfier les Pénalités"},
        {"eight scorers",
         {"BS", "SLP", "WA", "WS", "NZ", "OZ", "PSS", "RCVR"},
         {0, 8, 1, 8, 8},
         "de très bon Compteurs"},
        {"a middling hand: no phrase rule holds",
         {"CHK", "CHK", "ICG", "MN", "PSS", "FO", "FO", "SVE"},
         {3, 1, 2, 1, 2},
         "beaucoup de Recrues ici Entraînons les bien"},
    };
    for (const LineupCase& c : cases) {
        DeckOrder deck{};
        // The hand goes into positions 1..8. The rest of the deck stays zero, which is safe
        // because only the first eight cards are read.
        for (std::size_t i = 0; i < c.hand.size(); ++i)
            deck[i + 1] = kindOfCode(c.hand[i]);
        // A hand goes through presence, then ratings, then remark. The remark is checked from the
        // ratings actually produced.
        const LineupRatings r = rateLineup(lineupPresence(deck));
        EXPECT_EQ(r, c.ratings) << c.what << ": D" << r.defence << " O" << r.offence << " R" << r.rough
                                << " W" << r.wingers << " C" << r.centres;
        // Every remark begins with coachTitle. The cases give only the text that follows it.
        EXPECT_EQ(coachRemark(r), std::string(coachTitle) + std::string(c.remark)) << c.what;
    }
}

TEST(Lineup, OnlyTheFirstEightCardsCount) {
    // Face-offs fill positions 1..8, so the penalty at 9 and the shot at 10 lie just past the
    // line-up.
    const DeckOrder deck = deckStartingWith({"FO", "FO", "FO", "FO", "FO", "FO", "FO", "FO", "PTYCC", "BS"});
    const LineupPresence present = lineupPresence(deck);
    EXPECT_TRUE(present[static_cast<std::size_t>(kindOfCode("FO"))]);
    EXPECT_FALSE(present[static_cast<std::size_t>(kindOfCode("PTYCC"))]);
    EXPECT_FALSE(present[static_cast<std::size_t>(kindOfCode("BS"))]);
}

TEST(Coach, PhraseRules) {
    struct Case {
        LineupRatings r; // D, O, R, W, C
        std::string_view remark;
    };
    // The first case shows that a line-up can yield an empty remark: coachRemark then returns
    // coachTitle alone.
    const Case cases[] = {
        // The coach can have nothing to say, and says it.
        {{6, 3, 3, 3, 3}, ""},
        {{3, 3, 3, 3, 3}, "beaucoup de Recrues ici Entraînons les bien"},
        {{2, 2, 4, 2, 2}, "efficace mais enclin aux Pénalités "},
        {{4, 0, 0, 0, 0}, "si personne contrôle la rondelle ça peut aider "},
        {{0, 0, 0, 0, 4}, "nos joueurs attendent la Mise au Jeu "},
        // A later rule overwrites an earlier one.
        {{0, 4, 4, 0, 4}, "le talent est dans notre attaque "},
        {{0, 0, 0, 4, 0}, "ces joueurs savent transporter la rondelle "},
        {{0, 0, 4, 0, 4}, "assurément, on peut percer leur lignes "},
        {{0, 3, 0, 3, 5}, "grande maîtrise de la rondelle "},
        {{0, 0, 5, 0, 0}, "les muscles peuvent suffirent, "},
        {{5, 0, 0, 0, 0}, "de bons Gardiens Défense solide "},
        {{0, 5, 0, 0, 0}, "bonne maîtrise de la rondelle"},
        {{0, 6, 0, 0, 5}, "bonne force de frappe et bonne maîtrise de la rondelle"},
        {{0, 3, 6, 6, 5}, "attaquants puissants sont très utile "},
        // Strong line-ups.
        {{6, 6, 6, 6, 6}, "de très bon Compteurs"},
        {{6, 0, 6, 0, 0}, "avec ceux-là nos Gardiens sont solide - méfier les Pénalités"},
        {{0, 0, 6, 6, 6}, "nos chances de Compter sont bonnes - gare aux Pénalités"},
        {{5, 0, 0, 6, 6}, "excellente maîtrise de rondelle - solide en notre zone"},
        {{2, 2, 2, 2, 2}, "Souhaitez entraîner l'équipe la plus basse de la ligue ? ? ? ?"},
    };
    // Each failure message prints all five ratings, so the rule that fired can be traced.
    for (const Case& c : cases)
        EXPECT_EQ(coachRemark(c.r), std::string(coachTitle) + std::string(c.remark))
            << "D" << c.r.defence << " O" << c.r.offence << " R" << c.r.rough << " W" << c.r.wingers << " C"
            << c.r.centres;
}

TEST(Lineup, TextsColoursAndThresholds) {
    struct Case {
        LineupCategory category;
        int rating;
        std::string_view text;
        Colour colour;
    };
    // Thresholds differ by category. A 2 is "Faible" for offence but "Médiocre" for defence, and 5
    // gives 4 stars for both defence and centres while centres need 6 for 5 stars. The colour
    // depends only on the level, so "Faible" has the same colour in every category. The centres
    // text keeps its double space.
    const Case cases[] = {
        {LineupCategory::defence, 1, "DÉFENSE Faible", 0x006060FF},
        {LineupCategory::defence, 2, "DÉFENSE Médiocre", 0x00C080CC},
        {LineupCategory::defence, 5, "DÉFENSE 4 Étoiles", 0x00FFFF00},
        {LineupCategory::offence, 2, "OFFENSIVE Faible", 0x006060FF},
        {LineupCategory::offence, 4, "OFFENSIVE 3 Étoiles", 0x00FF9860},
        {LineupCategory::rough, 3, "ROBUSTE Médiocre", 0x00C080CC},
        {LineupCategory::wingers, 8, "AILIERS 5 Étoiles", 0x0000FF00},
        {LineupCategory::centres, 5, "CENTRES  4 Étoiles", 0x00FFFF00},
        {LineupCategory::centres, 6, "CENTRES  5 Étoiles", 0x0000FF00},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ratingText(c.category, c.rating), c.text);
        EXPECT_EQ(levelColour(ratingLevel(c.category, c.rating)), c.colour) << c.text;
    }
}

TEST(Lineup, AskedCategoryLeadsTheLabelsAndTheOthersFollowInTurn) {
    // The ratings come from the eight-scorers hand above: D0 O8 R1 W8 C8.
    const LineupRatings r{0, 8, 1, 8, 8};
    // The asked category leads. The others follow in the cyclic order D, O, R, W, C from the one
    // after it, so wingers give centres, defence, offence, rough. Label 5 is a white note whose
    // wording depends on the asked category, 55% for wingers and 70% for centres.
    const auto labels = lineupLabels(LineupCategory::wingers, r);
    EXPECT_EQ(labels[0].caption, "AILIERS 5 Étoiles dans cette équipe");
    EXPECT_EQ(labels[1].caption, "CENTRES  5 Étoiles dans cette équipe");
    EXPECT_EQ(labels[2].caption, "DÉFENSE Faible dans cette équipe");
    EXPECT_EQ(labels[3].caption, "OFFENSIVE 5 Étoiles dans cette équipe");
    EXPECT_EQ(labels[4].caption, "ROBUSTE Faible dans cette équipe");
    EXPECT_EQ(labels[5].caption, "Examiné 55% du paquet ");
    EXPECT_EQ(labels[5].colour, colours::white);
    EXPECT_EQ(lineupLabels(LineupCategory::centres, r)[5].caption, "Environ 70% du paquet examiné");
}

// Over 600 draws each of the three coach lefts should come up about 200 times, with a margin of
// ±50. The coach's top never changes.
TEST(Coach, StandsInOneOfThreePlaces) {
    Random random(11);
    std::map<int, int> seen;
    for (int i = 0; i < 600; ++i) {
        const CoachPlacement p = drawCoachPlacement(random);
        ++seen[p.coachLeft];
        EXPECT_EQ(p.coachTop, 6600);
        // With the coach at 8000 the note sits higher, at 5600, and either of two lefts is
        // accepted. With the other two placements it is fixed at 7000 and 7700.
        if (p.coachLeft == 8000) {
            EXPECT_EQ(p.noteTop, 5600);
            EXPECT_TRUE(p.noteLeft == 7700 || p.noteLeft == 2700);
        } else {
            EXPECT_EQ(p.noteTop, 7000);
            EXPECT_EQ(p.noteLeft, 7700);
        }
    }
    EXPECT_EQ(seen.size(), 3u);
    for (int left : {10300, 400, 8000})
        EXPECT_NEAR(seen[left], 200, 50) << left;
}

// ---- the parade's small rules ---------------------------------------------------------------

TEST(Parade, PromptRepeatClimbsToThreeAndStays) {
    // The count climbs by one per repeated prompt, stops at 3, and falls to 0 as soon as the
    // prompt is not repeated.
    int r = 0;
    const int expected[] = {1, 2, 3, 3};
    for (int e : expected) {
        r = parade::nextPromptRepeat(r, true);
        EXPECT_EQ(r, e);
    }
    EXPECT_EQ(parade::nextPromptRepeat(r, false), 0);
}

TEST(Parade, SpotlightPatternsCycleFromTheirStart) {
    // Pattern 66 starts at 5 and its frames run 6, 7, 8, 9 and then 6 again. That is a four-frame
    // cycle beginning just after the start.
    const parade::SpotPattern& p66 = parade::spotPattern(66);
    EXPECT_EQ(p66.start, 5);
    std::vector<int> frames;
    for (int tick = 1; tick <= 5; ++tick)
        frames.push_back(parade::spotFrame(p66, tick));
    EXPECT_EQ(frames, (std::vector<int>{6, 7, 8, 9, 6}));
    // Pattern 77 starts at 0 and alternates between frames 1 and 4.
    const parade::SpotPattern& p77 = parade::spotPattern(77);
    EXPECT_EQ(p77.start, 0);
    EXPECT_EQ(parade::spotFrame(p77, 1), 1);
    EXPECT_EQ(parade::spotFrame(p77, 2), 4);
    EXPECT_EQ(parade::spotFrame(p77, 3), 1);
    // No pattern ever shows frame 0 or a frame past 19.
    for (int s = 66; s <= 77; ++s)
        for (int tick = 1; tick <= 8; ++tick) {
            // Each pattern from 66 to 77 is checked over eight ticks, enough for the short cycles
            // seen above to repeat.
            const int f = parade::spotFrame(parade::spotPattern(s), tick);
            EXPECT_GE(f, 1) << s;
            EXPECT_LE(f, 19) << s;
        }
}

// ---- the show on the rink ----------------------------------------------------------------

// One run of the program on a virtual clock, from its first window to the parade.
struct ShowRig : rondor::testing::GameRig {
    // Entering must report no error, an empty string, before any show test runs.
    explicit ShowRig(std::uint64_t seed) : GameRig(seed) { EXPECT_EQ(enter(), ""); }

    // The button counts as offered only if the rink window exists and the button is both shown and
    // effectively enabled, so a disabled or hidden button is never clicked.
    bool shuffleOffered() {
        return platform.find(RinkWindow::windowName) && c("LblShuffle").shown() &&
               c("LblShuffle").effectivelyEnabled();
    }
    // Waits for the parade's first pass.
    void toParade() {
        // Waits up to 60 s of virtual time, until the rink is in its parade phase and at least one
        // pass has begun.
        ASSERT_TRUE(advanceUntil(
            [&] {
                return platform.find(RinkWindow::windowName) && r().rinkShowPhase == RinkShowPhase::parade &&
                       r().passCount >= 1;
            },
            60000));
    }
    void clickShuffle() {
        ASSERT_TRUE(advanceUntil([&] { return shuffleOffered(); }, 60000));
        // The click must actually reach the control. A click that is blocked or falls on another
        // control fails here.
        ASSERT_EQ(platform.click(c("LblShuffle")), InputResult::Delivered);
    }
};

TEST(ShuffleShow, ARefusedDeckIsNeverDealtAndIsShuffledAgainAtTheNextPass) {
    ShowRig rig(40);
    rig.toParade();
    // Shuffle (again, while the deal waits) until the players refuse a deck.
    int tries = 0;
    // Each accepted deck is left until the deal prompt appears, then shuffled again. The loop ends
    // on the first refused deck or after 30 tries.
    do {
        rig.clickShuffle();
        if (deckIsReady(rig.r().deckOrder)) {
            ASSERT_TRUE(rig.advanceUntil([&] { return rig.c("lblPlayerDeal").shown(); }, 10000));
        }
    } while (deckIsReady(rig.r().deckOrder) && ++tries < 30);
    ASSERT_FALSE(deckIsReady(rig.r().deckOrder));
    // A refused deck shows this refusal caption and no deal prompt.
    EXPECT_EQ(rig.c("LblPeriodOver").caption(), "Les joueurs sont pas prêts");
    EXPECT_FALSE(rig.c("lblPlayerDeal").visible());

    // Not even the console can deal it.
    const DeckOrder refused = rig.r().deckOrder;
    // Calling the procedure directly skips the hidden prompt. dealtCount staying 0 shows that the
    // refusal holds inside the procedure too.
    rig.game.callProcedure("DealPeriod");
    EXPECT_EQ(rig.r().dealtCount, 0);

    // The next pass shuffles it again, without a click; the deal waits for a
    // deck the players accept.
    // (A pass lasts nine ticks of 110 ms.)
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.r().deckOrder != refused; }, 9 * 110, 1));
    ASSERT_TRUE(rig.advanceUntil(
        [&] {
            // Checked at every step of the wait: the deal prompt may never be visible while the
            // current deck is refused.
            EXPECT_FALSE(rig.c("lblPlayerDeal").visible() && !deckIsReady(rig.r().deckOrder));
            return rig.c("lblPlayerDeal").shown();
        },
        20000));
    EXPECT_TRUE(deckIsReady(rig.r().deckOrder));
    // The deal prompt only appears. Nothing is dealt until it is clicked.
    EXPECT_EQ(rig.r().dealtCount, 0);
}

TEST(ShuffleShow, BeforeTheFirstShuffleOfTheRunThereIsOnlyOnePrompt) {
    ShowRig rig(9);
    rig.toParade();
    for (int pass = 0; pass < 12; ++pass) {
        // Each round waits for the pass counter to change, so each check happens at the start of a
        // new pass.
        const int at = rig.r().passCount;
        ASSERT_TRUE(rig.advanceUntil([&] { return rig.r().passCount != at; }, 2000));
        EXPECT_EQ(rig.c("LblOverCardz").caption(), "BRASSEZ les cartes et débutez la période");
        // Before any shuffle no star category is set, so the coach and the six line-up labels stay
        // hidden.
        EXPECT_EQ(tokenText(rig.r().starCategory), "");
        EXPECT_FALSE(rig.c("LblAsstCoach").visible());
        for (int i = 1; i <= 6; ++i)
            EXPECT_FALSE(rig.c("Lbl5ChoixLineup", i).visible()) << i;
    }
}

TEST(ShuffleShow, TheLineupShowsOnlyWhenACategoryWasAskedAndTheDeckAccepted) {
    ShowRig rig(13);
    rig.toParade();
    rig.clickShuffle();
    struct Case {
        std::string_view star;
        std::string_view firstLabelStarts;
    };
    const Case cases[] = {
        {"", ""}, {"starDEF", "DÉFENSE"}, {"starCenter", "CENTRES"}, {"starRough", "ROBUSTE"}};
    for (const Case& c : cases) {
        // An empty star string is a case of its own: the labels must then stay hidden even on an
        // accepted deck.
        rig.r().starCategory = tokenValue<StarCategory>(c.star).value();
        // Shuffles by procedure up to 50 times, until an accepted deck appears with a category
        // asked.
        for (int tries = 0; tries < 50; ++tries) {
            rig.game.callProcedure("ShuffleDeck");
            const bool accepted = deckIsReady(rig.r().deckOrder);
            // The line-up and the coach show only when a category was asked and the deck was
            // accepted. Every refused deck in between must hide them.
            const bool shown = !c.star.empty() && accepted;
            for (int i = 1; i <= 6; ++i)
                EXPECT_EQ(rig.c("Lbl5ChoixLineup", i).visible(), shown) << c.star << " " << i;
            EXPECT_EQ(rig.c("LblAsstCoach").visible(), shown) << c.star;
            if (shown) {
                // rfind(prefix, 0) == 0 is a starts-with test. The first label must name the asked
                // category.
                EXPECT_EQ(rig.c("Lbl5ChoixLineup", 1).caption().rfind(c.firstLabelStarts, 0), 0u) << c.star;
                EXPECT_EQ(rig.c("LblAsstCoach").caption().rfind("Assistant Entraîneur, ", 0), 0u);
                const RinkState& r = rig.r();
                // The coach's caption must match the remark computed from the ratings stored in
                // the rink state, not just begin with the title.
                EXPECT_EQ(rig.c("LblAsstCoach").caption(),
                          coachRemark({r.defenceRating, r.offenceRating, r.roughRating, r.wingRating,
                                       r.centreRating}));
                break;
            }
            // With no category asked, an accepted deck ends the case, since nothing will ever
            // show.
            if (accepted) break;
        }
    }
}

TEST(ShuffleShow, EachPassSkatesALaneAndTheButtonKeepsClearOfTheSkater) {
    ShowRig rig(31);
    rig.toParade();
    // The sound log is cleared once the parade is running, so only the cues of the counted passes
    // are tallied.
    rig.sound.clear();
    int passes = 0;
    int shownInLowLanes = 0, hiddenInHighLanes = 0, lowLanes = 0, highLanes = 0;
    while (passes < 40) {
        const int at = rig.r().passCount;
        ASSERT_TRUE(rig.advanceUntil([&] { return rig.r().passCount != at; }, 2000));
        ++passes;
        const int lane = rig.r().passLane;
        ASSERT_GE(lane, 1);
        ASSERT_LE(lane, 13);
        // The skater starts from his lane, at one of the eleven heights.
        const Control& skater = rig.c("ImgPatineur");
        // laneStarts is 0-based and lanes are 1..13, hence lane - 1.
        EXPECT_EQ(skater.left(), parade::laneStarts[static_cast<std::size_t>(lane - 1)]);
        EXPECT_NE(std::find(parade::skaterTops.begin(), parade::skaterTops.end(), int(skater.top())),
                  parade::skaterTops.end());
        // The button must be hidden while the skater is in lanes 1..4 and shown in lanes 5..13.
        // Both groups must come up at least once, or the test proves nothing.
        if (lane <= 4) {
            ++lowLanes;
            if (rig.c("LblShuffle").visible()) ++shownInLowLanes;
        } else {
            ++highLanes;
            if (!rig.c("LblShuffle").visible()) ++hiddenInHighLanes;
        }
    }
    EXPECT_GT(lowLanes, 0);
    EXPECT_GT(highLanes, 0);
    EXPECT_EQ(shownInLowLanes, 0);
    EXPECT_EQ(hiddenInHighLanes, 0);
    // One skating cue per pass.
    int skating = 0;
    for (const auto& [cue, mode] : rig.sound.played())
        skating += cue == "VskPSTxxx.wav";
    // One cue per pass, allowing one fewer than the passes counted, depending on when each pass's
    // cue plays relative to the clear and the last count.
    EXPECT_GE(skating, passes - 1);
    EXPECT_LE(skating, passes);
}

// Under the rink each skater's play is written as a player reads it, never
// as the code of its picture: every pass of a full round of pictures.
TEST(ShuffleShow, TheParadeWritesEachSkatersPlayInFrench) {
    // A sample of pictures with the French text they must carry.
    const std::map<std::string, std::string> expected{
        {"BS", "Lancer du Revers"}, {"CHKright", "Mise en Échec"},   {"OZright", "Zone-Offensive"},
        {"MNleft", "Rater le Filet"}, {"PTYleft", "Punition"},        {"SAVEleft", " A R R Ê T "},
        {"2LPleft", "Passe de Deux Zones"}, {"SLAPright", "Lancer Frappé"}, {"IcingL", "Dégagement"}};
    // The allowed texts are every card kind's play name, plus "Punition".
    std::set<std::string> playNames{"Punition"};
    for (const CardKind& k : cardKinds)
        playNames.insert(std::string(k.playName));

    ShowRig rig(31);
    rig.toParade();
    std::map<std::string, std::string> written; // picture code -> the text under the rink
    // Two rounds of the picture list are watched. The size check below then requires that every
    // picture was seen.
    for (std::size_t pass = 0; pass < 2 * parade::skaterPictures.size(); ++pass) {
        const int at = rig.r().passCount;
        ASSERT_TRUE(rig.advanceUntil([&] { return rig.r().passCount != at; }, 2000));
        const Control& name = rig.c("LblPatineur");
        ASSERT_TRUE(name.visible());
        // The picture's tag is its code. A repeated picture overwrites its earlier entry.
        written[rig.c("ImgPatineur").tag()] = name.caption();
        EXPECT_TRUE(playNames.count(name.caption())) << "\"" << name.caption() << "\" under "
                                                     << rig.c("ImgPatineur").tag();
    }
    EXPECT_EQ(written.size(), parade::skaterPictures.size()) << "a whole round of pictures";
    for (const auto& [picture, text] : expected)
        EXPECT_EQ(written[picture], text) << picture;
}

TEST(ShuffleShow, AFourthRepeatOfThePromptDrawGivesTheDealPrompt) {
    ShowRig rig(17);
    rig.toParade();
    rig.clickShuffle();
    ASSERT_TRUE(rig.advanceUntil([&] { return deckIsReady(rig.r().deckOrder); }, 5000));
    // Sets the counter at its cap of 3, with a category asked, just before a pass starts, to force
    // a fourth repeat of the prompt.
    rig.r().promptRepeat = 3;
    rig.r().starCategory = StarCategory::wingers;
    rig.game.callProcedure("StartPass");
    // The fourth repeat switches to the deal prompt at size 24, clears the asked category and sets
    // promptType to 2.
    EXPECT_EQ(rig.c("LblOverCardz").caption(), "Distribuez les cartes plus haut");
    EXPECT_EQ(rig.c("LblOverCardz").font().size, 24);
    EXPECT_EQ(tokenText(rig.r().starCategory), "");
    EXPECT_EQ(rig.r().promptType, 2);
}

TEST(ShuffleShow, TheFirstShuffleAnnouncesTheHomeTeamAndPreparesTheFaceOff) {
    ShowRig rig(23);
    rig.toParade();
    rig.clickShuffle();
    const RinkState& r = rig.r();
    // After the first shuffle the shuffle state is "DoneIt" and the button is disabled.
    EXPECT_EQ(tokenText(r.shuffleState), "DoneIt");
    EXPECT_FALSE(rig.c("LblShuffle").enabled());
    // Next options 1..16 all point to 17. Slot 0 is not checked.
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(r.nextOptions[static_cast<std::size_t>(i)], 17);
    EXPECT_EQ(tokenText(rig.p().faceOffMarker), "FO");
    EXPECT_EQ(tokenText(r.faceOffSpot), "NZCtrIce");
    Control& banner = rig.c("LblIceAdv");
    EXPECT_TRUE(banner.visible());
    // The banner's wording depends on whether the player's team is the home team.
    const std::string home = rig.p().homeTeamName;
    const bool playerHome = home == rig.p().playerTeamName;
    EXPECT_EQ(banner.caption(), playerHome ? "L'Équipe à Domicile sont les " + home + ", hourra!"
                                           : "Les " + home + " sont l'Équipe à Domicile, hourra!");
    bool shuffled = false;
    // The shuffle sound must be among the cues played since the rig started.
    for (const auto& [cue, mode] : rig.sound.played())
        shuffled |= cue == "VskSshuffle.wav";
    EXPECT_TRUE(shuffled);
    // The banner goes after a while.
    EXPECT_TRUE(rig.advanceUntil([&] { return !banner.visible(); }, 4500));
}

// A show later in the period can bring "Brasser" back on the rink (the goal's
// does); a click then must not shuffle the deck under the hands already dealt.
TEST(ShuffleShow, OnceTheCardsAreDealtBrasserNoLongerShufflesTheDeck) {
    // No wait for the parade here: clickShuffle itself waits up to 60 s for the button.
    ShowRig rig(7);
    rig.clickShuffle();
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.c("lblPlayerDeal").shown(); }, 20000));
    ASSERT_EQ(rig.platform.click(rig.c("lblPlayerDeal")), InputResult::Delivered);
    // Waits until dealing is no longer busy, so the deck and count are read after the whole deal.
    ASSERT_TRUE(rig.advanceUntil([&] { return !rig.game.rink()->dealing().busy(); }, 30000));
    const DeckOrder dealt = rig.r().deckOrder;
    const int dealtCount = rig.r().dealtCount;
    ASSERT_GT(dealtCount, 0);
    // Brings the button back visible, enabled and in front, and enables its image too, the way a
    // later show can.
    rig.c("LblShuffle").setVisible(true).setEnabled(true).bringToFront();
    rig.c("ImgShuffle").setEnabled(true);
    // The click's result is not checked. Only the deck and the count matter.
    rig.platform.click(rig.c("LblShuffle"));
    // Five seconds give any shuffle the click might trigger time to run before the deck is
    // compared.
    rig.clock.advance(5000);
    EXPECT_EQ(rig.r().deckOrder, dealt);
    EXPECT_EQ(rig.r().dealtCount, dealtCount);
}

} // namespace
} // namespace rondor

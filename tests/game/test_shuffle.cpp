// The shuffle, the readiness rule, the line-up rating, the coach and the parade.

#include "core/coach.h"
#include "core/lineup.h"
#include "core/parade.h"
#include "core/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rondor {
namespace {

// A deck whose first cards are the given codes, the rest the remaining cards in
// slot order (so it still holds every card once).
DeckOrder deckStartingWith(std::initializer_list<std::string_view> codes) {
    std::array<int, kindCount + 1> left{};
    for (const CardKind& k : cardKinds) left[static_cast<std::size_t>(k.kind)] = k.copies;
    DeckOrder deck{};
    int pos = 0;
    for (std::string_view code : codes) {
        const int kind = kindOfCode(code);
        EXPECT_GT(left[static_cast<std::size_t>(kind)], 0) << "more " << code << " than the deck holds";
        --left[static_cast<std::size_t>(kind)];
        deck[static_cast<std::size_t>(++pos)] = kind;
    }
    for (int kind = 1; kind <= kindCount; ++kind)
        while (left[static_cast<std::size_t>(kind)]-- > 0) deck[static_cast<std::size_t>(++pos)] = kind;
    return deck;
}

std::map<int, int> kindCounts(const DeckOrder& deck) {
    std::map<int, int> counts;
    for (int n = 1; n <= deckSize; ++n) ++counts[deck[static_cast<std::size_t>(n)]];
    return counts;
}

// ---- the permutation ------------------------------------------------------------------------

TEST(ShuffleDeck, EveryDrawIsAPermutationOfTheDeck) {
    std::map<int, int> expected;
    for (const CardKind& k : cardKinds) expected[k.kind] = k.copies;
    Random random(7);
    DeckOrder previous{};
    for (int i = 0; i < 50; ++i) {
        const DeckOrder deck = drawDeckOrder(random);
        EXPECT_EQ(kindCounts(deck), expected);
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
        const auto at = std::find(deck.begin() + 1, deck.end(), kindOfCode("PRD")) - deck.begin();
        if (at <= 47) ++early;
        if (at <= 72) ++firstHalf;
    }
    EXPECT_NEAR(double(firstHalf) / draws, 0.5, 0.04);
    EXPECT_NEAR(double(early) / draws, 47.0 / 144, 0.04);
}

// ---- readiness ------------------------------------------------------------------------------

TEST(ShuffleDeck, ReadinessRule) {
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
    for (const Case& c : cases) {
        // Fill with checks, then place the face-offs and the period card.
        DeckOrder deck{};
        for (int n = 1; n <= deckSize; ++n) deck[static_cast<std::size_t>(n)] = kindOfCode("CHK");
        for (int n = 33; n <= deckSize; ++n)
            if (n != c.faceOffAt) deck[static_cast<std::size_t>(n)] = kindOfCode("FO");
        if (c.faceOffAt) deck[static_cast<std::size_t>(c.faceOffAt)] = kindOfCode("FO");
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
    EXPECT_NEAR(double(ready) / draws, 0.669, 0.03);
}

// ---- the line-up ----------------------------------------------------------------------------

struct LineupCase {
    const char* what;
    std::vector<std::string_view> hand; // deck positions 1..8
    LineupRatings ratings;              // D, O, R, W, C
    std::string_view remark;            // after "Assistant Entraîneur, "
};

TEST(Lineup, RatingsAndCoachRemarkOfAHand) {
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
        for (std::size_t i = 0; i < c.hand.size(); ++i) deck[i + 1] = kindOfCode(c.hand[i]);
        const LineupRatings r = rateLineup(lineupPresence(deck));
        EXPECT_EQ(r, c.ratings) << c.what << ": D" << r.defence << " O" << r.offence << " R" << r.rough << " W"
                                << r.wingers << " C" << r.centres;
        EXPECT_EQ(coachRemark(r), std::string(coachTitle) + std::string(c.remark)) << c.what;
    }
}

TEST(Lineup, OnlyTheFirstEightCardsCount) {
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
    const Case cases[] = {
        {LineupCategory::defence, 1, "DÉFENSE Faible", 0x000000FF},
        {LineupCategory::defence, 2, "DÉFENSE Médiocre", 0x00AC66B9},
        {LineupCategory::defence, 5, "DÉFENSE 4 Étoiles", 0x00FFFF00},
        {LineupCategory::offence, 2, "OFFENSIVE Faible", 0x000000FF},
        {LineupCategory::offence, 4, "OFFENSIVE 3 Étoiles", 0x00FF0000},
        {LineupCategory::rough, 3, "ROBUSTE Médiocre", 0x00AC66B9},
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
    const LineupRatings r{0, 8, 1, 8, 8};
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

TEST(Coach, StandsInOneOfThreePlaces) {
    Random random(11);
    std::map<int, int> seen;
    for (int i = 0; i < 600; ++i) {
        const CoachPlacement p = drawCoachPlacement(random);
        ++seen[p.coachLeft];
        EXPECT_EQ(p.coachTop, 6600);
        if (p.coachLeft == 8000) {
            EXPECT_EQ(p.noteTop, 5600);
            EXPECT_TRUE(p.noteLeft == 7700 || p.noteLeft == 2700);
        } else {
            EXPECT_EQ(p.noteTop, 7000);
            EXPECT_EQ(p.noteLeft, 7700);
        }
    }
    EXPECT_EQ(seen.size(), 3u);
    for (int left : {10300, 400, 8000}) EXPECT_NEAR(seen[left], 200, 50) << left;
}

// ---- the parade's small rules ---------------------------------------------------------------

TEST(Parade, PromptRepeatClimbsToThreeAndStays) {
    std::string_view r = parade::repeatNone;
    const std::string_view expected[] = {"ONE", "TWO", "THREE", "THREE"};
    for (std::string_view e : expected) {
        r = parade::nextPromptRepeat(r, true);
        EXPECT_EQ(r, e);
    }
    EXPECT_EQ(parade::nextPromptRepeat(r, false), "");
}

TEST(Parade, SpotlightPatternsCycleFromTheirStart) {
    const parade::SpotPattern& p66 = parade::spotPattern(66);
    EXPECT_EQ(p66.start, 5);
    std::vector<int> frames;
    for (int tick = 1; tick <= 5; ++tick) frames.push_back(parade::spotFrame(p66, tick));
    EXPECT_EQ(frames, (std::vector<int>{6, 7, 8, 9, 6}));
    const parade::SpotPattern& p77 = parade::spotPattern(77);
    EXPECT_EQ(p77.start, 0);
    EXPECT_EQ(parade::spotFrame(p77, 1), 1);
    EXPECT_EQ(parade::spotFrame(p77, 2), 4);
    EXPECT_EQ(parade::spotFrame(p77, 3), 1);
    // No pattern ever shows frame 0 or a frame past 19.
    for (int s = 66; s <= 77; ++s)
        for (int tick = 1; tick <= 8; ++tick) {
            const int f = parade::spotFrame(parade::spotPattern(s), tick);
            EXPECT_GE(f, 1) << s;
            EXPECT_LE(f, 19) << s;
        }
}

} // namespace
} // namespace rondor

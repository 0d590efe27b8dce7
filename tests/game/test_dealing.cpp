// The deal, the new cards after a turn, the deck's end and the card flights,
// driven through the game on a virtual clock as the player would drive them.

#include "core/dealing.h"
#include "core/dealing_callout.h"
#include "core/dealing_flight.h"
#include "game_rig.h"
#include "platform/platform.h"
#include "screens/game.h"
#include "screens/rink_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rondor {
namespace {

// One run of the program on a virtual clock, from its first window.
struct Rig : rondor::testing::GameRig {
    // The seed goes to GameRig, and fastGame is stored on the program state before enter() runs,
    // so the run uses the chosen speed from its first window on. enter() is expected to give back
    // an empty string.
    explicit Rig(std::uint64_t seed, bool fastGame = true) : GameRig(seed) {
        game.state().program.fastGame = fastGame;
        EXPECT_EQ(enter(), "");
    }

    // Reaches the Dealing through game.rink() on every call, so it needs the rink window to exist.
    // The tests wait on busy() to know when no card is still in flight.
    Dealing& dealing() { return game.rink()->dealing(); }

    // An undelivered click fails at once and names the control. Being an ASSERT inside a void
    // helper, it returns only from this helper, so the calling test goes on.
    void click(Control& control) {
        ASSERT_EQ(platform.click(control), InputResult::Delivered) << control.fullName();
    }

    // From the start of the program to "RÉPARTIR CARTES" on show.
    void toDealLabel() {
        // Waits up to 60000 on the virtual clock until the rink window exists and "Brasser" is
        // both shown and effectively enabled. The click below must not go to a control that cannot
        // take it.
        ASSERT_TRUE(advanceUntil(
            [&] {
                return platform.find(RinkWindow::windowName) && c("LblShuffle").shown() &&
                       c("LblShuffle").effectivelyEnabled();
            },
            60000));
        click(c("LblShuffle"));
        // The deal label appearing after the shuffle click is the sign that a deal may begin.
        ASSERT_TRUE(advanceUntil([&] { return c("lblPlayerDeal").shown(); }, 60000));
    }

    // Deals and waits for the last card to land; gives how long the deal took.
    Millis deal() {
        // Elapsed virtual time runs from the click until the Dealing stops being busy. EXPECT
        // rather than ASSERT is used so a duration is still returned when the deal overruns 30000.
        const Millis start = clock.now();
        click(c("lblPlayerDeal"));
        EXPECT_TRUE(advanceUntil([&] { return !dealing().busy(); }, 30000, 1));
        return clock.now() - start;
    }

    // The situation after a turn in which the player played or discarded the
    // cards of these flags (1..8 hand, 9..16 teammates), with the clock running.
    void afterPlayerTurn(std::initializer_list<int> flags) {
        // Flags are indexed directly by their number, 1..16, and only ever set here, never
        // cleared. Flags set on RinkState beforehand therefore stay, which the deck-end cases rely
        // on when they call this with an empty list.
        for (int f : flags)
            r().playedFlags[static_cast<std::size_t>(f)] = true;
        // Sets what the refill checks: a refill is due, it is the player's turn, no card has been
        // played this turn and clockUnits is 100. The deck picture is made clickable so the click
        // on imgPack is delivered.
        r().refillDue = true;
        setTurnForSituation(r().turnSide, PlaySide::player);
        r().cardsPlayedThisTurn = 0;
        r().clockUnits = 100;
        c("imgPack").setVisible(true).setEnabled(true);
    }

    // Counts plays of one cue by exact name, whatever mode it was played in.
    int count(const std::string& cue) {
        int n = 0;
        for (const auto& [played, mode] : sound.played())
            if (played == cue) ++n;
        return n;
    }
};

// The position is a 1-based deck position used directly as the index into deckOrder. After a deal,
// hand slot n holds the card at position n, and later cards come from positions 33 on.
std::string codeAt(const RinkState& r, int position) {
    return std::string(codeOfKind(r.deckOrder[static_cast<std::size_t>(position)]));
}

// ---- the deal -------------------------------------------------------------------------------

TEST(Dealing, TheDealFillsTheFourRowsAndLeaves112) {
    // A fixed seed keeps the deck order, and so every code compared below, the same on each run.
    Rig rig(21);
    rig.toDealLabel();
    rig.deal();
    RinkState& r = rig.r();
    // 32 cards dealt plus the 112 the counter shows gives a deck of 144 cards. The deck-end cases
    // below work against that total.
    EXPECT_EQ(r.dealtCount, 32);
    for (int slot = 1; slot <= 32; ++slot) {
        EXPECT_EQ(r.handCodes[static_cast<std::size_t>(slot)], codeAt(r, slot)) << "slot " << slot;
        EXPECT_EQ(r.handNumbers[static_cast<std::size_t>(slot)], cardNumberOfCode(codeAt(r, slot))) << slot;
    }
    // The deck counter and its tooltip agree with the deck.
    EXPECT_EQ(rig.c("lblRemain").caption(), "112");
    EXPECT_EQ(rig.c("imgPack").toolTip(), "Restent 112");
    EXPECT_TRUE(rig.c("imgPack").enabled());
    // The player's teammates show their faces; the computer's hand has its pictures, unseen.
    EXPECT_EQ(rig.c("imgIPyrCard", 9).picture(), "card/en/" + std::to_string(r.deckOrder[17]));
    EXPECT_EQ(rig.c("imgICmpCard", 1).picture(), "card/en/" + std::to_string(r.deckOrder[9]));
    EXPECT_FALSE(rig.c("imgICmpCard", 1).visible());
    EXPECT_EQ(r.rinkShowPhase, RinkShowPhase::showOver);
    EXPECT_TRUE(r.lineupPresent[33]);
    // Eight deal sounds for 32 cards. The refill tests show two sounds for two new hand cards and
    // none for a teammate card, which fits one sound per card of the player's hand.
    EXPECT_EQ(rig.count("VskScardeal.wav"), 8);
    // The parade is over, and the pointer that clicked the deal is off "Brasser".
    EXPECT_FALSE(rig.c("ImgPatineur").visible());
    EXPECT_FALSE(rig.c("LblShuffle").visible());
    EXPECT_EQ(tokenText(rig.game.state().program.hoveredCommand), "NA");
    // Fails only if the clock has gone idle while TimerBoardz2 is still running.
    EXPECT_FALSE(rig.clock.idle() && rig.rink().timer("TimerBoardz2").running());
}

TEST(Dealing, EveryCardLandsInItsFrameAtBothSpeeds) {
    // Indexed by the bool itself: took[true] is the fast deal and took[false] the slow one.
    Millis took[2] = {0, 0};
    for (bool fast : {true, false}) {
        Rig rig(8, fast);
        rig.toDealLabel();
        took[fast] = rig.deal();
        for (int k = 1; k <= 8; ++k) {
            const Control& card = rig.c("imgIPyrCard", k);
            const Control& frame = rig.c("ImgPCards", k);
            EXPECT_TRUE(card.visible()) << k;
            EXPECT_EQ(card.left(), frame.left()) << k;
            EXPECT_EQ(card.top(), frame.top()) << k;
            // 1980 by 3495 is the size a card has once it has landed, not stretched. The flight
            // tests below grow cards towards this same width.
            EXPECT_EQ(card.width(), 1980) << k;
            EXPECT_EQ(card.height(), 3495) << k;
            EXPECT_FALSE(card.stretch()) << k;
        }
        // Frames 7 and 8 are back in line for the deal.
        EXPECT_EQ(rig.c("ImgPCards", 7).left(), 10000);
        EXPECT_FALSE(rig.rink().timer("TimerCardFlight").running());
    }
    // A brisk deal with the fast game, about twice as long for a novice.
    EXPECT_GT(took[true], 1500);
    EXPECT_LT(took[true], 3500);
    EXPECT_NEAR(double(took[false]) / double(took[true]), 2.0, 0.2);
}

// slow*2 == fast for both components means every fast step is even and the slow flight covers the
// same ground in twice as many steps. Both speeds must still reach each frame in fewer than
// flight::maxSteps steps.
TEST(Dealing, FlightStepsAreHalvedWithoutTheFastGame) {
    for (int frame = 1; frame <= 8; ++frame) {
        const flight::Step fast = flight::stepOf(frame, true);
        const flight::Step slow = flight::stepOf(frame, false);
        EXPECT_EQ(slow.across * 2, fast.across) << frame;
        EXPECT_EQ(slow.down * 2, fast.down) << frame;
        EXPECT_LT(flight::stepsFromDeck(frame, true), flight::maxSteps) << frame;
        EXPECT_LT(flight::stepsFromDeck(frame, false), flight::maxSteps) << frame;
    }
}

// Width depends only on the frame and position. Frame 1 grows in equal steps of 192, from 1020 at
// the deck position (3360,0) to the landed 1980 at (560,1600). Frame 7 lands at (10000,5490) with
// 1980.
TEST(Dealing, CardsGrowAsTheyComeNearer) {
    struct Case {
        int frame, left, top, width;
    };
    const Case cases[] = {
        {1, 3360, 0, 1020},    {1, 2300, 600, 1212}, {1, 1700, 900, 1404},   {1, 1130, 1200, 1596},
        {1, 565, 1500, 1788},  {1, 560, 1600, 1980}, {3, 3000, 900, 1020},   {3, 2500, 915, 1212},
        {3, 2300, 4575, 1980}, {7, 3360, 0, 1020},   {7, 10000, 5490, 1980},
    };
    for (const Case& c : cases)
        EXPECT_EQ(flight::sizeOnTheWay(c.frame, c.left, c.top).width, c.width)
            << c.frame << " at " << c.left << "," << c.top;
    // Frames 4..8 grow steadily on the way.
    int last = 0;
    // A frame-6 flight in ten equal moves of (464,549) goes from (3360,0) to (8000,5490). The
    // width may stay the same between moves but must never shrink.
    for (int step = 0; step <= 10; ++step) {
        const int w = flight::sizeOnTheWay(6, 3360 + step * 464, step * 549).width;
        EXPECT_GE(w, last);
        last = w;
    }
}

// ---- new cards ------------------------------------------------------------------------------

TEST(Dealing, ARefillReplacesOnlyTheFlaggedSlots) {
    // Flags 2 and 5 are hand slots and flag 11 is teammate picture 11, slot 19. New cards are
    // taken from deck positions 33, 34 and 35 in slot order, which leaves 144 - 35 = 109.
    Rig rig(34);
    rig.toDealLabel();
    rig.deal();
    RinkState& r = rig.r();
    const auto before = r.handCodes;
    rig.afterPlayerTurn({2, 5, 11});
    rig.click(rig.c("imgPack"));
    ASSERT_TRUE(rig.advanceUntil([&] { return !rig.dealing().busy(); }, 10000, 1));
    EXPECT_EQ(r.dealtCount, 35);
    EXPECT_EQ(r.handCodes[2], codeAt(r, 33));
    EXPECT_EQ(r.handCodes[5], codeAt(r, 34));
    EXPECT_EQ(r.handCodes[19], codeAt(r, 35)); // teammate picture 11 is slot 19
    for (int slot = 1; slot <= 32; ++slot) {
        if (slot != 2 && slot != 5 && slot != 19) {
            EXPECT_EQ(r.handCodes[static_cast<std::size_t>(slot)], before[static_cast<std::size_t>(slot)])
                << slot;
        }
    }
    // The refill clears every one of the 16 flags and refillDue, not only those it served.
    for (int f = 1; f <= 16; ++f)
        EXPECT_FALSE(r.playedFlags[static_cast<std::size_t>(f)]) << f;
    EXPECT_FALSE(r.refillDue);
    EXPECT_EQ(rig.c("lblRemain").caption(), "109");
    EXPECT_EQ(rig.c("imgPack").toolTip(), "Restent 109");
    // Only the two hand cards add a deal sound; the teammate card adds none.
    EXPECT_EQ(rig.count("VskScardeal.wav"), 8 + 2);

    // The two new hand cards turn face up in their frames, then may be clicked.
    ASSERT_TRUE(rig.advanceUntil([&] { return !rig.rink().timer("TimerShrnkNewCrds").running(); }, 5000));
    for (int k : {2, 5}) {
        const Control& card = rig.c("imgIPyrCard", k);
        // kindOfCode turns the hand code back into the picture number, so the face shown must
        // match the code now held in that slot.
        EXPECT_EQ(card.picture(),
                  "card/en/" + std::to_string(kindOfCode(r.handCodes[static_cast<std::size_t>(k)])));
        EXPECT_EQ(card.height(), 3495);
        EXPECT_EQ(card.top(), rig.c("ImgPCards", k).top());
        EXPECT_TRUE(card.enabled());
    }
    // A teammate has said something about it.
    EXPECT_FALSE(r.cardTipText.empty());
}

// Flag 12 is teammate picture 12, slot 20. With no hand slot to fill, the refill finishes inside
// the click: no flight, no deal sound, and deck position 33 goes straight to slot 20.
TEST(Dealing, ATeammateSlotTakesItsCardWithoutAFlight) {
    Rig rig(55);
    rig.toDealLabel();
    rig.deal();
    RinkState& r = rig.r();
    rig.afterPlayerTurn({12});
    const int dealSounds = rig.count("VskScardeal.wav");
    rig.click(rig.c("imgPack"));
    // At once, within the click: no card in the air.
    EXPECT_FALSE(rig.dealing().busy());
    EXPECT_FALSE(rig.rink().timer("TimerCardFlight").running());
    EXPECT_EQ(r.dealtCount, 33);
    EXPECT_EQ(r.handCodes[20], codeAt(r, 33));
    EXPECT_EQ(rig.c("imgIPyrCard", 12).picture(), "card/en/" + std::to_string(r.deckOrder[33]));
    EXPECT_EQ(rig.count("VskScardeal.wav"), dealSounds);
    EXPECT_FALSE(r.refillDue);
}

// Each case starts from a real deal, then overrides dealtCount and flags. Both 142 and 141 dealt
// with three cards due end the period with nothing dealt. 141 with two cards due deals both,
// reaching 143.
TEST(Dealing, TheDeckEndEndsThePeriod) {
    struct Case {
        const char* what;
        int dealt;
        std::vector<int> flags;
        bool ends;
        int dealtAfter;
    };
    const Case cases[] = {
        {"three cards played with 142 dealt", 142, {1, 2, 3}, true, 142},
        {"a teammate's card counts too", 141, {1, 2, 9}, true, 141},
        {"two cards with 141 dealt still come", 141, {4, 6}, false, 143},
    };
    for (const Case& c : cases) {
        Rig rig(77);
        rig.toDealLabel();
        rig.deal();
        RinkState& r = rig.r();
        r.dealtCount = c.dealt;
        for (int f : c.flags)
            r.playedFlags[static_cast<std::size_t>(f)] = true;
        // The empty list sets no flags of its own; the case's flags were set just above and this
        // helper never clears them.
        rig.afterPlayerTurn({});
        const auto before = r.handCodes;
        rig.click(rig.c("imgPack"));
        // The result is not checked; the expectations below decide each case.
        rig.advanceUntil([&] { return !rig.dealing().busy(); }, 10000, 1);
        EXPECT_EQ(rig.p().periodOver, c.ends) << c.what;
        EXPECT_EQ(r.dealtCount, c.dealtAfter) << c.what;
        // An ending period deals nothing: the hand is unchanged, while the flags and refillDue are
        // still cleared and both labels show the end.
        if (c.ends) {
            EXPECT_EQ(rig.c("LblIceAdv").caption(), "La PÉRIODE est Terminée") << c.what;
            EXPECT_TRUE(rig.c("LblIceAdv").visible()) << c.what;
            EXPECT_EQ(rig.c("LblIceAdv").font().size, 14) << c.what;
            EXPECT_EQ(r.handCodes, before) << c.what;
            for (int f = 1; f <= 16; ++f)
                EXPECT_FALSE(r.playedFlags[static_cast<std::size_t>(f)]) << c.what;
            EXPECT_FALSE(r.refillDue) << c.what;
            EXPECT_EQ(rig.c("LblPeriodOver").caption(), "PARTIE TERMINÉE") << c.what;
        }
    }
}

// With cardsPlayed 0, clockUnits 120 gives the shuffle message and 100 gives "Utilisez", shown
// with VskOpsNext and FrameNextOps. One or two cards played give the "Autre carte" message. The
// deck and label differ only in BRASSEZ and BRASSER.
TEST(Dealing, NoNewCardsWhenNoneAreDue) {
    struct Case {
        const char* what;
        bool fromDeck;
        int cardsPlayed;
        int clockUnits;
        std::string_view message;
    };
    const Case cases[] = {
        {"deck before the first card", true, 0, 120,
         "pas de nouvelles cartes... BRASSEZ le paquet pour débuter la période"},
        {"label before the first card", false, 0, 120,
         "pas de nouvelles cartes... BRASSER le paquet pour débuter la période"},
        {"deck with nothing played and nothing due", true, 0, 100,
         "pas de nouvelles cartes... Utilisez une de ceux-là... ou Jeters-en une"},
        {"deck after a card", true, 1, 100,
         "pas de nouvelles cartes... Servez-vous d'une Autre carte ou de l'ÉQUIPIER..."},
        {"label after two cards", false, 2, 100,
         "pas de nouvelles cartes... Servez-vous d'une Autre carte ou de l'ÉQUIPIER..."},
    };
    for (const Case& c : cases) {
        Rig rig(12);
        rig.toDealLabel();
        rig.deal();
        RinkState& r = rig.r();
        setTurnForSituation(r.turnSide, PlaySide::player);
        r.cardsPlayedThisTurn = c.cardsPlayed;
        r.clockUnits = c.clockUnits;
        r.refillDue = false;
        const auto before = r.handCodes;
        // Whichever control is clicked is forced visible and enabled so the click is delivered
        // even where the rink would hide it.
        Control& target = c.fromDeck ? rig.c("imgPack") : rig.c("LblNewCards");
        target.setVisible(true).setEnabled(true);
        // Clearing the sounds makes the VskOpsNext count below cover this click alone.
        rig.sound.clear();
        rig.click(target);
        EXPECT_EQ(rig.c("LblPeriodOver").caption(), c.message) << c.what;
        EXPECT_TRUE(rig.c("LblPeriodOver").visible()) << c.what;
        EXPECT_EQ(r.dealtCount, 32) << c.what;
        EXPECT_EQ(r.handCodes, before) << c.what;
        if (c.message.find("Utilisez") != std::string_view::npos) {
            EXPECT_EQ(rig.count("VskOpsNext.wav"), 1);
            EXPECT_TRUE(rig.c("FrameNextOps").visible());
        }
        // The message timer takes it down.
        EXPECT_TRUE(rig.advanceUntil([&] { return !rig.c("LblPeriodOver").visible(); }, 5000)) << c.what;
    }
}

TEST(Dealing, ThePlayerIsOfferedNewCards) {
    Rig rig(4);
    rig.toDealLabel();
    rig.deal();
    rig.afterPlayerTurn({3});
    // The deck is disabled first so the check below shows that the offer itself enables it again.
    rig.c("imgPack").setEnabled(false);
    rig.game.callProcedure("OfferNewCards");
    EXPECT_EQ(rig.c("LblPeriodOver").caption(), "prends de nouvelles cartes, JOUEUR VOX ");
    Control& label = rig.c("LblNewCards");
    EXPECT_TRUE(label.shown());
    EXPECT_TRUE(label.enabled());
    EXPECT_EQ(label.caption(), " CARTES NEUVES");
    EXPECT_EQ(label.toolTip(), "Prendre Cartes");
    EXPECT_TRUE(rig.c("imgPack").enabled());
    // While new cards are offered, hand card 1 is disabled: the player takes the cards before
    // playing.
    EXPECT_FALSE(rig.c("imgIPyrCard", 1).enabled());
    // Taking them by the label.
    rig.click(label);
    // Only flag 3 was set, so taking the cards deals exactly one, 32 to 33, and the label goes
    // away.
    ASSERT_TRUE(rig.advanceUntil([&] { return !rig.dealing().busy(); }, 10000, 1));
    EXPECT_EQ(rig.r().dealtCount, 33);
    EXPECT_FALSE(rig.r().refillDue);
    EXPECT_FALSE(label.visible());
}

TEST(Dealing, NewCardsAreNotOfferedAgainWhileTheyAreComing) {
    Rig rig(4);
    rig.toDealLabel();
    rig.deal();
    rig.afterPlayerTurn({3});
    rig.game.callProcedure("OfferNewCards");
    rig.click(rig.c("LblNewCards"));
    ASSERT_TRUE(rig.dealing().busy());
    // The turn comes round again before the card has landed (a discard's step).
    rig.game.callProcedure("OfferNewCards");
    EXPECT_FALSE(rig.c("LblNewCards").visible());
    ASSERT_TRUE(rig.advanceUntil([&] { return !rig.dealing().busy(); }, 10000, 1));
    EXPECT_FALSE(rig.r().refillDue);
    EXPECT_FALSE(rig.c("LblNewCards").visible()) << "a label left on the rink would take nothing";
}

TEST(Dealing, ANewCardTurningOverDoesNotGiveBackAHandTakenAwayMeanwhile) {
    for (const bool periodEnds : {false, true}) {
        SCOPED_TRACE(periodEnds ? "the period ends as the card turns" : "the card turns on the player's turn");
        Rig rig(4);
        rig.toDealLabel();
        rig.deal();
        rig.afterPlayerTurn({3});
        rig.game.callProcedure("OfferNewCards");
        rig.click(rig.c("LblNewCards"));
        Timer& turning = rig.rink().timer("TimerShrnkNewCrds");
        // Waits for TimerShrnkNewCrds to be enabled, that is, for the card to start turning over,
        // before changing the hand.
        ASSERT_TRUE(rig.advanceUntil([&] { return turning.enabled(); }, 10000, 1));
        // The hand is the player's while the card turns; then, perhaps, the period ends.
        for (int k = 1; k <= 8; ++k)
            rig.c("imgIPyrCard", k).setEnabled(true);
        if (periodEnds) rig.game.callProcedure("EndPeriod");
        // The test runs both ways with the same seed. The cards stay enabled after the turn only
        // when EndPeriod did not run while the card was turning.
        ASSERT_TRUE(rig.advanceUntil([&] { return !turning.enabled(); }, 10000, 1));
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(rig.c("imgIPyrCard", k).enabled(), !periodEnds) << "card " << k;
    }
}

// ---- what a teammate calls out --------------------------------------------------------------

TEST(CallOut, AnOrdinaryRemarkNeverFollowsItself) {
    // c is moved on by one when it repeats the number remembered last. The goal
    // remarks (all remembered as 30) and the remarks on a check (as 12) share
    // their number, so only the ordinary remarks 1..27 are told apart.
    Random random(3);
    // in.previous carries the number remembered on the last draw. 0 counts as forgotten, so the
    // draw after it is never moved on.
    CallOutInput in;
    int repeatsOfThirty = 0;
    for (int i = 0; i < 3000; ++i) {
        const CallOut said = drawCallOut(random, in);
        EXPECT_FALSE(said.text.empty());
        // Numbers other than 30 must be 0 or differ from the previous one. 30 after 30 is allowed
        // and counted, and the final check wants at least one such repeat in the 3000 draws.
        if (said.remembered != 30) {
            EXPECT_TRUE(said.remembered == 0 || said.remembered != in.previous) << i;
        } else if (in.previous == 30) {
            ++repeatsOfThirty;
        }
        // Every draw, whatever its number, must carry one of the two goal styles.
        EXPECT_TRUE(said.goalStyle == goalStylePGM || said.goalStyle == goalStyleTMM);
        in.previous = said.remembered;
    }
    // After a goal remark, 30 is moved on to 1, yet 28 and 29 still give one.
    EXPECT_GT(repeatsOfThirty, 0);
}

// callOutFor(c, style, input) gives the text and the number to remember. The check input remembers
// 1 and 23 as 12 but 2 as itself. 28 to 30 all remember 30, while goalsOwn, goalsWithTeammate and
// refereeVariant change their text.
TEST(CallOut, RemarksByNumber) {
    struct Case {
        int c;
        std::string_view style;
        CallOutInput in;
        std::string_view text;
        int remembered;
    };
    CallOutInput check;
    check.computerCheck = true;
    CallOutInput twoOwnGoals;
    twoOwnGoals.goalsOwn = 2;
    CallOutInput hatTrick;
    hatTrick.goalsWithTeammate = 4;
    hatTrick.refereeVariant = 2;
    CallOutInput variant2;
    variant2.refereeVariant = 2;
    const Case cases[] = {
        {1, "PGM", {}, "Écoute bien", 1},
        {17, "PGM", {}, " # ! # ! # ouch", 0}, // forgotten: the next draw is never moved on
        {27, "TMM", {}, "J'tomberai dessus", 27},
        {1, "PGM", check, "Coup Solide !", 12},
        {23, "PGM", check, "perdu son casque !", 12},
        {2, "PGM", check, "   PAR   ICI", 2},
        {28, "PGM", {}, " Prépares ton But", 30},
        {29, "PGM", variant2, "  TU Compteras", 30},
        {30, "PGM", twoOwnGoals, " T'as déjà deux Buts", 30},
        {28, "TMM", twoOwnGoals, "Où  est mon But?", 30},
        {30, "TMM", hatTrick, " Tour du Chapeau", 30},
    };
    for (const Case& c : cases) {
        const CallOut said = callOutFor(c.c, c.style, c.in);
        EXPECT_EQ(said.text, c.text) << c.c;
        EXPECT_EQ(said.remembered, c.remembered) << c.c;
    }
}

} // namespace
} // namespace rondor

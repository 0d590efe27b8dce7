// The computer at play on a running rink: its thinking time, its steps, the
// card it answers with and the bookkeeping of a played card, its refill and
// the deck's end, the card slide, and a turn that always ends with the
// computer ready for its next one.

#include "core/lifecycle.h"
#include "core/window_names.h"
#include "opponent/computer_pacing.h"
#include "rink_play_fixture.h"
#include "typed_words.h"

namespace rondor::testing {
namespace {

using namespace cards;

class ComputerTurn : public RinkPlay {
  protected:
    ComputerTeam& team() { return rink->computer().team(); }
    Timer& thinking() { return rink->timer("TimerCompSlow"); }
    Timer& slide() { return rink->timer("TimerSzeCrdA"); }

    // The computer's hand (slots 9..16) and teammates' row (25..32), by code;
    // "" leaves a position empty (66).
    void computerRows(const std::array<std::string_view, 8>& hand,
                      const std::array<std::string_view, 8>& mates) {
        for (int p = 1; p <= 8; ++p) {
            const auto put = [&](int slot, std::string_view code, int picture) {
                r().handCodes[static_cast<std::size_t>(slot)] = std::string(code);
                r().handNumbers[static_cast<std::size_t>(slot)] =
                    code.empty() ? playedSlotMark : cardNumberOfCode(code);
                rink->control("imgICmpCard", picture)
                    .setPicture(code.empty() ? "" : "card/en/" + std::to_string(kindOfCode(code)));
            };
            put(p + 8, hand[static_cast<std::size_t>(p - 1)], p);
            put(p + 24, mates[static_cast<std::size_t>(p - 1)], p + 8);
        }
    }

    // The computer is in the middle of a step with these options built.
    void computerStep(const std::vector<int>& entries) {
        setTurnForSituation(r().turnSide, PlaySide::computer);
        r().computerTurnArmed = true;
        r().computerStepStarted = true;
        r().computerPlayState = ComputerPlayState::waiting;
        offer(entries);
    }

    // The player's card just resolved in the neutral zone.
    void afterPlayersCard(std::string_view code) {
        r().playedCardCode = std::string(code);
        r().playedCardNumber = static_cast<std::int16_t>(cardNumberOfCode(code));
        r().playedCardSide = PlaySide::player;
        r().lastPlaySide = PlaySide::player;
        r().previousCardCode = "FO";
        r().puckZone = PuckZone::neutral;
        r().puckPlace = PuckPlace::neutral;
        r().resolutionCase = typed<ResolutionCase>("NtrZoneB");
        r().faceOffPhase = typed<ResolutionCase>("NtrZoneB");
    }
};

// ---- a played card ---------------------------------------------------------------------------------

TEST_F(ComputerTurn, ItsOnlyLegalCardIsPlayedWithTheBookkeepingOfAPlayedCard) {
    afterPlayersCard("NZ");
    computerRows({"SLP", "WS", "", "CHK", "BS", "", "", ""}, {"", "", "", "", "", "", "", ""});
    computerStep({CHK});
    team().ComputerAnswer();

    EXPECT_EQ(r().handNumbers[12], playedSlotMark);
    EXPECT_TRUE(r().computerSlotUsed[4]);
    EXPECT_EQ(r().playedCardCode, "CHK");
    EXPECT_EQ(r().previousCardCode, "NZ");
    EXPECT_EQ(r().playedCardNumber, CHK);
    EXPECT_EQ(r().playedCardSide, PlaySide::computer);
    EXPECT_EQ(r().lastPlaySide, PlaySide::computer) << "the card was resolved";
    EXPECT_EQ(r().cardsPlayedThisTurn, 1);
    EXPECT_EQ(r().computerCardsPlayed, 1);
    EXPECT_EQ(r().playerCardsPlayed, 0);
    EXPECT_EQ(r().cardsToSlide, 1);
    EXPECT_TRUE(r().computerActed);
    EXPECT_FALSE(r().computerCardChosen);
    EXPECT_EQ(r().computerLastDiscardCode, tokens::na);
    EXPECT_TRUE(rink->control("PixScrCom").visible());
    EXPECT_EQ(rink->control("ImgScrCom").picture(), "card/en/" + std::to_string(kindOfCode("CHK")));
    EXPECT_EQ(rink->control("imgICmpCard", 4).picture(), rink->control("imgBack").picture());
    EXPECT_EQ(rink->control("PixScrCom").toolTip(),
              p().computerTeamName + " " + std::string(frenchCaption(kindOfCode("CHK"))));
}

// The same interception, from the hand and from the teammates' row: a card
// from the hand leaves the turn to the computer, which thinks about its next
// card; one from the teammates' row ends the turn once its step is over.
TEST_F(ComputerTurn, TheTeammatesRowAnswersWhenTheHandCannotAndEndsTheTurn) {
    struct Case {
        const char* what;
        std::array<std::string_view, 8> hand, mates;
        int slot, position; // its hand slot; its used position (the teammates' row from 9)
        bool turnPasses;
    };
    const Case cases[] = {
        {"the hand holds the card", {"SLP", "", "", "ITCP", "", "", "", ""}, {"", "", "", "", "", "", "", ""}, 12, 4,
         false},
        {"only the teammates hold it", {"SLP", "", "", "", "", "", "", ""}, {"", "", "", "ITCP", "", "", "", ""}, 28,
         12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        afterPlayersCard("PSS");
        computerRows(c.hand, c.mates);
        computerStep({ITCP});
        team().ComputerAnswer();
        EXPECT_EQ(r().handNumbers[static_cast<std::size_t>(c.slot)], playedSlotMark);
        EXPECT_TRUE(r().computerSlotUsed[static_cast<std::size_t>(c.position)]);
        EXPECT_EQ(r().playedCardCode, "ITCP");
        // The card's step runs to its end (its path, if it shows one).
        for (int waited = 0; r().computerStepStarted && waited < 60000; waited += 100)
            clock.advance(100);
        ASSERT_FALSE(r().computerStepStarted) << "the card's step never ended";
        EXPECT_EQ(r().turnSide, c.turnPasses ? PlaySide::player : PlaySide::computer);
        EXPECT_EQ(r().cardsPlayedThisTurn, c.turnPasses ? 0 : 1);
        if (c.turnPasses) {
            EXPECT_FALSE(r().computerTurnArmed) << "the computer is not still on its turn";
            EXPECT_FALSE(thinking().enabled()) << "the computer does not think about another card";
        } else {
            EXPECT_TRUE(thinking().enabled()) << "the computer thinks about its next card";
        }
    }
}

TEST_F(ComputerTurn, TheTeamsPriorityComesBeforeTheRandomPick) {
    // "Railleurs Rusé" in period 1: a possible penalty first, before its check.
    p().computerTeamName = std::string(tokens::RailleursRuse);
    afterPlayersCard("CHK");
    computerRows({"CHK", "PTYRGH", "RCVR", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""});
    computerStep({CHK, PTYRGH, RCVR});
    team().ComputerAnswer();
    EXPECT_EQ(r().playedCardCode, "PTYRGH");
    EXPECT_EQ(r().handNumbers[10], playedSlotMark);
}

TEST_F(ComputerTurn, ADumpInIsPlayedRatherThanARecovery) {
    afterPlayersCard("MP");
    computerRows({"RCVR", "DNZ", "", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""});
    computerStep({RCVR, DNZ});
    team().ComputerAnswer();
    EXPECT_EQ(r().playedCardCode, "DNZ");
}

TEST_F(ComputerTurn, APeriodCardWhoseRuleHoldsEndsThePeriod) {
    p().computerDiscards = 15; // "Essoreurs" in period 1: more than 14
    afterPlayersCard("PSS");
    computerRows({"ITCP", "PRD", "", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""});
    computerStep({ITCP});
    team().ComputerAnswer();
    EXPECT_TRUE(p().periodOver);
    EXPECT_EQ(r().handNumbers[9], ITCP) << "the period ends instead of the answer";
}

TEST_F(ComputerTurn, WithNoLegalCardAfterACardTheTurnEndsReadyForTheNext) {
    afterPlayersCard("PSS");
    computerRows({"SLP", "", "", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""});
    computerStep({ITCP});
    r().cardsPlayedThisTurn = 1;
    r().computerPlayState = ComputerPlayState::choosing;
    team().ComputerChooseCard();
    EXPECT_EQ(r().turnSide, PlaySide::player);
    EXPECT_FALSE(r().computerStepStarted)
        << "a step left started would keep the computer's next turn from starting";
    EXPECT_FALSE(r().computerTurnArmed);
    EXPECT_EQ(r().computerPlayState, ComputerPlayState::waiting);
    EXPECT_EQ(r().cardsPlayedThisTurn, 0);
}

TEST_F(ComputerTurn, ACardThatShowsNoPathStillLeavesTheComputersStepOver) {
    struct Case {
        const char* what;
        std::string_view card;
        int cardsBefore;
        bool turnPasses;
    };
    const Case cases[] = {
        {"its third card, a wrap-around", "WA", 2, true},
        {"its penalty shot, once flashed", "PST", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        afterPlayersCard("BRK");
        computerRows({c.card, "", "", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""});
        computerStep({cardNumberOfCode(c.card)});
        r().cardsPlayedThisTurn = static_cast<std::int8_t>(c.cardsBefore);
        team().ComputerAnswer();
        ASSERT_EQ(r().handNumbers[9], playedSlotMark);
        // The penalty shot flashes eleven times first.
        if (c.card == "PST") {
            EXPECT_TRUE(r().computerStepStarted) << "its step lasts while the shot flashes";
            clock.advance(11 * 700 + 100);
            EXPECT_EQ(r().pathStep, 30);
            EXPECT_TRUE(played("VskPSTxxx.wav"));
        }
        EXPECT_FALSE(r().computerStepStarted);
        EXPECT_EQ(r().turnSide, c.turnPasses ? PlaySide::player : PlaySide::computer);
        // Either the player has the turn, or the computer thinks about its next card.
        if (!c.turnPasses) {
            EXPECT_TRUE(thinking().enabled());
        }
    }
}

TEST_F(ComputerTurn, ATwoCardPlanPlaysTheFirstCardAndKeepsTheFollowUpForTheNextStep) {
    afterPlayersCard("PSS");
    // Legal: the slap shot (1) and the break-away (3); the goal card in 5 follows the shot.
    computerRows({"SLP", "FO", "BRK", "", "SCRS", "", "", ""}, {"", "", "", "", "", "", "", ""});
    computerStep({SLP, BRK});
    r().computerPlayState = ComputerPlayState::choosing;
    team().ComputerChooseCard();
    EXPECT_EQ(r().playedCardCode, "SLP");
    EXPECT_EQ(r().followUpSlot, 5);
}

// ---- the thinking time ------------------------------------------------------------------------------

TEST_F(ComputerTurn, ItsFirstCardComesNoSoonerThanTwoSecondsAfterThePromptAndNoLaterThanFour) {
    for (std::uint64_t s : {seed, seed + 1, seed + 2, seed + 3}) {
        restart();
        random.seed(s);
        p().fastGame = false;
        afterPlayersCard("NZ");
        computerRows({"CHK", "", "", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""});
        setTurnForSituation(r().turnSide, PlaySide::computer);
        r().cardsPlayedThisTurn = 0;
        r().optionsReady = 0;
        turn().HandOverTurn();
        ASSERT_TRUE(thinking().enabled());
        clock.advance(1999);
        EXPECT_EQ(r().handNumbers[9], CHK) << "seed " << s;
        clock.advance(2001);
        EXPECT_EQ(r().handNumbers[9], playedSlotMark) << "seed " << s;
    }
}

TEST_F(ComputerTurn, ItWaitsWhileThePointerRestsOnTheShuffleButtonAndPlaysOnceItLeaves) {
    afterPlayersCard("NZ");
    computerRows({"CHK", "", "", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""});
    p().hoveredCommand = HoveredCommand::shuffle;
    rink->control("LblShuffle").setVisible(true);
    setTurnForSituation(r().turnSide, PlaySide::computer);
    r().cardsPlayedThisTurn = 0;
    r().optionsReady = 0;
    turn().HandOverTurn();
    EXPECT_FALSE(r().computerTurnArmed);
    clock.advance(10000);
    EXPECT_EQ(r().handNumbers[9], CHK);
    // The button leaves the rink (or the pointer the button): the turn goes on.
    rink->control("LblShuffle").setVisible(false);
    clock.advance(1000);
    EXPECT_TRUE(r().computerTurnArmed);
    clock.advance(4000);
    EXPECT_EQ(r().handNumbers[9], playedSlotMark);
}

TEST_F(ComputerTurn, AfterItsOwnPenaltyShotItWaitsFiveTicks) {
    setTurnForSituation(r().turnSide, PlaySide::computer);
    r().playedCardNumber = PST;
    r().playedCardSide = PlaySide::computer;
    r().computerTurnArmed = true;
    r().cardsPlayedThisTurn = 1;
    rink->computer().PromptComputerTurn();
    for (int tick = 1; tick <= 4; ++tick) {
        clock.advance(tick == 1 ? 1000 : 1000);
        EXPECT_EQ(r().pacingTarget, 5);
        EXPECT_EQ(r().pacingTicks, tick);
    }
    clock.advance(1000);
    EXPECT_EQ(r().pacingTarget, 0) << "the fifth tick starts the step";
    EXPECT_FALSE(thinking().enabled());
}

TEST_F(ComputerTurn, ItsFirstStepBuildsItsOwnOptionsOverThoseLeftForThePlayer) {
    // The player's list is still on the table and the computer must take
    // cards first: its refill step then builds its answer to the player's rush.
    afterPlayersCard("NZ");
    computerRows({"CHK", "", "", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""});
    offer({PSS}); // the player's own follow-up, built before the turn passed
    r().computerActed = true;
    setTurnForSituation(r().turnSide, PlaySide::computer);
    r().cardsPlayedThisTurn = 0;
    turn().HandOverTurn();
    clock.advance(1500 + 2 * 1000);
    EXPECT_EQ(r().handNumbers[9], playedSlotMark) << "the computer answered the rush";
    EXPECT_EQ(r().playedCardCode, "CHK");
}

// ---- the refill and the deck's end ------------------------------------------------------------------

TEST_F(ComputerTurn, TheRefillFillsTheUsedPositionsFromTheDeck) {
    for (int i = 1; i <= deckSize; ++i)
        r().deckOrder[static_cast<std::size_t>(i)] = 1 + (i % 33);
    r().dealtCount = 100;
    r().computerSlotUsed[2] = true;  // hand slot 10
    r().computerSlotUsed[11] = true; // teammates' slot 27
    r().computerRefillDue = true;
    setTurnForSituation(r().turnSide, PlaySide::computer);
    r().computerTurnArmed = true;
    r().lastPlaySide = PlaySide::player;
    team().ComputerRefill();
    EXPECT_EQ(r().dealtCount, 102);
    EXPECT_EQ(r().handCodes[10], codeOfKind(r().deckOrder[101]));
    EXPECT_EQ(r().handCodes[27], codeOfKind(r().deckOrder[102]));
    EXPECT_FALSE(r().computerSlotUsed[2]);
    EXPECT_FALSE(r().computerSlotUsed[11]);
    EXPECT_FALSE(r().computerRefillDue);
    EXPECT_EQ(rink->control("lblRemain").caption(), "42");
}

TEST_F(ComputerTurn, TheDeckEndCountsThePositionsToFillAndEndsThePeriod) {
    struct Case {
        int dealt;
        int used;
        bool ends;
    };
    // 142 + 2 > 143 ends the period; 141 + 2 does not; 142 + 1 does not.
    for (const Case& c : {Case{142, 2, true}, Case{141, 2, false}, Case{142, 1, false}, Case{143, 1, true}}) {
        restart();
        for (int i = 1; i <= deckSize; ++i)
            r().deckOrder[static_cast<std::size_t>(i)] = 7;
        r().dealtCount = c.dealt;
        r().computerRefillNeed = 0; // what the last animation showed no longer decides
        for (int k = 1; k <= c.used; ++k)
            r().computerSlotUsed[static_cast<std::size_t>(k)] = true;
        r().computerRefillDue = true;
        setTurnForSituation(r().turnSide, PlaySide::computer);
        r().computerTurnArmed = true;
        r().lastPlaySide = PlaySide::player;
        team().ComputerRefill();
        EXPECT_EQ(p().periodOver, c.ends) << c.dealt << " + " << c.used;
        EXPECT_LE(r().dealtCount, deckSize);
        EXPECT_EQ(r().dealtCount, c.ends ? c.dealt : c.dealt + c.used);
    }
}

// ---- the card slide ----------------------------------------------------------------------------------

TEST_F(ComputerTurn, TheCardSlideEndsAndTheComputerIsPromptedForItsFirstCard) {
    setTurnForSituation(r().turnSide, PlaySide::computer);
    r().cardsPlayedThisTurn = 0;
    r().cardsToSlide = 3;
    r().computerActed = true;
    turn().HandOverTurn();
    ASSERT_TRUE(slide().enabled());
    Control& first = rink->control("ImgComcrds");
    Control& second = rink->control("ImgComcrds2");
    int ms = 0;
    bool bothOnTheirWay = false;
    double lastLeft = 3360;
    for (; ms < 5000 && slide().enabled(); ms += 100) {
        clock.advance(100);
        bothOnTheirWay |= first.visible() && second.visible();
        if (first.visible()) {
            EXPECT_EQ(first.picture(), rink->control("imgBack").picture()) << "face down";
            lastLeft = first.left();
        }
    }
    EXPECT_TRUE(bothOnTheirWay) << "three cards: two card backs slide at once for a while";
    EXPECT_LT(lastLeft, 3360.0);
    for (const Control* back : {&first, &second}) {
        EXPECT_FALSE(back->visible());
        EXPECT_EQ(back->left(), 3360);
    }
    EXPECT_FALSE(slide().enabled());
    EXPECT_GE(ms, 400 + 7 * 100) << "three cards take a while to slide";
    EXPECT_EQ(r().computerRefillNeed, 3);
    EXPECT_EQ(r().cardsToSlide, 0);
    // The prompt that followed armed the computer's turn and its refill.
    EXPECT_FALSE(r().computerActed);
    EXPECT_TRUE(r().computerTurnArmed);
    EXPECT_TRUE(thinking().enabled());
}

TEST_F(ComputerTurn, WhenThePlayerGivesThePlayAwayTheComputersCardsSlideFirst) {
    deal({"FO", "FO", "FO", "FO", "FO", "FO", "FO", "FO"});
    afterPlayersCard("PSS");
    r().cardsPlayedThisTurn = 1;
    r().cardsToSlide = 2; // the computer played two cards in its last turn
    play().EndPlayerTurn();
    EXPECT_EQ(r().computerRefill.order, RefillOrder::playerCard);
    ASSERT_TRUE(slide().enabled()) << "nothing else would start the slide";
    for (int ms = 0; ms < 5000 && slide().enabled(); ms += 100)
        clock.advance(100);
    EXPECT_FALSE(slide().enabled());
    EXPECT_EQ(r().cardsToSlide, 0);
    EXPECT_EQ(r().turnSide, PlaySide::computer);
}

TEST_F(ComputerTurn, APeriodThatEndsWhileTheComputersCardsSlideInStillReachesTheIntermission) {
    deal({"FO", "FO", "FO", "FO", "FO", "FO", "FO", "FO"});
    afterPlayersCard("PSS");
    r().cardsPlayedThisTurn = 1;
    r().cardsToSlide = 2;
    play().EndPlayerTurn();
    ASSERT_TRUE(slide().enabled());
    // The period ends (its card, or the deck) before the cards are in.
    ctx().lifecycle().EndPeriod();
    const auto intermissionOpen = [&] {
        const Window* w = platform.find(window_names::intermission);
        return w && w->visible();
    };
    for (int ms = 0; ms < 30000 && !intermissionOpen(); ms += 100)
        clock.advance(100);
    EXPECT_TRUE(intermissionOpen());
    EXPECT_FALSE(thinking().enabled()) << "nobody plays once the period is over";
}

// ---- whole turns ---------------------------------------------------------------------------------------

TEST_F(ComputerTurn, OverManyTurnsTheComputerAlwaysHandsThePlayBack) {
    // The player faces off and gives the play away; the computer, with real
    // rows, answers and plays its turn; each time the turn comes back to the
    // player (or a goal's show runs), and the computer is ready for the next.
    const std::array<std::string_view, 8> rowA{"CHK", "PSS", "NZ", "OZ", "WS", "RCVR", "DOZ", "ITCP"};
    const std::array<std::string_view, 8> rowB{"FO", "SLP", "BS", "MP", "DNZ", "HP", "SVE", "OOR"};
    int played = 0;
    for (std::uint64_t s = seed; s < seed + 12; ++s) {
        restart();
        random.seed(s);
        openingFaceOff();
        deal({"FO", "FO", "FO", "FO", "FO", "FO", "FO", "FO"});
        computerRows(rowA, rowB);
        doubleClick(1);
        clock.advance(8000);
        play().EndPlayerTurn();
        bool back = false;
        for (int t = 0; t < 120 && !back; ++t) {
            clock.advance(500);
            back = r().turnSide == PlaySide::player || r().turnSide == PlaySide::playerScored ||
                   r().turnSide == PlaySide::computerScored;
        }
        EXPECT_TRUE(back) << "seed " << s << ": the computer kept the turn";
        EXPECT_FALSE(r().computerStepStarted && r().turnSide == PlaySide::player) << "seed " << s;
        for (int k = 1; k <= 16; ++k)
            if (r().computerSlotUsed[static_cast<std::size_t>(k)]) ++played;
    }
    EXPECT_GT(played, 0) << "the computer never played a card";
}

} // namespace
} // namespace rondor::testing

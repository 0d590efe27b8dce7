// The player's two questions: the discard ("  DÉBARRAS  ") and the period card
// ("  PÉRIODE fin "), asked and answered by clicks as a person gives them.

#include "rink_play_fixture.h"

#include "core/discards.h"
#include "core/lifecycle.h"
#include "core/shuffle.h"
#include "core/window_names.h"

using namespace rondor;
using rondor::testing::RinkPlay;

namespace {

constexpr std::array<std::string_view, 8> hand{"CHK", "PSS", "OZ", "WS", "ITCP", "PRD", "DOZ", "SLP"};

class YesNoQuestionsTest : public RinkPlay {
  protected:
    void SetUp() override {
        RinkPlay::SetUp();
        p().playerScore = 0;
        p().computerScore = 0;
        deal(hand);
        // Only the face-off could be played: the hand holds none.
        offer({17});
        r().stallLimit = 8;
        r().clockUnits = 120;
        r().dealtCount = 32;
        r().playedCardCode = "SVE";
        r().playedCardSide = PlaySide::computer;
    }
    Control& c(const std::string& name, int index = -1) { return rink->control(name, index); }
    void rightClick(int slot) {
        const Rect at = card(slot).absoluteRect();
        platform.pointerDown(*rink, at.left + 300, at.top + 300, 2);
        platform.pointerUp(*rink, at.left + 300, at.top + 300, 2);
    }
    // Clicks an answer once no no-stop cue holds the input any more.
    void answer(const char* name) {
        clock.advance(5000);
        ASSERT_EQ(platform.click(c(name)), InputResult::Delivered) << name;
    }
    Window* intermission() { return platform.find(window_names::intermission); }
};

// ---- the discard ---------------------------------------------------------------------------

TEST_F(YesNoQuestionsTest, ARightClickBeforePlayingAsksWhetherToDiscardTheCard) {
    rightClick(4);

    EXPECT_TRUE(c("FrameDiscard").visible());
    EXPECT_EQ(c("FrameDiscard").caption(), "  DÉBARRAS  ");
    EXPECT_EQ(c("LblDiscard").caption(), " êtes-vous absolument certain ?");
    EXPECT_EQ(c("LblDiscardYs").caption(), "OUI");
    EXPECT_EQ(c("LblDiscardNo").caption(), "NON");
    EXPECT_EQ(r().discardSlot, 4);
    EXPECT_EQ(r().lastDiscardCode, "WS");
    // Only the answers may be clicked now.
    EXPECT_FALSE(c("imgPack").enabled());
    EXPECT_FALSE(c("LblEndTurn").visible());
    doubleClick(1);
    EXPECT_EQ(r().handNumbers[1], cardNumberOfCode("CHK"));
    EXPECT_FALSE(panel().visible());
}

TEST_F(YesNoQuestionsTest, ConfirmingADiscardThrowsTheCardAndHandsThePlayToTheComputer) {
    const std::string picture = card(4).picture();
    rightClick(4);
    answer("LblDiscardYs");

    EXPECT_TRUE(played("VskDscrd.wav"));
    EXPECT_FALSE(c("FrameDiscard").visible());
    // The slot is played and its frame empty of a card.
    EXPECT_EQ(r().handNumbers[4], playedSlotMark);
    EXPECT_FALSE(card(4).visible());
    EXPECT_TRUE(r().playedFlags[4]);
    EXPECT_TRUE(r().refillDue);
    EXPECT_EQ(c("ImgDscrd").picture(), picture);
    EXPECT_EQ(c("PicDBrastru").picture(), picture);
    // The clock's step and the books.
    EXPECT_EQ(r().clockUnits, 119);
    EXPECT_EQ(c("LblTime").caption(), "19 : 50");
    EXPECT_EQ(r().discardsInPeriod, 1);
    EXPECT_EQ(r().kindCounts[static_cast<std::size_t>(kindCountEntry(cardNumberOfCode("WS")))], 1);
    EXPECT_EQ(r().playerLastDiscardCode, "WS");
    EXPECT_FALSE(r().discardPending);
    // No slot stays asked about: a later "NON" has nothing to put back.
    EXPECT_EQ(r().discardSlot, 0);
    // The computer is called to play.
    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_TRUE(banner().visible());
    EXPECT_EQ(banner().caption(), "JOUÉZ, " + p().computerTeamName);
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(card(k).enabled()) << k;
}

TEST_F(YesNoQuestionsTest, RefusingADiscardPutsTheCardBack) {
    rightClick(4);
    answer("LblDiscardNo");

    EXPECT_TRUE(played("VskCancel1.wav"));
    EXPECT_FALSE(c("FrameDiscard").visible());
    EXPECT_EQ(r().handNumbers[4], cardNumberOfCode("WS"));
    EXPECT_TRUE(card(4).visible());
    EXPECT_EQ(frame(4).picture(), "");
    EXPECT_EQ(r().lastDiscardCode, tokens::none);
    EXPECT_EQ(r().discardSlot, 0);
    EXPECT_TRUE(c("LblEndTurn").visible());
    EXPECT_TRUE(c("imgPack").enabled());
    EXPECT_EQ(r().clockUnits, 120);
    EXPECT_EQ(r().turnSide, PlaySide::player);
    EXPECT_EQ(r().discardsInPeriod, 0);
}

// The card asked about blinks on the warm-up timer while the question shows,
// and only then: the line-up display keeps the timer running after "NON", and
// the card it put back stays in sight.
TEST_F(YesNoQuestionsTest, TheCardAskedAboutBlinksOnlyWhileTheQuestionShows) {
    ShuffleShow& shuffle = rink->shuffle();
    shuffle.switchLineupDisplayOn();
    shuffle.startWarmUp(300);
    rightClick(4);
    ASSERT_TRUE(c("FrameDiscard").visible());
    EXPECT_TRUE(shuffle.warmUpJobs().holds(WarmUpJob::discardBlink));
    bool hidden = false;
    for (int t = 0; t < 6000 && !hidden; t += 50) {
        clock.advance(50);
        hidden = !card(4).visible();
    }
    EXPECT_TRUE(hidden) << "the card blinks while the player is asked";

    answer("LblDiscardNo");
    EXPECT_FALSE(shuffle.warmUpJobs().holds(WarmUpJob::discardBlink));
    ASSERT_TRUE(rink->timer("TimerRechaud").enabled()) << "the line-up display goes on";
    for (int t = 0; t < 6000; t += 50) {
        clock.advance(50);
        ASSERT_TRUE(card(4).visible()) << "at " << t << " ms after the answer";
    }
    EXPECT_TRUE(rink->timer("TimerRechaud").enabled());
}

TEST_F(YesNoQuestionsTest, WhenTheComputerHasCardsToTakeTheClockWaitsForTheTaking) {
    r().cardsToSlide = 2;
    rightClick(4);
    answer("LblDiscardYs");

    EXPECT_EQ(r().computerRefill.order, RefillOrder::playerDiscard);
    EXPECT_TRUE(r().computerRefill.boardReady);
    EXPECT_TRUE(r().discardPending);
    EXPECT_EQ(r().clockUnits, 120);
    EXPECT_EQ(banner().caption(), "JOUÉZ, " + p().computerTeamName);
}

TEST_F(YesNoQuestionsTest, DuringAPenaltyTheComputerTakesNoCardsFirstAndTheClockStepsTwice) {
    r().penaltyState = PenaltyState::computer;
    r().penaltyTimeMarker = PenaltyTimeMarker::given;
    r().cardsToSlide = 2;
    rightClick(4);
    answer("LblDiscardYs");

    // The computer does not take its cards first: the discard goes straight on.
    EXPECT_EQ(r().computerRefill.order, RefillOrder::none);
    EXPECT_FALSE(r().discardPending);
    EXPECT_EQ(r().clockUnits, 118);
    EXPECT_EQ(r().stallCount, 0);
}

TEST_F(YesNoQuestionsTest, RepeatedDiscardsOnTheSameCardCallAStallPenalty) {
    // With nothing playable the player discards turn after turn while the
    // computer (a stand-in) passes; the ninth discard on the same card reaches
    // the limit of 8. The player holds no answer to the save, so the computer
    // that played it is penalised.
    for (int turn = 1; turn <= 9; ++turn) {
        SCOPED_TRACE(turn);
        // The computer has passed; the player's hand is whole again.
        clock.advance(5000);
        setTurnForSituation(r().turnSide, PlaySide::player);
        r().refillDue = false;
        deal(hand);
        offer({17});
        ctx().lifecycle().setPlayerControlsEnabled(true);
        rightClick(4);
        answer("LblDiscardYs");
    }
    EXPECT_TRUE(r().stallPenaltyCalled);
    EXPECT_EQ(r().stallCount, 0);
    EXPECT_EQ(r().periodPenalties, 1);
    EXPECT_EQ(r().nextOptions[1], 17);
    EXPECT_EQ(r().playedCardNumber, 29);
}

// The rules ask the match whether a question is up, not the window: the flags
// must go up and down with the frames through every way in and out.
TEST_F(YesNoQuestionsTest, EachQuestionsFlagGoesWithItsFrame) {
    struct Step {
        const char* what;
        std::function<void()> act;
        bool discardUp, periodUp;
    };
    const std::vector<Step> steps{
        {"a right click asks about a discard", [&] { rightClick(4); }, true, false},
        {"a double click meanwhile is refused", [&] { doubleClick(6); }, true, false},
        {"NON puts the card back", [&] { answer("LblDiscardNo"); }, false, false},
        {"the period card asks", [&] { doubleClick(6); }, false, true},
        {"NON keeps the card", [&] { answer("LblPeriodCardNo"); }, false, false},
        {"a right click asks again", [&] { rightClick(2); }, true, false},
        {"OUI throws the card", [&] { answer("LblDiscardYs"); }, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(r().discardQuestionOpen, step.discardUp);
        EXPECT_EQ(c("FrameDiscard").visible(), step.discardUp);
        EXPECT_EQ(r().periodQuestionOpen, step.periodUp);
        EXPECT_EQ(c("FramePeriodend").visible(), step.periodUp);
    }
}

// ---- the period card -------------------------------------------------------------------------

TEST_F(YesNoQuestionsTest, RefusingThePeriodCardLeavesTheMatchAndTheHand) {
    const auto before = handNumbers();
    doubleClick(6);
    EXPECT_TRUE(c("FramePeriodend").visible());
    EXPECT_EQ(c("FramePeriodend").caption(), "  PÉRIODE fin ");
    EXPECT_EQ(c("LblPeriodnow").caption(), "UTILISER MAINTENANT?");
    EXPECT_FALSE(panel().visible());

    answer("LblPeriodCardNo");

    EXPECT_TRUE(played("VskCancel1.wav"));
    EXPECT_FALSE(c("FramePeriodend").visible());
    EXPECT_EQ(handNumbers(), before);
    EXPECT_FALSE(p().periodOver);
    EXPECT_EQ(r().turnSide, PlaySide::player);
    EXPECT_EQ(r().playedCardCode, "SVE");
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(card(k).enabled()) << k;
    EXPECT_TRUE(c("imgPack").enabled());
    clock.advance(60000);
    EXPECT_TRUE(intermission() == nullptr || !intermission()->visible());
}

TEST_F(YesNoQuestionsTest, ConfirmingThePeriodCardEndsThePeriodWhateverTheScore) {
    struct Score {
        const char* what;
        int player, computer;
        const char* standing;
    };
    const std::vector<Score> scores{{"leading", 3, 1, "Vous GAGNEZ ce match en ce moment ..."},
                                    {"trailing", 0, 2, "Vous PERDEZ ce match en ce moment ..."},
                                    {"level", 1, 1, "Ce match est à égalité en ce moment ..."}};
    for (const Score& s : scores) {
        SCOPED_TRACE(s.what);
        restart();
        p().playerScore = s.player;
        p().computerScore = s.computer;
        doubleClick(6);
        EXPECT_EQ(banner().caption(), s.standing);

        answer("LblPeriodCardYs");

        EXPECT_TRUE(p().periodOver);
        EXPECT_EQ(r().playedCardNumber, periodCardNumber);
        EXPECT_FALSE(c("FramePeriodend").visible());
        EXPECT_TRUE(played("VskPRD.wav"));
        EXPECT_EQ(c("ImgScrZoom", 1).top(), -1820);
        EXPECT_EQ(c("LblTime").caption(), "00 : 00");
        EXPECT_EQ(banner().caption(), "PARTIE TERMINÉE");
        EXPECT_EQ(p().playerScore, s.player);
        EXPECT_EQ(p().computerScore, s.computer);
        // The intermission opens when the message comes down.
        clock.advance(10000);
        ASSERT_NE(intermission(), nullptr);
        EXPECT_TRUE(intermission()->visible());
    }
}

} // namespace

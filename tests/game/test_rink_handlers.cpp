// The rink's small handlers: hints that never repeat, the zoom of a played
// card that a click or a while takes away, the menu strip lit under the
// pointer, and the command under the pointer that the computer's turn waits on.

#include "art/picture_catalogue.h"
#include "rink_play_fixture.h"
#include "rules/rink_handlers.h"

namespace rondor::testing {
namespace {

// Adds helpers on top of RinkPlay that name controls of the rink window and move the pointer over
// them, so each test can hover a control without working out its coordinates.
class RinkHandlersTest : public RinkPlay {
  protected:
    // Passes the index through to rink->control unchanged; controls named without an index use the
    // default of -1.
    Control& c(const std::string& name, int index = -1) { return rink->control(name, index); }
    // The pointer moves over a point of the rink window (twips of the window).
    void pointAt(const Control& control) {
        // absoluteRect gives the control's place in window twips, so the pointer lands on its
        // centre: a control at left 100 and width 400 is hit at x = 300.
        const Rect at = control.absoluteRect();
        platform.pointerMove(*rink, at.left + at.width / 2, at.top + at.height / 2);
    }
    // A fixed point of the bare form: once the pointer is there, the hovered command reads "NA"
    // and the menu strip is dark again.
    void pointAtTheForm() { platform.pointerMove(*rink, 10, 8900); }
};

TEST(Hints, ADrawnHintThatWasShownLastGivesWayToTheNext) {
    struct Case {
        int drawn, last, shown;
    };
    // When the drawn hint differs from the last one shown, it is shown as drawn: {4, 3} gives 4.
    // When it equals the last one, the next is shown instead: {4, 4} gives 5, and {11, 11} wraps
    // round to 1.
    for (const Case k : {Case{4, 0, 4}, Case{4, 3, 4}, Case{4, 4, 5}, Case{11, 11, 1}, Case{1, 1, 2}}) {
        SCOPED_TRACE(std::to_string(k.drawn) + " after " + std::to_string(k.last));
        EXPECT_EQ(hints::nextHint(k.drawn, k.last), k.shown);
    }
}

TEST_F(RinkHandlersTest, TwoClicksOnTheHintPictureNeverShowTheSameHintTwice) {
    std::string last;
    for (int i = 0; i < 30; ++i) {
        platform.click(c("Rondor"));
        const std::string now = banner().caption();
        // Each caption is compared only with the one just before it, so a hint may come back later
        // but never on two clicks in a row.
        EXPECT_NE(now, last);
        EXPECT_TRUE(banner().visible());
        last = now;
    }
    // Showing hints leaves the period timer running.
    EXPECT_TRUE(rink->timer("TimerPeriod").enabled());
}

TEST_F(RinkHandlersTest, APlayedCardZoomsAndAClickOrAWhileTakesItAwayAndBringsTheScoreboardBack) {
    const std::string card = art::cardKey(7, art::CardLanguage::French);
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "closed by a click" : "closed after a while");
        restart();
        c("FrameScrBoard").setVisible(true);
        // The card is put in front and enabled, so the click below reaches this picture and no
        // control over it.
        c("PixScrPlyr").setPicture(card).setVisible(true).setEnabled(true).bringToFront();
        platform.click(c("PixScrPlyr"));
        EXPECT_FALSE(c("FrameScrBoard").visible()) << "the zoom takes the scoreboard's place";
        for (int i : {1, 2}) {
            EXPECT_TRUE(c("ImgScrZoom", i).visible());
            EXPECT_EQ(c("ImgScrZoom", i).picture(), card);
        }
        EXPECT_EQ(c("ImgScrZoom", 1).top(), -1820);
        EXPECT_TRUE(played("VskZoomCrd.wav"));
        if (byClick) platform.click(c("ImgScrZoom", 2));
        // In the click case the zoom is already gone by now. In the other case these 2500 ms are
        // what close it, so both runs end in the same state.
        clock.advance(2500);
        for (int i : {1, 2})
            EXPECT_FALSE(c("ImgScrZoom", i).visible());
        EXPECT_TRUE(c("FrameScrBoard").visible()) << "the scoreboard comes back with the rink";
        // Nothing left to hide: the hide timer is not left running.
        EXPECT_FALSE(rink->timer("TimerAirHcky").enabled());
    }
}

TEST_F(RinkHandlersTest, ThePointerLightsTheMenuStripAndNamesTheCommandUnderIt) {
    // Hovering strip control 0 turns the picture of control 1 to white column 2. Moving to the
    // form turns control 0 back to dark column 1.
    pointAt(c("ImgMenuezX2", 0));
    EXPECT_EQ(c("ImgMenuezX2", 1).picture(), art::columnKey(2, art::ColumnLook::White));
    c("LblShuffle").setVisible(true).setEnabled(true).bringToFront();
    pointAt(c("LblShuffle"));
    EXPECT_EQ(tokenText(p().hoveredCommand), "Shuffle");
    pointAtTheForm();
    EXPECT_EQ(tokenText(p().hoveredCommand), "NA");
    EXPECT_EQ(c("ImgMenuezX2", 0).picture(), art::columnKey(1, art::ColumnLook::Dark));
}

TEST_F(RinkHandlersTest, TheComputerHeldByThePointerOnTheShuffleButtonPlaysOnceItLeaves) {
    deal({"CHK", "FO", "PSS", "OZ", "WS", "ITCP", "PRD", "DOZ"});
    c("LblShuffle").setVisible(true).setEnabled(true).bringToFront();
    pointAt(c("LblShuffle"));
    setTurnForSituation(r().turnSide, PlaySide::computer);
    // With no card played yet this turn, HandOverTurn starts the computer's turn.
    r().cardsPlayedThisTurn = 0;
    turn().HandOverTurn();
    EXPECT_FALSE(r().computerTurnArmed);
    clock.advance(3000);
    // Three seconds pass without arming because the pointer stays on the Shuffle button.
    EXPECT_FALSE(r().computerTurnArmed) << "the pointer still rests on the button";
    pointAtTheForm();
    // One second after the pointer leaves the button is enough for the computer's turn to arm.
    clock.advance(1000);
    EXPECT_TRUE(r().computerTurnArmed);
}

} // namespace
} // namespace rondor::testing

// The rink's small lights: the face-off zoom that closes on an end-zone dot
// and ends the face-off through its settle, the scorer's ring shrinking over
// the score, and the blink of the carrier's icon and of the new-cards label.

#include "core/rink_layout.h"
#include "art/picture_catalogue.h"
#include "rink_play_fixture.h"

namespace rondor::testing {
namespace {

class PuckFlashesTest : public RinkPlay {
  protected:
    Control& c(const std::string& name, int index = -1) { return rink->control(name, index); }
    Timer& flash() { return rink->timer("TimerSLPandWS2"); }
};

TEST_F(PuckFlashesTest, TheZoomClosesOnTheDotAndItsSettleEndsTheComputersFaceOff) {
    r().playedCardNumber = cards::FO;
    r().playedCardCode = "FO";
    r().faceOffSpot = FaceOffSpot::rightTop;
    r().faceOffZoomPending = true;
    setTurnForSituation(r().turnSide, PlaySide::computer);
    r().computerStepStarted = true;
    r().computerPathRuns = 0;
    r().faceOffDropTarget = 1;
    setFaceOffUnderWay(*rink, r(), true);
    ctx().puck().PlaceFaceOffZoom();
    for (int n = 1; n <= 13; ++n)
        EXPECT_TRUE(c("ShpeLargPuck", n).visible()) << "ring " << n;
    EXPECT_TRUE(flash().enabled());
    // The largest ring goes first.
    clock.advance(50);
    EXPECT_FALSE(c("ShpeLargPuck", 13).visible());
    EXPECT_TRUE(c("ShpeLargPuck", 12).visible());
    clock.advance(12 * 50);
    EXPECT_FALSE(flash().enabled());
    EXPECT_TRUE(rink->timer("TimerPukZoom1").enabled()) << "the zoom settles";
    EXPECT_TRUE(r().computerStepStarted);
    clock.advance(3000);
    EXPECT_EQ(c("Lbl123comptz").tag(), "LoopEstOver") << "the face-off is over";
    EXPECT_FALSE(r().computerStepStarted);
}

TEST_F(PuckFlashesTest, TheScorersRingShrinksOverTheScoreAndStartsAgain) {
    struct Case {
        double startLeft;
        double expectedLefts[3];
    };
    const Case sides[] = {{0, {160, 280, 400}}, {10200, {10340, 10460, 10580}}};
    for (const Case& side : sides) {
        SCOPED_TRACE(side.startLeft);
        restart();
        r().playedCardNumber = cards::SCRS;
        c("ShapeCompte").move(side.startLeft, -160, 1815, 1815).setVisible(true);
        ctx().puck().startScorerRing(100);
        const double tops[] = {-60, 60, 180};
        for (int i = 0; i < 3; ++i) {
            clock.advance(100);
            EXPECT_EQ(c("ShapeCompte").width(), 1815 - 240 * (i + 1));
            EXPECT_EQ(c("ShapeCompte").left(), side.expectedLefts[i]);
            EXPECT_EQ(c("ShapeCompte").top(), tops[i]);
        }
        clock.advance(4 * 100); // down to 135
        EXPECT_EQ(c("ShapeCompte").width(), 135);
        clock.advance(100);
        EXPECT_EQ(c("ShapeCompte").width(), 1815) << "and round again";
    }
}

// The goal borrows the puck's timer for its lamp: the lamp flashes with its
// ticks while no path flies, and once the goal puts the lamp out the timer,
// with nothing left to carry, stops at its next tick.
TEST_F(PuckFlashesTest, TheGoalLampKeepsThePucksTimerUntilTheGoalPutsItOut) {
    r().playedCardNumber = cards::DS;
    Timer& lampTimer = rink->timer("TimerGdPck");
    ctx().puck().startGoalLamp(100);
    const std::string before = c("ImgGoalLight", 0).picture();
    clock.advance(100);
    EXPECT_NE(c("ImgGoalLight", 0).picture(), before);
    EXPECT_TRUE(lampTimer.enabled());
    ctx().puck().endGoalLamp();
    clock.advance(100);
    EXPECT_FALSE(lampTimer.enabled());
}

// A flash the goal did not start is no scorer's ring, whatever the card.
TEST_F(PuckFlashesTest, AFlashWithoutAShowStopsAtItsFirstTick) {
    r().playedCardNumber = cards::SCRS;
    c("ShapeCompte").move(0, -160, 1815, 1815).setVisible(true);
    ctx().puck().startScorerRing(100);
    ctx().puck().stopFlash();
    flash().start(); // the timer runs again with no show held
    clock.advance(100);
    EXPECT_EQ(c("ShapeCompte").width(), 1815);
    EXPECT_FALSE(flash().enabled());
}

TEST_F(PuckFlashesTest, TheCarriersIconAndTheNewCardsLabelBlink) {
    r().puckCarrierIcon = 26;
    r().smallPictureFlag = true;
    c("PicBxPUCK").setVisible(true);
    c("ImgJoueur").setPicture(art::iconKey(26)).setVisible(true);
    showNewCardsOffer(*rink, r(), true).setForeColor(colours::white);
    ctx().puck().startBlink(1500);
    clock.advance(1500);
    EXPECT_EQ(c("ImgJoueur").picture(), art::iconBlinkKey(26));
    EXPECT_EQ(c("LblNewCards").foreColor(), colours::yellow);
    // The other look is shown for less.
    clock.advance(500);
    EXPECT_EQ(c("ImgJoueur").picture(), art::iconKey(26));
    // Black on the ice-age backs (the first choice), white on the others.
    EXPECT_EQ(c("LblNewCards").foreColor(), colours::black);
    clock.advance(1500);
    EXPECT_EQ(c("ImgJoueur").picture(), art::iconBlinkKey(26));
    // The blink stops with the carrier's.
    ctx().puck().stopCarrierBlink();
    clock.advance(5000);
    EXPECT_EQ(c("ImgJoueur").picture(), art::iconBlinkKey(26));
}

} // namespace
} // namespace rondor::testing

namespace rondor::testing {
namespace {

TEST_F(PuckFlashesTest, TheRimLightSweepsTheBoardsOneWayThenTheOther) {
    Control& light = c("ShapeRnkRim");
    r().boardsLight = BoardsLight::rimSweeps;
    r().rimDirection = SweepDirection::leftToRight;
    ctx().puck().startRimShow();
    clock.advance(4000);
    ASSERT_TRUE(light.visible());
    EXPECT_EQ(light.left(), 840);
    EXPECT_EQ(light.top(), 20);
    clock.advance(50);
    EXPECT_EQ(light.left(), 1240) << "400 twips a step";
    // Past the far end it goes out and turns round.
    for (int i = 0; i < 20 && light.visible(); ++i)
        clock.advance(50);
    EXPECT_FALSE(light.visible());
    EXPECT_EQ(tokenText(r().rimDirection), "RLeft");
    EXPECT_FALSE(rink->timer("TimerRnkShowRim").enabled()) << "no timer runs for a light that is out";
    // The next sweep, three seconds on, along the lower boards.
    clock.advance(3000);
    ASSERT_TRUE(light.visible());
    EXPECT_EQ(light.left(), 6700);
    EXPECT_EQ(light.top(), 3560);
    // Stopped with the rim show: nothing is left running.
    ctx().puck().stopRimShow();
    EXPECT_FALSE(light.visible());
    EXPECT_FALSE(rink->timer("TimerRnkRimPS").enabled());
    EXPECT_FALSE(rink->timer("TimerRnkShowRim").enabled());
}

} // namespace
} // namespace rondor::testing

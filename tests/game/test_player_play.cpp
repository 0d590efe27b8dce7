// The player's hand on the rink: what a double click, a drag onto the rink and
// a right click do, which cards are refused, and what the hover tells.

#include "art/picture_catalogue.h"
#include "core/rink_message.h"
#include "rink_play_fixture.h"

using namespace rondor;
using rondor::testing::RinkPlay;

namespace {

// The eight card codes dealt into slots 1 to 8 in this order. Slot 1 holds the check, slot 2 the
// face-off and slot 7 the period card, and later tests refer to cards by these slot numbers.
constexpr std::array<std::string_view, 8> openingHand{"CHK", "FO", "PSS", "OZ", "WS", "ITCP", "PRD", "DOZ"};

// Adds nothing of its own. Each test uses RinkPlay's rink, clock, platform and helpers such as
// deal, offer and doubleClick.
class PlayerPlayTest : public RinkPlay {};

// ---- refusals ---------------------------------------------------------------------------

struct Refusal {
    // Passed to SCOPED_TRACE so that a failing expectation names its case.
    const char* why;
    // The legal-play list given to offer. The second case puts slot 6's card only past the tenth
    // entry and still expects a refusal, so only the first ten entries count.
    std::vector<int> options; // entries 1..16
    int slot;                 // the card double-clicked
    // The expected panel left is the card's left minus this value. Slot 1 gives 40, slots 3 and 6
    // give 260 and slot 8 gives 700.
    double panelShift;        // the panel opens this far left of the card
};

TEST_F(PlayerPlayTest, ACardNotAmongTheFirstTenOptionsIsRefusedAndTheHandStays) {
    const std::vector<Refusal> refusals{
        {"face-off only, a check", {17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17}, 1, 40},
        {"the card only in entries 11..16",
         {13, 37, 13, 13, 13, 13, 13, 13, 13, 13, 20, 20, 20, 20, 20, 20},
         6,
         260},
        {"an empty list", {}, 3, 260},
        {"a card of the right-hand frames", {13, 37}, 8, 700},
    };
    // Each case begins with restart, so one case's refusal cannot carry over into the next.
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.why);
        restart();
        deal(openingHand);
        offer(c.options);
        const auto before = handNumbers();
        // Read before the click because the refused card must keep this left, and the panel is
        // placed from it.
        const double left = card(c.slot).left(), top = card(c.slot).top();

        doubleClick(c.slot);

        EXPECT_EQ(handNumbers(), before);
        EXPECT_TRUE(card(c.slot).visible());
        EXPECT_EQ(card(c.slot).left(), left);
        // A refusal leaves the turn untouched: no card is counted, the played code stays NZCI and
        // no refill is due.
        EXPECT_EQ(r().cardsPlayedThisTurn, 0);
        EXPECT_EQ(r().playedCardCode, tokens::NZCI);
        EXPECT_FALSE(r().refillDue);
        EXPECT_TRUE(played("VskOpsNext.wav"));
        EXPECT_TRUE(panel().visible());
        // For slot 1 at left L, the panel opens at L − 40, level with the card's top.
        EXPECT_EQ(panel().left(), left - c.panelShift);
        EXPECT_EQ(panel().top(), top);
        // A refusal disables no card; the whole hand stays clickable.
        for (int k = 1; k <= 8; ++k)
            EXPECT_TRUE(card(k).enabled()) << "card " << k;
        // The banner timer takes the panel down again.
        clock.advance(3000);
        EXPECT_FALSE(panel().visible());
    }
}

// Even when the list allows the card, three plays already made in the turn are enough to refuse
// it.
TEST_F(PlayerPlayTest, AFourthCardInATurnIsRefusedEvenWhenLegal) {
    deal(openingHand);
    offer({13, 37});
    // Set directly, so the test need not play three cards first.
    r().cardsPlayedThisTurn = 3;
    const auto before = handNumbers();

    doubleClick(1); // a check, legal by the list

    EXPECT_EQ(handNumbers(), before);
    // The count stays at 3, so the refused card was not counted as a fourth.
    EXPECT_EQ(r().cardsPlayedThisTurn, 3);
    EXPECT_TRUE(played("VskOpsNext.wav"));
    EXPECT_TRUE(panel().visible());
}

// ---- an accepted card ------------------------------------------------------------------------

TEST_F(PlayerPlayTest, AnAcceptedCardLeavesTheHandAndShrinksIntoItsFrame) {
    deal(openingHand);
    // After the opening face-off, the face-off card in slot 2 is accepted.
    openingFaceOff();
    const int back = 3;
    // The played card's frame must show this back picture afterwards, "back/3".
    rink->control("imgBack").setPicture("back/" + std::to_string(back));

    doubleClick(2); // the face-off

    // The slot keeps the playedSlotMark rather than being emptied. The card is hidden and parked
    // at the pack's left.
    EXPECT_EQ(r().handNumbers[2], playedSlotMark);
    EXPECT_FALSE(card(2).visible());
    EXPECT_EQ(card(2).left(), rink->control("imgPack").left());
    EXPECT_EQ(frame(2).picture(), "back/3");
    EXPECT_TRUE(r().playedFlags[2]);
    // The hand is due to be topped up once a card has left it.
    EXPECT_TRUE(r().refillDue);
    EXPECT_EQ(r().playedCardCode, "FO");
    EXPECT_EQ(r().playedCardNumber, faceOffNumber);
    EXPECT_EQ(r().playedCardSide, PlaySide::player);
    // Both the turn's count and the player's running total rise by one.
    EXPECT_EQ(r().cardsPlayedThisTurn, 1);
    EXPECT_EQ(r().playerCardsPlayed, 1);
    // The player's scoreboard shows the face-off's picture. Its tooltip joins the player's team
    // name to the card's caption.
    EXPECT_EQ(rink->control("ImgScrPlyr").picture(), "card/fr/7");
    EXPECT_TRUE(rink->control("PixScrPlyr").visible());
    EXPECT_EQ(rink->control("PixScrPlyr").toolTip(), p().playerTeamName + " Mise au Jeu");
    // The other cards are untouched.
    EXPECT_EQ(r().handNumbers[1], cardNumberOfCode("CHK"));
    EXPECT_TRUE(card(1).visible());

    // The card flying to its frame is visible at once. After 100 ms it sits 100 twips right of
    // frame 2 and is 1780 wide. By 600 ms it is hidden and its timer is stopped.
    Control& fly = rink->control("ImgFlyGood");
    EXPECT_TRUE(fly.visible());
    clock.advance(100);
    EXPECT_EQ(fly.left(), frame(2).left() + 100);
    EXPECT_EQ(fly.width(), 1780);
    clock.advance(500);
    EXPECT_FALSE(fly.visible());
    EXPECT_FALSE(rink->timer("TimerFlyGoodCrd").enabled());
}

// ---- drag and drop -------------------------------------------------------------------------------

TEST_F(PlayerPlayTest, ACarriedCardFollowsThePointerAndADropOnTheRinkPlaysNothing) {
    deal(openingHand);
    openingFaceOff();
    const Rect from = card(2).absoluteRect();
    const Rect ice = rink->control("PicBxPUCK").absoluteRect();

    // The card is grabbed 500 twips in from its top-left corner.
    platform.pointerDown(*rink, from.left + 500, from.top + 500);
    // The move is made with button 1 held, into the ice area.
    platform.pointerMove(*rink, ice.left + 3000, ice.top + 1500, 1);
    // While held, the card follows the pointer, carried above the rink.
    Control& carried = rink->control("PixDragCard");
    EXPECT_TRUE(carried.visible());
    EXPECT_EQ(carried.picture(), card(2).picture());
    // The carried picture keeps the grab offset. A pointer at ice.left + 3000, less the 500
    // grabbed, gives ice.left + 2500, and the top works out the same way: 1500 − 500 = 1000.
    EXPECT_EQ(carried.absoluteRect().left, ice.left + 2500);
    EXPECT_EQ(carried.absoluteRect().top, ice.top + 1000);
    platform.pointerUp(*rink, ice.left + 3000, ice.top + 1500);

    // Dropping has no effect: a card is played by a double click only.
    EXPECT_EQ(r().handNumbers[2], faceOffNumber);
    EXPECT_EQ(r().cardsPlayedThisTurn, 0);
    EXPECT_FALSE(carried.visible());
    // After the drop the card snaps back to its own frame's position.
    EXPECT_EQ(card(2).left(), frame(2).left());
    EXPECT_EQ(card(2).top(), frame(2).top());
    // No slot stays marked as dragged once the button is released.
    EXPECT_EQ(play().draggedSlot(), 0);
}

// Touching a card takes down the player's own opening prompt, and nothing else
// the banner says.
TEST_F(PlayerPlayTest, TouchingACardTakesDownOnlyThePlayersOpeningPrompt) {
    // say posts a banner message, playedCardSide sets who last played, and stays is whether the
    // banner should survive the touch.
    struct Case {
        const char* what;
        std::function<void()> say;
        PlaySide playedCardSide;
        bool stays;
    };
    // The first two cases post the same prompt and differ only by the last played side. Only the
    // first, with no card played yet, takes the banner down.
    const std::vector<Case> cases{
        {"the player's opening prompt",
         [&] { ctx().message().showPrompt(p().playerTeamName, colours::black); }, PlaySide::none, false},
        {"the player's prompt after a card",
         [&] { ctx().message().showPrompt(p().playerTeamName, colours::black); }, PlaySide::computer, true},
        {"the computer's prompt", [&] { ctx().message().showPrompt(p().computerTeamName, colours::black); },
         PlaySide::none, true},
        {"the prompt's words as another message", [&] { ctx().message().show("JOUÉZ, "); }, PlaySide::none,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        deal(openingHand);
        openingFaceOff();
        c.say();
        r().playedCardSide = c.playedCardSide;
        const Rect at = card(2).absoluteRect();
        // A press and release at the same point is a touch with no movement.
        platform.pointerDown(*rink, at.left + 500, at.top + 500);
        platform.pointerUp(*rink, at.left + 500, at.top + 500);
        EXPECT_EQ(banner().visible(), c.stays);
    }
}

TEST_F(PlayerPlayTest, ACardDroppedOffTheRinkGoesBackToItsFrame) {
    deal(openingHand);
    openingFaceOff();
    const Rect from = card(2).absoluteRect();

    platform.pointerDown(*rink, from.left + 500, from.top + 500);
    platform.pointerMove(*rink, 11000, 8500, 1); // over frame 7, not the rink
    platform.pointerUp(*rink, 11000, 8500);

    // The card is still in the hand, still shown, and back in frame 2; the carried picture is
    // hidden and nothing is counted.
    EXPECT_EQ(r().handNumbers[2], faceOffNumber);
    EXPECT_TRUE(card(2).visible());
    EXPECT_FALSE(rink->control("PixDragCard").visible());
    EXPECT_EQ(card(2).left(), frame(2).left());
    EXPECT_EQ(card(2).top(), frame(2).top());
    EXPECT_EQ(r().cardsPlayedThisTurn, 0);
}

TEST_F(PlayerPlayTest, AnIllegalCardDroppedOnTheRinkJustReturnsWithoutARefusal) {
    deal(openingHand);
    openingFaceOff();
    // Card 1 is the check. After the opening face-off it is not among the cards the hover test
    // lights up.
    const Rect from = card(1).absoluteRect();
    const Rect ice = rink->control("PicBxPUCK").absoluteRect();

    platform.pointerDown(*rink, from.left + 500, from.top + 500);
    platform.pointerMove(*rink, ice.left + 4000, ice.top + 1000, 1);
    platform.pointerUp(*rink, ice.left + 4000, ice.top + 1000);

    EXPECT_EQ(r().handNumbers[1], cardNumberOfCode("CHK"));
    EXPECT_EQ(card(1).left(), frame(1).left());
    // Unlike a refused double click, this drop opens no panel and plays no sound.
    EXPECT_FALSE(panel().visible());
    EXPECT_FALSE(played("VskOpsNext.wav"));
}

// ---- the right click -----------------------------------------------------------------------------

TEST_F(PlayerPlayTest, ADiscardAfterPlayingInTheTurnIsRefusedWithAMessage) {
    deal(openingHand);
    openingFaceOff();
    // Playing the face-off makes one card already played this turn.
    doubleClick(2);
    // ASSERT rather than EXPECT, because the discard check below only means something after one
    // play.
    ASSERT_EQ(r().cardsPlayedThisTurn, 1);
    const Rect at = card(1).absoluteRect();

    // The trailing 2 marks the other button, the right click that asks for a discard.
    platform.pointerDown(*rink, at.left + 300, at.top + 300, 2);
    platform.pointerUp(*rink, at.left + 300, at.top + 300, 2);

    EXPECT_TRUE(banner().visible());
    // The refusal is shown in the banner with the alreadyPlayed text. The check stays in slot 1
    // and no discard slot is chosen.
    EXPECT_EQ(banner().caption(), play_text::alreadyPlayed);
    EXPECT_EQ(r().handNumbers[1], cardNumberOfCode("CHK"));
    EXPECT_EQ(r().discardSlot, 0);
}

TEST_F(PlayerPlayTest, ADiscardRequestOnTheComputersTurnIsIgnored) {
    deal(openingHand);
    setTurnForSituation(r().turnSide, PlaySide::computer);
    // On the player's turn one card played would bring the alreadyPlayed message. On the
    // computer's turn even the press alone shows no banner and plays no sound.
    r().cardsPlayedThisTurn = 1;
    const Rect at = card(1).absoluteRect();
    platform.pointerDown(*rink, at.left + 300, at.top + 300, 2);
    EXPECT_FALSE(banner().visible());
    EXPECT_FALSE(played("VskFrmz.wav"));
}

TEST_F(PlayerPlayTest, ADoubleClickOnTheComputersTurnPlaysNothingAndAsksNothing) {
    // The period card too: the period may not end on the computer's turn, and
    // the hand stays as the turn left it.
    deal({"CHK", "FO", "PSS", "OZ", "WS", "PRD", "ITCP", "DOZ"});
    setTurnForSituation(r().turnSide, PlaySide::computer);
    r().cardsPlayedThisTurn = 0;
    // Slot 6 is the period card and slot 1 the check. Neither may play, end the period or open the
    // next-play panel on the computer's turn.
    for (const int slot : {6, 1}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        // The platform's own double click on the control, rather than the fixture's
        // doubleClick(slot).
        platform.doubleClick(card(slot));
        EXPECT_FALSE(rink->control("FramePeriodend").visible());
        EXPECT_FALSE(p().periodOver);
        EXPECT_NE(r().handNumbers[static_cast<std::size_t>(slot)], playedSlotMark);
        EXPECT_FALSE(rink->control("FrameNextOps").visible());
    }
}

// ---- hover ------------------------------------------------------------------------------------------

struct PenaltyHover {
    const char* computersCard;
    const char* hovered;
    // Compared as text. The two words name a team, and anything else is the exact expected
    // caption.
    const char* expected; // "player", "computer", or the card's own caption
};

TEST_F(PlayerPlayTest, HoveringAPenaltyCardTellsWhomThePenaltyWouldHit) {
    const std::vector<PenaltyHover> hovers{
        {"CHK", "PTYCC", "computer"},     {"RCVR", "PTYRGH", "computer"}, {"NZ", "PTYELB", "player"},
        {"OZ", "PTYTRP", "player"},       {"BRK", "PTYHK", "player"},     {"BRK", "PTYINT", "player"},
        {"BRK", "PTYCC", "Double Échec"}, {"PSS", "PTYHK", "Accrochage"},
    };
    for (const PenaltyHover& h : hovers) {
        SCOPED_TRACE(std::string(h.computersCard) + " / " + h.hovered);
        restart();
        // The hovered penalty card goes into slot 1.
        deal({h.hovered, "FO", "PSS", "OZ", "WS", "ITCP", "CHK", "DOZ"});
        r().playedCardSide = PlaySide::computer;
        r().playedCardCode = h.computersCard;
        // A move with no button held, that is, a hover.
        platform.pointerMove(*rink, card(1).left() + 100, card(1).top() + 100);
        // For example, CHK then PTYCC expects "Pénalité à " plus the computer's team name, while
        // BRK then PTYCC expects the plain caption "Double Échec".
        const std::string expected = std::string(h.expected) == "player" ? "Pénalité à " + p().playerTeamName
                                     : std::string(h.expected) == "computer"
                                         ? "Pénalité à " + p().computerTeamName
                                         : std::string(h.expected);
        EXPECT_EQ(card(1).toolTip(), expected);
    }
}

TEST_F(PlayerPlayTest, HoveringACardLightsTheLegalCardsOnce) {
    deal(openingHand);
    openingFaceOff();
    // The flag and all eight marks are cleared, so only this hover can light them.
    p().validMarksShown = false;
    for (int k = 1; k <= 8; ++k)
        rink->control("ImgValide", k).setVisible(false);

    platform.pointerMove(*rink, card(1).left() + 100, card(1).top() + 100);

    // The face-off and the period card glow; nothing else.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(rink->control("ImgValide", k).visible(), k == 2 || k == 7) << "slot " << k;
    // The flag is set by the hover, which is what keeps the lighting to one time.
    EXPECT_TRUE(p().validMarksShown);
    // The hovered check is not legal, and its tooltip is its caption.
    EXPECT_EQ(card(1).toolTip(), "Mise en Échec");
}

} // namespace

namespace rondor::testing {
namespace {

class HandAnimationTest : public RinkPlay {};

TEST_F(HandAnimationTest, OverACardTheTeammatesCallTheCursorTurnsAndTheLegalCardGlows) {
    deal(openingHand);
    openingFaceOff();
    // The tip text is what the end-turn button must show while the pointer is over a legal card.
    r().cardTipText = "donne-la MOI";
    Control& button = rink->control("LblEndTurn");
    ASSERT_TRUE(button.visible());
    // The pointer over the face-off, a legal card.
    platform.pointerMove(*rink, card(2).left() + 100, card(2).top() + 100);
    // The first 300 ms step shows the tip in yellow, frame 1 of the cursor and light, and the glow
    // frame on card 2.
    clock.advance(300);
    EXPECT_EQ(button.caption(), "donne-la MOI");
    EXPECT_EQ(button.backColor(), colours::yellow);
    EXPECT_EQ(card(5).mouseIcon(), art::cursorKey(1));
    EXPECT_EQ(rink->control("ImgValide", 2).picture(), art::lightKey(1));
    Control& frame = rink->control("ShapeValide");
    EXPECT_TRUE(frame.visible());
    EXPECT_EQ(frame.left(), card(2).left());
    // The next step moves to frame 2 and turns the button white.
    clock.advance(300);
    EXPECT_EQ(card(5).mouseIcon(), art::cursorKey(2));
    EXPECT_EQ(rink->control("ImgValide", 2).picture(), art::lightKey(2));
    EXPECT_EQ(button.backColor(), colours::white);
    // Over a card nobody may play the frame goes.
    platform.pointerMove(*rink, card(1).left() + 100, card(1).top() + 100);
    clock.advance(300);
    EXPECT_FALSE(frame.visible());
    // Over a hand frame the animation stops and the button rests again.
    platform.mouseMove(rink->control("ImgPCards", 1), 5, 5);
    EXPECT_EQ(button.caption(), " Jouer Équipier");
    // The cursor is read once the pointer is over the hand frame. It must still be the same 900 ms
    // later, so no step ran.
    const std::string icon = card(5).mouseIcon();
    clock.advance(900);
    EXPECT_EQ(card(5).mouseIcon(), icon);
}

TEST_F(HandAnimationTest, AHeldCardsDragIconTurnsEveryHalfSecond) {
    deal(openingHand);
    openingFaceOff();
    const Rect at = card(3).absoluteRect();
    // Button 1 pressed on card 3 starts the drag icon at frame 0.
    platform.pointerDown(*rink, at.left + 300, at.top + 300, 1);
    EXPECT_EQ(card(3).mouseIcon(), art::dragKey(0));
    clock.advance(500);
    EXPECT_EQ(card(3).mouseIcon(), art::dragKey(1));
    clock.advance(500);
    EXPECT_EQ(card(3).mouseIcon(), art::dragKey(2));
    // From frame 2, five more half-second steps give 3, 4, 5, 0 and then 1.
    clock.advance(5 * 500);
    EXPECT_EQ(card(3).mouseIcon(), art::dragKey(1)) << "after 5 comes 0";
    // Let go: it stops.
    platform.pointerUp(*rink, at.left + 300, at.top + 300, 1);
    clock.advance(1500);
    // After release the icon stays at frame 1 for 1500 ms, so the stepping has stopped.
    EXPECT_EQ(card(3).mouseIcon(), art::dragKey(1));
}

// The deck and " CARTES NEUVES" are the player's: clicked on the computer's
// turn they leave its banner's timer, its blinks and the rink alone (a click
// there used to stop the timer the computer's turn was going on from).
TEST_F(PlayerPlayTest, OnTheComputersTurnTheDeckAndNewCardsChangeNothing) {
    for (const char* name : {"imgPack", "LblNewCards"}) {
        SCOPED_TRACE(name);
        restart();
        setTurnForSituation(r().turnSide, PlaySide::computer);
        // A refill is due, so the new-cards control would have something to do on the player's
        // turn.
        r().refillDue = true;
        ctx().message().startTimer(4000);
        Control& clicked = rink->control(name);
        // Both shown and enabled, so the click reaches the control.
        clicked.setVisible(true).setEnabled(true);
        // Recorded so the test can check that the click neither shows nor hides the scoreboard.
        const bool boardShown = rink->control("FrameScrBoard").visible();
        platform.click(clicked);
        // After the click, TimerPeriod is still enabled and the turn is still the computer's.
        EXPECT_TRUE(rink->timer("TimerPeriod").enabled());
        EXPECT_EQ(rink->control("FrameScrBoard").visible(), boardShown);
        EXPECT_EQ(r().turnSide, PlaySide::computer);
    }
}

} // namespace
} // namespace rondor::testing

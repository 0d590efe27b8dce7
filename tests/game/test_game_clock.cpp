// The period clock: one step per card played or discarded, two above 9:10 in
// penalty time, tied to the deck at 9:10 and 9:00, never below "00 : 00"; and
// the ice that wears with it.

#include "core/game_clock.h"
#include "rink_play_fixture.h"

#include "art/picture_catalogue.h"
#include "core/rink_layout.h"

using namespace rondor;
using rondor::testing::RinkPlay;

namespace {

// Fixture on the rink play rig; its helpers read and set the shared match state the clock works
// on, so each case has to set every input it relies on.
class GameClockTest : public RinkPlay {
  protected:
    GameClock& gameClock() { return ctx().clock(); }
    // The clock as the player sees it, the LblTime caption, where one unit is ten seconds: 119
    // units reads "19 : 50" and 56 reads "09 : 20".
    std::string shown() { return rink->control("LblTime").caption(); }
    // Cards left are set through the dealt count: with n left, dealtCount becomes deckSize − n, so
    // the same n can be handed to clockAfterStep as its card count.
    void cardsLeft(int n) { r().dealtCount = deckSize - n; }
};

struct ClockCase {
    const char* what;
    int from;
    bool penaltyTime;
    int cardsLeft;
    int steps;
    int units;
    const char* text;
};

TEST_F(GameClockTest, StepsOfTheClockByCardsPlayed) {
    // The table's rule: a step takes one unit, two in penalty time above 9:00, and a step taken
    // from 56, 55 or 54 sets the clock to the cards left instead. For example, 120 after 64 plays
    // is 56, and the 65th play makes it the 80 cards left, "13 : 20".
    const std::vector<ClockCase> cases{
        {"64 plays from the drop", 120, false, 80, 64, 56, "09 : 20"},
        {"the 65th play sets the clock from the deck", 120, false, 80, 65, 80, "13 : 20"},
        {"one play", 120, false, 112, 1, 119, "19 : 50"},
        {"penalty time loses twenty seconds", 120, true, 112, 1, 118, "19 : 40"},
        {"penalty time from 9:20 goes past 9:00 straight to the deck", 56, true, 70, 1, 70, "11 : 40"},
        {"40 cards left at the 9:10 mark", 56, false, 40, 1, 40, "06 : 40"},
        {"at 9:00 the clock follows the deck", 55, false, 54, 1, 54, "09 : 00"},
        {"at 9:00 again: the deck once more", 54, true, 31, 1, 31, "05 : 10"},
        {"below 9:00 one step, penalty time or not", 30, true, 20, 1, 29, "04 : 50"},
        {"down to the last ten seconds", 3, false, 10, 2, 1, "00 : 10"},
        {"never below 00 : 00", 2, false, 10, 5, 0, "00 : 00"},
        {"a step at 00 : 00 keeps it there", 0, true, 0, 1, 0, "00 : 00"},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clock, marker and cards left are all overwritten here, since the fixture's state carries
        // over from the previous case.
        r().clockUnits = c.from;
        r().penaltyTimeMarker = c.penaltyTime ? PenaltyTimeMarker::taken : PenaltyTimeMarker::none;
        cardsLeft(c.cardsLeft);
        for (int i = 0; i < c.steps; ++i)
            gameClock().stepForCard();
        EXPECT_EQ(r().clockUnits, c.units);
        EXPECT_EQ(shown(), c.text);
        // The rule itself gives the same from the same start.
        int units = c.from;
        // The pure rule takes penalty time as a bool and the cards left as fixed, so it can be
        // checked without the rink or its label.
        for (int i = 0; i < c.steps; ++i)
            units = GameClock::clockAfterStep(units, c.penaltyTime, c.cardsLeft);
        EXPECT_EQ(units, c.units);
    }
}

TEST_F(GameClockTest, AStallPenaltyGivenCountsAsPenaltyTime) {
    r().clockUnits = 100;
    // A given stall penalty counts like a taken one: two units, so 100 becomes 98.
    r().penaltyTimeMarker = PenaltyTimeMarker::given;
    gameClock().stepForCard();
    EXPECT_EQ(r().clockUnits, 98);
}

TEST_F(GameClockTest, ADiscardMovesTheClockAsAPlayedCardDoes) {
    // Without a pending discard the discard's step is the clock's step alone.
    for (int from : {120, 57, 56, 55, 20, 0}) {
        SCOPED_TRACE(from);
        cardsLeft(60);
        r().clockUnits = from;
        // With no discard pending, RunClockStep must match stepForCard from every start, including
        // the deck marks at 56 and 55, and must count no discard.
        r().discardPending = false;
        gameClock().RunClockStep();
        const int afterDiscard = r().clockUnits;
        r().clockUnits = from;
        gameClock().stepForCard();
        EXPECT_EQ(afterDiscard, r().clockUnits);
        EXPECT_EQ(r().discardsInPeriod, 0);
    }
}

TEST_F(GameClockTest, TheAgedIceWearsWithTheClock) {
    struct Wear {
        int units;
        int shade; // 0: the picture stays
    };
    // The bands read from the table: 99 and above keep the picture, 86–98 give shade 2, 71–85
    // shade 3, 55–70 shade 4, 36–54 shade 5, 19–35 shade 6 and 0–18 shade 7.
    const std::vector<Wear> wears{{120, 0}, {99, 0}, {98, 2}, {86, 2}, {85, 3}, {71, 3}, {70, 4},
                                  {55, 4},  {54, 5}, {36, 5}, {35, 6}, {19, 6}, {18, 7}, {0, 7}};
    Control& ice = rink->control("PicBxPUCK");
    p().iceStyle = IceStyle::aged;
    for (const Wear& w : wears) {
        SCOPED_TRACE(w.units);
        EXPECT_EQ(GameClock::agedIceShade(w.units), w.shade);
        // Picture and back colour are reset on each pass, so a case the wear leaves alone still
        // shows the reset values.
        ice.setPicture("before");
        ice.setBackColor(0);
        r().clockUnits = w.units;
        gameClock().applyIceWear();
        EXPECT_EQ(ice.picture(), w.shade ? art::agedRinkKey(w.shade) : std::string("before"));
        // Above 85 units the back colour is set even though the picture stays. Shade 5 has a
        // colour of its own, and any other shade leaves the 0 set above.
        const Colour back = w.units > 85 ? 0x00FCE9CC : w.shade == 5 ? 0x00EFE2CD : 0;
        EXPECT_EQ(ice.backColor(), back);
    }
}

TEST_F(GameClockTest, OtherIceDoesNotWear) {
    Control& ice = rink->control("PicBxPUCK");
    // Only aged ice wears. The other styles keep their picture even at 10 units, where aged ice
    // would show shade 7.
    for (IceStyle style : {IceStyle::plain, IceStyle::water, IceStyle::coloured}) {
        p().iceStyle = style;
        ice.setPicture("chosen");
        r().clockUnits = 10;
        gameClock().applyIceWear();
        EXPECT_EQ(ice.picture(), "chosen");
    }
}

} // namespace

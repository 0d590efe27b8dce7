// The instructions window: its tabs, the figure drifting behind the page, the
// options list (its only way out) and the return to the menu; and the two page
// windows the menu's lower hot spots open.

#include "console/console.h"
#include "core/window_names.h"
#include "game_rig.h"
#include "screens/instructions_window.h"
#include "screens/page_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

namespace rondor::testing {
namespace {

using namespace instructions_tables;

// The four page tabs, in the order their captions in pageCaptions are listed; the hover test
// relies on index 2 being the tab whose caption is "Jouer".
const char* pageTabs[4] = {"LblCrdSetup", "LblPTYpage2", "LblPLAYpge3", "LblXMPLEpge4"};
const char* pageCaptions[4] = {"Débuter", "Pénalités", "Jouer", "Exemple"};
// The fore colour that every tab and the options label go back to when nothing is lit, as the tab
// tests check after each hover.
constexpr Colour grey = 0x00C0C0C0;

// The menu as the start window leaves it, and the instructions opened from its
// right top face-off circle.
struct InstructionsRig : GameRig {
    // Each seed gives its own run of draws, so a loop over seeds can see different first figures.
    explicit InstructionsRig(std::uint64_t seed = 1) : GameRig(seed) {}
    ::testing::AssertionResult open() {
        game.start();
        // The clock moves on 15 seconds before the start window is clicked, as the console script
        // in this file also does.
        clock.advance(15000);
        Window& start = *platform.find(window_names::start);
        if (platform.click(start.control("Option1Agree")) != InputResult::Delivered ||
            platform.click(start.control("LblLtsPlay")) != InputResult::Delivered)
            return ::testing::AssertionFailure() << "the start window refused";
        // Another 3.5 seconds pass before the menu is expected loaded and visible.
        clock.advance(3500);
        if (!menu() || !menu()->visible()) return ::testing::AssertionFailure() << "no menu";
        // Hot spot index 1 opens the instructions; the console test uses index 2 for the HTML
        // instructions page and index 4 for the card list.
        if (platform.click(menu()->control("ShpHotSpot", 1)) != InputResult::Delivered)
            return ::testing::AssertionFailure() << "the hot spot refused";
        if (!instructions()) return ::testing::AssertionFailure() << "no instructions";
        return ::testing::AssertionSuccess();
    }
    Window* menu() { return platform.find(window_names::menu); }
    Window* instructions() { return platform.find(window_names::instructions); }
    // Dereferences instructions() with no check, so it may only be called while the instructions
    // window is loaded; index -1 names a control that is not part of an array.
    Control& i(const std::string& name, int index = -1) { return instructions()->control(name, index); }
    InputResult click(const std::string& name, int index = -1) { return platform.click(i(name, index)); }
    // The pointer lands 10 units inside the control's corner.
    InputResult hover(const std::string& name, int index = -1) { return platform.mouseMove(i(name, index), 10, 10); }
    // The figure shown, 1..3, by the picture it holds.
    int figure() {
        for (int k = 1; k <= 3; ++k)
            if (i("ImgGrandz").picture() == i(k == 1 ? "Image1" : k == 2 ? "Image2" : "Image8").picture()) return k;
        return 0;
    }
};

// The sides follow the draw: 800 up to draw 2, then 200 more for each draw from 1000 at draw 3, so
// draw 13 gives 3000 and draw 35 gives 7400. The spread shrinks as the side grows and is 0 from
// 7000 up.
TEST(InstructionsFigure, SizeSpreadAndPlaceFollowTheDraws) {
    struct Side {
        int c;
        double side;
        int spread;
    };
    for (const Side k : {Side{1, 800, 66}, Side{2, 800, 66}, Side{3, 1000, 59}, Side{5, 1400, 59}, Side{6, 1600, 51},
                         Side{13, 3000, 44}, Side{14, 3200, 37}, Side{20, 4400, 29}, Side{21, 4600, 21},
                         Side{28, 6000, 14}, Side{29, 6200, 6}, Side{32, 6800, 6}, Side{33, 7000, 0},
                         Side{35, 7400, 0}}) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(figureSide(k.c), k.side);
        EXPECT_EQ(figureSpread(k.side), k.spread);
    }
    struct Place {
        double side;
        int f, g, large;
        double left, top;
    };
    // Rows with the same side and f, g but a different large show its effect: at side 7000 large
    // 1, 2 and 3 give left 360, 480 and 600, while top stays 1000.
    for (const Place k : {Place{800, 3, 5, 1, 660, 1500}, Place{800, 66, 66, 1, 6960, 7600},
                          Place{6800, 6, 6, 1, 960, 1600}, Place{7000, 1, 1, 1, 360, 1000},
                          Place{7000, 1, 1, 2, 480, 1000}, Place{7000, 1, 1, 3, 600, 1000},
                          Place{7200, 1, 1, 2, 480, 1000}, Place{7200, 1, 1, 1, 360, 1000},
                          Place{7400, 1, 1, 1, 360, 1000}}) {
        SCOPED_TRACE(k.side);
        const FigurePlace p = figurePlace(k.side, k.f, k.g, k.large);
        EXPECT_EQ(p.left, k.left);
        EXPECT_EQ(p.top, k.top);
        // Always inside the page picture.
        EXPECT_LE(p.left + k.side, pageLeft + pageSide);
        EXPECT_LE(p.top + k.side, pageTop + pageSide);
    }
}

// Runs twelve seeds so that the first figure drawn varies; the timer's interval is looked up from
// figureIntervals by that first figure.
TEST(InstructionsFigure, TheFirstFigureSetsTheTimerAndEachTickDrawsANewOneOnThePage) {
    std::set<int> firstFigures;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        InstructionsRig rig(seed);
        ASSERT_TRUE(rig.open());
        const int first = rig.figure();
        ASSERT_GE(first, 1);
        firstFigures.insert(first);
        Timer& t = rig.instructions()->timer("TimerGrndsitz");
        EXPECT_TRUE(t.running());
        // figureIntervals is indexed from 0, while figure() counts from 1.
        EXPECT_EQ(t.interval(), figureIntervals[first - 1]) << "figure " << first;
        EXPECT_TRUE(rig.i("LblGrandz").visible());
        EXPECT_EQ(rig.i("LblGrandz").rect(), rig.i("ImgGrandz").rect());

        const int interval = t.interval();
        std::set<double> sides;
        for (int tick = 0; tick < 15; ++tick) {
            const std::uint64_t before = t.tickCount();
            // Advancing the clock by exactly one interval must fire exactly one tick, so each pass
            // of this loop checks one new draw.
            rig.clock.advance(interval);
            ASSERT_EQ(t.tickCount(), before + 1);
            const Control& fig = rig.i("ImgGrandz");
            const Control& square = rig.i("LblGrandz");
            EXPECT_TRUE(fig.visible() && square.visible());
            EXPECT_EQ(fig.rect(), square.rect());
            EXPECT_EQ(fig.width(), fig.height());
            EXPECT_GE(fig.width(), 800);
            EXPECT_LE(fig.width(), 7400);
            // These bounds match the sides in the table above: from 800 to 7400, in steps of 200.
            EXPECT_EQ(static_cast<int>(fig.width()) % 200, 0);
            EXPECT_GE(fig.left(), pageLeft);
            EXPECT_GE(fig.top(), pageTop);
            EXPECT_LE(fig.left() + fig.width(), pageLeft + pageSide);
            EXPECT_LE(fig.top() + fig.height(), pageTop + pageSide);
            // The largest sides sit at the top edge of the page.
            if (fig.width() >= 7000) {
                EXPECT_EQ(fig.top(), pageTop);
            }
            EXPECT_NE(std::find(figureColours.begin(), figureColours.end(), square.backColor()), figureColours.end());
            EXPECT_GE(rig.figure(), 1);
            sides.insert(fig.width());
            EXPECT_EQ(t.interval(), interval) << "the pace stays the first figure's";
        }
        // Fifteen ticks with more than three distinct sides show that each tick draws again rather
        // than repeating the figure.
        EXPECT_GT(sides.size(), 3u);
    }
    // Across the twelve seeds each of the three figures came first at least once.
    EXPECT_EQ(firstFigures.size(), 3u) << "each figure can come first";
}

// The window and the LblWhtBck label are both moved away; the next tick puts each of them back.
TEST(InstructionsFigure, AWindowMovedAwayComesBackAtTheNextTick) {
    InstructionsRig rig(4);
    ASSERT_TRUE(rig.open());
    Window& w = *rig.instructions();
    EXPECT_EQ(w.left(), windowLeft);
    EXPECT_EQ(w.top(), windowTop);
    EXPECT_EQ(w.height(), windowHeight);
    // The height changes too, so the check that follows shows that the tick restores the height as
    // well as the position.
    w.move(500, 700, w.width(), 4000);
    rig.i("LblWhtBck").move(0, 0);
    rig.clock.advance(w.timer("TimerGrndsitz").interval());
    EXPECT_EQ(w.left(), windowLeft);
    EXPECT_EQ(w.top(), windowTop);
    EXPECT_EQ(w.height(), windowHeight);
    const Control& page = rig.i("ImgLearnWht");
    // LblWhtBck keeps the page picture's size and sits 20 right of it and 20 below it.
    EXPECT_EQ(rig.i("LblWhtBck").rect(), (Rect{page.left() + 20, page.top() + 20, page.width(), page.height()}));
}

TEST(InstructionsTabs, HoveringAPageTabRepeatsItsWordAndThePageRestoresTheRow) {
    InstructionsRig rig;
    ASSERT_TRUE(rig.open());
    // Hovering one tab writes its word into all four tabs and lights only that tab yellow;
    // LblStreak's tag reads "On" while a tab is lit.
    ASSERT_EQ(rig.hover("LblPLAYpge3"), InputResult::Delivered);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(rig.i(pageTabs[t]).caption(), "Jouer");
        EXPECT_EQ(rig.i(pageTabs[t]).foreColor(), t == 2 ? colours::yellow : grey);
    }
    EXPECT_EQ(rig.i("LblMNUops").foreColor(), grey);
    EXPECT_EQ(rig.i("LblStreak").tag(), "On");

    // Hovering the options label brings back each tab's own caption and lights only that label.
    ASSERT_EQ(rig.hover("LblMNUops"), InputResult::Delivered);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(rig.i(pageTabs[t]).caption(), pageCaptions[t]);
        EXPECT_EQ(rig.i(pageTabs[t]).foreColor(), grey);
    }
    EXPECT_EQ(rig.i("LblMNUops").foreColor(), colours::yellow);

    ASSERT_EQ(rig.hover("LblXMPLEpge4"), InputResult::Delivered);
    // Hovering the page brings the row back even after another tab was lit, and it clears
    // LblStreak's tag.
    ASSERT_EQ(rig.hover("ImgLearnWht"), InputResult::Delivered);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(rig.i(pageTabs[t]).caption(), pageCaptions[t]);
        EXPECT_EQ(rig.i(pageTabs[t]).foreColor(), grey);
    }
    EXPECT_EQ(rig.i("LblMNUops").foreColor(), grey);
    EXPECT_EQ(rig.i("LblStreak").tag(), "");
    EXPECT_EQ(rig.i("LblSubtitle").caption(), subtitleFaithful);
    EXPECT_EQ(rig.i("LblSubtitle").font().size, 10);

    // The subtitle swaps its text for subtitleAsk on hover and drops from size 10 to 8.
    ASSERT_EQ(rig.hover("LblSubtitle"), InputResult::Delivered);
    EXPECT_EQ(rig.i("LblSubtitle").caption(), subtitleAsk);
    EXPECT_EQ(rig.i("LblSubtitle").font().size, 8);
}

TEST(InstructionsTabs, EachPageTabNamesItsPageAndShowsItsFigureAtOnce) {
    InstructionsRig rig;
    ASSERT_TRUE(rig.open());
    struct Case {
        const char* tab;
        const char* caption;
        int figure;
    };
    // The "JOUER" tab shows figure 2, the same figure as the penalties tab.
    for (const Case k : {Case{"LblPTYpage2", "Instructions:  PÉNALITÉS - Doc", 2},
                         Case{"LblXMPLEpge4", "Instructions:  EXEMPLE - Doc", 3},
                         Case{"LblCrdSetup", "Instructions:  PRINCIPES DE JEU - Doc", 1},
                         Case{"LblPLAYpge3", "Instructions:  JOUER - Doc", 2}}) {
        SCOPED_TRACE(k.tab);
        const Rect before = rig.i("ImgGrandz").rect();
        rig.i("LblGrandz").setVisible(false);
        ASSERT_EQ(rig.click(k.tab), InputResult::Delivered);
        EXPECT_EQ(rig.instructions()->caption(), k.caption);
        EXPECT_EQ(rig.figure(), k.figure);
        EXPECT_EQ(rig.i("ImgGrandz").rect(), before) << "the figure keeps its place until the next tick";
        EXPECT_TRUE(rig.i("LblGrandz").visible());
        EXPECT_NE(rig.i("ImgLearnWht").caption().find("Instructions de JEU"), std::string::npos);
    }
    // Only "Débuter" (LblCrdSetup) writes the subtitle, and it comes third in the loop; the last
    // tab leaves it unchanged.
    EXPECT_EQ(rig.i("LblSubtitle").caption(), subtitleFaithful) << "\"Débuter\" set it; the others keep it";
}

TEST(InstructionsOptions, TheXDoesNothingAndTheListIsTheOnlyWayOut) {
    InstructionsRig rig;
    ASSERT_TRUE(rig.open());
    EXPECT_FALSE(rig.menu()->visible()) << "the menu hides";
    // p() returns the program state that the unload test edits directly.
    EXPECT_TRUE(rig.p().instructionsOpen);
    ASSERT_EQ(rig.click("CmdLeaveNow"), InputResult::Delivered);
    // afterDispatch is called here just as it is where a window is expected to go, so finding the
    // window still there shows that the X did nothing.
    rig.platform.afterDispatch();
    ASSERT_NE(rig.instructions(), nullptr);
    EXPECT_TRUE(rig.instructions()->visible());
    EXPECT_FALSE(rig.menu()->visible());

    // The list: a hovered entry lights up, the others lose their ground; the page hides the list.
    EXPECT_FALSE(rig.i("FrameOpsGo").visible());
    ASSERT_EQ(rig.click("LblMNUops"), InputResult::Delivered);
    EXPECT_TRUE(rig.i("FrameOpsGo").visible());
    // Hovering entry 1 makes it yellow, opaque and bordered; hovering entry 2 then turns entry 1
    // transparent again with border style 0.
    ASSERT_EQ(rig.hover("LblOptns1a", 1), InputResult::Delivered);
    EXPECT_EQ(rig.i("LblOptns1a", 1).foreColor(), colours::yellow);
    EXPECT_FALSE(rig.i("LblOptns1a", 1).backTransparent());
    EXPECT_EQ(rig.i("LblOptns1a", 1).borderStyle(), 1);
    ASSERT_EQ(rig.hover("LblOptns1a", 2), InputResult::Delivered);
    EXPECT_TRUE(rig.i("LblOptns1a", 1).backTransparent());
    EXPECT_EQ(rig.i("LblOptns1a", 1).borderStyle(), 0);
    ASSERT_EQ(rig.hover("ImgLearnWht"), InputResult::Delivered);
    EXPECT_FALSE(rig.i("FrameOpsGo").visible());
    // The list has entries 0 to 2; after the page hides it, all three share one fore colour and
    // are transparent.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rig.i("LblOptns1a", k).foreColor(), Colour{0x00FFFF00});
        EXPECT_TRUE(rig.i("LblOptns1a", k).backTransparent());
    }
}

// "Voir Cartes", "Table de Cartes" and "MENUE": each closes the window; the
// menu comes back only when no card window took the player.
TEST(InstructionsOptions, EachEntryLeadsWhereItSaysAndTheMenuComesBackOnlyForMenue) {
    struct Case {
        int entry;
        const char* opens;
        // Member pointer to the ProgramState flag for the card window; it is nullptr only for the
        // menu entry, whose alreadyOpen is false, so it is never dereferenced.
        bool ProgramState::*flag;
        bool alreadyOpen;
    };
    for (const Case k : {Case{0, window_names::cardViewer, &ProgramState::cardViewerOpen, false},
                         Case{0, window_names::cardViewer, &ProgramState::cardViewerOpen, true},
                         Case{1, window_names::cardTable, &ProgramState::cardTableOpen, false},
                         Case{1, window_names::cardTable, &ProgramState::cardTableOpen, true},
                         Case{2, window_names::menu, nullptr, false}}) {
        SCOPED_TRACE(std::to_string(k.entry) + (k.alreadyOpen ? " already open" : ""));
        InstructionsRig rig;
        ASSERT_TRUE(rig.open());
        // A card window already open: the entry only closes the instructions.
        if (k.alreadyOpen) rig.p().*k.flag = true;
        ASSERT_EQ(rig.click("LblMNUops"), InputResult::Delivered);
        ASSERT_EQ(rig.click("LblOptns1a", k.entry), InputResult::Delivered);
        rig.platform.afterDispatch();
        EXPECT_EQ(rig.instructions(), nullptr);
        EXPECT_FALSE(rig.p().instructionsOpen);
        // The test branches on knowsWindow, so it holds whether or not the platform can build the
        // card window.
        const bool built = rig.platform.knowsWindow(k.opens);
        if (k.entry == 2) {
            ASSERT_NE(rig.menu(), nullptr);
            EXPECT_TRUE(rig.menu()->visible());
        } else if (k.alreadyOpen) {
            EXPECT_EQ(rig.platform.find(k.opens), nullptr) << "not opened a second time";
            EXPECT_FALSE(rig.menu()->visible()) << "the card window is open: the menu stays away";
        } else if (built) {
            Window* w = rig.platform.find(k.opens);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->visible());
            EXPECT_FALSE(rig.menu()->visible());
        } else {
            // Until that window exists the player lands on the menu rather than nowhere.
            EXPECT_TRUE(rig.menu()->visible());
        }
    }
}

// The return to the menu when the window unloads, by the program's flags.
TEST(InstructionsOptions, TheUnloadShowsTheMenuOnlyWhenNothingElseHoldsThePlayer) {
    struct Case {
        const char* name;
        bool rink, over, viewer, details, table, quitting;
        bool menuShown;
    };
    // The menu comes back when no window flag is set, or when a match is over and no card window
    // is open; an open rink during a match, any card window, or quitting keeps it away.
    const Case cases[] = {
        {"nothing open", false, false, false, false, false, false, true},
        {"card viewer", false, false, true, false, false, false, false},
        {"card details", false, false, false, true, false, false, false},
        {"card table", false, false, false, false, true, false, false},
        {"a match under way", true, false, false, false, false, false, false},
        {"a match over", true, true, false, false, false, false, true},
        {"a match over, card table", true, true, false, false, true, false, false},
        {"quitting", false, false, false, false, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        InstructionsRig rig;
        ASSERT_TRUE(rig.open());
        ProgramState& p = rig.p();
        p.rinkOpen = k.rink;
        p.periodOver = k.over;
        p.cardViewerOpen = k.viewer;
        p.cardDetailsOpen = k.details;
        p.cardTableOpen = k.table;
        p.quittingAll = k.quitting;
        // The window is unloaded directly rather than through the options list, so only the flags
        // set above decide where the player goes.
        rig.platform.unload(window_names::instructions);
        rig.platform.afterDispatch();
        EXPECT_FALSE(p.instructionsOpen);
        // menu() may be null here, so the && guards the call to visible().
        EXPECT_EQ(rig.menu() && rig.menu()->visible(), k.menuShown);
    }
}

// The first unload leaves the menu visible; the instructions are then reopened with load().show()
// instead of the hot spot, and only rinkOpen differs between the two runs.
TEST(InstructionsOptions, OverAPausedMatchTheMenuIsUnloadedOtherwiseHidden) {
    for (const bool rink : {false, true}) {
        SCOPED_TRACE(rink ? "rink open" : "no rink");
        InstructionsRig rig;
        ASSERT_TRUE(rig.open());
        rig.platform.unload(window_names::instructions);
        rig.platform.afterDispatch();
        ASSERT_TRUE(rig.menu() && rig.menu()->visible());
        rig.p().rinkOpen = rink;
        rig.platform.load(window_names::instructions).show();
        if (rink) {
            // With a rink open the menu is unloaded, so find returns null; otherwise it stays
            // loaded but hidden.
            EXPECT_EQ(rig.menu(), nullptr);
        } else {
            EXPECT_FALSE(rig.menu()->visible());
        }
    }
}

// Through the console, as a script drives it: each window from its face-off circle.
TEST(InstructionsConsole, EachWindowOpensFromItsHotSpotAndGivesTheMenuBack) {
    ConsoleOptions options;
    options.seed = 4;
    ConsoleSession session(options);
    // Only get and state lines write output, one line each, so the ten lines expected below match
    // the ten queries in order.
    std::istringstream script(
        "start\nwait 15000\nclick Form1.Option1Agree\nclick Form1.LblLtsPlay\nwait 3500\n"
        // The instructions: the menu hides, "X" does nothing, "MENUE" gives the menu back.
        "click MenuPage2.ShpHotSpot(1)\nget FrmHlpRDHI.Visible\nget MenuPage2.Visible\nstate instructionsOpen\n"
        "click FrmHlpRDHI.CmdLeaveNow\nget FrmHlpRDHI.Visible\n"
        "click FrmHlpRDHI.LblMNUops\nclick FrmHlpRDHI.LblOptns1a(2)\nget MenuPage2.Visible\n"
        "state instructionsOpen\n"
        // The instructions page: over the menu, which stays; closed by its close box.
        "click MenuPage2.ShpHotSpot(2)\nget FrmHTMLInstr.Visible\nget FrmHTMLInstr.Caption\n"
        "get FrmPeriod.ImgBtnRed.ToolTipText\nget MenuPage2.Visible\n");
    std::ostringstream out, err;
    // runScript returns 0 when every line ran; otherwise the error stream is shown in the failure
    // message.
    ASSERT_EQ(session.console.runScript(script, out, err), 0) << err.str();
    // ImgBtnRed's tooltip holds "HTMLinstrUP" while the instructions page is open; the second
    // script shows it empty again after the close.
    EXPECT_EQ(out.str(), "FrmHlpRDHI.Visible=True\nMenuPage2.Visible=False\ninstructionsOpen=True\n"
                         "FrmHlpRDHI.Visible=True\nMenuPage2.Visible=True\ninstructionsOpen=False\n"
                         "FrmHTMLInstr.Visible=True\nFrmHTMLInstr.Caption=HTML Instructions\n"
                         "FrmPeriod.ImgBtnRed.ToolTipText=HTMLinstrUP\nMenuPage2.Visible=True\n");
    // After the script ends, the session's platform is queried directly for what the console does
    // not print: the browser's address and the maximised state.
    Window* page = session.platform.find(window_names::htmlInstructions);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->control("WebBrowser2").address(), page_addresses::instructions);
    EXPECT_TRUE(page->maximised());

    // The same session goes on from where the first script stopped, and the error stream is
    // reused, so the menu and the flags carry over.
    std::istringstream rest("close FrmHTMLInstr\nget FrmPeriod.ImgBtnRed.ToolTipText\n"
                            "click MenuPage2.ShpHotSpot(4)\nget FrmCardListHTML.Visible\n"
                            "get FrmCardListHTML.Caption\nget FrmPeriod.ImgBtnYlw.ToolTipText\n"
                            "close FrmCardListHTML\nget FrmPeriod.ImgBtnYlw.ToolTipText\nget MenuPage2.Visible\n");
    std::ostringstream out2;
    ASSERT_EQ(session.console.runScript(rest, out2, err), 0) << err.str();
    // ImgBtnYlw's tooltip works like ImgBtnRed's: "CardListHTMLUP" while the card list is open,
    // empty after it is closed.
    EXPECT_EQ(out2.str(), "FrmPeriod.ImgBtnRed.ToolTipText=\nFrmCardListHTML.Visible=True\n"
                          "FrmCardListHTML.Caption=Card Details\nFrmPeriod.ImgBtnYlw.ToolTipText=CardListHTMLUP\n"
                          "FrmPeriod.ImgBtnYlw.ToolTipText=\nMenuPage2.Visible=True\n");
    // Closing a page window unloads it, so the platform no longer finds either of them.
    EXPECT_EQ(session.platform.find(window_names::htmlInstructions), nullptr);
    EXPECT_EQ(session.platform.find(window_names::htmlCardList), nullptr);
}

// The card list window is loaded straight after start, without the menu, to check the page its
// browser control points to.
TEST(InstructionsPageWindows, TheCardTablePageIsTheOneTheWindowNames) {
    GameRig rig(2);
    rig.game.start();
    Window& w = rig.platform.load(window_names::htmlCardList);
    EXPECT_EQ(w.control("WebBrowser1").address(), "HTMLCardtabls/CardTableFrm.htm");
    EXPECT_EQ(w.control("WebBrowser1").kind(), ControlKind::HtmlView);
}

} // namespace
} // namespace rondor::testing

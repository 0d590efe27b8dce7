// The main menu: the team names and their warnings, " PARTIE FRAÎCHE" for the
// first and for a later match, " Sortie Menue", the exit, the ice, the card
// backs, the game options, the about panel, the blink and the exit goal.

#include "art/picture_catalogue.h"
#include "core/lifecycle.h"
#include "core/window_names.h"
#include "game_rig.h"
#include "screens/menu_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace rondor::testing {
namespace {

using namespace menu_tables;

// Test rig for the menu window, built on GameRig and passing its seed on; the helpers below reach
// menu controls by name and optional index and drive the platform's input.
struct MenuRig : GameRig {
    explicit MenuRig(std::uint64_t seed = 1) : GameRig(seed) {}

    // The menu as the start window leaves it: the intermission (which keeps
    // the warnings' delay) loaded hidden, the menu shown.
    Window& open() {
        // The intermission is loaded first and left hidden, then the menu is loaded and shown, as
        // the start window leaves them.
        platform.load(window_names::intermission);
        Window& w = platform.load(window_names::menu);
        w.show();
        return w;
    }
    // find is dereferenced without a check, so this is only valid while the menu is loaded; tests
    // that expect the menu gone compare find with nullptr instead.
    Window& menu() { return *platform.find(window_names::menu); }
    // dynamic_cast on a reference throws std::bad_cast rather than yielding null if the window is
    // not a MenuWindow.
    MenuWindow& menuWindow() { return dynamic_cast<MenuWindow&>(menu()); }
    // The default index of -1 is passed through for single controls; arrays such as LblOui,
    // LblNon, LblBack and ShpSwatch pass their row or item number.
    Control& m(const std::string& name, int index = -1) { return menu().control(name, index); }
    InputResult click(const std::string& name, int index = -1) { return platform.click(m(name, index)); }
    // Typing always goes into TxtTeamName; what was typed is judged only when the focus leaves the
    // box, which the tests cause by clicking another control.
    InputResult type(const std::string& text) { return platform.typeText(m("TxtTeamName"), text); }
    InputResult pick(std::string_view team) {
        const auto& items = m("CboCompTeam").items();
        // The team is found by its caption among the list's items and picked by position: in
        // French order "Railleurs Rusé" is third, so its index is 2.
        const auto it = std::find(items.begin(), items.end(), team);
        return platform.pickItem(m("CboCompTeam"), static_cast<int>(it - items.begin()));
    }
    // Counts how often a cue appears in the played list by matching the first element of each
    // pair; tests use it where other cues may come too, and sound.take() where the exact sequence
    // matters.
    int count(std::string_view cue) const {
        const auto& all = sound.played();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.first == cue; }));
    }
    // A valid name and team, as the player gives them.
    void nameBothTeams() {
        // After this the list is hidden and LblCompName shows the team, as the NomEquipes test
        // checks.
        ASSERT_EQ(type("Canadiens"), InputResult::Delivered);
        ASSERT_EQ(pick("Railleurs Rusé"), InputResult::Delivered);
    }
};

// Each case runs on a fresh rig, so a name refused or accepted in one case cannot carry into the
// next. The check against the list's teams is case-sensitive ("essoreurs" passes where "Essoreurs"
// is refused) and treats combining accents like precomposed letters.
TEST(MenuNames, TheNameBoxJudgesWhatWasTypedWhenTheFocusLeaves) {
    struct Case {
        const char* typed;
        std::string_view warning; // empty: accepted
        const char* teamName;     // playerTeamName afterwards
    };
    // In every case the stored playerTeamName is eleven characters, cut or padded with spaces:
    // "Tempêtes Boréal" keeps "Tempêtes Bo", "essoreurs" gains two spaces, a trailing space is
    // absorbed by the padding and a tab is dropped; each refusal except the design-text case
    // leaves the first eleven characters of the box's default text.
    const Case cases[] = {
        {"", askName, "ÉQUIPE  JOU"},
        {"   ", askName, "ÉQUIPE  JOU"},
        // The box already says so: no change, and the run's default name stays.
        {"ÉQUIPE  JOUEUR", askName, "JOUEUR VOX "},
        {"Essoreurs", nameTaken, "ÉQUIPE  JOU"},
        {"Vasks Jouteurs", nameTaken, "ÉQUIPE  JOU"},
        {"Étourdis Infâme", nameTaken, "ÉQUIPE  JOU"},
        {"E\xCC\x81tourdis Infa\xCC\x82me", nameTaken, "ÉQUIPE  JOU"}, // typed with combining accents
        {"Railleurs Rusé", nameTaken, "ÉQUIPE  JOU"},
        {"essoreurs", "", "essoreurs  "},
        {"Essoreurs ", "", "Essoreurs  "},
        {"Tempêtes Boréal", "", "Tempêtes Bo"},
        {"<b>x</b>", "", "<b>x</b>   "},
        {"Nord\tEst", "", "NordEst    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MenuRig rig;
        rig.open();
        ASSERT_EQ(rig.type(c.typed), InputResult::Delivered);
        // A click on another command leaves the box first.
        ASSERT_EQ(rig.click("LblExtra"), InputResult::Delivered);
        Control& box = rig.m("TxtTeamName");
        Control& warning = rig.m("LblWarning");
        EXPECT_EQ(rig.p().playerTeamName, c.teamName);
        // An accepted name swaps the box for LblPlyrName and lets the clicked command go on
        // (LblExtra opens FrameOptions); a refused one shows the warning and cancels the command.
        if (c.warning.empty()) {
            EXPECT_FALSE(warning.visible());
            EXPECT_FALSE(box.visible());
            EXPECT_TRUE(rig.m("LblPlyrName").visible());
            EXPECT_EQ(rig.m("LblPlyrName").caption(), c.teamName) << "kept as plain characters";
            EXPECT_TRUE(rig.m("FrameOptions").visible()) << "the command went on";
        } else {
            EXPECT_TRUE(warning.visible());
            EXPECT_EQ(warning.caption(), c.warning);
            EXPECT_EQ(warning.top(), 660); // in the box's place, clear of the title
            // While the warning holds the box's place at 660, the box itself is moved down to
            // 4800.
            EXPECT_EQ(box.top(), 4800);
            // Whatever was typed, the box is reset to the fourteen-character default text, which
            // is why the selection below is 14 long.
            EXPECT_EQ(box.text(), "ÉQUIPE  JOUEUR");
            EXPECT_EQ(box.selStart(), 0);
            EXPECT_EQ(box.selLength(), 14) << "all of it selected, to be typed over";
            EXPECT_EQ(rig.menu().focused(), &box) << "the focus stays in the box";
            EXPECT_FALSE(rig.m("FrameOptions").visible()) << "the refusal cancelled the command";
            // Nor can the list take the focus from it.
            EXPECT_EQ(rig.pick("Essoreurs"), InputResult::Delivered);
            // The pick was delivered but set no computer team, since the focus stays in the box
            // while the warning shows.
            EXPECT_EQ(rig.p().computerTeamName, "");
            // The warning lasts 3000 ms from the refusal; after that the box is back at its usual
            // top of 620.
            rig.clock.advance(3000);
            EXPECT_FALSE(warning.visible());
            EXPECT_EQ(box.top(), 620);
        }
    }
}

TEST(MenuNames, TheNameBoxTakesTwentyLettersAndTheDesignTextNamesNobody) {
    MenuRig rig;
    rig.open();
    EXPECT_EQ(rig.p().playerTeamName, "JOUEUR VOX ") << "the box's own text changes nothing";
    // Twenty-three characters are typed: the box keeps the first twenty and the stored name the
    // first eleven of those, each accented letter counting as one character.
    ASSERT_EQ(rig.type("ÀÉÎÕÜàéîõüÀÉÎÕÜàéîõüXYZ"), InputResult::Delivered);
    EXPECT_EQ(rig.m("TxtTeamName").text(), "ÀÉÎÕÜàéîõüÀÉÎÕÜàéîõü");
    EXPECT_EQ(rig.p().playerTeamName, "ÀÉÎÕÜàéîõüÀ");
}

// A name refused at 0 ms and a team refused at 1000 ms are both put back at 3000 ms: the second
// refusal does not restart the delay.
TEST(MenuNames, ARefusedNameAndARefusedListBothComeBackOnOneTick) {
    MenuRig rig;
    rig.open();
    Control& box = rig.m("TxtTeamName");
    Control& list = rig.m("CboCompTeam");
    ASSERT_EQ(rig.type("Essoreurs"), InputResult::Delivered);
    ASSERT_EQ(rig.click("LblAbout"), InputResult::Delivered);
    ASSERT_EQ(box.top(), 4800);
    rig.clock.advance(1000);
    // A good name now, and the list left without a team.
    ASSERT_EQ(rig.type("Canadiens"), InputResult::Delivered);
    // Clicking the list gives it the focus without picking a team, so leaving it empty with the
    // next click raises askTeam.
    ASSERT_EQ(rig.platform.click(list), InputResult::Delivered);
    EXPECT_EQ(rig.menu().focused(), &list);
    ASSERT_EQ(rig.click("LblExtra"), InputResult::Delivered);
    EXPECT_EQ(rig.m("LblWarning").caption(), askTeam);
    // The team warning takes the list's own top of 4160, while the list moves to 4800 and shows
    // its default text.
    EXPECT_EQ(rig.m("LblWarning").top(), 4160);
    EXPECT_EQ(list.top(), 4800);
    EXPECT_EQ(list.text(), "ÉQUIPE ORDINATEUR");
    EXPECT_TRUE(rig.m("FrameOptions").visible()) << "a refused list holds no command back";

    rig.clock.advance(2000); // three seconds after the first warning
    EXPECT_FALSE(rig.m("LblWarning").visible());
    EXPECT_EQ(box.top(), 620);
    EXPECT_EQ(list.top(), 4160);
    // Six more seconds move nothing: once the warning has gone both fields stay in their usual
    // places.
    rig.clock.advance(6000);
    EXPECT_EQ(list.top(), 4160);
    EXPECT_EQ(box.top(), 620);
}

// The player's name in each of its looks (the box waiting for a name, the
// name typed, the warning that refuses one) leaves the title strip and the
// top items uncovered.
TEST(MenuNames, TheNameInEachLookLeavesTheTitleAndTheTopItemsUncovered) {
    // Two rectangles overlap only when they intersect on both axes; the comparisons are strict, so
    // controls that merely touch along an edge do not count.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    struct Case {
        const char* typed; // nullptr: nothing typed yet
        const char* shown; // the control that stands for the name then
    };
    // The three cases are nothing typed (the box), an accepted name (LblPlyrName) and a refused
    // one (LblWarning); the click on LblAbout makes the box judge the name.
    for (const Case& c : {Case{nullptr, "TxtTeamName"}, Case{"Canadiens", "LblPlyrName"},
                          Case{"Essoreurs", "LblWarning"}}) {
        SCOPED_TRACE(c.shown);
        MenuRig rig;
        rig.open();
        if (c.typed) {
            ASSERT_EQ(rig.type(c.typed), InputResult::Delivered);
            ASSERT_EQ(rig.click("LblAbout"), InputResult::Delivered);
        }
        const Control& name = rig.m(c.shown);
        ASSERT_TRUE(name.shown());
        // Each look of the name is tested against all five top items by their absolute rectangles.
        for (const char* other : {"LblTitle", "LblSortie", "LblInstructions", "LblTeamNames", "LblCardTable"})
            EXPECT_FALSE(overlap(name.absoluteRect(), rig.m(other).absoluteRect())) << other;
    }
}

TEST(MenuNames, NomEquipesReopensBothFieldsWithTheFocusInTheBox) {
    MenuRig rig;
    rig.open();
    rig.nameBothTeams();
    EXPECT_FALSE(rig.m("CboCompTeam").visible());
    EXPECT_EQ(rig.m("LblCompName").caption(), "Railleurs Rusé");
    EXPECT_EQ(rig.p().computerTeamName, "Railleurs Rusé");
    // LblExtra opens the options first, so LblTeamNames is shown to close them while it brings
    // both fields back.
    ASSERT_EQ(rig.click("LblExtra"), InputResult::Delivered);
    ASSERT_EQ(rig.click("LblTeamNames"), InputResult::Delivered);
    EXPECT_FALSE(rig.m("FrameOptions").visible());
    EXPECT_TRUE(rig.m("TxtTeamName").visible());
    EXPECT_TRUE(rig.m("CboCompTeam").visible());
    EXPECT_FALSE(rig.m("LblPlyrName").visible());
    EXPECT_FALSE(rig.m("LblCompName").visible());
    EXPECT_EQ(rig.menu().focused(), &rig.m("TxtTeamName"));
    EXPECT_EQ(rig.m("TxtTeamName").selStart(), 0);
    // The selection covers the nine characters of "Canadiens", so typing replaces the whole name.
    EXPECT_EQ(rig.m("TxtTeamName").selLength(), 9) << "the whole name selected";
}

TEST(MenuNames, TheListIsInFrenchOrder) {
    MenuRig rig;
    rig.open();
    EXPECT_EQ(rig.m("CboCompTeam").items(),
              (std::vector<std::string>{"Essoreurs", "Étourdis Infâme", "Railleurs Rusé", "Vasks Jouteurs"}));
    EXPECT_EQ(rig.m("CboCompTeam").text(), "ÉQUIPE ORDINATEUR");
}

// ---- " PARTIE FRAÎCHE" ----------------------------------------------------------------------

TEST(MenuNewGame, WithoutANameOrATeamNothingStarts) {
    struct Case {
        const char* what;
        bool name;
        std::string_view warning; // empty: none
    };
    // With no name, no warning shows and the focus goes to the name box; with a name but no team,
    // askTeam shows and the list moves aside. In both, no countdown loads, no VskPRD.wav plays and
    // the menu stays enabled.
    for (const Case& c : {Case{"no name", false, ""}, Case{"no team", true, askTeam}}) {
        SCOPED_TRACE(c.what);
        MenuRig rig;
        rig.open();
        if (c.name) {
            ASSERT_EQ(rig.type("Canadiens"), InputResult::Delivered);
        }
        ASSERT_EQ(rig.click("LblNewGame"), InputResult::Delivered);
        EXPECT_EQ(rig.platform.find(window_names::countdown), nullptr);
        EXPECT_EQ(rig.count("VskPRD.wav"), 0);
        EXPECT_TRUE(rig.menu().enabled());
        EXPECT_EQ(rig.m("LblWarning").visible(), !c.warning.empty());
        if (!c.warning.empty()) {
            EXPECT_EQ(rig.m("LblWarning").caption(), c.warning);
            EXPECT_EQ(rig.m("CboCompTeam").top(), 4800);
        } else {
            EXPECT_EQ(rig.menu().focused(), &rig.m("TxtTeamName")) << "the name fields are offered";
        }
    }
}

TEST(MenuNewGame, TheFirstMatchLocksTheMenuAndTheCountdownBringsTheRink) {
    MenuRig rig;
    rig.open();
    rig.nameBothTeams();
    rig.sound.clear();
    // A first match plays one VskPRD.wav, loads the countdown hidden and disables the menu, hiding
    // or disabling its other commands while the two team labels stay.
    ASSERT_EQ(rig.click("LblNewGame"), InputResult::Delivered);
    EXPECT_EQ(rig.sound.take(), std::vector<std::string>{"VskPRD.wav"});
    Window* countdown = rig.platform.find(window_names::countdown);
    ASSERT_NE(countdown, nullptr);
    EXPECT_FALSE(countdown->visible());
    EXPECT_FALSE(rig.menu().enabled());
    EXPECT_FALSE(rig.m("LblNewGame").enabled());
    for (const char* hidden : {"LblViewCards", "LblMenuExit", "ImgViewCards", "ImgNewGame", "ImgMenuExit"})
        EXPECT_FALSE(rig.m(hidden).visible()) << hidden;
    for (const char* off : {"LblCardTable", "LblTeamNames", "LblInstructions"})
        EXPECT_FALSE(rig.m(off).enabled()) << off;
    EXPECT_TRUE(rig.m("LblPlyrName").visible());
    EXPECT_TRUE(rig.m("LblCompName").visible());

    // Waits up to 12000 ms of clock; find is checked first, so rink() is reached only once the
    // rink window exists.
    ASSERT_TRUE(rig.advanceUntil(
        [&] { return rig.platform.find(window_names::rink) && rig.rink().visible(); }, 12000));
    EXPECT_EQ(rig.platform.find(window_names::menu), nullptr) << "the rink sends the menu away";
    EXPECT_FALSE(rig.p().menuOpen);
    // The stored name is the eleven-character padded form of "Canadiens".
    EXPECT_EQ(rig.p().playerTeamName, "Canadiens  ");
    EXPECT_EQ(rig.p().computerTeamName, "Railleurs Rusé");
}

TEST(MenuNewGame, AfterAMatchTheNextStartsAtOnceWithOneCue) {
    MenuRig rig;
    ProgramState& p = rig.p();
    p.computerTeamName = "Essoreurs";
    p.playerTeamName = "Canadiens  ";
    // With scoreboardResetPending set and names already stored before the menu opens, the menu
    // treats a match as played and offers the fields again, filled with the stored name.
    p.scoreboardResetPending = true;
    p.periodNumber = 1;
    p.computerDiscards = 4;
    p.resolutionTallies[2] = 3;
    rig.open();
    // After a match the fields are offered again, " PARTIE FRAÎCHE" with them.
    EXPECT_TRUE(rig.m("LblNewGame").visible());
    EXPECT_TRUE(rig.m("TxtTeamName").visible());
    EXPECT_EQ(rig.m("TxtTeamName").text(), "Canadiens  ");
    rig.sound.clear();
    // Here the start skips the countdown: the rink loads at once, the menu goes, and the per-match
    // counters and the pending flag are cleared.
    ASSERT_EQ(rig.click("LblNewGame"), InputResult::Delivered);
    EXPECT_EQ(rig.count("VskPRD.wav"), 1);
    EXPECT_EQ(rig.platform.find(window_names::countdown), nullptr);
    ASSERT_NE(rig.platform.find(window_names::rink), nullptr);
    EXPECT_EQ(rig.platform.find(window_names::menu), nullptr);
    EXPECT_EQ(p.computerDiscards, 0);
    EXPECT_EQ(p.resolutionTallies[2], 0);
    EXPECT_FALSE(p.scoreboardResetPending);
}

// ---- the blink ----------------------------------------------------------------------------

TEST(MenuNewGame, ATeamChosenMakesPartieFraicheBlinkNeverTheSameColourTwice) {
    MenuRig rig(9);
    rig.open();
    rig.nameBothTeams();
    Control& label = rig.m("LblNewGame");
    Colour last = label.foreColor();
    // Each cycle is 2000 ms: a blink colour for the first 300 ms, black from 300 to 1999, then at
    // 2000 a new colour that must differ from the one before; forty cycles span 80 seconds.
    for (int cycle = 0; cycle < 40; ++cycle) {
        ASSERT_NE(std::find(blinkColours.begin(), blinkColours.end(), label.foreColor()), blinkColours.end());
        rig.clock.advance(299);
        EXPECT_NE(label.foreColor(), colours::black);
        rig.clock.advance(1);
        EXPECT_EQ(label.foreColor(), colours::black);
        rig.clock.advance(1699);
        EXPECT_EQ(label.foreColor(), colours::black);
        rig.clock.advance(1);
        EXPECT_NE(label.foreColor(), last) << "cycle " << cycle;
        last = label.foreColor();
    }
}

// ---- leaving the menu ----------------------------------------------------------------------

TEST(MenuLeave, SortieMenueWithoutAMatchOnlyClosesTheFrames) {
    MenuRig rig;
    rig.open();
    // Clicking the ice shows LblIceChoice, which opens FrameIce; with no match running, Sortie
    // Menue only closes it and keeps the menu loaded and visible.
    ASSERT_EQ(rig.click("Image1"), InputResult::Delivered);
    ASSERT_EQ(rig.click("LblIceChoice"), InputResult::Delivered);
    ASSERT_TRUE(rig.m("FrameIce").visible());
    ASSERT_EQ(rig.click("LblMenuExit"), InputResult::Delivered);
    EXPECT_FALSE(rig.m("FrameIce").visible());
    ASSERT_NE(rig.platform.find(window_names::menu), nullptr);
    EXPECT_TRUE(rig.menu().visible());
}

TEST(MenuLeave, SortieAsksTheExitAndACancelGivesTheMenuBack) {
    MenuRig rig;
    rig.open();
    rig.sound.clear();
    // Sortie records MnuXit as the exit origin, turns the menu animations and the skater timer off
    // and disables the menu under an exit window placed at top 3040.
    ASSERT_EQ(rig.click("LblSortie"), InputResult::Delivered);
    EXPECT_EQ(rig.sound.take(), std::vector<std::string>{"VskFrmz.wav"});
    EXPECT_EQ(tokenText(rig.p().exitOrigin), "MnuXit");
    EXPECT_FALSE(rig.p().menuAnimationsOn);
    EXPECT_FALSE(rig.menu().enabled());
    EXPECT_FALSE(rig.menu().timer("TimerSkater").enabled());
    Window* exit = rig.platform.find(window_names::exitConfirmation);
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->visible());
    EXPECT_EQ(exit->top(), 3040);

    // afterDispatch runs after the click so the cancel's results can be checked: the exit window
    // is unloaded and the menu, its animations, the skater and the main commands come back, with
    // VskMNU.wav.
    ASSERT_EQ(rig.platform.click(exit->control("LblAnnuler")), InputResult::Delivered);
    rig.platform.afterDispatch();
    EXPECT_EQ(rig.sound.take(), std::vector<std::string>{"VskMNU.wav"});
    EXPECT_EQ(rig.platform.find(window_names::exitConfirmation), nullptr);
    EXPECT_TRUE(rig.menu().enabled());
    EXPECT_TRUE(rig.menu().visible());
    EXPECT_TRUE(rig.p().menuAnimationsOn);
    EXPECT_TRUE(rig.menu().timer("TimerSkater").enabled());
    for (const char* shown : {"LblNewGame", "LblViewCards", "LblMenuExit", "ImgNewGame"})
        EXPECT_TRUE(rig.m(shown).visible()) << shown;
}

// A running match paused from the rink's menu strip.
struct PausedMatch : MenuRig {
    explicit PausedMatch(std::uint64_t seed) : MenuRig(seed) {}
    ::testing::AssertionResult pause(const std::string& name = "Canadiens") {
        // Animations are off before the menu opens, so the skater timer later seen running is
        // started by the pause itself.
        p().menuAnimationsOn = false;
        open();
        if (type(name) != InputResult::Delivered || pick("Railleurs Rusé") != InputResult::Delivered)
            return ::testing::AssertionFailure() << "no names";
        if (click("LblNewGame") != InputResult::Delivered) return ::testing::AssertionFailure() << "no start";
        if (!advanceUntil([&] { return platform.find(window_names::rink) && rink().visible(); }, 12000))
            return ::testing::AssertionFailure() << "the rink never came up";
        // Two seconds pass on the rink and player controls are turned on through the lifecycle
        // before the strip is clicked; the click must be delivered.
        clock.advance(2000);
        game.rink()->lifecycle().setPlayerControlsEnabled(true);
        if (platform.click(c("ImgMenuezX2", 1)) != InputResult::Delivered)
            return ::testing::AssertionFailure() << "the menu strip did not take the click";
        platform.afterDispatch();
        if (!platform.find(window_names::menu)) return ::testing::AssertionFailure() << "no menu";
        return ::testing::AssertionSuccess();
    }
};

// Over a paused match the menu hides the start command and both name fields, disables
// LblTeamNames, shows both team labels and turns Sortie Menue into a return to the game.
TEST(MenuLeave, OverARunningMatchTheMenuOffersNoNewGameAndGoesBackToTheRink) {
    PausedMatch rig(5);
    ASSERT_TRUE(rig.pause());
    EXPECT_TRUE(rig.menu().visible());
    EXPECT_TRUE(rig.p().menuOpen);
    EXPECT_FALSE(rig.m("LblNewGame").visible());
    EXPECT_FALSE(rig.m("TxtTeamName").visible());
    EXPECT_FALSE(rig.m("CboCompTeam").visible());
    EXPECT_FALSE(rig.m("LblTeamNames").enabled());
    EXPECT_TRUE(rig.m("LblPlyrName").visible());
    EXPECT_EQ(rig.m("LblCompName").caption(), "Railleurs Rusé");
    EXPECT_EQ(rig.m("LblMenuExit").toolTip(), "Retour au Jeu");
    EXPECT_TRUE(rig.menu().timer("TimerSkater").enabled()) << "a pause starts the skater";

    // Leaving unloads the menu, clears menuOpen and gives back an enabled rink with FrameRsumes
    // shown.
    ASSERT_EQ(rig.click("LblMenuExit"), InputResult::Delivered);
    rig.platform.afterDispatch();
    EXPECT_EQ(rig.platform.find(window_names::menu), nullptr);
    EXPECT_FALSE(rig.p().menuOpen);
    EXPECT_TRUE(rig.c("FrameRsumes").shown()) << "the rink offers \"JOUER Alors\"";
    EXPECT_TRUE(rig.rink().enabled());
}

// The picture behind " PARTIE FRAÎCHE" stays on the menu over a running match,
// but a click on it starts nothing: it once started the first match's countdown
// over the paused one, or (with the design name in the box) reopened the name
// box, and a name changed there left the next match with a home team that was
// neither side, so that nobody ever played.
TEST(MenuLeave, OverARunningMatchThePictureBehindPartieFraicheStartsNothing) {
    // The default team's name is not put back into the box: the box over the
    // paused match holds the design text, and the click once reopened it.
    for (const char* name : {"Canadiens", "JOUEUR VOX"}) {
        SCOPED_TRACE(name);
        PausedMatch rig(5);
        ASSERT_TRUE(rig.pause(name));
        // With "JOUEUR VOX" typed, the box over the paused match is checked to hold the default
        // text.
        if (std::string_view(name) == "JOUEUR VOX") {
            ASSERT_EQ(rig.m("TxtTeamName").text(), defaultNameText);
        }
        // The home team and the countdown flag are read before the click, so the checks after 5000
        // ms show that neither moved.
        const std::string home = rig.p().homeTeamName;
        const bool countdownOpen = rig.p().countdownOpen;
        rig.sound.clear();
        ASSERT_TRUE(rig.m("ImgNewGame").visible());
        ASSERT_EQ(rig.click("ImgNewGame"), InputResult::Delivered);
        rig.platform.afterDispatch();
        rig.clock.advance(5000);
        EXPECT_TRUE(rig.menu().enabled());
        EXPECT_TRUE(rig.menu().visible());
        EXPECT_FALSE(rig.m("TxtTeamName").visible());
        EXPECT_FALSE(rig.m("CboCompTeam").visible());
        EXPECT_EQ(rig.p().countdownOpen, countdownOpen);
        EXPECT_EQ(rig.count("VskPRD.wav"), 0);
        EXPECT_EQ(rig.p().homeTeamName, home);
        EXPECT_EQ(tokenText(rig.r().pauseReason), "PauseRDH CMenu");
        // " Sortie Menue" still leads back to the same match.
        EXPECT_EQ(rig.click("LblMenuExit"), InputResult::Delivered);
        rig.platform.afterDispatch();
        EXPECT_TRUE(rig.c("FrameRsumes").shown());
    }
}

// ---- the frames -----------------------------------------------------------------------------

TEST(MenuOptions, EachRowFlipsItsSettingAndShowsTheChosenAnswerInWhite) {
    MenuRig rig;
    rig.open();
    ASSERT_EQ(rig.click("LblExtra"), InputResult::Delivered);
    ASSERT_TRUE(rig.m("FrameOptions").visible());
    // Rows 1 to 5 index optionRows from 0; each row holds a pointer to a bool member of
    // ProgramState, read through .*. A NON click clears the setting and swaps the two colours,
    // white for the chosen answer and grey for the other.
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        bool ProgramState::*setting = optionRows[static_cast<std::size_t>(row - 1)].setting;
        EXPECT_TRUE(rig.p().*setting) << "every option starts at OUI";
        EXPECT_EQ(rig.m("LblOui", row).foreColor(), 0x00FFFFFFu);
        EXPECT_EQ(rig.m("LblNon", row).foreColor(), 0x00808080u);
        ASSERT_EQ(rig.click("LblNon", row), InputResult::Delivered);
        EXPECT_FALSE(rig.p().*setting);
        EXPECT_EQ(rig.m("LblOui", row).foreColor(), 0x00808080u);
        EXPECT_EQ(rig.m("LblNon", row).foreColor(), 0x00FFFFFFu);
    }
    // A menu loaded again shows the answers as they stand.
    rig.platform.unload(window_names::menu);
    rig.platform.afterDispatch();
    rig.open();
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(rig.m("LblNon", row).foreColor(), 0x00FFFFFFu) << row;
    ASSERT_EQ(rig.click("LblExtra"), InputResult::Delivered);
    // Turning row 3 back on sets cardDetailsOnHover while fastGame stays off, so each row changes
    // only its own setting.
    ASSERT_EQ(rig.click("LblOui", 3), InputResult::Delivered);
    EXPECT_TRUE(rig.p().cardDetailsOnHover);
    EXPECT_FALSE(rig.p().fastGame);
}

TEST(MenuSound, SonTurnsTheCuesOffAndOnAndNothingElseChanges) {
    MenuRig rig;
    rig.open();
    EXPECT_EQ(rig.m("LblSound").caption(), "Son : OUI");
    // VskBip.wav is given a 400 ms length so the hold below can be timed.
    rig.platform.setCueLength("VskBip.wav", 400);
    struct Case {
        const char* caption;
        bool heard;
    };
    // The clicks go NON, OUI, NON, each flipping the caption and the platform's sound together.
    for (const Case& c : {Case{"Son : NON", false}, Case{"Son : OUI", true}, Case{"Son : NON", false}}) {
        SCOPED_TRACE(c.caption);
        ASSERT_EQ(rig.click("LblSound"), InputResult::Delivered);
        EXPECT_EQ(rig.m("LblSound").caption(), c.caption);
        EXPECT_EQ(rig.platform.soundOn(), c.heard);
        rig.sound.clear();
        // A no-stop cue holds the game for its length, heard or not.
        rig.platform.playCue("VskBip.wav", SoundMode::NoStop);
        EXPECT_EQ(rig.count("VskBip.wav"), c.heard ? 1 : 0);
        EXPECT_TRUE(rig.platform.inputHeld());
        EXPECT_TRUE(rig.platform.cueBusy());
        rig.clock.advance(400);
        EXPECT_FALSE(rig.platform.inputHeld());
    }
    // The choice holds for the run: a menu loaded again shows it.
    rig.platform.unload(window_names::menu);
    rig.platform.afterDispatch();
    rig.open();
    EXPECT_EQ(rig.m("LblSound").caption(), "Son : NON");
}

TEST(MenuIce, TheFirstLoadChoosesTheAgedIceAndASwatchGivesColouredIce) {
    MenuRig rig;
    rig.open();
    // The first load picks aged ice, shown with one of the seven aged rink pictures, keys 1 to 7.
    EXPECT_EQ(rig.p().iceStyle, IceStyle::aged);
    std::vector<std::string> aged;
    for (int n = 1; n <= 7; ++n)
        aged.push_back(art::agedRinkKey(n));
    EXPECT_NE(std::find(aged.begin(), aged.end(), rig.m("Image1").picture()), aged.end());

    // "Patinoire Choix" shows once the ice has been clicked.
    EXPECT_FALSE(rig.m("LblIceChoice").visible());
    ASSERT_EQ(rig.click("Image1"), InputResult::Delivered);
    ASSERT_EQ(rig.click("LblIceChoice"), InputResult::Delivered);
    // The ice frame opens 2000 high, where swatch 13 is hidden and its click comes back as
    // ControlHidden; LblIceMore grows the frame to 3375 and the swatch takes the click.
    EXPECT_EQ(rig.m("FrameIce").height(), 2000);
    EXPECT_EQ(rig.click("ShpSwatch", 13), InputResult::ControlHidden);
    ASSERT_EQ(rig.click("LblIceMore"), InputResult::Delivered);
    EXPECT_EQ(rig.m("FrameIce").height(), 3375);
    ASSERT_EQ(rig.click("ShpSwatch", 13), InputResult::Delivered);
    // A swatch makes the ice coloured: its colour is stored as iceColour and painted as Image1's
    // back colour under the colour rink picture.
    EXPECT_EQ(rig.p().iceStyle, IceStyle::coloured);
    EXPECT_EQ(rig.p().iceColour, 0x00C0C0C0u);
    EXPECT_EQ(rig.m("Image1").picture(), art::rinkKey(art::RinkLook::Colour));
    EXPECT_EQ(rig.m("Image1").backColor(), 0x00C0C0C0u);

    struct Case {
        const char* choice;
        IceStyle style;
        Colour colour;
        std::string picture;
    };
    // Water ice shows waterRinkKey(3) and plain ice the normal picture, each with its own fixed
    // colour.
    for (const Case& c :
         {Case{"LblIceWater", IceStyle::water, 0x00F7E6CA, art::waterRinkKey(3)},
          Case{"LblIcePlain", IceStyle::plain, 0x00FBD27C, art::rinkKey(art::RinkLook::Normal)}}) {
        ASSERT_EQ(rig.click(c.choice), InputResult::Delivered);
        EXPECT_EQ(rig.p().iceStyle, c.style) << c.choice;
        EXPECT_EQ(rig.p().iceColour, c.colour) << c.choice;
        EXPECT_EQ(rig.m("Image1").picture(), c.picture) << c.choice;
    }
}

TEST(MenuCardBacks, TheChosenBackIsWhiteAndPreviewed) {
    MenuRig rig;
    rig.open();
    ASSERT_EQ(rig.click("LblTitle"), InputResult::Delivered); // the title strip shows the hidden items
    ASSERT_EQ(rig.click("LblCardBacks"), InputResult::Delivered);
    // Label 5 previews backKey(4), one below its own index; only the chosen label turns white, the
    // other five stay green.
    ASSERT_EQ(rig.click("LblBack", 5), InputResult::Delivered);
    EXPECT_EQ(tokenText(rig.p().cardBackToken), "Scores BACK");
    EXPECT_EQ(rig.m("ImgBackPreview").picture(), art::backKey(4));
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(rig.m("LblBack", k).foreColor(), k == 5 ? colours::white : colours::green) << k;
    // Opening the options closes the card backs.
    ASSERT_EQ(rig.click("LblExtra"), InputResult::Delivered);
    EXPECT_FALSE(rig.m("FrameCardBack").visible());
}

TEST(MenuAbout, ThePanelShowsTheVersionAndClosesAfterThreeAndAHalfSeconds) {
    MenuRig rig;
    rig.open();
    ASSERT_EQ(rig.click("LblAbout"), InputResult::Delivered);
    Control& panel = rig.m("FrameAbout");
    ASSERT_TRUE(panel.visible());
    EXPECT_EQ(rig.m("LblVersion").caption(), "Version  1.07.09");
    // The panel's back colour is drawn from aboutColours.
    EXPECT_NE(std::find(aboutColours.begin(), aboutColours.end(), panel.backColor()), aboutColours.end());
    rig.clock.advance(2000);
    // The second click at 2000 ms does not restart the timer: the panel is still up at 3499 ms and
    // gone at 3500 ms from the first click.
    ASSERT_EQ(rig.click("LblAbout"), InputResult::Delivered); // ignored while it shows
    rig.clock.advance(1499);
    EXPECT_TRUE(panel.visible());
    rig.clock.advance(1);
    EXPECT_FALSE(panel.visible());
}

// ---- the pointer ----------------------------------------------------------------------------

TEST(MenuShow, TheStreakRetypesTheHoveredItemAndTheBackgroundRestoresTheCaptions) {
    MenuRig rig;
    rig.open();
    // Hovering LblTeamNames copies its caption, in grey, into LblCardTable and starts the streak
    // that retypes the hovered caption letter by letter.
    ASSERT_EQ(rig.platform.mouseMove(rig.m("LblTeamNames"), 10, 10), InputResult::Delivered);
    EXPECT_EQ(rig.m("LblCardTable").caption(), "NOM ÉQUIPES");
    EXPECT_EQ(rig.m("LblCardTable").foreColor(), 0x00808080u);
    // 20 twips a tick, a letter every 60 twips: five letters after 300 twips.
    rig.clock.advance(14 * 50);
    EXPECT_EQ(rig.m("LblTeamNames").caption(), "NOM É");
    // A pointer move on the menu background at (8400, 5150) puts every caption and colour back and
    // stops TimerStreak.
    rig.platform.pointerMove(rig.menu(), 8400, 5150);
    EXPECT_EQ(rig.m("LblTeamNames").caption(), "NOM ÉQUIPES");
    EXPECT_EQ(rig.m("LblCardTable").caption(), "Table de Cartes");
    EXPECT_EQ(rig.m("LblInstructions").foreColor(), colours::white);
    EXPECT_FALSE(rig.menu().timer("TimerStreak").enabled());
}

TEST(MenuShow, TheDemonstrationShotLeavesAnExitGoalUnlessThePointerRestsOnPartieFraiche) {
    for (const bool onNewGame : {false, true}) {
        SCOPED_TRACE(onNewGame ? "pointer on PARTIE FRAÎCHE" : "pointer elsewhere");
        MenuRig rig(11);
        rig.open();
        // Hovering PARTIE FRAÎCHE sets the hovered command and button style tokens; with it there,
        // 40 seconds in 50 ms steps bring no exit goal.
        if (onNewGame) {
            ASSERT_EQ(rig.platform.mouseMove(rig.m("LblNewGame"), 5, 5), InputResult::Delivered);
            EXPECT_EQ(tokenText(rig.p().hoveredCommand), "NewGame");
            EXPECT_EQ(tokenText(rig.p().buttonStyle), "BluDwnUpFA");
        }
        const bool goal = rig.advanceUntil([&] { return rig.m("ImgExitGoal").visible(); }, 40000, 50);
        if (onNewGame) {
            EXPECT_FALSE(goal);
            continue;
        }
        ASSERT_TRUE(goal);
        // The goal's tag names the side it was left on, and the net picture follows that side.
        const std::string side = rig.m("ImgExitGoal").tag();
        ASSERT_TRUE(side == "LeftGoal" || side == "RightGoal") << side;
        EXPECT_EQ(rig.m("ImgExitNet").picture(), art::netKey(side == "LeftGoal", 18));
        EXPECT_EQ(rig.m("LblExitSpot").toolTip(), "Quitter le Jeu");
        // Over a centre choice the goal goes.
        ASSERT_EQ(rig.platform.mouseMove(rig.m("LblViewCards"), 5, 5), InputResult::Delivered);
        EXPECT_FALSE(rig.m("ImgExitGoal").visible());
        EXPECT_EQ(tokenText(rig.p().hoveredCommand), "ViewCards");
        // It comes back with a later shot, and its spot asks for the exit.
        ASSERT_EQ(rig.platform.mouseMove(rig.m("Image1"), 5, 5), InputResult::Delivered);
        ASSERT_TRUE(rig.advanceUntil([&] { return rig.m("ImgExitGoal").visible(); }, 40000, 50));
        rig.sound.clear();
        // The exit spot opens the same confirmation as Sortie, with VskFrmz.wav and MnuXit as the
        // origin.
        ASSERT_EQ(rig.click("LblExitSpot"), InputResult::Delivered);
        EXPECT_EQ(rig.sound.take(), std::vector<std::string>{"VskFrmz.wav"});
        ASSERT_NE(rig.platform.find(window_names::exitConfirmation), nullptr);
        EXPECT_EQ(tokenText(rig.p().exitOrigin), "MnuXit");
    }
}

TEST(MenuShow, TheSkaterKeepsToTheIceAndTheRimLightComesRoundAgain) {
    MenuRig rig(2);
    rig.open();
    Control& skater = rig.m("ImgSkater");
    Control& ice = rig.m("Image1");
    Control& rim = rig.m("ShpRimLight");
    int rimRuns = 0;
    bool rimWasOn = false;
    std::set<std::string> strides;
    // Sixty seconds in 50 ms steps, 1200 ticks: on each the skater's box must lie within Image1's,
    // and its picture is collected.
    for (int t = 0; t < 60000; t += 50) {
        rig.clock.advance(50);
        ASSERT_TRUE(skater.visible());
        EXPECT_GE(skater.left(), ice.left());
        EXPECT_GE(skater.top(), ice.top());
        EXPECT_LE(skater.left() + skater.width(), ice.left() + ice.width());
        EXPECT_LE(skater.top() + skater.height(), ice.top() + ice.height());
        strides.insert(skater.picture());
        // A run counts only on a change from hidden to visible, so a run lasting many ticks counts
        // once.
        if (rim.visible() && !rimWasOn) ++rimRuns;
        rimWasOn = rim.visible();
    }
    EXPECT_EQ(strides.size(), 2u) << "two stride pictures in turn";
    // A run of about three seconds every six to eight: six to nine in a minute.
    EXPECT_GE(rimRuns, 5);
    EXPECT_LE(rimRuns, 9);
}

TEST(MenuShow, WithoutAnimationsTheSkaterStaysOffButTheRimLightRuns) {
    MenuRig rig;
    // With animations off before the load, 20 seconds pass with the skater, the demo puck and the
    // demo shot timer off while the rim light timer runs.
    rig.p().menuAnimationsOn = false;
    rig.open();
    rig.clock.advance(20000);
    EXPECT_FALSE(rig.m("ImgSkater").visible());
    EXPECT_FALSE(rig.m("ImgDemoPuck").visible());
    EXPECT_FALSE(rig.menu().timer("TimerDemoShot").enabled());
    EXPECT_TRUE(rig.menu().timer("TimerRimLight").enabled());
}

} // namespace
} // namespace rondor::testing

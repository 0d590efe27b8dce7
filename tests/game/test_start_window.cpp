// The start window: loading, the agreement, the play button and its
// animations, the second copy, the screen warning, and the way to the menu.

#include "game_rig.h"

#include "screens/start_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rondor::testing {
namespace {

struct StartRig : GameRig {
    explicit StartRig(std::uint64_t seed = 5, Screen screen = {}) : GameRig(seed) {
        platform.setScreen(screen);
        game.start();
    }
    // Callers use this only while the start window is loaded; the first test stops calling it once
    // the menu has replaced the window.
    StartWindow& start() { return *dynamic_cast<StartWindow*>(platform.find(StartWindow::windowName)); }
    Control& s(const std::string& name) { return start().control(name); }
    // Matches the cue against the first member of each recorded pair, so order and repeats don't
    // count; that is why the first test clears the sound log before pressing play.
    bool played(const std::string& cue) {
        const auto& all = sound.played();
        return std::any_of(all.begin(), all.end(), [&](const auto& p) { return p.first == cue; });
    }
};

// Timeline traced below: three titles at 1500, 3000 and 4500 ms, the intermission window created
// hidden at 6000 ms, then 8000 ms more, so loading ends at 14000 ms, the figure the other tests
// wait.
TEST(StartWindow, LoadsThenOffersTheAgreementThenThePlayButton) {
    StartRig rig;
    EXPECT_EQ(rig.s("LblTitle").caption(), "Chargement  En  Cours ...");
    // The window grows from 2895 to 3585 once the agreement is offered.
    EXPECT_EQ(rig.start().height(), 2895);
    EXPECT_FALSE(rig.s("LblResolution").visible()) << "the screen the game was drawn for";

    // The three loading titles, one per 1500 ms; the intermission at the fourth tick.
    const std::vector<std::string> titles{"inspections du JEU ...", "progrès bien avancé ...",
                                          "Chargement  des  IMAGES ..."};
    for (const std::string& title : titles) {
        rig.clock.advance(1500);
        EXPECT_EQ(rig.s("LblTitle").caption(), title);
    }
    // The intermission window doesn't exist before the fourth tick, so it can only appear at 6000
    // ms and not earlier.
    EXPECT_EQ(rig.platform.find("FrmPeriod"), nullptr);
    rig.clock.advance(1500);
    ASSERT_NE(rig.platform.find("FrmPeriod"), nullptr);
    EXPECT_FALSE(rig.platform.find("FrmPeriod")->visible());
    // This marker is set while the start window is loading and is checked again at the end, where
    // it must be empty.
    EXPECT_EQ(rig.platform.find("FrmPeriod")->control("ImgBtnGrn").toolTip(), "Form1UP");

    // Eight seconds later the pictures are in.
    rig.clock.advance(7990);
    // The 7990 + 10 split pins the moment to exactly 8000 ms after the intermission appears:
    // nothing at 7990, everything at 8000.
    EXPECT_FALSE(rig.s("LblLtsPlay").visible());
    rig.clock.advance(10);
    EXPECT_EQ(rig.s("LblTitle").caption(), "Accepte de Jouer  Rondor");
    EXPECT_EQ(rig.start().height(), 3585);
    EXPECT_TRUE(rig.played("VskFrmz.wav"));
    ASSERT_NE(rig.platform.find("FormSortie"), nullptr) << "the exit question waits, hidden";
    EXPECT_FALSE(rig.platform.find("FormSortie")->visible());
    // Both loading timers must have stopped, or they would keep changing the title after the
    // agreement shows.
    EXPECT_FALSE(rig.start().timer("TimerSetupz").running());
    EXPECT_FALSE(rig.platform.find("FrmPeriod")->timer("TimerPicLibrary").running());

    // The play button waits under the agreement: no person can reach it yet.
    Control& play = rig.s("LblLtsPlay");
    EXPECT_EQ(play.caption(), " PARTIE FRAÎCHE");
    // Any result other than Delivered passes here, since the test only needs the click not to
    // reach the label.
    EXPECT_NE(rig.platform.click(play), InputResult::Delivered);

    ASSERT_EQ(rig.platform.click(rig.s("Option1Agree")), InputResult::Delivered);
    EXPECT_FALSE(rig.s("FrameAgree").visible());
    const std::string title = rig.s("LblTitle").caption();
    // rfind with position 0 only matches at the start, so this checks that the title begins with
    // the name; the next line checks its last seven characters.
    EXPECT_EQ(title.rfind("Rondor", 0), 0u);
    EXPECT_EQ(title.substr(title.size() - 7), "1.07.09");
    EXPECT_TRUE(rig.s("ImgRedPlayer").visible());
    EXPECT_FALSE(rig.s("ImgTitleIcon").visible());

    // Play: three seconds later the menu, and the start window goes.
    rig.sound.clear();
    ASSERT_EQ(rig.platform.click(play), InputResult::Delivered);
    EXPECT_EQ(play.caption(), " Action Enchainé");
    EXPECT_FALSE(rig.start().enabled());
    EXPECT_TRUE(rig.played("VskEndT1.wav"));
    EXPECT_TRUE(rig.p().menuAnimationsOn);
    EXPECT_EQ(int(rig.p().periodNumber), 0);
    // As with loading, 2990 + 10 pins the switch to 3000 ms after the press.
    rig.clock.advance(2990);
    EXPECT_EQ(rig.platform.find("MenuPage2"), nullptr);
    rig.clock.advance(10);
    // Dispatch is finished before the lookup, so window creation and unloading queued during the
    // timer tick have taken effect.
    rig.platform.afterDispatch();
    ASSERT_NE(rig.platform.find("MenuPage2"), nullptr);
    EXPECT_TRUE(rig.platform.find("MenuPage2")->visible());
    EXPECT_EQ(rig.platform.find("Form1"), nullptr);
    EXPECT_FALSE(rig.platform.ended());
    EXPECT_EQ(rig.platform.find("FrmPeriod")->control("ImgBtnGrn").toolTip(), "") << "the marker is cleared";
}

// Each way gets a fresh rig that first waits the full 14000 ms of loading, so the agreement is up;
// "close" is the only one done by unloading instead of a click.
TEST(StartWindow, RefusingOrClosingEndsTheProgram) {
    for (const char* way : {"Option2Disagree", "CmdQuit", "close"}) {
        SCOPED_TRACE(way);
        StartRig rig;
        rig.clock.advance(14000);
        if (std::string(way) == "close") {
            rig.platform.unload(StartWindow::windowName);
        } else {
            ASSERT_EQ(rig.platform.click(rig.s(way)), InputResult::Delivered);
        }
        // The end and the unloading of the hidden windows are only checked after dispatch
        // completes.
        rig.platform.afterDispatch();
        EXPECT_TRUE(rig.platform.ended());
        EXPECT_EQ(rig.platform.find("FrmPeriod"), nullptr) << "the hidden windows go too";
    }
}

// The first copy is loaded and then unloaded; the second copy is told another copy is running and
// must end at exactly 4000 ms (3990 + 10).
TEST(StartWindow, ASecondCopySaysSoAndEndsFourSecondsLater) {
    StartRig rig(5, {});
    rig.platform.unload(StartWindow::windowName);
    rig.platform.afterDispatch();
    GameRig second(5);
    second.platform.anotherCopyRunning = true;
    second.game.start();
    Window& start = *second.platform.find("Form1");
    EXPECT_EQ(start.control("LblTitle").caption(), "Le Jeu est déjà actif ...");
    second.clock.advance(3990);
    EXPECT_FALSE(second.platform.ended());
    EXPECT_EQ(second.platform.find("FrmPeriod"), nullptr) << "nothing else of the loading happens";
    second.clock.advance(10);
    EXPECT_TRUE(second.platform.ended());
}

// The game scales to any window, so the warning is kept for displays smaller
// than the one it was drawn for, where everything must shrink below its size.
TEST(StartWindow, TheScreenWarningShowsOnlyOnASmallerDisplay) {
    // 800x480 is warned because its height is below 600, while 800x600 exactly is not, so both
    // width and height are checked against 800 x 600.
    struct Case {
        int width, height;
        bool warned;
    };
    for (const Case& c : {Case{640, 480, true}, Case{800, 480, true}, Case{800, 600, false},
                          Case{1024, 768, false}, Case{1920, 1080, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen screen;
        screen.displayWidthPixels = c.width;
        screen.displayHeightPixels = c.height;
        StartRig rig(5, screen);
        EXPECT_EQ(rig.s("LblResolution").visible(), c.warned);
        // A warned window is 4710 tall to make room for the warning, otherwise the loading height
        // of 2895.
        EXPECT_EQ(rig.start().height(), c.warned ? 4710 : 2895);
        if (c.warned)
            EXPECT_EQ(rig.s("LblResolution").caption(),
                      "Pour de Meilleurs Résultats Graphiques La Résolution doit être Ajuster à 800 x 600");
    }
}

TEST(StartWindow, PlayButtonAnimationsRunTheirFrames) {
    // Each family's draws choose their animation.
    struct Choice {
        const char* family;
        int draw;
        const char* token;
    };
    // Draws 1 to 6 per family, two draws to each animation: for Zapy 1 and 4 go up, 5 and 6 go
    // down, 2 and 3 go up and down.
    for (const Choice& c : {Choice{"Zapy", 1, "GoUpZapy"}, Choice{"Zapy", 4, "GoUpZapy"},
                            Choice{"Zapy", 5, "GoDwnZapy"}, Choice{"Zapy", 6, "GoDwnZapy"},
                            Choice{"Zapy", 2, "UpZapyDwn"}, Choice{"Zapy", 3, "UpZapyDwn"},
                            Choice{"Circle", 1, "CircleShrink"}, Choice{"Circle", 3, "CircleShrink"},
                            Choice{"Circle", 4, "CircleGrow"}, Choice{"Circle", 6, "CircleGrow"},
                            Choice{"Circle", 2, "CircleUpDwn"}, Choice{"Circle", 5, "CircleUpDwn"}})
        EXPECT_EQ(play_button::choose(c.family, c.draw).token, c.token) << c.family << " " << c.draw;

    // On a real window: hovering the label starts one; the frames follow its table.
    StartRig rig;
    rig.clock.advance(14000);
    ASSERT_EQ(rig.platform.click(rig.s("Option1Agree")), InputResult::Delivered);
    Control& play = rig.s("LblLtsPlay");
    // The offset of 100 puts the pointer inside the label, which starts one animation picked by a
    // draw, so the checks below branch on its token.
    rig.platform.pointerMove(rig.start(), play.left() + 100, play.top() + 100);
    // Copied into a string because the token is read again after the animation stops.
    const std::string token(rig.start().animationToken());
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(play.foreColor(), colours::white);
    std::vector<int> frames;
    // The animation is ticked by hand twelve times, independent of the clock, so each step can be
    // read.
    for (int i = 0; i < 12; ++i) {
        rig.start().AnimationTick();
        const std::string key = rig.s("ImgPlayBtn").picture();
        // The picture key ends in the frame number after the last slash, for example "playbtn/3"
        // gives 3.
        frames.push_back(std::stoi(key.substr(key.rfind('/') + 1)));
    }
    const auto inRange = [&](int lo, int hi) {
        return std::all_of(frames.begin(), frames.end(), [&](int f) { return f >= lo && f <= hi; });
    };
    // Zapy animations use frames 1 to 5, Circle animations 5 to 9.
    if (token == "GoUpZapy" || token == "GoDwnZapy" || token == "UpZapyDwn")
        EXPECT_TRUE(inRange(1, 5));
    else
        EXPECT_TRUE(inRange(5, 9));
    // A downward animation steps -1 and wraps with +4 (1 to 5 in the range 1..5); an upward one
    // steps +1 and wraps with -4; the up-and-down ones only move by one frame at a time.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const int d = frames[i] - frames[i - 1];
        if (token == "GoUpZapy" || token == "CircleShrink")
            EXPECT_TRUE(d == -1 || d == 4) << token << " at " << i;
        else if (token == "GoDwnZapy" || token == "CircleGrow")
            EXPECT_TRUE(d == 1 || d == -4) << token << " at " << i;
        else
            EXPECT_TRUE(d == 1 || d == -1) << token << " at " << i;
    }

    // Over the window: it stops, the resting picture comes back.
    rig.platform.pointerMove(rig.start(), 100, 2700);
    // An empty token means no animation is running.
    EXPECT_TRUE(rig.start().animationToken().empty());
    EXPECT_EQ(rig.s("ImgPlayBtn").picture(), "playbtn/0");
    EXPECT_EQ(play.foreColor(), colours::blue);
}

} // namespace
} // namespace rondor::testing

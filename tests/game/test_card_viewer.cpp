// The card viewer: its slide show over the 33 kinds (a tick shows, then moves
// on; a step moves, then shows, and stops the show), "VISER", "ARRÊT", the
// close and which window comes back; and the three hidden picture holders,
// loaded and unloaded by the rink and the menu.

#include "art/picture_catalogue.h"
#include "console/console.h"
#include "core/window_names.h"
#include "game_rig.h"
#include "screens/card_viewer_window.h"
#include "screens/picture_holders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace rondor::testing {
namespace {

using namespace card_viewer;

struct ViewerRig : GameRig {
    explicit ViewerRig(std::uint64_t seed = 1) : GameRig(seed) {}

    Window& open() {
        Window& w = platform.load(window_names::cardViewer);
        w.show();
        return w;
    }
    Window& viewer() { return *platform.find(window_names::cardViewer); }
    Control& v(const std::string& name) { return viewer().control(name); }
    InputResult click(const std::string& name) { return platform.click(v(name)); }
    std::string name() { return v("TxtName").text(); }
    std::string picture() { return v("ImgCardz").picture(); }
    // Counts entries of the played-sound list whose first element equals the cue. The viewer tests
    // count "VskDscrd.wav" to tell how many cards the show's timer has put on screen.
    int count(std::string_view cue) const {
        const auto& all = sound.played();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.first == cue; }));
    }
};

// Turns a card code into its kind through kindOfCode, then asks the catalogue for that kind's
// English picture key. Every picture the viewer shows is compared against this key.
std::string englishPicture(std::string_view code) {
    return art::cardKey(kindOfCode(code), art::CardLanguage::English);
}

// The show's timing: the first tick comes 500 ms after opening, and each later tick comes 2000 ms
// after the one before. A tick shows the card at the current position, plays the cue, then moves
// the position on by one.
TEST(CardViewer, TheShowGoesRoundTheKindsInItsOrderEveryTwoSeconds) {
    ViewerRig rig;
    Window& w = rig.open();
    EXPECT_TRUE(rig.p().cardViewerOpen);
    EXPECT_EQ(w.caption(), "Cartes(liste) Rondor");
    // The window is expected to be centred horizontally for a width of 2895 twips and to sit 1800
    // twips from the top.
    EXPECT_DOUBLE_EQ(w.left(), (rig.platform.screen().widthTwips() - 2895) / 2);
    EXPECT_DOUBLE_EQ(w.top(), 1800);
    EXPECT_EQ(rig.name(), "Titres de Cartes");

    // Nothing before half a second; then "A R R Ê T" with its cue.
    rig.clock.advance(499);
    EXPECT_EQ(rig.name(), "Titres de Cartes");
    EXPECT_EQ(rig.count("VskDscrd.wav"), 0);
    // Moving the clock 499 ms and then 1 ms pins the first tick at exactly 500 ms. One millisecond
    // earlier, neither the name nor the cue has changed.
    rig.clock.advance(1);
    EXPECT_EQ(rig.name(), "A R R Ê T");
    EXPECT_EQ(rig.picture(), englishPicture("SVE"));
    EXPECT_EQ(rig.count("VskDscrd.wav"), 1);

    // Every two seconds the next one: 33 different kinds in a round, then
    // "A R R Ê T" again after "Zone Offensive".
    std::vector<std::string> names{rig.name()};
    std::set<std::string> pictures{rig.picture()};
    // The loop runs kindCount − 1 times, and names already holds the first card. So names ends
    // with kindCount entries, and the equality at the end needs this to be the 33 listed below.
    for (int k = 1; k < kindCount; ++k) {
        // 1999 ms followed by 1 ms pins each interval at exactly 2000 ms. The ASSERT stops the
        // test at the first card that arrives early.
        rig.clock.advance(1999);
        ASSERT_EQ(rig.name(), names.back()) << "moved on early at " << k;
        rig.clock.advance(1);
        names.push_back(rig.name());
        pictures.insert(rig.picture());
    }
    // A set of 33 pictures proves that each of the 33 shown kinds has its own picture.
    EXPECT_EQ(pictures.size(), 33u);
    // One cue per tick: the 500 ms tick plus 32 more at two-second steps gives 33.
    EXPECT_EQ(rig.count("VskDscrd.wav"), 33);
    const std::vector<std::string> expected{"A R R Ê T",
                                            "Comptes",
                                            "Dégagement",
                                            "Dévier et Comptes",
                                            "Échappé",
                                            "Frappe le Poteau",
                                            "Hors Patinoire",
                                            "Hors - Jeu",
                                            "Interception",
                                            "Lancer du Poignet",
                                            "Lancer du Revers",
                                            "Lancer Frappé",
                                            "Lancer  Punition",
                                            "Mise au Jeu",
                                            "Mise en Échec",
                                            "P A S S E",
                                            "Passe de Deux Zones",
                                            "Passe Mal Dirigée",
                                            "Période",
                                            "Accrochage",
                                            "Coup de Coude",
                                            "Double-Échec",
                                            "Obstruction",
                                            "Rudesse",
                                            "Trébucher",
                                            "Rater le Filet",
                                            "Rejeter Zone Neutre",
                                            "Rejeter Zone Offensive",
                                            "Reprends Possession",
                                            "Retour de Lancer",
                                            "Tour du Filet",
                                            "Zone Neutre",
                                            "Zone Offensive"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(rig.picture(), englishPicture("OZ"));
    // After the last kind, one more interval wraps the position back to 0.
    rig.clock.advance(2000);
    EXPECT_EQ(rig.name(), "A R R Ê T");
}

// ShowViewerCard sets name, picture and font size together. The cases cover both sizes used, 12
// and 15 points, for several kinds.
TEST(CardViewer, EachNameShowsWithItsPictureAndItsSize) {
    struct Case {
        const char* code;
        const char* name;
        double points;
    };
    const Case cases[] = {
        {"DNZ", "Rejeter Zone Neutre", 12},
        {"DOZ", "Rejeter Zone Offensive", 12},
        {"RCVR", "Reprends Possession", 12},
        {"TLP", "Passe de Deux Zones", 12},
        {"PST", "Lancer  Punition", 15},
        {"OS", "Hors - Jeu", 15},
        {"SVE", "A R R Ê T", 15},
        {"PTYCC", "Double-Échec", 15},
    };
    ViewerRig rig;
    rig.open();
    // The dynamic_cast on a reference throws std::bad_cast if the loaded window is not a
    // CardViewerWindow, so a wrong type fails the test here.
    auto& viewer = dynamic_cast<CardViewerWindow&>(rig.viewer());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        viewer.ShowViewerCard(kindOfCode(c.code));
        EXPECT_EQ(rig.name(), c.name);
        EXPECT_EQ(rig.picture(), englishPicture(c.code));
        EXPECT_DOUBLE_EQ(rig.v("TxtName").font().size, c.points);
    }
}

TEST(CardViewer, AStepMovesThenShowsAndStopsTheShow) {
    // Forward right after opening: position 1, not "A R R Ê T"; back: the last.
    {
        ViewerRig rig;
        rig.open();
        // The position starts at 0 and a step moves before it shows. Forward right after opening
        // therefore lands on position 1, "Comptes", and skips "A R R Ê T".
        ASSERT_EQ(rig.click("ImagePrd1"), InputResult::Delivered);
        EXPECT_EQ(rig.name(), "Comptes");
        // Ten seconds with no change and no cue show that the step cancelled the timer, including
        // the 500 ms first tick.
        rig.clock.advance(10000);
        EXPECT_EQ(rig.name(), "Comptes") << "a step stops the show";
        EXPECT_EQ(rig.count("VskDscrd.wav"), 0);
        // From position 1, back goes to 0 and then wraps to the last kind, 32, which is "Zone
        // Offensive".
        ASSERT_EQ(rig.click("ImagePrd2"), InputResult::Delivered);
        ASSERT_EQ(rig.click("ImagePrd2"), InputResult::Delivered);
        EXPECT_EQ(rig.name(), "Zone Offensive");
        // Forward from the last position wraps round to 0.
        ASSERT_EQ(rig.click("ImagePrd1"), InputResult::Delivered);
        EXPECT_EQ(rig.name(), "A R R Ê T");
    }
    // After a tick the position is already one on: a step forward skips a
    // card, a step back shows the same card again.
    for (const auto& [step, shown] :
         {std::pair{"ImagePrd1", "Dévier et Comptes"}, std::pair{"ImagePrd2", "Comptes"}}) {
        SCOPED_TRACE(step);
        ViewerRig rig;
        rig.open();
        // The 500 ms tick shows 0 and moves to 1. The 2500 ms tick shows 1, "Comptes", and moves
        // to 2. From 2, a forward step goes to 3, "Dévier et Comptes", and a back step goes to 1,
        // "Comptes" again.
        rig.clock.advance(500 + 2000); // "A R R Ê T", then "Comptes"
        ASSERT_EQ(rig.name(), "Comptes");
        ASSERT_EQ(rig.click(step), InputResult::Delivered);
        EXPECT_EQ(rig.name(), shown);
    }
}

TEST(CardViewer, ViserShowsTheCardOnScreenAgainThenMovesOnAndArretStops) {
    ViewerRig rig;
    rig.open();
    ASSERT_EQ(rig.click("ImagePrd1"), InputResult::Delivered); // "Comptes"
    // CmdView restarts the timer with the same 500 ms first delay. The step left the position on
    // the card already on screen, so the first tick shows "Comptes" once more and then moves on.
    ASSERT_EQ(rig.click("CmdView"), InputResult::Delivered);
    rig.clock.advance(499);
    EXPECT_EQ(rig.count("VskDscrd.wav"), 0);
    rig.clock.advance(1);
    EXPECT_EQ(rig.name(), "Comptes") << "the same card again";
    EXPECT_EQ(rig.count("VskDscrd.wav"), 1);
    rig.clock.advance(2000);
    EXPECT_EQ(rig.name(), "Dégagement");
    rig.clock.advance(2000);
    EXPECT_EQ(rig.name(), "Dévier et Comptes");

    // CmdStop cancels the timer and keeps the current card. The three cues are for "Comptes",
    // "Dégagement" and "Dévier et Comptes".
    ASSERT_EQ(rig.click("CmdStop"), InputResult::Delivered);
    rig.clock.advance(10000);
    EXPECT_EQ(rig.name(), "Dévier et Comptes");
    EXPECT_EQ(rig.picture(), englishPicture("DS"));
    EXPECT_EQ(rig.count("VskDscrd.wav"), 3);
}

// menuComesBack reads only the flags set below. An open rink lets the menu return only if its
// period is over, and any open instructions, card details or card table keep the menu away.
TEST(CardViewer, TheMenuComesBackOnlyWhenNothingElseStandsOverTheProgram) {
    struct Case {
        const char* what;
        bool rink, periodOver, instructions, details, table;
        bool menu;
    };
    const Case cases[] = {
        {"nothing else", false, false, false, false, false, true},
        {"a match after its period", true, true, false, false, false, true},
        {"a paused match", true, false, false, false, false, false},
        {"the instructions", false, false, true, false, false, false},
        {"the card details", false, false, false, true, false, false},
        {"the card table", false, false, false, false, true, false},
        {"the card table over a finished match", true, true, false, false, true, false},
        {"the instructions over a finished match", true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh ProgramState, so no flag carries over from the case
        // before, and fields not set here keep their defaults.
        ProgramState p;
        p.rinkOpen = c.rink;
        p.periodOver = c.periodOver;
        p.instructionsOpen = c.instructions;
        p.cardDetailsOpen = c.details;
        p.cardTableOpen = c.table;
        EXPECT_EQ(menuComesBack(p), c.menu);
    }
}

TEST(CardViewer, SortieClosesASecondAndAHalfLater) {
    // Nothing else open: the menu is loaded and shown.
    {
        ViewerRig rig;
        rig.open();
        rig.clock.advance(500);
        // The click comes after the first tick. The menu cue is played at the click itself, not
        // when the window closes.
        ASSERT_EQ(rig.click("CmdQuit"), InputResult::Delivered);
        EXPECT_EQ(rig.sound.played().back().first, "VskMNU.wav");
        const std::string shown = rig.name();
        // After 1499 ms the window still exists and its flag is still set. The single millisecond
        // that follows pins the close at exactly 1500 ms.
        rig.clock.advance(1499);
        ASSERT_NE(rig.platform.find(window_names::cardViewer), nullptr);
        EXPECT_EQ(rig.name(), shown) << "the show stopped with SORTIE";
        EXPECT_TRUE(rig.p().cardViewerOpen);
        rig.clock.advance(1);
        // Once the viewer is unloaded, find returns null. The rig's name and picture helpers must
        // not be used after this point, because viewer() dereferences that result.
        EXPECT_EQ(rig.platform.find(window_names::cardViewer), nullptr);
        EXPECT_FALSE(rig.p().cardViewerOpen);
        const Window* menu = rig.platform.find(window_names::menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->visible());
    }
    // The card table open: the viewer only closes, the hidden menu stays hidden.
    {
        ViewerRig rig;
        // The menu is loaded but never shown. The reference stays usable after the viewer closes,
        // so its visibility can still be checked.
        Window& menu = rig.platform.load(window_names::menu);
        rig.open();
        // Setting the card-table flag by hand makes menuComesBack false, so closing the viewer
        // leaves the menu hidden.
        rig.p().cardTableOpen = true;
        ASSERT_EQ(rig.click("CmdQuit"), InputResult::Delivered);
        rig.clock.advance(1500);
        EXPECT_EQ(rig.platform.find(window_names::cardViewer), nullptr);
        EXPECT_FALSE(rig.p().cardViewerOpen);
        EXPECT_FALSE(menu.visible());
    }
}

// ---- through the console, as a person goes ----------------------------------------------

std::string run(ConsoleSession& session, const std::string& text) {
    // The text is fed to the console as a script. Output and errors go to separate streams, and a
    // non-zero result code prints the error text in the failure. The captured output is returned
    // so that whole transcripts can be compared.
    std::istringstream script(text);
    std::ostringstream out, err;
    const int code = session.console.runScript(script, out, err);
    EXPECT_EQ(code, 0) << err.str();
    return out.str();
}

// A shared script prefix that brings a session to MenuPage2. Its waits advance the console clock
// in milliseconds.
const char* toMenu = "start\nwait 15000\nclick Form1.Option1Agree\nclick Form1.LblLtsPlay\nwait 3500\n";

TEST(CardViewer, FromTheMenuAndBackToIt) {
    ConsoleOptions options;
    options.seed = 4;
    ConsoleSession session(options);
    // The console's "windows" command lists the shown windows. The 500 ms wait lets the first tick
    // put "A R R Ê T" in TxtName before the quit, and the 1500 ms wait lets the close finish.
    EXPECT_EQ(run(session, std::string(toMenu) +
                               "click MenuPage2.LblViewCards\nwindows\nstate cardViewerOpen\nwait 500\n"
                               "get FormViewCrds.TxtName.Text\nclick FormViewCrds.CmdQuit\nwait 1500\n"
                               "windows\nstate cardViewerOpen\n"),
              "windows=FormViewCrds\ncardViewerOpen=True\nFormViewCrds.TxtName.Text=A R R Ê T\n"
              "windows=MenuPage2\ncardViewerOpen=False\n");
}

// To a match whose hand is dealt and whose menu strip may pause it.
const char* toDealtMatch =
    "start\nenter\nset lightRunShownAtOnce True\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\n"
    "click HockeyRDForm.lblPlayerDeal\nwait 20000\n";

TEST(CardViewer, FromAPausedMatchItsCloseGivesTheRinkItsResumeFrame) {
    ConsoleOptions options;
    options.seed = 3;
    ConsoleSession session(options);
    // The menu strip pauses the match, with "PauseRDH CMenu" as the pause reason. When the viewer
    // closes over the paused rink, the menu does not come back and the rink shows FrameRsumes
    // instead. Clicking that frame clears the pause reason and leaves menuOpen false.
    EXPECT_EQ(
        run(session, std::string(toDealtMatch) +
                         "click HockeyRDForm.ImgMenuezX2(1)\nclick MenuPage2.LblViewCards\nwindows\n"
                         "click FormViewCrds.CmdQuit\nwait 1500\nwindows\n"
                         "get HockeyRDForm.FrameRsumes.Visible\nstate pauseReason\n"
                         "click HockeyRDForm.FrameRsumes\nstate pauseReason\nstate menuOpen\n"),
        "windows=HockeyRDForm FormViewCrds\nwindows=HockeyRDForm\nHockeyRDForm.FrameRsumes.Visible=True\n"
        "pauseReason=PauseRDH CMenu\npauseReason=\nmenuOpen=False\n");
}

// ---- the picture holders ------------------------------------------------------------

TEST(PictureHolders, EachStaysHiddenKeepsItsPicturesAndSaysItIsLoaded) {
    struct Case {
        const char* window;
        // A pointer to a bool member of ProgramState lets one loop read each holder's own flag
        // through rig.p().*c.flag.
        bool ProgramState::*flag;
        std::vector<std::pair<std::string, std::string>> pictures; // control, key
    };
    // Controls are named with their index in parentheses. Index 0 of the spotlight array is
    // expected to carry an empty key, and the catalogue lookup below skips empty keys.
    const std::vector<Case> cases{
        {window_names::spotPictures,
         &ProgramState::spotPicturesOpen,
         {{"ImgSpotsRnk(0)", ""},
          {"ImgSpotsRnk(1)", art::spotlightKey(1)},
          {"ImgSpotsRnk(18)", art::spotlightKey(18)}}},
        {window_names::agedIcePictures,
         &ProgramState::agedIcePicturesOpen,
         {{"ImgGlce(1)", art::agedRinkKey(1)}, {"ImgGlce(7)", art::agedRinkKey(7)}}},
        {window_names::colouredIcePictures,
         &ProgramState::colouredIcePicturesOpen,
         {{"ImgCHXGlce", art::rinkKey(art::RinkLook::Colour)},
          {"ImgEauGlce(1)", art::waterRinkKey(1)},
          {"ImgEauGlce(3)", art::waterRinkKey(3)},
          {"ImgPlayMatO", art::rinkKey(art::RinkLook::Normal)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        GameRig rig(1);
        // Loading a holder sets its flag but shows nothing, so the list of shown windows stays
        // empty.
        Window& w = rig.platform.load(c.window);
        EXPECT_TRUE(rig.p().*c.flag);
        EXPECT_FALSE(w.visible());
        EXPECT_TRUE(rig.platform.shownWindows().empty());
        for (const auto& [control, key] : c.pictures) {
            const Control* pic = w.findByFullName(control);
            ASSERT_NE(pic, nullptr) << control;
            EXPECT_EQ(pic->picture(), key) << control;
            if (!key.empty()) {
                // Each non-empty key a holder carries must resolve to a picture in the catalogue.
                EXPECT_NE(art::findPicture(key), nullptr) << key;
            }
        }
        // Unloading clears the same flag that loading set.
        rig.platform.unload(c.window);
        EXPECT_FALSE(rig.p().*c.flag);
    }
}

TEST(PictureHolders, TheRinkAndTheMenuLoadAndFreeThem) {
    ConsoleOptions options;
    options.seed = 3;
    ConsoleSession session(options);
    // On the way to the menu both ice holders come; the aged ice, chosen by
    // default, keeps its own as the match starts, and the spotlights come
    // with the period. A pause frees the spotlights; the resume brings them back.
    EXPECT_EQ(run(session,
                  std::string(toMenu) +
                      "state agedIcePicturesOpen\nstate colouredIcePicturesOpen\nstate spotPicturesOpen\n"),
              "agedIcePicturesOpen=True\ncolouredIcePicturesOpen=True\nspotPicturesOpen=False\n");
    // A second session with the same seed takes the match path from a fresh start. The first
    // session has already stopped at the menu. In the match, the coloured-ice holder has been
    // freed while the aged-ice one stays. The menu strip frees the spotlights, and the resume
    // through LblMenuExit and FrameRsumes brings them back.
    ConsoleSession match(options);
    EXPECT_EQ(
        run(match,
            std::string(toDealtMatch) +
                "state agedIcePicturesOpen\nstate colouredIcePicturesOpen\nstate spotPicturesOpen\n"
                "windows\nclick HockeyRDForm.ImgMenuezX2(1)\nstate spotPicturesOpen\n"
                "click MenuPage2.LblMenuExit\nclick HockeyRDForm.FrameRsumes\nstate spotPicturesOpen\n"),
        "agedIcePicturesOpen=True\ncolouredIcePicturesOpen=False\nspotPicturesOpen=True\n"
        "windows=HockeyRDForm\nspotPicturesOpen=False\nspotPicturesOpen=True\n");
}

} // namespace
} // namespace rondor::testing

// The rink's keyboard: the platform's key input with the pointer's rules, the
// key names the console reads, each key of the rink's table doing exactly what
// the click on its control does (on twin games of one seed: one pressed the
// key, the other clicked), nothing when the control is out of reach, and a
// whole match played by keys through the console's `key` command.

#include "console/autoplay.h"
#include "console/console.h"
#include "console/key_gestures.h"
#include "console/state_fields.h"
#include "core/rink_layout.h"
#include "game_rig.h"
#include "rules/rink_keyboard.h"
#include "rules/rink_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace rondor::testing {
namespace {

using namespace rink_controls;

// ---- the platform -----------------------------------------------------------------------

// A sound port whose cues last half a second, so that a no-stop cue holds input.
class TimedSounds final : public RecordingSoundPort {
  public:
    // Every cue lasts 500 ms whatever its name, so a no-stop cue started in a case is still
    // playing when the key arrives just after it.
    Millis lengthOf(const std::string&) const override { return 500; }
};

TEST(KeyInput, AKeyReachesTheWindowOnlyWhenAPointerWould) {
    struct Case {
        const char* why;
        std::function<void(Platform&, Window&)> setUp;
        InputResult expected;
    };
    const std::vector<Case> cases{
        {"shown and enabled", [](Platform&, Window&) {}, InputResult::Delivered},
        {"hidden", [](Platform&, Window& w) { w.hide(); }, InputResult::WindowNotShown},
        {"disabled", [](Platform&, Window& w) { w.setEnabled(false); }, InputResult::WindowDisabled},
        {"a no-stop cue plays", [](Platform& p, Window&) { p.playCue("VskFrmz.wav", SoundMode::NoStop); },
         InputResult::Held},
        {"the program ended", [](Platform& p, Window&) { p.end(); }, InputResult::WindowNotShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case builds its own clock, random source, sound port and platform, so a hidden
        // window or an ended program cannot carry over into the next case.
        VirtualScheduler clock;
        Random random(1);
        TimedSounds sound;
        Platform platform(clock, random, sound);
        std::vector<Key> got;
        platform.registerWindow("W", [&](Platform& p) {
            auto w = std::make_unique<Window>(p, "W");
            // The handler records every key that reaches it, so the size of got shows whether the
            // window's handler actually ran.
            w->onKeyPress = [&](Key k, int) { got.push_back(k); };
            return w;
        });
        Window& w = platform.load("W");
        w.show();
        c.setUp(platform, w);
        EXPECT_EQ(platform.keyPress(w, Key::E), c.expected);
        // Only a Delivered result calls onKeyPress; every other result must leave got empty.
        EXPECT_EQ(got.size(), c.expected == InputResult::Delivered ? 1u : 0u);
    }
}

TEST(KeyInput, TheConsoleReadsKeysInFrenchAndInEnglish) {
    struct Spelling {
        const char* name;
        std::optional<Key> key;
    };
    // Names are read without regard to case, with or without accents ("entree"), and with English
    // aliases ("esc", "ENTER"). Near misses such as "Entrées", and keys without a name such as F1,
    // give nullopt.
    const std::vector<Spelling> spellings{
        {"3", digitKey(3)},     {"j", Key::J},           {"J", Key::J},           {"Entrée", Key::Return},
        {"entree", Key::Return}, {"Return", Key::Return}, {"ENTER", Key::Return},  {"Échap", Key::Escape},
        {"ÉCHAP", Key::Escape},  {"esc", Key::Escape},    {"Espace", Key::Space},  {"Suppr", Key::Delete},
        {"", std::nullopt},      {"é", std::nullopt},     {"F1", std::nullopt},    {"Entrées", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Spelling& s : spellings) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(parseKey(s.name), s.key);
        // keyName must produce a name that parseKey reads back as the same key, so the console can
        // read the names it writes.
        if (s.key) {
            EXPECT_EQ(parseKey(keyName(*s.key)), s.key) << "a key's name reads back";
        }
    }
}

TEST(KeyInput, EveryKeyOfTheRinkIsOnceInItsTableAndReadsBackByItsLabel) {
    std::set<int> seen;
    for (const rink_keys::KeyCommand& c : rink_keys::commands) {
        SCOPED_TRACE(std::string(c.label));
        // Each row covers the key codes from first to last. A code that is already in the set
        // belongs to two rows.
        for (int k = static_cast<int>(c.first); k <= static_cast<int>(c.last); ++k)
            EXPECT_TRUE(seen.insert(k).second) << "key " << k << " in two rows";
        // This compares addresses: looking up a row's first key must give that very row, not an
        // equal copy of it.
        EXPECT_EQ(rink_keys::commandFor(c.first), &c);
        // Only rows that hold a single key are checked for a label that parses back to that key.
        if (c.first == c.last) {
            EXPECT_EQ(parseKey(c.label), c.first);
        }
        // A row's gesture is Click exactly when its first target names a control.
        EXPECT_EQ(c.gesture == rink_keys::Gesture::Click, c.targets[0].control != nullptr);
    }
}

// The instruction page lists every key of the table with what it does.
TEST(KeyInput, TheInstructionPageListsTheRinksKeys) {
    // The page is found relative to RONDOR_SCENARIO_DIR, a macro set by the build, so the test
    // depends on the source tree's layout.
    std::ifstream in(std::string(RONDOR_SCENARIO_DIR) + "/../../assets/pages/InstrPge1.htm");
    ASSERT_TRUE(in) << "the instruction page";
    std::ostringstream page;
    page << in.rdbuf();
    for (const rink_keys::KeyCommand& c : rink_keys::commands) {
        SCOPED_TRACE(std::string(c.label));
        // The match is exact markup: the label in a bold cell followed by its description. Any
        // change in spacing or tags fails the test.
        EXPECT_NE(page.str().find("<tr><td><b>" + std::string(c.label) + "</b></td><td>" + std::string(c.what) +
                                  "</td></tr>"),
                  std::string::npos);
    }
}

// ---- the rink: a key does what its click does --------------------------------------------

// Everything a player or the console could tell apart: the clock, every state
// field, every shown window with its controls and timers, every cue played.
// The keyboard's mark is left out: only the keys set it.
std::string fingerprint(GameRig& g) {
    // The text is built in a fixed order: clock, state fields, windows with their controls and
    // timers, then cues. Two games compare equal only when every part matches in that order.
    std::ostringstream o;
    o << "now " << g.clock.now() << '\n';
    for (const std::string& name : stateFieldNames())
        o << name << '=' << readStateField(g.game.state(), name).value_or("?") << '\n';
    for (const Window* w : g.platform.shownWindows()) {
        o << "window " << w->name() << (w->enabled() ? "" : " disabled") << '\n';
        for (const auto& c : w->controls())
            o << c->fullName() << ' ' << c->visible() << c->enabled() << ' ' << c->picture() << " [" << c->caption()
              << "] " << c->left() << ',' << c->top() << ',' << c->width() << ',' << c->height() << ' ' << c->text()
              << ' ' << c->toolTip() << '\n';
        for (const auto& t : w->timers())
            o << t->name() << ' ' << t->enabled() << ' ' << t->interval() << '\n';
    }
    for (const auto& [cue, mode] : g.sound.played())
        o << "cue " << cue << '\n';
    return o.str();
}

// The one seed both twins of a case are built from, so they deal the same cards.
constexpr std::uint64_t twinSeed = 4;

bool reachable(GameRig& g, const std::string& name, int index = -1) {
    // The && stops early while the rink window is not loaded, so g.c is never asked for a control
    // of a rink that is absent.
    return g.platform.find(RinkWindow::windowName) &&
           g.platform.reachable(g.c(name, index)) == InputResult::Delivered;
}

// The first hand card a person could click, or 0.
int reachableCard(GameRig& g) {
    // Searches slots 1 to 8 in order and returns the lowest one a click can reach.
    for (int k = 1; k <= 8; ++k)
        if (reachable(g, imgIPyrCard, k)) return k;
    return 0;
}

// The way to the situations of the cases, the same on both twins.
void beforeTheShuffle(GameRig& g) {
    ASSERT_EQ(g.enter(), "");
    // The limit is in virtual milliseconds of the rig's clock. ASSERT failures in these void
    // helpers return only from the helper, which is why the test checks for fatal failures
    // afterwards.
    ASSERT_TRUE(g.advanceUntil([&] { return reachable(g, LblShuffle); }, 120000));
}
void dealOffered(GameRig& g) {
    beforeTheShuffle(g);
    g.platform.click(g.c(LblShuffle));
    ASSERT_TRUE(g.advanceUntil([&] { return reachable(g, lblPlayerDeal); }, 120000));
}
void playersTurn(GameRig& g) {
    dealOffered(g);
    g.platform.click(g.c(lblPlayerDeal));
    // The wait also requires that input is not held, so a no-stop cue still playing cannot swallow
    // the key or click of the case.
    ASSERT_TRUE(g.advanceUntil(
        [&] { return g.r().turnSide == PlaySide::player && reachableCard(g) != 0 && !g.platform.inputHeld(); },
        600000));
}
void discardAsked(GameRig& g) {
    playersTurn(g);
    // Button 2 on a hand card asks to throw it away, which brings up the discard question.
    g.platform.click(g.c(imgIPyrCard, reachableCard(g)), 2);
    ASSERT_TRUE(reachable(g, LblDiscardYs));
}
void computersTurn(GameRig& g) {
    discardAsked(g);
    g.platform.click(g.c(LblDiscardYs));
    ASSERT_TRUE(g.advanceUntil([&] { return g.r().turnSide == PlaySide::computer; }, 60000));
    // A further 50 ms lets the computer's turn start running before the case acts.
    g.clock.advance(50);
}
void paused(GameRig& g) {
    playersTurn(g);
    // Strip control 1 is the pause button; pausing disables the rink window.
    g.platform.click(g.c(ImgMenuezX2, 1));
    ASSERT_FALSE(g.rink().enabled());
}

struct KeyCase {
    const char* why;
    void (*situation)(GameRig&);
    std::vector<std::string> keys;
    // The click the keys stand for; none when the keys must do nothing.
    std::function<void(GameRig&)> click;
};

TEST(RinkKeys, EachKeyDoesWhatItsClickDoesAndNothingOutOfReach) {
    // Builds a click on the named control. The defaults are the unindexed control (-1) and button
    // 1.
    const auto clickOn = [](const char* name, int index = -1, int button = 1) {
        return [=](GameRig& g) { g.platform.click(g.c(name, index), button); };
    };
    const std::vector<KeyCase> cases{
        {"B shuffles", beforeTheShuffle, {"B"}, clickOn(LblShuffle)},
        {"D before the shuffle: no deal offered", beforeTheShuffle, {"D"}, {}},
        {"D deals", dealOffered, {"D"}, clickOn(lblPlayerDeal)},
        {"B once the deal is offered: the button is gone", dealOffered, {"B"}, {}},
        {"a digit and Entrée play the card", playersTurn, {"3", "Entrée"},
         [](GameRig& g) { g.platform.doubleClick(g.c(imgIPyrCard, 3)); }},
        {"a digit and J ask to throw it away", playersTurn, {"5", "J"}, clickOn(imgIPyrCard, 5, 2)},
        {"the last digit counts", playersTurn, {"5", "2", "J"}, clickOn(imgIPyrCard, 2, 2)},
        {"Entrée with no card chosen", playersTurn, {"Entrée"}, {}},
        {"J with no card chosen", playersTurn, {"J"}, {}},
        {"a digit out of the hand", playersTurn, {"9", "Entrée"}, {}},
        {"I gives a hint", playersTurn, {"I"}, clickOn(Rondor)},
        {"Échap pauses", playersTurn, {"Échap"}, clickOn(ImgMenuezX2, 1)},
        {"O with no question", playersTurn, {"O"}, {}},
        {"E calls the teammates", playersTurn, {"E"}, clickOn(LblEndTurn)},
        {"C with nothing to take: the button is hidden", playersTurn, {"C"}, {}},
        {"O answers the discard question", discardAsked, {"O"}, clickOn(LblDiscardYs)},
        {"N answers the discard question", discardAsked, {"N"}, clickOn(LblDiscardNo)},
        {"on the computer's turn the hand is out of reach", computersTurn, {"2", "Entrée", "4", "J"}, {}},
        {"on the computer's turn no teammates, no new cards", computersTurn, {"E", "C", "P"}, {}},
        {"a paused rink takes no key", paused, {"Échap", "1", "Entrée"}, {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Both rigs share the seed. keyed receives the keys and clicked receives the click, so any
        // difference in the result comes from the gesture.
        GameRig keyed(twinSeed), clicked(twinSeed);
        c.situation(keyed);
        c.situation(clicked);
        // Stops the whole test once a situation helper has failed, so broken twins are never
        // compared.
        if (::testing::Test::HasFatalFailure()) return;
        const std::string before = fingerprint(keyed);
        ASSERT_EQ(before, fingerprint(clicked)) << "the twins start alike";

        for (const std::string& name : c.keys)
            keyed.platform.keyPress(keyed.rink(), *parseKey(name));
        if (c.click) {
            c.click(clicked);
            // Makes sure the click changed something, so a case cannot pass just because neither
            // the key nor the click had any effect.
            EXPECT_NE(fingerprint(clicked), before) << "the click did something";
            EXPECT_EQ(fingerprint(keyed), fingerprint(clicked));
        } else {
            // When no click is given, the keys must leave everything unchanged, including the
            // clock and the cues.
            EXPECT_EQ(fingerprint(keyed), before);
        }
        // And the same time later, the same game.
        keyed.clock.advance(5000);
        clicked.clock.advance(5000);
        EXPECT_EQ(fingerprint(keyed), fingerprint(c.click ? clicked : keyed));
    }
}

TEST(RinkKeys, ADigitMarksItsCardAndTheMarkGoesWithThePlay) {
    GameRig g(twinSeed);
    playersTurn(g);
    // dynamic_cast on a reference throws std::bad_cast if the rink window is not a RinkWindow.
    auto& keyboard = dynamic_cast<RinkWindow&>(g.rink()).keyboard();
    const auto marked = [&] {
        std::vector<int> out;
        for (int k = 1; k <= 8; ++k)
            if (g.c(imgIPyrCard, k).focusMark()) out.push_back(k);
        return out;
    };
    g.platform.keyPress(g.rink(), digitKey(4));
    EXPECT_EQ(marked(), std::vector<int>{4});
    EXPECT_EQ(keyboard.chosenSlot(), 4);
    // A second digit moves the mark, so at most one card is marked at a time.
    g.platform.keyPress(g.rink(), digitKey(7));
    EXPECT_EQ(marked(), std::vector<int>{7});
    // A key that is no digit leaves the choice.
    g.platform.keyPress(g.rink(), Key::O);
    EXPECT_EQ(marked(), std::vector<int>{7});
    // Return plays the marked card 7; playing clears every mark and resets chosenSlot to 0.
    g.platform.keyPress(g.rink(), Key::Return);
    EXPECT_EQ(marked(), std::vector<int>{});
    EXPECT_EQ(keyboard.chosenSlot(), 0);
}

// ---- a whole match by keys -----------------------------------------------------------------

// The bot's keys go through the console's `key` command, its other gestures
// (the start window, the menu, the intermission) through the platform.
struct ConsoleKeys {
    ConsoleSession& session;
    int lines = 0;
    bool press(Window& w, Key k) {
        std::ostringstream out, err;
        // lines is incremented before the call, so the first line is numbered 1. Only an Ok status
        // counts as a press.
        return session.console.runLine("key " + w.name() + " " + keyName(k), ++lines, out, err) ==
               ConsoleStatus::Ok;
    }
};

TEST(RinkKeys, AWholeMatchPlayedByKeysIsTheMatchPlayedByClicks) {
    ConsoleOptions options;
    options.seed = 9;
    // Both sessions use seed 9, so the key match and the click match are dealt alike.
    ConsoleSession byKeys(options), byClicks(options);

    bool keysStarted = false, clicksStarted = false;
    AutoPlayer keyBot(byKeys.game, byKeys.clock, keysStarted);
    PlatformGestures platformGestures(byKeys.platform);
    ConsoleKeys console{byKeys};
    // Gestures on the rink go through the console's key command; the start window, menu and
    // intermission go through platformGestures.
    KeyGestures keys(byKeys.platform, platformGestures, [&](Window& w, Key k) { return console.press(w, k); });
    keyBot.setGestures(keys);
    AutoPlayer clickBot(byClicks.game, byClicks.clock, clicksStarted);

    // Both matches run on the same sessions, so the second starts from the state the first one
    // left behind.
    for (int match = 1; match <= 2; ++match) {
        const MatchReport keyed = keyBot.playMatch();
        const MatchReport clicked = clickBot.playMatch();
        SCOPED_TRACE(toJsonLine(keyed));
        EXPECT_FALSE(keyed.stuck) << keyed.stuckAt;
        EXPECT_EQ(keyed.booksFaultCount, 0);
        EXPECT_TRUE(byKeys.game.state().program.periodOver);
        // The player either played or threw away at least one card, so the keys drove real play
        // and not only menus.
        EXPECT_GT(keyed.cardsPlayed.player + keyed.discards.player, 0);
        EXPECT_EQ(toJsonLine(keyed), toJsonLine(clicked));
    }
    EXPECT_EQ(keys.rinkGesturesWithoutKey, 0) << "every gesture on the rink was a key";
    EXPECT_GT(keys.keysPressed, 50);
    // One console line per key shows that no key reached the platform except through the console.
    EXPECT_EQ(console.lines, keys.keysPressed) << "each key was one line of the console";
}

} // namespace
} // namespace rondor::testing

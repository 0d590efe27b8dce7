#include "console/commands.h"
#include "console/way_in.h"

#include "console/autoplay.h"
#include "console/escape.h"
#include "console/monkey.h"
#include "console/state_fields.h"
#include "screens/rink_window.h"

#include "platform/cue_names.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

namespace rondor::console_detail {
namespace {

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

} // namespace

std::string_view nextWord(std::string_view& rest) {
    std::size_t i = 0;
    while (i < rest.size() && isBlank(rest[i]))
        ++i;
    std::size_t end = i;
    while (end < rest.size() && !isBlank(rest[end]))
        ++end;
    const std::string_view word = rest.substr(i, end - i);
    rest.remove_prefix(end);
    return word;
}

// ---- the commands -------------------------------------------------------------------

namespace {

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += ' ';
        out += p;
    }
    return out;
}

void printLine(Context& c, const std::string& line) {
    c.out << escapeControls(line) << '\n' << std::flush;
}

// The words after the command; for a command that takes text, its one word and
// then the text: the rest of the line after the one blank that follows the word.
struct Args {
    std::vector<std::string_view> words;
    std::string_view text;
};

void runStart(Context& c, const Args&) {
    if (c.started) refuse("the program has already started");
    c.started = true;
    c.game.start();
}

// The way into the first match in one step, as a person takes it (the name the
// program holds, "JOUEUR VOX" unless set; the computer team named, or "Essoreurs").
void runEnter(Context& c, const Args& a) {
    if (!c.started) refuse("the program has not started (start first)");
    WayIn way;
    if (!a.words.empty()) way.computerTeam = joined(std::vector<std::string>(a.words.begin(), a.words.end()));
    if (const std::string trouble = enterFirstMatch(c.game, c.clock, way); !trouble.empty())
        refuse("cannot enter the first match: " + trouble);
}

void runClick(Context& c, const Args& a) {
    expectDelivered(c.platform.click(addressedControl(c, a.words[0]), 1), "click", a.words[0]);
}

void runRightClick(Context& c, const Args& a) {
    expectDelivered(c.platform.click(addressedControl(c, a.words[0]), 2), "right-click", a.words[0]);
}

void runDoubleClick(Context& c, const Args& a) {
    expectDelivered(c.platform.doubleClick(addressedControl(c, a.words[0])), "double-click", a.words[0]);
}

// X, Y and the button of a pointer command. A move may carry button 0: the
// pointer passing over without a button held.
struct PointerArgs {
    Control* control;
    double x, y;
    int button;
};

PointerArgs pointerArgs(Context& c, const Args& a, bool buttonMayBeNone) {
    PointerArgs p{&addressedControl(c, a.words[0]), parseTwips(a.words[1], "X"), parseTwips(a.words[2], "Y"),
                  1};
    if (a.words.size() > 3)
        p.button = static_cast<int>(parseWhole(a.words[3], buttonMayBeNone ? 0 : 1, 2, "B"));
    return p;
}

void runDown(Context& c, const Args& a) {
    const PointerArgs p = pointerArgs(c, a, false);
    expectDelivered(c.platform.mouseDown(*p.control, p.x, p.y, p.button), "press on", a.words[0]);
}

void runMove(Context& c, const Args& a) {
    const PointerArgs p = pointerArgs(c, a, true);
    expectDelivered(c.platform.mouseMove(*p.control, p.x, p.y, p.button), "move over", a.words[0]);
}

void runUp(Context& c, const Args& a) {
    const PointerArgs p = pointerArgs(c, a, false);
    expectDelivered(c.platform.mouseUp(*p.control, p.x, p.y, p.button), "release on", a.words[0]);
}

void runClose(Context& c, const Args& a) {
    expectDelivered(c.platform.closeBox(loadedWindow(c, a.words[0])), "close", a.words[0]);
}

// A key pressed on a window, by its name: a digit, a letter, or one of the
// named keys (platform/keys.h).
void runKey(Context& c, const Args& a) {
    Window& w = loadedWindow(c, a.words[0]);
    const std::optional<Key> key = parseKey(a.words[1]);
    if (!key) refuse("not a key: " + quoted(a.words[1]) + " (" + std::string(keySpellings) + ")");
    expectDelivered(c.platform.keyPress(w, *key), "press a key on", a.words[0]);
}

void runType(Context& c, const Args& a) {
    Control& ctl = addressedControl(c, a.words[0]);
    if (ctl.kind() != ControlKind::TextBox && ctl.kind() != ControlKind::ComboBox)
        refuse(std::string(a.words[0]) + " (" + controlKindName(ctl.kind()) + ") is not a text box");
    expectDelivered(c.platform.typeText(ctl, std::string(a.text)), "type into", a.words[0]);
}

void runPick(Context& c, const Args& a) {
    Control& ctl = addressedControl(c, a.words[0]);
    if (ctl.kind() != ControlKind::ComboBox && ctl.kind() != ControlKind::ListBox)
        refuse(std::string(a.words[0]) + " (" + controlKindName(ctl.kind()) + ") is not a combo or list box");
    const long long n = parseWhole(a.words[1], 0, std::numeric_limits<int>::max(), "N");
    if (n >= static_cast<long long>(ctl.items().size()))
        refuse(std::string(a.words[0]) + " has " + std::to_string(ctl.items().size()) + " items, no item " +
               std::to_string(n));
    expectDelivered(c.platform.pickItem(ctl, static_cast<int>(n)), "pick from", a.words[0]);
}

// The program's set-up before it starts, as a recorded run's header gives it:
// the seed, the screen, the cues' lengths.
void runSeed(Context& c, const Args& a) {
    if (c.started) refuse("the seed is set before start");
    const std::string_view w = a.words[0];
    std::uint64_t seed = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), seed);
    if (ec != std::errc{} || end != w.data() + w.size()) refuse("malformed number for N: " + quoted(w));
    c.platform.reseed(seed);
}

void runScreen(Context& c, const Args& a) {
    if (c.started) refuse("the screen is set before start");
    const auto side = [](std::string_view word, int& w, int& h) {
        const std::size_t x = word.find('x');
        if (x == std::string_view::npos) refuse("not a size WxH: " + quoted(word));
        w = static_cast<int>(parseWhole(word.substr(0, x), 1, 100000, "W"));
        h = static_cast<int>(parseWhole(word.substr(x + 1), 1, 100000, "H"));
    };
    Screen s = c.platform.screen();
    side(a.words[0], s.widthPixels, s.heightPixels);
    s.displayWidthPixels = s.displayHeightPixels = 0;
    if (a.words.size() > 1) side(a.words[1], s.displayWidthPixels, s.displayHeightPixels);
    c.platform.setScreen(s);
}

void runCueLength(Context& c, const Args& a) {
    if (!isCueName(a.words[0])) refuse("no sound cue named " + quoted(a.words[0]));
    c.platform.setCueLength(a.words[0], parseWhole(a.words[1], 0, 3'600'000, "MS"));
}

// The pointer on a window, in its twips, as the skin gives it: what is under
// it gets it (`down`, `move` and `up` aim at one control instead).
void runWindowPointer(Context& c, const Args& a, PointerEvent event) {
    Window& w = loadedWindow(c, a.words[0]);
    const double x = parseTwips(a.words[1], "X");
    const double y = parseTwips(a.words[2], "Y");
    const int button = a.words.size() > 3 ? static_cast<int>(parseWhole(a.words[3], 0, 7, "B"))
                                          : (event == PointerEvent::Move ? 0 : 1);
    const int shift = a.words.size() > 4 ? static_cast<int>(parseWhole(a.words[4], 0, 7, "SHIFT")) : 0;
    if (c.platform.ended() || !w.visible())
        refuse("cannot give the pointer to " + w.name() + ": " + describe(InputResult::WindowNotShown));
    if (event != PointerEvent::Up) {
        if (!w.enabled()) refuse("cannot give the pointer to " + w.name() + ": " + describe(InputResult::WindowDisabled));
        if (c.platform.inputHeld()) refuse("cannot give the pointer to " + w.name() + ": " + describe(InputResult::Held));
    }
    switch (event) {
    case PointerEvent::Down:
        c.platform.pointerDown(w, x, y, button, shift);
        break;
    case PointerEvent::Move:
        c.platform.pointerMove(w, x, y, button, shift);
        break;
    case PointerEvent::Up:
        c.platform.pointerUp(w, x, y, button, shift);
        break;
    case PointerEvent::DoubleClick:
        c.platform.pointerDoubleClick(w, x, y, button, shift);
        break;
    }
}

void runPointerDown(Context& c, const Args& a) { runWindowPointer(c, a, PointerEvent::Down); }
void runPointerMove(Context& c, const Args& a) { runWindowPointer(c, a, PointerEvent::Move); }
void runPointerUp(Context& c, const Args& a) { runWindowPointer(c, a, PointerEvent::Up); }
void runPointerDouble(Context& c, const Args& a) { runWindowPointer(c, a, PointerEvent::DoubleClick); }

// `type` with the text quoted (console/escape.h): any text, the empty one,
// blanks at its ends and control characters included.
void runTypeQuoted(Context& c, const Args& a) {
    std::string text;
    if (!unquoteText(a.text, text)) refuse("not a quoted text: " + quoted(a.text));
    Control& ctl = addressedControl(c, a.words[0]);
    if (ctl.kind() != ControlKind::TextBox && ctl.kind() != ControlKind::ComboBox)
        refuse(std::string(a.words[0]) + " (" + controlKindName(ctl.kind()) + ") is not a text box");
    expectDelivered(c.platform.typeText(ctl, text), "type into", a.words[0]);
}

void runFocus(Context& c, const Args& a) {
    Control& ctl = addressedControl(c, a.words[0]);
    expectDelivered(c.platform.reachable(ctl), "focus", a.words[0]);
    c.platform.focus(ctl); // the game may keep the focus where it was
}

// The program's own close box: the game asks its exit question where it can,
// or the program ends.
void runLeave(Context& c, const Args&) {
    if (!c.started) refuse("the program has not started (start first)");
    if (c.platform.ended()) refuse("the program has ended");
    if (c.platform.programClose([&] { return c.game.askToLeave(); })) c.platform.end();
    c.platform.afterDispatch();
}

// About three thousand years: far beyond any soak, far from overflowing the clock.
constexpr long long longestWait = 100'000'000'000'000LL;

void runWait(Context& c, const Args& a) {
    c.clock.advance(parseWhole(a.words[0], 0, longestWait, "MS"));
}

void runGet(Context& c, const Args& a) {
    const auto parts = splitDots(a.words[0]);
    if (anyEmpty(parts) || (parts.size() != 2 && parts.size() != 3))
        refuse("not a property address: " + quoted(a.words[0]) + " (W.C.P or W.P)");
    const std::string value = parts.size() == 2 ? windowPropertyValue(c, parts[0], parts[1])
                                                : controlPropertyValue(c, parts[0], parts[1], parts[2]);
    printLine(c, std::string(a.words[0]) + "=" + value);
}

void runState(Context& c, const Args& a) {
    const std::string_view name = a.words[0];
    if (const auto value = readStateField(c.game.state(), name)) {
        printLine(c, std::string(name) + "=" + *value);
        return;
    }
    // The registry's writer says what is wrong with the name; it checks the name
    // before the value, and writes into a copy that is thrown away.
    MatchState scratch = c.game.state();
    std::string why;
    writeStateField(scratch, name, "", &why);
    refuse(why.empty() ? "unknown field: " + quoted(name) : why);
}

void runSet(Context& c, const Args& a) {
    std::string why;
    if (!writeStateField(c.game.state(), a.words[0], a.text, &why))
        refuse(why); // a refused write changes nothing
}

void runCall(Context& c, const Args& a) {
    const auto parts = splitDots(a.words[0]);
    if (anyEmpty(parts) || parts.size() > 2)
        refuse("not a procedure name: " + quoted(a.words[0]) + " (NAME or W.NAME)");
    if (parts.size() == 1) {
        Window& rink = loadedWindow(c, RinkWindow::windowName);
        if (!rink.procedure(std::string(parts[0])))
            refuse(rink.name() + " has no public procedure " + quoted(parts[0]));
        c.game.callProcedure(std::string(parts[0]));
        return;
    }
    Window& w = loadedWindow(c, parts[0]);
    const auto* procedure = w.procedure(std::string(parts[1]));
    if (!procedure) refuse(w.name() + " has no public procedure " + quoted(parts[1]));
    const auto fn = *procedure; // the procedure may unload its own window
    fn();
    c.platform.afterDispatch();
}

void runSounds(Context& c, const Args&) {
    printLine(c, "sounds=" + joined(c.sounds.take()));
}

void runWindows(Context& c, const Args&) {
    std::vector<std::string> names;
    for (const Window* w : c.platform.shownWindows())
        names.push_back(w->name());
    printLine(c, "windows=" + joined(names));
}

// Each control whose caption or text is TEXT, as NAME:shown|hidden:enabled|disabled:
// shown when it and all its containers are visible, enabled when it and all its
// containers are enabled (the window's own flags are W.Visible and W.Enabled).
void runFind(Context& c, const Args& a) {
    Window& w = loadedWindow(c, a.words[0]);
    std::vector<std::string> hits;
    for (const auto& ctl : w.controls())
        if (ctl->caption() == a.text || ctl->text() == a.text)
            hits.push_back(ctl->fullName() + (ctl->shown() ? ":shown" : ":hidden") +
                           (ctl->effectivelyEnabled() ? ":enabled" : ":disabled"));
    printLine(c, "find=" + joined(hits));
}

// N whole matches by the bot, one JSON line each (console/autoplay.h), played
// by the policy named (the bot keeps it for the next `autoplay`; random at first).
void runAutoplay(Context& c, const Args& a) {
    const long long n = parseWhole(a.words[0], 1, std::numeric_limits<int>::max(), "N");
    std::optional<PlayPolicy> policy;
    if (a.words.size() > 1) {
        policy = playPolicyNamed(a.words[1]);
        if (!policy) refuse("no policy " + quoted(a.words[1]) + " (" + playPolicyList() + ")");
    }
    if (!c.autoPlayer) c.autoPlayer = std::make_unique<AutoPlayer>(c.game, c.clock, c.started);
    if (policy) c.autoPlayer->setPolicy(*policy);
    c.autoPlayer->setTrace(c.traceMatch, c.err);
    for (long long i = 0; i < n; ++i) {
        const MatchReport report = c.autoPlayer->playMatch();
        if (!report.clean()) c.checksFailed = true;
        printLine(c, toJsonLine(report));
    }
}

// N random events a person could make, with the invariants checked after each
// (console/monkey.h), and one JSON line. A failure fails the run's checks; a
// game failure inside it ends the run as any other.
void runMonkey(Context& c, const Args& a) {
    const long long n = parseWhole(a.words[0], 1, std::numeric_limits<long long>::max(), "N");
    Monkey monkey(c.game, c.clock, c.started);
    const MonkeyReport report = monkey.run(n);
    if (!report.clean()) c.checksFailed = true;
    printLine(c, toJsonLine(report));
    if (!report.crash.empty()) throw std::runtime_error("monkey: " + report.crash);
}

struct CommandForm {
    std::string_view name;
    std::string_view usage;
    std::size_t minWords;
    std::size_t maxWords;
    bool takesText; // one word, then the rest of the line
    void (*run)(Context&, const Args&);
};

constexpr CommandForm commands[] = {
    {"start", "start", 0, 0, false, runStart},
    {"enter", "enter [COMPUTER TEAM]", 0, 3, false, runEnter},
    {"click", "click W.C", 1, 1, false, runClick},
    {"dblclick", "dblclick W.C", 1, 1, false, runDoubleClick},
    {"rclick", "rclick W.C", 1, 1, false, runRightClick},
    {"down", "down W.C X Y [B]", 3, 4, false, runDown},
    {"move", "move W.C X Y [B]", 3, 4, false, runMove},
    {"up", "up W.C X Y [B]", 3, 4, false, runUp},
    {"close", "close W", 1, 1, false, runClose},
    {"key",
     "key W KEY (KEY: 0-9, A-Z, Entrée/Entree/Return/Enter, Échap/Echap/Escape/Esc, Espace/Space, Tab, "
     "Suppr/Delete, Retour/Backspace)",
     2, 2, false, runKey},
    {"type", "type W.C TEXT", 1, 1, true, runType},
    {"pick", "pick W.C N", 2, 2, false, runPick},
    {"wait", "wait MS", 1, 1, false, runWait},
    {"get", "get W.C.P or get W.P", 1, 1, false, runGet},
    {"state", "state NAME", 1, 1, false, runState},
    {"set", "set NAME VALUE", 1, 1, true, runSet},
    {"call", "call NAME", 1, 1, false, runCall},
    {"sounds", "sounds", 0, 0, false, runSounds},
    {"windows", "windows", 0, 0, false, runWindows},
    {"find", "find W TEXT", 1, 1, true, runFind},
    {"autoplay", "autoplay N [POLICY]", 1, 2, false, runAutoplay},
    {"monkey", "monkey N", 1, 1, false, runMonkey},
    {"seed", "seed N", 1, 1, false, runSeed},
    {"screen", "screen WxH [DISPLAYWxH]", 1, 2, false, runScreen},
    {"cuelength", "cuelength CUE MS", 2, 2, false, runCueLength},
    {"pdown", "pdown W X Y [B [SHIFT]]", 3, 5, false, runPointerDown},
    {"pmove", "pmove W X Y [B [SHIFT]]", 3, 5, false, runPointerMove},
    {"pup", "pup W X Y [B [SHIFT]]", 3, 5, false, runPointerUp},
    {"pdbl", "pdbl W X Y [B [SHIFT]]", 3, 5, false, runPointerDouble},
    {"typeq", "typeq W.C \"TEXT\"", 1, 1, true, runTypeQuoted},
    {"focus", "focus W.C", 1, 1, false, runFocus},
    {"leave", "leave", 0, 0, false, runLeave},
};

// The key command's help line names every spelling the key reader takes.
static_assert([] {
    for (const auto& form : commands)
        if (form.name == "key") return form.usage.find(keySpellings) != std::string_view::npos;
    return false;
}());

Args readArgs(const CommandForm& form, std::string_view rest) {
    Args a;
    if (form.takesText) {
        const std::string_view word = nextWord(rest);
        if (word.empty() || rest.empty())
            refuse("wrong number of arguments (" + std::string(form.usage) + ")");
        a.words.push_back(word);
        a.text = rest.substr(1); // after the one blank; further blanks belong to the text
        return a;
    }
    for (std::string_view word = nextWord(rest); !word.empty(); word = nextWord(rest))
        a.words.push_back(word);
    if (a.words.size() < form.minWords || a.words.size() > form.maxWords)
        refuse("wrong number of arguments (" + std::string(form.usage) + ")");
    return a;
}

const CommandForm& commandNamed(std::string_view name) {
    for (const auto& form : commands)
        if (form.name == name) return form;
    refuse("unknown command: " + quoted(name));
}

} // namespace

void runCommand(Context& c, std::string_view command, std::string_view rest) {
    const CommandForm& form = commandNamed(command);
    form.run(c, readArgs(form, rest));
}

} // namespace rondor::console_detail

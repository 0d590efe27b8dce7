#include "console/console.h"

#include "console/state_fields.h"
#include "platform/colour.h"
#include "screens/rink_window.h"

#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace rondor {

// What every command may touch.
struct Console::Context {
    Game& game;
    Platform& platform;
    VirtualScheduler& clock;
    RecordingSoundPort& sounds;
    bool& started;
    std::ostream& out;
};

namespace {

using Context = Console::Context;

// A line the console refuses. Thrown only while a line is read and checked,
// before anything is done, so a refused line changes nothing.
class BadLine : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void refuse(const std::string& message) {
    throw BadLine(message);
}

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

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

// ---- values as text ---------------------------------------------------------

std::string showFlag(bool b) {
    return b ? "True" : "False";
}

// Twips and point sizes print as short as they can: "3360", "8.25".
std::string showNumber(double v) {
    if (v == 0) v = 0; // no "-0"
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return ec == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
}

long long parseWhole(std::string_view word, long long lo, long long hi, std::string_view what) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size())
        refuse("malformed number for " + std::string(what) + ": " + quoted(word));
    if (v < lo || v > hi)
        refuse(std::string(what) + " " + std::to_string(v) + " is out of range " + std::to_string(lo) + ".." +
               std::to_string(hi));
    return v;
}

double parseTwips(std::string_view word, std::string_view what) {
    double v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(v))
        refuse("malformed number for " + std::string(what) + ": " + quoted(word));
    return v;
}

// ---- finding things by name -------------------------------------------------

// "W.C" → W and C; "W.C.P" → W, C and P.
std::vector<std::string_view> splitDots(std::string_view address) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = address.find('.', start);
        parts.push_back(
            address.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

bool anyEmpty(const std::vector<std::string_view>& parts) {
    for (auto p : parts)
        if (p.empty()) return true;
    return false;
}

// A loaded window; looking never loads one.
Window& loadedWindow(Context& c, std::string_view name) {
    const std::string n(name);
    Window* w = c.platform.find(n);
    if (w) return *w;
    if (!c.platform.knowsWindow(n)) refuse("unknown window: " + quoted(name));
    refuse("window " + n + " is not loaded");
}

Control& controlOf(Window& w, std::string_view name) {
    const std::string n(name);
    if (Control* ctl = w.findByFullName(n)) return *ctl;
    if (w.findTimer(n)) refuse(w.name() + "." + n + " is a timer, not a control");
    refuse(w.name() + " has no control " + quoted(name));
}

// "W.C": a control of a loaded window.
Control& addressedControl(Context& c, std::string_view address) {
    const auto parts = splitDots(address);
    if (parts.size() != 2 || anyEmpty(parts)) refuse("not a control address: " + quoted(address) + " (W.C)");
    return controlOf(loadedWindow(c, parts[0]), parts[1]);
}

// Input a person could not give is a bad line; the platform refuses it before
// anything happens, so refusing here leaves nothing partly done.
void expectDelivered(InputResult r, std::string_view gesture, std::string_view address) {
    if (r != InputResult::Delivered)
        refuse("cannot " + std::string(gesture) + " " + std::string(address) + ": " + describe(r));
}

// ---- properties ----------------------------------------------------------------

struct ControlProperty {
    std::string_view name;
    std::string (*read)(const Control&);
};

constexpr ControlProperty controlProperties[] = {
    {"Caption", [](const Control& c) { return c.caption(); }},
    {"Text", [](const Control& c) { return c.text(); }},
    {"Visible", [](const Control& c) { return showFlag(c.visible()); }},
    {"Enabled", [](const Control& c) { return showFlag(c.enabled()); }},
    {"Left", [](const Control& c) { return showNumber(c.left()); }},
    {"Top", [](const Control& c) { return showNumber(c.top()); }},
    {"Width", [](const Control& c) { return showNumber(c.width()); }},
    {"Height", [](const Control& c) { return showNumber(c.height()); }},
    {"Picture", [](const Control& c) { return c.picture(); }},
    {"ForeColor", [](const Control& c) { return formatColour(c.foreColor()); }},
    {"BackColor", [](const Control& c) { return formatColour(c.backColor()); }},
    {"ToolTipText", [](const Control& c) { return c.toolTip(); }},
    {"Tag", [](const Control& c) { return c.tag(); }},
    {"Value", [](const Control& c) { return std::to_string(c.value()); }},
    {"FontSize", [](const Control& c) { return showNumber(c.font().size); }},
    {"FontBold", [](const Control& c) { return showFlag(c.font().bold); }},
    {"ListIndex", [](const Control& c) { return std::to_string(c.listIndex()); }},
};

struct TimerProperty {
    std::string_view name;
    std::string (*read)(const Timer&);
};

constexpr TimerProperty timerProperties[] = {
    {"Enabled", [](const Timer& t) { return showFlag(t.enabled()); }},
    {"Interval", [](const Timer& t) { return std::to_string(t.interval()); }},
};

// A window's property; `w` is null when the window is not loaded, which only
// `Loaded` and `Visible` can answer.
struct WindowProperty {
    std::string_view name;
    bool needsLoaded;
    std::string (*read)(const Window* w);
};

constexpr WindowProperty windowProperties[] = {
    {"Loaded", false, [](const Window* w) { return showFlag(w != nullptr); }},
    {"Visible", false, [](const Window* w) { return showFlag(w && w->visible()); }},
    {"Enabled", true, [](const Window* w) { return showFlag(w->enabled()); }},
    {"Caption", true, [](const Window* w) { return w->caption(); }},
    {"Left", true, [](const Window* w) { return showNumber(w->left()); }},
    {"Top", true, [](const Window* w) { return showNumber(w->top()); }},
    {"Width", true, [](const Window* w) { return showNumber(w->width()); }},
    {"Height", true, [](const Window* w) { return showNumber(w->height()); }},
};

template <typename Table> const auto* findProperty(const Table& table, std::string_view name) {
    for (const auto& p : table)
        if (p.name == name) return &p;
    return static_cast<decltype(&table[0])>(nullptr);
}

template <typename Table> std::string propertyList(const Table& table) {
    std::string out;
    for (const auto& p : table) {
        if (!out.empty()) out += ", ";
        out += p.name;
    }
    return out;
}

std::string windowPropertyValue(Context& c, std::string_view windowName, std::string_view property) {
    const std::string n(windowName);
    Window* w = c.platform.find(n);
    if (!w && !c.platform.knowsWindow(n)) refuse("unknown window: " + quoted(windowName));
    const WindowProperty* p = findProperty(windowProperties, property);
    if (!p)
        refuse("unknown window property: " + quoted(property) + " (" + propertyList(windowProperties) + ")");
    if (!w && p->needsLoaded) refuse("window " + n + " is not loaded");
    return p->read(w);
}

std::string controlPropertyValue(Context& c, std::string_view windowName, std::string_view name,
                                 std::string_view property) {
    Window& w = loadedWindow(c, windowName);
    if (Control* ctl = w.findByFullName(std::string(name))) {
        const ControlProperty* p = findProperty(controlProperties, property);
        if (!p)
            refuse("unknown property: " + quoted(property) + " (" + propertyList(controlProperties) + ")");
        return p->read(*ctl);
    }
    if (Timer* t = w.findTimer(std::string(name))) {
        const TimerProperty* p = findProperty(timerProperties, property);
        if (!p)
            refuse("unknown timer property: " + quoted(property) + " (" + propertyList(timerProperties) +
                   ")");
        return p->read(*t);
    }
    refuse(w.name() + " has no control or timer " + quoted(name));
}

// ---- the commands ----------------------------------------------------------------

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

void runFind(Context& c, const Args& a) {
    Window& w = loadedWindow(c, a.words[0]);
    std::vector<std::string> names;
    for (const auto& ctl : w.controls())
        if (ctl->caption() == a.text || ctl->text() == a.text) names.push_back(ctl->fullName());
    printLine(c, "find=" + joined(names));
}

void runAutoplay(Context&, const Args& a) {
    parseWhole(a.words[0], 1, std::numeric_limits<int>::max(), "N");
    // The bot plays against the computer team; until that opponent exists there
    // is no match to play, and no result to print.
    refuse("autoplay needs the computer opponent, not built yet");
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
    {"click", "click W.C", 1, 1, false, runClick},
    {"dblclick", "dblclick W.C", 1, 1, false, runDoubleClick},
    {"rclick", "rclick W.C", 1, 1, false, runRightClick},
    {"down", "down W.C X Y [B]", 3, 4, false, runDown},
    {"move", "move W.C X Y [B]", 3, 4, false, runMove},
    {"up", "up W.C X Y [B]", 3, 4, false, runUp},
    {"close", "close W", 1, 1, false, runClose},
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
    {"autoplay", "autoplay N", 1, 1, false, runAutoplay},
};

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// The next word of `rest`, leaving `rest` just after it.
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

void report(std::ostream& err, int lineNumber, const std::string& message) {
    err << "error: line " << lineNumber << ": " << escapeControls(message) << '\n' << std::flush;
}

// ---- UTF-8 ----------------------------------------------------------------------

// The length of the well-formed UTF-8 sequence at text[i] and its code point, or
// 0 when the bytes there are not UTF-8.
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t len = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

void appendHex(std::string& out, unsigned value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[(value >> 4) & 0xF];
    out += digits[value & 0xF];
}

} // namespace

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F)
                appendHex(out, b);
            else
                out += static_cast<char>(b);
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(text, i, cp);
        if (len == 0) {
            appendHex(out, b);
            ++i;
        } else {
            if (cp <= 0x9F)
                appendHex(out, static_cast<unsigned>(cp)); // a C1 control character
            else
                out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

// ---- the console -----------------------------------------------------------------

Console::Console(Game& game, VirtualScheduler& clock, RecordingSoundPort& sounds)
    : game_(game), clock_(clock), sounds_(sounds) {}

ConsoleStatus Console::runLine(std::string_view line, int lineNumber, std::ostream& out, std::ostream& err) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1); // a script saved with CR LF
    std::string_view rest = line;
    const std::string_view command = nextWord(rest);
    if (command.empty() || command.front() == '#') return ConsoleStatus::Ok;

    Context context{game_, game_.platform(), clock_, sounds_, started_, out};
    try {
        const CommandForm& form = commandNamed(command);
        const Args args = readArgs(form, rest);
        form.run(context, args);
        return ConsoleStatus::Ok;
    } catch (const BadLine& e) {
        report(err, lineNumber, e.what());
        return ConsoleStatus::BadLine;
    } catch (const std::exception& e) {
        report(err, lineNumber, std::string("the game failed: ") + e.what());
        return ConsoleStatus::GameFailed;
    } catch (...) {
        report(err, lineNumber, "the game failed with an unknown exception");
        return ConsoleStatus::GameFailed;
    }
}

int Console::runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        const ConsoleStatus status = runLine(line, ++lineNumber, out, err);
        if (status != ConsoleStatus::Ok) return static_cast<int>(status);
    }
    return 0;
}

// ---- the session and the command line ------------------------------------------

ConsoleSession::ConsoleSession(const ConsoleOptions& options)
    : random(options.seed ? Random(*options.seed) : Random()),
      platform(clock, random, sounds, options.screen), game(platform), console(game, clock, sounds) {
    platform.anotherCopyRunning = options.anotherCopyRunning;
    if (options.fastGame) game.state().program.fastGame = true;
}

const char* consoleUsage() {
    return "usage: rondor-cli [--seed N] [--fast] [--screen WxH] [--second-copy] [SCRIPT]\n"
           "Runs the game in virtual time from a script of commands, one a line\n"
           "(standard input without SCRIPT or with -).\n";
}

namespace {

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// "1024x768": both sides whole and from 1 to 100000 pixels.
std::optional<Screen> parseScreen(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto side = [](std::string_view s) -> std::optional<int> {
        int v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || v < 1 || v > 100000)
            return std::nullopt;
        return v;
    };
    const auto w = side(text.substr(0, x));
    const auto h = side(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    Screen s;
    s.widthPixels = *w;
    s.heightPixels = *h;
    return s;
}

} // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine line;
    bool haveScript = false;
    bool optionsEnded = false;
    const auto fail = [&](std::string message) -> std::optional<CommandLine> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (!isOption) {
            if (haveScript)
                return fail("more than one script: " + quoted(line.script) + " and " + quoted(arg));
            line.script = arg;
            haveScript = true;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // "--name value" or "--name=value".
        std::string name = arg;
        std::optional<std::string> value;
        if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const auto takeValue = [&]() -> std::optional<std::string> {
            if (value) return value;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        const bool flag = name == "--fast" || name == "--second-copy" || name == "--help" || name == "-h";
        if (flag && value) return fail(name + " takes no value");
        if (name == "--fast") {
            line.options.fastGame = true;
        } else if (name == "--second-copy") {
            line.options.anotherCopyRunning = true;
        } else if (name == "--help" || name == "-h") {
            line.help = true;
        } else if (name == "--seed") {
            const auto v = takeValue();
            if (!v) return fail("--seed needs a number");
            line.options.seed = parseSeed(*v);
            if (!line.options.seed) return fail("--seed wants a whole number from 0, not " + quoted(*v));
        } else if (name == "--screen") {
            const auto v = takeValue();
            if (!v) return fail("--screen needs a size WxH");
            const auto s = parseScreen(*v);
            if (!s) return fail("--screen wants a size in pixels such as 1024x768, not " + quoted(*v));
            line.options.screen = *s;
        } else {
            return fail("unknown option " + quoted(arg));
        }
    }
    return line;
}

} // namespace rondor

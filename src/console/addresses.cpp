/*
 * Turns console words into game objects and text. It parses bounded whole numbers and finite
 * twips, resolves a "W.C" address to a control of a loaded window, and reads named properties of
 * windows, controls and timers as text. Every failure goes through `refuse`, which throws
 * `BadLine` with a message quoting the bad word, so a caller gets either a result or an exception.
 * Each property lookup walks a constant table of name and reader, and an unknown property name is
 * answered with that table's names.
 */
#include "console/addresses.h"

#include "platform/colour.h"

#include <array>
#include <charconv>
#include <cmath>

namespace rondor::console_detail {

[[noreturn]] void refuse(const std::string& message) {
    throw BadLine(message);
}

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// ---- numbers ------------------------------------------------------------------------

long long parseWhole(std::string_view word, long long lo, long long hi, std::string_view what) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The end check rejects trailing text such as "12x"; `from_chars` also rejects a leading '+'
    // or blank. The range is inclusive: "300" against 0..255 gives "<what> 300 is out of range
    // 0..255".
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
    // `isfinite` turns away "inf" and "nan", which `from_chars` accepts for a double.
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(v))
        refuse("malformed number for " + std::string(what) + ": " + quoted(word));
    return v;
}

// ---- finding things by name ---------------------------------------------------------

std::vector<std::string_view> splitDots(std::string_view address) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Empty pieces are kept rather than skipped: "A..B" gives "A", "", "B"; "A." gives "A", ""; an
    // empty address gives one empty part. Callers reject these with `anyEmpty`.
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

Window& loadedWindow(Context& c, std::string_view name) {
    const std::string n(name);
    Window* w = c.platform.find(n);
    if (w) return *w;
    // A window the platform knows but has not loaded gets its own message, separate from a name it
    // does not know at all.
    if (!c.platform.knowsWindow(n)) refuse("unknown window: " + quoted(name));
    refuse("window " + n + " is not loaded");
}

namespace {

Control& controlOf(Window& w, std::string_view name) {
    const std::string n(name);
    // Controls are searched before timers, so the timer message only appears when no control has
    // that name.
    if (Control* ctl = w.findByFullName(n)) return *ctl;
    if (w.findTimer(n)) refuse(w.name() + "." + n + " is a timer, not a control");
    refuse(w.name() + " has no control " + quoted(name));
}

} // namespace

Control& addressedControl(Context& c, std::string_view address) {
    const auto parts = splitDots(address);
    // Exactly one dot: "Main.Btn" resolves, while "Main", "Main.Btn.X" and ".Btn" are refused.
    if (parts.size() != 2 || anyEmpty(parts)) refuse("not a control address: " + quoted(address) + " (W.C)");
    return controlOf(loadedWindow(c, parts[0]), parts[1]);
}

void expectDelivered(InputResult r, std::string_view gesture, std::string_view address) {
    if (r != InputResult::Delivered)
        refuse("cannot " + std::string(gesture) + " " + std::string(address) + ": " + describe(r));
}

// ---- properties ---------------------------------------------------------------------

namespace {

// Values as text.

std::string showFlag(bool b) {
    return b ? "True" : "False";
}

// Twips and point sizes print as short as they can: "3360", "8.25".
std::string showNumber(double v) {
    // `-0.0 == 0` is true, so this replaces negative zero with positive zero before printing.
    if (v == 0) v = 0; // no "-0"
    std::array<char, 64> buffer{};
    // `to_chars` with no format gives the shortest text that reads back to the same double, which
    // is how 3360.0 prints as "3360".
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return ec == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
}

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
    {"Address", [](const Control& c) { return c.address(); }},
    {"Tag", [](const Control& c) { return c.tag(); }},
    {"FocusMark", [](const Control& c) { return showFlag(c.focusMark()); }},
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
    // Rows with `needsLoaded` false must cope with a null `w`; rows with it true dereference `w`,
    // so `windowPropertyValue` refuses before calling them on an unloaded window.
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
    // A null of the same pointer type as `&p`, so both returns deduce one return type.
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

} // namespace

std::string windowPropertyValue(Context& c, std::string_view windowName, std::string_view property) {
    const std::string n(windowName);
    Window* w = c.platform.find(n);
    // The checks run in order: unknown window, then unknown property, then not loaded. Asking
    // "Loaded" of a known but unloaded window therefore answers "False" instead of refusing.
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
    // Control names win over timer names here too. The property name is only checked against the
    // table of whichever kind of object was found.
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

} // namespace rondor::console_detail

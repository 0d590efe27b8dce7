#include "console/monkey.h"
#include "console/autoplay.h"
#include "platform/keys.h"

#include "core/rink_context.h"
#include "core/rink_layout.h"
#include "core/rink_timers.h"
#include "core/tokens.h"
#include "core/window_names.h"
#include "screens/rink_window.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <sstream>
#include <string_view>

namespace rondor {

using namespace rink_controls;

namespace {

// The monkey's stream, apart from the game's and the bot's: the same seed, its own salt.
constexpr std::uint64_t monkeySalt = 0x4d4f4e4b45595321ULL; // "MONKEYS!"

// The controls that end the program on purpose: the run cannot come back from
// the end, and the end is tested elsewhere.
struct Denied {
    std::string_view window;
    std::string_view control;
};
constexpr Denied denied[] = {
    {"FormSortie", "LblQuitter"},  // the exit question's " Quitter ARÈNE"
    {"Form1", "Option2Disagree"},  // the start window's refusal
    {"Form1", "CmdQuit"},          // the start window's "X"
};

bool isDenied(const Control& c) {
    for (const Denied& d : denied)
        if (c.window().name() == d.window && c.name() == d.control) return true;
    return false;
}

// Controls a pointer never lands on (the window's hit test passes over shapes
// and lines; a picture list is never drawn).
bool takesPointer(const Control& c) {
    return c.kind() != ControlKind::Shape && c.kind() != ControlKind::Line && c.kind() != ControlKind::ImageList;
}

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (const char ch : s) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '"') {
            out += "\\\"";
        } else if (ch == '\\') {
            out += "\\\\";
        } else if (u < 0x20 || u >= 0x7f) {
            // Every byte outside plain ASCII as itself, so the line stays valid
            // whatever a typed text put into a fault's words.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// What a person may type: names, and what a careless or hostile one types.
const std::vector<std::string>& typedTexts() {
    static const std::vector<std::string> texts = {
        "AUTOMATE",
        "JOUEUR VOX",
        "Équipe",
        "",
        "   ",
        "<b>x</b>",
        "<img src=x>",
        "<script>alert(1)</script>",
        "&amp;&lt;&#0;",
        "\x01\x02\x03\t\r\n\x1b[2J\x7f",
        std::string("avant\0après", 12),
        "\xff\xfe\xc3\x28\xe2\x82",                         // broken UTF-8
        "e\xcc\x81\xcc\x81\xcc\x81 a\xcc\x8a\xcc\x8a",       // combining accents
        "\xf0\x9f\x8f\x92\xf0\x9f\xa5\x85\xf0\x9f\x98\x80", // emoji
        "%s%n%x%d",
        "..\\..\\..\\windows",
        "' OR 1=1 --",
        "12345678901234567890",
    };
    return texts;
}

} // namespace

std::string toJsonLine(const MonkeyReport& r) {
    std::ostringstream o;
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%.2f", r.virtualMinutes);
    o << "{\"monkeySeed\":" << r.seed << ",\"events\":" << r.events << ",\"byKind\":{";
    bool first = true;
    for (const auto& [kind, n] : r.byKind) {
        o << (first ? "" : ",") << jsonString(kind) << ":" << n;
        first = false;
    }
    o << "},\"windowsVisited\":[";
    first = true;
    for (const std::string& w : r.windowsVisited) {
        o << (first ? "" : ",") << jsonString(w);
        first = false;
    }
    o << "],\"failures\":" << r.failureCount;
    if (!r.failures.empty()) {
        o << ",\"firstFailures\":[";
        for (std::size_t i = 0; i < r.failures.size(); ++i)
            o << (i ? "," : "") << jsonString(r.failures[i]);
        o << "]";
    }
    if (!r.crash.empty()) o << ",\"crash\":" << jsonString(r.crash);
    o << ",\"programEnded\":" << (r.programEnded ? "true" : "false") << ",\"virtualMinutes\":" << minutes << "}";
    return o.str();
}

Monkey::Monkey(Game& game, VirtualScheduler& clock, bool& started)
    : game_(game), clock_(clock), started_(started), choices_(game.platform().random().fork(monkeySalt)) {}

int Monkey::pick(int n) {
    return choices_.Int(n) - 1;
}

// The moment between two gestures of a person.
Millis Monkey::humanGap() {
    return 30 + pick(371);
}

std::string Monkey::hostileText() {
    const auto& texts = typedTexts();
    // One time in five a long string of 200 characters: letters, blanks, markup
    // and accented letters mixed.
    if (pick(5) == 0) {
        static constexpr std::string_view pieces[] = {"a", "Z", " ", "<", ">", "&", "\"", "é", "\t", "9", "\xe2\x82\xac"};
        std::string s;
        while (s.size() < 200)
            s += pieces[static_cast<std::size_t>(pick(static_cast<int>(std::size(pieces))))];
        s.resize(200);
        return s;
    }
    return texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))];
}

MonkeyReport Monkey::run(long long events) {
    MonkeyReport report;
    Platform& platform = game_.platform();
    report.seed = platform.random().seedValue();
    if (!started_) {
        started_ = true;
        game_.start();
        platform.afterDispatch();
    }
    const Millis start = clock_.now();
    lastKey_ = progressKey();
    for (long long e = 1; e <= events; ++e) {
        if (platform.ended()) {
            report.programEnded = true;
            fail(report, e, "before the event", "the program has ended");
            break;
        }
        const Millis before = clock_.now();
        std::string what;
        try {
            what = oneEvent(report);
            platform.afterDispatch();

        } catch (const std::exception& ex) {
            report.crash = "event " + std::to_string(e) + " (" + what + "): " + ex.what();
            ++report.failureCount;
            report.events = e;
            break;
        }
        report.events = e;
        if (platform.ended()) {
            report.programEnded = true;
            fail(report, e, what, "the program ended");
            break;
        }
        checkInvariants(report, e, what, clock_.now() - before);
        if (stopped_) break;
    }
    report.virtualMinutes = static_cast<double>(clock_.now() - start) / 60000.0;
    return report;
}

// One event; gives what it was, in words.
std::string Monkey::oneEvent(MonkeyReport& report) {
    Platform& platform = game_.platform();
    const auto reachable = [&](const Control& c) { return platform.reachable(c) == InputResult::Delivered; };

    std::vector<Control*> pointed, texts, lists;
    std::vector<Window*> closable;
    for (Window* w : platform.shownWindows()) {
        report.windowsVisited.insert(w->name());
        if (!w->enabled()) continue;
        if (w->borderStyle() != 0) closable.push_back(w); // only a window with a caption has a close box
        for (const auto& up : w->controls()) {
            Control& c = *up;
            if (!takesPointer(c) || c.width() <= 0 || c.height() <= 0 || !reachable(c)) continue;
            pointed.push_back(&c);
            if (c.kind() == ControlKind::TextBox || c.kind() == ControlKind::ComboBox) texts.push_back(&c);
            if ((c.kind() == ControlKind::ComboBox || c.kind() == ControlKind::ListBox) && !c.items().empty())
                lists.push_back(&c);
        }
    }
    // The program's close box asks its question only from the menu, the
    // intermission, the rink or the question itself; elsewhere it would end the program.
    const auto shownWindow = [&](const char* name) {
        const Window* w = platform.find(name);
        return w && w->visible();
    };
    const Window* menu = platform.find(window_names::menu);
    const bool leaveAsks = shownWindow(window_names::exitConfirmation) || (menu && menu->visible() && menu->enabled()) ||
                           shownWindow(window_names::intermission) || shownWindow(window_names::rink);

    // A point on the control where it is on top, and the control a person
    // pressing there reaches; nullptr when another control covers it there.
    double x = 0, y = 0;
    const auto aimAt = [&](Control& c) -> Control* {
        Rect r = c.absoluteRect();
        for (Control* p = c.container(); p; p = p->container()) {
            const Rect q = p->absoluteRect();
            const double l = std::max(r.left, q.left), t = std::max(r.top, q.top);
            const double rr = std::min(r.left + r.width, q.left + q.width);
            const double b = std::min(r.top + r.height, q.top + q.height);
            r = Rect{l, t, std::max(0.0, rr - l), std::max(0.0, b - t)};
        }
        if (r.width <= 0 || r.height <= 0) return nullptr;
        x = r.left + r.width * (0.1 + 0.8 * choices_.Rnd());
        y = r.top + r.height * (0.1 + 0.8 * choices_.Rnd());
        Control* hit = c.window().hitTest(x, y);
        if (!hit || !reachable(*hit) || !takesPointer(*hit)) return nullptr;
        return hit;
    };
    const auto name = [](const Control& c) { return c.window().name() + "." + c.fullName(); };
    const auto count = [&](const char* kind) { ++report.byKind[kind]; };
    const auto wait = [&] {
        const int band = pick(20);
        const Millis ms = band < 14 ? 5 + pick(496) : band < 19 ? 500 + pick(9501) : 10000 + pick(50001);
        clock_.advance(ms);
        count("wait");
        return "wait " + std::to_string(ms);
    };

    // The kinds of event, by weight out of 100.
    const int roll = pick(100);
    std::string kind = roll < 28   ? "click"
                       : roll < 38 ? "dblclick"
                       : roll < 46 ? "rclick"
                       : roll < 54 ? "drag"
                       : roll < 64 ? "move"
                       : roll < 72 ? "type"
                       : roll < 78 ? "pick"
                       : roll < 80 ? "close"
                       : roll < 81 ? "leave"
                       : roll < 86 ? "key"
                                   : "wait";
    if (kind == "type" && texts.empty()) kind = "wait";
    if (kind == "pick" && lists.empty()) kind = "wait";
    if (kind == "close" && closable.empty()) kind = "wait";
    if (kind == "leave" && !leaveAsks) kind = "wait";
    // Keys go to the window in front, as the keyboard's focus follows it.
    Window* front = nullptr;
    for (Window* w : platform.shownWindows())
        if (w->enabled()) front = w;
    if (kind == "key" && !front) kind = "wait";
    if (pointed.empty() && (kind == "click" || kind == "dblclick" || kind == "rclick" || kind == "drag" ||
                            kind == "move"))
        kind = "wait";
    if (kind == "wait") return wait();

    std::string what;
    if (kind == "type") {
        Control& c = *texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))];
        what = "type into " + name(c);
        platform.typeText(c, hostileText());
    } else if (kind == "pick") {
        Control& c = *lists[static_cast<std::size_t>(pick(static_cast<int>(lists.size())))];
        const int item = pick(static_cast<int>(c.items().size()));
        what = "pick " + std::to_string(item) + " in " + name(c);
        platform.pickItem(c, item);
    } else if (kind == "close") {
        Window& w = *closable[static_cast<std::size_t>(pick(static_cast<int>(closable.size())))];
        what = "close " + w.name();
        platform.closeBox(w);
    } else if (kind == "key") {
        // Any key at all, most often one the rink listens to.
        static constexpr Key named[] = {Key::Return, Key::Escape, Key::Space, Key::Tab, Key::Delete, Key::Backspace};
        Key key = Key::None;
        const int band = pick(10);
        if (band < 4) key = digitKey(pick(10));
        else if (band < 8) key = letterKey(static_cast<char>('A' + pick(26)));
        else key = named[static_cast<std::size_t>(pick(static_cast<int>(std::size(named))))];
        what = "key " + keyName(key) + " on " + front->name();
        platform.keyPress(*front, key);
    } else if (kind == "leave") {
        what = "the program's close box";
        if (game_.askToLeave()) return what; // the run's check reports the end
    } else {
        // A control covered where the monkey aims is passed over for another.
        Control* target = nullptr;
        for (int tries = 0; tries < 6 && !target; ++tries)
            target = aimAt(*pointed[static_cast<std::size_t>(pick(static_cast<int>(pointed.size())))]);
        // Pressing never lands on the controls that end the program.
        if (!target || (kind != "move" && isDenied(*target))) return wait();
        Window& w = target->window();
        what = kind + " " + name(*target);
        if (kind == "click") {
            platform.click(*target, 1);
        } else if (kind == "rclick") {
            platform.click(*target, 2);
        } else if (kind == "dblclick") {
            platform.doubleClick(*target);
        } else if (kind == "move") {
            platform.pointerMove(w, x, y, 0);
        } else { // drag: press, a few moves with the button held, release
            const std::string windowName = w.name();
            const auto still = [&] { return platform.find(windowName) == &w && w.visible(); };
            platform.pointerDown(w, x, y, 1);
            const int moves = 1 + pick(5);
            for (int i = 0; i < moves && still(); ++i) {
                platform.afterDispatch();
                clock_.advance(16 + pick(120));
                if (!still()) break;
                x = std::clamp(x + (choices_.Rnd() - 0.5) * 3000, 0.0, w.width());
                y = std::clamp(y + (choices_.Rnd() - 0.5) * 3000, 0.0, w.height());
                platform.pointerMove(w, x, y, 1);
            }
            if (still()) platform.pointerUp(w, x, y, 1);
        }
    }
    count(kind.c_str());
    platform.afterDispatch();
    clock_.advance(humanGap());
    return what;
}

void Monkey::fail(MonkeyReport& report, long long event, const std::string& what, const std::string& fault) {
    if (report.failures.size() < failuresListed)
        report.failures.push_back("event " + std::to_string(event) + " (" + what + "): " + fault);
    ++report.failureCount;
}

void Monkey::checkInvariants(MonkeyReport& report, long long event, const std::string& what, Millis elapsed) {
    const ProgramState& p = game_.state().program;
    // A new match starts the books again.
    if (int(p.periodNumber) != lastPeriodNumber_ || (lastPeriodOver_ && !p.periodOver)) {
        books_.restart();
        stillMs_ = 0;
    }
    lastPeriodNumber_ = int(p.periodNumber);
    lastPeriodOver_ = p.periodOver;

    // A fault that lasts is counted once, at the event that brought it.
    std::set<std::string> now;
    for (const std::string& fault : books_.check(game_.state()))
        now.insert("books: " + fault);
    for (const std::string& fault : timerFaults())
        now.insert("timers: " + fault);
    for (const std::string& fault : now)
        if (!lastFaults_.count(fault)) fail(report, event, what, fault);
    lastFaults_ = std::move(now);

    // A person left with nothing to reach: no shown, enabled window with a
    // control or a close box within reach, for ten minutes (shows and the
    // countdown take the input away for seconds, never for minutes).
    if (personCanAct()) {
        deadMs_ = 0;
    } else if ((deadMs_ += elapsed) >= stuckAfterMs && deadMs_ - elapsed < stuckAfterMs) {
        std::string shown;
        for (const Window* w : game_.platform().shownWindows())
            shown += " " + w->name() + (w->enabled() ? "" : "(disabled)");
        const bool pausedForMenu = game_.rink() && game_.state().rink.pauseReason == PauseReason::forMenu &&
                                   !game_.state().program.periodOver;
        fail(report, event, what,
             "dead end: nothing within a person's reach for ten minutes; shown:" + shown +
                 (pausedForMenu ? "; the match paused for the menu" : ""));
        // Out of a paused match's dead end the way the console can (the rink's
        // public ShowResumeFrame), so the run goes on; out of any other, not at all.
        if (pausedForMenu) {
            game_.callProcedure("ShowResumeFrame");
            game_.platform().afterDispatch();
            deadMs_ = 0;
        } else {
            stopped_ = true;
        }
    }

    // The stillness while the game owes a move, summed over the events. A
    // pause or a question over the match only holds it: a match that never
    // moves again is still stuck after a look at the menu.
    if (const std::uint64_t key = progressKey(); key != lastKey_) {
        lastKey_ = key;
        stillMs_ = 0;
    } else if (!matchRuns()) {
        // held
    } else if (gameOwesMove()) {
        stillMs_ += elapsed;
    } else {
        stillMs_ = 0;
    }
    if (stillMs_ >= stuckAfterMs) {
        fail(report, event, what, "nothing moved for ten minutes: " + turnState());
        // Ended through the rink's public procedure, as the autoplay does, so
        // the run goes on from the intermission.
        game_.callProcedure("EndPeriod");
        game_.platform().afterDispatch();
        stillMs_ = 0;
    }
}

bool Monkey::personCanAct() const {
    const Platform& platform = game_.platform();
    for (const Window* w : platform.shownWindows()) {
        if (!w->enabled()) continue;
        if (w->borderStyle() != 0) return true;
        for (const auto& c : w->controls())
            if (takesPointer(*c) && c->width() > 0 && c->height() > 0 &&
                platform.reachable(*c) == InputResult::Delivered)
                return true;
    }
    return false;
}

// A match is under way and free to move: not paused, no question over it.
bool Monkey::matchRuns() const {
    const ProgramState& p = game_.state().program;
    const RinkWindow* rink = game_.rink();
    const Window* exit = game_.platform().find(window_names::exitConfirmation);
    return rink && rink->visible() && !p.periodOver && p.periodNumber != 0 && !p.scoreboardResetPending &&
           game_.state().rink.pauseReason == PauseReason::none && !(exit && exit->visible());
}

// The next move is the game's: the computer's turn, or nothing on the rink that
// moves the match is within a person's reach.
bool Monkey::gameOwesMove() const {
    if (game_.state().rink.turnSide == PlaySide::computer) return true;
    const RinkWindow& rink = *game_.rink();
    const Platform& platform = game_.platform();
    const auto reachable = [&](const char* n, int index = -1) {
        const Control* c = rink.find(n, index);
        return c && platform.reachable(*c) == InputResult::Delivered;
    };
    for (const char* n : {lblPlayerDeal, LblShuffle, LblNewCards, LblEndTurn, LblPeriodCardYs, LblDiscardYs})
        if (reachable(n)) return false;
    for (int k = 1; k <= 8; ++k)
        if (reachable(imgIPyrCard, k)) return false;
    return true;
}

// Everything that changes when a match moves (the autoplay's measure of progress).
std::uint64_t Monkey::progressKey() const {
    return matchProgressKey(game_.state());
}

std::string Monkey::turnState() const {
    const RinkState& r = game_.state().rink;
    std::ostringstream o;
    o << "turnSide=" << r.turnSide << " cardsPlayedThisTurn=" << int(r.cardsPlayedThisTurn)
      << " playedCardCode=" << r.playedCardCode << " clockUnits=" << int(r.clockUnits)
      << " dealtCount=" << r.dealtCount << " penaltyState=" << tokenText(r.penaltyState)
      << " shuffleState=" << tokenText(r.shuffleState) << " refillDue=" << (r.refillDue ? "True" : "False")
      << " computerPlayState=" << tokenText(r.computerPlayState) << " puckPathName=" << tokenText(r.puckPathName);
    if (const RinkWindow* rink = game_.rink()) {
        o << " running=";
        for (const auto& t : rink->timers())
            if (t->running()) o << t->name() << ",";
    }
    return o.str();
}

// The timers left running that nothing stops (see monkey.h).
std::vector<std::string> Monkey::timerFaults() const {
    std::vector<std::string> faults;
    const Platform& platform = game_.platform();
    for (const Window* w : platform.loadedWindows()) {
        const bool isRink = w->name() == window_names::rink;
        for (const auto& t : w->timers()) {
            if (!t->running()) continue;
            bool tickBuilt = true;
            if (isRink)
                for (const RinkTimerRow& row : rinkTimerTable)
                    if (row.name == t->name()) tickBuilt = row.tick == Tick::built;
            if (t->hasHandler() != tickBuilt)
                faults.push_back(w->name() + "." + t->name() +
                                 (tickBuilt ? " runs without its tick" : " has a tick the table does not know"));
        }
    }
    const Window* intermission = platform.find(window_names::intermission);
    if (const RinkWindow* rink = game_.rink();
        rink && game_.state().program.periodOver && intermission && intermission->visible()) {
        for (const RinkTimerRow& row : rinkTimerTable)
            if (row.stoppedByReset && row.id != RinkTimer::TimerAirHcky && rink->timer(std::string(row.name)).running())
                faults.push_back(std::string(row.name) + " runs after the period's end");
    }
    return faults;
}

} // namespace rondor

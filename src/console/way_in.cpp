/*
 * Drives the program from its start window into a first match, through simulated clicks and typing
 * on a virtual clock. It waits for the play label, ticks the agreement and clicks play. In the
 * menu it types the team name, picks the computer team and starts a new game. Time passes only
 * through VirtualScheduler advances made while polling. It returns empty text on success, or a
 * message naming the step that failed.
 */
#include "console/way_in.h"

#include "core/window_names.h"
#include "core/match_state.h"
#include "screens/game.h"

#include <algorithm>
#include <functional>

namespace rondor {

namespace {

// The polling step: each look at a condition advances the virtual clock by this much.
constexpr Millis lookMs = 50;
constexpr Millis loadingLimitMs = 60000; // the start window's loading takes about 14 s
constexpr Millis windowLimitMs = 10000;

// Advances the clock in lookMs steps until done() holds or limit is reached, then asks done() once
// more. A condition that turns true on the last step therefore still counts; a limit of 10000
// allows at most 200 advances.
bool waitFor(VirtualScheduler& clock, Millis limit, const std::function<bool()>& done) {
    for (Millis t = 0; t < limit && !done(); t += lookMs)
        clock.advance(lookMs);
    return done();
}

// A window counts as shown only if it exists and is both visible and enabled; otherwise this gives
// nullptr.
Window* shown(Platform& p, const char* name) {
    Window* w = p.find(name);
    return w && w->visible() && w->enabled() ? w : nullptr;
}

std::string refused(const char* what, InputResult r) { return std::string(what) + ": " + describe(r); }

} // namespace

std::string enterFirstMatch(Game& game, VirtualScheduler& clock, const WayIn& way) {
    Platform& p = game.platform();
    if (!p.find(window_names::start)) return "the start window is not open";

    // The start window: the play button comes when the pictures are in; the
    // agreement uncovers it.
    const auto playReady = [&] {
        const Window* start = shown(p, window_names::start);
        return start && start->control("LblLtsPlay").shown();
    };
    if (!waitFor(clock, loadingLimitMs, playReady)) return "the start window never offered to play";
    // find cannot give null here, because playReady has just seen this window.
    Window& start = *p.find(window_names::start);
    if (InputResult r = p.click(start.control("Option1Agree")); r != InputResult::Delivered)
        return refused("Option1Agree", r);
    if (InputResult r = p.click(start.control("LblLtsPlay")); r != InputResult::Delivered)
        return refused("LblLtsPlay", r);

    // The menu: the name, the computer team, " PARTIE FRAÎCHE".
    if (!waitFor(clock, windowLimitMs, [&] { return shown(p, window_names::menu) != nullptr; }))
        return "the main menu never opened";
    Window& menu = *p.find(window_names::menu);
    std::string name = way.playerTeam;
    // With no team given, the state's name is used with trailing blanks removed. An all-blank name
    // makes find_last_not_of give npos, so npos + 1 is 0 and everything is erased.
    if (name.empty()) {
        name = game.state().program.playerTeamName;
        name.erase(name.find_last_not_of(' ') + 1);
    }
    if (InputResult r = p.typeText(menu.control("TxtTeamName"), name); r != InputResult::Delivered)
        return refused("TxtTeamName", r);
    Control& list = menu.control("CboCompTeam");
    const auto& items = list.items();
    // The computer team must match an item's text exactly; otherwise nothing is clicked and the
    // missing name is reported.
    const auto it = std::find(items.begin(), items.end(), way.computerTeam);
    if (it == items.end()) return "no computer team named " + way.computerTeam;
    if (InputResult r = p.pickItem(list, static_cast<int>(it - items.begin())); r != InputResult::Delivered)
        return refused("CboCompTeam", r);
    if (InputResult r = p.click(menu.control("LblNewGame")); r != InputResult::Delivered)
        return refused("LblNewGame", r);
    // The countdown window is looked for right after afterDispatch, with no clock advance in
    // between.
    p.afterDispatch();
    if (!p.find(window_names::countdown)) return "the warm-up countdown did not start";
    return {};
}

} // namespace rondor

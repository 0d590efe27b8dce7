#pragma once
// The rink window's timers, in one table: for each its name, its usual
// interval, whether the fast game changes it, the concern that owns it (the
// only one that starts, re-times or stops it; everyone else asks the owner),
// whether the period reset stops it, and whether its tick is built yet.
//
// The table creates the timers on the rink window. Each owner claims its
// timers once, when it is built, and gets a handle that can drive them; the
// others may only look (`view`). A claim by the wrong concern, or a second
// claim, is a bug and fails loudly.

#include "core/durations.h"
#include "core/match_state.h"
#include "platform/window.h"

#include <array>
#include <functional>
#include <string_view>

namespace rondor {

enum class RinkTimer : int {
    TimerPeriod,
    TimerRechaud,
    TimerPukZoom1,
    TimerPukZoom2,
    TimerToutUsage,
    TimerBoardz,
    TimerBoardz2,
    TimerRnkRimPS,
    TimerRnkShowRim,
    TimerPTY,
    TimerPTY2,
    TimerCompSlow,
    TimerSzeCrdA,
    TimerSLPandWS2,
    TimerAirHcky,
    TimerGdPck,
    TimerFOCircum,
    TimerSmPicBk1,
    TimerSmPicBk2,
    TimerREFLRpx,
    TimerDragIco,
    TimerDragIco2,
    TimerCardIcoAnim,
    TimerShrnkNewCrds,
    TimerFlyGoodCrd,
    TimerIceAdvBanner,
    TimerCardFlight,
};
inline constexpr int rinkTimerCount = 27;

// The concerns that own timers.
enum class TimerOwner {
    message,   // the rink's message banner
    lifecycle, // the course of the match (the pause frame)
    shuffle,   // the shuffle, the line-up display, the parade and the opening rim run
    dealing,   // the deal, the card flights and the turn-over of new cards
    play,      // the player's hand: drag icons, the played card's flight
    computer,  // the computer team's pace and its card-taking
    puck,      // the puck, the face-off circle, its marker and zoom, the rim lights, the carrier
    referee,   // the referee on the rink
    penalties, // the penalty show
    puckDrop,  // the puck drop at a face-off
};

// Whether the owner gives the timer its tick today. A timer whose tick is
// still to come runs its interval and does nothing at each tick.
enum class Tick { built, toCome };

struct RinkTimerRow {
    RinkTimer id;
    std::string_view name;
    int createdMs;    // the interval the timer has when the rink window is built
    int usualMs;      // the interval a start gives it when nobody has given one (0: none)
    bool fastChanges; // the fast game changes its interval (see the owner's durations)
    TimerOwner owner;
    bool stoppedByReset; // the period reset and the end of the period stop it
    Tick tick;
};

// clang-format off
inline constexpr std::array<RinkTimerRow, rinkTimerCount> rinkTimerTable{{
    {RinkTimer::TimerPeriod,       "TimerPeriod",       0,  durations::message::usualMs, false, TimerOwner::message,   false, Tick::built},
    {RinkTimer::TimerRechaud,      "TimerRechaud",      durations::shuffle::lineupDisplayFormMs, 0, false, TimerOwner::shuffle, true, Tick::built},
    {RinkTimer::TimerPukZoom1,     "TimerPukZoom1",     durations::paths::settleMs, durations::paths::settleMs, false, TimerOwner::puck, true, Tick::built},
    {RinkTimer::TimerPukZoom2,     "TimerPukZoom2",     durations::paths::defaultFrameMs, 0, true, TimerOwner::puck, true, Tick::built},
    {RinkTimer::TimerToutUsage,    "TimerToutUsage",    0,  0,    false, TimerOwner::shuffle,   true,  Tick::built},
    {RinkTimer::TimerBoardz,       "TimerBoardz",       0,  0,    false, TimerOwner::shuffle,   true,  Tick::toCome},
    {RinkTimer::TimerBoardz2,      "TimerBoardz2",      0,  0,    false, TimerOwner::shuffle,   true,  Tick::built},
    {RinkTimer::TimerRnkRimPS,     "TimerRnkRimPS",     durations::puck::rimLightsMs, durations::puck::rimLightsMs, false, TimerOwner::puck, true, Tick::built},
    {RinkTimer::TimerRnkShowRim,   "TimerRnkShowRim",   0,  0,    false, TimerOwner::shuffle,   true,  Tick::built},
    {RinkTimer::TimerPTY,          "TimerPTY",          0,  durations::penalties::displayLightMs, false, TimerOwner::penalties, true,  Tick::built},
    {RinkTimer::TimerPTY2,         "TimerPTY2",         0,  durations::drop::tickMs, false, TimerOwner::puckDrop,  true,  Tick::built},
    {RinkTimer::TimerCompSlow,     "TimerCompSlow",     0,  0,    true,  TimerOwner::computer,  true,  Tick::built},
    {RinkTimer::TimerSzeCrdA,      "TimerSzeCrdA",      0,  durations::computer::refillStartMs, false, TimerOwner::computer,  true,  Tick::built},
    {RinkTimer::TimerSLPandWS2,    "TimerSLPandWS2",    durations::puck::flashMs, 0, false, TimerOwner::puck, true, Tick::built},
    {RinkTimer::TimerAirHcky,      "TimerAirHcky",      0,  0,    false, TimerOwner::lifecycle, true,  Tick::built},
    {RinkTimer::TimerGdPck,        "TimerGdPck",        durations::paths::flightMs, 0, false, TimerOwner::puck, true, Tick::built},
    {RinkTimer::TimerFOCircum,     "TimerFOCircum",     durations::puck::faceOffCircleMs,  durations::puck::faceOffCircleMs, false, TimerOwner::puck,      true,  Tick::built},
    {RinkTimer::TimerSmPicBk1,     "TimerSmPicBk1",     durations::puck::carrierBlinkMs, 0, false, TimerOwner::puck, true, Tick::built},
    {RinkTimer::TimerSmPicBk2,     "TimerSmPicBk2",     durations::puck::carrierBlinkMs, 0, false, TimerOwner::puck, true, Tick::built},
    {RinkTimer::TimerREFLRpx,      "TimerREFLRpx",      durations::referee::frameMs,  durations::referee::frameMs, false, TimerOwner::referee,   true,  Tick::built},
    {RinkTimer::TimerDragIco,      "TimerDragIco",      durations::play::dragIconMs, durations::play::dragIconMs, false, TimerOwner::play, true, Tick::built},
    {RinkTimer::TimerDragIco2,     "TimerDragIco2",     durations::play::dragIconMs, durations::play::dragIconMs, false, TimerOwner::play, true, Tick::built},
    {RinkTimer::TimerCardIcoAnim,  "TimerCardIcoAnim",  durations::play::cardIconMs, durations::play::cardIconMs, false, TimerOwner::play, true, Tick::built},
    {RinkTimer::TimerShrnkNewCrds, "TimerShrnkNewCrds", 0,  0,    false, TimerOwner::dealing,   true,  Tick::built},
    {RinkTimer::TimerFlyGoodCrd,   "TimerFlyGoodCrd",   0,  0,    false, TimerOwner::play,      false, Tick::built},
    {RinkTimer::TimerIceAdvBanner, "TimerIceAdvBanner", 0,  0,    false, TimerOwner::shuffle,   false, Tick::built},
    {RinkTimer::TimerCardFlight,   "TimerCardFlight",   durations::dealing::flightTickMs, durations::dealing::flightTickMs, true,  TimerOwner::dealing,   false, Tick::built},
}};
// clang-format on

constexpr const RinkTimerRow& rowOf(RinkTimer id) {
    return rinkTimerTable[static_cast<std::size_t>(id)];
}
constexpr bool tableInOrder() {
    for (std::size_t i = 0; i < rinkTimerTable.size(); ++i)
        if (static_cast<std::size_t>(rinkTimerTable[i].id) != i) return false;
    return true;
}
static_assert(tableInOrder(), "the timer table lists the timers in the order of their ids");

// The owner's grip on one of its timers.
class TimerHandle {
  public:
    TimerHandle() = default;
    TimerHandle(Timer& timer, const RinkTimerRow& row) : timer_(&timer), row_(&row) {}

    // Starts with the interval it has, or its usual one if it has none yet.
    void start();
    // Re-times and starts.
    void start(int ms);
    // Starts with the interval it has, or this one if it has none yet.
    void startOr(int ms);
    void stop();
    void setEnabled(bool on);
    void setInterval(int ms);
    void setHandler(std::function<void()> tick);
    bool enabled() const { return timer().enabled(); }
    bool running() const { return timer().running(); }
    int interval() const { return timer().interval(); }

    const RinkTimerRow& row() const { return *row_; }

  private:
    Timer& timer() const;
    Timer* timer_ = nullptr;
    const RinkTimerRow* row_ = nullptr;
};

class RinkTimers {
  public:
    // Creates every timer of the table on the rink window, stopped, without a tick.
    explicit RinkTimers(Window& rink);

    // The owner's handle; a claim by another concern, or a second one, throws.
    TimerHandle claim(RinkTimer id, TimerOwner owner);
    // Anyone may look at a timer.
    const Timer& view(RinkTimer id) const { return *timers_[static_cast<std::size_t>(id)]; }

    // The period reset and the end of the period: every timer the table says.
    void stopForReset();
    // Whether the owner has claimed the timer.
    bool claimed(RinkTimer id) const { return claimed_[static_cast<std::size_t>(id)]; }

  private:
    std::array<Timer*, rinkTimerCount> timers_{};
    std::array<bool, rinkTimerCount> claimed_{};
};

} // namespace rondor

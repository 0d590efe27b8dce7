/*
 * Exercises the platform layer the game runs on: schedulers, virtual and real-time, that drive
 * named Timers on the game's clock; Windows whose Controls receive pointer, click, focus and
 * repaint through Platform; colour parsing and contrast; and sound cues sent to a SoundPort. A
 * Platform is built over a scheduler, a Random and a sound port, windows are registered by name
 * with a factory and created by load, and each input call returns an InputResult saying whether
 * the handler was reached or why not. The real-time scheduler is checked against the virtual one
 * to tick at the same game instants.
 */
#include "platform/platform.h"

#include "platform/cue_names.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace rondor;

namespace {

// Members are built in declaration order, so the clock, random source and recorder exist before
// the Platform that is given them, and the Platform is destroyed before them.
struct Rig {
    VirtualScheduler clock;
    Random random{1};
    RecordingSoundPort sound;
    Platform platform{clock, random, sound};
};

} // namespace

// ---- scheduler ----

TEST(Scheduler, FiresInTimeOrderAndTiesInStartOrder) {
    // At 100 all three timers are due and fire B, A, C: the order of the start calls, not of
    // construction or of setInterval, breaks the tie.
    VirtualScheduler s;
    std::vector<std::string> log;
    Timer a(s, "A", [&] { log.push_back("A" + std::to_string(s.now())); });
    Timer b(s, "B", [&] { log.push_back("B" + std::to_string(s.now())); });
    Timer c(s, "C", [&] { log.push_back("C" + std::to_string(s.now())); });
    b.setInterval(100);
    c.setInterval(50);
    a.setInterval(100);
    b.start(); // started before A: fires first at the shared instants
    a.start();
    c.start();
    s.advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"C50", "B100", "A100", "C100", "C150", "B200", "A200", "C200"}));
    EXPECT_EQ(s.now(), 200);
}

TEST(Scheduler, ChangesInsideATickHoldFromTheNextTick) {
    VirtualScheduler s;
    std::vector<Millis> ticks;
    Timer t(s, "T");
    // The interval set inside the first tick at 100 counts from that tick, so the next ones fall
    // at 400 and 700, where the third tick stops the timer for the rest of the 2000 ms.
    t.setHandler([&] {
        ticks.push_back(s.now());
        if (ticks.size() == 1) t.setInterval(300); // re-timed: next tick 300 later
        if (ticks.size() == 3) t.stop();
    });
    t.setInterval(100);
    t.start();
    s.advance(2000);
    EXPECT_EQ(ticks, (std::vector<Millis>{100, 400, 700}));
}

TEST(Scheduler, TimerStartedByATickCountsFromThatTick) {
    VirtualScheduler s;
    std::vector<std::string> log;
    Timer second(s, "second", [&] {
        log.push_back("second@" + std::to_string(s.now()));
        second.stop();
    });
    second.setInterval(30);
    // The second timer, started inside the first's tick at 100, counts its 30 ms from that
    // instant, giving 130 rather than 30 or 1030.
    Timer first(s, "first", [&] {
        log.push_back("first@" + std::to_string(s.now()));
        first.stop();
        second.start();
    });
    first.setInterval(100);
    first.start();
    s.advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"first@100", "second@130"}));
}

TEST(Scheduler, StartingARunningTimerKeepsItsPhase) {
    VirtualScheduler s;
    std::vector<Millis> ticks;
    Timer t(s, "T", [&] { ticks.push_back(s.now()); });
    t.setInterval(100);
    t.start();
    s.advance(60);
    // Had this call restarted the timer, its tick would fall at 160, past the 120 reached; keeping
    // the phase gives the tick at 100.
    t.start(); // already on: no restart
    s.advance(60);
    EXPECT_EQ(ticks, (std::vector<Millis>{100}));
}

TEST(Scheduler, ShortAndZeroIntervals) {
    struct Case {
        int interval;
        Millis advance;
        std::uint64_t expectedTicks;
    };
    // 1..15 ms run at the platform step of 16 ms; 0 never fires.
    for (Case c : {Case{1, 160, 10}, Case{15, 160, 10}, Case{16, 160, 10}, Case{17, 170, 10},
                   Case{0, 1000, 0}, Case{-5, 1000, 0}}) {
        // Each case gets its own scheduler: interval 17 over 170 ms gives 10 ticks, interval 1
        // gives the same 10 as 16 over 160, and a negative interval acts like 0.
        VirtualScheduler s;
        Timer t(s, "T");
        t.setInterval(c.interval);
        t.start();
        s.advance(c.advance);
        EXPECT_EQ(t.tickCount(), c.expectedTicks) << "interval " << c.interval;
    }
}

TEST(Scheduler, ATickIsNeverReentered) {
    // The handler's own advance(500) must be ignored: three ticks at 100, 200 and 300 with depth
    // never above 1 show no nested run of time.
    VirtualScheduler s;
    int depth = 0, maxDepth = 0, ticks = 0;
    Timer t(s, "T");
    t.setHandler([&] {
        ++depth;
        ++ticks;
        maxDepth = std::max(maxDepth, depth);
        s.advance(500); // a handler that tries to run time forward does nothing
        --depth;
    });
    t.setInterval(100);
    t.start();
    s.advance(300);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(ticks, 3);
}

TEST(Scheduler, ATimerDestroyedByItsOwnTickIsSafe) {
    // The handler destroys its own Timer through reset; the scheduler must not reach the freed
    // timer afterwards, so with a 10 ms interval over 100 ms only the first tick happens.
    VirtualScheduler s;
    auto t = std::make_unique<Timer>(s, "T");
    int ticks = 0;
    t->setHandler([&] {
        ++ticks;
        t.reset();
    });
    t->setInterval(10);
    t->start();
    s.advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST(Scheduler, HoldDelaysEveryRunningTimer) {
    VirtualScheduler s;
    std::vector<Millis> ticks;
    Timer t(s, "T", [&] { ticks.push_back(s.now()); });
    t.setInterval(100);
    t.start();
    s.advance(50);
    // hold pushes the pending deadline from 100 to 600 without moving the clock, which stands at
    // 50; the following advance reaches 1050, so ticks run from 600 to 1000.
    s.hold(500);
    s.advance(1000);
    EXPECT_EQ(ticks, (std::vector<Millis>{600, 700, 800, 900, 1000}));
}

TEST(Scheduler, RealTimeDoesNotBurstAfterAStall) {
    RealTimeScheduler s;
    int ticks = 0;
    Timer t(s, "T", [&] { ++ticks; });
    t.setInterval(100);
    t.start();
    s.pump(1050); // the program was stalled for a second
    // One tick for a 1050 ms pump on a 100 ms interval, not ten.
    EXPECT_EQ(ticks, 1);
    // The game's clock stood still for the stall: its next tick is one
    // interval after the late one, in real time too.
    EXPECT_EQ(s.now(), 100);
    // The next deadline is 200 on the game's clock; adding the 950 ms standstill gives 1150 in
    // real time, 100 after the pump.
    EXPECT_EQ(*s.nextDeadline() + s.standstill(), 1150);
}

TEST(Scheduler, RealTimeTicksOnTheGamesClockAsAVirtualAdvanceDoes) {
    // Pumps late by a little or a lot, against the same timers advanced in
    // virtual time: every tick at the same instant of the game's clock, in the
    // same order, whatever the real time of the pumps.
    struct Run {
        std::vector<std::pair<char, Millis>> ticks;
    };
    // Arms timers a, b and c at 16, 40 and 250 ms on whichever scheduler is given; the handler
    // copies the letter, since name is a per-iteration variable, and records it with the game
    // time.
    const auto arm = [](Scheduler& s, Run& run, std::vector<std::unique_ptr<Timer>>& timers) {
        const std::pair<char, int> specs[] = {{'a', 16}, {'b', 40}, {'c', 250}};
        for (auto [name, ms] : specs) {
            timers.push_back(std::make_unique<Timer>(s, std::string(1, name)));
            Timer* t = timers.back().get();
            t->setHandler([&s, &run, letter = name] { run.ticks.emplace_back(letter, s.now()); });
            t->setInterval(ms);
            t->start();
        }
    };
    RealTimeScheduler real;
    Run realRun;
    std::vector<std::unique_ptr<Timer>> realTimers;
    arm(real, realRun, realTimers);
    // The pumps come at uneven wall times, some close together and some far apart, so the real
    // scheduler must both tick on time and absorb stalls.
    for (Millis wall : {10, 30, 95, 97, 400, 410, 2000, 2090, 2100, 5000})
        real.pump(wall);
    VirtualScheduler virt;
    Run virtualRun;
    std::vector<std::unique_ptr<Timer>> virtualTimers;
    arm(virt, virtualRun, virtualTimers);
    // Advancing the virtual scheduler by the real one's final game time covers the same span of
    // game clock, so the tick lists must match in instants and order.
    virt.advance(real.now());
    EXPECT_EQ(realRun.ticks, virtualRun.ticks);
    EXPECT_GT(real.standstill(), 0);
    // Game time is the last wall time minus all the standstill accumulated.
    EXPECT_EQ(real.now(), 5000 - real.standstill());
}

TEST(Scheduler, RealTimeClockStopsWhereAReplayWantsIt) {
    RealTimeScheduler s;
    std::vector<Millis> ticks;
    Timer t(s, "T", [&] { ticks.push_back(s.now()); });
    t.setInterval(100);
    t.start();
    // The game clock may not pass 250: pumps at 60 and 180 tick at 100, and the pump at 290 ticks
    // at 200, then stops at 250 and counts 40 ms of standstill.
    s.stopClockAt(250);
    s.pump(60);
    s.pump(180);
    s.pump(290); // past the input due at 250: the clock waits there
    EXPECT_EQ(s.now(), 250);
    EXPECT_EQ(s.standstill(), 40);
    EXPECT_EQ(ticks, (std::vector<Millis>{100, 200}));
    // Clearing the stop lets time run again; the pump at 420 less the 40 ms standstill puts the
    // clock at 380, with the tick at 300.
    s.stopClockAt(std::nullopt);
    s.pump(420);
    EXPECT_EQ(s.now(), 380);
    EXPECT_EQ(ticks, (std::vector<Millis>{100, 200, 300}));
}

// ---- windows, controls and input ----

namespace {

// Builds a 6000 by 4000 twip form with cards ImgPCards(1) to (8), each 500 wide at left 100 +
// (index - 1) * 600, so card 3 spans 1300 to 1800 and card 4 starts at 1900. The handlers log into
// the caller's vector, which must outlive the window.
std::unique_ptr<Window> makeTable(Platform& p, std::vector<std::string>& log) {
    auto w = std::make_unique<Window>(p, "TestForm");
    w->move(0, 0, 6000, 4000);
    w->addArray(ControlKind::Picture, "ImgPCards", 1, 8);
    for (Control* c : w->array("ImgPCards")) {
        c->move(100 + (c->index() - 1) * 600, 1000, 500, 800);
        c->onClick = [&log](int i) { log.push_back("click " + std::to_string(i)); };
        c->onDblClick = [&log](int i) { log.push_back("dbl " + std::to_string(i)); };
        c->onMouseDown = [&log](int i, const MouseArgs& a) {
            log.push_back("down " + std::to_string(i) + " " + std::to_string(int(a.x)) + "," +
                          std::to_string(int(a.y)) + " b" + std::to_string(a.button));
        };
        c->onMouseUp = [&log](int i, const MouseArgs&) { log.push_back("up " + std::to_string(i)); };
    }
    Control& frame = w->add(ControlKind::Frame, "FrameHand");
    frame.move(3000, 2000, 2000, 1500);
    Control& inner = w->add(ControlKind::Label, "LblInner");
    // With the label inside the frame, its move is relative to the frame, putting it at 3100 to
    // 3600 by 2100 to 2400 in the form, where the press at (3200, 2200) lands.
    inner.setContainer(&frame);
    inner.move(100, 100, 500, 300);
    inner.onClick = [&log](int) { log.push_back("inner"); };
    return w;
}

} // namespace

TEST(Window, ControlArraysServeOneHandlerWithTheIndexAndTwipsCoordinates) {
    Rig r;
    std::vector<std::string> log;
    r.platform.registerWindow("TestForm", [&](Platform& p) { return makeTable(p, log); });
    Window& w = r.platform.load("TestForm");
    w.show();
    // Card 3 sits at left 1300, top 1000: a press at (1450, 1200) is (150, 200) inside it.
    r.platform.pointerDown(w, 1450, 1200, 1);
    r.platform.pointerUp(w, 1450, 1200, 1);
    // A press on card 3 released over card 4 is no click.
    r.platform.pointerDown(w, 1450, 1200, 2);
    // The release and its "up" go to card 3, where the press began, not to card 4 under the
    // pointer, and no click follows.
    r.platform.pointerUp(w, 2000, 1200, 2);
    // A child of a frame is found through its container.
    r.platform.pointerDown(w, 3200, 2200);
    r.platform.pointerUp(w, 3200, 2200);
    EXPECT_EQ(log, (std::vector<std::string>{"down 3 150,200 b1", "up 3", "click 3", "down 3 150,200 b2",
                                             "up 3", "inner"}));
}

// The game's own code reaches its controls loudly: a name no window created is
// a bug, reported with the window, the name and the index. Looking a control up
// by name is still possible where its absence is an answer (the console).
TEST(Window, AControlNoWindowCreatedIsABugReportedByName) {
    Rig r;
    std::vector<std::string> log;
    r.platform.registerWindow("TestForm", [&](Platform& p) { return makeTable(p, log); });
    Window& w = r.platform.load("TestForm");
    // A misspelt name, indexes outside the array, the array without an index, no name.
    const std::pair<std::string, int> missing[] = {
        {"LblInnr", -1}, {"ImgPCards", 0}, {"ImgPCards", 9}, {"ImgPCards", -1}, {"", -1}};
    for (const auto& [name, index] : missing) {
        // An index below 0 means no index, so the full name is written without parentheses, as in
        // the error text.
        const std::string full = index < 0 ? name : name + "(" + std::to_string(index) + ")";
        SCOPED_TRACE(full);
        EXPECT_EQ(w.find(name, index), nullptr);
        try {
            // control reports the miss by throwing std::logic_error with "no control", the window
            // name, a dot and the full name; find reports it as null.
            w.control(name, index);
            ADD_FAILURE() << "found";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "no control TestForm." + full);
        }
    }
    EXPECT_EQ(&w.control("ImgPCards", 3), w.find("ImgPCards", 3));
    // Calling the window with a name is the same lookup as control.
    EXPECT_EQ(&w("LblInner"), w.find("LblInner"));
}

TEST(Window, DoubleClickDeliversClickThenDblClick) {
    Rig r;
    std::vector<std::string> log;
    r.platform.registerWindow("TestForm", [&](Platform& p) { return makeTable(p, log); });
    Window& w = r.platform.load("TestForm");
    w.show();
    // Card 5 spans 2500 to 3000 by 1000 to 1800, so doubleClick presses at its centre, (250, 400)
    // inside it, and delivers down, up, click, dbl and a second up.
    ASSERT_EQ(r.platform.doubleClick(w("ImgPCards", 5)), InputResult::Delivered);
    EXPECT_EQ(log, (std::vector<std::string>{"down 5 250,400 b1", "up 5", "click 5", "dbl 5", "up 5"}));
    log.clear();
    r.platform.pointerDown(w, 2550, 1100);
    r.platform.pointerUp(w, 2550, 1100);
    // The manual sequence gives the same five entries: the double-click press logs dbl without a
    // second down.
    r.platform.pointerDoubleClick(w, 2550, 1100);
    r.platform.pointerUp(w, 2550, 1100);
    EXPECT_EQ(log, (std::vector<std::string>{"down 5 50,100 b1", "up 5", "click 5", "dbl 5", "up 5"}));
}

TEST(Window, WhatAPersonCannotReachIsRefused) {
    Rig r;
    std::vector<std::string> log;
    r.platform.registerWindow("TestForm", [&](Platform& p) { return makeTable(p, log); });
    Window& w = r.platform.load("TestForm");
    Control& card = w("ImgPCards", 1);
    // Each refusal is tried after the previous cause is removed: a window not shown, a hidden
    // control, a disabled control, a disabled container frame, then a disabled window; no handler
    // runs for any of them.
    EXPECT_EQ(r.platform.click(card), InputResult::WindowNotShown);
    w.show();
    card.setVisible(false);
    EXPECT_EQ(r.platform.click(card), InputResult::ControlHidden);
    card.setVisible(true);
    card.setEnabled(false);
    EXPECT_EQ(r.platform.click(card), InputResult::ControlDisabled);
    w("FrameHand").setEnabled(false);
    EXPECT_EQ(r.platform.click(w("LblInner")), InputResult::ControlDisabled);
    w.setEnabled(false);
    EXPECT_EQ(r.platform.click(w("ImgPCards", 2)), InputResult::WindowDisabled);
    EXPECT_TRUE(log.empty());
}

TEST(Window, ZOrderDecidesWhichControlTakesThePointer) {
    Rig r;
    std::vector<std::string> log;
    r.platform.registerWindow("TestForm", [&](Platform& p) {
        // ImgTop, added after ImgBottom at the same place, lies above it; bringToFront lifts
        // ImgBottom over it, and hiding ImgBottom lets ImgTop take the pointer again.
        auto w = std::make_unique<Window>(p, "TestForm");
        for (const char* n : {"ImgBottom", "ImgTop"}) {
            Control& c = w->add(ControlKind::Picture, n);
            c.move(0, 0, 1000, 1000);
            c.onClick = [&log, n](int) { log.push_back(n); };
        }
        return w;
    });
    Window& w = r.platform.load("TestForm");
    w.show();
    auto clickAt = [&] {
        r.platform.pointerDown(w, 500, 500);
        r.platform.pointerUp(w, 500, 500);
    };
    clickAt();
    w("ImgBottom").bringToFront();
    clickAt();
    w("ImgBottom").setVisible(false);
    clickAt();
    EXPECT_EQ(log, (std::vector<std::string>{"ImgTop", "ImgBottom", "ImgTop"}));
}

TEST(Window, UnloadingFromItsOwnHandlerIsSafeAndStopsItsTimers) {
    Rig r;
    int ticks = 0;
    r.platform.registerWindow("TestForm", [&](Platform& p) {
        auto w = std::make_unique<Window>(p, "TestForm");
        Window* self = w.get();
        // The timer belongs to the window; ticks at 100 and 200 fall inside the 250 ms advance.
        w->addTimer("TimerTick", 100, [&ticks] { ++ticks; }).start();
        // self is the window's own address, so the button's handler unloads the window while that
        // window is handling the click.
        w->add(ControlKind::Button, "CmdClose").onClick = [self](int) { self->unload(); };
        return w;
    });
    Window& w = r.platform.load("TestForm");
    w.show();
    r.clock.advance(250);
    EXPECT_EQ(ticks, 2);
    r.platform.click(w("CmdClose"));
    // After unload the platform no longer finds the window, and its timer adds no tick in the next
    // 1000 ms.
    EXPECT_EQ(r.platform.find("TestForm"), nullptr);
    r.clock.advance(1000);
    EXPECT_EQ(ticks, 2);
    // Loading again gives a fresh window in its design state.
    Window& again = r.platform.load("TestForm");
    EXPECT_FALSE(again.visible());

    // A double click whose first click unloads the window: the second half
    // finds the control gone from reach and touches nothing freed.
    int doubles = 0;
    again("CmdClose").onDblClick = [&doubles](int) { ++doubles; };
    again.show();
    // The double click still reports Delivered, but the unload in the first click leaves no window
    // for the dbl handler, which never runs.
    EXPECT_EQ(r.platform.doubleClick(again("CmdClose")), InputResult::Delivered);
    EXPECT_EQ(r.platform.find("TestForm"), nullptr);
    EXPECT_EQ(doubles, 0);
}

TEST(Window, ValidationCanKeepTheFocus) {
    Rig r;
    r.platform.registerWindow("TestForm", [&](Platform& p) {
        auto w = std::make_unique<Window>(p, "TestForm");
        Control& name = w->add(ControlKind::TextBox, "TxtName");
        // The validate handler cancels leaving the box while its text is empty; pickItem on the
        // combo is what tries to move the focus.
        name.onValidate = [&name](int, bool& cancel) { cancel = name.text().empty(); };
        w->add(ControlKind::ComboBox, "CboTeam");
        return w;
    });
    Window& w = r.platform.load("TestForm");
    w.show();
    r.platform.typeText(w("TxtName"), "");
    r.platform.pickItem(w("CboTeam"), -1);
    EXPECT_EQ(w.focused(), &w("TxtName"));
    r.platform.typeText(w("TxtName"), "Les Vedettes");
    r.platform.pickItem(w("CboTeam"), -1);
    EXPECT_EQ(w.focused(), &w("CboTeam"));
}

TEST(Window, CentresOnTheScreenAndReportsColoursInGameForm) {
    Rig r;
    Window w(r.platform, "W");
    w.move(0, 0, 6000, 3000);
    w.centre();
    // Centring a 6000 by 3000 window at left 3000 and top 3000 puts the screen at 12000 by 9000
    // twips.
    EXPECT_EQ(w.left(), 3000);
    EXPECT_EQ(w.top(), 3000);
    // Colours print as &H, eight hex digits and &; in "&H00FF8000&" the low byte is red (0x00),
    // then green (0x80), then blue (0xFF).
    EXPECT_EQ(formatColour(0x000080FF), "&H000080FF&");
    Colour c = 0;
    ASSERT_TRUE(parseColour("&H00FF8000&", c));
    EXPECT_EQ(redOf(c), 0x00);
    EXPECT_EQ(blueOf(c), 0xFF);
}

// The contrast of two colours, against figures anyone can check by hand: the
// extremes, the grey that just reaches 4.5 on white, the pure primaries (the
// game writes colours red in the low byte), in either order.
TEST(Colour, ContrastRatioIsTheRatioOfTheLuminancesPlusAFlareOfOneTwentieth) {
    struct Case {
        Colour a, b;
        double ratio;
    };
    for (const Case& c : {Case{colours::black, colours::white, 21.0}, Case{colours::white, colours::white, 1.0},
                          Case{rgb(0x76, 0x76, 0x76), colours::white, 4.54},
                          Case{colours::red, colours::white, 4.00}, Case{colours::red, colours::black, 5.25},
                          Case{colours::blue, colours::black, 2.44}, Case{colours::green, colours::black, 15.30}}) {
        SCOPED_TRACE(formatColour(c.a) + " on " + formatColour(c.b));
        // Red's luminance 0.2126 gives (1 + 0.05) / (0.2126 + 0.05) = 4.00 against white and
        // 0.2626 / 0.05 = 5.25 against black; blue's 0.0722 gives 0.1222 / 0.05 = 2.44; both
        // argument orders must agree.
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.01);
    }
    EXPECT_NEAR(relativeLuminance(colours::red), 0.2126, 1e-4);
    EXPECT_NEAR(relativeLuminance(colours::blue), 0.0722, 1e-4);
}

TEST(Window, ChangesAreMarkedForRepaint) {
    Rig r;
    Window w(r.platform, "W");
    Control& l = w.add(ControlKind::Label, "LblClock");
    l.move(100, 100, 1000, 300);
    // The first takeDirty clears the marks left by adding and moving the label, so only the
    // caption change is seen.
    w.takeDirty();
    auto rev = w.revision();
    l.setCaption("20 : 00");
    auto d = w.takeDirty();
    EXPECT_GT(w.revision(), rev);
    ASSERT_FALSE(d.all);
    ASSERT_FALSE(d.rects.empty());
    // The repaint area is the label's own rectangle, 100, 100, 1000, 300, not the whole window.
    EXPECT_EQ(d.rects[0], (Rect{100, 100, 1000, 300}));
    l.setCaption("20 : 00"); // same value: nothing to repaint
    EXPECT_TRUE(w.takeDirty().rects.empty());
}

// ---- sound ----

namespace {

// A port whose every cue lasts 800 ms; the platform judges the channel busy
// from that length on the game's clock.
struct BusyPort : SoundPort {
    VirtualScheduler& clock;
    std::vector<std::string> played;
    explicit BusyPort(VirtualScheduler& c) : clock(c) {}
    bool play(const std::string& cue, SoundMode) override {
        played.push_back(cue);
        return true;
    }
    Millis lengthOf(const std::string&) const override { return 800; }
};

} // namespace

TEST(Sound, AsyncReplacesAndNoStopNeverInterrupts) {
    VirtualScheduler clock;
    Random random(1);
    BusyPort port(clock);
    Platform p(clock, random, port);
    p.playCue("VskSCRS.wav", SoundMode::Async);
    // soundResult is the string "1" when the cue played and "0" when it was refused.
    EXPECT_EQ(p.soundResult, "1");
    p.playCue("VskDscrd.wav", SoundMode::NoStop); // something plays: nothing happens
    EXPECT_EQ(p.soundResult, "0");
    p.playCue("VskBS.wav", SoundMode::Async); // replaces
    EXPECT_EQ(port.played, (std::vector<std::string>{"VskSCRS.wav", "VskBS.wav"}));
    // After 1000 ms the second cue, started at 0 and 800 ms long, has ended, so the NoStop cue
    // plays; the folder prefix is stripped and only the bare name reaches the port.
    clock.advance(1000);
    p.playCue("\\OffSNDSon\\VskDscrd.wav", SoundMode::NoStop); // a path written the old way
    EXPECT_EQ(port.played.back(), "VskDscrd.wav");
    EXPECT_EQ(p.soundResult, "1");
}

TEST(Sound, NoStopHoldsTheGameUntilTheCueEnds) {
    VirtualScheduler clock;
    Random random(1);
    BusyPort port(clock);
    Platform p(clock, random, port);
    p.registerWindow("W", [](Platform& pl) {
        auto w = std::make_unique<Window>(pl, "W");
        w->add(ControlKind::Button, "CmdOui");
        return w;
    });
    Window& w = p.load("W");
    w.show();
    std::vector<Millis> ticks;
    Timer t(clock, "T", [&] { ticks.push_back(clock.now()); });
    t.setInterval(100);
    t.start();
    clock.advance(50);
    // The cue starts at 50 and lasts 800, so until 850 input is Held and the timer's tick due at
    // 100 is pushed back by the same 800, to 900.
    p.playCue("VskFrmz.wav", SoundMode::NoStop);
    EXPECT_EQ(p.click(w("CmdOui")), InputResult::Held);
    clock.advance(900);
    EXPECT_EQ(ticks, (std::vector<Millis>{900}));
    // By now the clock is at 950, past the cue's end, so the click reaches the button.
    EXPECT_EQ(p.click(w("CmdOui")), InputResult::Delivered);
}

TEST(Sound, ACueOutsideTheListIsRefusedLoudlyByName) {
    Rig r;
    // Near misses of real cues too: the names are case-sensitive and whole.
    for (const char* unknown :
         {"Nothing.wav", "vskfrmz.wav", "VskFrmz", "VskFrmz.wav ", "\\OffSNDSon\\VskNope.wav", ""}) {
        SCOPED_TRACE(unknown);
        for (SoundMode mode : {SoundMode::Async, SoundMode::NoStop}) {
            try {
                // Both modes must throw std::logic_error naming the cue, and the recorder check
                // after the loop shows nothing reached the port.
                r.platform.playCue(unknown, mode);
                ADD_FAILURE() << "played";
            } catch (const std::logic_error& e) {
                EXPECT_NE(std::string(e.what()).find(std::string("no sound cue named ") + unknown),
                          std::string::npos)
                    << e.what();
            }
        }
    }
    EXPECT_TRUE(r.sound.take().empty());

    // The cues of the list play, by name or with the folder written the old way.
    r.platform.playCue(cues::VskFrmz);
    r.platform.playCue("\\OffSNDSon\\VskZoomCrd.wav", SoundMode::NoStop);
    EXPECT_EQ(r.sound.take(), (std::vector<std::string>{"VskFrmz.wav", "VskZoomCrd.wav"}));
    EXPECT_EQ(r.platform.soundResult, "1");
}

TEST(Sound, TheRecorderKeepsEveryRequestAndNeverHolds) {
    Rig r;
    // The recorder keeps both NoStop requests for the same cue and never holds input; take drains
    // the list, so the next take is empty.
    r.platform.playCue("VskFrmz.wav", SoundMode::NoStop);
    r.platform.playCue("VskFrmz.wav", SoundMode::NoStop);
    r.platform.playCue("VskSCRS.wav");
    EXPECT_FALSE(r.platform.inputHeld());
    EXPECT_EQ(r.sound.take(), (std::vector<std::string>{"VskFrmz.wav", "VskFrmz.wav", "VskSCRS.wav"}));
    EXPECT_TRUE(r.sound.take().empty());
}

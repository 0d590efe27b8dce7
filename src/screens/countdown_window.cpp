/*
 * Runs the warm-up as a one-second timer over a counter that each load sets to 9. Each tick lowers
 * the counter, applies the matching countSteps entry to the digit and the top line, and acts on
 * three counts. At 7 it loads the rink, at 1 it shows the ready line and calls the rink's
 * "IceAdvantage" procedure, and at 0 it hides, stops its timer and unloads. The shared
 * countdownOpen flag is set on load and cleared on unload.
 */
#include "screens/countdown_window.h"

#include "screens/game.h"
#include "screens/rink_window.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rondor {

namespace {

// The load handler and every tick put the window back at this spot, so a move by the player lasts
// at most one tick.
constexpr double windowLeft = 5100, windowTop = 3620;
constexpr int stepMs = 1000;

// What each count shows, by the counter after it went down. An empty caption
// or colour leaves the one before.
struct CountStep {
    int counter;
    std::optional<Colour> digitColour;
    double digitSize; // points; 0 keeps the size
    std::optional<std::pair<double, double>> digitPlace;
    std::string_view line;
};
constexpr std::array<CountStep, 7> countSteps{{
    {8, 0x000000FF, 10, std::nullopt, " nettoi patinoire"},
    {7, 0x000000FF, 16, std::nullopt, " nettoi patinoire"},
    {6, 0x000000FF, 24, std::nullopt, "lumières sombre"},
    {5, 0x000080FF, 36, std::pair{660.0, 240.0}, "lumières sombre"},
    {4, 0x0004CEFC, 48, std::pair{600.0, 120.0}, "  réchauffement"},
    {3, 0x0000FFFF, 72, std::pair{540.0, -240.0}, "  réchauffement"},
    {2, 0x00FFFFFF, 0, std::nullopt, ""},
}};
constexpr std::string_view readyLine = "  Joueurs prêts"; // at 1
// These are counted in ticks from the load at 9: the rink loads on the second tick (2 s), the
// period starts on the eighth (8 s), and the window closes on the ninth (9 s).
constexpr int loadRinkAt = 7;
constexpr int startPeriodAt = 1;

} // namespace

CountdownWindow::CountdownWindow(Platform& platform, Game& game) : Window(platform, windowName), game_(game) {
    setCaption("Charger . . .");
    move(windowLeft, windowTop, 1710, 1710);
    setBorderStyle(0);
    setBackColor(colours::yellow);

    Control& line = add(ControlKind::Label, "LblLine");
    line.move(0, 0, 1815, 300);
    line.setCaption("   Réchauffe ..").setForeColor(colours::red).setBackColor(colours::yellow);
    line.setFont(Font{"MS Sans Serif", 9.75, true, false});

    Control& frame = add(ControlKind::Frame, "FrameDigit");
    frame.move(120, 360, 1455, 1215);
    frame.setBackColor(colours::black).setBorderStyle(0);
    Control& digit = add(ControlKind::Label, "LblDigit");
    digit.setContainer(&frame);
    digit.move(720, 360, 360, 480);
    digit.setForeColor(colours::red).setBackTransparent(true).setAlignment(Alignment::Center);
    digit.setFont(Font{"Times New Roman", 9.75, true, false});

    addTimer("Timer1", stepMs, [this] { step(); });

    onLoad = [this] {
        game_.state().program.countdownOpen = true;
        move(windowLeft, windowTop);
        control("LblDigit").setCaption("");
        // This is reset on each load, so a reloaded window counts the whole sequence again.
        counter_ = 9;
        timer("Timer1").start();
    };
    onUnload = [this] { game_.state().program.countdownOpen = false; };
}

void CountdownWindow::step() {
    move(windowLeft, windowTop);
    if (counter_ > 0) --counter_;
    Control& digit = control("LblDigit");
    Control& line = control("LblLine");
    for (const CountStep& s : countSteps) {
        if (s.counter != counter_) continue;
        if (s.digitColour) digit.setForeColor(*s.digitColour);
        // A size of 0 (the entry at 2) keeps the last size. Otherwise the box is 20 by 30 units
        // per point, so 72 points gives 1440 by 2160.
        if (s.digitSize > 0) {
            digit.setFontSize(s.digitSize);
            // The digit sizes itself to its text.
            digit.setWidth(s.digitSize * 20).setHeight(s.digitSize * 30);
        }
        if (s.digitPlace) digit.move(s.digitPlace->first, s.digitPlace->second);
        if (!s.line.empty()) line.setCaption(std::string(s.line));
    }
    // Counts 8 and 7 set the style but show no digit; only 6 down to 1 appear, and 0 clears it.
    digit.setCaption(counter_ >= 1 && counter_ <= 6 ? std::to_string(counter_) : "");

    ProgramState& p = game_.state().program;
    if (counter_ == loadRinkAt) {
        p.showRinkPending = true;
        platform().load(RinkWindow::windowName);
        // The countdown is shown again once the rink has loaded, so it stays up while the rink
        // loads behind it.
        show();
    } else if (counter_ == startPeriodAt) {
        line.setCaption(std::string(readyLine));
        // Without a loaded rink, or a rink lacking that procedure, the period is not started from
        // here.
        if (RinkWindow* rink = game_.rink())
            if (const auto* start = rink->procedure("IceAdvantage")) (*start)();
    } else if (counter_ == 0) {
        hide();
        timer("Timer1").stop();
        unload();
    }
}

} // namespace rondor

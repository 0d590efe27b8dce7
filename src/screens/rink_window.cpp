#include "screens/rink_window.h"

#include "screens/game.h"

namespace rondor {

const std::vector<std::string>& RinkWindow::timerNames() {
    static const std::vector<std::string> names = {
        "TimerPeriod",    "TimerRechaud",   "TimerPukZoom1",     "TimerPukZoom2",   "TimerToutUsage",
        "TimerBoardz",    "TimerBoardz2",   "TimerRnkRimPS",     "TimerRnkShowRim", "TimerPTY",
        "TimerPTY2",      "TimerCompSlow",  "TimerSzeCrdA",      "TimerSLPandWS2",  "TimerAirHcky",
        "TimerGdPck",     "TimerFOCircum",  "TimerSmPicBk1",     "TimerSmPicBk2",   "TimerREFLRpx",
        "TimerDragIco",   "TimerDragIco2",  "TimerCardIcoAnim",  "TimerShrnkNewCrds", "TimerFlyGoodCrd",
    };
    return names;
}

// The concerns, built after the controls and timers exist.
struct RinkWindow::Concerns {};

RinkWindow::RinkWindow(Platform& platform, Game& game)
    : Window(platform, windowName), game_(game), ctx_(platform, game.state(), *this) {
    setCaption("Rondor");
    move(0, 0, platform.screen().widthTwips(), platform.screen().heightTwips());
    setBorderStyle(0);
    setMaximised(true);
    for (const auto& name : timerNames()) addTimer(name, 0);
    concerns_ = std::make_unique<Concerns>();
}

RinkWindow::~RinkWindow() = default;

} // namespace rondor

#include "screens/rink_window.h"

#include "core/lifecycle.h"
#include "core/rink_layout.h"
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
struct RinkWindow::Concerns {
    explicit Concerns(RinkContext& ctx) : lifecycle(ctx) {}
    Lifecycle lifecycle;
};

RinkWindow::RinkWindow(Platform& platform, Game& game)
    : Window(platform, windowName), game_(game), ctx_(platform, game.state(), *this) {
    setCaption("Rondor");
    move(0, 0, platform.screen().widthTwips(), platform.screen().heightTwips());
    setBorderStyle(0);
    setMaximised(true);
    for (const auto& name : timerNames()) addTimer(name, 0);
    buildLifecycleControls(*this);
    concerns_ = std::make_unique<Concerns>(ctx_);

    // The course of the match.
    ctx_.parts.lifecycle = &concerns_->lifecycle;
    concerns_->lifecycle.wire();
    game.state().program.rinkOpen = true;
    onUnload = [this] { game_.state().program.rinkOpen = false; };
}

RinkWindow::~RinkWindow() = default;

} // namespace rondor

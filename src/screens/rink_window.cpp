#include "screens/rink_window.h"

#include "core/dealing.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/shuffle.h"
#include "rules/hand_over.h"
#include "rules/options_panel_view.h"
#include "rules/player_play.h"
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
    explicit Concerns(RinkContext& ctx) : lifecycle(ctx), shuffle(ctx), dealing(ctx), options(ctx), play(ctx), turn(ctx) {}
    Lifecycle lifecycle;
    // The shuffle with its show, and the deal with the hands.
    ShuffleShow shuffle;
    Dealing dealing;
    // Player play, the next options and the turn hand-over.
    NextOptionsPanel options;
    PlayerPlay play;
    TurnFlow turn;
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

    // The shuffle, the parade, the deal and the hands.
    ctx_.parts.shuffle = &concerns_->shuffle;
    ctx_.parts.dealing = &concerns_->dealing;
    concerns_->shuffle.build();
    concerns_->dealing.build();
    concerns_->turn.OfferNewCards = [this] { concerns_->dealing.OfferNewCards(); };

    // Player play, the next options and the turn hand-over.
    ctx_.parts.options = &concerns_->options;
    ctx_.parts.play = &concerns_->play;
    ctx_.parts.turn = &concerns_->turn;
    concerns_->options.build();
    concerns_->play.build();
    concerns_->turn.build();
    game.state().program.rinkOpen = true;
    onUnload = [this] { game_.state().program.rinkOpen = false; };
}

RinkWindow::~RinkWindow() = default;

} // namespace rondor

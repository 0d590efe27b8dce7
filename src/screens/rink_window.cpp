#include "screens/rink_window.h"

#include "core/dealing.h"
#include "core/discards.h"
#include "core/game_clock.h"
#include "core/goals.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/shuffle.h"
#include "opponent/computer_discard.h"
#include "opponent/computer_pacing.h"
#include "rink/puck_timing.h"
#include "rink/referee.h"
#include "rules/after_card.h"
#include "rules/card_resolution.h"
#include "rules/hand_over.h"
#include "rules/options_panel_view.h"
#include "rules/penalties.h"
#include "rules/player_play.h"
#include "rules/resolution.h"
#include "rules/rink_handlers.h"
#include "rules/rink_keyboard.h"
#include "rules/teammates.h"
#include "rules/yes_no_questions.h"
#include "screens/game.h"
#include "screens/intermission_window.h"
#include "tablehockey/table_hockey.h"

namespace rondor {

// The concerns, built after the controls and timers exist.
struct RinkWindow::Concerns {
    explicit Concerns(RinkContext& ctx, Platform& platform)
        : lifecycle(ctx), shuffle(ctx), dealing(ctx), clock(ctx), discards(ctx), message(ctx), goals(ctx),
          options(ctx), play(ctx), questions(ctx), resolution(ctx), cardResolution(ctx, resolution),
          afterCard(ctx), turn(ctx, resolution, afterCard), penalties(ctx), computer(ctx),
          computerDiscard(ctx), puck(ctx), referee(ctx), intermission(platform), teammates(ctx, play),
          handlers(ctx), keyboard(ctx), tableHockey(ctx) {}
    // The core: the course of the match, the shuffle with its show, the deal
    // with the hands, the clock with the discards and the rink's message.
    Lifecycle lifecycle;
    ShuffleShow shuffle;
    Dealing dealing;
    GameClock clock;
    Discards discards;
    RinkMessage message;
    // The goal and its show.
    Goals goals;
    // The rules: the next options, the player's play and questions, the resolution, what
    // follows a card and the hand-over.
    NextOptionsPanel options;
    PlayerPlay play;
    YesNoQuestions questions;
    Resolution resolution;
    CardResolution cardResolution;
    AfterCard afterCard;
    TurnFlow turn;
    Penalties penalties;
    // The computer team, the puck and the referee on the rink.
    ComputerPacing computer;
    ComputerDiscard computerDiscard;
    PuckTiming puck;
    Referee referee;
    // The intermission, as the match reaches it.
    IntermissionHost intermission;
    // The player's teammates (" Jouer Équipier").
    Teammates teammates;
    // The hints, the zoom, the pointer's commands.
    RinkHandlers handlers;
    // The keys: each does what the click on its control does.
    RinkKeyboard keyboard;
    // Table hockey between periods.
    TableHockey tableHockey;
};

RinkWindow::RinkWindow(Platform& platform, Game& game)
    : Window(platform, windowName), game_(game), ctx_(platform, game.state(), *this) {
    setCaption("Rondor");
    move(0, 0, platform.screen().widthTwips(), platform.screen().heightTwips());
    setBorderStyle(0);
    setMaximised(true);
    timers_ = std::make_unique<RinkTimers>(*this);
    buildLifecycleControls(*this);
    concerns_ = std::make_unique<Concerns>(ctx_, platform);
    Concerns& c = *concerns_;

    // Every concern and port is wired before any of them is built, so that
    // none can reach a neighbour that is not there.
    RinkWiring& wiring = ctx_.wiring;
    wiring.lifecycle = &c.lifecycle;
    wiring.shuffle = &c.shuffle;
    wiring.dealing = &c.dealing;
    wiring.clock = &c.clock;
    wiring.discards = &c.discards;
    wiring.message = &c.message;
    wiring.timers = timers_.get();
    wiring.turn = &c.turn;
    wiring.options = &c.options;
    wiring.computer = &c.computer;
    wiring.puck = &c.puck;
    wiring.referee = &c.referee;
    wiring.goals = &c.goals;
    wiring.penalties = &c.penalties;
    wiring.intermission = &c.intermission;
    wiring.record = &game.recordHost();
    wiring.tableHockey = &c.tableHockey;
    // The computer's choice discards when it has no card to play.
    c.computer.setDiscard(c.computerDiscard);
    c.resolution.setResolver(c.cardResolution);

    c.message.build();
    c.penalties.build();
    c.lifecycle.wire();
    c.shuffle.build();
    c.dealing.build();
    c.options.build();
    c.play.build();
    c.questions.build();
    c.discards.build();
    c.turn.build();
    c.computer.build();
    c.computerDiscard.build();
    c.computerDiscard.setPacing(c.computer);
    c.teammates.build();
    c.puck.build();
    c.referee.build();
    c.goals.build();
    c.handlers.build();
    c.keyboard.build();
    c.tableHockey.build();
    game.state().program.rinkOpen = true;
    onUnload = [this] { game_.state().program.rinkOpen = false; };
}

Lifecycle& RinkWindow::lifecycle() {
    return concerns_->lifecycle;
}
ShuffleShow& RinkWindow::shuffle() {
    return concerns_->shuffle;
}
Dealing& RinkWindow::dealing() {
    return concerns_->dealing;
}
NextOptionsPanel& RinkWindow::options() {
    return concerns_->options;
}
PlayerPlay& RinkWindow::play() {
    return concerns_->play;
}
Resolution& RinkWindow::resolution() {
    return concerns_->resolution;
}
TurnFlow& RinkWindow::turn() {
    return concerns_->turn;
}
ComputerPacing& RinkWindow::computer() {
    return concerns_->computer;
}
Teammates& RinkWindow::teammates() {
    return concerns_->teammates;
}
ComputerDiscard& RinkWindow::computerDiscard() {
    return concerns_->computerDiscard;
}
PuckTiming& RinkWindow::puck() {
    return concerns_->puck;
}
TableHockey& RinkWindow::tableHockey() {
    return concerns_->tableHockey;
}

RinkKeyboard& RinkWindow::keyboard() {
    return concerns_->keyboard;
}

Penalties& RinkWindow::penalties() {
    return concerns_->penalties;
}

RinkWindow::~RinkWindow() = default;

} // namespace rondor

#include "core/rink_message.h"

#include "core/durations.h"
#include "core/lifecycle.h"
#include "core/tokens.h"

#include <string>

namespace rondor {

RinkMessage::RinkMessage(RinkContext& ctx) : ctx_(ctx) {}

void RinkMessage::build() {
    timer_ = ctx_.timers().claim(RinkTimer::TimerPeriod, TimerOwner::message);
    timer_.setInterval(durations::message::usualMs);
    timer_.setHandler([this] { TimerPeriodTick(); });
}

Control& RinkMessage::banner() const {
    return ctx_.c("LblPeriodOver");
}

bool RinkMessage::shown() const {
    return banner().visible();
}

void RinkMessage::show(std::string_view text, AfterMessage then, double top) {
    then_ = then;
    showText(text, top);
}

void RinkMessage::showText(std::string_view text, double top) {
    prompting_ = false;
    showRinkMessage(ctx_.window, text, top);
}

void RinkMessage::write(std::string_view text, AfterMessage then) {
    then_ = then;
    prompting_ = false;
    banner().setCaption(std::string(text));
}

void RinkMessage::showPrompt(std::string_view teamName, Colour textColour) {
    banner()
        .setFontSize(16)
        .setBackTransparent(false)
        .setBackColor(ctx_.program.iceColour)
        .setForeColor(textColour);
    showPromptText(teamName);
}

void RinkMessage::showPromptText(std::string_view teamName) {
    show(std::string(turn_text::playPrompt) + std::string(teamName));
    prompting_ = true;
    promptedTeam_ = std::string(teamName);
}

bool RinkMessage::prompts(PlaySide side) const {
    if (!prompting_) return false;
    const ProgramState& p = ctx_.program;
    if (side == PlaySide::player) return promptedTeam_ == p.playerTeamName;
    if (side == PlaySide::computer) return promptedTeam_ == p.computerTeamName;
    return false;
}

void RinkMessage::startTimer() {
    timer_.start();
}

void RinkMessage::startTimer(int ms) {
    timer_.start(ms);
}

void RinkMessage::setTimerInterval(int ms) {
    timer_.setInterval(ms);
}

void RinkMessage::keepUntilTheIntermission() {
    periodEnd_ = true;
}

void RinkMessage::stopTimer() {
    // The period's end is shown: the timer's next tick opens the
    // intermission, and no click or show of the ended match may take that away.
    if (periodEnd_ && ctx_.program.periodOver) return;
    timer_.stop();
}

void RinkMessage::TimerPeriodTick() {
    Control& text = banner();

    // Table hockey on the rink: the tick only takes its score banner down.
    if (ctx_.program.tableHockeyMode == TableHockeyMode::open) {
        text.setVisible(false);
        timer_.stop();
        return;
    }

    // The follow-up stays with its message until another one is shown,
    // as the text stays on the hidden banner.)
    const AfterMessage then = then_;
    if (then == AfterMessage::teammatesFree) ctx_.rink.teammateUsed = false;

    text.setVisible(false);
    Control& penaltyShot = ctx_.c("LblIceAdv");
    if (penaltyShot.visible() && ctx_.rink.pieces.iceBanner == IceBanner::penaltyShot)
        penaltyShot.setVisible(false);

    // The next-options panel comes down with the message. The tick goes on:
    // stopping here would keep the deal button or the intermission away.
    if (ctx_.rink.pieces.optionsPanelShown) {
        showOptionsPanel(ctx_.window, ctx_.rink, false);
        timer_.stop();
    }

    // An accepted deck: the deal can start.
    if (then == AfterMessage::dealMayStart) {
        showNewCardsOffer(ctx_.window, ctx_.rink, false);
        ctx_.c("lblPlayerDeal").setVisible(true);
        ctx_.rink.discardPending = false;
    }

    // The period is over: on to the intermission.
    periodEnd_ = false;
    if (ctx_.lifecycle().messageDownAfterPeriod()) return;

    timer_.stop();
}

} // namespace rondor

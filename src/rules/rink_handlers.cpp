/*
 * Wires the rink window's click and pointer-move handlers and the actions they call. Pointer moves
 * mostly record, in the shared program state, which command is under the pointer and which button
 * look to use, and switch the two menu column pictures between white and dark. Clicks show a hint
 * in the message banner, enlarge a card picture into the two zoom controls, or hide them. The
 * handlers capture `this` and references into the context, so the context and this object must
 * outlive the window's events once `build` has run.
 */
#include "rules/rink_handlers.h"

#include "art/picture_catalogue.h"
#include "core/durations.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/tokens.h"
#include "platform/cue_names.h"
#include "rules/yes_no_questions.h"

#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

// The two zoom pictures: zoom 1 on the rink, raised over its top edge, and
// zoom 2 beside it.
constexpr double zoomRaisedTop = -1820;
// Prefix of the discard pile's tooltip; the pointer-move handler appends the period's discard
// count and a closing space.
constexpr std::string_view pileTip = " Pile à Débarras ";
// The yes/no buttons' looks when the discard question drew none.
constexpr ButtonStyle discardYesDefault = ButtonStyle::silverUp;
constexpr ButtonStyle discardNoDefault = ButtonStyle::brownUp;

// The look the discard question drew for its answers, or the answer's own.
ButtonStyle discardAnswerStyle(const RinkState& r, ButtonStyle ownLook) {
    // With no look drawn, the hovered answer keeps its own default. Otherwise the drawn look's
    // token text is parsed back into a ButtonStyle, and text that does not parse gives none.
    if (r.discardButtonStyle == DiscardButtonStyle::none) return ownLook;
    return tokenValue<ButtonStyle>(tokenText(r.discardButtonStyle)).value_or(ButtonStyle::none);
}

} // namespace

RinkHandlers::RinkHandlers(RinkContext& ctx) : ctx_(ctx) {}

void RinkHandlers::build() {
    Window& w = ctx_.window;
    RinkState& r = ctx_.rink;
    ProgramState& p = ctx_.program;

    // Clicks.
    ctx_.c(Rondor).setToolTip("Indices");
    ctx_.c(Rondor).onClick = [this](int) { HintClick(); };
    // `n` is captured by value so each handler zooms its own control's current picture; an empty
    // picture makes ZoomCard do nothing.
    for (const char* n : {PixDscrd, ImgDscrd, PixScrCom, PixScrPlyr})
        ctx_.c(n).onClick = [this, n](int) { ZoomCard(ctx_.c(n).picture()); };
    // A click on either zoom picture hides both.
    for (int i : {1, 2})
        ctx_.c(ImgScrZoom, i).onClick = [this](int) { HideZoom(); };
    ctx_.c(FrameScrBoard).onClick = [this](int) { ctx_.c(FrameScrBoard).setVisible(false); };

    // The pointer over the form and its controls.
    w.onMouseMove = [this, &r, &p](const MouseArgs&) {
        // Moving over the bare form darkens the strip and clears the hovered command. It hides the
        // eight valid marks and their shape only once, because it clears the flag afterwards.
        stripLit(false);
        hovered(HoveredCommand::none);
        if (p.validMarksShown) {
            for (int k = 1; k <= 8; ++k)
                ctx_.c(ImgValide, k).setVisible(false);
            ctx_.c(ShapeValide).setVisible(false);
            p.validMarksShown = false;
        }
        (void)r;
    };
    for (const char* n : {FrameScrBoard, Rondor})
        ctx_.c(n).onMouseMove = [this](int, const MouseArgs&) { stripLit(false); };
    for (int i : {1, 2})
        ctx_.c(ImgScrZoom, i).onMouseMove = [this](int, const MouseArgs&) { stripLit(false); };
    // Only the menu columns light the strip; the board, the hint control and the zoom pictures
    // darken it again.
    for (int i : {0, 1})
        ctx_.c(ImgMenuezX2, i).onMouseMove = [this](int, const MouseArgs&) { stripLit(true); };
    ctx_.c(LblOverCardz).onMouseMove = [this](int, const MouseArgs&) { hovered(HoveredCommand::none); };
    for (const char* n : {FrameDiscard, LblDiscard})
        ctx_.c(n).onMouseMove = [this, &p](int, const MouseArgs&) {
            p.buttonStyle = ButtonStyle::none;
            hovered(HoveredCommand::none);
        };
    ctx_.c(LblDiscardYs).onMouseMove = [this, &r, &p](int, const MouseArgs&) {
        p.buttonStyle = discardAnswerStyle(r, discardYesDefault);
        hovered(HoveredCommand::yesDiscard);
    };
    ctx_.c(LblDiscardNo).onMouseMove = [this, &r, &p](int, const MouseArgs&) {
        p.buttonStyle = discardAnswerStyle(r, discardNoDefault);
        hovered(HoveredCommand::noDiscard);
    };
    ctx_.c(LblPeriodCardYs).onMouseMove = [this, &p](int, const MouseArgs&) {
        // Puts one period button back to its resting picture and speeds the intermission's button
        // animation up to the answer interval.
        ctx_.c(ImgPrdCrdyn, 1).setPicture(art::buttonKey(question_text::restingButton));
        p.buttonStyle = ButtonStyle::sunFrames;
        ctx_.intermission().setButtonAnimationInterval(durations::handlers::periodAnswerAnimationMs);
        hovered(HoveredCommand::yesPeriod);
    };
    ctx_.c(LblPeriodCardNo).onMouseMove = [this, &p](int, const MouseArgs&) {
        ctx_.c(ImgPrdCrdyn, 0).setPicture(art::buttonKey(question_text::restingButton));
        p.buttonStyle = ButtonStyle::sunFrames;
        ctx_.intermission().setButtonAnimationInterval(durations::handlers::periodAnswerAnimationMs);
        hovered(HoveredCommand::noPeriod);
    };
    for (const char* n : {LblPeriodnow, FramePeriodend})
        ctx_.c(n).onMouseMove = [this, &p](int, const MouseArgs&) {
            p.buttonStyle = ButtonStyle::none;
            hovered(HoveredCommand::none);
            // Leaving the answers restores the slower question interval and rests both period
            // buttons.
            ctx_.intermission().setButtonAnimationInterval(durations::handlers::periodQuestionAnimationMs);
            for (int i : {0, 1})
                ctx_.c(ImgPrdCrdyn, i).setPicture(art::buttonKey(question_text::restingButton));
        };
    ctx_.c(LblEndTurn).onMouseMove = [this, &p](int, const MouseArgs&) {
        p.buttonStyle = ButtonStyle::blueUp;
        hovered(HoveredCommand::endTurn);
    };
    ctx_.c(LblShuffle).onMouseMove = [this](int, const MouseArgs&) {
        hovered(HoveredCommand::shuffle);
        ctx_.c(ImgShuffle).setStretch(false);
    };
    ctx_.c(ImgHiYlw).onMouseMove = [this, &r](int, const MouseArgs&) {
        // Over the yellow highlight the hovered command is cleared, except while the played card
        // code is "PST".
        if (r.playedCardCode != "PST") hovered(HoveredCommand::none);
    };
    for (const char* n : {PixDscrd, ImgDscrd})
        ctx_.c(n).onMouseMove = [this, &r, n](int, const MouseArgs&) {
            // Built on every move, so the tooltip always shows the current count.
            ctx_.c(n).setToolTip(std::string(pileTip) + std::to_string(int(r.discardsInPeriod)) + " ");
        };
}

void RinkHandlers::stripLit(bool white) {
    const art::ColumnLook look = white ? art::ColumnLook::White : art::ColumnLook::Dark;
    // Indices 0 and 1 take the column keys 1 and 2.
    for (int i : {0, 1})
        ctx_.c(ImgMenuezX2, i).setPicture(art::columnKey(i + 1, look));
}

void RinkHandlers::hovered(HoveredCommand command) {
    ctx_.program.hoveredCommand = command;
}

void RinkHandlers::HintClick() {
    RinkMessage& message = ctx_.message();
    // Stopping the timer first keeps an earlier timer from clearing the new hint.
    message.stopTimer();
    RinkState& r = ctx_.rink;
    r.hintNumber = hints::nextHint(ctx_.Int(11), r.hintNumber);
    Control& banner = message.banner();
    // hintNumber counts from 1: hint 3 shows texts[2].
    message.show(std::string(hints::texts[static_cast<std::size_t>(r.hintNumber - 1)]));
    banner.setFontSize(10).setBackTransparent(false).setBackColor(ctx_.program.iceColour);
    banner.setForeColor(colours::blue).setAlignment(Alignment::Center);
    message.startTimer(durations::handlers::hintMs);
}

void RinkHandlers::ZoomCard(const std::string& picture) {
    // The scoreboard is hidden because the zoom takes its place.
    if (picture.empty()) return;
    ctx_.c(FrameScrBoard).setVisible(false);
    for (int i : {1, 2})
        ctx_.c(ImgScrZoom, i).setPicture(picture).setVisible(true);
    ctx_.play(cues::VskZoomCrd);
    Control& zoom = ctx_.c(ImgScrZoom, 1);
    // Only zoom 1 is raised and brought to the front; the lifecycle then starts the timed hide.
    zoom.setTop(zoomRaisedTop);
    zoom.bringToFront();
    ctx_.lifecycle().cardZoomShown();
    ctx_.lifecycle().startZoomHide();
}

void RinkHandlers::HideZoom() {
    for (int i : {1, 2})
        ctx_.c(ImgScrZoom, i).setVisible(false);
    // The scoreboard the zoom took the place of comes back, as it does when
    // the zoom hides itself.
    if (!ctx_.program.periodOver) ctx_.c(FrameScrBoard).setVisible(true);
    // Stops the timed hide so it does not act on a zoom that is already gone.
    ctx_.lifecycle().stopZoomHide();
}

} // namespace rondor

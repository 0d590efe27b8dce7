/*
 * Adds to the menu window a hidden panel that asks whether to resume an interrupted match, and
 * shows or hides it. build creates a frame holding a question label and two answers, each a button
 * picture with a label laid over it. Each answer's picture and label share one click handler,
 * which hides the frame and calls the journal's resume or decline. refresh shows the frame only
 * while the journal reports a resumable match, and brings it to the front. build must run before
 * refresh, because refresh looks the frame up by name.
 */
#include "screens/resume_offer.h"

#include "art/picture_catalogue.h"
#include "platform/colour.h"
#include "platform/cue_names.h"
#include "screens/game.h"

namespace rondor::resume_offer {

namespace {

constexpr double left = 2500, top = 3330, width = 3500, height = 820;
constexpr double buttonWidth = 1600;
constexpr int restingButton = 6; // the blue series, as the menu's centre choices

Control& place(Control& c, double l, double t, double w, double h) {
    c.move(l, t, w, h);
    return c;
}

} // namespace

void build(Window& menu, Game& game) {
    Control& frame = menu.add(ControlKind::Frame, std::string(frameName));
    // The panel stays hidden until refresh finds something to resume.
    place(frame, left, top, width, height).setCaption("").setBackColor(colours::black).setVisible(false);
    frame.setForeColor(colours::white);
    const auto inFrame = [&](Control& c) -> Control& {
        c.setContainer(&frame);
        return c;
    };
    Control& said = inFrame(menu.add(ControlKind::Label, "LblRepriseQuestion"));
    place(said, 120, 60, width - 240, 255).setCaption(std::string(question)).setForeColor(colours::yellow);
    said.setFontBold(true).setAlignment(Alignment::Center).setBackTransparent(true);

    const auto answer = [&](const char* picture, const char* name, std::string_view caption, double x,
                            const char* tip) -> Control& {
        place(inFrame(menu.add(ControlKind::Picture, picture)), x, 360, buttonWidth, 400)
            .setPicture(art::buttonKey(restingButton))
            .setStretch(true);
        Control& l = inFrame(menu.add(ControlKind::Label, name));
        // The label at 440 lies within its picture's 360..760 band, so the caption reads over the
        // button.
        place(l, x, 440, buttonWidth, 255).setCaption(std::string(caption)).setForeColor(colours::blue);
        l.setFontBold(true).setAlignment(Alignment::Center).setBackTransparent(true).setToolTip(tip);
        return l;
    };
    Control& resume = answer("ImgReprendre", "LblReprendre", resumeCaption, 120, "Revenir à la patinoire");
    // With the panel 3500 wide, this answer starts at 3500 - 120 - 1600 = 1780. That mirrors the
    // left answer's 120 margin and leaves a gap of 60 between them.
    Control& decline = answer("ImgOublier", "LblOublier", declineCaption, width - 120 - buttonWidth,
                              "Effacer la partie interrompue");
    resume.onClick = [&menu, &game](int) {
        menu.control(std::string(frameName)).setVisible(false);
        game.journal().resume();
    };
    decline.onClick = [&menu, &game](int) {
        menu.control(std::string(frameName)).setVisible(false);
        game.journal().decline();
        // Only declining plays a cue here; resuming leaves it to the journal.
        menu.platform().playCue(cues::VskCancel1);
    };
    // These copies come after both handlers are set, so clicking either picture does what its
    // label does. Copied earlier, they would be empty.
    menu.control("ImgReprendre").onClick = resume.onClick;
    menu.control("ImgOublier").onClick = decline.onClick;
}

void refresh(Window& menu, Game& game) {
    Control& frame = menu.control(std::string(frameName));
    const bool offered = game.journal().resumable();
    frame.setVisible(offered);
    if (offered) frame.bringToFront();
}

} // namespace rondor::resume_offer

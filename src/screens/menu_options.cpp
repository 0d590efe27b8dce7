// The menu's option frames: the ice with its sixteen colours, the card backs,
// the five game options.

#include "art/picture_catalogue.h"
#include "core/tokens.h"
#include "screens/game.h"
#include "screens/menu_controls.h"
#include "screens/menu_window.h"

namespace rondor {

using namespace menu_tables;
using menu_controls::at;
using menu_controls::transparentLabel;

namespace {

// Captions of the card backs that are not chosen keep this colour; showBackChoice turns the chosen
// one white and sets the others back to it.
constexpr Colour backCaptionColour = colours::green;
// The ice frame starts 2000 tall, just under its four choice labels, and the swatch grid begins at
// that same height, so the swatches lie out of view until ChooseIce grows the frame to 3375; the
// lowest row ends at 2000 + 3 × 330 + 300 = 3290.
constexpr double iceFrameHeight = 2000, iceFrameTallHeight = 3375;

} // namespace

void MenuWindow::buildFrames() {
    // Puts an X button in the frame's top right, 300 twips in from its right edge (left 2200 in a
    // 2500-wide frame), so each frame's width must be set before this is called.
    auto closeButton = [this](Control& frame, const char* name) {
        Control& x = add(ControlKind::Button, name);
        x.setContainer(&frame);
        at(x, frame.width() - 300, 60, 240, 240).setCaption("X").setBackColor(colours::red);
        x.setForeColor(colours::white).setFont(Font{"Lucida Console", 8.25, true, false});
    };
    auto inFrame = [](Control& frame, Control& c) -> Control& {
        c.setContainer(&frame);
        return c;
    };

    // The ice.
    Control& ice = add(ControlKind::Frame, "FrameIce");
    at(ice, 3020, 630, 2500, iceFrameHeight)
        .setCaption("GLACE COULEURS CHOIX  ")
        .setBackColor(colours::black);
    ice.setForeColor(colours::white).setVisible(false);
    struct IceChoice {
        const char* name;
        const char* caption;
    };
    // The four choice labels are 400 apart, at 360, 760, 1160 and 1560, all above the frame's
    // first height of 2000.
    double top = 360;
    for (const IceChoice& c :
         {IceChoice{"LblIceStd", "PATINOIRE STANDARD"}, IceChoice{"LblIceWater", "NUANCES D'EAU"},
          IceChoice{"LblIcePlain", "CETTE COULEUR"}, IceChoice{"LblIceMore", "AUTRES CHOIX DE 16"}}) {
        Control& choice = inFrame(ice, add(ControlKind::Label, c.name));
        at(choice, 160, top, 2100, 255).setFontBold(true);
        transparentLabel(choice, c.caption, colours::white);
        top += 400;
    }
    control("LblIceStd").setToolTip("Prends de l'age");
    // The sixteen swatches form a 4 × 4 grid, numbered row by row: k = 6 gives row 1 and column 1,
    // so left 740 and top 2330. Each takes swatchColours[k - 1], the same entry that ChooseSwatch
    // stores for that k.
    for (int k = 1; k <= 16; ++k) {
        Control& swatch = inFrame(ice, add(ControlKind::Label, "ShpSwatch", k));
        const int row = (k - 1) / 4, col = (k - 1) % 4;
        at(swatch, 200 + col * 540, iceFrameHeight + row * 330, 480, 300).setBackColor(swatchColours[k - 1]);
        swatch.setBorderStyle(1).setVisible(false);
        if (k == 13) swatch.setToolTip("Nite Hockey");
        if (k >= 14) swatch.setToolTip("Nite Hockey 2");
    }
    closeButton(ice, "CmdCloseIce");

    // The card backs.
    Control& backs = add(ControlKind::Frame, "FrameCardBack");
    at(backs, 3090, 620, 2500, 2500).setCaption("   DOS de CARTES    ").setBackColor(colours::black);
    backs.setForeColor(colours::white).setVisible(false);
    // Six captions, 330 apart from 360 down to 2010, each indexed so showBackChoice can recolour
    // it with control("LblBack", k).
    for (int k = 1; k <= 6; ++k) {
        Control& caption = inFrame(backs, add(ControlKind::Label, "LblBack", k));
        at(caption, 120, 360 + (k - 1) * 330, 1400, 255).setFontBold(true);
        transparentLabel(caption, std::string(backCaptions[k - 1]), backCaptionColour);
    }
    at(inFrame(backs, add(ControlKind::Picture, "ImgBackPreview")), 1560, 360, 780, 1380).setStretch(true);
    closeButton(backs, "CmdCloseBack");

    // The five game options.
    Control& options = add(ControlKind::Frame, "FrameOptions");
    at(options, 3020, 1180, 2500, 3540).setCaption("   OPTIONS de JEU Divers  ").setBackColor(colours::black);
    options.setForeColor(colours::white).setVisible(false);
    // Row k takes its caption (300 above row.top) and its answers' height from optionRows[k - 1];
    // both answers start in otherAnswer until showOptionAnswers colours the one that matches the
    // setting.
    for (int k = 1; k <= 5; ++k) {
        const OptionRow& row = optionRows[k - 1];
        Control& caption = inFrame(options, add(ControlKind::Label, "LblOptionRow", k));
        at(caption, 120, row.top - 300, 2300, 255);
        transparentLabel(caption, std::string(row.caption), colours::yellow);
        Control& yes = inFrame(options, add(ControlKind::Label, "LblOui", k));
        at(yes, 600, row.top, 600, 255).setFontBold(true);
        transparentLabel(yes, "OUI", otherAnswer);
        Control& no = inFrame(options, add(ControlKind::Label, "LblNon", k));
        at(no, 1320, row.top, 600, 255).setFontBold(true);
        transparentLabel(no, "NON", otherAnswer);
    }
    control("LblOui", 1).setToolTip("PRO");
    control("LblNon", 1).setToolTip("Novice");
    closeButton(options, "CmdCloseOptions");

    // The about panel.
    Control& about = add(ControlKind::Frame, "FrameAbout");
    // The about panel is not among the frames that closeFrames hides; AboutOver hides it when
    // TimerAbout fires.
    at(about, 2900, 1400, 2700, 1800).setCaption("").setBorderStyle(1).setVisible(false);
    at(inFrame(about, add(ControlKind::Picture, "ImgAbout")), 180, 240, 855, 855).setStretch(true);
    Control& name = inFrame(about, add(ControlKind::Label, "LblAboutName"));
    at(name, 1200, 360, 1400, 300).setFontBold(true).setFontSize(12);
    transparentLabel(name, "Rondor", colours::black);
    Control& version = inFrame(about, add(ControlKind::Label, "LblVersion"));
    at(version, 1200, 900, 1400, 255);
    // The qualified name is needed because the local Control named version hides the table's
    // version text.
    transparentLabel(version, std::string(menu_tables::version), colours::black);
}

void MenuWindow::openFrame(const char* frame) {
    // Closing the three option frames first leaves only the one asked for showing, and
    // bringToFront lifts it above the menu's other controls.
    closeFrames();
    Control& f = control(frame);
    f.setVisible(true);
    f.bringToFront();
}

void MenuWindow::closeFrames() {
    for (const char* n : {"FrameIce", "FrameCardBack", "FrameOptions"})
        control(n).setVisible(false);
}

// Choices 1 to 3 set both the style and its fixed colour, then redraw the ice. Any other value
// changes no setting: it grows the frame to 3375 and shows the sixteen swatches, and the colour is
// then picked through ChooseSwatch.
void MenuWindow::ChooseIce(int choice) {
    ProgramState& p = game_.state().program;
    switch (choice) {
    case 1:
        p.iceStyle = IceStyle::aged;
        p.iceColour = agedIceColour;
        break;
    case 2:
        p.iceStyle = IceStyle::water;
        p.iceColour = waterIceColour;
        break;
    case 3:
        p.iceStyle = IceStyle::plain;
        p.iceColour = plainIceColour;
        break;
    default: {
        Control& frame = control("FrameIce");
        frame.setHeight(iceFrameTallHeight);
        for (Control* swatch : array("ShpSwatch"))
            swatch->setVisible(true);
        return;
    }
    }
    showIceLook();
}

void MenuWindow::ChooseSwatch(int k) {
    // Numbers outside 1 to 16 are ignored, which also keeps the index into swatchColours in range.
    if (k < 1 || k > 16) return;
    ProgramState& p = game_.state().program;
    p.iceStyle = IceStyle::coloured;
    p.iceColour = swatchColours[static_cast<std::size_t>(k - 1)];
    showIceLook();
}

void MenuWindow::showIceLook() {
    const ProgramState& p = game_.state().program;
    Control& ice = control("Image1");
    // The picture holders of the chosen ice are loaded when needed.
    const bool agedFamily = p.iceStyle == IceStyle::aged || p.iceStyle == IceStyle::water;
    const char* holder = agedFamily ? window_names::agedIcePictures : window_names::colouredIcePictures;
    // A holder is loaded only when the platform knows its window name; otherwise nothing is loaded
    // before the picture is set.
    if (platform().knowsWindow(holder)) platform().load(holder);
    switch (p.iceStyle) {
    case IceStyle::none:
    case IceStyle::aged:
        // None and aged both take an aged rink picture from a random draw over 7, so it can change
        // each time the look is shown.
        ice.setPicture(art::agedRinkKey(platform().screenRandom().Int(7)));
        break;
    case IceStyle::water:
        ice.setPicture(art::waterRinkKey(3));
        break;
    case IceStyle::plain:
        ice.setPicture(art::rinkKey(art::RinkLook::Normal));
        break;
    case IceStyle::coloured:
        // Only the coloured look sets a back colour, the chosen iceColour; the other looks leave
        // the control's back colour as it was.
        ice.setPicture(art::rinkKey(art::RinkLook::Colour));
        ice.setBackColor(p.iceColour);
        break;
    }
}

void MenuWindow::ChooseBack(int k) {
    // Numbers 1 to 6 become CardBack tokens 0 to 5; anything else leaves the choice unchanged.
    if (k < 1 || k > 6) return;
    game_.state().program.cardBackToken = static_cast<CardBack>(k - 1);
    showBackChoice();
}

void MenuWindow::showBackChoice() {
    // The chosen caption is found by comparing cardBackPicture(back) with k - 1; if it matches
    // none of the six, every caption goes green and the preview keeps its last picture.
    const CardBack back = game_.state().program.cardBackToken;
    for (int k = 1; k <= 6; ++k) {
        const bool chosen = cardBackPicture(back) == k - 1;
        control("LblBack", k).setForeColor(chosen ? colours::white : backCaptionColour);
        if (chosen) control("ImgBackPreview").setPicture(art::backKey(k - 1));
    }
}

void MenuWindow::showSoundChoice() {
    control("LblSound").setCaption(platform().soundOn() ? "Son : OUI" : "Son : NON");
}

void MenuWindow::ChooseOption(int row, bool yes) {
    if (row < 1 || row > 5) return;
    // Each optionRows entry holds a pointer to a bool member of ProgramState, so row k writes the
    // setting that row stands for.
    game_.state().program.*optionRows[static_cast<std::size_t>(row - 1)].setting = yes;
    showOptionAnswers();
}

void MenuWindow::showOptionAnswers() {
    const ProgramState& p = game_.state().program;
    for (int k = 1; k <= 5; ++k) {
        // An option that is on paints OUI in chosenAnswer and NON in otherAnswer; an option that
        // is off does the reverse.
        const bool on = p.*optionRows[static_cast<std::size_t>(k - 1)].setting;
        control("LblOui", k).setForeColor(on ? chosenAnswer : otherAnswer);
        control("LblNon", k).setForeColor(on ? otherAnswer : chosenAnswer);
    }
}

} // namespace rondor

/*
 * Builds a demonstration window that puts the platform's kinds of control on one screen: labels in
 * several fonts and colours, card pictures chosen by catalogue key, shapes and lines drawn as a
 * rink, a puck moved by a timer, and input controls. The constructor calls build once; the
 * handlers it installs look controls up by name and share the counters cardClicks_ and
 * nameChanges_ and the puck's step puckStep_. Handlers may name controls added later in build,
 * since they only run after build returns. The check box and speed options steer TimerPuck, whose
 * ticks call movePuck, and registerDemoWindow makes the window loadable by windowName.
 */
#include "app/demo_window.h"

#include "art/picture_catalogue.h"
#include "platform/platform.h"

#include <array>
#include <string>

namespace rondor {

namespace {

constexpr std::array<const char*, 4> teams{"Essoreurs", "Vasks Jouteurs", "Étourdis Infâme",
                                           "Railleurs Rusé"};

// The rink drawn on the window, in client twips.
constexpr double rinkLeft = 4800, rinkTop = 2300, rinkWidth = 6240, rinkHeight = 3000;
// The puck's width and height in twips, also used by movePuck to keep the whole puck inside the
// boards.
constexpr double puckSide = 195;

// Labels start with a transparent background; callers that want a filled box, such as the clock,
// turn it off on the returned control.
Control& label(Window& w, const std::string& name, const std::string& caption, Rect r, Font f, Colour fore,
               Alignment a = Alignment::Left) {
    Control& c = w.add(ControlKind::Label, name);
    c.move(r.left, r.top, r.width, r.height);
    c.setCaption(caption).setFont(f).setForeColor(fore).setAlignment(a).setBackTransparent(true);
    return c;
}

// Every shape gets border style 1; filling is left to the caller.
Control& shape(Window& w, const std::string& name, ShapeKind kind, Rect r, Colour border, int width) {
    Control& c = w.add(ControlKind::Shape, name);
    c.move(r.left, r.top, r.width, r.height);
    c.setShape(kind).setBorderColor(border).setBorderWidth(width).setBorderStyle(1);
    return c;
}

} // namespace

DemoWindow::DemoWindow(Platform& platform) : Window(platform, windowName) {
    build();
}

void DemoWindow::build() {
    setCaption("Rondor — démonstration du décor");
    setBorderStyle(3);
    setBackColor(rgb(0xEE, 0xF2, 0xF6));
    move(0, 0, 11400, 8400);
    centre();

    label(*this, "LblTitle", "Période 1", {240, 60, 4400, 720}, Font{"Impact", 26.25, true},
          rgb(0x10, 0x2A, 0x6B));
    label(*this, "LblHome", "Équipe à Domicile : Essoreurs", {240, 820, 4400, 420}, Font{"Perdy", 14.25},
          rgb(0xB0, 0x1E, 0x2A));
    label(*this, "LblStop", "Arrêt de jeu — mise au jeu en zone neutre", {240, 1280, 4400, 360},
          Font{"Times New Roman", 12}, colours::black);
    label(*this, "LblBoard", "Tableau des Cartes", {240, 1700, 4400, 520}, Font{"Lucida Handwriting", 15.75},
          rgb(0x30, 0x30, 0x30));

    Control& clock = label(*this, "LblClock", "20 : 00", {4800, 120, 2200, 600},
                           Font{"MS Sans Serif", 18, true}, colours::yellow, Alignment::Center);
    // The clock is the one label drawn as a black box with a border, overriding the helper's
    // transparent background.
    clock.setBackTransparent(false).setBackColor(colours::black).setBorderStyle(1);
    Control& score = label(*this, "LblScore", "2", {7200, 60, 700, 720}, Font{"LongIsland", 24, true},
                           rgb(0xF2, 0xB7, 0x05), Alignment::Center);
    score.setBackTransparent(false).setBackColor(rgb(0x1B, 0x24, 0x33));

    Control& coach =
        label(*this, "LblCoach", "Belle passe, les gars ! On garde la rondelle en zone offensive.",
              {8100, 60, 2940, 960}, Font{"Comic Sans MS", 9.75}, colours::black);
    coach.setBackTransparent(false).setBackColor(rgb(0xFF, 0xF6, 0xC8)).setBorderStyle(1).setWordWrap(true);
    // Too long for its box on purpose: it shrinks instead of being cut.
    Control& shrink =
        label(*this, "LblShrink",
              "Pénalité mineure : deux minutes pour avoir retenu l'adversaire derrière le filet",
              {8100, 1140, 2940, 420}, Font{"Tahoma", 12, true}, rgb(0xB0, 0x1E, 0x2A));
    shrink.setBackTransparent(false).setBackColor(colours::white).setBorderStyle(1);
    label(*this, "LblMono", "X  Lucida Console  0123", {8100, 1680, 2940, 300}, Font{"Lucida Console", 9.75},
          rgb(0x20, 0x20, 0x20));

    // Pictures by key: a card face and a card back.
    Control& card = add(ControlKind::Picture, "ImgCard");
    card.move(240, 2300, 1980, 3495);
    card.setPicture(art::cardKey(7, art::CardLanguage::French))
        .setToolTip("Carte 7 — cliquez pour la retourner <b>ici</b>");
    // Each click swaps the face and back 2 and counts; after the first click the card shows its
    // back and LblClicks reads "Clics : 1".
    card.onClick = [this](int) {
        ++cardClicks_;
        Control& c = control("ImgCard");
        c.setPicture(c.picture() == art::backKey(2) ? art::cardKey(7, art::CardLanguage::French)
                                                    : art::backKey(2));
        control("LblClicks").setCaption("Clics : " + std::to_string(cardClicks_));
    };
    Control& back = add(ControlKind::Picture, "ImgBack");
    back.move(2400, 2300, 1980, 3495);
    back.setPicture(art::backKey(2));
    label(*this, "LblClicks", "Clics : 0", {240, 5860, 1980, 300}, Font{"MS Sans Serif", 9.75},
          colours::black);

    // The rink: boards, centre line, blue lines, the face-off circle, the puck.
    Control& rink = shape(*this, "ShpRink", ShapeKind::RoundedRectangle,
                          {rinkLeft, rinkTop, rinkWidth, rinkHeight}, rgb(0x1B, 0x24, 0x33), 3);
    rink.setFillSolid(true).setFillColor(rgb(0xF4, 0xF9, 0xFC));
    Control& centre = add(ControlKind::Line, "LinCentre");
    // The centre line sits at x = 4800 + 3120 = 7920 and stops 45 twips short of the top and
    // bottom boards, from 2345 to 5255.
    centre.setLine(rinkLeft + rinkWidth / 2, rinkTop + 45, rinkLeft + rinkWidth / 2,
                   rinkTop + rinkHeight - 45);
    centre.setBorderColor(rgb(0xD6, 0x28, 0x39)).setBorderWidth(3);
    for (int i = 0; i < 2; ++i) {
        Control& blue = add(ControlKind::Line, "LinBlue", i);
        // Blue lines fall at 34 % and 66 % of the width: x = 6921.6 and 8918.4.
        const double x = rinkLeft + rinkWidth * (i == 0 ? 0.34 : 0.66);
        blue.setLine(x, rinkTop + 45, x, rinkTop + rinkHeight - 45);
        blue.setBorderColor(rgb(0x25, 0x63, 0xC9)).setBorderWidth(4);
    }
    Control& diagonal = add(ControlKind::Line, "LinPass");
    diagonal.setLine(rinkLeft + 600, rinkTop + 600, rinkLeft + 1700, rinkTop + 2300);
    diagonal.setBorderColor(rgb(0x4A, 0x55, 0x68)).setBorderWidth(2);
    // The circle's left is the centre line minus its radius, 7920 − 600 = 7320, so it is centred
    // on that line.
    shape(*this, "ShpFaceOff", ShapeKind::Circle, {rinkLeft + rinkWidth / 2 - 600, rinkTop + 900, 1200, 1200},
          rgb(0x25, 0x63, 0xC9), 2);
    Control& net = shape(*this, "ShpNet", ShapeKind::Oval,
                         {rinkLeft + rinkWidth - 520, rinkTop + 1200, 300, 600}, rgb(0xD6, 0x28, 0x39), 2);
    net.setFillSolid(true).setFillColor(rgb(0xFF, 0xE0, 0x66));
    Control& box = shape(*this, "ShpBox", ShapeKind::Rectangle,
                         {rinkLeft + 300, rinkTop + rinkHeight - 500, 900, 300}, rgb(0x1B, 0x24, 0x33), 1);
    box.setFillSolid(true).setFillColor(rgb(0xD9, 0xE8, 0xF2));
    Control& puck = shape(*this, "ShpPuck", ShapeKind::Circle,
                          {rinkLeft + 400, rinkTop + 1400, puckSide, puckSide}, colours::black, 1);
    puck.setFillSolid(true).setFillColor(rgb(0x14, 0x18, 0x20));
    // Ticks every 30 ms, matching the "Rapide" option selected below; it only runs once started at
    // the end of build.
    Timer& puckTimer = addTimer("TimerPuck", 30, [this] { movePuck(); });

    // Options in a frame: check box and option buttons live inside it.
    Control& frame = add(ControlKind::Frame, "FrameOptions");
    frame.move(4800, 5500, 3300, 2300);
    frame.setCaption("Options de la patinoire").setBorderStyle(1).setBackColor(backColor());
    frame.setFont(Font{"MS Sans Serif", 9.75, true});
    Control& check = add(ControlKind::CheckBox, "ChkAnim");
    check.setContainer(&frame);
    check.move(200, 360, 2900, 360);
    check.setCaption("Rondelle en mouvement").setBackColor(backColor()).setFont(Font{"MS Sans Serif", 9.75});
    // Ticked at start, matching the timer that build starts.
    check.setValue(1);
    // The timer runs exactly while the box is ticked, so unticking stops the puck where it is.
    check.onClick = [this](int) { timer("TimerPuck").setEnabled(control("ChkAnim").value() == 1); };
    // Each option's caption is paired with its timer interval in milliseconds.
    const std::array<std::pair<const char*, int>, 2> speeds{{{"Lente", 60}, {"Rapide", 30}}};
    for (int i = 0; i < 2; ++i) {
        Control& option = add(ControlKind::OptionButton, "OptSpeed", i);
        option.setContainer(&frame);
        option.move(200, 840 + 420 * i, 2900, 360);
        option.setCaption(speeds[std::size_t(i)].first)
            .setBackColor(backColor())
            .setFont(Font{"MS Sans Serif", 9.75});
        // The index the click passes picks the interval: 0 gives 60 ms, 1 gives 30 ms.
        option.onClick = [this, speeds](int index) {
            timer("TimerPuck").setInterval(speeds[std::size_t(index)].second);
        };
    }
    // "Rapide" starts selected, in line with the timer's initial 30 ms.
    control("OptSpeed", 1).setValue(1);
    Control& list = add(ControlKind::ListBox, "LstZone");
    list.setContainer(&frame);
    list.move(200, 1700, 2900, 480);
    list.setFont(Font{"MS Sans Serif", 8.25});
    for (const char* zone : {"Zone Neutre", "Zone Offensive", "Zone Défensive"})
        list.addItem(zone);

    // Input: a button with a cue, a name box echoed to a label, the four teams.
    Control& sound = add(ControlKind::Button, "CmdSon");
    sound.move(8300, 5500, 2740, 480);
    sound.setCaption("Jouer le son").setFont(Font{"MS Sans Serif", 9.75, true});
    // The cue is played asynchronously, so the click handler returns without waiting for the
    // sound.
    sound.onClick = [this](int) { platform().playCue(soundCue, SoundMode::Async); };
    Control& name = add(ControlKind::TextBox, "TxtName");
    name.move(8300, 6100, 2740, 360);
    name.setText("JOUEUR VOX").setFont(Font{"Tahoma", 9.75}).setMaxLength(20);
    // Every edit counts a change and copies the whole current text to LblEcho after "Nom : ".
    name.onChange = [this](int) {
        ++nameChanges_;
        control("LblEcho").setCaption("Nom : " + control("TxtName").text());
    };
    label(*this, "LblEcho", "Nom : JOUEUR VOX", {8300, 6500, 2740, 300}, Font{"MS Sans Serif", 9.75},
          colours::black);
    Control& combo = add(ControlKind::ComboBox, "CboTeam");
    combo.move(8300, 6900, 2740, 360);
    combo.setFont(Font{"MS Sans Serif", 9.75});
    for (const char* team : teams)
        combo.addItem(team);
    // Clicking the list copies the combo's current text into LblTeam.
    combo.onClick = [this](int) {
        control("LblTeam").setCaption("Adversaire : " + control("CboTeam").text());
    };
    label(*this, "LblTeam", "Adversaire : —", {8300, 7320, 2740, 300}, Font{"MS Sans Serif", 9.75},
          colours::black);

    // Started last, after every control it and the handlers use exists.
    puckTimer.start();
}

// The puck moves by puckStep_ along x and bounces between bounds 150 twips inside the boards:
// minLeft 4950 and maxLeft 4800 + 6240 − 150 − 195 = 10695. With a step of +100 from 10650 the new
// left 10750 passes maxLeft, so the step becomes −100 and the puck is clamped to 10695.
void DemoWindow::movePuck() {
    Control& puck = control("ShpPuck");
    double left = puck.left() + puckStep_;
    const double minLeft = rinkLeft + 150, maxLeft = rinkLeft + rinkWidth - 150 - puckSide;
    if (left > maxLeft || left < minLeft) {
        puckStep_ = -puckStep_;
        left = left > maxLeft ? maxLeft : minLeft;
    }
    puck.setLeft(left);
}

// The factory builds a fresh DemoWindow each time the platform loads this name.
void registerDemoWindow(Platform& platform) {
    platform.registerWindow(DemoWindow::windowName,
                            [](Platform& p) { return std::make_unique<DemoWindow>(p); });
}

} // namespace rondor

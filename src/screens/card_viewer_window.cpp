/*
 * A window that shows the cards one kind at a time, a picture with its name above it. Timer1
 * drives an automatic show that walks the viewing order through `viewerIndex_`. View, Stop and the
 * two step pictures start, stop or step that show by hand. SORTIE starts Timer2, whose tick closes
 * the window and brings back either the menu or the rink's resume frame. The `cardViewerOpen` flag
 * is set while the window exists and is cleared both on unload and in the close tick.
 */
#include "screens/card_viewer_window.h"

#include "art/picture_catalogue.h"
#include "core/lifecycle.h"
#include "platform/cue_names.h"
#include "screens/game.h"
#include "screens/rink_window.h"

#include <string>

namespace rondor {

using namespace card_viewer;

namespace {

// Every kind shows exactly once a round.
constexpr bool everyKindOnce() {
    // Counts each kind 1..kindCount over every position 0..lastPosition; a kind found zero times
    // or twice makes the static_assert below fail at compile time.
    for (int kind = 1; kind <= kindCount; ++kind) {
        int seen = 0;
        for (int pos = 0; pos <= lastPosition; ++pos)
            if (kindAt(pos) == kind) ++seen;
        if (seen != 1) return false;
    }
    return true;
}
static_assert(everyKindOnce(), "the viewing order holds each of the 33 kinds once");

constexpr double windowWidth = 2895, windowHeight = 4455, windowTop = 1800;
constexpr Colour nameGreen = colours::green;

Control& at(Control& c, double left, double top, double width, double height) {
    c.move(left, top, width, height);
    return c;
}

} // namespace

CardViewerWindow::CardViewerWindow(Platform& platform, Game& game)
    : Window(platform, windowName), game_(game) {
    setCaption("Cartes(liste) Rondor");
    setBorderStyle(0);
    setBackColor(colours::white);
    // The window is centred horizontally on the screen's width in twips, at a fixed top.
    move((platform.screen().widthTwips() - windowWidth) / 2, windowTop, windowWidth, windowHeight);

    Control& name = add(ControlKind::TextBox, "TxtName");
    at(name, 0, 0, 2920, 505).setText("Titres de Cartes");
    name.setBackColor(colours::black).setForeColor(nameGreen).setAlignment(Alignment::Center);
    name.setFont(Font{"Georgia", 15, true, false});

    Control& view = add(ControlKind::Button, "CmdView");
    at(view, 0, 480, 495, 3475).setCaption("   V      I      S     E     R              ");
    at(add(ControlKind::Picture, "ImgCardz"), 480, 490, 1950, 3465).setStretch(true);
    Control& stop = add(ControlKind::Button, "CmdStop");
    at(stop, 2425, 480, 495, 3475).setCaption("   A     R     R     Ê     T                ");

    Control& forward = add(ControlKind::Picture, "ImagePrd1");
    at(forward, 10, 3975, 480, 480).setToolTip("Recherche Avant --->");
    forward.setStretch(true).setPicture(art::colourButtonKey(art::ButtonColour::Green));
    Control& quit = add(ControlKind::Button, "CmdQuit");
    at(quit, 465, 3965, 1975, 495).setCaption("S O R T I E");
    Control& back = add(ControlKind::Picture, "ImagePrd2");
    at(back, 2425, 3975, 480, 480).setToolTip("<--- Recherche Arrière");
    back.setStretch(true).setPicture(art::colourButtonKey(art::ButtonColour::Yellow));

    // The names by kind: item 0 is empty, items 1..33 the kinds' names.
    Control& names = add(ControlKind::ListBox, "List1CrtesFra");
    at(names, 0, 0, 1215, 255).setVisible(false);
    names.addItem("");
    for (int kind = 1; kind <= kindCount; ++kind)
        names.addItem(std::string(nameOfKind(kind)));

    // Timer1 starts with the short `firstShowMs` interval and its first tick switches it to
    // `advanceMs`. Timer2 is only created here; Quit starts it.
    addTimer("Timer1", firstShowMs, [this] { AutoAdvanceTick(); }).start();
    addTimer("Timer2", closeMs, [this] { CloseTick(); });

    view.onClick = [this](int) { View(); };
    stop.onClick = [this](int) { Stop(); };
    quit.onClick = [this](int) { Quit(); };
    forward.onClick = [this](int) { StepForward(); };
    back.onClick = [this](int) { StepBack(); };

    ProgramState& p = game_.state().program;
    p.cardViewerOpen = true;
    viewerIndex_ = 0;
    // The flag is cleared on unload as well, so it also goes false when the window is closed
    // without CloseTick.
    onUnload = [&p] { p.cardViewerOpen = false; };
}

void CardViewerWindow::ShowViewerCard(int kind) {
    // A kind outside 1..kindCount is ignored, so nothing changes on screen.
    if (!isKind(kind)) return;
    control("ImgCardz").setPicture(art::cardKey(kind, art::CardLanguage::English));
    Control& name = control("TxtName");
    // The hidden list's item 0 is empty, so its index equals the kind: kind 5 reads item 5.
    name.setText(control("List1CrtesFra").items()[static_cast<std::size_t>(kind)]);
    name.setFontSize(nameSize(kind));
}

// The show moves on: the card at the current position first, then one on.
void CardViewerWindow::AutoAdvanceTick() {
    Timer& t = timer("Timer1");
    // Only the first tick after construction or View waits `firstShowMs`; from then on the show
    // advances every `advanceMs`.
    if (t.interval() != advanceMs) t.setInterval(advanceMs);
    ShowViewerCard(kindAt(viewerIndex_));
    platform().playCue(cues::VskDscrd);
    // The index moves on after showing, so it always points at the next card to show; View resumes
    // from there.
    viewerIndex_ = nextPosition(viewerIndex_);
}

// A step moves first and shows after, and ends the show.
void CardViewerWindow::StepForward() {
    timer("Timer1").stop();
    viewerIndex_ = nextPosition(viewerIndex_);
    ShowViewerCard(kindAt(viewerIndex_));
}

void CardViewerWindow::StepBack() {
    timer("Timer1").stop();
    viewerIndex_ = previousPosition(viewerIndex_);
    ShowViewerCard(kindAt(viewerIndex_));
}

// The show again: half a second later the card at the current position.
void CardViewerWindow::View() {
    Timer& t = timer("Timer1");
    t.setInterval(firstShowMs);
    t.start();
}

void CardViewerWindow::Stop() {
    timer("Timer1").stop();
}

void CardViewerWindow::Quit() {
    timer("Timer1").stop();
    // Closing is not done here but in CloseTick, after Timer2's `closeMs` interval.
    timer("Timer2").start();
    platform().playCue(cues::VskMNU);
}

void CardViewerWindow::CloseTick() {
    ProgramState& p = game_.state().program;
    p.cardViewerOpen = false;
    // An already open menu window is reused; otherwise a new one is loaded before it is shown.
    if (menuComesBack(p)) {
        Window* menu = p.menuOpen ? platform().find(window_names::menu) : nullptr;
        if (!menu) menu = &platform().load(window_names::menu);
        menu->show();
    } else if (RinkWindow* rink = game_.rink(); rink && !p.periodOver) {
        // Over a paused match the rink offers "JOUER Alors" (when nothing
        // else stands over it).
        rink->lifecycle().ShowResumeFrame();
    }
    // The window is unloaded last, after the flag is cleared and the next window is shown.
    platform().unload(*this);
}

} // namespace rondor

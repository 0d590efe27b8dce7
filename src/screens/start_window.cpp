/*
 * Runs the start-up window, from loading through the agreement to the hand-over to the main menu.
 * onLoad resets the window's size and centres it. A second running copy shows a message and ends
 * the program after a delay. Otherwise onLoad starts TimerSetupz, whose LoadingStep ticks cycle
 * the titles and load the intermission window. EndOfLoading stops those ticks, loads the exit
 * confirmation and shows the play button. The player must agree before the play label is enabled,
 * and LeaveForMenu then starts TimerGetMENU to open the menu. leftForMenu_ tells onUnload whether
 * closing should end the whole program.
 */
#include "screens/start_window.h"

#include "art/picture_catalogue.h"
#include "platform/cue_names.h"
#include "screens/game.h"
#include "screens/intermission_window.h"

#include <algorithm>
#include <string>

namespace rondor {

namespace {

constexpr double windowWidth = 4800;
constexpr double shortHeight = 2895;   // while loading, on a screen the game was drawn for
constexpr double loadedHeight = 3585;  // once the agreement can be reached
constexpr double warningHeight = 4710; // with the screen warning
constexpr Colour windowGrey = 0x00E0E0E0;
constexpr Colour stripGrey = 0x00404040;
constexpr Colour panelBlue = 0x00FBD27C;
constexpr Colour navy = 0x00800000;

constexpr int loadingMs = 1500;
constexpr int secondCopyMs = 4000;
constexpr int menuDelayMs = 3000;
constexpr int lastLoadingStep = 20; // the counter goes round from here
constexpr int loadingStepAfterWrap = 6;
constexpr int loadIntermissionAt = 3;

constexpr const char* loadingTitles[] = {"inspections du JEU ...", "progrès bien avancé ...",
                                         "Chargement  des  IMAGES ..."};

// The conditions of use, in the two panels under the title.
// Each starts a line down: "Avertissement!" sits over the top of the right one.
constexpr const char* conditions[] = {
    "\n\nRondor est un jeu de cartes de hockey pour un seul joueur. Il se joue sur cet ordinateur, "
    "sans réseau: il n'envoie rien et ne reçoit rien. Il ne garde rien de vous en dehors de la "
    "partie en cours.",
    "\n\nLe jeu est offert tel quel, pour le plaisir, sans garantie d'aucune sorte. En jouant, vous "
    "acceptez de ne tenir personne responsable d'une défaite, d'une punition ou d'un arbitre "
    "distrait.",
};

// Returns the control so that setters can be chained after the move.
Control& at(Control& c, double left, double top, double width, double height) {
    c.move(left, top, width, height);
    return c;
}

// The warning still matters when the screen is smaller than the one the game
// was drawn for: the window then shrinks the whole game below its size, and
// its smallest texts become hard to read. A larger screen only makes it bigger.
bool screenTooSmall(const Screen& s) { return s.displayWidth() < 800 || s.displayHeight() < 600; }

} // namespace

StartWindow::StartWindow(Platform& platform, Game& game) : Window(platform, windowName), game_(game) {
    setCaption("Rondor - Accepte de Jouer");
    setBorderStyle(0);
    setBackColor(windowGrey);
    move(0, 0, windowWidth, shortHeight);

    Control& background = add(ControlKind::Picture, "ImgFond");
    // The background starts under the 300-high title strip and runs the tallest height, so every
    // window size is covered.
    at(background, 0, 300, windowWidth, warningHeight).setBackColor(windowGrey);

    // The title strip.
    Control& strip = add(ControlKind::Shape, "ShpTitle");
    at(strip, 0, 0, windowWidth, 300).setFillSolid(true).setFillColor(stripGrey).setBorderColor(stripGrey);
    Control& icon = add(ControlKind::Picture, "ImgTitleIcon");
    at(icon, 10, 20, 255, 255).setPicture(art::iconKey(0));
    icon.setStretch(true);
    Control& player = add(ControlKind::Picture, "ImgRedPlayer");
    // It shares the title icon's spot. Agree hides the icon and shows this picture in its place.
    at(player, 10, 20, 255, 255).setPicture(art::iconKey(57));
    player.setStretch(true).setVisible(false);
    Control& title = add(ControlKind::Label, "LblTitle");
    at(title, 420, 30, 4000, 255).setForeColor(colours::yellow).setFontBold(true).setBackTransparent(true);
    Control& close = add(ControlKind::Button, "CmdQuit");
    at(close, 4560, 10, 240, 240).setCaption("X").setToolTip("Quitter");
    close.setFont(Font{"Lucida Console", 8.25, true, false});

    // The conditions.
    for (int i = 0; i < 2; ++i) {
        Control& panel = add(ControlKind::Label, "LblConditions", i);
        // With i = 0 and 1 the panels sit at 0 and 2400, so together they fill the 4800-wide
        // window.
        at(panel, 2400.0 * i, 360, 2400, 2175).setCaption(conditions[i]).setBorderStyle(1);
        panel.setFont(Font{"Times New Roman", 8.25, false, false});
        panel.setForeColor(colours::black).setBackColor(panelBlue).setAlignment(Alignment::Center);
        panel.setWordWrap(true);
    }
    Control& warning = add(ControlKind::Label, "LblAvertissement");
    at(warning, 2760, 405, 1815, 255).setCaption("Avertissement!").setForeColor(navy).setBackColor(panelBlue);
    warning.setFontBold(true);
    Control& bottomLine = add(ControlKind::Line, "LineBas");
    // The line runs just under the panels, which end at 360 + 2175 = 2535.
    bottomLine.setLine(0, 2560, windowWidth, 2560);
    bottomLine.setBorderColor(stripGrey);

    // The screen warning, shown only when it applies.
    Control& resolution = add(ControlKind::Label, "LblResolution");
    // At 3600 it lies below loadedHeight (3585), so it shows only once onLoad stretches the window
    // to warningHeight (3600 + 975 = 4575 < 4710).
    at(resolution, 0, 3600, windowWidth, 975).setVisible(false).setWordWrap(true);
    resolution.setCaption("Pour de Meilleurs Résultats Graphiques La Résolution doit être Ajuster à 800 x 600");
    resolution.setFont(Font{"MS Sans Serif", 12, true, false});
    resolution.setForeColor(colours::blue).setBackTransparent(true).setAlignment(Alignment::Center);

    // The play button: ten frames, frame 0 at rest; it waits under the agreement.
    for (int i = 0; i <= 9; ++i)
        at(add(ControlKind::Picture, "ImgBluBtn", i), 0, 0, 1200, 645).setPicture(art::playButtonKey(i))
            .setVisible(false);
    Control& playPicture = add(ControlKind::Picture, "ImgPlayBtn");
    // This is the play button's resting spot. EndOfLoading moves it back here, and the label at
    // 1880, 2920 sits inside it.
    at(playPicture, 1820, 2860, 1200, 645).setPicture(art::playButtonKey(0));
    playPicture.setStretch(true).setVisible(false);
    Control& play = add(ControlKind::Label, "LblLtsPlay");
    at(play, 1880, 2920, 1095, 540).setForeColor(colours::blue).setFontBold(true).setFontSize(9.75);
    play.setAlignment(Alignment::Center).setBackTransparent(true).setVisible(false);

    // The agreement, over the play button.
    Control& agreement = add(ControlKind::Frame, "FrameAgree");
    // Its options fall at 2920 and 3240 in window terms. The 2895 loading height hides them, and
    // loadedHeight brings them into view.
    at(agreement, 0, 2800, 4815, 1650).setBackColor(colours::yellow).setBorderStyle(0);
    auto inAgreement = [&](Control& c) -> Control& {
        c.setContainer(&agreement);
        return c;
    };
    Control& agree = inAgreement(add(ControlKind::OptionButton, "Option1Agree"));
    at(agree, 10, 120, 4700, 300).setCaption("Je suis d'accord avec les conditions mentionnées avec ce jeu ");
    agree.setForeColor(colours::blue).setBackColor(colours::yellow);
    agree.setFont(Font{"Times New Roman", 9, false, false});
    Control& refuse = inAgreement(add(ControlKind::OptionButton, "Option2Disagree"));
    at(refuse, 0, 440, 4700, 300).setCaption("  Non, Je ne suis pas d'accord avec les conditions mentionnées");
    refuse.setForeColor(colours::black).setBackColor(colours::yellow).setAlignment(Alignment::Right);
    refuse.setFont(Font{"Times New Roman", 9, false, false});

    // onLoad swaps this handler out when a second copy is running.
    addTimer("TimerSetupz", loadingMs, [this] { LoadingStep(); });
    addTimer("TimerGetMENU", menuDelayMs, [this] {
        // Stopping first makes the hand-over happen only once.
        timer("TimerGetMENU").stop();
        // The menu is shown before this window unloads. leftForMenu_ is already set, so onUnload
        // will not end the program.
        this->platform().load(window_names::menu).show();
        unload();
    });
    // startAnimation replaces this interval with the chosen animation's own.
    addTimer("TimerBoutAn", 100, [this] { AnimationTick(); });

    agree.onClick = [this](int) { Agree(); };
    // Refusing the conditions ends the program, as the close button does.
    refuse.onClick = [this](int) { this->platform().end(); };
    close.onClick = [this](int) { this->platform().end(); };
    play.onClick = [this](int) { LeaveForMenu(); };
    // Hovering the play label starts its animation. Moving over the window, the background or the
    // bottom line stops it.
    play.onMouseMove = [this](int, const MouseArgs&) { startAnimation(); };
    onMouseMove = [this](const MouseArgs&) { stopAnimation(); };
    background.onMouseMove = [this](int, const MouseArgs&) { stopAnimation(); };
    bottomLine.onMouseMove = [this](int, const MouseArgs&) { stopAnimation(); };

    onLoad = [this] {
        ProgramState& p = game_.state().program;
        // Each load starts from the short loading height, whatever height was set before.
        move(0, 0, windowWidth, shortHeight);
        centre();
        control("ImgTitleIcon").setVisible(false);
        control("LblTitle").setCaption("Chargement  En  Cours ...");
        // A second copy says so and ends.
        if (this->platform().anotherCopyRunning) {
            control("LblTitle").setCaption("Le Jeu est déjà actif ...");
            Timer& t = timer("TimerSetupz");
            // The new handler's first tick, after secondCopyMs, ends the program. The return skips
            // the loading steps entirely.
            t.setHandler([this] {
                timer("TimerSetupz").stop();
                this->platform().end();
            });
            t.setInterval(secondCopyMs);
            t.start();
            return;
        }
        if (screenTooSmall(this->platform().screen())) {
            control("LblResolution").setVisible(true);
            setHeight(warningHeight);
        }
        // A draw from the screen's random source picks the family that startAnimation uses. A draw
        // of 3 or less gives "Zapy"; anything higher gives "Circle".
        family_ = this->platform().screenRandom().Int(6) <= 3 ? "Zapy" : "Circle";
        // Menu animations stay off during start-up. LeaveForMenu turns them back on.
        p.menuAnimationsOn = false;
        timer("TimerSetupz").start();
    };
    // Closed before the player left for the menu: the hidden windows of the
    // start-up go too, and with them the program.
    onUnload = [this] {
        ProgramState& p = game_.state().program;
        Platform& pl = this->platform();
        // The hidden start-up windows go only when the window closes without leaving for the menu
        // and no full quit is already under way.
        if (!leftForMenu_ && !p.quittingAll) {
            pl.unload(window_names::intermission);
            pl.unload(window_names::exitConfirmation);
        }
        // The cast gives null both when the window is missing and when it is some other type, so
        // the flag is touched only on a real IntermissionWindow.
        if (auto* intermission = dynamic_cast<IntermissionWindow*>(pl.find(window_names::intermission)))
            intermission->setStartWindowOpen(false);
        if (!leftForMenu_ && !p.quittingAll) pl.end();
    };
}

// Keeps the position and width and changes only the height.
void StartWindow::setHeight(double h) { move(left(), top(), width(), h); }

void StartWindow::LoadingStep() {
    // Steps 0..2 show the loading titles in order. std::max maps a negative step to the first
    // title.
    if (loadingStep_ <= 2) {
        control("LblTitle").setCaption(loadingTitles[std::max(loadingStep_, 0)]);
        control("ImgTitleIcon").setVisible(false);
    } else if (loadingStep_ == loadIntermissionAt) {
        // Its own load starts the timer that ends this one's loading.
        platform().load(window_names::intermission);
    }
    // Trace: steps 4..19 do nothing, and reaching 20 sets the step to 6. The cycle runs 6..19 from
    // then on, so step 3 never recurs and the intermission is loaded once here.
    if (++loadingStep_ == lastLoadingStep) loadingStep_ = loadingStepAfterWrap;
}

void StartWindow::EndOfLoading() {
    // Stops the loading steps. Their cycle would otherwise go on forever.
    timer("TimerSetupz").stop();
    // The exit window's load stops the intermission's timer: this runs once.
    platform().load(window_names::exitConfirmation);
    // This only grows the window. A window raised to warningHeight (4710) keeps that height, and a
    // 2895 one grows to 3585.
    if (height() < loadedHeight) setHeight(loadedHeight);
    control("ImgPlayBtn").move(1820, 2860);
    control("LblLtsPlay").move(1880, 2920);
    // The play button stays out of reach while the agreement covers it.
    control("ImgTitleIcon").setVisible(true);
    control("LblTitle").setCaption("Accepte de Jouer  Rondor");
    Control& play = control("LblLtsPlay");
    play.setCaption(" PARTIE FRAÎCHE");
    // The label is enabled now only if the player already agreed while loading. Otherwise Agree
    // enables it later.
    play.setEnabled(!control("FrameAgree").visible());
    control("ImgPlayBtn").setVisible(true);
    play.setVisible(true);
    platform().playCue(cues::VskFrmz);
}

void StartWindow::Agree() {
    control("FrameAgree").setVisible(false);
    control("LblTitle").setCaption("Rondor " + std::string(version));
    control("ImgTitleIcon").setVisible(false);
    control("ImgRedPlayer").setVisible(true);
    control("LblLtsPlay").setEnabled(true);
}

void StartWindow::LeaveForMenu() {
    ProgramState& p = game_.state().program;
    // Disabling the window blocks further clicks during the 3000 ms before the menu opens.
    setEnabled(false);
    control("LblLtsPlay").setCaption(" Action Enchainé");
    // The period count goes back to 0 before the menu takes over.
    p.periodNumber = 0;
    platform().playCue(cues::VskEndT1);
    p.menuAnimationsOn = true;
    leftForMenu_ = true;
    // The ice pictures' holders, where the game has them.
    for (const char* holder : {window_names::agedIcePictures, window_names::colouredIcePictures})
        if (platform().knowsWindow(holder)) platform().load(holder);
    timer("TimerGetMENU").start();
}

// ---- the play button's animation ------------------------------------------------

void StartWindow::startAnimation() {
    Control& play = control("LblLtsPlay");
    // The highlight is applied on every hover. The early return only avoids restarting an
    // animation that is already running.
    play.setBorderStyle(1).setForeColor(colours::white);
    if (animation_) return;
    // One draw picks both the animation and the starting frame. If the frame falls outside the
    // animation's range, the first tick resets it.
    const int draw = platform().screenRandom().Int(6);
    animation_ = &play_button::choose(family_, draw);
    frame_ = draw;
    // Example: first 9 and last 5 give a step of -1, so the frames run downwards.
    step_ = animation_->first <= animation_->last ? 1 : -1;
    Timer& t = timer("TimerBoutAn");
    t.setInterval(animation_->intervalMs);
    t.start();
}

void StartWindow::stopAnimation() {
    timer("TimerBoutAn").stop();
    // Clearing animation_ makes any tick still queued return at once.
    control("ImgPlayBtn").setPicture(art::playButtonKey(0));
    animation_ = nullptr;
    control("LblLtsPlay").setBorderStyle(0).setForeColor(colours::blue);
}

void StartWindow::AnimationTick() {
    if (!animation_) return;
    const play_button::Animation& a = *animation_;
    const int lo = std::min(a.first, a.last), hi = std::max(a.first, a.last);
    // Example: with first 5, last 9 and a drawn frame of 2, this tick restarts at 5 with step +1.
    if (frame_ < lo || frame_ > hi) {
        frame_ = a.first;
        step_ = a.first <= a.last ? 1 : -1;
    }
    control("ImgPlayBtn").setPicture(art::playButtonKey(frame_));
    // Example over 5..9 with step +1: at 9, 9 + 1 > 9, so backAndForth turns the step to -1 and 8
    // follows. Without backAndForth the frame becomes 10, and the next tick restarts at first.
    if (a.backAndForth && (frame_ + step_ < lo || frame_ + step_ > hi)) step_ = -step_;
    frame_ += step_;
}

} // namespace rondor

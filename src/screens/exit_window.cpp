/*
 * Builds the exit question's controls in the constructor and wires its two answers. "Quitter"
 * disables both answers and then either ends the program or, when the journal is recording, shows
 * a hidden keep-the-match question whose answers pass the choice to the journal before ending.
 * "Annuler" acts on exitOrigin in the shared program state and then unloads the window. Hovering
 * an answer writes the shared button style and hovered command and resets the other answer's
 * picture. The TimerUniform tick moves a skater picture around the window's edge, jumping between
 * fixed spots or stepping along a run, and stops itself while the window is hidden.
 */
#include "screens/exit_window.h"

#include "art/picture_catalogue.h"
#include "core/tokens.h"
#include "platform/cue_names.h"
#include "core/lifecycle.h"
#include "screens/game.h"
#include "screens/intermission_window.h"
#include "screens/menu_window.h"
#include "screens/rink_window.h"

#include <array>
#include <tuple>
#include <string>
#include <string_view>

namespace rondor {

namespace {

// The window is square. Its left is always 4500, and its top depends on where the question came
// from.
constexpr double side = 2910;
constexpr Colour answerBlue = colours::blue;
// The answers' picture at rest.
constexpr int restingButton = 4;
// The interval is set at each new draw: 1200 ms between walk jumps and 100 ms between 200-unit
// skate steps. A run across 3000 units therefore takes 15 ticks, or 1.5 s.
constexpr int walkMs = 1200, skateMs = 100;
constexpr double skateStep = 200;

struct Run {
    std::string_view direction;
    double startLeft, startTop;
    double dx, dy;
};
// The skater's runs along an edge: where each starts and which way it goes.
constexpr std::array<Run, 8> runs{{
    {"RIGHTUP", 2520, -200, 0, skateStep},
    {"LEFTUP", 0, -200, 0, skateStep},
    {"BTTMEAST", -200, 2480, skateStep, 0},
    {"TOPEAST", -200, 40, skateStep, 0},
    {"LEFTDWN", 0, 2800, 0, -skateStep},
    {"BTTMWEST", 2800, 2480, -skateStep, 0},
    {"RIGHTDWN", 2520, 2800, 0, -skateStep},
    {"TOPWEST", 2800, 40, -skateStep, 0},
}};

// The 28 spots of a walk: the right edge, the left edge, the bottom, the top.
constexpr std::array<std::array<double, 2>, 28> walkSpots{{
    {2520, 2480}, {2520, 2160}, {2520, 1800}, {2520, 1440}, {2520, 1080}, {2520, 720}, {2520, 360},
    {0, 2480},    {0, 2160},    {0, 1800},    {0, 1440},    {0, 1080},    {0, 720},    {0, 360},
    {2160, 2480}, {1800, 2480}, {1440, 2480}, {1080, 2480}, {720, 2480},  {360, 2480},
    {0, 40},      {360, 40},    {720, 40},    {1080, 40},   {1440, 40},   {1800, 40},  {2160, 40}, {2520, 40},
}};

// Moves and sizes a control and returns it, so the constructor can chain setters onto it.
Control& at(Control& c, double left, double top, double width, double height) {
    c.move(left, top, width, height);
    return c;
}

} // namespace

ExitWindow::ExitWindow(Platform& platform, Game& game) : Window(platform, windowName), game_(game) {
    setCaption("SORTIE Rondor");
    setBorderStyle(0);
    setBackColor(colours::black);
    // When asked from the intermission, the window sits higher, at top 2200 instead of 3040.
    const bool fromIntermission = game_.state().program.exitOrigin == ExitOrigin::intermission;
    move(4500, fromIntermission ? 2200 : 3040, side, side);

    Control& frame = add(ControlKind::Frame, "FrameSortie");
    at(frame, 390, 480, 2115, 1935).setCaption("RONDOR  Hockey").setBackColor(colours::black);
    frame.setForeColor(colours::white);
    auto inFrame = [&](Control& c) -> Control& {
        c.setContainer(&frame);
        return c;
    };
    // The two question labels share size, colour, bold and transparency; they differ only in name,
    // text and place.
    for (const auto& [name, text, left, top] :
         {std::tuple{"LblVraiment", "Vraiment,", 600.0, 160.0}, std::tuple{"LblTerminer", "Terminer la Partie ?", 240.0, 360.0}}) {
        Control& l = inFrame(add(ControlKind::Label, name));
        at(l, left, top, 1800, 255).setCaption(text).setForeColor(colours::yellow).setFontBold(true);
        l.setBackTransparent(true);
    }
    Control& line = inFrame(add(ControlKind::Line, "LineSortie"));
    line.setLine(240, 600, 1800, 600);
    line.setBorderColor(colours::yellow);

    at(inFrame(add(ControlKind::Picture, "ImgQuitter")), 160, 1240, 855, 525).setStretch(true);
    at(inFrame(add(ControlKind::Picture, "ImgAnnuler")), 1140, 1240, 855, 525).setStretch(true);
    Control& quit = inFrame(add(ControlKind::Label, "LblQuitter"));
    at(quit, 160, 1300, 855, 400).setCaption(" Quitter ARÈNE").setToolTip("Prendre CONGÉ");
    quit.setForeColor(answerBlue).setFontBold(true).setFontSize(8.25).setAlignment(Alignment::Center);
    quit.setBackTransparent(true);
    Control& cancel = inFrame(add(ControlKind::Label, "LblAnnuler"));
    at(cancel, 1120, 1360, 895, 300).setCaption("Annuler").setToolTip("Retour au JEU");
    cancel.setForeColor(answerBlue).setFontBold(true).setFontSize(9.75).setAlignment(Alignment::Center);
    cancel.setBackTransparent(true);
    // buildKeepQuestion must come after the FrameSortie set-up, because it looks that frame up by
    // name to nest its own frame inside it.
    resting();
    buildKeepQuestion();

    Control& skater = add(ControlKind::Picture, "ImgShwOff");
    at(skater, 0, 40, 375, 375).setStretch(true).setVisible(false);
    // The timer starts even when the window is loaded hidden; its first tick stops it again until
    // onActivate restarts it.
    addTimer("TimerUniform", walkMs, [this] { SkaterTick(); }).start();

    quit.onClick = [this](int) { Confirm(); };
    cancel.onClick = [this](int) { Cancel(); };
    ProgramState& p = game_.state().program;
    // Entering one answer resets the other answer's picture, so only the answer under the pointer
    // can show a different frame.
    quit.onMouseMove = [this, &p](int, const MouseArgs&) {
        p.buttonStyle = ButtonStyle::sunFrames;
        p.hoveredCommand = HoveredCommand::leaveRink;
        control("ImgAnnuler").setPicture(art::buttonKey(restingButton));
    };
    cancel.onMouseMove = [this, &p](int, const MouseArgs&) {
        p.buttonStyle = ButtonStyle::sunFrames;
        p.hoveredCommand = HoveredCommand::stayOnRink;
        control("ImgQuitter").setPicture(art::buttonKey(restingButton));
    };
    // Leaving both answers clears the shared hover state and puts both pictures back at rest.
    onMouseMove = [this, &p](const MouseArgs&) {
        p.buttonStyle = ButtonStyle::none;
        p.hoveredCommand = HoveredCommand::none;
        resting();
    };
    // The frame forwards its mouse moves to the window's own handler, so moving over the frame
    // away from the labels resets the answers too.
    frame.onMouseMove = [this](int, const MouseArgs&) { onMouseMove(MouseArgs{}); };

    // The flag is set at construction and again on each activation; only onUnload clears it.
    p.exitWindowOpen = true;
    // Loaded at the end of the start-up: the shared pictures' timer has done its work.
    if (Window* intermission = platform.find(window_names::intermission))
        intermission->timer("TimerPicLibrary").stop();
    // In front: its two answers animate under the pointer, whatever stopped
    // the shared animation before (the window is loaded hidden at start-up).
    onActivate = [this, &p] {
        p.exitWindowOpen = true;
        timer("TimerUniform").start();
        // The intermission's shared button animation is switched on each time this window is
        // activated.
        IntermissionHost(this->platform()).setButtonAnimation(true);
    };
    onUnload = [&p] { p.exitWindowOpen = false; };
}

// "Garder la partie en cours ?", over the two answers, hidden until asked.
void ExitWindow::buildKeepQuestion() {
    // The keep question is a hidden frame nested in FrameSortie and laid over the two answers.
    // Confirm shows it and AnswerKeepMatch hides it.
    Control& frame = add(ControlKind::Frame, "FrameGarder");
    frame.setContainer(&control("FrameSortie"));
    at(frame, 60, 640, 1995, 1215).setCaption("").setBackColor(colours::black).setVisible(false);
    auto inFrame = [&](Control& c) -> Control& {
        c.setContainer(&frame);
        return c;
    };
    Control& question = inFrame(add(ControlKind::Label, "LblGarder"));
    at(question, 60, 40, 1875, 560)
        .setCaption("Garder la partie en cours pour la reprendre au prochain lancement ?")
        .setForeColor(colours::yellow)
        .setFontBold(true);
    question.setWordWrap(true).setAlignment(Alignment::Center).setBackTransparent(true);
    // The loop makes one pass per answer: "Oui" at left 60 carries keep = true, and "Non" at left
    // 1080 carries false.
    for (const auto& [picture, name, caption, left, keep] :
         {std::tuple{"ImgGarderOui", "LblGarderOui", "Oui, la garder", 60.0, true},
          std::tuple{"ImgGarderNon", "LblGarderNon", "Non", 1080.0, false}}) {
        at(inFrame(add(ControlKind::Picture, picture)), left, 660, 855, 480)
            .setPicture(art::buttonKey(restingButton))
            .setStretch(true);
        Control& answer = inFrame(add(ControlKind::Label, name));
        at(answer, left, 760, 855, 300).setCaption(caption).setForeColor(answerBlue).setFontBold(true);
        answer.setAlignment(Alignment::Center).setBackTransparent(true);
        // The flag is captured by value, so each answer's handler keeps its own choice after the
        // loop moves on.
        answer.onClick = [this, keep = keep](int) { AnswerKeepMatch(keep); };
        // The picture gets the same handler as its caption, so a click on either answers alike.
        control(picture).onClick = answer.onClick;
    }
}

void ExitWindow::resting() {
    for (const char* n : {"ImgQuitter", "ImgAnnuler"})
        control(n).setPicture(art::buttonKey(restingButton));
}

void ExitWindow::Confirm() {
    // Both answers are disabled first, so neither can be clicked again while the keep question is
    // up or the program is ending.
    control("LblQuitter").setEnabled(false);
    control("LblAnnuler").setEnabled(false);
    // Only a journaled match asks whether to keep it; any other quit ends at once.
    if (game_.journal().journaling()) {
        control("FrameGarder").setVisible(true).bringToFront();
        platform().playCue(cues::VskFrmz);
        return;
    }
    end();
}

void ExitWindow::AnswerKeepMatch(bool keep) {
    control("FrameGarder").setVisible(false);
    // The choice goes to the journal before end(), which ends the platform and every window with
    // it.
    game_.journal().leave(keep);
    end();
}

void ExitWindow::end() {
    ProgramState& p = game_.state().program;
    // This is set before the platform ends, so unload handlers that check quittingAll (the
    // instructions window's, for one) bring no window back.
    p.quittingAll = true;
    // Every window goes, and the program with them.
    platform().end();
}

void ExitWindow::Cancel() {
    ProgramState& p = game_.state().program;
    if (p.exitOrigin == ExitOrigin::intermission) {
        // From the intermission, the menu animations are turned back on and the intermission is
        // loaded, shown and has "LblPlayEncore" re-enabled.
        p.menuAnimationsOn = true;
        platform().playCue(cues::VskCancel1);
        Window& intermission = platform().load(window_names::intermission);
        intermission.show();
        intermission.control("LblPlayEncore").setEnabled(true);
    } else if (p.exitOrigin == ExitOrigin::menu) {
        if (auto* menu = dynamic_cast<MenuWindow*>(platform().find(window_names::menu)))
            menu->RestoreAfterExitCancel();
    }
    // The origin is taken before the window unloads, while exitOrigin still holds the value this
    // question was asked with.
    const bool fromElsewhere = p.exitOrigin != ExitOrigin::intermission && p.exitOrigin != ExitOrigin::menu;
    platform().unload(*this);
    // Asked over the rink (the program's window closed), the origin may since
    // have been written over by a reference window going back. A paused match
    // with nothing else open over it offers "JOUER Alors" again, as it would
    // have done had the question not been there: never a dead end.
    if (fromElsewhere) {
        const Window* menu = platform().find(window_names::menu);
        RinkWindow* rink = game_.rink();
        // The resume frame is offered only over a visible, paused rink with no visible menu. A
        // rink that was running when asked, as askToLeave allows during its show, simply goes on.
        if (rink && rink->visible() && game_.state().rink.pauseReason != PauseReason::none &&
            !(menu && menu->visible()))
            rink->lifecycle().ShowResumeFrame();
    }
}

void ExitWindow::SkaterTick() {
    Random& random = platform().screenRandom();
    Timer& t = timer("TimerUniform");
    // Loaded hidden at start-up: the skater rests until the question shows.
    if (!visible()) {
        t.stop();
        return;
    }
    Control& skater = control("ImgShwOff");
    // When both fields are empty, the last move has finished. A fresh draw walks on 1, 4 or 5,
    // skates otherwise, and sets the interval to match.
    if (direction_.empty() && mode_.empty()) {
        const int d = random.Int(6);
        const bool walk = d == 1 || d == 4 || d == 5;
        mode_ = walk ? "WALK" : "SKATE1";
        t.setInterval(walk ? walkMs : skateMs);
    }
    // A new skate picks one of the eight runs at random.
    if (mode_ == "SKATE1") direction_ = std::string(runs[static_cast<std::size_t>(random.Int(8) - 1)].direction);
    // A run along an edge.
    bool newPicture = false;
    // Only the run named by direction_ matches. On its first tick the skater is placed at the
    // run's start. mode_ is cleared at the end of that tick, so later ticks, with direction_ still
    // set, just keep stepping.
    for (const Run& run : runs) {
        if (direction_ != run.direction) continue;
        if (mode_ == "SKATE1") {
            skater.move(run.startLeft, run.startTop);
            mode_ = "SKATE2";
            newPicture = true;
        }
        skater.move(skater.left() + run.dx, skater.top() + run.dy);
        // Passing the far side ends the run. For example, a run starting at top -200 with dy 200
        // reaches 2800 after 15 steps. Both fields are then cleared, so the next tick draws
        // afresh.
        const bool over = (run.dy > 0 && skater.top() >= 2800) || (run.dy < 0 && skater.top() <= -200) ||
                          (run.dx > 0 && skater.left() >= 2800) || (run.dx < 0 && skater.left() <= -200);
        if (over) {
            mode_.clear();
            direction_.clear();
        }
    }
    // A walk jumps to a spot on the edge.
    if (mode_ == "WALK") {
        // Each walk tick is a single jump to one of the 28 edge spots. mode_ is then cleared, so
        // the next tick draws again between walking and skating.
        const auto& spot = walkSpots[static_cast<std::size_t>(random.Int(28) - 1)];
        skater.move(spot[0], spot[1]);
        direction_.clear();
        newPicture = true;
    }
    // A new picture, never the same twice running.
    if (newPicture) {
        // Each draw of 1..47 goes through exit_skater::picture together with the previous picture.
        // lastPicture_ starts at -1, so the first draw is never replaced.
        lastPicture_ = exit_skater::picture(random.Int(47), lastPicture_);
        skater.setPicture(art::iconKey(lastPicture_));
        mode_.clear();
    }
    // The skater is made visible on every tick that gets this far, since it is created hidden.
    skater.setVisible(true);
}

} // namespace rondor

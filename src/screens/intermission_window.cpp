#include "screens/intermission_window.h"

#include "art/picture_catalogue.h"
#include "core/lifecycle.h"
#include "core/tokens.h"
#include "platform/cue_names.h"
#include "screens/bilan_window.h"
#include "screens/button_animation.h"
#include "screens/card_table_window.h"
#include "screens/game.h"
#include "screens/menu_window.h"
#include "screens/rink_window.h"
#include "tablehockey/table_hockey.h"
#include "screens/start_window.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace rondor {

namespace {

using namespace intermission_look;
constexpr Colour summaryColour = cyan;
// The headings of the names panel, at rest and under the pointer.
constexpr Colour headingColour = 0x00000090; // a dark red, so that the green headings read on it
constexpr Colour headingHovered = colours::black;
constexpr const char* headings[] = {"LblWinsTtl", "LblGPTtl"};

constexpr std::array<ButtonStyle, 3> silverStyles{ButtonStyle::silverUp, ButtonStyle::silverDown,
                                                  ButtonStyle::silverBackAndForth};

Control& at(Control& c, double left, double top, double width, double height) {
    c.move(left, top, width, height);
    return c;
}

} // namespace

IntermissionWindow::IntermissionWindow(Platform& platform, Game& game)
    : Window(platform, windowName), game_(game) {
    setCaption("Période ENTRACTE Rondor");
    move(0, 0, 7785, 5865);
    centre();
    setBorderStyle(0);
    setBackColor(windowColour);

    // The title strip with its "X".
    Control& strip = add(ControlKind::Shape, "ShpTitle");
    at(strip, 0, 0, 7785, 300).setFillSolid(true).setFillColor(stripColour).setBorderColor(stripColour);
    Control& title = add(ControlKind::Label, "LblTitle");
    at(title, 360, 30, 6900, 255).setCaption("Rondor    Période -  ENTRACTE - Période");
    title.setForeColor(colours::white).setBackTransparent(true).setFontBold(true);
    Control& close = add(ControlKind::Button, "CmdSortie");
    at(close, 7540, 20, 240, 240).setCaption("X").setToolTip("FIN de JEU");
    close.setFont(Font{"Lucida Console", 8.25, true, false});

    // The summary of the period.
    Control& summary = add(ControlKind::Label, "LblPeriod");
    at(summary, 360, 600, 6945, 1395).setFontSize(18).setForeColor(summaryColour);
    summary.setAlignment(Alignment::Center).setBackTransparent(true).setWordWrap(true);

    // The lower part: names, the replay command and table hockey.
    Control& lower = add(ControlKind::Frame, "FrameBas");
    at(lower, 120, 2160, 7545, 3585).setBackColor(windowColour).setBorderStyle(0);
    auto inLower = [&](Control& c) -> Control& {
        c.setContainer(&lower);
        return c;
    };

    Control& wins = at(inLower(add(ControlKind::PictureBox, "PixNames", 0)), 0, 990, 3750, 675);
    wins.setBackColor(colours::black);
    Control& games = at(inLower(add(ControlKind::PictureBox, "PixNames", 1)), 3795, 990, 3750, 675);
    games.setBackColor(colours::black);
    // The headings and the count stand in the framed pictures: a label beside
    // a picture box would be drawn under it.
    auto inPicture = [](Control& picture, Control& c) -> Control& {
        c.setContainer(&picture);
        return c;
    };
    Control& heading = inPicture(wins, add(ControlKind::Label, "LblWinsTtl"));
    at(heading, 405, 0, 2600, 255).setCaption("Parties - Gagner / Perdre").setForeColor(colours::green);
    heading.setBackColor(headingColour).setFontBold(true).setFontSize(9.75);
    for (const char* n : {"LblPlyrWins", "LblCompWins"}) {
        Control& name = inLower(add(ControlKind::Label, n));
        name.setForeColor(colours::yellow).setFontBold(true).setBackTransparent(true);
    }
    at(control("LblPlyrWins"), 0, 2100, 1455, 285);
    at(control("LblCompWins"), 0, 2580, 1455, 285);
    // Room for win percentages; nothing counts wins, so they stay hidden.
    at(inLower(add(ControlKind::Label, "LblPctPlyr")), 1500, 2100, 600, 285).setVisible(false);
    at(inLower(add(ControlKind::Label, "LblPctCom")), 1500, 2580, 600, 285).setVisible(false);
    Control& played = inPicture(games, add(ControlKind::Label, "LblGPTtl"));
    at(played, 4260 - 3795, 0, 2000, 255).setCaption("Parties Jouées").setForeColor(colours::green);
    played.setBackColor(headingColour).setFontBold(true);
    Control& count = inPicture(games, add(ControlKind::Label, "LblGPCombien"));
    at(count, 6405 - 3795, 1185 - 990, 600, 300).setCaption("0").setForeColor(colours::yellow).setFontSize(12);
    count.setBackTransparent(true);

    Control& replayPicture = inLower(add(ControlKind::Picture, "ImgPlayEncore"));
    at(replayPicture, 3360, 2160, 855, 795).setPicture(art::buttonKey(0));
    Control& replay = inLower(add(ControlKind::Label, "LblPlayEncore"));
    at(replay, 3420, 2250, 735, 615).setCaption("Encore une Partie").setForeColor(colours::white);
    replay.setFontBold(true).setAlignment(Alignment::Center).setBackTransparent(true).setWordWrap(true);
    replay.setMousePointer(99).setMouseIcon(art::cursorKey(1));

    Control& hockey = inLower(add(ControlKind::Button, "CmdAirHockey"));
    at(hockey, 6020, 2580, 255, 240).setPicture(art::colourButtonKey(art::ButtonColour::Red));
    Control& hockeyLabel = inLower(add(ControlKind::Label, "LblAirHockey"));
    at(hockeyLabel, 6400, 2280, 1100, 255).setCaption("Jouez au Hockey de Table").setForeColor(darkYellow);
    hockeyLabel.setBackTransparent(true).setWordWrap(true);
    Control& underline = inLower(add(ControlKind::Line, "LineAirHockey"));
    underline.setLine(6000, 2940, 7320, 2940);
    underline.setBorderColor(darkYellow);

    // The player's record of matches.
    Control& record = inLower(add(ControlKind::Button, "CmdBilan"));
    at(record, 120, 3180, 255, 240).setPicture(art::colourButtonKey(art::ButtonColour::Green));
    Control& recordLabel = inLower(add(ControlKind::Label, "LblBilan"));
    at(recordLabel, 480, 3180, 2400, 255).setCaption("Bilan des Parties").setForeColor(darkYellow);
    recordLabel.setBackTransparent(true).setFontBold(true);

    // The shared button animation, the menu's 3000 ms warnings, the end of the
    // start window's loading.
    addTimer("TimerButonAnim", 80);
    addTimer("TimerRevanche", 3000);
    addTimer("TimerPicLibrary", 8000);
    addPictureStores();

    control("LblPlayEncore").onClick = [this](int) { PlayAgain(); };
    control("CmdSortie").onClick = [this](int) { Leave(); };
    control("CmdAirHockey").onClick = [this](int) { OfferTableHockey(); };
    control("CmdBilan").onClick = [this](int) { BilanWindow::openFrom(game_, *this); };
    control("LblBilan").onClick = control("CmdBilan").onClick;
    wireLowerHover();
    timer("TimerRevanche").setHandler([this] { ReplayTick(); });
    timer("TimerButonAnim").setHandler([this] { ButtonAnimationTick(); });
    timer("TimerPicLibrary").setHandler([this] { PictureLibraryTick(); });

    // Loaded once, hidden, while the start window loads: the shared pictures
    // are in eight seconds later.
    onLoad = [this] {
        centre();
        const Window* start = this->platform().find(window_names::start);
        setStartWindowOpen(start && start->visible());
        timer("TimerPicLibrary").start();
    };

    // Shown or brought in front: a new silver series for the button animation,
    // and the two names as they stand now; the replay may be asked again.
    onActivate = [this] {
        ProgramState& p = game_.state().program;
        control("LblPlayEncore").setEnabled(true);
        p.buttonStyle = silverStyles[this->platform().screenRandom().Int(3) - 1];
        control("LblPlyrWins").setCaption(p.playerTeamName);
        control("LblCompWins").setCaption(p.computerTeamName);
        control("LblPctPlyr").setVisible(false);
        control("LblPctCom").setVisible(false);
    };
}

// ---- the lower part under the pointer ---------------------------------------------------

// A framed picture of the names panel darkens its heading; the replay label
// turns yellow; the table-hockey button (or its label) shows the yellow button.
// Anywhere else in the lower part, or on the window, they all come back, and
// no command's picture animates.
void IntermissionWindow::wireLowerHover() {
    for (int i : {0, 1}) {
        const LowerSpot spot = i == 0 ? LowerSpot::wins : LowerSpot::played;
        auto over = [this, spot](int, const MouseArgs&) { HoverLower(spot); };
        control("PixNames", i).onMouseMove = over;
        control(headings[i]).onMouseMove = over;
    }
    control("LblGPCombien").onMouseMove = control("PixNames", 1).onMouseMove;
    for (const char* n : {"LblPlayEncore", "ImgPlayEncore"})
        control(n).onMouseMove = [this](int, const MouseArgs&) { HoverLower(LowerSpot::replay); };
    for (const char* n : {"CmdAirHockey", "LblAirHockey"})
        control(n).onMouseMove = [this](int, const MouseArgs&) { HoverLower(LowerSpot::tableHockey); };
    for (const char* n : {"FrameBas", "LblPeriod", "LblPlyrWins", "LblCompWins", "CmdBilan", "LblBilan"})
        control(n).onMouseMove = [this](int, const MouseArgs&) { HoverLower(LowerSpot::rest); };
    onMouseMove = [this](const MouseArgs&) { HoverLower(LowerSpot::rest); };
}

void IntermissionWindow::HoverLower(LowerSpot spot) {
    control(headings[0]).setBackColor(spot == LowerSpot::wins ? headingHovered : headingColour);
    control(headings[1]).setBackColor(spot == LowerSpot::played ? headingHovered : headingColour);
    control("LblPlayEncore").setForeColor(spot == LowerSpot::replay ? colours::yellow : colours::white);
    const bool hockey = spot == LowerSpot::tableHockey;
    control("CmdAirHockey")
        .setPicture(art::colourButtonKey(hockey ? art::ButtonColour::Yellow : art::ButtonColour::Red));
    if (spot == LowerSpot::rest) game_.state().program.hoveredCommand = HoveredCommand::none;
}

// ---- the picture stores -------------------------------------------------------------

// Hidden pictures other windows copy from, one control per picture of the
// stores: the button pictures, the action icons and their blink alternates,
// the moving nets, the lights, the three small buttons.
void IntermissionWindow::addPictureStores() {
    using art::PictureFamily;
    for (const art::PictureInfo& info : art::allPictures()) {
        switch (info.family) {
        case PictureFamily::Icon:
        case PictureFamily::IconBlink:
        case PictureFamily::Button:
        case PictureFamily::SmallButton:
        case PictureFamily::Net:
        case PictureFamily::Light: break;
        default: continue;
        }
        // "ImgHRA(4)" is picture 4 of the array ImgHRA; "ImgBtnGrn" stands alone.
        const std::size_t open = info.name.find('(');
        const std::string name = info.name.substr(0, open);
        const int index = open == std::string::npos ? -1 : std::stoi(info.name.substr(open + 1));
        if (find(name, index)) continue;
        Control& c = add(ControlKind::Picture, name, index);
        c.move(0, 0, info.widthTwips > 0 ? info.widthTwips : 255, info.heightTwips > 0 ? info.heightTwips : 255);
        c.setPicture(info.key).setTag(info.tag).setVisible(false);
    }
}

// The start window's open marker, read by the exit.
void IntermissionWindow::setStartWindowOpen(bool open) {
    control("ImgBtnGrn").setToolTip(open ? "Form1UP" : "");
}

void IntermissionWindow::PictureLibraryTick() {
    // Its one tick: the start window's loading is over. (The exit window's
    // load, which that brings, stops this timer.)
    timer("TimerPicLibrary").stop();
    if (auto* start = dynamic_cast<StartWindow*>(platform().find(window_names::start))) start->EndOfLoading();
}

// ---- another match ----------------------------------------------------------------

void IntermissionWindow::PlayAgain() {
    ProgramState& p = game_.state().program;
    control("LblPlayEncore").setEnabled(false);
    if (!p.scoreboardResetPending) platform().playCue(cues::VskPRD);
    p.resolutionTallies = {};
    p.computerDiscards = 0;
    p.periodNumber = 0;
    timer("TimerRevanche").start();
}

// The 3000 ms timer: the main menu's warnings come down, or, three seconds
// after "Encore une Partie", the way on to the next match. Either way it stops:
// a tick left running would pull the player away again later.
void IntermissionWindow::ReplayTick() {
    ProgramState& p = game_.state().program;
    timer("TimerRevanche").stop();
    if (auto* menu = dynamic_cast<MenuWindow*>(platform().find(window_names::menu))) {
        const Window& m = *menu;
        if (m.control("LblWarning").visible() || m.control("TxtTeamName").top() != 90 ||
            m.control("CboCompTeam").top() != 4160) {
            menu->WarningDelayOver();
            return;
        }
    }
    if (!visible()) return;
    hide();
    if (!p.scoreboardResetPending) {
        if (RinkWindow* rink = game_.rink()) rink->lifecycle().NewPeriod();
        return;
    }
    // After a match: the menu, where " PARTIE FRAÎCHE" starts the next one.
    platform().load(window_names::menu).show();
}

void IntermissionWindow::OfferTableHockey() {
    if (RinkWindow* rink = game_.rink()) rink->tableHockey().Offer();
}

void IntermissionWindow::startMenuWarningDelay() { timer("TimerRevanche").start(); }

// ---- leaving ----------------------------------------------------------------------

// "X": the exit confirmation asks whether to end the program.
void IntermissionWindow::Leave() {
    ProgramState& p = game_.state().program;
    p.menuAnimationsOn = false;
    p.exitOrigin = ExitOrigin::intermission;
    hide();
    if (!p.exitWindowOpen) {
        Window& exit = platform().load(window_names::exitConfirmation);
        exit.show();
    }
    platform().playCue(cues::VskFrmz);
}

// ---- the shared button animation ----------------------------------------------------

void IntermissionWindow::ButtonAnimationTick() {
    ProgramState& p = game_.state().program;
    const button_animation::Tick t =
        button_animation::tick(p.buttonStyle, button_animation::Frame{p.buttonFrame, p.buttonUpwards});
    p.buttonFrame = t.next.frame;
    p.buttonUpwards = t.next.upwards;
    // The picture of the command under the pointer, in its window.
    struct Animated {
        HoveredCommand command;
        const char* window;
        const char* picture;
        int index;
    };
    static constexpr Animated pictures[] = {
        {HoveredCommand::shuffle, window_names::rink, "ImgShuffle", -1},
        {HoveredCommand::endTurn, window_names::rink, "ImgEndTurn", -1},
        {HoveredCommand::yesPeriod, window_names::rink, "ImgPrdCrdyn", 0},
        {HoveredCommand::noPeriod, window_names::rink, "ImgPrdCrdyn", 1},
        {HoveredCommand::yesDiscard, window_names::rink, "ImgPrdCrdyn", 2},
        {HoveredCommand::noDiscard, window_names::rink, "ImgPrdCrdyn", 3},
        {HoveredCommand::viewCards, window_names::menu, "ImgViewCards", -1},
        {HoveredCommand::newGame, window_names::menu, "ImgNewGame", -1},
        {HoveredCommand::menuExit, window_names::menu, "ImgMenuExit", -1},
        {HoveredCommand::leaveRink, window_names::exitConfirmation, "ImgQuitter", -1},
        {HoveredCommand::stayOnRink, window_names::exitConfirmation, "ImgAnnuler", -1},
        {HoveredCommand::cardTableMenu, window_names::cardTable, "ImgSorty", 0},
        {HoveredCommand::cardTableExit, window_names::cardTable, "ImgSorty", 1},
        {HoveredCommand::cardChoice, window_names::cardTable, "ImgBxChoix", -2}, // the box under the pointer
        {HoveredCommand::details, window_names::cardDetails, "ImgDetailz", -1},
    };
    // The window may not be loaded; its picture, when it is, always exists
    // (the card table's hovered box is one of its boxes).
    for (const Animated& a : pictures)
        if (p.hoveredCommand == a.command)
            if (Window* w = platform().find(a.window)) {
                const int index = a.index == -2 ? p.hoveredChoiceBox : a.index;
                if (a.index == -2 && (index < 0 || index >= card_table::positions)) continue;
                w->control(a.picture, index).setPicture(art::buttonKey(t.shown));
            }

    // The menu's exit goal: its net moves with the sun series.
    static constexpr HoveredCommand netCommands[] = {HoveredCommand::exitGame, HoveredCommand::viewCards,
                                                     HoveredCommand::newGame, HoveredCommand::menuExit};
    Window* menu = platform().find(window_names::menu);
    const bool netCommand =
        std::find(std::begin(netCommands), std::end(netCommands), p.hoveredCommand) != std::end(netCommands);
    if (menu && netCommand && t.shown >= art::firstNetFrame && t.shown <= art::lastNetFrame) {
        const Control& goal = menu->control("ImgExitGoal");
        if (goal.tag() == "LeftGoal" || goal.tag() == "RightGoal")
            menu->control("ImgExitNet").setPicture(art::netKey(goal.tag() == "LeftGoal", t.shown));
    }
}

// ---- the intermission as the match reaches it -------------------------------------

void IntermissionHost::stopReplayOffer() {
    if (Window* w = platform_.find(IntermissionWindow::windowName)) w->timer("TimerRevanche").stop();
}

void IntermissionHost::setButtonAnimation(bool run) {
    if (Window* w = platform_.find(IntermissionWindow::windowName))
        w->timer("TimerButonAnim").setEnabled(run);
}

void IntermissionHost::setButtonAnimationInterval(int ms) {
    if (Window* w = platform_.find(IntermissionWindow::windowName)) w->timer("TimerButonAnim").setInterval(ms);
}

void IntermissionHost::openAfterPeriod(std::string_view playerTeam, std::string_view computerTeam,
                                       std::string_view summary) {
    // The intermission window is loaded hidden at start-up and stays loaded.
    Window& w = platform_.load(IntermissionWindow::windowName);
    w("LblPeriod").setCaption(std::string(summary));
    w("LblPlyrWins").setCaption(std::string(playerTeam));
    w("LblCompWins").setCaption(std::string(computerTeam));
    w("LblGPCombien").setCaption(std::string(tokens::zeroCount));
    w("LblPlayEncore").setEnabled(true);
    w("LblPctPlyr").setVisible(false);
    w("LblPctCom").setVisible(false);
    w.timer("TimerButonAnim").start();
    w.show();
}

void IntermissionHost::showAgain() {
    Window& w = platform_.load(IntermissionWindow::windowName);
    w.show();
    w("LblPlayEncore").setEnabled(true);
    // The window is in front again, and with it the animation of the command
    // under the pointer (table hockey stopped it).
    w.timer("TimerButonAnim").start();
}

void IntermissionHost::hide() {
    if (Window* w = platform_.find(IntermissionWindow::windowName)) w->hide();
}

} // namespace rondor

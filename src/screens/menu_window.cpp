/*
 * Builds the main menu's controls in code, wires their handlers, and on load and on activation
 * shows what the run's ProgramState already holds. Command clicks go through a wrapper that first
 * calls leaveFields, so the focused name field is validated and can cancel the command. Typing
 * flows through nameChanged into playerTeamName and its label, and a list choice flows through
 * listChosen into computerTeamName. A refused name or team shows LblWarning in the field's row,
 * moves the field out of sight and has the intermission window time a delay that ends in
 * WarningDelayOver. While the menu fills its own fields, filling_ is set so that the change
 * handlers do nothing.
 */
#include "screens/menu_window.h"

#include "art/picture_catalogue.h"
#include "core/lifecycle.h"
#include "core/team_name.h"
#include "core/tokens.h"
#include "platform/cue_names.h"
#include "screens/bilan_window.h"
#include "screens/game.h"
#include "screens/intermission_window.h"
#include "screens/menu_controls.h"
#include "screens/resume_offer.h"
#include "screens/rink_window.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace rondor {

using namespace menu_tables;
using menu_controls::at;
using menu_controls::firstLetters;
using menu_controls::transparentLabel;

namespace {

// The reference windows the hot spots open.
constexpr const char* instructionsWindow = window_names::instructions;
constexpr const char* htmlInstructionsWindow = window_names::htmlInstructions;
constexpr const char* htmlCardListWindow = window_names::htmlCardList;

// In twips, the unit of the screen width. The window is centred horizontally and always placed
// 1600 from the top.
constexpr double windowWidth = 8505, windowHeight = 5260, windowTop = 1600;
constexpr Colour stripColour = 0x00400000; // dark blue
constexpr Colour topItemColour = colours::white;
// The player's name (its box, then its label, or the warning that refuses it)
// stands at the top of the ice, under "NOM ÉQUIPES", clear of the title strip.
constexpr double nameBoxTop = 620, listTop = 4160, outOfSight = 4800;
// The labels take the fields' places. The player's label sits 40 below the box top of 620, and the
// computer's label sits at listTop.
constexpr double nameLabelLeft = 3200, nameLabelTop = 660, teamLabelTop = 4160;
constexpr double warningLeft = 3120, nameWarningTop = 660;
// Used both as the box's maximum length and as the letter count nameChanged cuts pasted text down
// to.
constexpr int maxTypedLetters = 20;
// The button picture behind a centre choice at rest (the blue series).
constexpr int restingButton = 6;

} // namespace

namespace menu_tables {

NameVerdict judgeName(std::string_view typed) {
    // Every test below sees the text after cleanTypedText, not the raw typed text.
    const std::string name = cleanTypedText(typed);
    // Blanks alone name nobody.
    if (name.find_first_not_of(' ') == std::string::npos || name == defaultNameText)
        return NameVerdict::askName;
    // Only an exact, case-sensitive match with a computer team's name counts as taken.
    for (std::string_view team : tokens::computerTeams)
        if (name == team) return NameVerdict::taken;
    return NameVerdict::accepted;
}

} // namespace menu_tables

// The build steps must all run before wireHandlers, which finds every control by name, including
// the frame and show controls.
MenuWindow::MenuWindow(Platform& platform, Game& game) : Window(platform, windowName), game_(game) {
    setCaption("MENUE Rondor");
    setBorderStyle(0);
    setBackColor(colours::black);
    // Centred on the screen width: on a 15360-twip screen the left edge is (15360 - 8505) / 2 =
    // 3427.5.
    move((platform.screen().widthTwips() - windowWidth) / 2, windowTop, windowWidth, windowHeight);

    buildTitleAndIce();
    buildCommands();
    buildShow();
    buildFrames();
    buildNameFields();
    wireHandlers();
    resume_offer::build(*this, game_);
    // Registers ReopenNameFields under its own name, so it can be called as a named procedure.
    addProcedure("ReopenNameFields", [this] { ReopenNameFields(); });

    // Runs each time the window loads. It marks the menu open, restores the name labels, the
    // answers and the ice look, and may start the animations.
    onLoad = [this] {
        ProgramState& p = game_.state().program;
        p.menuOpen = true;
        // The labels stand for the names the run already has.
        if (p.playerTeamName != tokens::defaultPlayerTeamName)
            control("LblPlyrName").setCaption(p.playerTeamName);
        // The computer's label is filled only when the stored name is one of the known teams.
        if (isTeam(p.computerTeamName)) control("LblCompName").setCaption(p.computerTeamName);
        showOptionAnswers();
        showSoundChoice();
        showBackChoice();
        // Without any ice choice the first menu load chooses the aged ice.
        if (p.iceStyle == IceStyle::none) p.iceStyle = IceStyle::aged;
        showIceLook();
        // The tooltip is given only when a rink exists, because without one LeaveMenu returns
        // without going anywhere.
        control("LblMenuExit").setToolTip(game_.rink() ? "Retour au Jeu" : "");
        RimLightTick();
        // A match paused on the rink starts the skater and the demo even when the menu animations
        // are off.
        const bool paused = game_.rink() && game_.state().rink.pauseReason != PauseReason::none;
        if (p.menuAnimationsOn || paused) startSkaterAndDemo();
    };
    onActivate = [this] { activate(); };
    // Undoes onLoad's menuOpen flag.
    onUnload = [this] { game_.state().program.menuOpen = false; };
}

// ---- layout ---------------------------------------------------------------------------

void MenuWindow::buildTitleAndIce() {
    // A full-width strip, 300 high. Clicks on it toggle the two hidden top items.
    Control& strip = add(ControlKind::Label, "LblTitle");
    at(strip, 0, 0, windowWidth, 300)
        .setCaption(",,/      M E N U E     \\,,")
        .setAlignment(Alignment::Center);
    strip.setBackColor(stripColour).setForeColor(colours::white).setFontBold(true);
    // Two "Rondor" labels, 1500 wide. The right one starts at 8505 - 1620 = 6885 and ends at 8385,
    // leaving the same 120 margin as the left one.
    for (const auto& [name, left, align] :
         {std::tuple{"LblTitleLeft", 120.0, Alignment::Left},
          std::tuple{"LblTitleRight", windowWidth - 1620, Alignment::Right}}) {
        Control& product = add(ControlKind::Label, name);
        at(product, left, 30, 1500, 255).setAlignment(align).setFontBold(true);
        transparentLabel(product, "Rondor", colours::white);
    }

    // The ice picture. A click on it reveals the hidden top items for good, and moving over it
    // gives the exit-game hover.
    Control& ice = add(ControlKind::Picture, "Image1");
    at(ice, 240, 480, 8025, 3675).setToolTip("PIQUE-GLACE").setStretch(true);
}

void MenuWindow::buildCommands() {
    // The top items.
    struct TopItem {
        const char* name;
        const char* caption;
        double left, top;
    };
    // Six labels, each 1400 wide and 255 high, in the row just under the title strip.
    for (const TopItem& t :
         {TopItem{"LblSortie", "Sortie", 20, 345}, TopItem{"LblInstructions", "Instructions", 700, 340},
          TopItem{"LblIceChoice", "Patinoire Choix", 2000, 340},
          TopItem{"LblTeamNames", "NOM ÉQUIPES", 3560, 340},
          TopItem{"LblCardBacks", "Dos de Cartes", 5460, 340},
          TopItem{"LblCardTable", "Table de Cartes", 7000, 340}}) {
        Control& item = add(ControlKind::Label, t.name);
        at(item, t.left, t.top, 1400, 255).setFontBold(true);
        transparentLabel(item, t.caption, topItemColour);
    }
    // These two stay hidden until a click on the ice or the background reveals them, or until a
    // click on the title strip toggles them.
    control("LblIceChoice").setVisible(false);
    control("LblCardBacks").setVisible(false);
    Control& extra = add(ControlKind::Label, "LblExtra");
    at(extra, 80, 4440, 900, 255).setToolTip("Détails divers").setFontBold(true);
    transparentLabel(extra, "extra", topItemColour);
    Control& sound = add(ControlKind::Label, "LblSound");
    at(sound, 1100, 4440, 1300, 255).setToolTip("Le son du jeu, oui ou non").setFontBold(true);
    // The caption stays empty here. showSoundChoice writes it on load and after each toggle.
    transparentLabel(sound, "", topItemColour);
    Control& about = add(ControlKind::Label, "LblAbout");
    at(about, 7760, 4440, 900, 255).setFontBold(true);
    transparentLabel(about, "à Propos", topItemColour);
    Control& record = add(ControlKind::Label, "LblBilan");
    at(record, 6780, 4440, 900, 255).setToolTip("Bilan des parties").setFontBold(true);
    transparentLabel(record, "Bilan", topItemColour);

    // The centre choices, each on its button picture.
    struct Centre {
        const char* picture;
        const char* label;
        const char* caption;
        double left, top, width;
    };
    // Each picture reaches 120 beyond its label on every side. " PARTIE FRAÎCHE" at 3750, 2070
    // with width 1400 gets a picture at 3630, 1950 that is 1640 by 540.
    for (const Centre& c : {Centre{"ImgViewCards", "LblViewCards", " Voir Cartes", 3825, 1230, 1200},
                            Centre{"ImgNewGame", "LblNewGame", " PARTIE FRAÎCHE", 3750, 2070, 1400},
                            Centre{"ImgMenuExit", "LblMenuExit", " Sortie Menue", 3825, 2925, 1200}}) {
        at(add(ControlKind::Picture, c.picture), c.left - 120, c.top - 120, c.width + 240, 540)
            .setPicture(art::buttonKey(restingButton));
        Control& label = add(ControlKind::Label, c.label);
        at(label, c.left, c.top, c.width, 300).setFontBold(true).setAlignment(Alignment::Center);
        transparentLabel(label, c.caption, colours::black);
    }

    // The four face-off circles (1 right top, 2 right bottom, 3 left top, 4
    // left bottom) and the words that name them.
    constexpr double spots[4][2] = {{6680, 1350}, {6680, 3075}, {1600, 1350}, {1600, 3075}};
    constexpr const char* spotWords[4] = {"Instructions", " HTML en-ligne", "Carte Liste", " HTML en-ligne"};
    // k starts at 1, so each control's index equals the spot number that HotSpot(k) later
    // receives.
    for (int k = 1; k <= 4; ++k) {
        const double left = spots[k - 1][0], top = spots[k - 1][1];
        Control& spot = add(ControlKind::Label, "ShpHotSpot", k);
        at(spot, left, top, 900, 900).setBackTransparent(true);
        // The words of spots 1 and 2 sit left of their circle, and those of spots 3 and 4 sit
        // right of it. Spot 1 at 6680 gives words at 5180; spot 3 at 1600 gives words at 2560.
        const bool rightSide = k <= 2;
        Control& words = add(ControlKind::Label, "LblSpotText", k);
        at(words, rightSide ? left - 1500 : left + 960, top + 200, 1440, 255).setFontBold(true);
        transparentLabel(words, spotWords[k - 1], colours::blue).setVisible(false);
    }
    // One DOC label per side, at the same left as that side's spot words (5180 and 2560) and at
    // top 1350 + 460 = 1810.
    for (int k = 1; k <= 2; ++k) {
        const double left = k == 1 ? spots[0][0] - 1500 : spots[2][0] + 960;
        Control& doc = add(ControlKind::Label, "LblSpotDoc", k);
        at(doc, left, spots[0][1] + 460, 600, 255).setFontBold(true);
        transparentLabel(doc, "DOC", colours::blue).setVisible(false);
    }
}

void MenuWindow::buildNameFields() {
    Control& box = add(ControlKind::TextBox, "TxtTeamName");
    at(box, 3010, nameBoxTop, 2415, 390)
        .setToolTip("Longueur MAX 11 lettres")
        .setAlignment(Alignment::Center);
    box.setFont(Font{"Tahoma", 11.25, true, false}).setMaxLength(maxTypedLetters);
    box.setText(std::string(defaultNameText)); // before any handler: the design text changes nothing

    Control& list = add(ControlKind::ComboBox, "CboCompTeam");
    // Listed in French order (a byte sort would put "Étourdis" last).
    at(list, 3000, 4200, 2500, 315);
    // Items are added in teamsInOrder's order, which is the order activate's index search relies
    // on.
    for (std::string_view team : teamsInOrder)
        list.addItem(std::string(team));
    // Set before wireHandlers, so no change handler reacts to it.
    list.setText(std::string(defaultListText));

    Control& player = add(ControlKind::Label, "LblPlyrName");
    at(player, nameLabelLeft, nameLabelTop, 2100, 300).setFontBold(true).setFontSize(11.25);
    // Starts hidden with unnamedLabel as its caption. activate compares the caption with
    // unnamedLabel to tell whether a name was given.
    transparentLabel(player, std::string(unnamedLabel), colours::yellow).setVisible(false);
    // Reverses the transparency transparentLabel gave, so the name is painted on black over the
    // ice.
    player.setBackTransparent(false).setBackColor(colours::black).setAlignment(Alignment::Center); // on the ice
    Control& computer = add(ControlKind::Label, "LblCompName");
    at(computer, nameLabelLeft, teamLabelTop, 2100, 300).setFontBold(true).setFontSize(11.25);
    transparentLabel(computer, "", colours::yellow).setVisible(false);

    // One warning label serves both the name and the list. Each refusal moves it to that field's
    // row.
    Control& warning = add(ControlKind::Label, "LblWarning");
    at(warning, warningLeft, nameWarningTop, 2300, 300)
        .setForeColor(colours::red)
        .setBackColor(colours::white);
    warning.setBorderStyle(1).setFontBold(true).setAlignment(Alignment::Center).setVisible(false);
}

void MenuWindow::wireHandlers() {
    // Every command first lets the name fields go; a refused name keeps the
    // command from happening.
    auto command = [this](auto fn) {
        // Wraps a command so it runs only after leaveFields has let the focused field go. The
        // control's index is passed through for arrays.
        return [this, fn](int index) {
            if (!leaveFields()) return;
            fn(index);
        };
    };
    control("LblNewGame").onClick = command([this](int) { StartMatch(); });
    // The button picture shares its label's handler, so clicks on the picture's margin work the
    // same.
    control("ImgNewGame").onClick = control("LblNewGame").onClick;
    control("LblMenuExit").onClick = command([this](int) { LeaveMenu(); });
    control("ImgMenuExit").onClick = control("LblMenuExit").onClick;
    control("LblViewCards").onClick = command([this](int) { ViewCards(); });
    control("ImgViewCards").onClick = control("LblViewCards").onClick;
    control("LblSortie").onClick = command([this](int) { AskExit(); });
    control("LblExitSpot").onClick = command([this](int) { AskExit(); });
    control("LblTeamNames").onClick = command([this](int) {
        closeFrames();
        ReopenNameFields();
    });
    control("LblIceChoice").onClick = command([this](int) { openFrame("FrameIce"); });
    control("LblCardBacks").onClick = command([this](int) { openFrame("FrameCardBack"); });
    control("LblExtra").onClick = command([this](int) { openFrame("FrameOptions"); });
    control("LblAbout").onClick = command([this](int) { OpenAbout(); });
    // Flips the platform's sound flag, then rewrites the caption to match.
    control("LblSound").onClick = command([this](int) {
        platform().setSoundOn(!platform().soundOn());
        showSoundChoice();
    });
    control("LblBilan").onClick = command([this](int) { BilanWindow::openFrom(game_, *this); });
    control("LblInstructions").onClick = command([this](int) {
        control("LblSpotText", 1).setVisible(true);
        control("LblSpotText", 2).setVisible(true);
        control("LblSpotDoc", 1).setVisible(true);
    });
    control("LblCardTable").onClick = command([this](int) {
        control("LblSpotText", 3).setVisible(true);
        control("LblSpotText", 4).setVisible(true);
        control("LblSpotDoc", 2).setVisible(true);
    });
    // Each circle passes its own index 1..4 to HotSpot.
    for (Control* spot : array("ShpHotSpot"))
        spot->onClick = command([this](int k) { HotSpot(k); });

    // The four ice choices are numbered as ChooseIce expects: 1 aged, 2 water, 3 plain, 4 the
    // swatches.
    control("LblIceStd").onClick = command([this](int) { ChooseIce(1); });
    control("LblIceWater").onClick = command([this](int) { ChooseIce(2); });
    control("LblIcePlain").onClick = command([this](int) { ChooseIce(3); });
    control("LblIceMore").onClick = command([this](int) { ChooseIce(4); });
    for (Control* swatch : array("ShpSwatch"))
        swatch->onClick = command([this](int k) { ChooseSwatch(k); });
    for (Control* back : array("LblBack"))
        back->onClick = command([this](int k) { ChooseBack(k); });
    for (Control* yes : array("LblOui"))
        yes->onClick = command([this](int k) { ChooseOption(k, true); });
    for (Control* no : array("LblNon"))
        no->onClick = command([this](int k) { ChooseOption(k, false); });
    control("CmdCloseIce").onClick = command([this](int) { control("FrameIce").setVisible(false); });
    control("CmdCloseBack").onClick = command([this](int) { control("FrameCardBack").setVisible(false); });
    control("CmdCloseOptions").onClick = command([this](int) { control("FrameOptions").setVisible(false); });

    // The ice and the background reveal the two hidden top items for good;
    // the title strip shows or hides them.
    control("Image1").onClick = command([this](int) { revealHidden(true); });
    // The window-level click takes no index, so it repeats the wrapper's leaveFields test inline.
    onClick = [this] {
        if (leaveFields()) revealHidden(true);
    };
    // Both items take the opposite of LblIceChoice's visibility, so they always change together.
    auto toggle = command([this](int) {
        const bool shown = control("LblIceChoice").visible();
        control("LblIceChoice").setVisible(!shown);
        control("LblCardBacks").setVisible(!shown);
    });
    for (const char* n : {"LblTitle", "LblTitleLeft", "LblTitleRight"})
        control(n).onClick = toggle;

    // The two name fields.
    Control& box = control("TxtTeamName");
    // Field handlers are not wrapped: validating them is what leaveFields itself does.
    box.onChange = [this](int) { nameChanged(); };
    box.onValidate = [this](int, bool& cancel) { validateName(cancel); };
    Control& list = control("CboCompTeam");
    list.onChange = [this](int) { listChosen(); };
    list.onValidate = [this](int, bool& cancel) { validateList(cancel); };

    // The pointer.
    const char* topItems[] = {"LblInstructions", "LblIceChoice", "LblTeamNames", "LblCardBacks",
                              "LblCardTable"};
    // Top items are numbered 1..5 in this array's order, which skips "Sortie".
    for (int i = 0; i < 5; ++i)
        control(topItems[i]).onMouseMove = [this, i](int, const MouseArgs&) { hoverTopItem(i + 1); };
    // Moving over the bare background ends the streak and the new-game hover. It hides the two top
    // items again unless they were revealed for good.
    auto onBackground = [this] {
        stopStreak();
        pointerOnNewGame_ = false;
        hideUnrevealed();
    };
    onMouseMove = [onBackground](const MouseArgs&) { onBackground(); };
    // The title strip stops the streak but does not hide the items, so the strip's own toggle is
    // not undone as the pointer passes.
    for (const char* n : {"LblTitle", "LblTitleLeft", "LblTitleRight"})
        control(n).onMouseMove = [this](int, const MouseArgs&) {
            stopStreak();
            pointerOnNewGame_ = false;
        };
    struct Hover {
        const char* label;
        const char* picture;
        HoveredCommand command;
        ButtonStyle style;
    };
    for (const Hover& h :
         {Hover{"LblViewCards", "ImgViewCards", HoveredCommand::viewCards, ButtonStyle::blueUp},
          Hover{"LblNewGame", "ImgNewGame", HoveredCommand::newGame, ButtonStyle::blueBackAndForth},
          Hover{"LblMenuExit", "ImgMenuExit", HoveredCommand::menuExit, ButtonStyle::blueDown}}) {
        // The label and its picture share one hover, so the whole button reacts the same way.
        auto hover = [this, h](int, const MouseArgs&) { hoverCentre(h.command, h.style); };
        control(h.label).onMouseMove = hover;
        control(h.picture).onMouseMove = hover;
    }
    // The ice and the card-back frame both give the exit-game hover with the sun frames.
    auto exitGame = [this](int, const MouseArgs&) {
        hoverCentre(HoveredCommand::exitGame, ButtonStyle::sunFrames);
    };
    control("Image1").onMouseMove = exitGame;
    control("FrameCardBack").onMouseMove = exitGame;
}

// ---- team names -------------------------------------------------------------------------

bool MenuWindow::isTeam(std::string_view name) const {
    // A linear, exact search of the computer team names.
    return std::find(tokens::computerTeams.begin(), tokens::computerTeams.end(), name) !=
           tokens::computerTeams.end();
}

void MenuWindow::nameChanged() {
    // The menu's own setText calls come through here while filling_ is set and are ignored.
    if (filling_) return;
    Control& box = control("TxtTeamName");
    // Length is counted in UTF-8 letters, not bytes, so "É" counts once. A 23-letter paste is cut
    // to its first 20.
    if (utf8Length(box.text()) > static_cast<std::size_t>(maxTypedLetters)) {
        box.setText(firstLetters(box.text(), maxTypedLetters)); // comes back here with the shorter text
        return;
    }
    ProgramState& p = game_.state().program;
    // The stored name and the label both take the normalised form, not the raw box text.
    p.playerTeamName = normaliseTeamName(box.text());
    control("LblPlyrName").setCaption(p.playerTeamName);
}

void MenuWindow::validateName(bool& cancel) {
    Control& box = control("TxtTeamName");
    // An accepted name hides the box and shows the label in its place. A refused one keeps the
    // focus in the box.
    const NameVerdict verdict = judgeName(box.text());
    if (verdict == NameVerdict::accepted) {
        box.setVisible(false);
        control("LblPlyrName").move(nameLabelLeft, nameLabelTop);
        control("LblPlyrName").setVisible(true);
        return;
    }
    Control& warning = control("LblWarning");
    warning.setCaption(std::string(verdict == NameVerdict::taken ? nameTaken : askName));
    warning.move(warningLeft, nameWarningTop);
    warning.setVisible(true);
    warning.bringToFront();
    // The box drops to 4800 so the warning, shown in its row, is not hidden behind it.
    box.setTop(outOfSight);
    // This text does name the team (cut to "ÉQUIPE  JOU"), as any change does;
    // it comes back selected, so that what the player types next replaces it.
    box.setText(std::string(defaultNameText));
    box.selectAll();
    // The warning and the moved field stay until WarningDelayOver.
    startWarningDelay();
    cancel = true; // the focus stays in the box
}

void MenuWindow::listChosen() {
    if (filling_) return;
    Control& list = control("CboCompTeam");
    // Text that is not a whole known team name, such as the placeholder or partial typing, changes
    // nothing.
    if (!isTeam(list.text())) return;
    game_.state().program.computerTeamName = list.text();
    list.setVisible(false);
    Control& label = control("LblCompName");
    label.setCaption(list.text());
    label.move(nameLabelLeft, teamLabelTop);
    label.setVisible(true);
    startBlink();
}

void MenuWindow::validateList(bool& /*cancel*/) {
    // A refused team does not hold the focus: only the name box does.
    if (!isTeam(control("CboCompTeam").text())) refuseList();
}

// Called for a list refusal and when StartMatch finds no known computer team.
void MenuWindow::refuseList() {
    Control& warning = control("LblWarning");
    warning.setCaption(std::string(askTeam));
    warning.move(warningLeft, listTop);
    warning.setVisible(true);
    warning.bringToFront();
    Control& list = control("CboCompTeam");
    list.setTop(outOfSight);
    // The reset below would otherwise reach listChosen through the change handler.
    filling_ = true;
    // Clears the selection before the placeholder text is written back.
    list.setListIndex(-1);
    list.setText(std::string(defaultListText));
    filling_ = false;
    startWarningDelay();
}

void MenuWindow::startWarningDelay() {
    // The intermission window, loaded at start-up, keeps the delay.
    auto& intermission = dynamic_cast<IntermissionWindow&>(platform().load(window_names::intermission));
    // The dynamic_cast on a reference throws std::bad_cast if the loaded window is not an
    // IntermissionWindow.
    intermission.startMenuWarningDelay();
}

void MenuWindow::WarningDelayOver() {
    control("LblWarning").setVisible(false);
    control("TxtTeamName").setTop(nameBoxTop);
    // The list comes back to listTop, the same top the computer's label uses.
    control("CboCompTeam").setTop(listTop);
}

bool MenuWindow::leaveFields() {
    Control* f = focused();
    // With no focus, or a focused control that has no validation, nothing can refuse.
    if (!f || !f->onValidate) return true;
    bool cancel = false;
    // Only validateName sets cancel. validateList never holds the focus.
    f->onValidate(f->index(), cancel);
    if (cancel) return false;
    // Dropping the focus means the next command does not validate the same field again.
    setFocus(nullptr);
    return true;
}

void MenuWindow::ReopenNameFields() {
    control("LblPlyrName").setVisible(false);
    control("LblCompName").setVisible(false);
    Control& box = control("TxtTeamName");
    box.setVisible(true);
    control("CboCompTeam").setVisible(true);
    // The whole text is selected so that what the player types next replaces it.
    box.selectAll();
    setFocus(&box);
}

// ---- the menu comes to the front ------------------------------------------------------------

void MenuWindow::activate() {
    // Runs each time the menu comes to the front. Three blocks in order settle whether names show
    // as labels, whether the fields are offered again after a match, and whether a match in
    // progress locks them.
    ProgramState& p = game_.state().program;
    IntermissionHost(platform()).setButtonAnimation(true);
    game_.tellRecordNotice(); // what the record has to say, once
    Control& box = control("TxtTeamName");
    Control& list = control("CboCompTeam");
    Control& player = control("LblPlyrName");
    Control& computer = control("LblCompName");
    // Names already given stand as labels, and are kept in the fields.
    if (isTeam(p.computerTeamName) && !p.scoreboardResetPending) {
        // This block runs only when a known team is stored and no reset is pending.
        player.setCaption(p.playerTeamName).move(nameLabelLeft, nameLabelTop);
        computer.setCaption(p.computerTeamName).move(nameLabelLeft, teamLabelTop);
        player.setVisible(true);
        computer.setVisible(true);
        box.setVisible(false);
        list.setVisible(false);
        // The fields are refilled to match the labels without the change handlers storing anything
        // back.
        filling_ = true;
        // The default player name is never copied into the box.
        if (p.playerTeamName != tokens::defaultPlayerTeamName) box.setText(p.playerTeamName);
        const auto& items = list.items();
        const auto it = std::find(items.begin(), items.end(), p.computerTeamName);
        // The team's position among the list items, or -1 to clear the selection when it is not
        // listed.
        list.setListIndex(it == items.end() ? -1 : static_cast<int>(it - items.begin()));
        filling_ = false;
    }
    // After a match: the fields are offered again.
    if (p.scoreboardResetPending) {
        // This block runs after a match (scoreboardResetPending).
        control("LblNewGame").setVisible(true);
        player.setVisible(false);
        computer.setVisible(false);
        control("LblTeamNames").setEnabled(true);
        list.setVisible(true);
        box.setVisible(true);
        // The box gets the label's name back, unless the label still shows unnamedLabel.
        if (player.caption() != unnamedLabel) {
            filling_ = true;
            box.setText(player.caption());
            filling_ = false;
        }
    }
    // Period 0 offers a new game. With a period under way and no pending reset, the new game, both
    // fields and "NOM ÉQUIPES" are withdrawn.
    if (p.periodNumber == 0) {
        control("LblNewGame").setVisible(true);
    } else if (!p.scoreboardResetPending) {
        control("LblNewGame").setVisible(false);
        list.setVisible(false);
        box.setVisible(false);
        control("LblTeamNames").setEnabled(false);
    }
    // An interrupted match may be resumed.
    resume_offer::refresh(*this, game_);
}

// ---- starting a match and leaving the menu ------------------------------------------------

void MenuWindow::StartMatch() {
    ProgramState& p = game_.state().program;
    // Over a match in progress the menu offers no " PARTIE FRAÎCHE": the
    // picture behind it stays, and a click there starts nothing (nor reopens
    // the name box, whose new name would leave the match without a home side).
    if (p.periodNumber != 0 && !p.scoreboardResetPending) return;
    Control& box = control("TxtTeamName");
    // An untouched box stops the start and reopens the fields, except after a match, when the
    // stored names are reused.
    if (box.text() == defaultNameText && !p.scoreboardResetPending) {
        ReopenNameFields();
        return;
    }
    // An empty box reopens the fields, but the start goes on to the team check.
    if (box.text().empty()) ReopenNameFields();
    // A missing or unknown computer team refuses the list and stops the start.
    if (!isTeam(p.computerTeamName)) {
        refuseList();
        return;
    }
    if (p.scoreboardResetPending) {
        // A match has ended: the next one starts on the rink at once (with
        // the fresh match's cue).
        p.resolutionTallies.fill(0);
        // The tallies, the discards and the period are reset before StartFreshMatch sees the
        // state.
        p.computerDiscards = 0;
        p.periodNumber = 0;
        Lifecycle::StartFreshMatch(platform(), game_.state());
        return;
    }
    platform().playCue(cues::VskPRD);
    // The first match of the run: the menu locks, the countdown takes over
    // and later brings the rink, which sends the menu away.
    box.setVisible(false);
    control("CboCompTeam").setVisible(false);
    control("LblPlyrName").move(nameLabelLeft, nameLabelTop);
    control("LblPlyrName").setVisible(true);
    control("LblCompName").setCaption(p.computerTeamName).move(nameLabelLeft, teamLabelTop);
    control("LblCompName").setVisible(true);
    control("LblNewGame").setEnabled(false);
    for (const char* n : {"ImgViewCards", "ImgNewGame", "ImgMenuExit"})
        control(n).setVisible(false);
    for (const char* n : {"LblCardTable", "LblTeamNames", "LblInstructions"})
        control(n).setEnabled(false);
    // With the whole window disabled and the commands hidden, nothing on the menu can be clicked
    // during the countdown.
    setEnabled(false);
    control("LblViewCards").setVisible(false);
    control("LblMenuExit").setVisible(false);
    // The countdown window is loaded and left hidden.
    platform().load(window_names::countdown).hide();
}

// Closes the two frames, then returns to the match, going where the match stands.
void MenuWindow::LeaveMenu() {
    control("FrameIce").setVisible(false);
    control("FrameCardBack").setVisible(false);
    RinkWindow* rink = game_.rink();
    if (!rink) return; // no match yet: there is nowhere to go back to
    // Mid-period, the menu unloads and the rink shows its resume frame. After a period, the
    // intermission is shown with "play again" enabled.
    if (!game_.state().program.periodOver) {
        platform().unload(*this);
        rink->lifecycle().ShowResumeFrame();
        return;
    }
    Window& intermission = platform().load(window_names::intermission);
    intermission.show();
    intermission.control("LblPlayEncore").setEnabled(true);
    platform().unload(*this);
}

// Records that the exit came from the menu, stops the animations, disables the menu and shows the
// exit confirmation at top 3040.
void MenuWindow::AskExit() {
    ProgramState& p = game_.state().program;
    p.exitOrigin = ExitOrigin::menu;
    p.menuAnimationsOn = false;
    stopSkaterAndDemo();
    control("LblExitSpot").setEnabled(false);
    setEnabled(false);
    Window* exit = platform().find(window_names::exitConfirmation);
    // An existing confirmation window is reused only when the flag says it is open and the
    // platform can find it. Otherwise one is loaded.
    if (!p.exitWindowOpen || !exit) exit = &platform().load(window_names::exitConfirmation);
    exit->move(exit->left(), 3040);
    exit->show();
    platform().playCue(cues::VskFrmz);
}

void MenuWindow::RestoreAfterExitCancel() {
    ProgramState& p = game_.state().program;
    platform().playCue(cues::VskMNU);
    for (const char* n : {"ImgViewCards", "ImgNewGame", "ImgMenuExit", "LblViewCards", "LblMenuExit"})
        control(n).setVisible(true);
    // The same condition activate uses to offer a new game.
    if (p.periodNumber == 0 || p.scoreboardResetPending) control("LblNewGame").setVisible(true);
    // Only fields that are visible are enabled again.
    for (const char* n : {"CboCompTeam", "TxtTeamName"})
        if (control(n).visible()) control(n).setEnabled(true);
    for (const char* n : {"LblCardTable", "LblTeamNames", "LblInstructions"})
        control(n).setEnabled(true);
    for (Control* spot : array("ShpHotSpot"))
        spot->setVisible(true);
    control("LblExitSpot").setEnabled(true);
    p.menuAnimationsOn = true;
    startSkaterAndDemo();
    // The menu is enabled and shown only if the exit left it disabled.
    if (!enabled()) {
        setEnabled(true);
        show();
    }
}

// ---- the other commands ------------------------------------------------------------------

void MenuWindow::ViewCards() {
    // Nothing happens unless the platform knows the card viewer window. Otherwise the menu hides
    // behind it.
    if (!platform().knowsWindow(window_names::cardViewer)) return;
    hide();
    platform().load(window_names::cardViewer).show();
}

void MenuWindow::HotSpot(int k) {
    const ProgramState& p = game_.state().program;
    // Opens a reference window the platform knows, skipping it when already open, and hides the
    // menu first when asked to.
    auto open = [this](const char* name, bool alreadyOpen, bool menuHides) {
        if (!platform().knowsWindow(name) || alreadyOpen) return;
        if (menuHides) hide();
        platform().load(name).show();
    };
    // Spots 1 and 3 hide the menu and are skipped while already open. Spots 2 and 4, the HTML
    // pages, always open, and the menu stays.
    switch (k) {
    case 1:
        open(instructionsWindow, p.instructionsOpen, true);
        break;
    case 2:
        open(htmlInstructionsWindow, false, false);
        break;
    case 3:
        open(window_names::cardTable, p.cardTableOpen, true);
        break;
    case 4:
        open(htmlCardListWindow, false, false);
        break;
    default:
        break;
    }
}

// Every click path here passes true, so once revealed the two items are never hidden again by
// hideUnrevealed.
void MenuWindow::revealHidden(bool forGood) {
    if (forGood) revealedForGood_ = true;
    control("LblIceChoice").setVisible(true);
    control("LblCardBacks").setVisible(true);
}

// Called as the pointer crosses the background. It hides the items a title toggle showed, unless
// they were revealed for good.
void MenuWindow::hideUnrevealed() {
    if (revealedForGood_) return;
    control("LblIceChoice").setVisible(false);
    control("LblCardBacks").setVisible(false);
}

} // namespace rondor

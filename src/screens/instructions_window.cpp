/*
 * Builds the instructions window: a page of rules text over a randomly coloured square and figure
 * picture, tabs that change the window caption and figure, an options list leading to the card
 * viewer, card table or menu, and a title bar. On load it sets instructionsOpen, draws the first
 * figure and starts TimerGrndsitz. Each tick of that timer puts the window back in place and
 * redraws the figure with a random colour, picture, size and position. Mouse moves drive the tab
 * and option highlighting, and the band's tag records whether the tabs need repainting. On unload
 * it clears the flag and brings the menu back unless the program is quitting, a card window is
 * open or a period is still running.
 */
#include "screens/instructions_window.h"

#include "art/picture_catalogue.h"
#include "core/match_state.h"
#include "screens/game.h"

#include <string>

namespace rondor {

namespace instructions_tables {

// Maps a figure side to how many 100-unit steps the figure may shift. The first band whose bound
// the side does not exceed wins: 2400 falls in the 3000 band and gets 44. Sides over 6800 get 0.
int figureSpread(double side) {
    struct Band {
        double upTo;
        int spread;
    };
    constexpr Band bands[] = {{800, 66},  {1400, 59}, {2200, 51}, {3000, 44}, {3600, 37},
                              {4400, 29}, {5200, 21}, {6000, 14}, {6800, 6}};
    for (const Band& b : bands)
        if (side <= b.upTo) return b.spread;
    return 0;
}

// Turns a draw into 200 units per step plus 400, with a floor of 800. Draws 1 and 2 both give 800,
// 10 gives 2400, and 35 gives 7400.
double figureSide(int c) {
    const double side = 200.0 * c + 400;
    return side < 800 ? 800 : side;
}

// Below 7000, the figure is shifted f and g steps of 100 from the page's corner. At 7000 and 7200
// only the left changes, chosen by large. Any larger side sits at the page's corner.
FigurePlace figurePlace(double side, int f, int g, int large) {
    if (side < 7000) return {pageLeft + 100.0 * f, pageTop + 100.0 * g};
    double left = pageLeft;
    // Exact comparison works here because figureSide yields multiples of 200; 7000 and 7200 come
    // from draws 33 and 34.
    if (side == 7000) left = large == 3 ? 600 : large == 2 ? 480 : 360;
    else if (side == 7200) left = large == 2 ? 480 : 360;
    return {left, pageTop};
}

// The same text goes on the page on load and from every page tab.
const std::string_view pageText =
    "Instructions de JEU\n\n"
    "1. Chaque carte a trois sections. Celle du haut dit ce qu'est la carte et ce qu'elle peut faire. "
    "Celle du centre donne les prochaines options de la même équipe. Celle du bas dit ce que "
    "l'adversaire doit faire pour reprendre la rondelle.\n\n"
    "2. Chaque joueur tient 8 cartes. L'ordinateur décide au hasard qui joue le premier. Le donneur "
    "distribue 8 cartes à chaque joueur et pose le reste face cachée en haut à gauche de la patinoire : "
    "c'est la « Pile à Piges ».\n\n"
    "3. Le premier joueur doit avoir une carte de mise au jeu pour commencer. S'il n'en a pas, il jette "
    "une carte face cachée en haut à gauche de la patinoire : c'est le début de la pile des cartes "
    "jetées.\n\n"
    "4. Une équipe pose au plus trois cartes, l'une après l'autre, à son tour. Son tour finit dès "
    "qu'elle laisse jouer son coéquipier, et le coéquipier ne joue qu'une seule carte par tour.\n\n"
    "5. Chaque joueur pige de nouvelles cartes dans la Pile à Piges : il doit tenir de nouveau une main "
    "complète de huit cartes avant de jouer à son prochain tour.\n\n"
    "6. Le tour d'un joueur finit de lui-même quand il marque un but.\n\n"
    "7. Les cartes posées sur la « Pile-a-Buts » déplacent le joueur et la rondelle sur la "
    "patinoire.\n\n"
    "8. Le cadre de l'image du joueur et de la rondelle est jaune quand votre équipe contrôle la "
    "rondelle (la dernière carte de la Pile-a-Buts est la vôtre), et gris quand l'équipe de "
    "l'ordinateur la contrôle.";

} // namespace instructions_tables

using namespace instructions_tables;

namespace {

constexpr double windowWidth = 8595;
constexpr Colour windowBlue = 0x00FF0000;
constexpr Colour bandGrey = 0x00404040;
constexpr Colour tabGrey = 0x00C0C0C0;
constexpr Colour optionCyan = 0x00FFFF00;
constexpr Colour optionsGrey = 0x00404040;
constexpr double subtitleHeight = 255;

// The five tabs: "Options" (0) and the four pages (1..4).
struct Tab {
    const char* name;
    const char* caption;
    double left, top, width;
};
// Index 0 is the options tab and 1 to 4 are the pages. The same index selects from pages[] and is
// what hoverTab receives.
constexpr Tab tabs[5] = {
    {"LblMNUops", "Options", 0, 340, 1455},         {"LblCrdSetup", "Débuter", 1800, 345, 960},
    {"LblPTYpage2", "Pénalités", 3100, 340, 960},   {"LblPLAYpge3", "Jouer", 4400, 340, 960},
    {"LblXMPLEpge4", "Exemple", 5800, 340, 960},
};

// What a page tab brings: the window's caption and the figure shown at once.
struct Page {
    const char* caption;
    int figure;
};
// Entry 0 is never read, since the options tab never calls PageTab. Pages 2 and 3 share figure 2.
constexpr Page pages[5] = {{"", 0},
                           {"Instructions:  PRINCIPES DE JEU - Doc", 1},
                           {"Instructions:  PÉNALITÉS - Doc", 2},
                           {"Instructions:  JOUER - Doc", 2},
                           {"Instructions:  EXEMPLE - Doc", 3}};

// The three figure pictures the window holds, by figure number 1..3.
constexpr const char* figureHolders[3] = {"Image1", "Image2", "Image8"};

// Option k is entry k of the LblOptns1a control array, and OptionChosen switches on the same
// index.
constexpr const char* optionCaptions[3] = {"Voir Cartes", "Table de Cartes", "MENUE"};
constexpr double optionTops[3] = {180, 675, 1155};

constexpr const char* subtitle = "LblSubtitle";
constexpr const char* page = "ImgLearnWht";
constexpr const char* figure = "ImgGrandz";
constexpr const char* square = "LblGrandz";
constexpr const char* backing = "LblWhtBck";
constexpr const char* band = "LblStreak";
constexpr const char* optionsList = "FrameOpsGo";
constexpr const char* option = "LblOptns1a";
// The band carries this tag while a tab is highlighted, so resetTabs repaints the tabs only after
// hoverTab has changed them.
constexpr const char* streakOn = "On";

Control& at(Control& c, double left, double top, double width, double height) {
    c.move(left, top, width, height);
    return c;
}

// The picture that the art names after `holder` (the window's figure pictures).
std::string pictureNamed(std::string_view holder) {
    // Scans the whole art catalogue for a picture whose name equals the holder's and returns its
    // key; an unmatched name gives an empty key.
    for (const art::PictureInfo& info : art::allPictures())
        if (info.name == holder) return info.key;
    return {};
}

} // namespace

InstructionsWindow::InstructionsWindow(Platform& platform, Game& game) : Window(platform, windowName), game_(game) {
    setCaption("Instructions: Rondor");
    setBorderStyle(0);
    setBackColor(windowBlue);
    move(windowLeft, windowTop, windowWidth, windowHeight);
    build();
    wireHandlers();
    // This first interval is provisional; loaded() replaces it with the interval of the figure it
    // draws.
    addTimer("TimerGrndsitz", figureIntervals[0], [this] { FigureTick(); });
    onLoad = [this] { loaded(); };
    onActivate = [this] { activated(); };
    onUnload = [this] { unloaded(); };
}

// Built from the back to the front: the band, the white backing, the figure's
// square, the figure, the page, the subtitle, the tabs; the title bar and the
// options list are containers and stand in front of them all.
void InstructionsWindow::build() {
    Control& streak = add(ControlKind::Label, band);
    at(streak, 0, 0, 8595, 600).setBackColor(bandGrey);

    // The white backing sits 20 units right of and below the page, and layBacking keeps that
    // offset whenever the page moves.
    at(add(ControlKind::Label, backing), pageLeft + 20, pageTop + 20, pageSide, pageSide).setBackColor(colours::white);
    // The square and the figure share one rectangle, with the square behind giving the figure its
    // coloured ground.
    at(add(ControlKind::Label, square), 3720, 3600, 750, 750).setBackColor(figureColours[0]);
    at(add(ControlKind::Picture, figure), 3720, 3600, 750, 750).setStretch(true);

    // The page: black text on a clear ground, the figure showing through.
    Control& text = add(ControlKind::Label, page);
    at(text, pageLeft, pageTop, pageSide, pageSide).setBorderStyle(1).setBorderColor(colours::black);
    // The page is transparent so the figure and its square show through the text.
    text.setBackTransparent(true);
    text.setForeColor(colours::black).setWordWrap(true);
    text.setFont(Font{"MS Sans Serif", 9.75, false, false});

    Control& sub = add(ControlKind::Label, subtitle);
    // This top is provisional; activated() moves the subtitle to sit just above the page.
    at(sub, 0, 745, 7935, subtitleHeight).setForeColor(colours::yellow).setBackTransparent(true);
    sub.setFontBold(true).setAlignment(Alignment::Center);

    for (int k = 0; k < 5; ++k) {
        const Tab& t = tabs[k];
        Control& tab = add(ControlKind::Label, t.name);
        at(tab, t.left, t.top, t.width, 255).setCaption(t.caption).setForeColor(tabGrey).setBackTransparent(true);
        // "Options" in italics.
        tab.setFont(Font{"MS Sans Serif", 8.25, true, k == 0});
        tab.setAlignment(Alignment::Center);
    }

    Control& bar = add(ControlKind::PictureBox, "PicTopBrdr");
    at(bar, 0, 0, 8535, 300).setBorderStyle(0);
    auto inBar = [&](Control& c) -> Control& {
        c.setContainer(&bar);
        return c;
    };
    at(inBar(add(ControlKind::Picture, "Image12")), 140, 40, 240, 240).setPicture(art::logoKey());
    Control& title = inBar(add(ControlKind::Label, "LblPeriodTtl"));
    at(title, 480, 45, 5000, 240).setCaption("Instructions:  PRINCIPES DE JEU").setForeColor(colours::blue);
    title.setFont(Font{"MS Sans Serif", 8.25, true, false}).setBackTransparent(true);
    Control& logo = inBar(add(ControlKind::Label, "LblLogoRDH"));
    at(logo, 5760, 40, 2100, 240).setCaption("Rondor").setForeColor(colours::blue).setBackTransparent(true);
    logo.setFontBold(true).setAlignment(Alignment::Right);
    Control& leave = inBar(add(ControlKind::Button, "CmdLeaveNow"));
    at(leave, 7980, 20, 240, 240).setCaption("X");
    leave.setFont(Font{"Lucida Console", 8.25, true, false});

    Control& list = add(ControlKind::Frame, optionsList);
    at(list, 0, 600, 1545, 1575).setBackColor(optionsGrey).setVisible(false);
    // The three entries form one control array named LblOptns1a, indexed 0 to 2; its handlers
    // receive that index as k.
    for (int k = 0; k < 3; ++k) {
        Control& entry = add(ControlKind::Label, option, k);
        entry.setContainer(&list);
        at(entry, 0, optionTops[k], 1575, 255).setCaption(optionCaptions[k]);
        entry.setFontBold(true).setAlignment(Alignment::Center);
    }
    // Gives the entries their resting look; the list stays hidden until the Options tab is
    // clicked.
    hideOptions();
    list.setVisible(false);

    // The three figure pictures, kept out of sight.
    Control& store = add(ControlKind::Frame, "Frame1");
    at(store, 0, 0, 2400, 900).setVisible(false);
    for (int k = 0; k < 3; ++k) {
        Control& holder = add(ControlKind::Picture, figureHolders[k]);
        holder.setContainer(&store);
        // Each holder loads the art picture named after it. The figure later copies its picture
        // from a holder rather than from the art.
        at(holder, 60 + 780.0 * k, 60, 750, 750).setPicture(pictureNamed(figureHolders[k]));
    }
}

void InstructionsWindow::wireHandlers() {
    for (int t = 0; t < 5; ++t) {
        Control& tab = control(tabs[t].name);
        tab.onMouseMove = [this, t](int, const MouseArgs&) { hoverTab(t); };
        // Only the options tab opens the list; each page tab passes its own index to PageTab.
        if (t == 0)
            tab.onClick = [this](int) { OptionsTab(); };
        else
            tab.onClick = [this, t](int) { PageTab(t); };
    }
    for (Control* entry : array(option)) {
        entry->onMouseMove = [this](int k, const MouseArgs&) { hoverOption(k); };
        entry->onClick = [this](int k) { OptionChosen(k); };
    }
    // Away from the tabs and the list.
    auto away = [this](int, const MouseArgs&) { resetTabs(); };
    // Moving over the band, the title or the logo resets the tabs and leaves the subtitle alone.
    for (const char* n : {band, "LblPeriodTtl", "LblLogoRDH"})
        control(n).onMouseMove = away;
    // Over the bare window the subtitle shows the ask text at 8 points; over the page it switches
    // to the faithful text at 10 points.
    onMouseMove = [this](const MouseArgs&) {
        resetTabs();
        setSubtitle(subtitleAsk, 8);
    };
    control(subtitle).onMouseMove = [this](int, const MouseArgs&) { setSubtitle(subtitleAsk, 8); };
    control(page).onMouseMove = [this](int, const MouseArgs&) {
        resetTabs();
        setSubtitle(subtitleFaithful, 10);
    };
    // "X" has no action: the options list is the only way out.
    control("CmdLeaveNow").onClick = [](int) {};
}

// ---- load, activation, unload -------------------------------------------------------------

void InstructionsWindow::loaded() {
    ProgramState& p = game_.state().program;
    p.instructionsOpen = true;
    Random& random = platform().screenRandom();
    // The draw, less one, picks both the first figure's holder and its timer interval, so the two
    // always match.
    const int first = random.Int(3);
    control(figure).setPicture(control(figureHolders[first - 1]).picture());
    Timer& t = timer("TimerGrndsitz");
    t.setInterval(figureIntervals[static_cast<std::size_t>(first - 1)]);
    t.start();
    Control& sq = control(square);
    // The square takes a random colour and the figure's exact rectangle, so the two line up from
    // the first tick on.
    sq.setBackColor(drawColour());
    sq.move(control(figure).left(), control(figure).top(), control(figure).width(), control(figure).height());
    sq.setVisible(true);
    // With a rink open, the menu is unloaded; without one, it is only hidden, and showMenu can
    // show it again later.
    if (p.rinkOpen && p.menuOpen)
        platform().unload(window_names::menu);
    else if (p.menuOpen)
        if (Window* menu = platform().find(window_names::menu)) menu->hide();
    control(page).setCaption(std::string(pageText));
    setSubtitle(subtitleAsk, 8);
}

void InstructionsWindow::activated() {
    // Puts the window back at its place and height but keeps its current width.
    move(windowLeft, windowTop, width(), windowHeight);
    Control& pg = control(page);
    pg.setTop(pageTop);
    // The subtitle is kept one subtitle height above the page's top, whatever that top is.
    control(subtitle).move(0, pg.top() - subtitleHeight);
    layBacking();
}

void InstructionsWindow::unloaded() {
    ProgramState& p = game_.state().program;
    p.instructionsOpen = false;
    // Everything is closing: nothing comes back.
    if (p.quittingAll || platform().ended()) return;
    // The menu comes back only when no card window is open and either no rink is open or its
    // period is over. Closing during a running period leaves the menu away.
    const bool cardWindowOpen = p.cardViewerOpen || p.cardDetailsOpen || p.cardTableOpen;
    if (!cardWindowOpen && (!p.rinkOpen || p.periodOver)) showMenu();
}

void InstructionsWindow::showMenu() {
    Window* menu = platform().find(window_names::menu);
    // Does nothing if the menu is already visible, and loads it first if it is not loaded at all.
    if (menu && menu->visible()) return;
    if (!menu) menu = &platform().load(window_names::menu);
    menu->show();
}

// ---- the figure ---------------------------------------------------------------------------

Colour InstructionsWindow::drawColour() {
    // Picks one of the ten figure colours; the draw runs from 1, hence the minus one.
    return figureColours[static_cast<std::size_t>(platform().screenRandom().Int(10) - 1)];
}

void InstructionsWindow::layBacking() {
    const Control& pg = control(page);
    control(backing).move(pg.left() + 20, pg.top() + 20, pg.width(), pg.height());
}

void InstructionsWindow::FigureTick() {
    // Back in place if the window was moved.
    if (top() != windowTop) move(windowLeft, windowTop);
    if (height() != windowHeight) move(left(), top(), width(), windowHeight);
    layBacking();
    // A new colour and a new figure.
    Control& fig = control(figure);
    Control& sq = control(square);
    // The figure and square are hidden while their picture, colour and rectangle change, then
    // shown together.
    fig.setVisible(false);
    sq.setVisible(false);
    Random& random = platform().screenRandom();
    sq.setBackColor(drawColour());
    // Any of the three figures may be drawn, including the one already showing.
    fig.setPicture(control(figureHolders[random.Int(3) - 1]).picture());
    // Its size and its place.
    const double side = figureSide(random.Int(35));
    const int spread = figureSpread(side);
    const int f = random.Int(spread);
    const int g = random.Int(spread);
    int large = 1;
    // large is drawn only for the two sides that figurePlace treats specially; for every other
    // side it stays 1.
    if (side == 7000) large = random.Int(3);
    else if (side == 7200) large = random.Int(2);
    const FigurePlace place = figurePlace(side, f, g, large);
    fig.move(place.left, place.top, side, side);
    sq.move(place.left, place.top, side, side);
    fig.setVisible(true);
    sq.setVisible(true);
}

void InstructionsWindow::showFigure(int n) {
    control(figure).setPicture(control(figureHolders[n - 1]).picture()).setVisible(true);
}

// ---- the tabs and the options list --------------------------------------------------------

void InstructionsWindow::hoverTab(int hovered) {
    // Marks the tabs as changed, so the next resetTabs repaints them.
    control(band).setTag(streakOn);
    for (int t = 0; t < 5; ++t) {
        Control& tab = control(tabs[t].name);
        tab.setForeColor(t == hovered ? colours::yellow : tabGrey);
        // Over a page tab the four page tabs read its word; over "Options" their own.
        if (t > 0) tab.setCaption(hovered > 0 ? tabs[hovered].caption : tabs[t].caption);
    }
}

void InstructionsWindow::resetTabs() {
    Control& streak = control(band);
    // Repaints only when hoverTab has left its mark, then clears the mark.
    if (streak.tag() == streakOn) {
        for (int t = 0; t < 5; ++t)
            control(tabs[t].name).setCaption(tabs[t].caption).setForeColor(tabGrey);
        streak.setTag("");
    }
    // Any mouse move that resets the tabs also closes an open options list.
    if (control(optionsList).visible()) hideOptions();
}

void InstructionsWindow::hideOptions() {
    control(optionsList).setVisible(false);
    // Every entry goes back to cyan text with no ground and no border.
    for (Control* entry : array(option)) {
        entry->setBackTransparent(true).setBorderStyle(0).setForeColor(optionCyan);
    }
}

void InstructionsWindow::hoverOption(int hovered) {
    for (Control* entry : array(option)) {
        // The hovered entry gets yellow text on red with a border. The others lose their ground
        // and border but keep their text colour until hideOptions resets it.
        if (entry->index() == hovered) {
            entry->setForeColor(colours::yellow).setBackColor(colours::red);
            entry->setBackTransparent(false).setBorderStyle(1);
        } else {
            entry->setBackTransparent(true).setBorderStyle(0);
        }
    }
}

void InstructionsWindow::setSubtitle(std::string_view text, double points) {
    control(subtitle).setCaption(std::string(text)).setFontSize(points);
}

void InstructionsWindow::PageTab(int n) {
    setCaption(pages[n].caption);
    // Only the first page tab changes the subtitle; the other tabs leave it as it was.
    if (n == 1) setSubtitle(subtitleFaithful, 10);
    setBackColor(windowBlue);
    // Every page tab puts back the same text; the tabs differ only in the window caption and the
    // figure.
    control(page).setCaption(std::string(pageText));
    showFigure(pages[n].figure);
    // The square reappears wherever the load or the last figure tick left it.
    control(square).setVisible(true);
}

void InstructionsWindow::OptionsTab() {
    control(optionsList).setVisible(true);
}

void InstructionsWindow::OptionChosen(int k) {
    hideOptions();
    const ProgramState& p = game_.state().program;
    auto open = [this](const char* name, bool alreadyOpen) {
        // Does nothing when the window is already open or the platform does not know the name; the
        // instructions still close afterwards.
        if (alreadyOpen || !platform().knowsWindow(name)) return;
        platform().load(name).show();
    };
    switch (k) {
    case 0:
        open(window_names::cardViewer, p.cardViewerOpen);
        break;
    case 1:
        open(window_names::cardTable, p.cardTableOpen);
        break;
    case 2:
        showMenu();
        break;
    default:
        // Any other index leaves the instructions open.
        return;
    }
    // Unloading runs unloaded(), which may try to show the menu. For option 2, showMenu has
    // already shown it, so that second call returns at once.
    platform().unload(*this);
}

} // namespace rondor

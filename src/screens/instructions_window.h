#pragma once
// FrmHlpRDHI, the instructions: the rules page of the game under five tabs,
// a coloured player figure drifting behind the text on `TimerGrndsitz`, and
// the options list ("Voir Cartes", "Table de Cartes", "MENUE"), the only way
// out: the "X" of the title bar does nothing.

#include "core/window_names.h"
#include "platform/window.h"

#include <array>
#include <string_view>

namespace rondor {

class Game;
class Random;

namespace instructions_tables {

// The figure's coloured square: ten colours, each as likely.
inline constexpr std::array<Colour, 10> figureColours{0x005AC1F4, 0x00B6ABB0, 0x0057B7F5, 0x00008000,
                                                      0x0000FF00, 0x000553F5, 0x001B88FF, 0x00ECEC00,
                                                      0x00FFB800, 0x00E4ABB0};
// The figure's timer by the first figure drawn (1..3).
inline constexpr std::array<int, 3> figureIntervals{8000, 9000, 10000};

// The page picture's rectangle and the window's place.
inline constexpr double pageLeft = 360, pageTop = 1000, pageSide = 7455;
inline constexpr double windowLeft = 1830, windowTop = 0, windowHeight = 8950;

inline constexpr std::string_view subtitleAsk =
    "Pas certain comment jouer au hockey? Vous apprendrez avec ces instructions simples!";
inline constexpr std::string_view subtitleFaithful =
    "Les instructions du Hockey sont réalistiquement fidèles au jeu actuel !";

// Where a figure of `side` twips lands, and which draws it takes.
struct FigurePlace {
    double left = 0, top = 0;
};
// The spread of positions for a side (800 to 7400 twips).
int figureSpread(double side);
// A figure's side from the draw c = 1..35: 200·c + 400, at least 800.
double figureSide(int c);
// Place of a figure of `side`: the draws f and g (1..spread) for a side
// under 7000; for 7000 and more `large` (1..3 for 7000, 1..2 for 7200)
// chooses the left and the top is the page's.
FigurePlace figurePlace(double side, int f, int g, int large);

// The page's text, as the page picture shows it.
extern const std::string_view pageText;

} // namespace instructions_tables

class InstructionsWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::instructions;

    InstructionsWindow(Platform& platform, Game& game);

    // ---- the player's commands ---------------------------------------------
    void PageTab(int page);   // 1 "Débuter", 2 "Pénalités", 3 "Jouer", 4 "Exemple"
    void OptionsTab();        // "Options": the list
    void OptionChosen(int k); // 0 "Voir Cartes", 1 "Table de Cartes", 2 "MENUE"

    // ---- its life ----------------------------------------------------------
    void FigureTick();

  private:
    void build();
    void wireHandlers();
    void loaded();
    void activated();
    void unloaded();

    void hoverTab(int tab); // 0 "Options", 1..4 the pages
    void hoverOption(int k);
    // The pointer left the tabs and the list (the window, the band, the title,
    // the logo or the page picture).
    void resetTabs();
    void hideOptions();
    void setSubtitle(std::string_view text, double points);
    void layBacking();
    void showFigure(int figure);
    Colour drawColour();
    // Shows the main menu: made visible if it is loaded, else loaded and shown.
    void showMenu();

    Game& game_;
};

} // namespace rondor

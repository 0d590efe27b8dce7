#pragma once
// MenuPage2, the main menu: the two team names, " PARTIE FRAÎCHE", the way
// back to a paused match or to the intermission, the ice, the card backs and
// the five game options, the about panel, the exit, and the hot spots on the
// face-off circles that lead to the reference windows.
//
// The menu's life on screen (the streak under the top items, the blinking
// " PARTIE FRAÎCHE", the circling skater, the rim light, the demonstration
// shot with its exit goal, the about panel's timer) lives in menu_show.cpp;
// the ice, card-back and option frames in menu_options.cpp.

#include "core/match_state.h"
#include "core/window_names.h"
#include "platform/window.h"

#include <array>
#include <string>
#include <string_view>

namespace rondor {

class Game;

namespace menu_tables {

// What the name box and the list say before anything is chosen.
inline constexpr std::string_view defaultNameText = "ÉQUIPE  JOUEUR";
inline constexpr std::string_view defaultListText = "ÉQUIPE ORDINATEUR";
// The player's name label before a name is given.
inline constexpr std::string_view unnamedLabel = "ÉQUIPEHUMAN";
inline constexpr std::string_view askName = "S.V.P. Entrez Votre Nom d'Équipe";
inline constexpr std::string_view nameTaken = "Ce Nom d`Équipe est Déjà Pris";
inline constexpr std::string_view askTeam = "Choisir Une Équipe pour Jouer Contre";
inline constexpr std::string_view version = "Version  1.07.09";

// The list, in French order.
inline constexpr std::array<std::string_view, 4> teamsInOrder{"Essoreurs", "Étourdis Infâme",
                                                              "Railleurs Rusé", "Vasks Jouteurs"};

// " PARTIE FRAÎCHE" blinks through these (&H00BBGGRR), never the same twice running.
inline constexpr std::array<Colour, 18> blinkColours{
    0x000080FF, 0x000553F5, 0x00FFFFC8, 0x0080FF80, 0x006CCDEA, 0x006969FE,
    0x009E9EFE, 0x0004CEFC, 0x00E9E9E9, 0x00E0910C, 0x00E9E765, 0x00FFFFFF,
    0x000000F5, 0x0000FF00, 0x0060FFFF, 0x000000FF, 0x0000FFFF, 0x00FF0000};
inline constexpr int blinkOnMs = 300;
inline constexpr int blinkOffMs = 1700;

// The about panel's backgrounds.
inline constexpr std::array<Colour, 15> aboutColours{
    0x00FFFFFF, 0x001B88FF, 0x00ECEC00, 0x00008000, 0x00B6ABB0, 0x00FF0000, 0x0000FF00, 0x000553F5,
    0x004DF7FE, 0x00FFB800, 0x00808080, 0x0057B7F5, 0x00E0E0E0, 0x00C0C0FF, 0x00FFFFC0};
inline constexpr int aboutMs = 3500;

// The ice colours of the sixteen swatches, and of the three pictured styles.
inline constexpr std::array<Colour, 16> swatchColours{
    0x00FFF7AA, 0x00FBECB9, 0x00FDF4D9, 0x00FCEDC0, 0x00FDF9C1, 0x00FCF49A, 0x00F1D6BE, 0x00FFEDD5,
    0x00FDE9CA, 0x00DFF4F9, 0x00FFE7D0, 0x00F4F8FF, 0x00C0C0C0, 0x00B5B5B5, 0x00D1E4F3, 0x00FEF9EB};
inline constexpr Colour agedIceColour = 0x00FCE9CC;
inline constexpr Colour waterIceColour = 0x00F7E6CA;
inline constexpr Colour plainIceColour = 0x00FBD27C;

// The five option rows: caption and the top of their answers.
struct OptionRow {
    std::string_view caption;
    double top;
    bool ProgramState::*setting;
};
inline constexpr std::array<OptionRow, 5> optionRows{{
    {"Vitesse de Jeu Rapide", 660, &ProgramState::fastGame},
    {"Rétrécire les Cartes Jouées", 1260, &ProgramState::shrinkPlayedCards},
    {"La Souris Détaille les Cartes", 1880, &ProgramState::cardDetailsOnHover},
    {"La Souris Détaille la Patinoire", 2520, &ProgramState::rinkDetailsOnHover},
    {"Joueurs sur Patinoire, détails", 3120, &ProgramState::playerDetailsOnRink},
}};
inline constexpr Colour chosenAnswer = 0x00FFFFFF;
inline constexpr Colour otherAnswer = 0x00808080;

// The six card backs, in the frame's order (back pictures 0..5).
inline constexpr std::array<std::string_view, 6> backCaptions{"STANDARD", "MIROIR",   "Lancer-Punition",
                                                              "ATTAQUER", "COMPTEUR", "ARBITRE"};

// What the name box says when the focus is about to leave it.
enum class NameVerdict { accepted, askName, taken };
NameVerdict judgeName(std::string_view typed);

} // namespace menu_tables

class MenuWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::menu;

    MenuWindow(Platform& platform, Game& game);

    // ---- public procedures -------------------------------------------------------
    // Hides the two name labels, shows the name box and the list, and puts the
    // focus in the name box.
    void ReopenNameFields();
    // The exit confirmation was cancelled back to the menu: everything the exit
    // took away comes back.
    void RestoreAfterExitCancel();
    // Three seconds after a refused name or team: the warning goes and both
    // fields come back in place.
    void WarningDelayOver();

    // ---- the commands, as the player gives them ------------------------------------
    void StartMatch();          // " PARTIE FRAÎCHE"
    void LeaveMenu();           // " Sortie Menue"
    void AskExit();             // "Sortie" and the exit goal's spot
    void ViewCards();           // " Voir Cartes"
    void HotSpot(int k);        // the face-off circles 1..4
    void ChooseIce(int choice); // 1 aged, 2 water, 3 plain, 4 sixteen more
    void ChooseSwatch(int k);   // 1..16
    void ChooseBack(int k);     // 1..6
    void ChooseOption(int row, bool yes);
    void OpenAbout();

    // ---- the show (menu_show.cpp) --------------------------------------------------
    void StreakTick();
    void BlinkTick();
    void SkaterTick();
    void RimLightTick();
    void DemoShotTick();
    void AboutOver();

  private:
    // Layout.
    void buildTitleAndIce();
    void buildNameFields();
    void buildCommands();
    void buildFrames(); // menu_options.cpp
    void buildShow();
    void wireHandlers();

    // Team names.
    void nameChanged();
    void validateName(bool& cancel);
    void listChosen();
    void validateList(bool& cancel);
    void refuseList();
    void startWarningDelay();
    // A click on any other command first validates the field the focus is in;
    // false when the name box refused to let go, and the command is not given.
    bool leaveFields();
    bool isTeam(std::string_view name) const;

    void activate();
    void openFrame(const char* frame);
    void closeFrames();
    void showOptionAnswers();
    void showSoundChoice();
    void showBackChoice();
    void showIceLook();
    void revealHidden(bool forGood);
    void hideUnrevealed();

    // The show.
    void hoverTopItem(int item);
    void stopStreak();
    void startBlink();
    void hoverCentre(HoveredCommand command, ButtonStyle style);
    void hideExitGoal();
    void showExitGoal(bool leftGoal);
    void startSkaterAndDemo();
    void stopSkaterAndDemo();

    Game& game_;
    bool filling_ = false;         // the menu fills its own fields: no handler reacts
    bool revealedForGood_ = false; // "Patinoire Choix" and "Dos de Cartes"
    int hoveredTop_ = 0;           // the top item under the streak, 0 for none
    bool blinkOn_ = false;
    int lastBlink_ = 0;
    int skaterSide_ = 0; // 0 top (going right), 1 right (down), 2 bottom (left), 3 left (up)
    int skaterStride_ = 1;
    bool rimRunning_ = false;
    double rimTravel_ = 0;
    bool shotRunning_ = false;
    bool shotLeft_ = false;
    double shotSpeed_ = 0;
    bool pointerOnNewGame_ = false;
};

} // namespace rondor

#pragma once
// FrmCRDlist, the card table: the 33 cards in three rows of eleven. A click on
// the box under a card shows, in the strip at the top, what may follow it: in
// the centre what the side that played it may play next, on the right what the
// other side must answer with, both as the match's own option tables give them.
// " GRAND FORMAT" shows the clicked card large in the card detail window, whose
// caption then blinks. "MENUE" and "SORTIE" close the table.

#include "core/show_state.h"
#include "core/window_names.h"
#include "platform/window.h"
#include "rules/next_options.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rondor {

class Game;

namespace card_table {

inline constexpr int positions = 33; // card-table position = kind - 1

// The tooltip of each choice box, by position: the card's name on the table.
inline constexpr std::array<std::string_view, positions> names{
    "Lancer du Revers", "Échappé", "Mise en Échec", "Dévier Comptes", "Rejeter en Zone Neutre",
    "Rejeter en Zone Offensive", "Mise au Jeu", "Frappe le Poteau", "Dégagement", "Interception",
    "Rater le Filet", "Passe Mal Dirigée", "Zone Neutre", "Zone Offensive", "Hors Jeu", "Hors de la Patinoire",
    "Passe", "Lancer de Punition", "Double Échec", "Coup de Coude", "Accrochage", "Obstruction", "Rudesse",
    "Trébucher", "Fin de Période", "Retour de Lancer", "Reprends Possession", "Arrêt", "Comptes",
    "Lancer Frappé", "Passe de Deux Zones", "Tour du Filet", "Lancer du Poignet"};

// What `LblText` says after a click on a box, by position.
inline constexpr std::array<std::string_view, positions> clickCaptions{
    "'Lancer du  Revers'   4-cartes-4",
    "'Échappé' 3-cartes-3",
    "'Mise en Échec' 12-cartes-12",
    "'Dévier Comptes' 5-cartes-5",
    "      'Rejeter en       Zone Neutre' 3-cartes-3",
    "      'Rejeter en       Zone Offensive' 3-cartes-3",
    "'Mise au Jeu' 18-cartes-18",
    "  'Frappe le    Poteau'    2-cartes-2",
    "'Dégagement' 3-cartes-3",
    "'Interception' 8-cartes-8",
    "'Rater le Filet' 2-cartes-2",
    "           'Passe         Mal Dirigée' 4-cartes-4",
    "'Zone Neutre' 3-cartes-3",
    "'Zone Offensive' 6-cartes-6",
    "  'Hors Jeu'  3-cartes-3",
    "'Hors Patinoire' 3-cartes-3",
    "   'Passe'  15-cartes-15",
    "'Lancer Punition' 1-card-1",
    "    Punition   'Double Échec' 1-card-1",
    "       Punition         'Coup de Coude'  1-carte-1",
    "    Punition    'Accrochage'   1-carte-1",
    " Punition 'Obstruction' 1-carte-1",
    "   Punition    'Rudesse' 1-carte-1",
    "    Punition     'Trébucher'    1-carte-1",
    "  'Période fin'    1-carte-1",
    " 'Retour de Lancer'   2-cartes-2",
    "'Reprends Possession' 10-cartes-10",
    "   'Arrêt'   2-cartes-2",
    "   'Comptes'  7-cartes-7",
    "'Lancer Frappé' 7-cartes-7",
    "       'Passe de       Deux Zones'    2-cartes-2",
    "'Tour du Filet' 2-cartes-2",
    "'Lancer du Poignet'  7-cartes-7",
};

inline constexpr std::string_view caption = "Liste des Cartes   Rondor";
inline constexpr std::string_view restingText =
    "\\,,  \\,,  \\,,  \\,,  \\,,                              ,,/  ,,/  ,,/  ,,/  ,,/ ";
inline constexpr std::string_view blankTitle = "     ";
// What the strip says of the six penalties on its left, and of the group in a list.
inline constexpr std::string_view penaltyName = "Punition";
inline constexpr int penaltyCopies = 6;
inline constexpr std::string_view penaltyGroup = "Carte PUNITION";
// The remarks after a card that is not offered in every situation.
inline constexpr std::array<std::string_view, 3> zoneRemarks{"z. off.", "z. déf.", "z. neutre"};
inline constexpr std::string_view dependsRemark = "selon le jeu";

// One line of a list in the strip: the cards it stands for (the six penalties
// share one line when they are offered alike) and its text.
struct ListLine {
    std::vector<int> cards;
    std::string text;
};
struct Description {
    std::string name;   // left column, large
    std::string copies; // under it, on its yellow patch
    // What a card that changes the course of play means, above its list: for
    // the side that played it (centre) and for the other side (right).
    std::string followUpNote, answerNote;
    std::vector<ListLine> followUps; // centre column
    std::vector<ListLine> answers;   // right column
};
// What the penalties and the period card mean, as the strip says it.
inline constexpr std::string_view penaltyFollowUpNote =
    "Contre votre équipe : deux tours au banc, puis une mise au jeu.\n"
    "Contre l'adversaire : une mise au jeu.";
inline constexpr std::string_view penaltyAnswerNote =
    "L'équipe punie passe deux tours, puis une mise au jeu.\n"
    "Obstruction, trébucher ou accrochage sur une échappée : lancer de punition.";
inline constexpr std::string_view periodFollowUpNote =
    "La période prend fin : les buts sont comptés.";
inline constexpr std::string_view periodAnswerNote =
    "Les cartes sont brassées de nouveau par un nouveau donneur ; tous reprennent par une mise au jeu en "
    "zone neutre.";
// The strip for a card-table position 0..32, from the option tables.
Description describe(int position);
// The lines of one list: a card's name, then in brackets the zones of the side
// to play where it is offered, unless everywhere, and "selon le jeu" where it is
// not offered in every situation of such a zone.
std::vector<ListLine> listLines(const std::vector<OfferedCard>& offered);
std::string joinLines(const std::vector<ListLine>& lines);
// A column of the strip: the card's meaning, if it has one, then its list.
std::string columnText(std::string_view note, const std::vector<ListLine>& lines);

} // namespace card_table

class CardTableWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::cardTable;

    CardTableWindow(Platform& platform, Game& game);

    // ---- public procedure -------------------------------------------------------------
    // The details window's caption goes blank; 700 ms later its card's name comes back.
    void BlinkCardTitle();

    // ---- what the player does -----------------------------------------------------------
    void ChooseCard(int i);  // a click on `ImgBxChoix(i)`
    void Clean();            // " Nettoyer" checked
    void LargeView(bool on); // " GRAND FORMAT" checked or unchecked
    void Contrast(bool on);  // "Contraste Oui / Non" checked or unchecked
    void Close(ExitOrigin way); // " MENUE" (cardTableMenu), " SORTIE" (cardTable)

    // ---- ticks ------------------------------------------------------------------------------
    void TitleTick(int title); // Timer1, Timer2
    void CursorTick();         // Timer3
    void ShowCardTitle();      // TimerBlink1, TimerBlink2

    // The card detail window's caption went back to its design (it closed):
    // the blinking stops with it.
    void StopBlinking();

  private:
    void build();
    void buildStrip(Control& frame);
    void wireHandlers();
    void restCommands();
    void showDescription(int i);
    void afterClose();
    // The details window's caption, as it stands, or as designed when it is not loaded.
    std::string detailsCaption() const;
    void setDetailsCaption(const std::string& text);

    Game& game_;
    std::string cardTitleText_;
    int cursorFrame_ = 1;
};

} // namespace rondor

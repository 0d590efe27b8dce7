#pragma once
// FormViewCrds, the card viewer: a slide show of the 33 kinds of card, one
// picture at a time under its French name. It moves on by itself every two
// seconds; the two step pictures go forward and back (and stop the show),
// "ARRÊT" stops it, "VISER" starts it again, and "S O R T I E" closes the
// window a moment later, bringing the menu back when nothing else stands
// over the program.

#include "cards/catalogue.h"
#include "core/match_state.h"
#include "core/window_names.h"
#include "platform/window.h"

#include <array>
#include <string_view>

namespace rondor {

class Game;

namespace card_viewer {

struct Slide {
    std::string_view code; // the kind shown
    std::string_view name; // the name above it
};

// The viewing order: the names in alphabetical order, with the six penalties
// after "Période". The names are the viewer's own (the penalty shot's keeps
// its two blanks).
inline constexpr std::array<Slide, kindCount> slides{{
    {"SVE", "A R R Ê T"},
    {"SCRS", "Comptes"},
    {"ICG", "Dégagement"},
    {"DS", "Dévier et Comptes"},
    {"BRK", "Échappé"},
    {"HP", "Frappe le Poteau"},
    {"OOR", "Hors Patinoire"},
    {"OS", "Hors - Jeu"},
    {"ITCP", "Interception"},
    {"WS", "Lancer du Poignet"},
    {"BS", "Lancer du Revers"},
    {"SLP", "Lancer Frappé"},
    {"PST", "Lancer  Punition"},
    {"FO", "Mise au Jeu"},
    {"CHK", "Mise en Échec"},
    {"PSS", "P A S S E"},
    {"TLP", "Passe de Deux Zones"},
    {"MP", "Passe Mal Dirigée"},
    {"PRD", "Période"},
    {"PTYHK", "Accrochage"},
    {"PTYELB", "Coup de Coude"},
    {"PTYCC", "Double-Échec"},
    {"PTYINT", "Obstruction"},
    {"PTYRGH", "Rudesse"},
    {"PTYTRP", "Trébucher"},
    {"MN", "Rater le Filet"},
    {"DNZ", "Rejeter Zone Neutre"},
    {"DOZ", "Rejeter Zone Offensive"},
    {"RCVR", "Reprends Possession"},
    {"RBD", "Retour de Lancer"},
    {"WA", "Tour du Filet"},
    {"NZ", "Zone Neutre"},
    {"OZ", "Zone Offensive"},
}};
inline constexpr int lastPosition = kindCount - 1;

// The kind shown at a position 0..32.
constexpr int kindAt(int position) {
    return kindOfCode(slides[static_cast<std::size_t>(position)].code);
}
// The name the viewer gives a kind 1..33; empty for anything else.
constexpr std::string_view nameOfKind(int kind) {
    for (const Slide& s : slides)
        if (kindOfCode(s.code) == kind && kind != 0) return s.name;
    return {};
}
constexpr int nextPosition(int position) {
    return position >= lastPosition ? 0 : position + 1;
}
constexpr int previousPosition(int position) {
    return position <= 0 ? lastPosition : position - 1;
}
// The four longest names take a smaller size.
constexpr double nameSize(int kind) {
    const std::string_view code = codeOfKind(kind);
    return code == "DNZ" || code == "DOZ" || code == "RCVR" || code == "TLP" ? 12 : 15;
}
// Whether the menu comes back as the viewer closes: nothing else of the
// program is open, or only a rink whose period is over.
constexpr bool menuComesBack(const ProgramState& p) {
    const bool otherReference = p.instructionsOpen || p.cardDetailsOpen || p.cardTableOpen;
    return !otherReference && (!p.rinkOpen || p.periodOver);
}

inline constexpr int firstShowMs = 500; // the first card, and again after "VISER"
inline constexpr int advanceMs = 2000;
inline constexpr int closeMs = 1500;

} // namespace card_viewer

class CardViewerWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::cardViewer;

    CardViewerWindow(Platform& platform, Game& game);

    // The common display step: the kind's picture and its name.
    void ShowViewerCard(int kind);
    void AutoAdvanceTick(); // Timer1
    void StepForward();     // ImagePrd1 "Recherche Avant --->"
    void StepBack();        // ImagePrd2 "<--- Recherche Arrière"
    void View();            // CmdView "VISER"
    void Stop();            // CmdStop "ARRÊT"
    void Quit();            // CmdQuit "S O R T I E"
    void CloseTick();       // Timer2

    int viewerIndex() const { return viewerIndex_; }

  private:
    Game& game_;
    int viewerIndex_ = 0;
};

} // namespace rondor

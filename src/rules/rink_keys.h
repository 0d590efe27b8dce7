#pragma once
// The rink's keys: the one table of what each key does during a match, with
// its French description. The rink's keyboard acts by it, `--help` and the
// instructions list it. Every key stands for a control a person could click;
// it does exactly what that click does, and nothing when the control is out
// of reach.

#include "core/rink_layout.h"
#include "platform/keys.h"

#include <array>
#include <string_view>

namespace rondor::rink_keys {

// What a key does with its control.
enum class Gesture {
    Choose,      // marks a card of the hand (the digits)
    PlayChosen,  // the double click that plays the marked card
    ThrowChosen, // the right click that asks to throw the marked card away
    Click,       // a click on the first of its controls a person can reach
};

struct Target {
    const char* control = nullptr;
    int index = -1;
};

struct KeyCommand {
    Key first;              // the key, or the first of a run of keys
    Key last;               // the last of the run (the same key for one)
    std::string_view label; // the key as the help writes it
    std::string_view what;  // what it does, in French
    Gesture gesture;
    std::array<Target, 2> targets{}; // for Click; the first one within reach is clicked
};

using namespace rink_controls;

inline constexpr std::array<KeyCommand, 12> commands{{
    {Key::Digit1, Key::Digit8, "1 à 8", "choisir une carte de la main (un cadre doré la marque)",
     Gesture::Choose},
    {Key::Return, Key::Return, "Entrée", "jouer la carte choisie (comme un double-clic)", Gesture::PlayChosen},
    {Key::J, Key::J, "J", "jeter la carte choisie (comme un clic droit)", Gesture::ThrowChosen},
    {Key::O, Key::O, "O", "répondre « OUI » à la question posée", Gesture::Click,
     {{{LblDiscardYs}, {LblPeriodCardYs}}}},
    {Key::N, Key::N, "N", "répondre « NON » à la question posée", Gesture::Click,
     {{{LblDiscardNo}, {LblPeriodCardNo}}}},
    {Key::E, Key::E, "E", "« Jouer Équipier »", Gesture::Click, {{{LblEndTurn}}}},
    {Key::C, Key::C, "C", "« CARTES NEUVES »", Gesture::Click, {{{LblNewCards}}}},
    {Key::P, Key::P, "P", "piger dans la Pile à Piges (comme un clic sur le paquet)", Gesture::Click,
     {{{imgPack}}}},
    {Key::B, Key::B, "B", "« Brasser » le paquet", Gesture::Click, {{{LblShuffle}}}},
    {Key::D, Key::D, "D", "distribuer (« RÉPARTIR CARTES »)", Gesture::Click, {{{lblPlayerDeal}}}},
    {Key::I, Key::I, "I", "un indice (comme un clic sur le logo)", Gesture::Click, {{{Rondor}}}},
    {Key::Escape, Key::Escape, "Échap", "le menu (pause), ou « JOUER Alors » pour reprendre", Gesture::Click,
     {{{FrameRsumes}, {ImgMenuezX2, 1}}}},
}};

// The command of a key, or nullptr.
constexpr const KeyCommand* commandFor(Key key) {
    for (const KeyCommand& c : commands)
        if (static_cast<int>(key) >= static_cast<int>(c.first) && static_cast<int>(key) <= static_cast<int>(c.last))
            return &c;
    return nullptr;
}

} // namespace rondor::rink_keys

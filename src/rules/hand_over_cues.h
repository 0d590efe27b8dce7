#pragma once
// The sound cue of each played card. Some cues are one of a few takes drawn at
// random; a check and a face-off let the crowd cheer or boo depending on
// whether the home team made the play. A cue marked "now" is played as soon as
// it is chosen; the others wait for the puck to move.

#include "platform/random.h"

#include <array>
#include <optional>
#include <string_view>

namespace rondor {

namespace card_cues {

// The crowd decides these takes: who made the play, and whose building it is.
enum class Crowd {
    None,
    Check,   // home team checks: roar; the visitors check: boo
    FaceOff, // the visitors face off: "ohh"; each home team its own chant
};

// One card's cue: with `draw` 0 the cue is `takes[0]`; otherwise Int(draw) is
// drawn and `takes[d]` is the cue, an empty take meaning the crowd decides.
struct CueRow {
    int card;
    int draw;
    std::array<std::string_view, 13> takes;
    Crowd crowd;
    bool playNow;
};

// Cards 29..35 (penalties and the period card) and 38 (a save) keep the cue
// already chosen, so they have no row.
// clang-format off
inline constexpr std::array<CueRow, 25> cueRows{{
    {11, 0, {"VskBS.wav"}, Crowd::None, false},
    {12, 0, {"VskBRK.wav"}, Crowd::None, false},
    {13, 8, {"", "", "", "", "", "", "", "VskCHKCrowdX.wav", "VskCHKCrowdX.wav"}, Crowd::Check, false},
    {14, 8, {"", "VskSCRS.wav", "VskDS.wav", "VskSCRS.wav", "VskSCRS.wav", "VskDS.wav", "VskDS.wav", "VskDS.wav",
             "VskSCRS.wav"}, Crowd::None, true},
    {15, 0, {"VskDNZ.wav"}, Crowd::None, false},
    {16, 0, {"VskDOZ.wav"}, Crowd::None, false},
    {17, 12, {"", "", "", "", "VskFO2Crwd.wav", "VskFO2Crwd.wav", "VskFO3Crwd.wav", "VskFO4Crwd.wav",
              "VskFO3Crwd.wav", "VskFO3Crwd.wav", "VskFO4Crwd.wav", "VskFO4Crwd.wav", "VskFO2Crwd.wav"},
     Crowd::FaceOff, true},
    {18, 0, {"VskHP.wav"}, Crowd::None, false},
    {19, 0, {"VskICG.wav"}, Crowd::None, false},
    {20, 0, {"VskITCP.wav"}, Crowd::None, false},
    {21, 0, {"VskMN.wav"}, Crowd::None, false},
    {22, 0, {"VskMP.wav"}, Crowd::None, false},
    {23, 8, {"", "VskNZ1.wav", "VskNZOZ.wav", "VskNZ1.wav", "VskNZOZ.wav", "VskNZ1.wav", "VskNZOZ.wav",
             "VskNZOZ.wav", "VskNZ1.wav"}, Crowd::None, false},
    {24, 9, {"", "VskOZ2.wav", "VskOZ1.wav", "VskOZ1.wav", "VskOZ2.wav", "VskNZOZ.wav", "VskNZOZ.wav",
             "VskOZ2.wav", "VskOZ1.wav", "VskNZOZ.wav"}, Crowd::None, false},
    {25, 0, {"VskOS.wav"}, Crowd::None, false},
    {26, 9, {"", "VskOOR1.wav", "VskOOR2.wav", "VskOOR1.wav", "VskOOR3.wav", "VskOOR2.wav", "VskOOR3.wav",
             "VskOOR2.wav", "VskOOR1.wav", "VskOOR3.wav"}, Crowd::None, false},
    {27, 6, {"", "VskSPass2.wav", "VskSPass2.wav", "VskSPass1.wav", "VskSPass2.wav", "VskSPass1.wav",
             "VskSPass1.wav"}, Crowd::None, false},
    {28, 0, {"VskPSTxxx.wav"}, Crowd::None, true},
    {36, 0, {"VskRBD.wav"}, Crowd::None, false},
    {37, 0, {"VskRCVR.wav"}, Crowd::None, false},
    {39, 6, {"", "VskDS.wav", "VskSCRS.wav", "VskSCRS.wav", "VskDS.wav", "VskSCRS.wav", "VskDS.wav"},
     Crowd::None, true},
    {40, 8, {"", "VskSLP2.wav", "VskSLP1.wav", "VskSLP1.wav", "VskSLP2.wav", "VskSLP2.wav", "VskSLP1.wav",
             "VskSLP2.wav", "VskSLP1.wav"}, Crowd::None, false},
    {41, 0, {"VskTLP.wav"}, Crowd::None, false},
    {42, 0, {"VskWA.wav"}, Crowd::None, true},
    {43, 8, {"", "VskWS1.wav", "VskWS2.wav", "VskWS1.wav", "VskWS1.wav", "VskWS2.wav", "VskWS2.wav", "VskWS2.wav",
             "VskWS1.wav"}, Crowd::None, false},
}};
// clang-format on

} // namespace card_cues

// Who is on the ice for the crowd's takes.
struct CueCrowd {
    bool playerPlayed = true; // the player's team made the play (else the computer's)
    bool playerHome = false;  // the player's team is the home team
    bool computerHome = false;
};

struct CardCue {
    std::string_view cue;
    bool playNow = false;
};

// The cue of a played card; nothing for the cards that keep the cue already
// chosen (penalties, the period card, a save). Draws only for cards with takes.
std::optional<CardCue> chooseCardCue(int card, const CueCrowd& crowd, Random& random);

} // namespace rondor

#pragma once
// The sound cue of each played card. Some cues are one of a few takes drawn at
// random; a check and a face-off let the crowd cheer or boo depending on
// whether the home team made the play. A cue marked "now" is played as soon as
// it is chosen; the others wait for the puck to move.

#include "platform/cue_names.h"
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
    {11, 0, {cues::VskBS}, Crowd::None, false},
    {12, 0, {cues::VskBRK}, Crowd::None, false},
    {13, 8, {"", "", "", "", "", "", "", cues::VskCHKCrowdX, cues::VskCHKCrowdX}, Crowd::Check, false},
    {14, 8, {"", cues::VskSCRS, cues::VskDS, cues::VskSCRS, cues::VskSCRS, cues::VskDS, cues::VskDS, cues::VskDS,
             cues::VskSCRS}, Crowd::None, true},
    {15, 0, {cues::VskDNZ}, Crowd::None, false},
    {16, 0, {cues::VskDOZ}, Crowd::None, false},
    {17, 12, {"", "", "", "", cues::VskFO2Crwd, cues::VskFO2Crwd, cues::VskFO3Crwd, cues::VskFO4Crwd,
              cues::VskFO3Crwd, cues::VskFO3Crwd, cues::VskFO4Crwd, cues::VskFO4Crwd, cues::VskFO2Crwd},
     Crowd::FaceOff, true},
    {18, 0, {cues::VskHP}, Crowd::None, false},
    {19, 0, {cues::VskICG}, Crowd::None, false},
    {20, 0, {cues::VskITCP}, Crowd::None, false},
    {21, 0, {cues::VskMN}, Crowd::None, false},
    {22, 0, {cues::VskMP}, Crowd::None, false},
    {23, 8, {"", cues::VskNZ1, cues::VskNZOZ, cues::VskNZ1, cues::VskNZOZ, cues::VskNZ1, cues::VskNZOZ,
             cues::VskNZOZ, cues::VskNZ1}, Crowd::None, false},
    {24, 9, {"", cues::VskOZ2, cues::VskOZ1, cues::VskOZ1, cues::VskOZ2, cues::VskNZOZ, cues::VskNZOZ,
             cues::VskOZ2, cues::VskOZ1, cues::VskNZOZ}, Crowd::None, false},
    {25, 0, {cues::VskOS}, Crowd::None, false},
    {26, 9, {"", cues::VskOOR1, cues::VskOOR2, cues::VskOOR1, cues::VskOOR3, cues::VskOOR2, cues::VskOOR3,
             cues::VskOOR2, cues::VskOOR1, cues::VskOOR3}, Crowd::None, false},
    {27, 6, {"", cues::VskSPass2, cues::VskSPass2, cues::VskSPass1, cues::VskSPass2, cues::VskSPass1,
             cues::VskSPass1}, Crowd::None, false},
    {28, 0, {cues::VskPSTxxx}, Crowd::None, true},
    {36, 0, {cues::VskRBD}, Crowd::None, false},
    {37, 0, {cues::VskRCVR}, Crowd::None, false},
    {39, 6, {"", cues::VskDS, cues::VskSCRS, cues::VskSCRS, cues::VskDS, cues::VskSCRS, cues::VskDS},
     Crowd::None, true},
    {40, 8, {"", cues::VskSLP2, cues::VskSLP1, cues::VskSLP1, cues::VskSLP2, cues::VskSLP2, cues::VskSLP1,
             cues::VskSLP2, cues::VskSLP1}, Crowd::None, false},
    {41, 0, {cues::VskTLP}, Crowd::None, false},
    {42, 0, {cues::VskWA}, Crowd::None, true},
    {43, 8, {"", cues::VskWS1, cues::VskWS2, cues::VskWS1, cues::VskWS1, cues::VskWS2, cues::VskWS2, cues::VskWS2,
             cues::VskWS1}, Crowd::None, false},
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

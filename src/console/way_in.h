#pragma once
// The way into the first match as a person takes it: the start window's
// agreement and play button, the main menu's name box, team list and
// " PARTIE FRAÎCHE". Scripts and tests that are about the match take it in one
// step; it clicks, types and picks only what a person could, and waits on the
// virtual clock for each window to come.

#include "platform/scheduler.h"

#include <string>

namespace rondor {

class Game;

struct WayIn {
    // Typed in the name box; empty types the name the program holds now
    // ("JOUEUR VOX" until a script sets another), without its padding.
    std::string playerTeam;
    std::string computerTeam = "Essoreurs"; // picked in the team list
};

// From the start window (the program started) to the click on
// " PARTIE FRAÎCHE": the warm-up countdown has just loaded and the rink comes
// up with it. Returns an empty text, or what stood in the way.
std::string enterFirstMatch(Game& game, VirtualScheduler& clock, const WayIn& way = {});

} // namespace rondor

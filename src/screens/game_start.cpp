#include "screens/game.h"

#include "core/lifecycle.h"
#include "screens/intermission_window.h"

namespace rondor {

// The program starts. Until the start window and the menu exist, the program
// does what they would do on the way to the first match: the intermission
// window (the store of shared pictures) is loaded hidden, the period number
// starts at 0, the default player's team meets the first computer team, and
// the match starts as " PARTIE FRAÎCHE" starts it: the warm-up countdown
// loads the rink, and the rink comes up with the period reset.
void Game::start() {
    ProgramState& p = state_.program;
    platform_.load(IntermissionWindow::windowName);
    p.periodNumber = 0;
    if (p.computerTeamName.empty()) p.computerTeamName = tokens::computerTeams[0];
    Lifecycle::StartFreshMatch(platform_, state_);
}

} // namespace rondor

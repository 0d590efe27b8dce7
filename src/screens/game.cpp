#include "screens/game.h"

#include "screens/rink_window.h"
#include "screens/window_registry.h"

#include <stdexcept>

namespace rondor {

Game::Game(Platform& platform)
    : platform_(platform), calendar_(platform.scheduler()), records_(memoryStore_, calendar_), recordHost_(*this) {
    registerGameWindows(*this);
}

RinkWindow* Game::rink() const {
    return dynamic_cast<RinkWindow*>(platform_.find(RinkWindow::windowName));
}

bool Game::callProcedure(const std::string& name) {
    RinkWindow* r = rink();
    if (!r) return false;
    const auto* fn = r->procedure(name);
    if (!fn) return false;
    (*fn)();
    platform_.afterDispatch();
    return true;
}

void Game::startOver(std::uint64_t seed) {
    // The unload handlers see the program going: none brings a window back.
    state_.program.quittingAll = true;
    // A window's unload may load another: each goes in turn, within reason.
    for (int guard = 0; !platform_.loadedWindows().empty(); ++guard) {
        if (guard > 1000) throw std::logic_error("the windows keep loading one another as they go");
        platform_.unload(*platform_.loadedWindows().back());
        platform_.afterDispatch(); // the windows that went are destroyed now
    }
    state_ = MatchState{};
    platform_.reseed(seed);
}

} // namespace rondor

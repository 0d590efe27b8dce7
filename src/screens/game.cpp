#include "screens/game.h"

#include "screens/rink_window.h"
#include "screens/window_registry.h"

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

} // namespace rondor

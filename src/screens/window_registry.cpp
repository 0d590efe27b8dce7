#include "screens/window_registry.h"

#include "screens/countdown_window.h"
#include "screens/exit_window.h"
#include "screens/game.h"
#include "screens/intermission_window.h"
#include "screens/menu_window.h"
#include "screens/rink_window.h"
#include "screens/start_window.h"

#include <memory>

namespace rondor {

void registerGameWindows(Game& game) {
    Platform& p = game.platform();
    p.registerWindow(StartWindow::windowName,
                     [&game](Platform& pl) { return std::make_unique<StartWindow>(pl, game); });
    p.registerWindow(RinkWindow::windowName,
                     [&game](Platform& pl) { return std::make_unique<RinkWindow>(pl, game); });
    p.registerWindow(CountdownWindow::windowName,
                     [&game](Platform& pl) { return std::make_unique<CountdownWindow>(pl, game); });
    p.registerWindow(IntermissionWindow::windowName,
                     [&game](Platform& pl) { return std::make_unique<IntermissionWindow>(pl, game); });
    p.registerWindow(ExitWindow::windowName,
                     [&game](Platform& pl) { return std::make_unique<ExitWindow>(pl, game); });
    p.registerWindow(MenuWindow::windowName, [&game](Platform& pl) { return std::make_unique<MenuWindow>(pl, game); });
}

} // namespace rondor

/*
 * Ties each of the game's window classes to its own static windowName on the platform, with a
 * factory lambda that builds that window from the Platform handed to it. Most factories also
 * capture the Game and pass it to the window's constructor. No window is constructed here; each
 * one is made only when the platform calls its factory.
 */
#include "screens/window_registry.h"

#include "screens/bilan_window.h"
#include "screens/card_details_window.h"
#include "screens/card_table_window.h"
#include "screens/card_viewer_window.h"
#include "screens/countdown_window.h"
#include "screens/exit_window.h"
#include "screens/game.h"
#include "screens/instructions_window.h"
#include "screens/intermission_window.h"
#include "screens/menu_window.h"
#include "screens/page_windows.h"
#include "screens/picture_holders.h"
#include "screens/rink_window.h"
#include "screens/start_window.h"

#include <memory>

namespace rondor {

// The lambdas capture game by reference, not by copy, so game must outlive every later call of
// these factories.
void registerGameWindows(Game& game) {
    Platform& p = game.platform();
    // The factory takes the Platform as its parameter rather than capturing p, so the window is
    // built on whatever platform the caller passes at that moment.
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
    p.registerWindow(InstructionsWindow::windowName, [&game](Platform& pl) { return std::make_unique<InstructionsWindow>(pl, game); });
    // No game is captured for HtmlInstructionsWindow or HtmlCardListWindow: their constructors
    // take the platform alone.
    p.registerWindow(HtmlInstructionsWindow::windowName, [](Platform& pl) { return std::make_unique<HtmlInstructionsWindow>(pl); });
    p.registerWindow(HtmlCardListWindow::windowName, [](Platform& pl) { return std::make_unique<HtmlCardListWindow>(pl); });
    p.registerWindow(CardTableWindow::windowName, [&game](Platform& pl) { return std::make_unique<CardTableWindow>(pl, game); });
    p.registerWindow(CardDetailsWindow::windowName, [&game](Platform& pl) { return std::make_unique<CardDetailsWindow>(pl, game); });
    p.registerWindow(MenuWindow::windowName, [&game](Platform& pl) { return std::make_unique<MenuWindow>(pl, game); });
    p.registerWindow(CardViewerWindow::windowName, [&game](Platform& pl) { return std::make_unique<CardViewerWindow>(pl, game); });
    p.registerWindow(SpotPicturesWindow::windowName, [&game](Platform& pl) { return std::make_unique<SpotPicturesWindow>(pl, game); });
    p.registerWindow(AgedIcePicturesWindow::windowName, [&game](Platform& pl) { return std::make_unique<AgedIcePicturesWindow>(pl, game); });
    p.registerWindow(ColouredIcePicturesWindow::windowName, [&game](Platform& pl) { return std::make_unique<ColouredIcePicturesWindow>(pl, game); });
    p.registerWindow(BilanWindow::windowName, [&game](Platform& pl) { return std::make_unique<BilanWindow>(pl, game); });
    p.registerWindow(NoticeWindow::windowName, [&game](Platform& pl) { return std::make_unique<NoticeWindow>(pl, game); });
}

} // namespace rondor

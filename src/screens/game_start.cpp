#include "screens/game.h"

#include "core/window_names.h"
#include "platform/cue_names.h"
#include "screens/intermission_window.h"
#include "screens/menu_window.h"
#include "screens/rink_window.h"
#include "screens/start_window.h"

namespace rondor {

// The program starts on its start window; the way to a match goes through the
// agreement, the main menu and " PARTIE FRAÎCHE" as a person takes it.
// A second copy never opens the record: only the first one writes it.
void Game::start() {
    journal_->programStarting();
    if (!platform_.anotherCopyRunning) records_.open();
    platform_.load(StartWindow::windowName).show();
}

bool Game::askToLeave() {
    Platform& p = platform_;
    if (p.ended()) return true;
    // The question is already there: it comes in front.
    if (Window* exit = p.find(window_names::exitConfirmation); exit && exit->visible()) {
        p.bringToFront(*exit);
        return false;
    }
    // A match under way pauses first, as its menu strip does, when a person
    // could click that strip now.
    if (RinkWindow* r = rink(); r && r->visible() && !state_.program.periodOver) {
        if (Control* strip = r->find("ImgMenuezX2", 1); strip && p.click(*strip) == InputResult::Delivered)
            p.afterDispatch();
    }
    if (auto* menu = dynamic_cast<MenuWindow*>(p.find(window_names::menu));
        menu && menu->visible() && menu->enabled()) {
        menu->AskExit();
        p.afterDispatch();
        return false;
    }
    if (auto* intermission = dynamic_cast<IntermissionWindow*>(p.find(window_names::intermission));
        intermission && intermission->visible()) {
        intermission->Leave();
        p.afterDispatch();
        return false;
    }
    // A match that cannot pause now (its show is under way): the question
    // comes over the rink, and "Annuler" leaves the match to go on.
    if (RinkWindow* r = rink(); r && r->visible()) {
        state_.program.exitOrigin = ExitOrigin::rink;
        Window& exit = p.load(window_names::exitConfirmation);
        exit.move(exit.left(), 3040);
        exit.show();
        p.bringToFront(exit);
        p.playCue(cues::VskFrmz);
        p.afterDispatch();
        return false;
    }
    return true;
}

} // namespace rondor

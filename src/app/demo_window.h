#pragma once
// DemoForm: a window that shows every kind of control the skin draws, until
// the game's own windows take over. Labels with accents in the game's fonts,
// card pictures, shapes and lines, a button that plays a cue, a text box, a
// combo box of the four teams, a list, check and option boxes in a frame, and
// a puck that skates on a timer. Plain model code: it runs headless too.

#include "core/window_names.h"
#include "platform/cue_names.h"
#include "platform/window.h"

namespace rondor {

class Platform;

class DemoWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::demo;
    static constexpr const char* soundCue = cues::VskSCRS.data();

    explicit DemoWindow(Platform& platform);

    int cardClicks() const { return cardClicks_; }
    int nameChanges() const { return nameChanges_; }

  private:
    void build();
    void movePuck();

    int cardClicks_ = 0;
    int nameChanges_ = 0;
    double puckStep_ = 90;
};

void registerDemoWindow(Platform& platform);

} // namespace rondor

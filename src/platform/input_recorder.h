#pragma once
// What a person does, as the platform gives it to the game: one call per input
// that reached the game, made just before its handlers run and after the
// game's clock was caught up (the recorder reads `scheduler().now()` then).
// Input the game gives itself from inside a handler or a tick (a question
// that pauses the match by clicking its strip) is not a person's and is not
// told. The program sets one recorder, for the whole run (`rondor --record`).

#include "platform/keys.h"

#include <string>

namespace rondor {

class Control;
class Window;

// The pointer's four events in window twips, as the skin gives them.
enum class PointerEvent { Down, Move, Up, DoubleClick };

class InputRecorder {
  public:
    virtual ~InputRecorder() = default;
    virtual void pointer(PointerEvent event, const Window& w, double x, double y, int button, int shift) = 0;
    // The console's pointer events on one control, in the control's twips.
    virtual void controlPointer(PointerEvent event, const Control& c, double x, double y, int button) = 0;
    virtual void click(const Control& c, int button) = 0;
    virtual void doubleClick(const Control& c) = 0;
    virtual void typeText(const Control& c, const std::string& text) = 0;
    virtual void pickItem(const Control& c, int index) = 0;
    virtual void focus(const Control& c) = 0;
    virtual void closeBox(const Window& w) = 0;
    virtual void keyPress(const Window& w, Key key, int shift) = 0;
    // The program's own close box (the desktop's, round the whole stage).
    virtual void programClose() = 0;
};

} // namespace rondor

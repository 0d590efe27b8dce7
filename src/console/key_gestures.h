#pragma once
// The bot's gestures by keyboard: on the rink, every click, double click and
// right click the bot makes becomes the keys of the rink's key table
// (rules/rink_keys.h) that do the same (a card's double click is its digit
// then Entrée, its right click its digit then J); the keys go to the window
// through `send`, the platform's key input in the console, key events on the
// stage in the skin's tests. Gestures on the other windows (the start window,
// the menu, the intermission) and typing go to `others`.

#include "console/autoplay.h"
#include "platform/keys.h"

#include <functional>
#include <vector>

namespace rondor {

class KeyGestures final : public Gestures {
  public:
    // Presses one key on a window; true when the window took it.
    using Send = std::function<bool(Window&, Key)>;
    KeyGestures(Platform& platform, Gestures& others, Send send);
    // The platform's own key input.
    KeyGestures(Platform& platform, Gestures& others);

    bool click(Control& control, int button = 1) override;
    bool doubleClick(Control& control) override;
    bool type(Control& control, const std::string& text) override;
    bool pick(Control& control, int index) override;

    // The keys that do what this gesture on a rink control does; empty when
    // no key does it.
    static std::vector<Key> keysFor(const Control& control, int button, bool twice);

    // Keys pressed, and gestures on the rink no key could make (given to
    // `others` instead).
    int keysPressed = 0;
    int rinkGesturesWithoutKey = 0;

  private:
    bool press(Control& control, int button, bool twice);

    Platform& platform_;
    Gestures& others_;
    Send send_;
};

} // namespace rondor

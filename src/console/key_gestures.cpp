/*
 * Turns mouse gestures on the rink window into the keyboard shortcuts that do the same thing, and
 * passes every other gesture on to another Gestures. keysFor looks up the control and the gesture
 * in rink_keys::commands. press sends the keys it finds through send_, after the same reachability
 * check a click would get, and counts the keys pressed and the rink gestures that had no key.
 * Typing and picking go straight to the other Gestures.
 */
#include "console/key_gestures.h"

#include "core/rink_layout.h"
#include "core/window_names.h"
#include "rules/rink_keys.h"

namespace rondor {

using rink_keys::Gesture;

KeyGestures::KeyGestures(Platform& platform, Gestures& others, Send send)
    : platform_(platform), others_(others), send_(std::move(send)) {}

// By default a key counts as sent only when the platform reports it Delivered.
KeyGestures::KeyGestures(Platform& platform, Gestures& others)
    : KeyGestures(platform, others, [&platform](Window& w, Key k) {
          return platform.keyPress(w, k) == InputResult::Delivered;
      }) {}

std::vector<Key> KeyGestures::keysFor(const Control& control, int button, bool twice) {
    if (control.window().name() != window_names::rink) return {};
    // Cards 1 to 8 are played with their digit key and then the command's first key: a double
    // click matches PlayChosen, a single click with button 2 matches ThrowChosen; e.g. a double
    // click on card 3 gives the digit 3, then the PlayChosen key.
    if (control.name() == rink_controls::imgIPyrCard && control.index() >= 1 && control.index() <= 8) {
        const Key chosen = digitKey(control.index());
        for (const rink_keys::KeyCommand& c : rink_keys::commands) {
            const bool fits = twice ? c.gesture == Gesture::PlayChosen
                                    : button == 2 && c.gesture == Gesture::ThrowChosen;
            if (fits) return {chosen, c.first};
        }
        return {};
    }
    // Other rink controls map only a single click with button 1, matched against each Click
    // command's targets by name and index.
    if (twice || button != 1) return {};
    for (const rink_keys::KeyCommand& c : rink_keys::commands) {
        if (c.gesture != Gesture::Click) continue;
        for (const rink_keys::Target& t : c.targets)
            if (t.control && control.name() == t.control && control.index() == t.index) return {c.first};
    }
    return {};
}

bool KeyGestures::press(Control& control, int button, bool twice) {
    const std::vector<Key> keys = keysFor(control, button, twice);
    if (keys.empty()) {
        // Only gestures on the rink with no key are counted.
        if (control.window().name() == window_names::rink) ++rinkGesturesWithoutKey;
        return twice ? others_.doubleClick(control) : others_.click(control, button);
    }
    // As the click would be refused, so is the key: nothing is pressed.
    if (platform_.reachable(control) != InputResult::Delivered) return false;
    for (const Key k : keys) {
        // The press stops at the first key that is not delivered; the keys before it have already
        // been pressed and counted.
        if (!send_(control.window(), k)) return false;
        ++keysPressed;
    }
    return true;
}

bool KeyGestures::click(Control& control, int button) {
    return press(control, button, false);
}

bool KeyGestures::doubleClick(Control& control) {
    return press(control, 1, true);
}

bool KeyGestures::type(Control& control, const std::string& text) {
    return others_.type(control, text);
}

bool KeyGestures::pick(Control& control, int index) {
    return others_.pick(control, index);
}

} // namespace rondor

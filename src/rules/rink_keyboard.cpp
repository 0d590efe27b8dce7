/*
 * Turns a key press on the rink into what a click on its control would do. It looks the key up in
 * the key table and acts through the platform, so a key reaches only what the pointer could. A
 * digit marks one hand card and keeps its slot in chosen_. Enter or J then double-clicks or
 * right-clicks that card, and other keys click the first reachable control of their entry.
 */
#include "rules/rink_keyboard.h"

#include "core/rink_layout.h"
#include "rules/rink_keys.h"

namespace rondor {

using namespace rink_controls;
using rink_keys::Gesture;

RinkKeyboard::RinkKeyboard(RinkContext& ctx) : ctx_(ctx) {}

void RinkKeyboard::build() {
    ctx_.window.onKeyPress = [this](Key key, int shift) { KeyPress(key, shift); };
}

// Leaves the focus mark on at most one of the eight hand cards; slot 0 clears them all.
void RinkKeyboard::choose(int slot) {
    for (int k = 1; k <= 8; ++k)
        ctx_.c(imgIPyrCard, k).setFocusMark(k == slot);
    chosen_ = slot;
}

// The chosen card, while a person could still click it.
Control* RinkKeyboard::chosenCard() const {
    if (chosen_ == 0) return nullptr;
    Control& card = ctx_.c(imgIPyrCard, chosen_);
    return ctx_.platform.reachable(card) == InputResult::Delivered ? &card : nullptr;
}

void RinkKeyboard::KeyPress(Key key, int /*shift*/) {
    const rink_keys::KeyCommand* command = rink_keys::commandFor(key);
    if (!command) return;
    Platform& platform = ctx_.platform;
    switch (command->gesture) {
    case Gesture::Choose: {
        const int slot = digitOf(key);
        // A digit for a card out of reach keeps the earlier choice as it was.
        if (platform.reachable(ctx_.c(imgIPyrCard, slot)) == InputResult::Delivered) choose(slot);
        return;
    }
    case Gesture::PlayChosen:
    case Gesture::ThrowChosen: {
        Control* card = chosenCard();
        if (!card) return;
        // The card leaves the hand, or the question about it opens: the next
        // card is chosen afresh.
        choose(0);
        if (command->gesture == Gesture::PlayChosen)
            platform.doubleClick(*card);
        else
            platform.click(*card, 2);
        return;
    }
    case Gesture::Click:
        for (const rink_keys::Target& t : command->targets) {
            // A target with no control ends the list.
            if (!t.control) break;
            Control& c = ctx_.c(t.control, t.index);
            if (platform.reachable(c) != InputResult::Delivered) continue;
            platform.click(c);
            return;
        }
        return;
    }
}

} // namespace rondor

#pragma once
// Small helpers the menu's files share to lay out and retype their controls.

#include "platform/control.h"

#include <string>
#include <string_view>

namespace rondor::menu_controls {

inline Control& at(Control& c, double left, double top, double width, double height) {
    c.move(left, top, width, height);
    return c;
}

inline Control& transparentLabel(Control& c, std::string caption, Colour fore) {
    c.setCaption(std::move(caption)).setForeColor(fore).setBackTransparent(true);
    return c;
}

// The first `n` letters (code points) of a UTF-8 text.
inline std::string firstLetters(std::string_view text, std::size_t n) {
    std::size_t i = 0, letters = 0;
    while (i < text.size() && letters < n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
        ++letters;
    }
    return std::string(text.substr(0, i));
}

} // namespace rondor::menu_controls

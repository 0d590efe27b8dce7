#pragma once
// The game names the fonts of the machine it was drawn on. Debian has none of
// them, and fontconfig quietly maps every one to the same plain face (a
// monospace console font becomes proportional, a heavy poster face becomes a
// regular weight). So the skin keeps its own table from each name to an
// installable free face of the same character, and asks for that face by name.

#include "platform/control.h"

#include <QFont>
#include <QString>

#include <string_view>

namespace rondor::qt {

struct FontChoice {
    const char* family;
    bool forceBold = false; // poster faces: only their bold cut has the weight
};

// The face the skin draws a game font name with (case-insensitive; anything
// the table does not know reads as the plain sans).
FontChoice fontChoiceFor(std::string_view gameName);

// The game's font at a pixel size (in whatever unit the caller paints in).
QFont skinFont(const Font& f, int pixelSize);

} // namespace rondor::qt

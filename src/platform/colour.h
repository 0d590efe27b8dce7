#pragma once
#include <cstdint>
#include <string>

namespace rondor {

// Colours are kept as the game writes them: &H00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

namespace colours {
inline constexpr Colour black = 0x000000;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour red = 0x0000FF;
inline constexpr Colour green = 0x00FF00;
inline constexpr Colour blue = 0xFF0000;
inline constexpr Colour yellow = 0x00FFFF;
inline constexpr Colour buttonFace = 0xC0C0C0;
} // namespace colours

// How light a colour looks, 0 (black) to 1 (white): the sRGB channels made
// linear and weighed as the eye weighs them.
double relativeLuminance(Colour c);
// How well a text of one colour reads on the other: 1 (the same) to 21 (black
// and white). Every text the game shows reaches textContrast on what lies
// behind it.
double contrastRatio(Colour a, Colour b);
inline constexpr double textContrast = 4.5;

// "&H00BBGGRR&", as the console prints colours.
std::string formatColour(Colour c);
// Accepts "&H00BBGGRR&", "&HBBGGRR", "0x..." or a decimal number.
bool parseColour(const std::string& text, Colour& out);

} // namespace rondor

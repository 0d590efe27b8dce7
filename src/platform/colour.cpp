/*
 * Converts colours to and from text and measures their contrast: each channel is turned into a
 * linear value, weighted into a luminance, and two luminances give a ratio.
 */
#include "platform/colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rondor {

namespace {
double linear(int channel) {
    // A channel of 0–255 is scaled to 0–1 before the sRGB curve.
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
} // namespace

double relativeLuminance(Colour c) {
    return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

double contrastRatio(Colour a, Colour b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Adding 0.05 to both keeps the ratio finite: white against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string formatColour(Colour c) {
    char buf[16];
    // Only the low 24 bits are printed, padded to eight digits, so 0xFF becomes "&H000000FF&".
    std::snprintf(buf, sizeof buf, "&H%08X&", static_cast<unsigned>(c & 0xFFFFFFu));
    return buf;
}

bool parseColour(const std::string& text, Colour& out) {
    std::string t = text;
    int base = 10;
    if (t.size() > 2 && (t[0] == '&') && (t[1] == 'H' || t[1] == 'h')) {
        t = t.substr(2);
        if (!t.empty() && t.back() == '&') t.pop_back();
        base = 16;
    } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        t = t.substr(2);
        base = 16;
    }
    if (t.empty()) return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(t.c_str(), &end, base);
    // Trailing characters reject the text, and the kept value is cut to 24 bits.
    if (*end != '\0' || v > 0xFFFFFFFFul) return false;
    out = static_cast<Colour>(v & 0xFFFFFFu);
    return true;
}

} // namespace rondor

#include "platform/colour.h"

#include <cstdio>
#include <cstdlib>

namespace rondor {

std::string formatColour(Colour c) {
    char buf[16];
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
    if (*end != '\0' || v > 0xFFFFFFFFul) return false;
    out = static_cast<Colour>(v & 0xFFFFFFu);
    return true;
}

} // namespace rondor

#include "qt/font_map.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace rondor::qt {

namespace {

struct FontRow {
    std::string_view gameName;
    FontChoice choice;
};

constexpr const char* plainSans = "Liberation Sans";

// Looked up lower-case.
constexpr std::array<FontRow, 12> fontTable{{
    {"times new roman", {"Liberation Serif"}},
    {"courier new", {"Liberation Mono"}},
    {"lucida console", {"Liberation Mono"}},
    {"ms sans serif", {plainSans}},
    {"tahoma", {plainSans}},
    {"comic sans ms", {"Comic Neue"}},
    {"impact", {"DejaVu Sans Condensed", true}},
    {"longisland", {"DejaVu Sans Condensed", true}},
    {"georgia", {"DejaVu Serif"}},
    {"lucida handwriting", {"Z003"}},
    // The team names' face: heavy and plain, to read across the rink.
    {"perdy", {plainSans, true}},
    {"arial", {plainSans}},
}};

std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // Trailing blanks in a font name are noise.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace

FontChoice fontChoiceFor(std::string_view gameName) {
    const std::string key = lowered(gameName);
    for (const FontRow& row : fontTable)
        if (row.gameName == key) return row.choice;
    return FontChoice{plainSans};
}

QFont skinFont(const Font& f, int pixelSize) {
    const FontChoice choice = fontChoiceFor(f.name);
    QFont font(QString::fromLatin1(choice.family));
    // Never fall back through fontconfig's aliases to a face of another kind.
    font.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(f.bold || choice.forceBold);
    font.setItalic(f.italic);
    font.setKerning(true);
    return font;
}

} // namespace rondor::qt

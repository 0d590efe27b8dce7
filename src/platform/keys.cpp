/*
 * Converts keys to and from display names. Digits and letters map to a single character, and other
 * keys go through a table of alternative spellings searched in order.
 */
#include "platform/keys.h"

#include <array>
#include <cctype>

namespace rondor {

namespace {

struct Spelling {
    std::string_view name;
    Key key;
};

// The first spelling of each key is its name.
constexpr std::array<Spelling, 17> spellings{{
    {"Entrée", Key::Return},   {"Entree", Key::Return},   {"Return", Key::Return},   {"Enter", Key::Return},
    {"Échap", Key::Escape},    {"Echap", Key::Escape},    {"Escape", Key::Escape},   {"Esc", Key::Escape},
    {"Espace", Key::Space},    {"Space", Key::Space},     {"Tab", Key::Tab},         {"Suppr", Key::Delete},
    {"Delete", Key::Delete},   {"Retour", Key::Backspace}, {"Backspace", Key::Backspace},
    {"ÉCHAP", Key::Escape},    {"ENTRÉE", Key::Return},
}};

// Folds only ASCII letters, so accented letters must match exactly; that is why ÉCHAP and ENTRÉE
// need their own entries.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string keyName(Key k) {
    // Digits come first. Letters match when the key's value is the ASCII code of A to Z. Other
    // keys take the first table spelling that matches, so Return reads "Entrée".
    if (const int d = digitOf(k); d >= 0) return std::string(1, static_cast<char>('0' + d));
    const int c = static_cast<int>(k);
    if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c));
    for (const Spelling& s : spellings)
        if (s.key == k) return std::string(s.name);
    return "?";
}

std::optional<Key> parseKey(std::string_view name) {
    // A single character is read only as a digit or a letter, so "?" gives nothing.
    if (name.size() == 1) {
        const char ch = name[0];
        if (ch >= '0' && ch <= '9') return digitKey(ch - '0');
        if (const Key k = letterKey(ch); k != Key::None) return k;
        return std::nullopt;
    }
    for (const Spelling& s : spellings)
        if (sameIgnoringAsciiCase(name, s.name)) return s.key;
    return std::nullopt;
}

} // namespace rondor

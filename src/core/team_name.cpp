/*
 * Turns raw typed UTF-8 into the letters a team name is kept and compared by. decodeNext walks the
 * bytes one code point at a time. cleanLetters drops what decodes to nothing or to a control
 * character, and folds a base letter plus a combining accent into one letter through the
 * compositions table. encodeAll writes the result back as UTF-8; normaliseTeamName then fixes the
 * length, cleanTypedText keeps any length, and utf8Length only counts.
 */
#include "core/team_name.h"

#include <array>
#include <optional>
#include <vector>

namespace rondor {
namespace {

// One code point from s at i, advancing i past it. A byte that starts no valid
// sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF,
// truncated sequence) gives nothing and advances by that one byte only, so the
// next good letter is still found.
std::optional<char32_t> decodeNext(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    char32_t cp = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms. Worked
    // case: 0xC3 0xA9 gives cp 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0; // no overlong forms
        if (b0 == 0xED) hi = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90; // no overlong forms
        if (b0 == 0xF4) hi = 0x8F; // nothing beyond U+10FFFF
    } else {
        ++i;
        return std::nullopt;
    }
    // A lead byte whose sequence would run past the end counts as truncated; only that lead byte
    // is skipped.
    if (i + len > s.size()) {
        ++i;
        return std::nullopt;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char b = byte(i + k);
        // Only the byte right after the lead gets the narrowed lo..hi range; later continuation
        // bytes take the full 0x80..0xBF.
        const unsigned char min = (k == 1) ? lo : 0x80;
        const unsigned char max = (k == 1) ? hi : 0xBF;
        if (b < min || b > max) {
            ++i;
            return std::nullopt;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += len;
    return cp;
}

// Writes a code point as one to four UTF-8 bytes. Its callers here pass code points from
// decodeNext, the compositions table or a blank, so nothing above U+10FFFF or in the surrogates
// reaches it.
void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// C0 controls below 0x20, DEL at 0x7F and the C1 range up to 0x9F; a blank (0x20) passes.
constexpr bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// A letter typed with a separate accent, as some keyboards and pasted texts
// give it, becomes the one letter the French labels expect.
struct Composition {
    // The letter already kept, the combining mark right after it, and the single code point that
    // replaces the pair.
    char32_t base;
    char32_t mark;
    char32_t letter;
};
constexpr char32_t grave = 0x0300, acute = 0x0301, circumflex = 0x0302, diaeresis = 0x0308, cedilla = 0x0327;
constexpr std::array<Composition, 50> compositions{{
    {U'A', grave, 0xC0},      {U'E', grave, 0xC8},      {U'I', grave, 0xCC},      {U'O', grave, 0xD2},
    {U'U', grave, 0xD9},      {U'a', grave, 0xE0},      {U'e', grave, 0xE8},      {U'i', grave, 0xEC},
    {U'o', grave, 0xF2},      {U'u', grave, 0xF9},      {U'A', acute, 0xC1},      {U'E', acute, 0xC9},
    {U'I', acute, 0xCD},      {U'O', acute, 0xD3},      {U'U', acute, 0xDA},      {U'Y', acute, 0xDD},
    {U'a', acute, 0xE1},      {U'e', acute, 0xE9},      {U'i', acute, 0xED},      {U'o', acute, 0xF3},
    {U'u', acute, 0xFA},      {U'y', acute, 0xFD},      {U'A', circumflex, 0xC2}, {U'E', circumflex, 0xCA},
    {U'I', circumflex, 0xCE}, {U'O', circumflex, 0xD4}, {U'U', circumflex, 0xDB}, {U'a', circumflex, 0xE2},
    {U'e', circumflex, 0xEA}, {U'i', circumflex, 0xEE}, {U'o', circumflex, 0xF4}, {U'u', circumflex, 0xFB},
    {U'A', diaeresis, 0xC4},  {U'E', diaeresis, 0xCB},  {U'I', diaeresis, 0xCF},  {U'O', diaeresis, 0xD6},
    {U'U', diaeresis, 0xDC},  {U'Y', diaeresis, 0x178}, {U'a', diaeresis, 0xE4},  {U'e', diaeresis, 0xEB},
    {U'i', diaeresis, 0xEF},  {U'o', diaeresis, 0xF6},  {U'u', diaeresis, 0xFC},  {U'y', diaeresis, 0xFF},
    {U'C', cedilla, 0xC7},    {U'c', cedilla, 0xE7},    {U'N', 0x0303, 0xD1},     {U'n', 0x0303, 0xF1},
    {U'O', 0x0303, 0xD5},     {U'o', 0x0303, 0xF5},
}};

std::optional<char32_t> compose(char32_t base, char32_t mark) {
    for (const Composition& c : compositions)
        if (c.base == base && c.mark == mark) return c.letter;
    return std::nullopt;
}

std::vector<char32_t> cleanLetters(std::string_view utf8) {
    std::vector<char32_t> letters;
    // A code point never takes fewer than one byte, so the byte count bounds the letter count.
    letters.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> cp = decodeNext(utf8, i);
        // Dropped bytes and controls leave no trace, so a mark that follows one still composes
        // with the letter before it.
        if (!cp || isControl(*cp)) continue;
        if (!letters.empty()) {
            // Only the last kept letter is tried; no composed letter is a base in the table, so a
            // second accent on it stays a separate letter.
            if (const std::optional<char32_t> letter = compose(letters.back(), *cp)) {
                letters.back() = *letter;
                continue;
            }
        }
        letters.push_back(*cp);
    }
    return letters;
}

std::string encodeAll(const std::vector<char32_t>& letters) {
    std::string out;
    for (char32_t cp : letters)
        encode(cp, out);
    return out;
}

} // namespace

std::string normaliseTeamName(std::string_view utf8) {
    std::vector<char32_t> letters = cleanLetters(utf8);
    // Works on code points, so the cut never splits a letter: "Étourdis" has eight, so three
    // blanks are added, while a 14-letter name keeps its first 11.
    letters.resize(teamNameLength, U' '); // cuts a long name, pads a short one
    return encodeAll(letters);
}

std::string cleanTypedText(std::string_view utf8) { return encodeAll(cleanLetters(utf8)); }

std::size_t utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // The code point itself is ignored; an invalid byte still advances i by one and is
        // counted, so the loop always ends.
        decodeNext(utf8, i);
        ++count;
    }
    return count;
}

} // namespace rondor

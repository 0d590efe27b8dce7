// Arbitrary bytes as typed team names. Whatever was typed, the held name is
// valid UTF-8 of exactly eleven code points with no control character, and the
// cleaning is stable: cleaning or normalising its own result changes nothing,
// and the held name is the cleaned text cut or padded to eleven.

#include "core/team_name.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what, std::string_view input, std::string_view result) {
    std::fprintf(stderr, "%s\n  input  (%zu bytes):", what, input.size());
    for (unsigned char b : input)
        std::fprintf(stderr, " %02x", b);
    std::fprintf(stderr, "\n  result (%zu bytes):", result.size());
    for (unsigned char b : result)
        std::fprintf(stderr, " %02x", b);
    std::fprintf(stderr, "\n");
    std::abort();
}

// A strict decoder, written apart from the game's: the code points of a text,
// or nothing when it is not valid UTF-8 (overlong forms, surrogates, beyond
// U+10FFFF and cut sequences are all invalid).
std::optional<std::vector<char32_t>> strictDecode(std::string_view s) {
    std::vector<char32_t> cps;
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0, min = 0;
        if (b0 < 0x80) { len = 1; cp = b0; }
        else if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; min = 0x80; }
        else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; min = 0x800; }
        else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; min = 0x10000; }
        else return std::nullopt;
        if (i + len > s.size()) return std::nullopt;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (len > 1 && cp < min) return std::nullopt;
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        cps.push_back(cp);
        i += len;
    }
    return cps;
}

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// Valid UTF-8 with no control character; gives its code points.
std::vector<char32_t> checkClean(const char* what, std::string_view input, const std::string& result) {
    const auto cps = strictDecode(result);
    if (!cps) fail(what, input, result);
    for (char32_t cp : *cps)
        if (isControl(cp)) fail(what, input, result);
    return *cps;
}

std::string firstCodePoints(const std::string& s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < s.size() && count < n; ++count) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return s.substr(0, i);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);

    const std::string held = rondor::normaliseTeamName(typed);
    const auto heldCps = checkClean("the held name is not clean UTF-8", typed, held);
    if (heldCps.size() != rondor::teamNameLength) fail("the held name is not eleven code points", typed, held);
    if (rondor::utf8Length(held) != rondor::teamNameLength) fail("utf8Length miscounts the held name", typed, held);
    if (rondor::normaliseTeamName(held) != held) fail("normalising the held name changes it", typed, held);

    const std::string cleaned = rondor::cleanTypedText(typed);
    const auto cleanedCps = checkClean("the cleaned text is not clean UTF-8", typed, cleaned);
    if (rondor::cleanTypedText(cleaned) != cleaned) fail("cleaning the cleaned text changes it", typed, cleaned);
    if (rondor::utf8Length(cleaned) != cleanedCps.size()) fail("utf8Length miscounts the cleaned text", typed, cleaned);

    // The held name is the cleaned text, cut after eleven or padded with blanks.
    std::string expected = firstCodePoints(cleaned, rondor::teamNameLength);
    for (std::size_t n = cleanedCps.size(); n < rondor::teamNameLength; ++n)
        expected += ' ';
    if (held != expected) fail("the held name is not the cleaned text cut or padded", typed, held);
    // Valid text only loses its control characters (and gains composed letters).
    if (strictDecode(typed) && cleanedCps.size() > rondor::utf8Length(typed))
        fail("cleaning valid text made it longer", typed, cleaned);
    return 0;
}

/*
 * Escapes text for the console's output and for its scripts. escapeControls and quoteText both
 * walk the bytes, pass printable ASCII through and write C0 controls and DEL as \xHH. For bytes
 * from 0x80 up they ask decodeUtf8 whether a well-formed sequence starts there: valid characters
 * are copied whole, while C1 controls and stray bytes become hex. quoteText also escapes the quote
 * and the backslash and wraps the result in quotes; unquoteText undoes exactly that, so quoting
 * and then unquoting gives back the same bytes.
 */
#include "console/escape.h"

namespace rondor {
namespace {

// The length of the well-formed UTF-8 sequence at text[i] and its code point, or
// 0 when the bytes there are not UTF-8.
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t len = 0;
    char32_t min = 0;
    // Lead bytes C0, C1 and F5 to FF fall to the else; min rejects overlong forms, e.g. E0 80 80
    // decodes to 0, which is below 0x800.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is not UTF-8.
    if (i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        // Each continuation byte must look like 10xxxxxx, and its low six bits are shifted into
        // cp.
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Surrogates and values past U+10FFFF are rejected; e.g. F4 90 80 80 builds 0x110000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Writes the low eight bits as two uppercase hex digits, e.g. 0x1B becomes \x1B.
void appendHex(std::string& out, unsigned value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[(value >> 4) & 0xF];
    out += digits[value & 0xF];
}

} // namespace

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F)
                appendHex(out, b);
            else
                out += static_cast<char>(b);
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(text, i, cp);
        // A stray byte is escaped on its own and the scan resumes at the next byte, so the rest of
        // a broken sequence is examined afresh.
        if (len == 0) {
            appendHex(out, b);
            ++i;
        } else {
            // A C1 character such as U+0085 (bytes C2 85) is written as its code point, \x85: one
            // escape for two bytes.
            if (cp <= 0x9F)
                appendHex(out, static_cast<unsigned>(cp)); // a C1 control character
            else
                out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

} // namespace rondor

namespace rondor {

std::string quoteText(std::string_view text) {
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The quote and the backslash are escaped so that unquoteText can tell them apart from the
        // closing quote and from its own escapes.
        if (b == '"' || b == '\\') {
            out += '\\';
            out += static_cast<char>(b);
            ++i;
        } else if (b < 0x80) {
            if (b < 0x20 || b == 0x7F)
                appendHex(out, b);
            else
                out += static_cast<char>(b);
            ++i;
        } else {
            char32_t cp = 0;
            const std::size_t len = decodeUtf8(text, i, cp);
            if (len == 0 || cp <= 0x9F) { // not UTF-8, or a C1 control character: byte by byte
                // Here each byte is escaped, e.g. C2 85 becomes \xC2\x85, so unquoteText rebuilds
                // both bytes.
                const std::size_t n = len == 0 ? 1 : len;
                for (std::size_t k = 0; k < n; ++k)
                    appendHex(out, static_cast<unsigned char>(text[i + k]));
                i += n;
            } else {
                out.append(text.substr(i, len));
                i += len;
            }
        }
    }
    out += '"';
    return out;
}

bool unquoteText(std::string_view word, std::string& text) {
    // The word needs at least its two quotes; the word "" gives the empty text.
    if (word.size() < 2 || word.front() != '"' || word.back() != '"') return false;
    const std::string_view body = word.substr(1, word.size() - 2);
    const auto hexDigit = [](char ch) {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char ch = body[i];
        if (ch == '"') return false;
        if (ch != '\\') {
            out += ch;
            continue;
        }
        // A backslash at the very end of the body escapes nothing and is refused.
        if (++i >= body.size()) return false;
        const char e = body[i];
        if (e == '"' || e == '\\') {
            out += e;
        } else if (e == 'x' && i + 2 < body.size() && hexDigit(body[i + 1]) >= 0 && hexDigit(body[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(body[i + 1]) * 16 + hexDigit(body[i + 2]));
            i += 2;
        } else {
            return false;
        }
    }
    // text is assigned only on success, so a refused word leaves it unchanged.
    text = std::move(out);
    return true;
}

} // namespace rondor

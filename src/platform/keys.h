#pragma once
// The keys of the keyboard as the game knows them: the digits and the letters
// by their own character, and a few named keys. The skin turns the real
// keyboard into these; the console reads them by name.

#include <optional>
#include <string>
#include <string_view>

namespace rondor {

enum class Key : int {
    None = 0,
    Tab = 9,
    Return = 13, // the main Enter key and the keypad's
    Escape = 27,
    Space = 32,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Backspace = 128,
};

// The digit key for 0..9.
constexpr Key digitKey(int d) {
    return static_cast<Key>('0' + d);
}
// The digit a key carries, or -1.
constexpr int digitOf(Key k) {
    const int c = static_cast<int>(k);
    return c >= '0' && c <= '9' ? c - '0' : -1;
}
// The letter key for 'a'..'z' or 'A'..'Z', or Key::None.
constexpr Key letterKey(char ch) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return ch >= 'A' && ch <= 'Z' ? static_cast<Key>(ch) : Key::None;
}

// The key's name as a French player reads it: "Entrée", "Échap", "Espace", "3", "J".
std::string keyName(Key k);
// A key from its name: a digit, a letter (either case), or one of the names
// `keySpellings` lists, in French or in English, with or without accents.
std::optional<Key> parseKey(std::string_view name);
// The named keys' accepted spellings, for the console's help.
inline constexpr std::string_view keySpellings =
    "0-9, A-Z, Entrée/Entree/Return/Enter, Échap/Echap/Escape/Esc, Espace/Space, Tab, Suppr/Delete, "
    "Retour/Backspace";

} // namespace rondor

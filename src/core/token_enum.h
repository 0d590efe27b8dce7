#pragma once
// Typed states that print as the game's own words.
//
// The rules keep their states as enums; the words ("pyrPunis", "LEFTzone", …)
// live only where a person or the console reads them. An enum takes part by
// giving its table of words next to its declaration:
//
//     enum class PenaltyState : std::uint8_t { none, player, computer };
//     template <> struct TokenWords<PenaltyState> {
//         static constexpr std::string_view what = "a penalty state";
//         static constexpr std::array<std::pair<PenaltyState, std::string_view>, 3> words{{
//             {PenaltyState::none, "finiPuni"}, {PenaltyState::player, "pyrPunis"}, …}};
//     };
//
// `tokenText` gives the word of a value, `tokenValue` the value of a word; the
// console's state fields read and write every such enum through them, so a
// script says exactly what it said when the state was text.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rondor {

template <typename E> struct TokenWords;

template <typename E>
concept TokenEnum = requires {
    TokenWords<E>::words;
    TokenWords<E>::what;
};

template <TokenEnum E> constexpr std::string_view tokenText(E value) {
    for (const auto& [v, word] : TokenWords<E>::words)
        if (v == value) return word;
    return {};
}

template <TokenEnum E> constexpr std::optional<E> tokenValue(std::string_view word) {
    for (const auto& [v, w] : TokenWords<E>::words)
        if (w == word) return v;
    return std::nullopt;
}

// The words of an enum, separated by ", " (for the console's refusals).
template <TokenEnum E> std::string tokenWordList() {
    std::string list;
    for (const auto& [v, w] : TokenWords<E>::words) {
        if (!list.empty()) list += ", ";
        list += w.empty() ? std::string("\"\"") : std::string(w);
    }
    return list;
}

// Every value has exactly one word and no word serves two values.
template <TokenEnum E> constexpr bool tokenWordsAreOneToOne() {
    const auto& words = TokenWords<E>::words;
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j)
            if (words[i].first == words[j].first || words[i].second == words[j].second) return false;
    return true;
}

} // namespace rondor

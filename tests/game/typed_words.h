#pragma once
// Tables of cases keep the game's words; a case reaches the typed state
// through its word, as the console's does. A word the state does not know
// gives the state's first value (none, for the states that have it).

#include "core/token_enum.h"

#include <optional>
#include <string_view>

namespace rondor {

template <TokenEnum E> E typed(std::string_view word) {
    return tokenValue<E>(word).value_or(E{});
}

// The word of a state that may be none at all: "" for none.
template <TokenEnum E> std::string_view wordOf(std::optional<E> value) {
    return value ? tokenText(*value) : std::string_view{};
}

} // namespace rondor

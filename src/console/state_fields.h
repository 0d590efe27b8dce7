#pragma once
// The match state as the console sees it: every field by its name, read as text
// and written from text.
//
//   readStateField(state, "dealtCount")      -> "32"
//   readStateField(state, "handCodes(3)")    -> "BS"      (one entry, game index)
//   readStateField(state, "nextOptions")     -> "17 17 … 17" (entries 1..N, one blank apart)
//   writeStateField(state, "turnSide", "CompTurn", &error)
//   writeStateField(state, "nextOptions", "13 37 0 … 0", &error) (exactly N entries)
//   writeStateField(state, "nextOptions(2)", "37", &error)
//
// Formats: flags read "True"/"False" and accept True/False (any case), -1, 1 and
// 0; numbers are whole numbers, checked against the field's range; reals print
// without trailing zeros; colours print "&H00BBGGRR&" and accept that, "&HBBGGRR",
// "0x…" or a decimal; text is taken verbatim, blanks included. In a whole text
// array the entries are separated by blanks, so an entry cannot hold one, and an
// empty entry is written "" both ways. `playerTeamName` is normalised to its 11
// characters as when the player types it.
//
// A refused write changes nothing.

#include "core/match_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rondor {

std::optional<std::string> readStateField(const MatchState& state, std::string_view name);
bool writeStateField(MatchState& state, std::string_view name, std::string_view value, std::string* error);
std::vector<std::string> stateFieldNames();

} // namespace rondor

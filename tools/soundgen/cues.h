#pragma once
// The recipe of every cue the game plays, in the order of the game's list of cue names.
#include "dsp.h"

#include "../../src/platform/cue_names.h"

#include <array>
#include <string_view>

namespace soundgen {

struct Recipe {
    std::string_view name;
    Signal (*make)(Rng& rng);
};

const std::array<Recipe, rondor::cueNames.size()>& recipes();

// Renders one cue with its own generator, seeded from its name: the same bytes on every build.
Signal render(const Recipe& recipe);

} // namespace soundgen

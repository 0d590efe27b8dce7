#include "core/lineup.h"

#include <cstddef>

namespace rondor {
namespace {

// The kinds each category counts. A penalty card is a defender's as much as a
// rough player's; the shots and the goal cards belong to the forwards.
constexpr std::array<std::string_view, 18> defenceKinds{
    "MN",   "HP", "RBD", "SVE",   "DNZ",    "DOZ",   "ICG",    "TLP",    "MP",
    "ITCP", "OS", "OOR", "PTYCC", "PTYELB", "PTYHK", "PTYINT", "PTYRGH", "PTYTRP"};
constexpr std::array<std::string_view, 12> offenceKinds{"SLP",  "BS",  "WA",  "WS", "NZ",   "OZ",
                                                        "RCVR", "BRK", "PSS", "DS", "SCRS", "PST"};
constexpr std::array<std::string_view, 15> roughKinds{"PTYCC",  "PTYELB", "PTYHK", "PTYINT", "PTYRGH",
                                                      "PTYTRP", "CHK",    "MP",    "ITCP",   "ICG",
                                                      "RCVR",   "OS",     "OOR",   "DS",     "SCRS"};
constexpr std::array<std::string_view, 13> wingKinds{"PSS", "RCVR", "NZ", "OZ", "ITCP", "OS",  "OOR",
                                                     "BS",  "SLP",  "WA", "WS", "DS",   "SCRS"};
constexpr std::array<std::string_view, 15> centreKinds{"NZ",  "FO", "OZ",  "MP", "OOR", "OS", "RCVR", "BRK",
                                                       "PSS", "BS", "SLP", "WA", "WS",  "DS", "SCRS"};

template <std::size_t N> constexpr bool allKnown(const std::array<std::string_view, N>& codes) {
    for (std::string_view c : codes)
        if (kindOfCode(c) == 0) return false;
    return true;
}
static_assert(allKnown(defenceKinds) && allKnown(offenceKinds) && allKnown(roughKinds) &&
              allKnown(wingKinds) && allKnown(centreKinds));

template <std::size_t N>
int countPresent(const std::array<std::string_view, N>& codes, const LineupPresence& present) {
    int n = 0;
    for (std::string_view c : codes)
        if (present[static_cast<std::size_t>(kindOfCode(c))]) ++n;
    return n;
}

// One category's texts by level and the lowest rating of each level.
struct CategoryTexts {
    std::array<std::string_view, 5> texts;
    std::array<int, 5> levelFrom; // rating at which levels 1..5 begin
    std::string_view sampleNote;
};

// Defence is rated more generously: "Faible" only below 2, "4 Étoiles" for 4
// and 5. The two upper centre texts carry two blanks after "CENTRES", and only
// the centres' sample note has no trailing blank.
constexpr std::array<CategoryTexts, lineupCategoryCount> categoryTexts{{
    {{"DÉFENSE Faible", "DÉFENSE Médiocre", "DÉFENSE 3 Étoiles", "DÉFENSE 4 Étoiles", "DÉFENSE 5 Étoiles"},
     {0, 2, 3, 4, 6},
     "Environ 40% du paquet examiné "},
    {{"OFFENSIVE Faible", "OFFENSIVE Médiocre", "OFFENSIVE 3 Étoiles", "OFFENSIVE 4 Étoiles",
      "OFFENSIVE 5 Étoiles"},
     {0, 3, 4, 5, 6},
     "Environ 50% du paquet examiné "},
    {{"ROBUSTE Faible", "ROBUSTE Médiocre", "ROBUSTE 3 Étoiles", "ROBUSTE 4 Étoiles", "ROBUSTE 5 Étoiles"},
     {0, 3, 4, 5, 6},
     "Environ 45% du paquet examiné "},
    {{"AILIERS Faible", "AILIERS Médiocre", "AILIERS 3 Étoiles", "AILIERS 4 Étoiles", "AILIERS 5 Étoiles"},
     {0, 3, 4, 5, 6},
     "Examiné 55% du paquet "},
    {{"CENTRES Faible", "CENTRES Médiocre", "CENTRES 3 Étoiles", "CENTRES  4 Étoiles", "CENTRES  5 Étoiles"},
     {0, 3, 4, 5, 6},
     "Environ 70% du paquet examiné"},
}};

// Level 1 red, 2 mauve, 3 blue, 4 cyan, 5 green. The advice stands on the
// rink window's dark blue: the red, the mauve and the blue are light shades,
// so that each reads there (a contrast of 5 or more).
constexpr std::array<Colour, 5> levelColours{0x006060FF, 0x00C080CC, 0x00FF9860, 0x00FFFF00, 0x0000FF00};

const CategoryTexts& textsOf(LineupCategory c) {
    return categoryTexts[static_cast<std::size_t>(c)];
}

} // namespace

int LineupRatings::of(LineupCategory c) const {
    switch (c) {
    case LineupCategory::defence:
        return defence;
    case LineupCategory::offence:
        return offence;
    case LineupCategory::rough:
        return rough;
    case LineupCategory::wingers:
        return wingers;
    case LineupCategory::centres:
        return centres;
    }
    return 0;
}

LineupPresence lineupPresence(const std::array<int, deckSize + 1>& deckOrder) {
    LineupPresence present{};
    for (int pos = 1; pos <= lineupCards; ++pos) {
        const int kind = deckOrder[static_cast<std::size_t>(pos)];
        if (kind >= 1 && kind <= kindCount) present[static_cast<std::size_t>(kind)] = true;
    }
    return present;
}

LineupRatings rateLineup(const LineupPresence& present) {
    return {countPresent(defenceKinds, present), countPresent(offenceKinds, present),
            countPresent(roughKinds, present), countPresent(wingKinds, present),
            countPresent(centreKinds, present)};
}

int ratingLevel(LineupCategory category, int rating) {
    const CategoryTexts& t = textsOf(category);
    int level = 1;
    for (int l = 1; l <= 5; ++l)
        if (rating >= t.levelFrom[static_cast<std::size_t>(l - 1)]) level = l;
    return level;
}

std::string_view ratingText(LineupCategory category, int rating) {
    return textsOf(category).texts[static_cast<std::size_t>(ratingLevel(category, rating) - 1)];
}

Colour levelColour(int level) {
    if (level < 1) level = 1;
    if (level > 5) level = 5;
    return levelColours[static_cast<std::size_t>(level - 1)];
}

static_assert(static_cast<int>(StarCategory::defence) - 1 == static_cast<int>(LineupCategory::defence) &&
              static_cast<int>(StarCategory::centres) - 1 == static_cast<int>(LineupCategory::centres));

bool lineupCategoryOf(StarCategory starCategory, LineupCategory& out) {
    if (starCategory == StarCategory::none) return false;
    // The star categories follow the line-up's order, after none.
    out = static_cast<LineupCategory>(static_cast<int>(starCategory) - 1);
    return true;
}

std::array<LineupLabel, 6> lineupLabels(LineupCategory asked, const LineupRatings& ratings) {
    std::array<LineupLabel, 6> labels;
    const int first = static_cast<int>(asked);
    for (int i = 0; i < lineupCategoryCount; ++i) {
        const auto c = static_cast<LineupCategory>((first + i) % lineupCategoryCount);
        const int rating = ratings.of(c);
        labels[static_cast<std::size_t>(i)].caption =
            std::string(ratingText(c, rating)) + std::string(lineupLabelSuffix);
        labels[static_cast<std::size_t>(i)].colour = levelColour(ratingLevel(c, rating));
    }
    labels[5].caption = std::string(textsOf(asked).sampleNote);
    labels[5].colour = colours::white;
    return labels;
}

} // namespace rondor

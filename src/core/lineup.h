#pragma once
// The line-up rating of a shuffled deck: the eight cards on top of the deck are
// the player's coming hand, and the assistant coach rates them in five
// categories of players (defence, offence, rough play, wingers, centres). A kind
// counts once however many copies lie among the eight, so no rating exceeds 8.
//
// Everything here is a pure function of the deck order, so the console, the
// tests and the shuffle all read the same rules.

#include "cards/catalogue.h"
#include "core/show_state.h"
#include "platform/colour.h"

#include <array>
#include <string>
#include <string_view>

namespace rondor {

// The five categories, in the cyclic order the line-up labels follow.
enum class LineupCategory { defence = 0, offence = 1, rough = 2, wingers = 3, centres = 4 };
inline constexpr int lineupCategoryCount = 5;
// The eight cards of the coming hand.
inline constexpr int lineupCards = 8;

struct LineupRatings {
    int defence = 0;
    int offence = 0;
    int rough = 0;
    int wingers = 0;
    int centres = 0;
    int of(LineupCategory c) const;
    bool operator==(const LineupRatings&) const = default;
};

// `lineupPresent[k]` for k = 1..33: a card of kind k lies among deck positions 1..8.
using LineupPresence = std::array<bool, kindCount + 1>;

// The kinds present among deck positions 1..8 of a 1-based deck order.
LineupPresence lineupPresence(const std::array<int, deckSize + 1>& deckOrder);
// The five ratings of a presence set.
LineupRatings rateLineup(const LineupPresence& present);

// Level 1..5 of a rating in its category (defence has thresholds of its own).
int ratingLevel(LineupCategory category, int rating);
// "DÉFENSE 3 Étoiles", "CENTRES  5 Étoiles", … the text of a rating.
std::string_view ratingText(LineupCategory category, int rating);
// The colour of a level, &H00BBGGRR.
Colour levelColour(int level);

// The category a `starCategory` asks for; false for none.
bool lineupCategoryOf(StarCategory starCategory, LineupCategory& out);

// What one of the six line-up labels `Lbl5ChoixLineup(1..6)` shows.
struct LineupLabel {
    std::string caption;
    Colour colour = 0;
};

// Labels 1..6 for the asked category: label 1 the asked one, labels 2..5 the
// other four in the cyclic order after it, each "<rating text> dans cette équipe"
// in its level's colour; label 6 the sample note of the asked category, in white.
std::array<LineupLabel, 6> lineupLabels(LineupCategory asked, const LineupRatings& ratings);

// The suffix of labels 1..5.
inline constexpr std::string_view lineupLabelSuffix = " dans cette équipe";

// Where the six labels stand around the rink, and their type: the asked
// category top left, the others around the hand frames, the sample note under
// the rink.
struct LineupLabelPlace {
    int left, top, width, height;
    std::string_view font;
    double size;
    bool bold;
};
inline constexpr std::array<LineupLabelPlace, 6> lineupLabelPlaces{{
    {240, 2760, 1695, 1905, "Impact", 14.25, false},
    {240, 5000, 1695, 1545, "Impact", 14.25, false},
    {2400, 6960, 1695, 1665, "Impact", 14.25, false},
    {10080, 2760, 1695, 1545, "Impact", 14.25, false},
    {10080, 4995, 1695, 1500, "Impact", 14.25, false},
    {7920, 7080, 1815, 1215, "Tahoma", 9.75, true},
}};

} // namespace rondor

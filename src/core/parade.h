#pragma once
// The skater parade that runs on the darkened rink while the player has not yet
// dealt: one skater per pass, crossing a lane under a flickering spotlight,
// while the prompt tells the player what to shuffle for. The same passes carry
// the scorer across the rink after a goal.
//
// The tables and the small rules of a pass live here, free of any window, so
// they read as the lists they are.

#include "core/show_state.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace rondor::parade {

// ---- the pass ---------------------------------------------------------------------------
// A pass is driven by `TimerBoardz2`: eight ticks of 420 twips from the lane's start.
inline constexpr int stepTwips = 420;
inline constexpr int passSteps = 8;
inline constexpr int laneLength = stepTwips * passSteps; // 3360

// Lanes 1..13: the skater's starting left edge.
inline constexpr std::array<int, 13> laneStarts{2640, 2940, 3240, 3540, 3840, 4140, 4440,
                                                4740, 5040, 2340, 2040, 5340, 5640};
// The parade's first skater starts here, before any lane is drawn.
inline constexpr int firstSkaterLeft = 3840;
// The shuffle button shows in lanes 5..13 and hides in lanes 1..4.
inline constexpr int firstShuffleLane = 5;
// Lanes 1 and 2 draw a new look for the shuffle button's animation.
inline constexpr int lastStyleLane = 2;
inline constexpr std::array<ButtonStyle, 3> buttonStyles{ButtonStyle::blueUp, ButtonStyle::blueDown,
                                                         ButtonStyle::blueBackAndForth};

// The skater's height on the rink, Int(11).
inline constexpr std::array<int, 11> skaterTops{2040, 2240, 2440, 2640, 2840, 3040,
                                                3240, 3440, 3640, 3840, 4000};

// The play pictures (action icons) of successive passes; then round again.
inline constexpr std::array<int, 22> skaterPictures{0,  2,  4,  8,  9,  11, 14, 15, 17, 19, 20,
                                                    22, 23, 24, 27, 29, 32, 35, 36, 61, 42, 46};
// What is written under the rink for a parade's picture: the French name of
// the play it shows, as the rink names a card's play ("Mise en Échec" under a
// check); the penalty picture, which stands for six cards, reads "Punition".
std::string_view skaterPlayName(int picture);
inline constexpr std::string_view penaltyPlayName = "Punition";

// After a goal the scorer alternates between these two at every tick.
inline constexpr int scorerPictureA = 53;
inline constexpr int scorerPictureB = 54;

// Where the skater's play name is written under the rink.
inline constexpr int nameLeft = 5040;
inline constexpr int nameTop = 6160;
inline constexpr double nameFontSize = 10;

// ---- the spotlight ----------------------------------------------------------------------
// `ImgSpotzRink` covers the rink; its frames 1..19 are views of the darkened
// rink with beams in different places.
inline constexpr int spotLeft = 2000;
inline constexpr int spotTop = 1820;

// A pattern: the frame counter before the first tick, then the frames shown in
// turn, round and round, one per tick. (Pattern 77 starts from 0, which is
// never shown: the first tick already shows 1.)
struct SpotPattern {
    int start;
    std::array<int, 4> frames;
    int count;
};
// Patterns 66..77, drawn as 65 + Int(12).
inline constexpr int firstSpotPattern = 66;
inline constexpr std::array<SpotPattern, 12> spotPatterns{{
    {5, {6, 7, 8, 9}, 4},      // 66
    {10, {9, 8, 7, 6}, 4},     // 67
    {2, {3, 2, 0, 0}, 2},      // 68
    {10, {11, 12, 0, 0}, 2},   // 69
    {16, {17, 18, 0, 0}, 2},   // 70
    {12, {13, 14, 15, 16}, 4}, // 71
    {17, {16, 15, 14, 13}, 4}, // 72
    {3, {4, 10, 0, 0}, 2},     // 73
    {11, {12, 18, 0, 0}, 2},   // 74
    {9, {10, 18, 0, 0}, 2},    // 75
    {4, {5, 11, 0, 0}, 2},     // 76
    {0, {1, 4, 0, 0}, 2},      // 77
}};
const SpotPattern& spotPattern(int s);
// The frame shown at tick `tick` (1 for the first tick of the pass).
int spotFrame(const SpotPattern& p, int tick);

// ---- the prompt -------------------------------------------------------------------------
// The prompt label `LblOverCardz` asks for a category of players; draw
// t = Int(9) at each pass while a face-off is pending.
inline constexpr std::string_view firstPrompt = "BRASSEZ les cartes et débutez la période";
inline constexpr std::string_view dealPrompt = "Distribuez les cartes plus haut";
inline constexpr std::string_view opponentPrompt = "Brassez les Joueurs de l'équipe adverse";
inline constexpr double promptFontSize = 24;
inline constexpr double opponentPromptFontSize = 18;

// The prompts of draws 5..9 and the category each one asks for.
struct CategoryPrompt {
    int t;
    StarCategory starCategory;
    std::string_view text;
};
inline constexpr std::array<CategoryPrompt, 5> categoryPrompts{{
    {5, StarCategory::defence, "Brassez pour une bonne DÉFENSIVE"},
    {6, StarCategory::offence, "Brassez pour une bonne OFFENSIVE"},
    {7, StarCategory::rough, "  Brassez pour du bon jeu RUDE"},
    {8, StarCategory::wingers, "Brassez pour de bons AILIERS"},
    {9, StarCategory::centres, "Brassez pour des joueurs de CENTRE"},
}};
// The draw forced after three repeats: the deal prompt (when the deck is ready).
inline constexpr int forcedPromptDraw = 2;
inline constexpr int lastDealDraw = 2;
inline constexpr int opponentDraw = 4;

// `promptRepeat`: how many passes in a row drew the same prompt (0..3). The
// next value after a pass: a repeat climbs one step (and stays at 3), a
// different draw starts again at 0.
int nextPromptRepeat(int current, bool sameDraw);

// The prompt blinks in the parade once the deal prompt has been set: passes 1,
// 4, 6, 8, 10 set it shown and 3, 5, 7, 9, 11 hidden, and then every pass turns
// it over. Gives the prompt's visibility after the pass.
bool promptVisibleAfterPass(int passCount, bool visibleBefore);

} // namespace rondor::parade

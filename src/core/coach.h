#pragma once
// The assistant coach's remark on the shuffled line-up, and where he stands.
//
// The remark is built phrase by phrase from the five ratings: each rule may
// overwrite the phrase of an earlier one, strong line-ups replace the whole
// remark, and a line-up rated below 3 everywhere gets the coach's despair. The
// quirks are the coach's own: with D = 6 and every other rating 3 he says
// nothing after his title, and that remark is still shown.

#include "core/lineup.h"
#include "platform/random.h"

#include <string>
#include <string_view>

namespace rondor {

inline constexpr std::string_view coachTitle = "Assistant Entraîneur, ";

// The remark `AsstCOACH` shows for these ratings (always shown when asked for).
std::string coachRemark(const LineupRatings& ratings);

// The coach's label `LblAsstCoach`: white Comic Sans MS 9.75 bold italic.
namespace coach {
inline constexpr int width = 1335;
inline constexpr int height = 2175;
inline constexpr int top = 6600;
inline constexpr std::string_view font = "Comic Sans MS";
inline constexpr double fontSize = 9.75;
// Label 6 (the sample note) moves beside him.
inline constexpr int noteLeft = 7700;
inline constexpr int noteTop = 7000;
// When he stands at 8000 the note moves up, to one side or the other.
inline constexpr int besideNoteTop = 5600;
inline constexpr int besideNoteLeftNear = 7700;
inline constexpr int besideNoteLeftFar = 2700;
} // namespace coach

struct CoachPlacement {
    int coachLeft = 0;
    int coachTop = coach::top;
    int noteLeft = coach::noteLeft;
    int noteTop = coach::noteTop;
};

// Draws where the coach stands: Int(6) 1–2 at 10300, 3–4 at 400, 5–6 at 8000;
// at 8000 a second draw Int(6) puts the note at 7700 (≤ 3) or 2700, top 5600.
CoachPlacement drawCoachPlacement(Random& random);

} // namespace rondor

/*
 * Small parade rules over the header's tables: play names, spotlight frames, prompt repeats and
 * blinking.
 */
#include "core/parade.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"

#include <algorithm>

namespace rondor::parade {

std::string_view skaterPlayName(int picture) {
    const std::string_view code = art::iconCardCode(picture);
    return code.empty() ? penaltyPlayName : playName(cardNumberOfCode(code));
}

const SpotPattern& spotPattern(int s) {
    // A draw outside 66..77 clamps to an end: 80 gives index 11, pattern 77.
    const int i = std::clamp(s - firstSpotPattern, 0, static_cast<int>(spotPatterns.size()) - 1);
    return spotPatterns[static_cast<std::size_t>(i)];
}

int spotFrame(const SpotPattern& p, int tick) {
    if (tick < 1) return p.start;
    // Tick 1 shows frames[0]; with count 4, tick 5 wraps back to frames[0].
    return p.frames[static_cast<std::size_t>((tick - 1) % p.count)];
}

int nextPromptRepeat(int current, bool sameDraw) {
    if (!sameDraw) return 0;
    return std::min(current + 1, maxPromptRepeats);
}

bool promptVisibleAfterPass(int passCount, bool visibleBefore) {
    bool visible = visibleBefore;
    switch (passCount) {
    case 1:
    case 4:
    case 6:
    case 8:
    case 10:
        visible = true;
        break;
    case 3:
    case 5:
    case 7:
    case 9:
    case 11:
        visible = false;
        break;
    default:
        break;
    }
    // The listed passes fix the state before the flip: pass 1 returns false, pass 3 true.
    return !visible;
}

} // namespace rondor::parade

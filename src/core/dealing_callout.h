#pragma once
// What a teammate calls out after the player has taken new cards: one of
// thirty remarks, never the same twice running, with the remarks on a heavy
// check by the opponent and the goal remarks that count the player's goals.

#include "platform/random.h"

#include <string>
#include <string_view>

namespace rondor {

// Which goals the goal remarks count: "PGM" the player's own, "TMM" those
// scored with a teammate's help.
inline constexpr std::string_view goalStylePGM = "PGM";
inline constexpr std::string_view goalStyleTMM = "TMM";

struct CallOutInput {
    int previous = 0;           // the number remembered from the last call-out (0: none)
    bool computerCheck = false; // the card being resolved is a check played by the computer
    int goalsOwn = 0;           // the player's goals of the period without a teammate
    int goalsWithTeammate = 0;  // … and with one
    int refereeVariant = 1;     // 1 or 2, the variant of the current referee remark
};

struct CallOut {
    std::string text;
    int remembered = 0;         // what the next draw compares with
    std::string_view goalStyle; // the style drawn first
};

// The two draws: the goal-remark style Int(6) ({1, 5, 6} "TMM", {2, 3, 4}
// "PGM"), then c = Int(30), moved on by one when it repeats the last one.
CallOut drawCallOut(Random& random, const CallOutInput& in);
// The remark for a given style and c (1..30), for the tests and the console.
CallOut callOutFor(int c, std::string_view goalStyle, const CallOutInput& in);

} // namespace rondor

/*
 * Turns a call-out number and a goal-remark style into the teammate's remark and the number the
 * next draw compares with. drawCallOut draws the style first and then the number, steps past a
 * repeat of the previous number, and hands both to callOutFor. That picks a goal remark for
 * 28..30, a check remark when the computer's check matches one of six numbers, or else one of the
 * 27 plain remarks.
 */
#include "core/dealing_callout.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace rondor {
namespace {

constexpr int callOutCount = 30;
constexpr int firstGoalRemark = 28; // 28..30 are goal remarks
constexpr int goalRemarkRemembered = 30;
constexpr int forgottenCallOut = 17; // " # ! # ! # ouch" leaves nothing to repeat
constexpr int checkRemarkRemembered = 12;

// c = 1..27.
constexpr std::array<std::string_view, 27> callOuts{
    "Écoute bien",      "   PAR   ICI",         "C'est le moment",   "peut-être que ? ? ?",
    "Sans Relâche",     "Comptes à rendre",     "Bien ESSAYÉ",       "Je suis à découvert",
    "Laisse moi faire", " FAUT TENTÉ",          "c'est vite dit !",  "J'ai Ton Numéro",
    "à Savoir Si ?",    "quel Match !",         "donne-la MOI",      "Je Peut Bien ...",
    " # ! # ! # ouch",  " Prends  ça calme",    "qu'est-ce que ?",   "ici mon vieux",
    "ON S'Y RENDRA",    "  Tu Dis   ?..HEH..?", "Voyons Donc",       " FAIS VOIRE!",
    " IL ME Cherche",   "J'vais la trouver",    "J'tomberai dessus",
};

// After a heavy check by the opponent some numbers say what the bench saw.
struct CheckRemark {
    int c;
    std::string_view text;
};
constexpr std::array<CheckRemark, 6> checkRemarks{{
    {1, "Coup Solide !"},
    {6, "Bien Frappé !"},
    {12, "Dommage pour lui"},
    {13, "Malheur à Lui !"},
    {22, "ça semble Pénible"},
    {23, "perdu son casque !"},
}};

// Goal remarks by goals 0, 1, 2, 3 or more, and the referee's variant 1 / 2.
struct GoalRemark {
    std::string_view v1, v2;
};
constexpr std::array<GoalRemark, 4> ownGoalRemarks{{
    {" Prépares ton But", "  TU Compteras"},
    {" T'as déjà un But!", " Bravo! Beau But"},
    {" T'as déjà deux Buts", " Bientôt! But  # 3"},
    {" Tour du Chapeau", " Tour du Chapeau"},
}};
constexpr std::array<GoalRemark, 4> mateGoalRemarks{{
    {"Où  est mon But?", " Je veux un BUT"},
    {" J'ai  déjà un But", "J'tomberai dessus"},
    {" J'ai déjà deux Buts", " Bientôt! But  # 3"},
    {" Tour du Chapeau", " Tour du Chapeau"},
}};

} // namespace

CallOut callOutFor(int c, std::string_view goalStyle, const CallOutInput& in) {
    CallOut out;
    out.goalStyle = goalStyle;
    // An out-of-range number is pulled to the nearest end: 0 becomes 1 and 31 becomes 30.
    c = std::clamp(c, 1, callOutCount);
    if (c >= firstGoalRemark) {
        const bool own = goalStyle == goalStylePGM;
        // Style "PGM" counts the player's own goals and any other style counts the goals with a
        // teammate; three or more goals all land on the last row.
        const int goals = std::clamp(own ? in.goalsOwn : in.goalsWithTeammate, 0, 3);
        const GoalRemark& r = (own ? ownGoalRemarks : mateGoalRemarks)[static_cast<std::size_t>(goals)];
        // Only variant 2 picks the second text; any other value falls back to the first.
        out.text = std::string(in.refereeVariant == 2 ? r.v2 : r.v1);
        out.remembered = goalRemarkRemembered;
        return out;
    }
    // Check remarks replace the plain remark only for the computer's check, and they always
    // remember 12. So c = 23 is remembered as 12, not 23.
    if (in.computerCheck)
        for (const CheckRemark& r : checkRemarks)
            if (r.c == c) {
                out.text = std::string(r.text);
                out.remembered = checkRemarkRemembered;
                return out;
            }
    out.text = std::string(callOuts[static_cast<std::size_t>(c - 1)]);
    // Remembering 0 means no previous number, so the next draw is never moved on.
    out.remembered = c == forgottenCallOut ? 0 : c;
    return out;
}

CallOut drawCallOut(Random& random, const CallOutInput& in) {
    const int s = random.Int(6);
    const std::string_view style = (s == 1 || s == 5 || s == 6) ? goalStyleTMM : goalStylePGM;
    int c = random.Int(callOutCount);
    // A repeat moves on by one, and 30 wraps to 1. For example, with 30 remembered, a draw of 30
    // becomes 31 and then 1. Goal remarks always remember 30, so a repeated 28 is not moved.
    if (c == in.previous) ++c;
    if (c > callOutCount) c = 1;
    return callOutFor(c, style, in);
}

} // namespace rondor

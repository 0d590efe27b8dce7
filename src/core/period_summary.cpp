/*
 * Builds a period's summary sentence, in French, from a PeriodFacts record. periodSummary sorts
 * shots into two bands and penalties into three, clamps the draw to 1..6, and picks an ending from
 * five constant tables kept in an anonymous namespace. Its rules run in a fixed order, and each
 * later match replaces what an earlier one wrote: a shutout by the computer, then a 1–1 tie, then
 * the goal count of periods 1 and 2, then a first-period rout by the player. In every table the
 * innermost index is the penalty band.
 */
#include "core/period_summary.h"

#include <array>

namespace rondor {

namespace {

// The bands: shots 6 or more, or 5 or fewer; penalties 1 or fewer, 2 to 3, 4 or more.
enum Shots { manyShots = 0, fewShots = 1 };
// Enumerator values are the indices: Shots picks the shots index of tableA, tableB and tableC, and
// Penalties the index within a Row.
enum Penalties { fewPenalties = 0, somePenalties = 1, manyPenalties = 2 };

using Row = std::array<std::string_view, 3>; // by penalty band

// Table A: the computer won and the player did not score; by draw 1..6, then shots.
constexpr std::array<std::array<Row, 2>, 6> tableA{{
    {{{" ont blanchi les adversaires. Les Gardiens n'ont pas chômers! L'arbitre n'a pas sévit souvent!",
       " ont blanchi les adversaires. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a sérvit !",
       " ont blanchi les adversaires. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs fois !"},
      {" ont blanchi les adversaires. L'arbitre n'a pas sévit souvent! Les Gardiens ont presque chômers !",
       " ont blanchi les adversaires. L'arbitre a servi des Pénalités. Les Gardiens ont presque chômers !",
       " ont blanchi les adversaires. L'arbitre a servi plusieurs Pénalités!  Les Gardiens ont chômers !"}}},
    {{{" ont empêché l'autre équipe de compter. Les Gardiens n'ont pas chômers! L'arbitre n'a pas sévit souvent !",
       " ont empêché l'autre équipe de compter. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a sérvit !",
       " ont empêché l'autre équipe de compter. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs fois !"},
      {" ont empêché l'autre équipe de compter. L'arbitre n'a pas sévit souvent! Les Gardiens ont chômers !",
       " ont empêché l'autre équipe de compter. L'arbitre a servi des Pénalités. Les Gardiens ont chômers !",
       " ont empêché leur adversaire de compter. L'arbitre a servi plusieurs Pénalités! Gardiens ont chômers"}}},
    {{{" ont déjoué les adversaires. Les Gardiens n'ont pas chômers! L'arbitre n'a pas sévit souvent !",
       " ont déjoué les adversaires. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a sérvit !",
       " ont déjoué les adversaires. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs fois !"},
      {" ont déjoué les adversaires. L'arbitre n'a pas voulu sévir très souvent! Les Gardiens ont chômers !",
       " ont déjoué les adversaires. L'arbitre est alerte, il a servi des Pénalités! Les Gardiens ont chômers !",
       " ont déjoué les adversaires. L'arbitre a servi plusieurs Pénalités! Les Gardiens ont chômers !"}}},
    {{{" était la meilleure équipe. L'arbitre n'a pas voulu sévir très souvent !",
       " était la meilleure équipe. L'arbitre est alerte, il a servi quelques Pénalités !",
       " était la meilleure équipe. L'arbitre a sévit plusieurs fois, le jeu était rude !"},
      {" était la meilleure équipe. L'arbitre n'a pas voulu sévir très souvent !",
       " était la meilleure équipe. L'arbitre est alerte, il a servi quelques Pénalités !",
       " était la meilleure équipe. L'arbitre est alerte, il a servi plusieurs Pénalités !"}}},
    {{{" ont très bien joué. Les Gardiens ont vu plusieurs rondelles dirigé vers eux! L'arbitre n'a pas sévit souvent !",
       " ont très bien joué. Les Gardiens ont vu plusieurs rondelles dirigé vers eux! L'arbitre a servi des Pénalités !",
       " ont très bien joué. Les Gardiens ont vu plusieurs rondelles dirigé vers eux! L'arbitre a sévit plusieurs fois !"},
      {" ont très bien joué. L'arbitre n'a pas voulu sévir très souvent ! Les Gardiens ont presque chômers !",
       " ont très bien joué. L'arbitre est alerte, il a servi des Pénalités. Les Gardiens ont presque chômers !",
       " ont très bien joué. L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu !"}}},
    {{{" ont compté les premiers. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir souvent !",
       " ont compté les premiers. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi des Pénalités!",
       " ont compté les premiers. Les Gardiens n'ont pas chômers! L'arbitre a servi plusieurs Pénalités !"},
      {" ont compté les premiers. L'arbitre n'a pas voulu sévir très souvent! Les Gardiens ont chômers !",
       " ont compté les premiers. L'arbitre est alerte, il a servi des Pénalités. Les Gardiens ont chômers !",
       " ont compté les premiers. L'arbitre est alerte, il a servi plusieurs Pénalités! C'était du jeu rude !"}}},
}};

// Table B: a 1–1 tie; by the draw's pair (1–2, 3–4, 5–6), then shots.
constexpr std::array<std::array<Row, 2>, 3> tableB{{
    {{{"La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir souvent !",
       "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi quelques Pénalités !",
       "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs fois, c'était rude comme jeu"},
      {"La ténacité de ces équipes était similaire. L'arbitre n'a pas voulu sévir très souvent ! Les Gardiens ont presque chômers !",
       "La ténacité de ces équipes était similaire. L'arbitre est alerte, il a servi des Pénalités. Les Gardiens ont presque chômers !",
       "La ténacité de ces équipes était similaire. L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu !"}}},
    {{{" se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir souvent !",
       " se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi quelques Pénalités !",
       " se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs fois, c'était rude comme jeu"},
      {" se sont bien défendus. L'arbitre n'a pas voulu sévir très souvent ! Les Gardiens ont presque chômers !",
       " se sont bien défendus. L'arbitre est alerte, il a servi des Pénalités. Les Gardiens ont presque chômers !",
       " se sont bien défendus. L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu !"}}},
    {{{" ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir souvent !",
       " ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi des Pénalités !",
       " ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre a servi plusieurs Pénalités !"},
      {" ont bien égalisé le pointage. L'arbitre n'a pas voulu sévir très souvent! Les Gardiens ont chômers !",
       " ont bien égalisé le pointage. L'arbitre est alerte, il a servi des Pénalités! Les Gardiens ont chômers !",
       " ont bien égalisé le pointage. L'arbitre est alerte, il a servi plusieurs Pénalités! Le jeu était rude !"}}},
}};

// Table C: few goals; by shots.
constexpr std::array<Row, 2> tableC{{
    {"Les Gardiens n'ont pas chômers, les rondelles venaient de partout! L'arbitre n'a pas voulu sévir souvent!",
     "Les Gardiens n'ont pas chômers, les rondelles venaient de partout! L'arbitre est alerte, il a servi quelques Pénalités!",
     "Les Gardiens n'ont pas chômers, les rondelles venaient de partout! L'arbitre a sévit plusieurs fois, c'était rude comme jeu!"},
    {"L'arbitre n'a pas voulu sévir très souvent! Par ailleurs, les Gardiens ont presque chômers dans cette Période!",
     "L'arbitre est alerte, il a servi des Pénalités. Par contre, les Gardiens ont presque chômers dans cette Période!",
     "L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu! Les Gardiens ont presque chômers!"},
}};

// Table D: the penalty endings after many goals.
constexpr Row tableD{"L'arbitre a permis aux joueurs de faire leur boulot!",
                     "L'arbitre est alerte, il a bien voulu accordé des Pénalités!",
                     "L'arbitre a sévit plusieurs fois. C'était rude comme jeu!"};

// Table E: the player scored more than five in a period of many goals.
constexpr Row tableE{" se sont moqués de leurs adversaires avec tant de buts! L'arbitre laisse les joueurs faire leur boulot",
                     " se sont moqués de leurs adversaires avec tant de buts! L'arbitre est alerte, avec les Pénalités!",
                     " se sont moqués de leurs adversaires avec tant de buts! L'arbitre a sévit plusieurs fois. Du Jeu rude!"};

// Both openers end in a space, so the tableD ending that follows reads as a second sentence.
constexpr std::string_view manyGoals = "Beaucoup de buts ont été comptés dans cette action! ";
// Opens the summary of a period of six or more goals; 3 to 5 goals take manyGoals.
constexpr std::string_view scorersInForm = "Les compteurs étaient en pleine forme dans cette période! ";

} // namespace

// Reads shots, penalties, draw, both scores, goals, periodNumber and both team names; no other
// part of f is used.
std::string periodSummary(const PeriodFacts& f) {
    // Seven shots give manyShots (0) and five give fewShots (1); six is the first count that
    // counts as many.
    const int shots = f.shots >= 6 ? manyShots : fewShots;
    // Penalties 0 or 1 give band 0, 2 or 3 band 1, and 4 and up band 2; negative counts fall in
    // band 0.
    const int pen = f.penalties <= 1 ? fewPenalties : f.penalties <= 3 ? somePenalties : manyPenalties;
    // Clamps the draw into 1..6 so that d - 1 always indexes tableA and (d - 1) / 2 always indexes
    // tableB: a draw of 0 acts as 1, and a draw of 9 as 6.
    const int d = f.draw < 1 ? 1 : f.draw > 6 ? 6 : f.draw;
    const auto s = static_cast<std::size_t>(shots);
    const auto p = static_cast<std::size_t>(pen);
    // A std::string copy of the computer's name, which lets "Les " + computer concatenate.
    const std::string computer(f.computerTeamName);
    // Starts empty; each rule below that matches assigns it afresh rather than appending to it.
    std::string sentence;

    // The computer won without a goal against.
    if (f.playerScore == 0 && f.computerScore != 0) {
        // Row d - 1, then the shots band, then the penalty band. For example, draw 4 with 7 shots
        // and 2 penalties reads tableA[3][0][1].
        const std::string_view ending = tableA[static_cast<std::size_t>(d - 1)][s][p];
        // Draw 4's endings begin " était" with no subject, so they follow "Le pointage indique que
        // les" and the team name; the other draws follow "Les " and the name.
        sentence = (d == 4 ? "Le pointage indique que les " : "Les ") + computer + std::string(ending);
    }
    // One all.
    if (f.playerScore == 1 && f.computerScore == 1) {
        // Pairs the draw: 1–2 give 0, 3–4 give 1, and 5–6 give 2.
        const auto pair = static_cast<std::size_t>((d - 1) / 2);
        const std::string_view ending = tableB[pair][s][p];
        // Pair 0's endings open with their own subject, "La ténacité…", so they stand alone; pairs
        // 1 and 2 are prefixed with "Les " and the computer's name.
        sentence = pair == 0 ? std::string(ending) : "Les " + computer + std::string(ending);
    }
    // Few goals, many goals, a flood of goals (the draw is spent).
    if (f.periodNumber < 3) {
        // Applies to periods 1 and 2 only. This rule overwrites a shutout or tie sentence when one
        // of its branches matches; when none does, for example one goal with playerScore 0, the
        // earlier sentence stays.
        const double g = f.goals;
        // Zero goals, or one or two goals with the player's score equal to that count, take tableC
        // by shots and penalties. A period of exactly 2 goals with playerScore 1 matches no
        // branch.
        if (g == 0 || (g == 1 && f.playerScore == 1) || (g == 2 && f.playerScore == 2))
            sentence = std::string(tableC[s][p]);
        else if (g >= 3 && g <= 5)
            sentence = std::string(manyGoals) + std::string(tableD[p]);
        else if (g >= 6)
            sentence = std::string(scorersInForm) + std::string(tableD[p]);
    }
    // The player ran riot in the first period.
    if (f.goals >= 6 && f.periodNumber == 1 && f.playerScore > 5)
        sentence = "Les " + std::string(f.playerTeamName) + std::string(tableE[p]);
    // Reached after the first-period rout rule, which replaces whatever came before. With 6 or
    // more goals in period 1 the goal rule has already written the scorersInForm sentence, and a
    // playerScore above 5 swaps it for the player's team name and tableE. When no rule matched,
    // for example a 3–1 player win in period 3, the result is empty.
    return sentence;
}

} // namespace rondor

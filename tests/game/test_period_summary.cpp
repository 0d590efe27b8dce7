// The sentence that sums a period up: the rules in their order (the last that
// applies wins) over the tables of endings, for scores, goals, shots,
// penalties and the draw.

#include "core/period_summary.h"

#include <gtest/gtest.h>

namespace rondor::testing {
namespace {

// Each row sets every fact of one period and compares the whole sentence from periodSummary byte
// for byte, spacing, punctuation and accents included, so a change to any table entry or to the
// rule order shows here.
TEST(PeriodSummary, EachRuleAndBandGivesItsSentence) {
    struct Case {
        const char* what;
        // The three counts are doubles and the rest ints, in the order the rows give them: the
        // first row is 7 shots, 1 penalty, 1 goal, a score of 0 to 1, period 1, draw 1.
        double shots, penalties, goals;
        int player, computer, period, draw;
        const char* expected;
    };
    // Rows pair up to show which rule wins when several apply: the 0 to 4 shut-out with four goals
    // gets the many-goals sentence, and the player's 6 to 0 names the player's team in period 1
    // but falls back to the six-goal sentence in period 2.
    const Case cases[] = {
        {"a shut-out by the computer, draw 1, many shots, few penalties", 7, 1, 1, 0, 1, 1, 1,
         "Les Essoreurs ont blanchi les adversaires. Les Gardiens n'ont pas chômers! L'arbitre n'a pas sévit "
         "souvent!"},
        {"draw 4 reads the score", 3, 5, 2, 0, 2, 1, 4,
         "Le pointage indique que les Essoreurs était la meilleure équipe. L'arbitre est alerte, il a servi "
         "plusieurs Pénalités !"},
        {"draw 4, few shots, some penalties: as with many shots", 2, 3, 1, 0, 1, 2, 4,
         "Le pointage indique que les Essoreurs était la meilleure équipe. L'arbitre est alerte, il a servi "
         "quelques Pénalités !"},
        {"draw 2, few shots, many penalties", 5, 4, 2, 0, 2, 1, 2,
         "Les Essoreurs ont empêché leur adversaire de compter. L'arbitre a servi plusieurs Pénalités! "
         "Gardiens ont chômers"},
        {"one all, draw 1: the fixed sentence", 6, 0, 2, 1, 1, 1, 1,
         "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu "
         "sévir souvent !"},
        {"one all, draw 3: the computer defended", 4, 2, 2, 1, 1, 1, 3,
         "Les Essoreurs se sont bien défendus. L'arbitre est alerte, il a servi des Pénalités. Les Gardiens "
         "ont presque chômers !"},
        {"one all, draw 6: the computer equalised", 8, 5, 2, 1, 1, 2, 6,
         "Les Essoreurs ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre a servi "
         "plusieurs Pénalités !"},
        {"a draw without goals: table C", 3, 0, 0, 0, 0, 1, 5,
         "L'arbitre n'a pas voulu sévir très souvent! Par ailleurs, les Gardiens ont presque chômers dans "
         "cette Période!"},
        {"the player's single goal: table C, many shots, some penalties", 9, 2, 1, 1, 0, 2, 2,
         "Les Gardiens n'ont pas chômers, les rondelles venaient de partout! L'arbitre est alerte, il a servi "
         "quelques Pénalités!"},
        {"the player's two goals: table C", 4, 6, 2, 2, 0, 1, 1,
         "L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu! Les Gardiens ont "
         "presque chômers!"},
        {"three to five goals override a shut-out", 9, 1, 4, 0, 4, 1, 1,
         "Beaucoup de buts ont été comptés dans cette action! L'arbitre a permis aux joueurs de faire leur "
         "boulot!"},
        {"six goals or more", 10, 3, 7, 3, 4, 2, 2,
         "Les compteurs étaient en pleine forme dans cette période! L'arbitre est alerte, il a bien voulu "
         "accordé des Pénalités!"},
        {"the player's six in the first period, the name with its blanks", 12, 4, 6, 6, 0, 1, 3,
         "Les JOUEUR VOX  se sont moqués de leurs adversaires avec tant de buts! L'arbitre a sévit plusieurs "
         "fois. Du Jeu rude!"},
        {"the same in an even period: no rule 5", 12, 4, 6, 6, 0, 2, 3,
         "Les compteurs étaient en pleine forme dans cette période! L'arbitre a sévit plusieurs fois. C'était "
         "rude comme jeu!"},
    };
    // SCOPED_TRACE prints the row's description with any mismatch, since all rows share one
    // expectation.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PeriodFacts f;
        f.shots = k.shots;
        f.penalties = k.penalties;
        f.goals = k.goals;
        f.playerScore = k.player;
        f.computerScore = k.computer;
        f.periodNumber = k.period;
        f.draw = k.draw;
        // The trailing blank in the player's team name is kept, giving the double space before "se
        // sont" in the period 1 row, which shows the summary does not trim the name.
        f.playerTeamName = "JOUEUR VOX ";
        // Every expected sentence that names a team uses this name, except the period 1 six-goal
        // row.
        f.computerTeamName = "Essoreurs";
        EXPECT_EQ(periodSummary(f), k.expected);
    }
}

} // namespace
} // namespace rondor::testing

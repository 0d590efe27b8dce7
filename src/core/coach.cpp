/*
 * Builds the assistant coach's remark from the five line-up ratings and draws where he stands. The
 * remark checks the weakest and strongest line-ups first, then layers phrase rules. The placement
 * uses one Int(6) draw to pick a stand, and a second draw only when that stand is 8000.
 */
#include "core/coach.h"

#include <array>
#include <cstddef>

namespace rondor {
namespace {

// Where he stands for draws 1..6.
constexpr std::array<int, 6> coachLefts{10300, 10300, 400, 400, 8000, 8000};
// The one stand in coachLefts that moves the note: draws 5 and 6 land here.
constexpr int standsBesideNote = 8000;

} // namespace

std::string coachRemark(const LineupRatings& r) {
    const int D = r.defence, O = r.offence, R = r.rough, W = r.wingers, C = r.centres;

    // A line-up below 3 everywhere: the coach gives up on it.
    if (D < 3 && O < 3 && R < 3 && W < 3 && C < 3)
        return std::string(coachTitle) + "Souhaitez entraîner l'équipe la plus basse de la ligue ? ? ? ?";

    // Strong line-ups earn a remark of their own.
    if (O >= 6 && W >= 6 && C >= 6) return std::string(coachTitle) + "de très bon Compteurs";
    if (D >= 6 && R >= 6)
        return std::string(coachTitle) + "avec ceux-là nos Gardiens sont solide - méfier les Pénalités";
    if (C >= 6 && W >= 6 && R >= 6)
        return std::string(coachTitle) + "nos chances de Compter sont bonnes - gare aux Pénalités";
    if (C >= 6 && W >= 6 && D >= 5)
        return std::string(coachTitle) + "excellente maîtrise de rondelle - solide en notre zone";

    // Otherwise the phrase is built rule by rule, a later rule overwriting an earlier one.
    std::string_view phrase;
    // Stays empty except in the rookie case below, so most remarks end with the phrase.
    std::string_view tail;
    if (R == 4)
        phrase = "efficace mais enclin aux Pénalités ";
    else if (D == 4)
        phrase = "si personne contrôle la rondelle ça peut aider ";
    else if (C == 4)
        phrase = "nos joueurs attendent la Mise au Jeu ";

    // Example: with O=4, C=4, R=4 and W=3, R's phrase is set first and then overwritten here by
    // the attack phrase. No later rule changes it.
    if (O == 4 && C == 4)
        phrase = "le talent est dans notre attaque ";
    else if (O == 4 || W == 4)
        phrase = "ces joueurs savent transporter la rondelle ";
    else if (R == 4 && C == 4)
        phrase = "assurément, on peut percer leur lignes ";

    if (C >= 5 && W <= 4 && O <= 4)
        phrase = "grande maîtrise de la rondelle ";
    else if (R == 5)
        phrase = "les muscles peuvent suffirent, ";
    else if (D == 5)
        phrase = "de bons Gardiens Défense solide ";
    else if (O == 5 || W == 5)
        phrase = "bonne maîtrise de la rondelle";
    else if (O >= 5 && C >= 5)
        phrase = "bonne force de frappe et bonne maîtrise de la rondelle";
    else if (R < 5 || C < 5) {
        // In this branch only this nested case changes the phrase. The final else is reached only
        // when R and C are both 5 or more.
        if (O > 4 && W > 4 && C > 4) phrase = "très bonne vitesse à ces joueurs ";
    } else
        phrase = "attaquants puissants sont très utile ";

    // Overrides every earlier phrase. A line-up below 4 everywhere, but not below 3 everywhere
    // (caught above), always reads as rookies with the training tail.
    if (D < 4 && O < 4 && R < 4 && W < 4 && C < 4) {
        phrase = "beaucoup de Recrues ici ";
        tail = "Entraînons les bien";
    }
    return std::string(coachTitle) + std::string(phrase) + std::string(tail);
}

CoachPlacement drawCoachPlacement(Random& random) {
    CoachPlacement p;
    // Int(6) gives 1..6, so subtracting 1 indexes the six stands 0..5.
    p.coachLeft = coachLefts[static_cast<std::size_t>(random.Int(6) - 1)];
    // Any other stand keeps the note at its default place from CoachPlacement.
    if (p.coachLeft == standsBesideNote) {
        p.noteTop = coach::besideNoteTop;
        p.noteLeft = random.Int(6) <= 3 ? coach::besideNoteLeftNear : coach::besideNoteLeftFar;
    }
    return p;
}

} // namespace rondor

/*
 * Picks the French line a teammate says from the match facts and the draws passed in, and keeps no
 * state. teamRemark chooses the banner remark by its number and the facts. playBubble,
 * excuseBubble and praiseBubble build a bubble in layers: a first line chosen by the card or a
 * draw is replaced by each later rule that applies, so the last matching rule decides. teamRemark,
 * excuseBubble and praiseBubble give an empty view for a number outside their ranges when no other
 * rule fills it.
 */
#include "rules/teammate_remarks.h"

#include "cards/catalogue.h"

#include <array>

namespace rondor::teammates {

using namespace cards;

// Numbers outside 1..20 give an empty view; most numbers give a fixed line, and the rest read the
// facts.
std::string_view teamRemark(int w, const RemarkFacts& f) {
    std::string_view t;
    switch (w) {
    case 1:
        // Case 1 compares the two scores: ahead, behind, or level when neither test holds.
        if (f.playerScore > f.computerScore)
            return " nous gagnons, donc, empêchons-les de compters!  Débarras?";
        if (f.playerScore < f.computerScore)
            return " nous perdons, donc,  n'oublie pas de compters!  Débarras?";
        return " on est à égalité. Il faut démontrer ce qu'on peut faire! Débarras?";
    case 2:
        return " Toi prends soin de ce problème! Débarras?";
    case 3:
        return " c'est toi le Capitaine. TU répares ce gâchis!  Débarras?";
    case 4:
        return " en tant que Capitaine c'est ta décision! Quoi, Débarras?";
    case 5:
        return " Capitaine, on peut rien faire! Prends les choses en main!  Débarras?";
    case 6:
        return " on comptes sur toi, Capitaine. Faits quelque chose!  Débarras?";
    case 7:
        return " notre équipe est perplexe Capitaine. Quoi maintenant?  Débarras?";
    case 8:
        return " Capitaine! Avec un peu de chance... Que faire?  Débarras?";
    case 9:
        return " reste pas grand chose à faire Capitaine! Et maintenant?  Débarras?";
    case 10:
        return " pas de choix. Il faut se regroupers!  Débarras?";
    case 11:
        return f.playerAtHome ? " Il faut montrer à nos partisans qu'on peut réussir!  Débarras?"
                              : " ces spectateurs nous aiment pas beaucoup!  Débarras?";
    case 12:
        return " montrons-leur ce que c'est que le hockey!  Débarras?";
    case 13:
        return "il faudra de la patience et jouer avec intelligence!  Débarras...?";
    case 14:
        return "notre jeu de puissance pourrait engendrer leur défaite!  Débarras...?";
    case 15:
        // The three tests run in order and a later one wins. At 0 to 2 the second line is kept,
        // and at 0 to 0 too, since both tests hold and the second comes last.
        if (f.computerScore == 0) t = "souhaitons que notre gardien obtient son blanchissage!  Débarras...?";
        if (f.playerScore == 0) t = "nous devons détruire le blanchissage de leur gardien!  Débarras...?";
        if (f.playerScore > 0 && f.computerScore > 0)
            t = "personne obtiendra de blanchissage, la foule est excitée!  Débarras...?";
        return t;
    case 16:
    case 17:
        // Cases 16 and 17 share one chain: the general line is replaced by each test that holds,
        // and the computer-penalty test, coming last, wins over the rest. With 1 player power-play
        // goal and no player penalties, the good-work line stands, because the last test needs no
        // player power-play goal.
        t = "le jeu de puissance pourrait être la cause de la victoire!  Débarras...?";
        if (f.computerPowerPlayGoals > 0)
            t = "leur équipe a un bon jeu de puissance, prudence!  Débarras...?";
        if (f.playerPowerPlayGoals > 0)
            t = "notre équipe a un bon jeu de puissance, bon travaille!  Débarras...?";
        if (f.playerPenalties > 0 && f.computerPowerPlayGoals == 0)
            t = "leur jeu de puissance est faible, gardons ça comme ça!  Débarras...?";
        if (f.computerPenalties > 0 && f.playerPowerPlayGoals == 0)
            t = "nous devons amélioré notre jeu de puissance!  Débarras...?";
        return t;
    case 18:
        return f.playerShots < 7 ? "nous devons lancer plus souvent au filet pour compter!  Débarras...?"
                                 : "c'est bien, continuons de bombarder le filet de lancers!   Débarras...?";
    case 19: {
        // The shot limits depend on who is at home: a home computer team is held under 9 shots, a
        // visiting one under 7. For a visiting team, 6 shots meets both tests, and the second,
        // coming later, wins.
        const bool computerHome = !f.playerAtHome;
        if ((computerHome && f.computerShots < 9) || (!computerHome && f.computerShots < 7))
            t = "continuons de les empêchers de lancer sur notre filet!   Débarras...?";
        if ((computerHome && f.computerShots > 8) || (!computerHome && f.computerShots > 5))
            t = "essayons de les empêchers de lancer moins souvent!   Débarras...?";
        return t;
    }
    case 20:
        // Case 20 counts the player's goals of the period: 0, then 1, then 2 or 3, then 4 and up.
        if (f.playerTeamGoals == 0)
            return "nous devons compter un But le plus rapidement possible !   Débarras...?";
        if (f.playerTeamGoals == 1) return "il nous faut compter un autre But maintenant !    Débarras...?";
        if (f.playerTeamGoals <= 3)
            return "on a comptés quelques Buts en cette période, bravo!   Débarras...?";
        return "on en comptes pas mal dans cette période, fabuleux!    Débarras...?";
    default:
        return {};
    }
}

// Builds the bubble shown with a teammates' card. The card picks a line, and b chooses among the
// check lines and splits the interception lines at 6. d then overrides at 2 and 5 or fills an
// empty result, so this call never returns empty.
std::string_view playBubble(int card, int variant, int playerScore, int b, int d) {
    static constexpr std::array<std::string_view, 10> checks{
        " BESOINS  DE SEL ?", "PAS GÊNÉ MOI, HEIN ?", "PRENDS ÇA MON GARS", "TU M'AS TROUVÉS",
        "ÇA VA TE COUTER",    "FROID AUX YEUX MOI ?", "T'EN VEUX ENCORE ?", " ÇA T'AS FAIS MAL ?",
        " ÇA T'apprendras",   " HORS D'ACTION"};
    const bool v1 = variant == 1;
    const bool v2 = variant == 2;
    std::string_view t;
    switch (card) {
    case CHK:
        // b runs 1..10 into the ten check lines; any other b leaves the line empty for the
        // fallback below.
        if (b >= 1 && b <= 10) t = checks[static_cast<std::size_t>(b - 1)];
        break;
    case RCVR:
        t = " JE LA REPRENDS";
        break;
    case DS:
    case SCRS:
        // For these two cards the first variant always speaks, and the second only once the
        // player's score is above 0; any other variant leaves the line to the fallback below.
        if (v1) t = "     VOICI     UN BUT";
        if (v2 && playerScore > 0) t = " UN de PLUS POUR NOUS";
        break;
    case DNZ:
    case DOZ:
        t = " JE M'EN Débarrasse";
        break;
    case HP:
        t = "  MON Meilleur Ami";
        break;
    case ITCP:
        // b below 6 takes the first pair of interception lines and 6 and up the second; a variant
        // other than 1 or 2 gives an empty line.
        if (b < 6)
            t = v1 ? " TU m'appartiens" : (v2 ? " SAUVES  TOI  PAS !" : "");
        else
            t = v1 ? "TU EST À MOI !" : (v2 ? "ARRÊTES ICI BÉBÉ !" : "");
        break;
    case MN:
        t = " ILS SAVENT PAS VISER";
        break;
    case NZ:
        t = " au CENTRE";
        break;
    case OZ:
        t = " FRAYER un PASSAGE";
        break;
    case PSS:
        t = " ATTEINS CELLE-CI";
        break;
    case RBD:
        t = "ARRÊTER la RONDELLE";
        break;
    case SVE:
        t = " ATTRAPER AU VOL";
        break;
    case SLP:
        t = " AVALÉS CELLE-CI";
        break;
    case BS:
    case WS:
        t = v1 ? " VISE HAUT  ET BIEN" : (v2 ? " à L'intérieur du FILET ?" : "");
        break;
    case WA:
        t = " JOUER UN TOUR ?";
        break;
    default:
        break;
    }
    // d of 2 or 5 replaces whatever the card chose, picking its line by variant 1 against any
    // other variant.
    if (d == 2) t = v1 ? " PRENEZ DONC ÇA" : "COMME ÇA? ";
    if (d == 5) t = v1 ? " VOYONS SI C'EST BON" : " ILS SONT SURPRIS?";
    // With no line yet, d splits at 5. For example, d 3 with variant 1 gives "COMME ÇA? ", and d 7
    // with variant 2 gives " VOYONS SI C'EST BON".
    if (t.empty()) {
        if (d < 5)
            t = v1 ? "COMME ÇA? " : " PRENEZ DONC ÇA";
        else
            t = v1 ? " ILS SONT SURPRIS?" : " VOYONS SI C'EST BON";
    }
    return t;
}

// The excuse comes in three layers. e picks a line for 1..20. After the computer's check it is
// replaced for every e, with one line shared by 17..20 and any e outside 1..16. A coming face-off
// then replaces both, split by e at 8 and 12.
std::string_view excuseBubble(int e, bool afterComputerCheck, bool faceOffComes) {
    std::string_view t;
    switch (e) {
    case 1:
    case 2:
    case 3:
        t = " M'EN VAIS AU BANC";
        break;
    case 4:
        t = " Débarque de la Patinoire";
        break;
    case 5:
        t = " JE SUIS BLESSÉ ! ? !";
        break;
    case 6:
    case 16:
        t = " JE SUIS DÉBORDÉ";
        break;
    case 7:
        t = "Mon BÂTON est BRISÉ";
        break;
    case 8:
        t = " DENT qui BRANLE";
        break;
    case 9:
        t = " Laissons-les S'approchers";
        break;
    case 10:
        t = " TROP ÉSSOUFFLÉ";
        break;
    case 11:
        t = "  C'EST PAS FAISABLE";
        break;
    case 12:
    case 17:
        t = " JE RESTE DERRIÈRE";
        break;
    case 13:
    case 18:
        t = " Peut Pas Me LIBÉRER";
        break;
    case 14:
    case 19:
        t = "  JE SUIS TROP LOIN";
        break;
    case 15:
        t = "  ON NOUS SURVEILLE";
        break;
    case 20:
        t = " TROP OCCUPÉ !";
        break;
    default:
        break;
    }
    if (afterComputerCheck) {
        switch (e) {
        case 1:
            t = "Pénalize-Le Maintenant !";
            break;
        case 2:
        case 14:
            t = "Il Veut Ma Peau !";
            break;
        case 3:
            t = "Coup salaud celui-là !";
            break;
        case 4:
        case 15:
            t = "Donne-lui deux Minutes";
            break;
        case 5:
        case 16:
            t = "Arbitre ! Tu Fais Rien ?";
            break;
        case 6:
        case 12:
            t = "C'est illégal ça, Arbitre !";
            break;
        case 7:
            t = "Bâton Au Visage !";
            break;
        case 8:
            t = "L'Arbitre est Aveugle ?";
            break;
        case 9:
        case 13:
            t = " Il À Fait Trébucher !";
            break;
        case 10:
            t = "T'as vu ce qu'il a fait ?";
            break;
        case 11:
            t = "Pénalize-Le, Je suis Blessé !";
            break;
        default:
            t = "Envoi-Le Au Cachot !";
            break; // 17 to 20
        }
    }
    // With a face-off coming the draw decides alone: e 5 gives the dropping line, e 10 the stick
    // line and e 15 the on-the-way line, whatever the check layer chose.
    if (faceOffComes) {
        if (e <= 8)
            t = " La Rondelle Peut Tomber";
        else if (e <= 12)
            t = " Besoin d'un autre Bâton";
        else
            t = " Je Suis En ROUTE";
    }
    return t;
}

// Praise starts from r's own line (1..20) and is overwritten by each rule that holds. The rules
// run from the card just played through the power play and the zone to the coming face-off, which
// is tested last and so wins whenever it is set.
std::string_view praiseBubble(int r, int lastCard, int variant, bool computerPenalised, PlayerZone zone,
                              bool faceOffComes) {
    static constexpr std::array<std::string_view, 20> praise{"Tu Rêves de Rondelles ?",
                                                             "Mettez Les En Rogne !",
                                                             "T'as Pris Soin De Ça !",
                                                             "Ça Semble Simple !",
                                                             "BEAU TRUC CELUI-LÀ !",
                                                             "T'AS APPRIS ÇA OÙ ?",
                                                             " Content que t'es avec nous",
                                                             "Talentueux sur Patins !",
                                                             "Magie Dans Ton Bâton !",
                                                             "T'es en Pleine Forme",
                                                             "T'AS BIEN JOUÉS !",
                                                             "BIEN PENSÉ MON GARS",
                                                             "C'EST BIEN FAIT, ÇA",
                                                             "PAS MAL MON VIEUX",
                                                             "COUP RÉUSSI !",
                                                             " TU EST DOUÉ !",
                                                             " TU CONNAIS !",
                                                             "T'AS DU TALENT !",
                                                             " RESPECT MÉRITÉ",
                                                             " CHAPEAU, MON AMI !"};
    std::string_view t;
    if (r >= 1 && r <= 20) t = praise[static_cast<std::size_t>(r - 1)];
    const bool v2 = variant == 2;
    // Each rule below overrides the ones before it. After a pass out of reach:
    if (lastCard == PSS) t = r < 11 ? " HORS DE PORTÉE" : "Peut Pas L'atteindre";
    // after a dump, in the second variant:
    if ((lastCard == DNZ || lastCard == DOZ) && v2) t = " Je Vais Y ALLER";
    // after a shot, in the second variant:
    if ((lastCard == BS || lastCard == SLP || lastCard == WS) && v2) t = "Si Seulement J'arrivais à ...";
    // after a check, the referee:
    if (lastCard == CHK) {
        // The referee ladder is read top down, so r 4 and r 17 are caught before their ranges: r 5
        // gives the saw-it-all line and r 17 the no-referee line.
        if (r <= 3)
            t = "L'Arbitre Te Regardes !";
        else if (r == 4 || r == 17)
            t = "Pas d'Arbitre En Vue !";
        else if (r <= 6)
            t = "L'Arbitre À Tout Vu !";
        else if (r <= 8)
            t = "Jette un Oeil sur L'Arbitre";
        else if (r <= 10)
            t = "T'as Oublié L'Arbitre ?";
        else if (r <= 12)
            t = " L'Arbitre ?  Où Ça ?";
        else if (r <= 14)
            t = "Que Fait L'Arbitre ?";
        else if (r <= 16)
            t = "L'Arbitre s'en Moque?";
        else
            t = "Bonne Mise En Échec !"; // 18 to 20
    }
    // on the power play, by the zone:
    if (computerPenalised && zone == PlayerZone::attacking)
        t = r < 6 ? " SUR LA LIGNE BLEU" : "Je Me Diriges Vers le Filet";
    if (computerPenalised && zone == PlayerZone::neutral)
        t = r < 8 ? " Préparons NOUS" : " Ça peut être FACILE";
    // Past 13 the power-play line replaces the zone lines just set. With r 15, a check just played
    // and the puck in the attacking zone, both the referee line and the net line are overwritten
    // by it.
    if (computerPenalised && r > 13) t = "Avantage Numérique !";
    // in the player's own zone:
    if (zone == PlayerZone::defending) {
        // In the player's own zone, r 8..13 keeps the line from the rules above; only r under 8 or
        // over 13 changes it.
        if (r < 8) t = " Evacuez Notre Zone !";
        if (r > 13) t = "Sortez La RONDELLE";
    }
    // before a face-off:
    if (faceOffComes) {
        if (r >= 8 && r <= 11)
            t = "PATINS À VOIRE !";
        else if (r < 8)
            t = "SERAI LÀ BIENTÔT";
        else
            t = " PRÉPAREZ Vous les Gars";
    }
    return t;
}

} // namespace rondor::teammates

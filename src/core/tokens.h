#pragma once
// The text tokens of the match. The game keeps its states as short texts and
// compares them exactly and case-sensitively, so they stay texts here; each one
// is written once, below, and read everywhere else through its name. Where the
// token is a valid identifier, the constant has the token's own name, so a search
// for "PlyrTurn" finds both.
//
// Add new tokens to the group they belong to (or a new group), never as a
// literal in the code that compares them.

#include <array>
#include <string_view>

namespace rondor::tokens {

// "none" in every text field of the match state (lower case), and in the hover
// tokens (upper case).
inline constexpr std::string_view na = "na";
inline constexpr std::string_view NA = "NA";

// --- sides: `turnSide`, `playedCardSide`, `lastPlaySide` ----------------------
inline constexpr std::string_view PlyrTurn = "PlyrTurn";
inline constexpr std::string_view CompTurn = "CompTurn";
// `turnSide` after a goal, until the face-off that follows it.
inline constexpr std::string_view GoalPlyr = "GoalPlyr";
inline constexpr std::string_view GoalComp = "GoalComp";

// --- direction of play: `periodParity` -------------------------------------------
// In an "ODD" period the player attacks the right-hand goal; in an "EVEN" one the
// computer does.
inline constexpr std::string_view ODD = "ODD";
inline constexpr std::string_view EVEN = "EVEN";

// --- zones: `puckZone`, `previousPuckZone` ------------------------------------
inline constexpr std::string_view LEFTzone = "LEFTzone";
inline constexpr std::string_view NEUTzone = "NEUTzone";
inline constexpr std::string_view RIGHTzone = "RIGHTzone";

// --- puck places: `puckPlace` ----------------------------------------------------
inline constexpr std::string_view LeftPck = "LeftPck";
inline constexpr std::string_view RghtPck = "RghtPck";
inline constexpr std::string_view PckNZ = "PckNZ";     // loose in the neutral zone
inline constexpr std::string_view OutRink = "OutRink"; // out of the rink: play stops until a face-off

// --- `playedCardCode` before the first card of a period: puck at centre ice ------
inline constexpr std::string_view NZCI = "NZCI";

// --- face-off spots: `faceOffSpot` -------------------------------------------------
inline constexpr std::string_view NZCtrIce = "NZCtrIce"; // centre ice
inline constexpr std::string_view FOLeftTop = "FOLeftTop";
inline constexpr std::string_view FOLeftBtm = "FOLeftBtm";
inline constexpr std::string_view FORightTop = "FORightTop";
inline constexpr std::string_view FORightBtm = "FORightBtm";
inline constexpr std::string_view NZTL = "NZTL"; // the four neutral-zone dots
inline constexpr std::string_view NZTR = "NZTR";
inline constexpr std::string_view NZBL = "NZBL";
inline constexpr std::string_view NZBR = "NZBR";

// --- the computer's discard style: `computerPlayStyle`, `computerStyleDraw` ------
inline constexpr std::string_view ONEway = "ONEway";
inline constexpr std::string_view TWOways = "TWOways";
inline constexpr std::string_view AlterWays = "AlterWays"; // keeps the previous style

// --- the computer's play state --------------------------------------------------------
inline constexpr std::string_view waiting = "waiting";
inline constexpr std::string_view Cplay = "Cplay";

// --- penalties: the words of `penaltyState`, `penaltyTimeMarker` (core/penalty_state.h) --
inline constexpr std::string_view pyrPunis = "pyrPunis";
inline constexpr std::string_view comPunis = "comPunis";
inline constexpr std::string_view finiPuni = "finiPuni";
inline constexpr std::string_view Ptygive = "Ptygive"; // a stall penalty is being given
inline constexpr std::string_view Ptytake = "Ptytake"; // a penalty is being served

// --- discards: `lastDiscardCode` when nothing is pending ---------------------------
inline constexpr std::string_view none = "none";

// --- card backs: `cardBackToken`, in the order of back pictures 0..5 --------------
inline constexpr std::string_view IceAgeBACK = "IceAge BACK";
inline constexpr std::string_view MirrorBACK = "Mirror BACK";
inline constexpr std::string_view PShotBACK = "PShot BACK";
inline constexpr std::string_view RecoverBACK = "Recover BACK";
inline constexpr std::string_view ScoresBACK = "Scores BACK";
inline constexpr std::string_view REFBACK = "REF BACK";
inline constexpr std::array<std::string_view, 6> cardBackTokens{IceAgeBACK,  MirrorBACK, PShotBACK,
                                                                RecoverBACK, ScoresBACK, REFBACK};

// --- team names ----------------------------------------------------------------------
// The four computer teams. The first two play "ONEway" when the style draw says
// "ONEway", the last two "TWOways", and the reverse.
inline constexpr std::string_view Essoreurs = "Essoreurs";
inline constexpr std::string_view VasksJouteurs = "Vasks Jouteurs";
inline constexpr std::string_view EtourdisInfame = "Étourdis Infâme";
inline constexpr std::string_view RailleursRuse = "Railleurs Rusé";
inline constexpr std::array<std::string_view, 4> computerTeams{Essoreurs, VasksJouteurs, EtourdisInfame,
                                                               RailleursRuse};
// The player's team until the player names it (eleven characters, the last a
// blank). A team of that name is always the home team.
inline constexpr std::string_view defaultPlayerTeamName = "JOUEUR VOX ";

// --- the hidden mirror labels at the start of a period ------------------------------
inline constexpr std::string_view CardB4 = "Card B4";
inline constexpr std::string_view CardValu = "Card Valu";
inline constexpr std::string_view WhozCard = "WhozCard";

// --- the rim lights ---------------------------------------------------------------
// The way a sweep goes: left to right, right to left.
inline constexpr std::string_view LRght = "LRght";
inline constexpr std::string_view RLeft = "RLeft";
// Turning direction of the face-off ring: a face-off by the side attacking the
// right-hand goal turns clockwise.
inline constexpr std::string_view ClockWise = "ClockWise";
inline constexpr std::string_view CounterClock = "CounterClock";
// What a teammate calls out, drawn once per period (outcomes 1..6).
inline constexpr std::array<std::string_view, 6> mateCallOuts{"   PAR   ICI",        "Laisse moi faire",
                                                              "Je suis à découvert", "donne-la MOI",
                                                              "C'est le moment",     "ici mon vieux"};

// --- rink texts of the match lifecycle (several are compared by the message timer) --
inline constexpr std::string_view clockStart = "20 : 00";
inline constexpr std::string_view clockEnd = "00 : 00";
inline constexpr std::string_view zeroCount = "0";
inline constexpr std::string_view periodSoon = "La Période débutera bientôt";
inline constexpr std::string_view matchOver = "PARTIE TERMINÉE";
inline constexpr std::string_view periodFinished = "La PÉRIODE est Terminée";
inline constexpr std::string_view penaltyShotBanner = "LANCER DE PÉNALITÉ";
inline constexpr std::string_view playersOnRink = "Les Joueurs sont sur la Patinoire";
inline constexpr std::string_view playersNotReady = "Les joueurs sont pas prêts";
inline constexpr std::string_view mustDiscard = " we must Discard... YOU get rid of a card this time!";
inline constexpr std::string_view homeStartsFirst = "C'est l'Équipe à Domicile qui Débutera la Première";
// "L'Équipe à Domicile sont les " + name + ", hourra!" (player's team home) and
// "Les " + name + " sont l'Équipe à Domicile, hourra!" (computer's team home).
inline constexpr std::string_view playerHomePrefix = "L'Équipe à Domicile sont les ";
inline constexpr std::string_view playerHomeSuffix = ", hourra!";
inline constexpr std::string_view computerHomePrefix = "Les ";
inline constexpr std::string_view computerHomeSuffix = " sont l'Équipe à Domicile, hourra!";
inline constexpr std::string_view resumePlay = "JOUER Alors";
// Scoreboard titles: home column on the left when the home team attacks the
// right-hand goal in this period.
inline constexpr std::string_view boardTitleHomeLeft = "  DOMICILE     VISITEUR";
inline constexpr std::string_view boardTitleHomeRight = "  VISITEUR     DOMICILE";
// The face-off ring `ShapeFOff` is tagged so while it is meant to show with the drop.
inline constexpr std::string_view showME = "show ME";

} // namespace rondor::tokens

namespace rondor {

// Tokens of the turn: marks some rink controls carry while a face-off or a
// penalty shot is under way, the last outcome, the replay mode, and the steps
// of the computer's refill.
namespace turn_text {
using tokens::showME;
inline constexpr std::string_view playPrompt = "JOUÉZ, ";
inline constexpr std::string_view FOison = "FOison";       // the centre puck mark: a face-off in progress
inline constexpr std::string_view PSHOT = "PSHOT";         // `LblIceAdv`: a penalty shot was taken
inline constexpr std::string_view OffSide = "OffSide";     // last outcome: an off-side
inline constexpr std::string_view FOdone = "FOdone";       // last outcome: the opening face-off is done
inline constexpr std::string_view Scores = "Scores";       // last outcome: a goal
inline constexpr std::string_view AfterGoal = "AfterGoal"; // last outcome: the goal's show is over
inline constexpr std::string_view NewCard = "NewCard"; // `replayMode` with the normal game speed
inline constexpr std::string_view OldCard = "OldCard"; // `replayMode` in a fast game
inline constexpr std::string_view invisible = "invisible";
// The words of the computer's refill (`RefillOrder`, `RefillSlide` in core/computer_states.h).
inline constexpr std::string_view PyrMATE = "PyrMATE";
inline constexpr std::string_view PyrPTY = "PyrPTY";
inline constexpr std::string_view PyrDiscard = "PyrDiscard";
inline constexpr std::string_view MATErebut = "MATErebut";
inline constexpr std::string_view Comz1stCard = "Comz1stCard";
inline constexpr std::string_view GAVECards = "GAVECards";
// `Lbl123comptz`: the computer's face-off drop is over.
inline constexpr std::string_view LoopEstOver = "LoopEstOver";
} // namespace turn_text

} // namespace rondor

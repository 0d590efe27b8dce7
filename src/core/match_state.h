#pragma once
// The state of a match, in one record with the names the game uses.
//
// Two parts:
//   - ProgramState lives for the whole run of the program: team names, home team,
//     parity, scores and scoreboard counters, the menu options, the window-open
//     flags. Closing a window or ending a match does not touch it.
//   - RinkState belongs to the rink window and is put back to its period-start
//     values at every period reset: turn, card in play, zones, deck, hands,
//     clock, next options, the period's counters.
//
// Conventions of the record:
//   - Arrays keep the game's own 1-based numbering: an array of N entries is a
//     std::array of N + 1 whose entry 0 is never used, so `deckOrder[1]` is deck
//     position 1 and `handNumbers[9]` is hand slot 9, as everywhere in the rules.
//   - The game's "unsigned byte" counters are ByteCounter: they stop at 0 and 255
//     instead of wrapping round.
//   - Flags are bool; the game's −1/0 is only how they print.
//   - Text states hold the tokens of core/tokens.h; "na" means none.
//
// To add a field: declare it here with its reset value as initialiser (reset()
// then picks it up), and add one line to the table in console/state_fields.cpp so that
// the console can read and write it.

#include "cards/catalogue.h"
#include "core/computer_states.h"
#include "core/discard_state.h"
#include "core/penalty_state.h"
#include "core/path_names.h"
#include "core/play_side.h"
#include "core/puck_states.h"
#include "core/show_state.h"
#include "core/tokens.h"
#include "platform/colour.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rondor {

// N entries numbered 1..N; entry 0 is unused.
template <typename T, std::size_t N> using OneBased = std::array<T, N + 1>;

// One of the game's unsigned bytes. Adding past 255 stays at 255 and taking below
// 0 stays at 0: a counter that wrapped would show a period clock of "42 : 30" or
// a score of 0 after 255 goals, never a sensible match.
class ByteCounter {
  public:
    static constexpr int maxValue = 255;

    constexpr ByteCounter() = default;
    // Implicit, so `handNumbers[s] = 66` and `penaltyStep = 0` read as in the game;
    // a value outside 0..255 is held at the nearer bound.
    constexpr ByteCounter(int value) : value_(clampToByte(value)) {}

    constexpr operator int() const { return value_; }
    constexpr int value() const { return value_; }

    constexpr ByteCounter& operator+=(int delta) {
        value_ = clampToByte(static_cast<long long>(value_) + delta);
        return *this;
    }
    constexpr ByteCounter& operator-=(int delta) {
        value_ = clampToByte(static_cast<long long>(value_) - delta);
        return *this;
    }
    constexpr ByteCounter& operator++() { return *this += 1; }
    constexpr ByteCounter& operator--() { return *this -= 1; }
    constexpr ByteCounter operator++(int) {
        ByteCounter old = *this;
        *this += 1;
        return old;
    }
    constexpr ByteCounter operator--(int) {
        ByteCounter old = *this;
        *this -= 1;
        return old;
    }

  private:
    static constexpr std::uint8_t clampToByte(long long v) {
        return static_cast<std::uint8_t>(v < 0 ? 0 : (v > maxValue ? maxValue : v));
    }
    std::uint8_t value_ = 0;
};

// Adds delta (negative to take away) without wrapping; gives the new value.
constexpr int addTo(ByteCounter& counter, int delta) {
    counter += delta;
    return counter.value();
}

// The look of the ice chosen in the menu. At most one style holds at a time;
// `none` until the menu first loads and picks the aged ice.
enum class IceStyle { none, aged, water, plain, coloured };

struct ProgramState {
    // --- teams -----------------------------------------------------------------
    // Always exactly 11 characters (normaliseTeamName); "JOUEUR VOX " until the
    // player types a name.
    std::string playerTeamName{tokens::defaultPlayerTeamName};
    std::string computerTeamName; // one of tokens::computerTeams once chosen
    std::string homeTeamName;     // drawn at every match start; empty before the first

    // --- the match --------------------------------------------------------------
    PeriodParity periodParity = PeriodParity::none; // odd or even; none before the first match
    ByteCounter periodNumber; // 0 before a match, then 1 (odd) or 2 (even)
    ByteCounter playerScore;
    ByteCounter computerScore;
    ByteCounter homeShots;
    ByteCounter visitorShots;
    ByteCounter homePenalties;
    ByteCounter visitorPenalties;
    bool periodOver = false;
    bool scoreboardResetPending = false; // a match has ended; the next period start redraws the board

    // Tallies of a match, cleared at every fresh match.
    OneBased<ByteCounter, 6> resolutionTallies{}; // per side and family of resolution; only the sum is read
    ByteCounter computerDiscards;
    ByteCounter playerPowerPlayGoals;
    ByteCounter computerPowerPlayGoals;

    // --- the computer team's settings ------------------------------------------
    // One way or two. An alternating draw keeps the previous value, which is
    // still none in the first match; the computer's discard draws again then.
    ComputerStyle computerPlayStyle = ComputerStyle::none;
    OneBased<ByteCounter, 18> computerStyleParams{}; // p1..p18, discard quotas drawn at every match
    // The computer team gives every turn straight back without playing (the
    // console sets it for scripts about the player's side alone).
    bool computerPasses = false;
    // Every puck path counts as shown at once, with no motion and no settle
    // (the console sets it for scripts about the rules, not the rink's show).
    bool pathsShownAtOnce = false;
    // The opening run of light round the boards is over at its first tick (the
    // same scripts set it: the parade and "Brasser" come at once).
    bool lightRunShownAtOnce = false;

    // --- menu options, in memory for the run ------------------------------------
    bool fastGame = true;
    bool shrinkPlayedCards = true;
    bool cardDetailsOnHover = true;
    bool rinkDetailsOnHover = true;
    bool playerDetailsOnRink = true;
    IceStyle iceStyle = IceStyle::none;
    Colour iceColour = 0x00FCE9CC;
    CardBack cardBackToken = CardBack::iceAge;

    // --- window-open flags: set when a window loads, cleared when it unloads ----
    bool menuOpen = false;
    bool rinkOpen = false;
    bool cardTableOpen = false;
    bool cardViewerOpen = false;
    bool cardDetailsOpen = false;
    bool instructionsOpen = false;
    bool exitWindowOpen = false;
    bool bilanOpen = false; // the record of matches, opened over the menu or the intermission
    // Where the exit was asked for: the intermission, the menu, the card table
    // or the rink (the program's window closed during a match's show).
    ExitOrigin exitOrigin = ExitOrigin::none;
    bool quittingAll = false;      // the exit is confirmed: every window is going
    bool menuAnimationsOn = true;  // the menu's and the intermission's animations may run
    bool countdownOpen = false;
    bool spotPicturesOpen = false;
    bool agedIcePicturesOpen = false;
    bool colouredIcePicturesOpen = false;
    // Set by the countdown when it loads the rink hidden; the period reset shows
    // the rink and clears it. Kept here, not with the rink, because it is set
    // before the period reset that reads it.
    bool showRinkPending = false;

    // --- the pre-play show, kept for the whole run ---------------------------------
    // The opening face-off once a period's first shuffle has prepared it, the
    // face-off after a card that stops play, or none. Before the first shuffle
    // of the run only, which is how the parade knows to ask for the very first
    // shuffle; a period reset leaves it as the last match left it.
    FaceOffMark faceOffMarker = FaceOffMark::beforeFirstShuffle;
    // The picture series of the hovered command's animation.
    ButtonStyle buttonStyle = ButtonStyle::none;
    int buttonFrame = 0;        // the button animation's frame (`ImgBtnz`)
    bool buttonUpwards = true;  // and its direction

    // --- the course of a match ---------------------------------------------------------
    // The command under the pointer whose picture the button animation runs.
    HoveredCommand hoveredCommand = HoveredCommand::none;
    // The card table's choice box under the pointer (0..32), whose picture the
    // button animation runs while the hovered command is "PixChoix".
    int hoveredChoiceBox = 0;
    // Table hockey is open on the rink; the period reset closes it.
    TableHockeyMode tableHockeyMode = TableHockeyMode::off;

    // --- player play and the turn, kept for the run -----------------------------------
    // The glowing marks on the legal hand cards are on screen.
    bool validMarksShown = false;
    // The step of the board animations, drawn with every computer prompt (100, 200 or 300 ms).
    int boardAnimInterval = 100;

    // The program-start values.
    void reset() { *this = ProgramState{}; }
    // Scores, scoreboard counts and the match tallies back to 0, as a fresh
    // match wants them.
    void clearMatchCounters();
};

// What the banner over the rink (`LblIceAdv`) says: the penalty shot (as the
// rink is laid out), who starts at home, the end of the period, or the home
// team's announcement.
enum class IceBanner : std::uint8_t { penaltyShot, homeStartsFirst, periodFinished, homeTeam };

// What some pieces on the rink show, as the rules decide on it. The pieces
// keep their tags for the console; nobody decides on the tags. Like the
// pictures they follow, these stay as they are through the period reset.
struct RinkPieces {
    bool faceOffUnderWay = false;    // from the face-off card to the puck's drop (`ShpePuckMid`: "FOison")
    bool penaltyShotFaceOff = false; // after a penalty shot: the next face-off is at centre ice (`LblIceAdv`: "PSHOT")
    IceBanner iceBanner = IceBanner::penaltyShot; // what `LblIceAdv` says
    FaceOffRingLook faceOffRing = FaceOffRingLook::hidden; // `ShapeFOff`, hidden as the rink is laid out
    bool faceOffDropOver = false;    // the drop's loop is over (`Lbl123comptz`: "LoopEstOver")
    ZoneMarker carrierZone = ZoneMarker::none; // `ImgJoueur`'s tag
    RefereeLook refereeLook = RefereeLook::none; // `ImgREFLR`'s tag
    MarkerPulseWay markerPulse = MarkerPulseWay::none; // the face-off marker's (`ShapeCircumFO`'s tag)
    bool newCardsOffered = false;   // " CARTES NEUVES" is on the rink (`LblNewCards` shown)
    bool optionsPanelShown = false; // the next-options panel `FrameNextOps` is up
};

// The hidden labels that mirror the card in play. Nothing outside the rink
// window reads them and no rule decides on them; they are kept so that the
// console can show them.
struct RinkMirror {
    std::string LblCardName{tokens::NZCI};     // playedCardCode
    std::string LblCardB4{tokens::CardB4};     // previousCardCode
    std::string LblZonePuck{tokens::NEUTzone}; // puckZone's word
    std::string LblPckB4{tokens::NEUTzone};    // previousPuckZone's word
    std::string LblCrdVlu{tokens::CardValu};   // playedCardNumber as text
    std::string LblWhosCard{tokens::WhozCard}; // playedCardSide
    std::string LblPuckNow;                    // puckOutcome's word (the case of the card after the computer's refill)
    OneBased<std::string, 10> LblNextOps{};    // nextOptions 1..10 as text
};

struct RinkState {
    // --- the turn and the card in play -----------------------------------------
    TurnSide turnSide;                       // the home side once the period reset has drawn it
    PlaySide playedCardSide = PlaySide::none; // who played the card in play
    PlaySide lastPlaySide = PlaySide::none;   // the side of the card just resolved
    std::string playedCardCode{tokens::NZCI}; // no card yet, puck at centre ice
    std::string previousCardCode{tokens::na};
    std::int16_t playedCardNumber = 0; // 11..43; 35 while the period ends
    ByteCounter cardsPlayedThisTurn;   // 0..3

    // --- the puck -----------------------------------------------------------------
    PuckZone puckZone = PuckZone::neutral;
    PuckZone previousPuckZone = PuckZone::neutral;
    PuckPlace puckPlace = PuckPlace::none; // none from the shuffle until the opening face-off
    FaceOffSpot faceOffSpot = FaceOffSpot::centreIce;
    PathName puckPathName = PathName::NoPuckMove;
    PathName savedPathName = PathName::none; // the last pass or clearing path
    // The side that played the last scoring card (DS, SCRS) while no path was
    // saved after it: the goal that follows is that side's. The console shows
    // it in `savedPathName`, as the game always wrote it there.
    std::optional<PlaySide> scoringCardSide;

    // --- both teams together in the period; they word the intermission summary --
    double periodGoals = 0;
    double periodShots = 0;
    double periodPenalties = 0;

    // --- deck and hands --------------------------------------------------------------
    OneBased<int, deckSize> deckOrder{}; // kind index at each deck position
    int dealtCount = 0;                  // 0..144; the next card is deckOrder[dealtCount + 1]
    OneBased<std::string, handSlotCount> handCodes{};
    OneBased<ByteCounter, handSlotCount> handNumbers{}; // card number, playedSlotMark once played
    // Player pictures played or discarded since the last refill: 1..8 the hand
    // slots, 9..16 the teammates' slots 17..24.
    OneBased<bool, 16> playedFlags{};
    bool refillDue = false;

    // --- the clock -------------------------------------------------------------------
    ByteCounter clockUnits = 120; // tens of seconds left: 120 is "20 : 00"

    // --- what may be played next ---------------------------------------------------
    OneBased<std::int16_t, 16> nextOptions{}; // card numbers, 0 = empty; 1..10 decide legality
    ByteCounter optionsReady;                 // 0 not built, 1 built, 17 face-off only

    // --- shows and pause --------------------------------------------------------------
    RinkShowPhase rinkShowPhase = RinkShowPhase::none;
    PauseReason pauseReason = PauseReason::none; // paused for the menu
    BoardsLight boardsLight = BoardsLight::none; // what the light round the boards runs

    // --- the computer's pacing and discard style --------------------------------
    ComputerPlayState computerPlayState = ComputerPlayState::waiting;
    ComputerStyle computerStyleDraw = ComputerStyle::none; // drawn every period

    // --- discards and the stall rule --------------------------------------------
    bool discardPending = false;
    DiscardMarker discardMarker = DiscardMarker::none;
    std::string lastDiscardCode{tokens::none};
    ByteCounter discardsInPeriod;
    // The cards each side played in the period, the period card included
    // (the teammates' plays count for their side).
    int playerCardsPlayed = 0;
    int computerCardsPlayed = 0;
    OneBased<ByteCounter, 27> kindCounts{}; // plays and discards of each kind group in the period
    ByteCounter stallLimit;                 // 8..13, drawn at every period reset
    ByteCounter stallCount;
    bool stallPenaltyCalled = false;
    std::string stallCardCode;
    int talliesAtLastDiscard = 0;
    int talliesNow = 0;
    bool stallRepeat = false;          // a forgiven stall: the next stall penalty is a repeat ("DelayAgain")
    std::string playerLastDiscardCode; // the code of the player's last discard
    std::string computerLastDiscardCode{
        tokens::na}; // the code of the computer's last discard; "na" once it plays

    // --- penalties ---------------------------------------------------------------------
    PenaltyState penaltyState = PenaltyState::none;
    PenaltyTimeMarker penaltyTimeMarker = PenaltyTimeMarker::none;
    ByteCounter penaltyStep; // 0..3
    // The display has still to hand the turn over once shown (the penalty's
    // name `ImgNmePty` also carries "NowPunisNow" as its tag until then).
    bool penaltyHandOverDue = false;
    // The penalty on show, whose name the lit display writes (`LblPenalized`
    // also carries it as its tag).
    CalledPenalty calledPenalty = CalledPenalty::none;
    BoxTurnMark boxTurnMark = BoxTurnMark::none;

    // 0..7: the step of the penalty display.
    double penaltyBlinkStep = 0;

    // --- the shuffled line-up ---------------------------------------------------------
    OneBased<bool, kindCount> lineupPresent{};
    ByteCounter defenceRating;
    ByteCounter offenceRating;
    ByteCounter roughRating;
    ByteCounter wingRating;
    ByteCounter centreRating;

    // --- the shuffle and the parade -----------------------------------------------------
    ShuffleState shuffleState = ShuffleState::notYet; // "Brasser" was clicked since the last deal
    bool shuffleInProgress = false; // the shuffle's sound is playing: the next skater skates in silence
    StarCategory starCategory = StarCategory::none; // what the prompt asks for
    int promptRepeat = 0;           // 0..3: passes in a row with the same prompt draw
    std::int16_t passCount = 0;     // passes since the parade started (20..30 once it runs long)
    ByteCounter passLane;           // lane 1..13 of the current pass
    ByteCounter promptType;         // the prompt draw of the last pass

    // --- dealing -------------------------------------------------------------------------
    ByteCounter dealSlot = 1;    // the card picture being dealt
    ByteCounter dealFrame = 1;   // the hand frame it flies to
    std::string cardTipText;     // what a teammate calls out on the teammate button
    GoalRemarkStyle goalRemarkStyle = GoalRemarkStyle::none; // which goals a teammate's goal remark counts
    ByteCounter lastCallOut;     // the call-out drawn last, for the repeat rule (0: none)

    // --- the course of a period ---------------------------------------------------------
    std::string soundCueName;         // the cue chosen for the card being resolved ("" for none yet)
    bool teammateUsed = false;        // " Jouer Équipier" was asked in this turn
    // The opening run of light's way round the boards, drawn every period.
    CometDirection cometDirection = CometDirection::notDrawn;
    int puckCarrierIcon = 100;        // the puck carrier's action icon; 100 for none
    RingDirection faceOffRingDirection = RingDirection::none; // how the face-off marker turns
    int faceOffMarkerStep = 0;  // the marker's step round the circle: 0..16 at an end, 0..30 at centre ice
    int faceOffMarkerPulse = 0; // 0..8: the marker's colour, one shade a lap
    int refereeFrame = 0;       // 34..41: the referee's next skating picture (0 before the first)

    // --- player play, the turn hand-over and the resolution case ----------------------
    bool playAccepted = false;                  // the card of this double click is among the options
    OneBased<bool, 8> validSlot{};              // the hand slot's card is legal now (or is the period card)
    int discardSlot = 0;                        // the hand slot 1..8 asked for discard; 0 for none
    int discardNumber = 0;                      // its card number
    DiscardButtonStyle discardButtonStyle = DiscardButtonStyle::none; // the discard buttons' animation
    DragIcon dragIconTag = DragIcon::none; // a card or a frame while one is dragged
    bool discardQuestionOpen = false;      // the discard question `FrameDiscard` is up
    bool periodQuestionOpen = false;       // the period card's question `FramePeriodend` is up
    ByteCounter flyStepsLeft; // the played card shrinking into its frame: 8 down to 2
    int flyTargetLeft = 0;    // the frame it shrinks into
    int flyTargetTop = 0;
    ResolutionCase resolutionCase = ResolutionCase::none; // which resolution the card goes to
    ResolutionCase faceOffPhase = ResolutionCase::none;   // a new face-off until the first card, then the last case
    bool faceOffLeft = false;               // where the puck is for the next card: the left end…
    bool faceOffCentre = false;             // …the neutral zone…
    bool faceOffRight = false;              // …or the right end
    OutOfRinkCause outOfRinkCause = OutOfRinkCause::none; // the card that sent the puck out of the rink
    PlaySide dumpSide = PlaySide::none; // the side that last dumped the puck in
    bool wentOutAfterDump = false;      // the puck has left the rink since the last dump-in
                                        // (the console shows both as `outOfRinkSide`: a side or "Finis")
    bool slapDeflected = false;            // the last slap shot was deflected
    ByteCounter playVariant = 1;           // 1 or 2, drawn before each puck animation
    bool faceOffZoomPending = false;       // an end-zone face-off is to be zoomed
    PuckZone zoneAtLastCardEnd = PuckZone::neutral; // the puck's zone when the last card was done
    ByteCounter faceOffDropTarget = 1;               // the rim-show variant drawn at every face-off (1 or 2)

    // --- the computer's turn as the hand-over sees it -----------------------------------
    bool computerTurnArmed = false;   // the computer's pacing timer may run its steps
    bool computerStepStarted = false; // a computer step is under way
    bool computerUsesMates = false;   // the computer played from its teammates' row this turn
    bool computerActed = false;       // the computer played in its previous turn
    bool computerRefillDue = false;   // the computer must take cards at its next step
    ByteCounter cardsToSlide;         // cards the computer takes after its turn
    ComputerRefill computerRefill;
    // Positions the computer played or discarded since its last refill: 1..8
    // its hand (slots 9..16), 9..16 its teammates' row (slots 25..32).
    OneBased<bool, 16> computerSlotUsed{};
    // The computer's discard waits on the card-slide timer.
    ComputerDiscardShow computerDiscardShow = ComputerDiscardShow::none;
    ByteCounter computerRefillNeed;   // cards shown by the last card-taking animation
    int pacingTarget = 0;             // 1, 2, 3 or 5: the tick that starts the step; 0 between waits
    int pacingTicks = 0;              // ticks counted in the current wait
    ByteCounter followUpSlot;         // hand position planned for the next step (0: none)
    bool computerCardChosen = false;  // a card was chosen in this step and is not yet finished
    ComputerDecline computerDeclineToken = ComputerDecline::none;

    // --- the puck animation as the hand-over drives it ------------------------------------
    CarrierDirection carrierDirection = CarrierDirection::none;
    int flightStepX = 0; // twips a flight tick on each axis (the direction gives the sign)
    int flightStepY = 0;
    int pathStep = 0;
    bool pathStartPending = false;      // the next path call sets the path up from the start
    int pathFirstPace = 100;            // ms: 100, 140, 160 or 200
    int pathPace = 50;                  // ms: 50..80, the frame tick of the quick paths
    int pathSlowPace = 90;              // ms: 90..150, the frame tick of the slow paths
    ReplayMode replayMode = ReplayMode::none; // how the computer's path replays; none while no path runs
    int computerPathRuns = 0;           // dispatches during the current computer step
    bool smallPictureFlag = false;      // the puck carrier's icon blinks
    int hintNumber = 0;
    std::uint8_t summaryDraw = 0; // the draw that picks the period's sentence (0 outside the choice)
    SweepDirection rimDirection = SweepDirection::leftToRight; // the rim light's way along the boards

    // --- the teammates (" Jouer Équipier") --------------------------------------------
    bool takeItEasy = false;         // they declined a legal play; their discard keeps usable cards
    int mateLegalCount = 0;          // their legal cards at the last request (0: they do not play)
    OneBased<bool, 8> mateLegal{};   // slot 16 + k holds a legal card
    int lastTeamRemark = 0;          // the team remark shown last (1..20; 16 for 16 and 17)
    std::string lastMateDiscardCode; // the code of their last discard
    MateDiscardStyle mateDiscardStyle = MateDiscardStyle::none; // how they chose their last discard

    // --- the player's goals of the period ---------------------------------------------
    ByteCounter playerGoalsWithTeammate;
    ByteCounter playerGoalsOwn;

    // What the last resolution made of the puck (`LblPuckNow` shows it); set
    // with setPuckOutcome, which writes the label too.
    PuckOutcome puckOutcome = PuckOutcome::none;
    RinkMirror mirror;
    RinkPieces pieces;

    // The period-start values. Call it first in the period reset, before the
    // draws of that reset (`stallLimit`, `computerStyleDraw`, `rinkShowPhase`,
    // `turnSide`) are stored.
    void reset() {
        const RinkPieces kept = pieces;
        *this = RinkState{};
        pieces = kept;
    }
};

struct MatchState {
    ProgramState program;
    RinkState rink;
};

// --- lookups that need the state --------------------------------------------------

// Cards still in the deck, as shown to the player.
int remainingCards(const RinkState& rink);

// The entry of `kindCounts` for a card number: one entry a kind from "BS" to
// "PST", one for the six penalties together, one a kind from "RBD" to "WS";
// 0 for the period card and anything that is not a card.
int kindCountEntry(int cardNumber);

// Entry 33 of `lineupPresent` doubles as the line-up display of the period.
inline constexpr std::size_t lineupDisplayFlag = 33;
inline bool lineupDisplayOn(const RinkState& rink) {
    return rink.lineupPresent[lineupDisplayFlag];
}

// A path was named by the card just resolved (its name stays after the
// animation until the next card: this is no proof that the puck still moves).
inline bool pathPending(const RinkState& rink) {
    return rink.puckPathName != PathName::NoPuckMove;
}

// A side is penalised: its turns go to the box, timed by `TimerRechaud`.
inline bool penaltyInForce(const RinkState& rink) {
    return rink.penaltyState != PenaltyState::none;
}
// A penalty's time runs: the clock's step is the penalty's and the box turns
// may pass on.
inline bool penaltyTimeRuns(const RinkState& rink) {
    return rink.penaltyTimeMarker != PenaltyTimeMarker::none;
}

// The computer's turn is neither armed nor started, and it waits.
void resetComputerFlags(RinkState& rink);

inline constexpr std::string_view rightEnd = "right";
inline constexpr std::string_view leftEnd = "left";
// The goal a side attacks in a period: "right" for the player in an odd period
// and the computer in an even one, "left" otherwise. The goal tokens
// "GoalPlyr"/"GoalComp" count as their team's side. No side or no parity gives "".
std::string_view attackingEnd(PlaySide side, PeriodParity parity);

// The last resolution's outcome, and its word in the hidden label.
inline void setPuckOutcome(RinkState& rink, PuckOutcome outcome) {
    rink.puckOutcome = outcome;
    rink.mirror.LblPuckNow = std::string(tokenText(outcome));
}

// Whether the side's team is the home team (`homeTeamName`). False for "na" and
// for any side while no home team is drawn.
bool isHomeSide(const ProgramState& program, PlaySide side);
// "PlyrTurn" or "CompTurn" for the home team, "na" while none is drawn: the side
// that plays the first card of the period.
PlaySide homeSide(const ProgramState& program);

} // namespace rondor

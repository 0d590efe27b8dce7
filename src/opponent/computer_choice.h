#pragma once
// How the computer team picks a card, as pure functions over small records:
// which kinds it may play from a row, its team's priorities and period-card
// rule (data, one table per team), the two-card plan, the penalty it avoids,
// the face-off or interception it declines. `ComputerTeam` feeds them the match
// and plays what they pick; a test feeds them a table of cases.

#include "core/path_names.h"
#include "core/computer_states.h"
#include "core/play_side.h"
#include "core/puck_states.h"

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace rondor {

// A row of the computer's eight cards: the card number at positions 1..8 (0 or
// 66 hold no card); index 0 is unused.
using CardRow = std::array<int, 9>;
// `nextOptions`: entries 1..16; only 1..10 decide.
using OptionList = std::array<int, 17>;
// Int(n): 1..n. A test scripts it.
using Draw = std::function<int(int)>;

// The card number is among entries 1..10.
bool offered(const OptionList& options, int cardNumber);
// The highest position of the row holding this card number; 0 for none.
int highestPosition(const CardRow& row, int cardNumber);
// The highest position holding a kind that is offered; 0 when not possible.
int possiblePosition(const OptionList& options, const CardRow& row, int cardNumber);
// The penalty the row may play: after a break-away only a hook, interference
// or trip counts, in the options and in the row; 0 when none is possible.
int possiblePenaltyPosition(const OptionList& options, const CardRow& row, int playedCardNumber);

// The kinds the special plays and the priorities look at, each the position
// that plays it (0: not possible).
struct Possible {
    int CHK = 0, DNZ = 0, DOZ = 0, OOR = 0, ITCP = 0, RCVR = 0, penalty = 0;
};
Possible scanPossible(const OptionList& options, const CardRow& row, int playedCardNumber);

// ---- the four teams ----------------------------------------------------------------------------------

// A priority entry: a card number, or `penaltyEntry` for any possible penalty.
inline constexpr int penaltyEntry = -1;

// When the team plays its period card, by what it compares.
struct PeriodCardRule {
    enum class Test { discardsAbove, dealtAbove, scoreAhead, scoreLevelAndDealtAbove };
    Test test = Test::discardsAbove;
    int home = 0;     // the threshold when the computer is the home team
    int visiting = 0; // and when it visits
};

struct TeamStyle {
    ComputerTeamId team;
    std::array<std::vector<int>, 2> priorities; // period 1, period 2
    std::array<PeriodCardRule, 2> periodCard;
};

// The style of each computer team; by name, nullptr for a name that is none of the four.
const TeamStyle& teamStyle(ComputerTeamId team);
const TeamStyle* teamStyle(std::string_view computerTeamName);
std::span<const TeamStyle> teamStyles();

// Period 1 reads the first column, every other period the second.
int periodColumn(int periodNumber);

// The first possible entry of the team's list; 0 when none is.
int priorityPick(const TeamStyle& team, int periodNumber, const Possible& possible);

struct PeriodCardInput {
    bool holdsPeriodCard = false;
    bool playerPenalised = false; // `penaltyState` "pyrPunis"
    ZoneMarker zoneMarker = ZoneMarker::none; // written by the last next-options step
    int periodNumber = 1;
    bool home = false;
    int computerDiscards = 0;
    int dealtCount = 0;
    int computerScore = 0;
    int playerScore = 0;
};
bool periodCardRuleHolds(const TeamStyle& team, const PeriodCardInput& in);

// ---- the two-card plan ---------------------------------------------------------------------------------

// The kinds that may follow a first card, in list order (empty: none; never a
// first card).
std::vector<int> followUpKinds(int firstCard, std::string_view previousCardCode);
// A kind that is never a candidate first card.
bool neverFirstCard(int cardNumber);

struct TwoCardPlan {
    int first = 0;    // hand position of the first card; 0: no plan
    int followUp = 0; // hand position of the card planned for the next step
};
// `marks[p]`: hand position p is a candidate. Candidates are examined from the
// highest position down; within one, the follow-up list (padded to five with
// its first entry) and the positions are scanned in order, the last match wins.
TwoCardPlan planTwoCards(const CardRow& hand, const std::array<bool, 9>& marks,
                         std::string_view previousCardCode);

// ---- refusals -------------------------------------------------------------------------------------------

struct PenaltyAvoidanceInput {
    int playedCardNumber = 0;
    bool playedByPlayer = false;
    bool penaltyPossible = false;
    int computerScore = 0;
    int playerScore = 0;
};
struct PenaltyAvoidance {
    bool avoided = false;
    std::string_view token; // "NZnoPtyNZ" or "OZnoPtyOZ" when avoided
};
// Draws once when the player's "NZ" or "OZ" leaves a penalty possible; when
// avoided, `options` is rewritten (all "CHK", or "CHK" then "OS").
PenaltyAvoidance avoidPenalty(const PenaltyAvoidanceInput& in, OptionList& options, const Draw& draw);

struct DeclineInput {
    int playedCardNumber = 0;
    bool playedByPlayer = false;
    bool rcvrOfferedOrHeld = false; // "RCVR" among entries 1..10 or in the row
    bool chkOfferedOrHeld = false;  // "CHK" among entries 1..10 or in the row
    int computerScore = 0;
    int playerScore = 0;
};
// A face-off or interception of the player's may be left unanswered: clears
// `CHK` or `RCVR` in `possible`; true when the row declines to answer.
bool declineFaceOffOrInterception(const DeclineInput& in, Possible& possible, const Draw& draw);

// The teammates decline too after the hand declined, by the puck's zone.
enum class ComputerZone { attacking, defending, neutral };
bool matesDecline(ComputerZone zone, int w);

// The order of the fallback scans.
inline constexpr std::array<int, 8> fallbackOrder{2, 4, 7, 5, 8, 6, 3, 1};

// The pass-stop rule: the count of legal cards left once it applies.
struct PassStopInput {
    int count = 0;
    int playedCardNumber = 0;
    int passesInHand = 0;
};
int applyPassStop(const PassStopInput& in, const Draw& draw);

// ---- the puck's return ----------------------------------------------------------------------------------

// Where the puck comes back after it left the rink, by what sent it out, the
// side of the card resolved last, the period's parity and the last dump's path.
struct ReturnFlags {
    bool left = false, centre = false, right = false;
};
ReturnFlags outOfRinkReturnFlags(OutOfRinkCause cause, PlaySide lastPlaySide,
                                 PeriodParity parity, PathName savedPathName);

} // namespace rondor

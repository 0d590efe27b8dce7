#pragma once
// Which cards may be played next: the answer to the other side's card, or the
// follow-up of one's own, with the few rows that change with the puck's zone.
//
// Everything here is a pure function of a small input record, so the match can
// call it with its state and the card table can ask "what follows a check in my
// defensive zone?" without a match running.

#include "core/path_names.h"
#include "core/play_side.h"
#include "core/puck_states.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace rondor {

// The zone marker each zone step writes into the tag of the puck carrier
// `ImgJoueur`: the puck is in the offensive, defensive or neutral zone of the side
// to play. The clock and the computer read it.

// `optionsReady` values.
inline constexpr std::uint8_t optionsNotBuilt = 0;
inline constexpr std::uint8_t optionsBuilt = 1;
inline constexpr std::uint8_t optionsFaceOffOnly = 17;

// A panel row that stands for the six penalty cards (29..34) at once: "Carte PUNITION".
inline constexpr int penaltyGroupRow = -1;
// The blank marker of the action icons: a row icon showing it is hidden.
inline constexpr int blankIcon = 30;
inline constexpr int maxPanelRows = 5;

// One row of the "Prochaines Options" panel as the rules fill it: the card whose
// play name is the label (or `penaltyGroupRow`) and the action icon `ImgHRA(icon)`.
struct OptionRow {
    int card = 0;
    int icon = blankIcon;
    friend bool operator==(const OptionRow&, const OptionRow&) = default;
};

// What the side to play may do once an option list is built.
enum class HandOver {
    None,             // the list is stored and nothing else happens
    PromptPlayerTurn, // the player's prompt follows
    ComputerAnswer,   // the computer chooses its answer
};

struct NextOptions {
    // `nextOptions`: card numbers at indexes 1..16, 0 = empty; index 0 is unused.
    // Only entries 1..10 decide which cards are legal.
    std::array<int, 17> entries{};
    std::uint8_t optionsReady = optionsNotBuilt;
    // The panel rows, top to bottom; rows past `rowCount` are hidden.
    std::array<OptionRow, maxPanelRows> rows{};
    int rowCount = 0;

    // What the build asks of the match besides the list itself.
    ZoneMarker zoneMarker = ZoneMarker::none; // the carrier's zone to mark; none: left as it was
    HandOver handOver = HandOver::None;
    bool faceOffToCentre = false; // a save (or post) on a penalty shot: next face-off at centre ice
    int mirroredEntries = 0;      // how many entries go to the hidden labels `LblNextOps(1..)`
};

// What the rules read of the match, with the game's tokens. A card table without a
// running match fills only the card, the side, the last side, the zone and the parity.
struct NextOptionsInput {
    int playedCardNumber = 0;          // the card just resolved, 11..43
    std::string_view previousCardCode; // the code of the card resolved before it
    PlaySide turnSide = PlaySide::none;     // the side to play: the player or the computer
    PlaySide lastPlaySide = PlaySide::none; // the side of the card just resolved, none before the first
    std::optional<PuckZone> puckZone;         // none: no zone at all
    std::optional<PuckZone> previousPuckZone; // none: no zone at all
    PuckPlace puckPlace = PuckPlace::none;
    PathName puckPathName = PathName::none;  // the path the last resolution named
    PathName savedPathName = PathName::none; // the last pass or dump path
    PeriodParity periodParity = PeriodParity::none;
    std::string_view penaltyState;
    int penaltyStep = 0;
    int ImgJoueurLeft = 0;              // left edge of the puck carrier on the rink, twips
    std::string_view computerPlayState; // "waiting" or "Cplay"
    bool computerStepStarted = false;
    // The list held now: kept as it is where the rules compute nothing.
    NextOptions current;
};

// The callers' rule: the follow-up table when the side to play played the last
// card, the answer table when the other side did, the face-off only at a fresh
// face-off on the player's turn. Only while `current.optionsReady` is 0; in every
// other case the current list is returned untouched (with no hand-over).
NextOptions BuildNextOptions(const NextOptionsInput& in);

// The answer to the other side's card, then its zone step.
NextOptions BuildAnswerOptions(const NextOptionsInput& in);
// The follow-up of one's own card, then its zone step.
NextOptions BuildFollowUpOptions(const NextOptionsInput& in);

// The zone steps: each replaces the rows of its own cards in the table's result,
// fills, writes its zone marker and hands over.
NextOptions AnswerOptionsOffZone(const NextOptionsInput& in, NextOptions fromTable);
NextOptions AnswerOptionsDefZone(const NextOptionsInput& in, NextOptions fromTable);
NextOptions AnswerOptionsNeutZone(const NextOptionsInput& in, NextOptions fromTable);
NextOptions FollowUpOptionsOffZone(const NextOptionsInput& in, NextOptions fromTable);
NextOptions FollowUpOptionsDefZone(const NextOptionsInput& in, NextOptions fromTable);
NextOptions FollowUpOptionsNeutZone(const NextOptionsInput& in, NextOptions fromTable);

enum class ZoneStep { None, Offensive, Defensive, Neutral };
// Which zone step follows a table, from the puck's zone seen by the side to play.
ZoneStep chooseZoneStep(const NextOptionsInput& in);

// The fill rule: with entry 1 set, every empty entry 2..16 takes entry 1's value;
// with entry 1 empty the list stays all empty.
void applyFillRule(std::array<int, 17>& entries);

// Face-off only: all sixteen entries 17 and the single row "Mise au Jeu". The
// shuffle, a penalty and the period start set it, each with its own readiness.
NextOptions FaceOffOnlyOptions(std::uint8_t ready = optionsFaceOffOnly);

// Whether a card may be played now: its number is among entries 1..10.
bool isLegalNext(const NextOptions& options, int cardNumber);

// The zone of a side's offensive, defensive or neutral zone in a period of
// the given parity (the player attacks the right-hand goal in an odd period);
// none for no side or no parity.
enum class SideZone { Offensive, Defensive, Neutral };
std::optional<PuckZone> puckZoneFor(SideZone zone, PlaySide side, PeriodParity parity);


// ---- what may follow a card, in every situation ------------------------------------
// The card table lists what the tables above offer after each card. A situation
// is one input the tables read on the player's turn in an odd period: the puck
// in one of the player's zones and, before the card, a play the rows look at
// (the card before, the pass or dump path, where the puck is and came from).
// The situations are one of each kind the rows tell apart.
struct OptionSituation {
    SideZone zone; // of the side to play
    NextOptionsInput input;
};
// The situations after `cardNumber`: the player played it (`followUp`), or the
// computer did and the player answers. Each input is ready for BuildNextOptions.
std::vector<OptionSituation> optionSituations(int cardNumber, bool followUp);

// One card the tables offer after a card, and in which of the zones of the side
// to play (indexed by SideZone): in some situation, or in every one of the zone.
struct OfferedCard {
    int card = 0; // 11..43
    std::array<bool, 3> inZone{};
    std::array<bool, 3> alwaysInZone{};
    friend bool operator==(const OfferedCard&, const OfferedCard&) = default;
};
struct OptionsAfterCard {
    std::vector<OfferedCard> followUps; // the side that played the card goes on with these
    std::vector<OfferedCard> answers;   // the other side answers with these
};
// BuildNextOptions over every situation: the legal entries 1..10 it gives, in
// the order they first come. A situation in which it offers nothing at all is
// one the match never reaches after the card, and does not count.
OptionsAfterCard optionsAfterCard(int cardNumber);

} // namespace rondor

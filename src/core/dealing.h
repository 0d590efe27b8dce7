#pragma once
// Dealing and the hands: the deal of the period's 32 cards, the player's new
// cards after a turn (" CARTES NEUVES"), the deck counter, the end of the
// period when the deck can no longer refill a hand, and the cards flying from
// the deck to the hand frames and turning face up.
//
// A flight is never a loop: each card moves a few steps of its frame's table
// at every tick of `TimerCardFlight`, and the next card leaves the deck when
// the last one has landed.

#include "core/dealing_callout.h"
#include "core/dealing_flight.h"
#include "core/rink_context.h"

#include <array>
#include <string_view>

namespace rondor {

// Steps of the frame's table covered at each tick. With the fast game a deal
// of eight cards takes about 2.4 s; a novice's steps are half as long, so his
// deal takes twice that.
inline constexpr int flightStepsPerTick = 3;
// The turn-over of a new card (`TimerShrnkNewCrds`).
inline constexpr int turnOverShrink = 300;
inline constexpr int turnOverGrow = 800;

namespace dealing_text {
inline constexpr std::string_view remainPrefix = "Restent ";
inline constexpr std::string_view takeCards = "Prendre Cartes";
inline constexpr std::string_view newCards = " CARTES NEUVES";
inline constexpr std::string_view playedCardsGoHere = "Cartes jouées vont ici";
inline constexpr std::string_view takeNewCards = "prends de nouvelles cartes, ";
inline constexpr std::string_view noCardsShuffleDeck =
    "pas de nouvelles cartes... BRASSEZ le paquet pour débuter la période";
inline constexpr std::string_view noCardsShuffleLabel =
    "pas de nouvelles cartes... BRASSER le paquet pour débuter la période";
inline constexpr std::string_view noCardsUseOne =
    "pas de nouvelles cartes... Utilisez une de ceux-là... ou Jeters-en une";
inline constexpr std::string_view noCardsPlayAnother =
    "pas de nouvelles cartes... Servez-vous d'une Autre carte ou de l'ÉQUIPIER...";
} // namespace dealing_text

class Dealing {
  public:
    explicit Dealing(RinkContext& ctx);

    // Lays out the still copy of the rink, gives the flight and turn-over
    // timers their ticks, the deck and " CARTES NEUVES" their clicks, and
    // publishes the public procedures.
    void build();

    // "RÉPARTIR CARTES": the deal of the period.
    void DealPeriod();
    // One card picture (`dealSlot`) flies from the deck to a hand frame
    // (`dealFrame`): frames 1..3 and 4..8.
    void DealPCard();
    void DealPCardR2();
    // The player takes new cards for the flagged slots.
    void RefillPlayerHand();
    // The player's turn starts with new cards to take.
    void OfferNewCards();
    void DeckClick();
    void NewCardsClick();

    // The deck cannot give a refill its cards: the window is disabled, the
    // player's flags cleared, "La PÉRIODE est Terminée" shown, and the period
    // ends. The computer's refill ends the period the same way.
    void endPeriodAtDeckEnd();
    // A card is in the air (a deal or a refill is running).
    bool busy() const { return job_ != Job::none || flight_.active; }
    // The hand was taken from the player (his turn passes, the teammates
    // play): the cards the turn-over holds stay unclickable once turned,
    // until whoever gives the hand back enables it. (A discard on its way is
    // seen by the turn-over itself.)
    void releaseTurnOverHolds() { heldByTurning_.fill(false); }

  private:
    enum class Job { none, deal, refill };
    struct Flight {
        bool active = false;
        int picture = 0; // imgIPyrCard index
        int frame = 0;
        flight::Point at{};
        flight::Step step{};
        int steps = 0;
        bool turnOver = false;
    };

    void startFlight(int picture, int frame, bool turnOver);
    void flightTick();
    void land();
    void dealNextCard();
    void finishDeal();
    void continueRefill();
    void finishRefill();
    void turnOverTick();
    void showStillRink(bool still);
    void showDeckCount();
    void rinkMessage(std::string_view text, double size);
    void takeCard(int slot, int& kind);
    void handOverToTurn();
    void noNewCards(bool fromDeck);

    RinkContext& ctx_;
    TimerHandle flightTimer_, turnOverTimer_;
    Job job_ = Job::none;
    int cursor_ = 0; // deal: the hand slot now dealt; refill: the flag now taken
    Flight flight_;
    // Turn-over of each card picture 1..8: 0 still, 1 shrinking, 2 growing.
    std::array<int, 9> turning_{};
    // The hand cards the turning made unclickable, to be given back once turned.
    std::array<bool, 9> heldByTurning_{};
};

} // namespace rondor

#pragma once
// The autoplay bot: a player that plays whole matches against the computer team
// as a person would, and the report of each match.
//
// It acts only through the platform's input, on controls a person could reach
// (shown, enabled, input not held): it clicks "Brasser" (only before the deal:
// the button may come back later, and a click then shuffles the deck under the
// dealt hands, which the books catch), "RÉPARTIR CARTES" and
// " CARTES NEUVES", double-clicks a hand card that wears its valid mark, right-
// clicks a card to throw it away at the start of a turn and answers "OUI" to the
// discard question, plays the period card (and answers "OUI") only when it leads,
// and asks the teammates (" Jouer Équipier") when nothing in the hand may be
// played. Its choices come from a stream of its own derived from the run's seed,
// so that it never moves the game's draws. Between two looks it waits: a short
// reaction after an action, a poll otherwise, all in virtual time.
//
// How it chooses among those gestures is its policy (`PlayPolicy`), chosen by
// name: each plays like another kind of person, and each finds other faults.
//
// After every look it checks the match's books (console/books.h) and whether the
// match moved. A match in which nothing moved for ten virtual minutes (no card
// played, dealt or thrown away, no turn handed over, no score, no penalty step)
// is stuck: the bot reports it, ends the period the way the console can (the
// rink's public `EndPeriod`), and goes on with the next match.
//
// One match after another: the first starts the program if the script has not;
// each later one starts from the intermission as " PARTIE FRAÎCHE" does
// (`Lifecycle::StartFreshMatch`), the intermission's own replay command not being
// built. Before each new match the bot names the computer team, the four teams in
// turn, and plays under a team name of its own, so that the home ice is drawn
// (the default team always plays at home).

#include "console/books.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "screens/game.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace rondor {

class KeyGestures;

// How the bot plays. Every policy makes only a person's gestures on controls
// within reach, answers the questions it opened, and plays the period card
// only to keep a lead; they differ in what they choose:
//   - Random: a random legal card; a card thrown away at the start of a turn
//     one time in ten, or when nothing may be played; the teammates when
//     nothing in the hand follows.
//   - First: always the first legal card of the hand (slots 1 to 8); a card
//     whose double click plays nothing for five seconds is passed over.
//   - Mates: " Jouer Équipier" first: at the start of the turn, or after one
//     or two of its own cards (drawn each turn), as soon as the button is within
//     reach, also when its last card has just handed the turn over, and
//     again after each further card; it takes new cards as NewCards does;
//     otherwise as Random.
//   - Discard: throws a card away at the start of every turn it may.
//   - NewCards: takes new cards, by " CARTES NEUVES" or by the deck, at every
//     chance: the deck also when no refill is due, once each time the match
//     moved.
//   - Keys: Random's choices made by the keyboard only (console/key_gestures.h).
//   - Impatient: Random's choices, and while it has nothing to do (the
//     computer's turn, the shows, the puck's paths) clicks, double-clicks and
//     right-clicks at random on what a waiting person pokes at: the hand, the
//     deck, " CARTES NEUVES", " Jouer Équipier", the played and thrown cards,
//     the computer's cards, the rink, the hint. Never the menu strip, which
//     pauses the match (the monkey covers that way).
//   - Mixed: one of the seven others, drawn anew at every change of turn.
enum class PlayPolicy { Random, First, Mates, Discard, NewCards, Keys, Impatient, Mixed };
inline constexpr std::array<std::string_view, 8> playPolicyNames = {
    "random", "first", "mates", "discard", "newcards", "keys", "impatient", "mixed"};
std::string_view nameOf(PlayPolicy policy);
// The policy of that name; none for an unknown name.
std::optional<PlayPolicy> playPolicyNamed(std::string_view name);
// The policies' names, separated by commas.
std::string playPolicyList();

struct SideCounts {
    int player = 0;
    int computer = 0;
};

struct MatchReport {
    int match = 0; // 1 for the run's first match
    std::uint64_t seed = 0;
    std::string policy; // the bot's policy by name
    std::string computerTeam;
    std::string homeSide; // "player" or "computer"
    SideCounts score, shots, penalties, cardsPlayed, discards;
    std::string periodEnd; // "periodCard", "deck" or "stuck"
    std::string endedBy;   // the side whose card or refill ended the period ("player"/"computer")
    double virtualMinutes = 0;
    bool stuck = false;
    std::string stuckAt;                  // what the rink looked like when nothing moved
    std::vector<std::string> booksFaults; // the first faults, with the look they were found at
    int booksFaultCount = 0;
    int looks = 0; // the looks of the bot at the match, the books checked at each
    // The bot's gestures in the match by kind: "play" (a hand card), "throw" (a
    // right click on a hand card), "mates" (" Jouer Équipier"), "newcards",
    // "deck", "impatient" (a gesture made while waiting), "keys" (keys pressed);
    // and "refused": a card that wears the valid mark and did not play.
    std::map<std::string, int> gestures;

    bool clean() const { return !stuck && booksFaultCount == 0; }
};

// One JSON object on one line (no line end).
std::string toJsonLine(const MatchReport& report);

// Everything that changes when a match moves on (scores, shots, penalties, the
// deal, the clock, the turn, the hands, the period): the autoplay's and the
// monkey's measure of progress. Equal keys mean nothing moved.
std::uint64_t matchProgressKey(const MatchState& state);

// How the bot's gestures reach the game. The console's are the platform's
// input calls; the skin's tests send mouse events to the real window instead.
// Each returns true when the gesture reached the control.
class Gestures {
  public:
    virtual ~Gestures() = default;
    virtual bool click(Control& control, int button = 1) = 0;
    virtual bool doubleClick(Control& control) = 0;
    // Typing a whole text into a text box, and choosing an item of a list.
    virtual bool type(Control& control, const std::string& text) = 0;
    virtual bool pick(Control& control, int index) = 0;
};

class PlatformGestures final : public Gestures {
  public:
    explicit PlatformGestures(Platform& platform) : platform_(platform) {}
    bool click(Control& control, int button = 1) override {
        return platform_.click(control, button) == InputResult::Delivered;
    }
    bool doubleClick(Control& control) override {
        return platform_.doubleClick(control) == InputResult::Delivered;
    }
    bool type(Control& control, const std::string& text) override {
        return platform_.typeText(control, text) == InputResult::Delivered;
    }
    bool pick(Control& control, int index) override {
        return platform_.pickItem(control, index) == InputResult::Delivered;
    }

  private:
    Platform& platform_;
};

class AutoPlayer {
  public:
    // How long nothing may move before a match is stuck.
    static constexpr Millis stuckAfterMs = 10 * 60 * 1000;
    // A match that still has not ended after this long is reported as stuck too.
    static constexpr Millis longestMatchMs = 6 * 60 * 60 * 1000;
    // The bot's pace: a look every pollMs, and reactionMs after each action.
    static constexpr Millis pollMs = 100;
    static constexpr Millis reactionMs = 250;
    // The way from the start window or the intermission to a match under way.
    static constexpr Millis longestWayInMs = 2 * 60 * 1000;
    // The team name the bot plays under.
    static constexpr const char* teamName = "AUTOMATE";

    // `started` is the console's flag: the bot starts the program when it is false.
    AutoPlayer(Game& game, VirtualScheduler& clock, bool& started);
    // A bot for a match under way on a clock the bot does not drive (the real
    // program's): it only looks and acts when asked (`lookAndAct`).
    AutoPlayer(Game& game, Scheduler& clock);

    // Plays one whole match: a new one after a match that ended (the bot takes
    // the way in as a person does: the start window, or "Encore une Partie",
    // then the menu), the one under way otherwise; returns when the
    // intermission is open.
    MatchReport playMatch();
    // One look at the rink and at most one gesture; true when a gesture was made.
    bool lookAndAct() { return act(); }
    // The gestures go through `gestures` from now on (the platform's by default);
    // the Keys policy's keys go to the window through the platform.
    void setGestures(Gestures& gestures);
    // How the bot plays from its next look on (Random by default).
    void setPolicy(PlayPolicy policy);
    PlayPolicy policy() const { return policy_; }
    // Match `match` of this bot (1 for its first; 0 for none) is written to `out`
    // as it goes: the virtual time and the turn's state at each change, and each
    // gesture.
    void setTrace(int match, std::ostream& out) {
        traceMatch_ = match;
        trace_ = &out;
    }

    ~AutoPlayer();

  private:
    void beginMatch(MatchReport& report);
    bool act();
    bool actOnScreens();
    bool playHand();
    bool takeNewCards();
    bool actImpatiently();
    void followTurn();
    Gestures& rinkGestures(); // the Keys policy's keys, the gestures otherwise
    bool rinkClick(Control& control, int button, const char* kind);
    bool rinkDoubleClick(Control& control, const char* kind);
    void finish(MatchReport& report);
    std::uint64_t progressKey() const;
    std::string describeStuck() const;
    bool intermissionOpen() const;
    int pick(int n); // 0..n-1 from the bot's own stream
    bool tracing() const { return trace_ && traceMatch_ > 0 && traceMatch_ == matchesBegun_; }
    void note(const std::string& what) const;
    void command(const std::string& line) const;
    static std::string address(const Control& control);

    Game& game_;
    Scheduler& clock_;
    VirtualScheduler* virtualClock_ = nullptr; // the clock playMatch drives
    bool ownStarted_ = true;
    bool& started_;
    Random choices_;
    PlatformGestures platformGestures_;
    Gestures* gestures_ = &platformGestures_;
    std::unique_ptr<KeyGestures> keyGestures_; // over *gestures_
    PlayPolicy policy_ = PlayPolicy::Random;
    PlayPolicy turnPolicy_ = PlayPolicy::Random; // the policy in force this turn (Mixed draws it)
    std::optional<PlaySide> lastTurnSide_;       // a change of turn draws the next turn's choices
    int matesAfter_ = 0;                         // Mates: own cards before " Jouer Équipier" this turn
    int ownPlays_ = 0;                           // the bot's cards played since the player's prompt
    bool matesCalled_ = false;                   // Mates: the teammates called since the prompt,
    std::uint64_t matesCalledAt_ = 0;            // last at this key
    std::uint64_t throwTriedAt_ = 0; // a right click on a hand card, at this key
    Millis throwTriedSince_ = 0;      // and at this time first
    bool throwTried_ = false;
    std::uint64_t playTriedAt_ = 0; // a double click on a marked card, at this key
    Millis playTriedSince_ = 0;      // and at this time first
    int playTriedSlot_ = 0;
    bool playTried_ = false;
    std::vector<int> refusedSlots_; // the marked cards that did not play, at this key
    std::uint64_t refusedAt_ = 0;
    std::uint64_t deckTakenAt_ = 0; // NewCards: the deck clicked at this key
    bool deckTaken_ = false;
    std::map<std::string, int> counts_; // the gestures of the match under way, by kind
    int keysBefore_ = 0;                // the key bot's keys pressed before it
    MatchBooks books_;
    int matchesBegun_ = 0;
    int matchesAsked_ = 0; // " PARTIE FRAÎCHE" clicks: the computer team turns with them
    bool endingWithPeriodCard_ = false;
    bool periodCardAnswered_ = false;
    std::string endReason_;
    int traceMatch_ = 0;
    std::ostream* trace_ = nullptr;
    std::string lastTraced_;
};

} // namespace rondor

#pragma once
// The monkey: random input a person could give, anywhere in the program, with
// the game's invariants checked after every event.
//
// From the start window on (it starts the program if the script has not), each
// event is one of: a click, a double click, a right click, a drag (press, a few
// moves with the button held, release), the pointer passing over a control,
// typing into a text box (hostile text among the names: markup, control
// characters, long strings, broken UTF-8, combining accents, emoji), a pick in a
// list, a key of the keyboard (digits, letters, Entrée, Échap and a few others)
// to the window in front, a window's close box, the program's own close box, and a wait of a few
// milliseconds to a minute of virtual time (mostly short). Every gesture lands on
// a shown, enabled control of a shown, enabled window (`Platform::reachable`), at
// a point where that control is on top; after each one the monkey lets a short
// human moment pass. Its choices come from a stream of its own derived from the
// run's seed, so a seed replays the same run and never moves the game's draws.
//
// After every event it checks:
//   - that a person can always do something: some shown, enabled window has a
//     control or a close box within reach, or will have within ten minutes;
//   - the books of the match (console/books.h), which include "no card in two
//     places";
//   - that no side is stuck: while a match runs (not paused, no exit question
//     over it), nothing moved for ten virtual minutes although the game owes the
//     next move (the computer's turn, or no control a person could move the
//     match with is reachable). The stillness is summed over events, since one
//     event is shorter than the window; a pause or a question over the match
//     holds it, and only a move or a control within the person's reach clears it;
//   - that no timer is left running that nothing stops: a running timer of any
//     loaded window has its tick (the rink's timers as their table says: a
//     running timer whose tick is still to come has none), since the tick is
//     where an owner stops its timer; and once the period is over and the
//     intermission is up, none of the rink's timers that the period's end stops
//     runs again (the shared table-hockey timer excepted: table hockey plays on
//     it from the intermission), since their owners only stop them in a match.
//
// The program's end cannot be undone inside one run (the platform, once ended,
// stays ended), so the monkey never presses the three controls that end it on
// purpose (the exit question's " Quitter ARÈNE", the start window's refusal and
// its "X") and gives the program's close box only when a question will be asked.
// The program's end is tested elsewhere. An end by any other way is a failure.

#include "console/books.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "screens/game.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace rondor {

struct MonkeyReport {
    std::uint64_t seed = 0;
    long long events = 0;
    std::map<std::string, long long> byKind;  // events by kind
    std::set<std::string> windowsVisited;     // every window shown at an event
    int failureCount = 0;                     // invariant failures (and a crash)
    std::vector<std::string> failures;        // the first ones, each with its event
    std::string crash;                        // a game failure that ended the run
    bool programEnded = false;
    double virtualMinutes = 0;

    bool clean() const { return failureCount == 0 && crash.empty(); }
};

// One JSON object on one line (no line end).
std::string toJsonLine(const MonkeyReport& report);

class Monkey {
  public:
    // How long the game may owe a move while nothing moves.
    static constexpr Millis stuckAfterMs = 10 * 60 * 1000;
    // The faults a report lists in full; the rest are only counted.
    static constexpr std::size_t failuresListed = 8;

    // `started` is the console's flag: the monkey starts the program when it is false.
    Monkey(Game& game, VirtualScheduler& clock, bool& started);

    // Makes `events` events, checking the invariants after each; stops early at
    // a game failure (reported in `crash`), at the program's end, or at a dead
    // end it cannot leave (a paused match's dead end it leaves through the
    // rink's public ShowResumeFrame, as the console can, after reporting it).
    MonkeyReport run(long long events);

  private:
    struct Target;
    std::string oneEvent(MonkeyReport& report);
    void checkInvariants(MonkeyReport& report, long long event, const std::string& what, Millis elapsed);
    void fail(MonkeyReport& report, long long event, const std::string& what, const std::string& fault);
    bool personCanAct() const;
    bool matchRuns() const;
    bool gameOwesMove() const;
    std::uint64_t progressKey() const;
    std::string turnState() const;
    std::vector<std::string> timerFaults() const;
    std::string hostileText();
    int pick(int n); // 0..n-1 from the monkey's own stream
    Millis humanGap();

    Game& game_;
    VirtualScheduler& clock_;
    bool& started_;
    Random choices_;
    MatchBooks books_;
    std::uint64_t lastKey_ = 0;
    Millis stillMs_ = 0;
    bool stopped_ = false; // a dead end the run cannot leave
    Millis deadMs_ = 0; // how long nothing has been within a person's reach
    int lastPeriodNumber_ = -1;
    bool lastPeriodOver_ = false;
    std::set<std::string> lastFaults_; // the faults of the previous event
};

} // namespace rondor

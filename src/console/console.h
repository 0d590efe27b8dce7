#pragma once
// The game's console: the command language of the headless driver
// (tools/rondor-cli), run one line at a time against a game in virtual time.
// The commands are in commands.cpp, the reading of names, numbers and
// properties in addresses.cpp, the driver's options in command_line.h.
//
// It reaches the model only by name: windows through the platform's registry,
// controls and timers through their window, fields through the state registry
// and procedures through the window that publishes them. A window or control
// that the game adds later is therefore reachable with no change here.
//
// Every printing command prints exactly one line on `out`. A bad line (unknown
// command, window, control, property or field; a control a person could not
// reach; a malformed number; a wrong number of arguments) prints
// "error: line L: …" on `err`, does nothing at all and gives BadLine. A game
// handler that throws while a line runs gives GameFailed with its message.
//
// A script ends at its first bad line with exit code 2, or, when the console
// keeps going, runs on past bad lines and ends with 2 if it refused any. A game
// failure always ends it at once with 3: after a handler threw half-way, nothing
// a later line sees could be trusted. A script that ran to its end without a bad
// line ends with 1 when `autoplay` reported a stuck match or books that did not
// balance, with 0 otherwise.

#include "core/match_state.h"
#include "platform/platform.h"
#include "screens/game.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rondor {

class AutoPlayer;
class FileRecordStore;
class MatchJournal;

// What the command line asks of one run.
struct ConsoleOptions {
    std::optional<std::uint64_t> seed; // none: seeded from the clock
    bool fastGame = false;             // --fast: the menu's fast-game option on
    Screen screen{};                   // 800 × 600 pixels at 15 twips a pixel
    bool anotherCopyRunning = false;   // --second-copy
    bool keepGoing = false;            // --keep-going: a bad line does not end the script
    int traceMatch = 0;                // --trace-match N: autoplay's match N, step by step (0: none)
    std::string dataDir;               // --data-dir DIR: the player's record in DIR/bilan.txt (else in memory),
                                       // and the journal of the match in progress in DIR/partie-en-cours.txt
};

// The outcome of one line; the values are the driver's exit codes.
enum class ConsoleStatus : int { Ok = 0, BadLine = 2, GameFailed = 3 };
// The exit code of a script whose `autoplay` found a stuck match or unbalanced books.
inline constexpr int checksFailedExit = 1;

class Console {
  public:
    Console(Game& game, VirtualScheduler& clock, RecordingSoundPort& sounds);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Runs one line of a script; lineNumber names it in messages.
    ConsoleStatus runLine(std::string_view line, int lineNumber, std::ostream& out, std::ostream& err);
    // Runs every line of `in` until its end, its first bad line (unless the
    // console keeps going) or its first game failure; gives the exit code.
    // `beforeLine`, when given, is told each line's number before the line runs.
    int runScript(std::istream& in, std::ostream& out, std::ostream& err,
                  const std::function<void(int lineNumber)>& beforeLine = {});

    // Whether runScript goes on past a bad line.
    bool keepsGoing() const { return keepGoing_; }
    void setKeepGoing(bool keepGoing) { keepGoing_ = keepGoing; }
    // Autoplay's match `match` (1 for the first) writes every change of the rink's
    // turn state and every gesture of the bot to the error stream.
    void setTraceMatch(int match) { traceMatch_ = match; }

    bool started() const { return started_; }
    // After every line the journal of the match keeps up, and a resume the
    // line asked for is replayed (nullptr: no journal).
    void setJournal(MatchJournal* journal) { journal_ = journal; }
    // An `autoplay` found a stuck match or books that did not balance.
    bool checksFailed() const { return checksFailed_; }

  private:
    Game& game_;
    VirtualScheduler& clock_;
    RecordingSoundPort& sounds_;
    bool started_ = false;
    bool keepGoing_ = false;
    bool checksFailed_ = false;
    int traceMatch_ = 0;
    std::unique_ptr<AutoPlayer> autoPlayer_;
    MatchJournal* journal_ = nullptr;
};

// One run of the driver: the virtual clock, the recording sound port, the random
// source, the platform and the game, set up from the command-line options, and
// the console over them. Not started: the script's `start` opens the first window.
class ConsoleSession {
  public:
    explicit ConsoleSession(const ConsoleOptions& options = {});
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    VirtualScheduler clock;
    RecordingSoundPort sounds;
    Random random;
    // The record of matches in a folder, dated by the computer's clock, when
    // one is given; the game's own memory record otherwise.
    SystemDateClock dateClock;
    std::unique_ptr<FileRecordStore> recordFile;
    Platform platform;
    Game game;
    Console console;
    // The journal of the match in progress in the same folder, when one is given.
    std::unique_ptr<MatchJournal> journal;
};

} // namespace rondor

/*
 * Runs the console's scripts one line at a time. runLine strips a trailing LF and CR, takes the
 * first word as the command, skips blank and comment lines, and hands the rest of the line to the
 * command table together with the console's state. It catches refusals and game exceptions,
 * reports them on err with the line number and turns them into a status, which runScript turns
 * into the driver's exit code. ConsoleSession builds the clock, sounds, random source, platform,
 * game and console; with a data folder it also wires a file record and a match journal into them,
 * and unhooks the journal again when it is destroyed.
 */
#include "console/console.h"

#include "console/addresses.h"
#include "console/autoplay.h"
#include "console/commands.h"
#include "console/escape.h"
#include "console/match_journal.h"
#include "core/record_file.h"

#include <exception>
#include <istream>
#include <ostream>
#include <string>

namespace rondor {
namespace {

// The message goes through escapeControls so that a control character in it cannot break the
// one-line error output; the flush writes each error out at once.
void report(std::ostream& err, int lineNumber, const std::string& message) {
    err << "error: line " << lineNumber << ": " << escapeControls(message) << '\n' << std::flush;
}

} // namespace

Console::Console(Game& game, VirtualScheduler& clock, RecordingSoundPort& sounds)
    : game_(game), clock_(clock), sounds_(sounds) {}

Console::~Console() = default;

ConsoleStatus Console::runLine(std::string_view line, int lineNumber, std::ostream& out, std::ostream& err) {
    // runScript's getline already drops the newline; this covers a line handed to runLine with its
    // newline still on.
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1); // a script saved with CR LF
    std::string_view rest = line;
    const std::string_view command = console_detail::nextWord(rest);
    // A blank line, or one whose first word starts with '#', is a comment and does nothing.
    if (command.empty() || command.front() == '#') return ConsoleStatus::Ok;

    console_detail::Context context{game_,       game_.platform(), clock_,      sounds_, started_, out,
                                    err,         autoPlayer_,      checksFailed_, traceMatch_};
    try {
        console_detail::runCommand(context, command, rest);
        // The journal catches up only after a line that ran without throwing; a refused or failed
        // line skips it.
        if (journal_) {
            journal_->runPendingResume();
            journal_->keepUp();
        }
        return ConsoleStatus::Ok;
    } catch (const console_detail::BadLine& e) {
        report(err, lineNumber, e.what());
        return ConsoleStatus::BadLine;
    } catch (const std::exception& e) {
        report(err, lineNumber, std::string("the game failed: ") + e.what());
        return ConsoleStatus::GameFailed;
    } catch (...) {
        report(err, lineNumber, "the game failed with an unknown exception");
        return ConsoleStatus::GameFailed;
    }
}

int Console::runScript(std::istream& in, std::ostream& out, std::ostream& err,
                       const std::function<void(int lineNumber)>& beforeLine) {
    std::string line;
    int lineNumber = 0;
    bool refusedAny = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Line numbers count from 1, and beforeLine sees each one before that line runs.
        if (beforeLine) beforeLine(lineNumber);
        switch (runLine(line, lineNumber, out, err)) {
        case ConsoleStatus::Ok:
            break;
        case ConsoleStatus::BadLine:
            // Without keep-going the first refusal ends the script with 2, and the remaining lines
            // are never read.
            if (!keepGoing_) return static_cast<int>(ConsoleStatus::BadLine);
            refusedAny = true; // it did nothing, so the next line runs on an untouched game
            break;
        // A game failure ends the script even when the console keeps going.
        case ConsoleStatus::GameFailed:
            return static_cast<int>(ConsoleStatus::GameFailed);
        }
    }
    // A refused line takes precedence, so a keep-going script with one bad line and a stuck
    // autoplay ends with 2; otherwise failed checks give 1, and everything else gives 0.
    if (refusedAny) return static_cast<int>(ConsoleStatus::BadLine);
    return checksFailed_ ? checksFailedExit : static_cast<int>(ConsoleStatus::Ok);
}

// Members are built in declaration order (clock, sounds, random, dateClock, recordFile, platform,
// game, console), so platform can take the clock, random and sounds, and game can take platform;
// with no seed, Random() is used.
ConsoleSession::ConsoleSession(const ConsoleOptions& options)
    : random(options.seed ? Random(*options.seed) : Random()),
      platform(clock, random, sounds, options.screen), game(platform), console(game, clock, sounds) {
    platform.anotherCopyRunning = options.anotherCopyRunning;
    console.setKeepGoing(options.keepGoing);
    console.setTraceMatch(options.traceMatch);
    if (options.fastGame) game.state().program.fastGame = true;
    if (!options.dataDir.empty()) {
        // With a data folder only: the lambda lets the journal move virtual time forward to the
        // moment `at` by advancing the clock by the difference from now.
        recordFile = std::make_unique<FileRecordStore>(options.dataDir, dateClock);
        game.useRecordStore(*recordFile, dateClock);
        journal = std::make_unique<MatchJournal>(game, options.dataDir, dateClock,
                                                 [this](Millis at) { clock.advance(at - clock.now()); },
                                                 [](bool) {}); // the console's cues are only written down
        game.useJournal(*journal);
        platform.setInputRecorder(journal.get());
        console.setJournal(journal.get());
    }
}

// The journal is declared last, so it is destroyed first; unhooking it here means platform, game
// and console hold no pointer to it once it is gone.
ConsoleSession::~ConsoleSession() {
    if (journal) {
        platform.setInputRecorder(nullptr);
        game.forgetJournal();
        console.setJournal(nullptr);
    }
}

} // namespace rondor

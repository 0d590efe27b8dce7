/*
 * Reads a match journal back strictly, and keeps the journal file in step with the run held in
 * memory. readJournal walks the text line by line: first the header (seed, screen, cue lengths) up
 * to `start`, then `wait` lines that add to the game's time and gesture lines stamped with that
 * time. MatchJournal takes each input's lines from the recorder's stream (`fresh_`) into `text_`
 * through told and collect. Once a match is under way, activate writes `text_` to a temporary
 * file, renames it over the journal and appends from then on; keepUp and flush add `wait` lines
 * and sync to the disk. At start, load offers the previous journal or sets it aside; a resume
 * replays it through a Console while `replaying_` keeps the input hooks from recording it again.
 */
#include "console/match_journal.h"

#include "console/commands.h"
#include "console/console.h"
#include "console/escape.h"
#include "core/match_record.h"
#include "core/tokens.h"
#include "core/window_names.h"
#include "platform/cue_names.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace rondor {

namespace fs = std::filesystem;

// ---- reading ----------------------------------------------------------------------------

namespace {

// The gestures the recorder writes, and nothing else the console knows.
constexpr std::array<std::string_view, 16> gestureCommands{
    "click", "dblclick", "rclick", "down", "move", "up",   "close", "typeq",
    "pick",  "focus",    "leave",  "key",  "pdown", "pmove", "pup", "pdbl"};

// A linear search over the 16 names; any other command after `start`, `seed` included, is refused.
bool isGesture(std::string_view command) {
    for (std::string_view g : gestureCommands)
        if (g == command) return true;
    return false;
}

// The number must take the whole word: "12a" fails because `end` stops at 'a', and a value too big
// for T fails through `ec`.
template <class T> bool wholeNumber(std::string_view word, T& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return !word.empty() && ec == std::errc{} && end == word.data() + word.size();
}

// "800x600", each side 1..20000.
bool screenSize(std::string_view word, int& w, int& h) {
    // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because
    // "600x2" is not a whole number.
    const auto x = word.find('x');
    return x != std::string_view::npos && wholeNumber(word.substr(0, x), w) && wholeNumber(word.substr(x + 1), h) &&
           w > 0 && h > 0 && w <= 20000 && h <= 20000;
}

constexpr std::size_t longestLine = 4096;

} // namespace

std::optional<JournalRun> readJournal(std::string_view text, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<JournalRun> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The size is checked before any parsing, so an oversized text costs nothing more.
    if (text.size() > MatchJournal::largestFile) return fail("le journal est trop grand");
    // A write cut short leaves a last line without its end: it is left out.
    const auto lastEnd = text.rfind('\n');
    // Text with no line end at all, even a lone mark line, counts as empty.
    if (lastEnd == std::string_view::npos) return fail("le journal est vide");
    // The kept text ends with '\n', so later appends to it start on a line of their own.
    text = text.substr(0, lastEnd + 1);

    JournalRun journal;
    journal.text = std::string(text);
    RecordedRun& run = journal.run;
    bool haveSeed = false, haveScreen = false, started = false;
    // The sum of the `wait`s so far; each gesture step is stamped with it.
    Millis at = 0;
    int lineNumber = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // The text was cut to end with '\n', so `find` always succeeds here and `end + 1` stays
        // within `rest`.
        rest.remove_prefix(end + 1);
        ++lineNumber;
        const auto bad = [&](const char* what) {
            return fail("ligne " + std::to_string(lineNumber) + " : " + what);
        };
        if (lineNumber == 1) {
            if (line != recordingMark) return bad("ce n'est pas un journal de partie");
            continue;
        }
        if (line.size() > longestLine) return bad("ligne trop longue");
        // Tabs are refused too, so words are split only by what nextWord treats as blanks.
        for (const char ch : line)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return bad("caractère de contrôle");
        if (!line.empty() && line.front() == '#') continue;
        std::string_view words = line;
        const std::string_view command = console_detail::nextWord(words);
        std::vector<std::string_view> args;
        for (std::string_view w = console_detail::nextWord(words); !w.empty(); w = console_detail::nextWord(words))
            args.push_back(w);
        if (command.empty()) return bad("ligne vide");
        // Header rules: `seed` and `screen` once each, `cuelength` any number of times, and
        // `start` only after both `seed` and `screen`; any other line stops the read.
        if (!started) {
            if (command == "seed" && args.size() == 1 && !haveSeed && wholeNumber(args[0], run.seed)) {
                haveSeed = true;
            } else if (command == "screen" && args.size() == 2 && !haveScreen &&
                       screenSize(args[0], run.screen.widthPixels, run.screen.heightPixels) &&
                       screenSize(args[1], run.screen.displayWidthPixels, run.screen.displayHeightPixels)) {
                haveScreen = true;
            } else if (command == "cuelength" && args.size() == 2 && isCueName(args[0])) {
                Millis ms = 0;
                // A cue length must lie in 0..600000 ms, which is ten minutes.
                if (!wholeNumber(args[1], ms) || ms < 0 || ms > 10 * 60 * 1000) return bad("durée de son illisible");
                run.cueLengths.emplace_back(std::string(args[0]), ms);
            } else if (command == "start" && args.empty() && haveSeed && haveScreen) {
                started = true;
                run.steps.push_back({0, "start"});
            } else {
                return bad("en-tête illisible");
            }
            continue;
        }
        if (command == "wait") {
            Millis ms = 0;
            // Waits must be positive; their sum is capped at `longestRunMs`, so for example a run
            // whose waits add up to more than 24 hours is refused.
            if (args.size() != 1 || !wholeNumber(args[0], ms) || ms <= 0) return bad("attente illisible");
            at += ms;
            if (at > MatchJournal::longestRunMs) return bad("partie trop longue");
            continue;
        }
        if (!isGesture(command)) return bad("commande refusée");
        // The quoted text may hold blanks, so the raw line is parsed again instead of the split
        // words; this only checks the line, which is stored unchanged below.
        if (command == "typeq") {
            // One address, one blank, the quoted text.
            std::string_view after = line.substr(command.size());
            if (after.empty() || after.front() != ' ') return bad("texte illisible");
            after.remove_prefix(1);
            std::string_view address = console_detail::nextWord(after);
            std::string typed;
            if (address.empty() || after.size() < 2 || after.front() != ' ' || !unquoteText(after.substr(1), typed))
                return bad("texte illisible");
        } else if (args.size() > 5) {
            return bad("trop de mots");
        }
        // The step keeps the raw line; replay hands it back to the console as it stands.
        run.steps.push_back({at, std::string(line)});
    }
    if (!started) return fail("le journal s'arrête avant le début de la partie");
    // This includes `wait`s after the last gesture, so replay can run the clock to where the
    // journal stopped.
    journal.endsAt = at;
    return journal;
}

// ---- the journal ------------------------------------------------------------------------

namespace {

// Loops over partial writes and retries a write interrupted by a signal; a zero-byte write or any
// other error returns false.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Syncing the folder makes a rename or removal in it last on the disk; if the folder cannot be
// opened, nothing is done.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// `recorder_` writes into `fresh_`, which is declared before it and so already built.
MatchJournal::MatchJournal(Game& game, fs::path folder, const DateClock& clock, Advance advance, Silence silence)
    : game_(game), platform_(game.platform()), folder_(std::move(folder)), clock_(clock),
      advance_(std::move(advance)), silence_(std::move(silence)), recorder_(game.platform(), fresh_) {}

// Only closes, syncing pending data first; the file stays on disk for the next start.
MatchJournal::~MatchJournal() { closeFile(); }

bool MatchJournal::matchUnderWay() const {
    const ProgramState& p = game_.state().program;
    return !platform_.ended() && !p.quittingAll && p.rinkOpen && !p.periodOver && game_.rink() != nullptr;
}

void MatchJournal::programStarting() {
    if (replaying_) return; // the journal's own `start`
    // The old journal must be read before the recorder starts, because activate later writes over
    // the same path.
    load();
    recorder_.begin(platform_.random().seedValue());
    started_ = true;
    // Moves the header that `begin` just wrote into `text_`.
    collect();
}

void MatchJournal::load() {
    std::error_code ec;
    fs::remove(folder_ / temporaryName, ec); // a write that never reached its rename
    const fs::path file = path();
    if (!fs::exists(file, ec)) return;
    const auto size = fs::file_size(file, ec);
    if (ec || size > largestFile) return setAside("il est trop grand");
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) return setAside("il ne se lit pas");
    std::string why;
    offered_ = readJournal(text, &why);
    if (!offered_) setAside(why);
}

void MatchJournal::setAside(const std::string& why) {
    offered_.reset();
    // Names are tried as the stem and then with suffixes -2 up to -999, until one is free in the
    // folder.
    const std::string stem = std::string(setAsidePrefix) + compactDate(clock_.now());
    std::error_code ec;
    std::string name = stem;
    for (int n = 2; fs::exists(folder_ / name, ec) && n < 1000; ++n)
        name = stem + "-" + std::to_string(n);
    fs::rename(path(), folder_ / name, ec);
    // When the rename fails, the file is deleted instead, and the notice says so.
    if (ec) {
        fs::remove(path(), ec);
        notice_ = "La partie interrompue n'a pas pu être relue (" + why + ") : elle est perdue.";
    } else {
        syncFolder(folder_);
        notice_ = "La partie interrompue n'a pas pu être relue (" + why + ") : son journal a été mis de côté sous le nom « " +
                  name + " ».";
    }
}

// The notice is emptied as it is taken, so the player is told only once.
std::string MatchJournal::takeNotice() {
    std::string n;
    n.swap(notice_);
    return n;
}

void MatchJournal::resume() {
    // This only marks the request; runPendingResume replays later, after the menu's input has been
    // handled.
    if (resumable()) resumeAsked_ = true;
}

void MatchJournal::decline() {
    if (!resumable()) return;
    offered_.reset();
    removeFile();
}

// When the match is kept, `finish` adds a `wait` up to now, and the sync is forced so the file
// ends at the present.
void MatchJournal::leave(bool keepMatch) {
    if (!keepMatch) {
        removeFile();
    } else if (active_) {
        recorder_.finish();
        collect();
        syncIfDue(true);
    }
    active_ = false;
    tooLong_ = true; // the program ends: nothing more goes to the file
    closeFile();
}

void MatchJournal::matchEnded() {
    if (!active_) return;
    active_ = false;
    removeFile();
}

// ---- writing ----------------------------------------------------------------------------

void MatchJournal::collect() {
    // `lastWritten_` moves even when nothing more is journaled, so keepUp's half-second count
    // still restarts.
    std::string lines = fresh_.str();
    if (lines.empty()) return;
    fresh_.str({});
    lastWritten_ = platform_.scheduler().now();
    if (tooLong_) return;
    // With `text_` 20 bytes short of `largestFile`, a 30-byte batch stops the journal and drops
    // the file.
    if (text_.size() + lines.size() > largestFile) {
        // A run this long is not journaled any more: a journal that could not be
        // read back is worth less than none.
        tooLong_ = true;
        text_.clear();
        if (active_) removeFile();
        active_ = false;
        return;
    }
    text_ += lines;
    // Before a match is under way the lines stay in memory only; activate later writes them all at
    // once.
    if (active_) appendToFile(lines);
}

void MatchJournal::told() {
    // Lines written before the header has begun are dropped.
    if (!started_) {
        fresh_.str({});
        return;
    }
    collect();
    // The first input that finds a match under way creates the file.
    if (!active_ && !tooLong_ && matchUnderWay()) activate();
}

void MatchJournal::activate() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    closeFile();
    // The run so far in a new file, then renamed over the old: a file cut in
    // between is the old one or the new one.
    const fs::path temporary = folder_ / temporaryName;
    // O_TRUNC clears any temporary file left by an earlier try.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // The data is synced before the rename, so the name never points at an unwritten file.
    bool ok = writeAll(fd, text_) && ::fsync(fd) == 0;
    ::close(fd);
    if (ok) {
        fs::rename(temporary, path(), ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temporary, ec);
        return;
    }
    syncFolder(folder_);
    // Append mode: every later write goes to the end of the file.
    fd_ = ::open(path().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd_ < 0) return;
    active_ = true;
    offered_.reset(); // a new match: the old journal is written over
    lastSync_ = std::chrono::steady_clock::now();
    // The turn at activation, so keepUp writes a `wait` at the first change after it.
    lastTurn_ = game_.state().rink.turnSide;
}

void MatchJournal::appendToFile(std::string_view lines) {
    if (fd_ < 0) return;
    if (!writeAll(fd_, lines)) {
        // The disk refused: the journal stops rather than keep a hole.
        active_ = false;
        removeFile();
        return;
    }
    // Marks data that syncIfDue or closeFile still has to sync to the disk.
    unsynced_ = true;
}

void MatchJournal::syncIfDue(bool now) {
    if (fd_ < 0 || !unsynced_) return;
    const auto t = std::chrono::steady_clock::now();
    // Unless forced, syncs at most once per `syncEvery`.
    if (!now && t - lastSync_ < syncEvery) return;
    ::fdatasync(fd_);
    unsynced_ = false;
    lastSync_ = t;
}

void MatchJournal::closeFile() {
    if (fd_ < 0) return;
    if (unsynced_) ::fdatasync(fd_);
    ::close(fd_);
    fd_ = -1;
    unsynced_ = false;
}

void MatchJournal::removeFile() {
    closeFile();
    std::error_code ec;
    // The folder is synced only when a file was actually removed.
    if (fs::remove(path(), ec)) syncFolder(folder_);
}

void MatchJournal::keepUp() {
    if (replaying_ || !started_ || platform_.ended()) return;
    if (!active_ && !tooLong_ && matchUnderWay()) activate();
    if (!active_) return;
    const std::string& turn = game_.state().rink.turnSide;
    const Millis now = platform_.scheduler().now();
    // With `lastWritten_` at 1000 and now at 1500, the 500 ms mark is reached and a `wait` is
    // written; a turn change writes one sooner.
    if (now - lastWritten_ >= markEveryMs || turn != lastTurn_) {
        lastTurn_ = turn;
        recorder_.finish(); // a `wait` up to now
        collect();
    }
    syncIfDue(false);
}

void MatchJournal::flush() {
    if (replaying_ || !started_ || !active_) return;
    recorder_.finish();
    collect();
    lastTurn_ = game_.state().rink.turnSide;
    syncIfDue(true);
}

// ---- resuming ---------------------------------------------------------------------------

bool MatchJournal::runPendingResume() {
    // Both flags are cleared before replaying, so one request gives exactly one replay.
    if (!resumeAsked_ || !offered_) return false;
    resumeAsked_ = false;
    JournalRun journal = std::move(*offered_);
    offered_.reset();
    replay(std::move(journal));
    return true;
}

void MatchJournal::replay(JournalRun journal) {
    // This guard sets `replaying_` and silences sound for the whole replay; its destructor undoes
    // both even when a failing game throws below.
    struct Replaying {
        MatchJournal& j;
        explicit Replaying(MatchJournal& journal) : j(journal) {
            j.replaying_ = true;
            j.silence_(true);
        }
        ~Replaying() {
            j.replaying_ = false;
            j.silence_(false);
        }
    } replaying(*this);

    // The journal starts as the program did: the sound channel free, input not held.
    for (int step = 0; step < 4000 && (platform_.cueBusy() || platform_.inputHeld()); ++step)
        advance_(platform_.scheduler().now() + Timer::platformStepMs);
    game_.startOver(journal.run.seed);
    platform_.setScreen(journal.run.screen);
    // Every cue is reset to 0 first, so a cue missing from the journal gets length 0.
    for (std::string_view cue : cueNames)
        platform_.setCueLength(cue, 0);
    for (const auto& [cue, ms] : journal.run.cueLengths)
        platform_.setCueLength(cue, ms);

    // The console's commands give the gestures; its own clock and sounds are
    // never used here (the game's are).
    VirtualScheduler unusedClock;
    RecordingSoundPort unusedSounds;
    Console gestures(game_, unusedClock, unusedSounds);
    std::ostringstream out, err;
    // Step times are relative to this instant: a step at 1500 runs once the clock has ticked to
    // base + 1500.
    const Millis base = platform_.scheduler().now();
    refused_ = 0;
    int n = 0;
    for (const RecordedRun::Step& step : journal.run.steps) {
        if (platform_.ended()) break;
        advance_(base + step.at);
        // `n` numbers the lines for the console's messages.
        switch (gestures.runLine(step.line, ++n, out, err)) {
        case ConsoleStatus::Ok:
            break;
        case ConsoleStatus::BadLine:
            ++refused_; // it did nothing; the rest is given all the same
            break;
        case ConsoleStatus::GameFailed:
            throw std::runtime_error("the game failed while its journal was replayed: " + err.str());
        }
    }
    // Runs the clock on through the journal's trailing `wait`s.
    if (!platform_.ended()) advance_(base + journal.endsAt);

    // The journal goes on from where it stopped, its cut tail left out.
    fresh_.str({});
    // The text ends with '\n', so appends continue on whole lines.
    text_ = std::move(journal.text);
    recorder_.continueFrom();
    lastWritten_ = platform_.scheduler().now();
    started_ = true;
    tooLong_ = false;
    active_ = false;
    replaying_ = false;
    // A match whose period is over is journaled until its intermission is up.
    const Window* intermission = platform_.find(window_names::intermission);
    const bool intermissionUp = intermission && intermission->visible();
    // A rink that is still open after its period ends, with the intermission not yet shown, is
    // journaled too; any other state drops the file.
    if (matchUnderWay() || (game_.rink() && game_.state().program.rinkOpen && !intermissionUp && !platform_.ended()))
        activate();
    else
        removeFile();
}

// ---- the inputs -------------------------------------------------------------------------

void MatchJournal::pointer(PointerEvent event, const Window& w, double x, double y, int button, int shift) {
    // Each hook below passes the input on to `other_`, then to the recorder, then collects it;
    // during a replay, the journal's own gestures are not recorded again.
    if (replaying_) return; // the journal's own gestures, given again
    if (other_) other_->pointer(event, w, x, y, button, shift);
    recorder_.pointer(event, w, x, y, button, shift);
    told();
}
void MatchJournal::controlPointer(PointerEvent event, const Control& c, double x, double y, int button) {
    if (replaying_) return; // the journal's own gestures, given again
    if (other_) other_->controlPointer(event, c, x, y, button);
    recorder_.controlPointer(event, c, x, y, button);
    told();
}
void MatchJournal::click(const Control& c, int button) {
    if (replaying_) return; // the journal's own gestures, given again
    if (other_) other_->click(c, button);
    recorder_.click(c, button);
    told();
}
void MatchJournal::doubleClick(const Control& c) {
    if (replaying_) return; // the journal's own gestures, given again
    if (other_) other_->doubleClick(c);
    recorder_.doubleClick(c);
    told();
}
void MatchJournal::typeText(const Control& c, const std::string& text) {
    if (replaying_) return; // the journal's own gestures, given again
    if (other_) other_->typeText(c, text);
    recorder_.typeText(c, text);
    told();
}
void MatchJournal::pickItem(const Control& c, int index) {
    if (replaying_) return; // the journal's own gestures, given again
    if (other_) other_->pickItem(c, index);
    recorder_.pickItem(c, index);
    told();
}
void MatchJournal::focus(const Control& c) {
    if (replaying_) return; // the journal's own gestures, given again
    if (other_) other_->focus(c);
    recorder_.focus(c);
    told();
}
void MatchJournal::closeBox(const Window& w) {
    if (replaying_) return; // the journal's own gestures, given again
    if (other_) other_->closeBox(w);
    recorder_.closeBox(w);
    told();
}
void MatchJournal::keyPress(const Window& w, Key key, int shift) {
    if (replaying_) return; // the journal's own gestures, given again
    if (other_) other_->keyPress(w, key, shift);
    recorder_.keyPress(w, key, shift);
    told();
}
void MatchJournal::programClose() {
    if (replaying_) return; // the journal's own gestures, given again
    if (other_) other_->programClose();
    recorder_.programClose();
    told();
}

} // namespace rondor

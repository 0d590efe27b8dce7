#pragma once
// The journal of the match in progress: `partie-en-cours.txt` in the player's
// data folder (the folder of the record of matches).
//
// A match is its seed and the person's gestures, so the journal is the run as
// `rondor --record` writes it (console/recorder.h): the header (seed, screen,
// cue lengths), `start`, then every input after a `wait` for the game's time
// since the one before. The whole run since the program started is kept in
// memory; when a match gets under way it is written to the file, and from then
// on every input is appended as it comes, whole lines only, with a `wait` up to
// now at least twice a second of the game's time and whenever the turn changes
// (`keepUp`); the file is flushed to the disk at most once a second. A file
// cut anywhere reads up to its last whole line. The journal goes when the
// match ends (its intermission), when the player declines to resume it, and
// when the player leaves through the exit question and does not keep it.
//
// At the next start a journal that reads makes the menu offer "Reprendre la
// partie". Resuming starts the game over on the same clock (`Game::startOver`)
// and replays the journal in the game's time at once, silenced, through the
// console's own gesture commands, so the rink is exactly where the player left
// it; the journal goes on from there. A journal that does not read (damaged,
// cut before its first input, too big, not ours) is renamed
// `partie-en-cours.txt.abime-AAAAMMJJ-HHMMSS` and the player told once.

#include "console/recorder.h"
#include "core/record_store.h"
#include "screens/game.h"
#include "screens/journal_port.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace rondor {

// A journal's text read back: the run to replay, the game's time its last
// line ends at, and the text itself up to its last whole line.
struct JournalRun {
    RecordedRun run;
    Millis endsAt = 0;
    std::string text;
};

// The journal's reader, strict: the recorder's header, `start` once, then only
// `wait` and the gestures the recorder writes (no other console command, no
// control character, every quoted text well formed), within `largestFile`
// bytes and `longestRunMs` of the game's time. A last line without its line end
// is left out (a write cut short). Nullopt with the reason otherwise.
std::optional<JournalRun> readJournal(std::string_view text, std::string* error);

class MatchJournal final : public MatchJournalPort, public InputRecorder {
  public:
    static constexpr const char* fileName = "partie-en-cours.txt";
    static constexpr const char* temporaryName = "partie-en-cours.txt.tmp";
    static constexpr const char* setAsidePrefix = "partie-en-cours.txt.abime-";
    static constexpr std::size_t largestFile = 64u * 1024 * 1024;
    static constexpr Millis longestRunMs = 24LL * 60 * 60 * 1000;
    // The most game time an interrupted match loses.
    static constexpr Millis markEveryMs = 500;
    static constexpr auto syncEvery = std::chrono::seconds(1);

    // Runs the game's clock ahead to an instant, every tick on the way.
    using Advance = std::function<void(Millis at)>;
    // Keeps the sound device quiet (true) or lets it play again (false).
    using Silence = std::function<void(bool)>;
    MatchJournal(Game& game, std::filesystem::path folder, const DateClock& clock, Advance advance,
                 Silence silence);
    ~MatchJournal() override;
    MatchJournal(const MatchJournal&) = delete;
    MatchJournal& operator=(const MatchJournal&) = delete;

    // The program's own recorder (`--record`) is told every input too.
    void alsoTell(InputRecorder* other) { other_ = other; }
    std::filesystem::path path() const { return folder_ / fileName; }

    // After each input and now and then: the file once a match is under way,
    // the time gone by, the flush to the disk.
    void keepUp();
    // The time gone by written now and flushed to the disk (the program's
    // end, and whoever must know the journal ends at the present).
    void flush();
    // The resume the menu asked for, now that its input has been given; true
    // when it ran.
    bool runPendingResume();
    // How many of the last replay's lines the game refused (a run that went
    // another way than journaled); 0 after a faithful replay.
    int refusedLines() const { return refused_; }

    // MatchJournalPort
    void programStarting() override;
    bool resumable() const override { return offered_.has_value() && !active_; }
    void resume() override;
    void decline() override;
    bool journaling() const override { return active_; }
    void leave(bool keepMatch) override;
    void matchEnded() override;
    bool replaying() const override { return replaying_; }
    std::string takeNotice() override;

    // InputRecorder
    void pointer(PointerEvent event, const Window& w, double x, double y, int button, int shift) override;
    void controlPointer(PointerEvent event, const Control& c, double x, double y, int button) override;
    void click(const Control& c, int button) override;
    void doubleClick(const Control& c) override;
    void typeText(const Control& c, const std::string& text) override;
    void pickItem(const Control& c, int index) override;
    void focus(const Control& c) override;
    void closeBox(const Window& w) override;
    void keyPress(const Window& w, Key key, int shift) override;
    void programClose() override;

  private:
    bool matchUnderWay() const;
    void told();             // the recorder wrote: the text grows, the file too
    void collect();          // the recorder's new lines into the text (and the file)
    void activate();         // the file gets the run so far; appends from then on
    void removeFile();
    void closeFile();
    void appendToFile(std::string_view lines);
    void syncIfDue(bool now);
    void load();             // the journal left by the last run, if any
    void setAside(const std::string& why);
    void replay(JournalRun journal);

    Game& game_;
    Platform& platform_;
    std::filesystem::path folder_;
    const DateClock& clock_;
    Advance advance_;
    Silence silence_;
    InputRecorder* other_ = nullptr;

    std::ostringstream fresh_; // what the recorder wrote since it was last collected
    ScriptRecorder recorder_;
    std::string text_;         // the whole run so far
    bool started_ = false;     // the run's header is written
    bool active_ = false;      // a match is under way and the file follows the text
    bool tooLong_ = false;     // the run outgrew the journal: nothing more is journaled
    int fd_ = -1;
    bool unsynced_ = false;
    std::chrono::steady_clock::time_point lastSync_{};
    Millis lastWritten_ = 0;
    std::string lastTurn_;

    std::optional<JournalRun> offered_;
    bool resumeAsked_ = false;
    bool replaying_ = false;
    int refused_ = 0;
    std::string notice_;
};

} // namespace rondor

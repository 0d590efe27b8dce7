#pragma once
// One run of the program as the game sees it: the platform services, the match
// state that outlives windows, and every window registered by name. The app and
// the headless console both make one Game and call start().

#include "core/match_state.h"
#include "core/ports.h"
#include "core/record_store.h"
#include "platform/platform.h"
#include "screens/journal_port.h"

#include <string>

namespace rondor {

class RinkWindow;
class Game;

// The player's record as the match reaches it: the result is kept, and what
// the player must be told about the record is shown.
class RecordHost final : public RecordPort {
  public:
    explicit RecordHost(Game& game) : game_(game) {}
    void matchFinished(const MatchResult& result) override;

  private:
    Game& game_;
};

class Game {
public:
    explicit Game(Platform& platform);

    Platform& platform() { return platform_; }
    MatchState& state() { return state_; }

    // Starts the program as `rondor` does: its first window opens.
    void start();

    // The player closes the program's window: the exit question is asked
    // from the menu or the intermission (a match under way is paused first,
    // as the menu strip pauses it). True when there is no question to ask and
    // the program may end now.
    bool askToLeave();

    // The rink window when it is loaded.
    RinkWindow* rink() const;
    // Calls a public procedure of the rink window by name; false when the rink
    // is not loaded or has no such procedure.
    bool callProcedure(const std::string& name);

    // The player's record of matches. Until the program gives it another
    // store and calendar (before start()), it lives in memory, dated by the
    // virtual calendar. start() reads it, unless another copy is running.
    MatchRecords& records() { return records_; }
    void useRecordStore(RecordStore& store, const DateClock& clock) { records_.useStore(store, clock); }
    RecordHost& recordHost() { return recordHost_; }
    // What the player must be told about the record, if anything, in the
    // game's message window ("FrmAvis"); said once.
    void tellRecordNotice();

    // The journal of the match in progress (`NoJournal` until the program or
    // the console gives one, before start()).
    MatchJournalPort& journal() { return *journal_; }
    void useJournal(MatchJournalPort& journal) { journal_ = &journal; }
    void forgetJournal() { journal_ = &noJournal_; }
    // Everything starts over on the same clock, as at the program's start
    // before its first window, with both streams of chance from `seed`: every
    // window unloaded, the state fresh. The record of matches stays. Not from
    // inside a handler or a tick, and only once the sound channel is free and
    // input not held (their ends are instants of the clock).
    void startOver(std::uint64_t seed);

private:
    Platform& platform_;
    MatchState state_;
    VirtualCalendar calendar_;
    MemoryRecordStore memoryStore_;
    MatchRecords records_;
    RecordHost recordHost_;
    NoJournal noJournal_;
    MatchJournalPort* journal_ = &noJournal_;
};

} // namespace rondor

#pragma once
// The journal of the match in progress as the windows reach it: the menu's
// offer to resume an interrupted match, the exit question's "keep the match?",
// the intermission that ends it. The program and the console give `Game` a
// journal on the player's data folder (console/match_journal.h); until then
// `NoJournal` stands in: nothing is journaled and nothing is offered.

#include <string>

namespace rondor {

class MatchJournalPort {
  public:
    virtual ~MatchJournalPort() = default;
    // The program starts (`Game::start`): a journal left by an interrupted
    // match is looked for, and the new run's journal begins.
    virtual void programStarting() = 0;
    // A journal of an interrupted match reads, and no match is journaled yet:
    // the menu offers to resume it.
    virtual bool resumable() const = 0;
    // "Reprendre la partie": the match is replayed once the input that asked
    // for it has been given (never from inside a handler).
    virtual void resume() = 0;
    // The offer is declined: the journal goes.
    virtual void decline() = 0;
    // A match under way is journaled now: leaving asks whether to keep it.
    virtual bool journaling() const = 0;
    // The program is left through the exit question: the match is kept for
    // the next start, or its journal goes.
    virtual void leave(bool keepMatch) = 0;
    // The match ended (its intermission is up): its journal goes.
    virtual void matchEnded() = 0;
    // A journal is being replayed: what the match already did (a match it
    // finished, what the record had to say) is not done again.
    virtual bool replaying() const = 0;
    // What the player must be told about the journal (one set aside), once;
    // empty when nothing.
    virtual std::string takeNotice() = 0;
};

// No journal: the console without a data folder, the tests, a second copy.
class NoJournal final : public MatchJournalPort {
  public:
    void programStarting() override {}
    bool resumable() const override { return false; }
    void resume() override {}
    void decline() override {}
    bool journaling() const override { return false; }
    void leave(bool) override {}
    void matchEnded() override {}
    bool replaying() const override { return false; }
    std::string takeNotice() override { return {}; }
};

} // namespace rondor

#pragma once
// Keeping the player's record of matches: the calendar and the store as ports
// (the program gives the real ones, tests and the console fakes or memory), the
// file store, and `MatchRecords`, which reads the record once, adds each
// finished match, writes it back, and has the sentence the player must be told
// when the record could not be read or written.
//
// The file store (core/record_file.h) keeps `bilan.txt` (format in core/match_record.h) in one
// folder. Every write goes to `bilan.txt.tmp` in the same folder, which is
// flushed to the disk, renamed over `bilan.txt`, and the folder flushed too:
// a crash leaves the old record or the new one, never half of one. A
// `bilan.txt.tmp` found at the next start is what such a crash left: it is
// removed and the old record read. A record that cannot be read is renamed
// `bilan.txt.abime-AAAAMMJJ-HHMMSS` (the local time) and the game starts an
// empty one.

#include "core/match_record.h"
#include "platform/scheduler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rondor {

// The local date and time, "2026-12-14T15:30:00".
class DateClock {
  public:
    virtual ~DateClock() = default;
    virtual std::string now() const = 0;
};

// The computer's own clock, in its local time zone.
class SystemDateClock final : public DateClock {
  public:
    std::string now() const override;
};

// A calendar that runs with virtual time: `start` plus the scheduler's time.
// The console's and the tests' dates, the same at every run of a seed.
class VirtualCalendar final : public DateClock {
  public:
    // 2026-01-01T09:00:00
    static constexpr std::int64_t defaultStart = 1767258000;
    explicit VirtualCalendar(const Scheduler& scheduler, std::int64_t start = defaultStart)
        : scheduler_(scheduler), start_(start) {}
    std::string now() const override;

  private:
    const Scheduler& scheduler_;
    std::int64_t start_;
};

// What the store found when the record was read.
struct RecordLoad {
    enum class Status {
        fine,       // read (or no record yet)
        setAside,   // unreadable, renamed `setAsideName`; the record starts empty
        unreadable, // unreadable and left where it is: nothing is written this run
    };
    Status status = Status::fine;
    RecordTextFault fault = RecordTextFault::none;
    std::vector<MatchResult> results;
    std::string setAsideName;
};

class RecordStore {
  public:
    virtual ~RecordStore() = default;
    virtual RecordLoad load() = 0;
    // False when the record could not be written (it stays as it was).
    virtual bool save(const std::vector<MatchResult>& results) = 0;
    // Where the record lives, as the player may read it.
    virtual std::string where() const = 0;
};

// The record in memory, as the file's text. `text` empty: no record yet. A
// text that does not read is set aside into `setAside`, like the file store
// does with the file.
class MemoryRecordStore final : public RecordStore {
  public:
    RecordLoad load() override;
    bool save(const std::vector<MatchResult>& results) override;
    std::string where() const override { return "(mémoire)"; }

    std::optional<std::string> text;
    std::vector<std::string> setAside;
    bool writable = true;
    int saves = 0;
};

class MatchRecords {
  public:
    MatchRecords(RecordStore& store, const DateClock& clock) : store_(&store), clock_(&clock) {}

    // Another store and calendar, before the record is first read.
    void useStore(RecordStore& store, const DateClock& clock);
    // Reads the record, once; later calls do nothing.
    void open();
    bool opened() const { return opened_; }

    // A finished match (the date is stamped here), kept and written.
    void add(MatchResult result);
    // "Effacer le bilan".
    void clear();

    const std::vector<MatchResult>& results() const { return results_; }
    RecordSummary summary() const;

    // The sentence the player is told about the record, once; empty when none.
    std::string takeNotice();
    bool hasNotice() const { return !notice_.empty(); }

  private:
    void save();
    RecordStore* store_;
    const DateClock* clock_;
    std::vector<MatchResult> results_;
    bool opened_ = false;
    bool writeFailureTold_ = false;
    std::string notice_;
};

} // namespace rondor

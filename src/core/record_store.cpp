/*
 * Gives the game its date strings, a store that keeps the record as text in memory, and
 * MatchRecords, which reads the record once and writes it back after each change. The memory store
 * works like the file store: a text that decodes is returned, and a faulty one is moved into
 * `setAside` under a numbered name so the record starts empty. MatchRecords reads the store on the
 * first open(), add() or clear(); useStore() only helps before that. Each add or clear rewrites
 * the whole list. At most one pending notice is kept for the player, and takeNotice() hands it
 * over once.
 */
#include "core/record_store.h"

#include "core/record_file.h"
#include "core/tokens.h"

#include <ctime>

namespace rondor {

// ---- calendars ---------------------------------------------------------------------

std::string SystemDateClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    // If the local time cannot be worked out, the raw seconds are formatted by isoDateFromSeconds
    // instead.
    if (!localtime_r(&t, &local)) return isoDateFromSeconds(static_cast<std::int64_t>(t));
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:%S", &local);
    return out;
}

// The scheduler's count divided by 1000 is added to `start_`, so a count of 2500 moves the date
// 2.5 past the start.
std::string VirtualCalendar::now() const { return isoDateFromSeconds(start_ + scheduler_.now() / 1000); }

// ---- the record in memory ------------------------------------------------------------

RecordLoad MemoryRecordStore::load() {
    RecordLoad load;
    if (!text) return load;
    DecodedRecord d = decodeRecord(*text);
    if (d.fault == RecordTextFault::none) {
        load.results = std::move(d.results);
        return load;
    }
    load.fault = d.fault;
    load.status = RecordLoad::Status::setAside;
    // The name is the prefix plus a running count: the first faulty text becomes
    // "bilan.txt.abime-1" and the second "-2".
    load.setAsideName = std::string(FileRecordStore::setAsidePrefix) + std::to_string(setAside.size() + 1);
    setAside.push_back(*text);
    // With the text gone, a later load finds no record and the next save starts a new one.
    text.reset();
    return load;
}

bool MemoryRecordStore::save(const std::vector<MatchResult>& results) {
    if (!writable) return false;
    text = encodeRecord(results);
    ++saves;
    return true;
}

// ---- the record kept ----------------------------------------------------------------------

void MatchRecords::useStore(RecordStore& store, const DateClock& clock) {
    store_ = &store;
    clock_ = &clock;
}

void MatchRecords::open() {
    // The flag is set before the store is read, so the record is read at most once for this
    // object.
    if (opened_) return;
    opened_ = true;
    RecordLoad load = store_->load();
    results_ = std::move(load.results);
    switch (load.status) {
    case RecordLoad::Status::fine: break;
    case RecordLoad::Status::setAside:
        notice_ = std::string(load.fault == RecordTextFault::newerVersion
                                  ? "Le bilan de vos parties vient d'une version plus récente du jeu."
                                  : "Le bilan de vos parties était illisible.") +
                  " Il a été mis de côté sous le nom « " + load.setAsideName +
                  " » et un nouveau bilan commence.";
        break;
    case RecordLoad::Status::unreadable:
        notice_ = "Le bilan de vos parties est illisible et n'a pas pu être mis de côté : il reste tel "
                  "quel, et les parties de cette séance ne seront pas enregistrées.";
        // This stops a later failed save from replacing this notice, since the file store refuses
        // every save once frozen.
        writeFailureTold_ = true; // said already
        break;
    }
}

void MatchRecords::add(MatchResult result) {
    open();
    // Any date the caller put in is replaced by the clock's time at the moment of adding.
    result.date = clock_->now();
    results_.push_back(std::move(result));
    save();
}

void MatchRecords::clear() {
    open();
    results_.clear();
    save();
}

RecordSummary MatchRecords::summary() const {
    return summariseRecord(results_, std::vector<std::string>(tokens::computerTeams.begin(), tokens::computerTeams.end()));
}

void MatchRecords::save() {
    // A failed save keeps `results_` in memory; only the first failure sets a notice.
    if (store_->save(results_) || writeFailureTold_) return;
    writeFailureTold_ = true;
    notice_ = "Le bilan de vos parties n'a pas pu être enregistré dans le dossier « " + store_->where() +
              " ». Il est gardé jusqu'à la fin de cette séance.";
}

std::string MatchRecords::takeNotice() {
    std::string n;
    // Swapping leaves `notice_` empty, so hasNotice() turns false until something new is said.
    n.swap(notice_);
    return n;
}

} // namespace rondor

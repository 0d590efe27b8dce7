#pragma once
// The record of matches in a file of the player's data folder; how it is
// written and what is done with a file that does not read is told in
// core/record_store.h.

#include "core/record_store.h"

#include <filesystem>
#include <string>

namespace rondor {

// The record in `folder/bilan.txt`.
class FileRecordStore final : public RecordStore {
  public:
    static constexpr const char* fileName = "bilan.txt";
    static constexpr const char* temporaryName = "bilan.txt.tmp";
    static constexpr const char* setAsidePrefix = "bilan.txt.abime-";

    FileRecordStore(std::filesystem::path folder, const DateClock& clock);
    RecordLoad load() override;
    bool save(const std::vector<MatchResult>& results) override;
    std::string where() const override { return folder_.string(); }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    const DateClock& clock_;
    bool frozen_ = false; // an unreadable record stays: nothing is written over it
};

// The folder of the player's data: $RONDOR_DATA_DIR when set, else
// $XDG_DATA_HOME/rondor, else ~/.local/share/rondor; empty when none is known.
std::filesystem::path defaultDataFolder();

} // namespace rondor

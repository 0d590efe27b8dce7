/*
 * Returns and clears a recording port's cue names, and cuts a requested cue path down to the part
 * after its last slash or backslash.
 */
#include "platform/sound.h"

namespace rondor {

std::vector<std::string> RecordingSoundPort::take() {
    std::vector<std::string> out;
    out.reserve(played_.size());
    for (auto& [cue, mode] : played_) out.push_back(cue);
    played_.clear();
    return out;
}

std::string bareCueName(std::string_view requested) {
    auto pos = requested.find_last_of("\\/");
    if (pos != std::string_view::npos) requested.remove_prefix(pos + 1);
    return std::string(requested);
}

} // namespace rondor

#include "core/record_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace rondor {

namespace fs = std::filesystem;

// ---- the record in a file --------------------------------------------------------------

namespace {

// Writes all of `text` to a new file and flushes it to the disk.
bool writeAndFlush(const fs::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = text.data();
    std::size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool flushFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

FileRecordStore::FileRecordStore(fs::path folder, const DateClock& clock) : folder_(std::move(folder)), clock_(clock) {}

RecordLoad FileRecordStore::load() {
    RecordLoad load;
    std::error_code ec;
    // A write that never reached its rename: the old record stands.
    fs::remove(folder_ / temporaryName, ec);

    const fs::path file = folder_ / fileName;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // No record yet; or one we may not read, which is unreadable like a damaged one.
        if (!fs::exists(file, ec) && !ec) return load;
        load.fault = RecordTextFault::damaged;
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad()) {
            load.fault = RecordTextFault::damaged;
        } else {
            DecodedRecord d = decodeRecord(text.str());
            load.fault = d.fault;
            load.results = std::move(d.results);
        }
    }
    if (load.fault == RecordTextFault::none) return load;

    // Moved aside under the local time; never over an older one.
    const std::string stem = std::string(setAsidePrefix) + compactDate(clock_.now());
    std::string name = stem;
    for (int n = 2; fs::exists(folder_ / name, ec) && n < 1000; ++n)
        name = stem + "-" + std::to_string(n);
    fs::rename(file, folder_ / name, ec);
    if (ec) {
        load.status = RecordLoad::Status::unreadable;
        frozen_ = true;
        return load;
    }
    flushFolder(folder_);
    load.status = RecordLoad::Status::setAside;
    load.setAsideName = name;
    return load;
}

bool FileRecordStore::save(const std::vector<MatchResult>& results) {
    if (frozen_) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return false;
    const fs::path temporary = folder_ / temporaryName;
    if (!writeAndFlush(temporary, encodeRecord(results))) {
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, folder_ / fileName, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return false;
    }
    flushFolder(folder_);
    return true;
}

fs::path defaultDataFolder() {
    const auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? std::string(v) : std::string();
    };
    if (const std::string dir = env("RONDOR_DATA_DIR"); !dir.empty()) return dir;
    // The standard place for an application's data; a relative path is ignored.
    if (const std::string xdg = env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') return fs::path(xdg) / "rondor";
    if (const std::string home = env("HOME"); !home.empty()) return fs::path(home) / ".local" / "share" / "rondor";
    return {};
}

} // namespace rondor

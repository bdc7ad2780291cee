#include "server/Drafts.h"

#include <array>
#include <regex>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Digest.h"
#include "server/store/Schema.h"

namespace varnok::server {
namespace {

namespace fs = std::filesystem;

/// The random part of a draft's name, in bytes: "3fa1b2c4".
constexpr size_t kRandomBytes = 4;
/// What every SQLite database begins with.
constexpr std::string_view kDatabaseHeader{"SQLite format 3\0", 16};

std::regex DraftName(std::string_view purpose, bool withCompanions) {
    return std::regex(fmt::format(R"(.+\.[0-9a-f]{{{}}}\.{}{})", 2 * kRandomBytes, purpose,
                                  withCompanions ? "(-wal|-shm|-journal)?" : ""));
}

/// Whether the file holds nothing yet, or the start of a database, as a draft does.
bool HoldsDraftBytes(int descriptor) {
    std::array<char, kDatabaseHeader.size()> header{};
    const ssize_t read = ::pread(descriptor, header.data(), header.size(), 0);
    return read == 0 || (read == static_cast<ssize_t>(header.size()) &&
                         std::string_view(header.data(), header.size()) == kDatabaseHeader);
}

/// Whether this process could lock the draft, which a running command's lock forbids, and the draft looks like one.
bool IsAbandoned(const fs::path& draft) {
    const int descriptor = ::open(draft.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        return false;
    }
    const bool isAbandoned = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && HoldsDraftBytes(descriptor);
    ::close(descriptor);
    return isAbandoned;
}

} // namespace

Draft::Draft(const fs::path& file, std::string_view purpose) {
    for (;;) {
        path = fmt::format("{}.{}.{}", file.string(), SecureRandomHex(kRandomBytes), purpose);
        descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0 && errno == EEXIST) {
            continue;
        }
        if (descriptor < 0) {
            throw fs::filesystem_error("cannot create", path, std::error_code(errno, std::generic_category()));
        }
        // Locked once it exists; a command that found it unlocked meanwhile and removed it has left this one a file
        // that no name leads to, and it makes another.
        struct stat opened {};
        struct stat named {};
        if (::flock(descriptor, LOCK_EX) == 0 && ::fstat(descriptor, &opened) == 0 &&
            ::stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
            return;
        }
        ::close(descriptor);
    }
}

Draft::~Draft() {
    ::close(descriptor);
}

std::vector<fs::path> FindDrafts(const fs::path& folder, std::string_view purpose) {
    const std::regex name = DraftName(purpose, false);
    std::vector<fs::path> drafts;
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failure)) {
        if (std::regex_match(entry.path().filename().string(), name)) {
            drafts.push_back(entry.path());
        }
    }
    return drafts;
}

void RemoveAbandonedDrafts(const fs::path& folder, std::string_view purpose) {
    const std::regex name = DraftName(purpose, true);
    std::vector<fs::path> companions;
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failure)) {
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, name)) {
            continue;
        }
        if (file.ends_with(purpose)) {
            if (IsAbandoned(entry.path())) {
                RemoveDatabase(entry.path());
            }
        } else {
            companions.push_back(entry.path());
        }
    }
    // A journal or a log is a running command's only while its draft is there: one left without it was a killed one's.
    for (const fs::path& companion : companions) {
        const std::string file = companion.string();
        const fs::path draft = file.substr(0, file.rfind('-'));
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(draft))) {
            fs::remove(companion, ignored);
        }
    }
}

} // namespace varnok::server

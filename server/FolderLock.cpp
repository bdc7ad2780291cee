/*
 * Claims a data folder with a lock on its server.lock file, which stays behind when the lock is
 * let go. The constructor either returns with the lock held or throws, so the destructor has an
 * open descriptor to close.
 */
#include "server/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace varnok::server {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!failure) {
        file = ::open((folder / "server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // LOCK_NB makes a held lock fail at once instead of waiting, even when the holder is in
        // this same process.
        if (file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0) {
            return;
        }
        // Taken before close, which may change errno.
        failure.assign(errno, std::generic_category());
        if (file >= 0) {
            ::close(file);
        }
    }
    if (failure == std::errc::operation_would_block) {
        throw AlreadyRunning(fmt::format(
            "Varnok is already running on the data folder {}: another server or game holds it. Give another folder "
            "with --data.",
            folder.string()));
    }
    throw std::system_error(failure, fmt::format("Cannot use the data folder {}", folder.string()));
}

FolderLock::~FolderLock() {
    ::close(file);
}

} // namespace varnok::server

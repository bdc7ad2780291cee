#pragma once

#include <filesystem>
#include <stdexcept>

namespace varnok::server {

/// Another game or server is using the data folder.
class AlreadyRunning : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps other servers out of a data folder, which it makes if need be. The lock ends with the process, however it
/// ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file;
};

} // namespace varnok::server

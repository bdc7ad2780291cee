#include "base/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "base/Digest.h"

namespace varnok {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const char* action, const fs::path& path) {
    const std::error_code error(errno, std::generic_category());
    throw fs::filesystem_error(action, path, error);
}

/// A file descriptor that closes itself.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0)
        : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (descriptor < 0) {
            ThrowLastError("cannot open", path);
        }
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        char chunk[1 << 16];
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, chunk, sizeof chunk))) {
            if (count < 0) {
                ThrowLastError("cannot read", path);
            }
            bytes.append(chunk, count);
        }
        return bytes;
    }

    void WriteDurably(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
            if (count < 0) {
                ThrowLastError("cannot write", path);
            }
            bytes.remove_prefix(count);
        }
        if (!Sync()) {
            ThrowLastError("cannot write", path);
        }
    }

    bool Sync() const { return fsync(descriptor) == 0; }

private:
    fs::path path;
    int descriptor;
};

} // namespace

std::string ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    try {
        return ReadFile(path);
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, FileAccess access) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const fs::path draft = CreateDraft(path, "new", access);
    try {
        OpenFile(draft, O_WRONLY).WriteDurably(bytes);
        fs::rename(draft, path);
    } catch (const fs::filesystem_error&) {
        unlink(draft.c_str());
        throw;
    }
    SyncFolder(folder);
}

fs::path CreateDraft(const fs::path& path, std::string_view purpose, FileAccess access) {
    for (;;) {
        const fs::path draft = path.string() + "." + SecureRandomHex(4) + "." + std::string(purpose);
        const int descriptor =
            open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == FileAccess::UserOnly ? 0600 : 0666);
        if (descriptor >= 0) {
            close(descriptor);
            return draft;
        }
        if (errno != EEXIST) {
            ThrowLastError("cannot create", draft);
        }
    }
}

bool RenameIfFree(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // A file system that cannot rename so can mostly link: the new name is then taken in one step all the same.
    if (errno == EINVAL && link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    const std::error_code error(errno, std::generic_category());
    throw fs::filesystem_error("cannot rename", from, to, error);
}

void SyncFolder(const fs::path& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "varnok-XXXXXX";
    if (!mkdtemp(name.data())) {
        ThrowLastError("cannot create", name);
    }
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace varnok

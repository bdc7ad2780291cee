#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Failures throw std::filesystem::filesystem_error, which names the file.

namespace varnok {

enum class FileAccess { Everyone, UserOnly };

std::string ReadFile(const std::filesystem::path& path);
/// None when the file is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// After a crash or a power cut the file holds either its old bytes or the new ones. Makes the folders it needs.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

/// Makes an empty file beside `path`, named after it and `purpose` as "copy.db.3fa1b2c4.partial" is, that no other
/// file had: a draft to write before it takes its own name, which is never another's draft.
std::filesystem::path CreateDraft(const std::filesystem::path& path, std::string_view purpose, FileAccess access);

/// Gives the file `from` the name `to` in one step, unless a file has that name already; false then.
bool RenameIfFree(const std::filesystem::path& from, const std::filesystem::path& to);

/// Makes the names given in the folder last, where the file system can.
void SyncFolder(const std::filesystem::path& folder);

/// A new, private folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace varnok

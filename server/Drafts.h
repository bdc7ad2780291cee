#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace varnok::server {

/// A file that a command writes under a name of its own, such as "copy.db.3fa1b2c4.partial", before it takes its real
/// name. It is locked for as long as this lives, so that a later command tells a draft that a killed one left from one
/// that is still being written.
class Draft {
public:
    /// Makes an empty file, that only its owner may read, beside `file`.
    Draft(const std::filesystem::path& file, std::string_view purpose);
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int descriptor = -1;
};

/// The drafts of this purpose in the folder, whoever holds them: files named "NAME.<8 hex digits>.PURPOSE".
std::vector<std::filesystem::path> FindDrafts(const std::filesystem::path& folder, std::string_view purpose);

/// Removes the drafts of this purpose that no running command holds, with the files that SQLite kept beside them. A
/// file whose name only looks like one, but that holds anything but the start of a database, is an operator's own and
/// is left alone.
void RemoveAbandonedDrafts(const std::filesystem::path& folder, std::string_view purpose);

} // namespace varnok::server

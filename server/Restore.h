#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/Time.h"

namespace varnok::server {

/// The store that a backup replaced, under a name of its own.
struct KeptStore {
    std::filesystem::path file;
    /// Such as "-wal" and "-shm": the files beside it that it had, named as "varnok.db.replaced-…Z-wal" is.
    std::vector<std::string> companions;
};

/// Puts a backup in place of the store of a data folder on which nothing runs, so that the next start serves exactly
/// the backup's rows. The store that it replaces is kept beside it, with its log, under one dated name, such as
/// "varnok.db.replaced-2026-12-30T19-31-15Z", its log folded into it; none is kept when the folder held none. A restore
/// that was stopped half way leaves traces that the next one mends first. Throws a std::runtime_error fit
/// to show, and changes nothing, when the folder is in use, the backup is not a whole store of a version that the
/// server reads, or a step fails.
std::optional<KeptStore> RestoreBackup(const std::filesystem::path& dataFolder, const std::filesystem::path& backup,
                                       Time now = SystemTime());

/// Removes the drafts of backups' copies that killed restores left in the data folder, once its store is in place and
/// they are no longer the trace of a restore that was stopped half way.
void RemoveKilledRestoresDrafts(const std::filesystem::path& dataFolder);

/// Throws a std::runtime_error that says what to run when a restore into the folder was stopped before it put its
/// backup in place and left no store there, where a start would otherwise make an empty one.
void RefuseUnfinishedRestore(const std::filesystem::path& dataFolder);

} // namespace varnok::server

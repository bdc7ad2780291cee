#include "server/Restore.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Files.h"
#include "server/FolderLock.h"
#include "server/store/Schema.h"
#include "server/store/Store.h"

namespace varnok::server {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path file, const char* suffix) {
    return file += suffix;
}

/// Opens the backup, without writing to it or to its log, once it has found it whole.
Database OpenBackup(const fs::path& backup) {
    if (!fs::is_regular_file(backup)) {
        throw StorageError("there is no such file");
    }
    Database database(backup, Database::Mode::ReadOnly);
    CheckIsWholeStore(database);
    return database;
}

/// Holds the folder, so that no server starts on it meanwhile.
std::unique_ptr<FolderLock> TakeFolder(const fs::path& dataFolder) {
    try {
        return std::make_unique<FolderLock>(dataFolder);
    } catch (const AlreadyRunning&) {
        throw std::runtime_error(fmt::format(
            "Varnok is running on the data folder {}: stop it before a backup is put in place. Nothing was changed.",
            dataFolder.string()));
    }
}

/// Such as "varnok.db.replaced-2026-12-30T19-31-15Z", with "-2", "-3" and on after a restore of the same second.
fs::path KeptName(const fs::path& store, Time now) {
    std::string date = ToIsoText(now).substr(0, std::string_view("2026-12-30T19:31:15").size()) + "Z";
    std::ranges::replace(date, ':', '-');
    const fs::path stem = store.string() + ".replaced-" + date;
    fs::path kept = stem;
    const auto isTaken = [](const fs::path& name) {
        return std::ranges::any_of(kDatabaseSuffixes, [&name](const char* suffix) {
            return fs::exists(fs::symlink_status(WithSuffix(name, suffix)));
        });
    };
    for (int count = 2; isTaken(kept); ++count) {
        kept = fmt::format("{}-{}", stem.string(), count);
    }
    return kept;
}

/// The renames made so far, which are undone, the last first, when a later step fails.
class Renames {
public:
    void Make(const fs::path& from, const fs::path& to) {
        if (!RenameIfFree(from, to)) {
            throw StorageError(fmt::format("{} exists already", to.string()));
        }
        made.emplace_back(from, to);
    }

    void Undo() noexcept {
        for (const auto& [from, to] : std::views::reverse(made)) {
            std::error_code ignored;
            fs::rename(to, from, ignored);
        }
        made.clear();
    }

private:
    std::vector<std::pair<fs::path, fs::path>> made;
};

/// Moves the store's files to the kept name, its own first: a crash in between leaves its log beside no database,
/// which no start replays onto another.
std::optional<KeptStore> KeepStore(const fs::path& store, Time now, Renames& renames) {
    if (!HoldsDatabase(store)) {
        return std::nullopt;
    }
    KeptStore kept{.file = KeptName(store, now)};
    for (const char* suffix : kDatabaseSuffixes) {
        if (fs::exists(fs::symlink_status(WithSuffix(store, suffix)))) {
            renames.Make(WithSuffix(store, suffix), WithSuffix(kept.file, suffix));
            if (*suffix) {
                kept.companions.emplace_back(suffix);
            }
        }
    }
    SyncFolder(store.parent_path());
    return kept;
}

/// Writes the backup's copy beside the store, and gives it the store's name once the store's files have moved away.
std::optional<KeptStore> PutInPlace(Database& backup, const fs::path& store, Time now) {
    const fs::path draft = CreateDraft(store, "restoring", FileAccess::UserOnly);
    Renames renames;
    try {
        backup.CopyTo(draft);
        std::optional<KeptStore> kept = KeepStore(store, now, renames);
        renames.Make(draft, store);
        SyncFolder(store.parent_path());
        return kept;
    } catch (...) {
        renames.Undo();
        RemoveDatabase(draft);
        throw;
    }
}

} // namespace

std::optional<KeptStore> RestoreBackup(const fs::path& dataFolder, const fs::path& backup, Time now) {
    const auto refusal = [&backup](const std::exception& error) {
        return std::runtime_error(
            fmt::format("{} cannot be restored: {}. Nothing was changed.", backup.string(), error.what()));
    };
    std::optional<Database> copy;
    try {
        copy.emplace(OpenBackup(backup));
    } catch (const std::runtime_error& error) {
        throw refusal(error);
    }
    const std::unique_ptr<FolderLock> lock = TakeFolder(dataFolder);
    try {
        return PutInPlace(*copy, dataFolder / Store::kFileName, now);
    } catch (const std::runtime_error& error) {
        throw refusal(error);
    }
}

} // namespace varnok::server

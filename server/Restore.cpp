#include "server/Restore.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Files.h"
#include "server/Drafts.h"
#include "server/FolderLock.h"
#include "server/KillPoint.h"
#include "server/store/Schema.h"
#include "server/store/Store.h"

namespace varnok::server {
namespace {

namespace fs = std::filesystem;

/// What the draft of the backup's copy is named for in the data folder: "varnok.db.3fa1b2c4.restoring".
constexpr std::string_view kDraftPurpose = "restoring";
/// Those of a database's files that hold its changes, which a backup never has beside it.
constexpr const char* kLogSuffixes[] = {"-wal", "-journal"};

fs::path WithSuffix(fs::path file, const char* suffix) {
    return file += suffix;
}

bool Exists(const fs::path& file) {
    return fs::exists(fs::symlink_status(file));
}

/// Opens the backup, without writing to it or beside it, once it has found it whole.
Database OpenBackup(const fs::path& backup) {
    if (!fs::is_regular_file(backup)) {
        throw StorageError("there is no such file");
    }
    // SQLite would replay it onto the copy, whatever store it came from, and write its index beside it.
    for (const char* suffix : kLogSuffixes) {
        if (const fs::path log = WithSuffix(backup, suffix); Exists(log)) {
            throw StorageError(
                fmt::format("{} beside it is a log, which would be replayed onto it, and a backup has "
                            "none. Restore the file that varnok-server backup wrote, or move {} away "
                            "to restore this one without it",
                            log.string(), log.filename().string()));
        }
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
        return std::ranges::any_of(kDatabaseSuffixes,
                                   [&name](const char* suffix) { return Exists(WithSuffix(name, suffix)); });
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

/// The kept store that the last restore made, by the date and number of its name.
std::optional<fs::path> NewestKept(const fs::path& store) {
    const std::regex kept(std::regex_replace(store.filename().string(), std::regex(R"(\.)"), R"(\.)") +
                          R"(\.replaced-(\d{4}-\d\d-\d\dT\d\d-\d\d-\d\dZ)(-(\d+))?)");
    std::optional<fs::path> newest;
    std::pair<std::string, int> newestOrder;
    for (const fs::directory_entry& entry : fs::directory_iterator(store.parent_path())) {
        std::smatch found;
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, found, kept)) {
            continue;
        }
        const std::pair<std::string, int> order{found[1], found[3].matched ? std::stoi(found[3]) : 1};
        if (!newest || order > newestOrder) {
            newest = entry.path();
            newestOrder = order;
        }
    }
    return newest;
}

/// The kept files beside the kept store's own.
std::vector<std::string> CompanionsOf(const fs::path& kept) {
    std::vector<std::string> companions;
    for (const char* suffix : kDatabaseSuffixes) {
        if (*suffix && Exists(WithSuffix(kept, suffix))) {
            companions.emplace_back(suffix);
        }
    }
    return companions;
}

/// Folds the kept store's log into it, so that it is one file, which a restore takes in turn as it takes a backup. One
/// that cannot be opened keeps its files as they are.
void FoldLog(const fs::path& kept) {
    if (CompanionsOf(kept).empty() || !Exists(kept)) {
        return;
    }
    try {
        Database(kept, Database::Mode::OpenExisting).RunScript("PRAGMA journal_mode = DELETE");
    } catch (const StorageError&) {
    }
}

/// Mends what a restore that was killed half way left. One killed after it moved the store's own file left the store's
/// log behind, beside no database: it joins the store, which the last restore kept. One killed before it folded the
/// kept store's log is folded now.
void MendUnfinishedRestore(const fs::path& store) {
    const std::optional<fs::path> kept = NewestKept(store);
    if (!kept) {
        return;
    }
    if (!Exists(store)) {
        for (const char* suffix : kDatabaseSuffixes) {
            if (*suffix && Exists(WithSuffix(store, suffix))) {
                RenameIfFree(WithSuffix(store, suffix), WithSuffix(*kept, suffix));
            }
        }
        SyncFolder(store.parent_path());
    }
    FoldLog(*kept);
}

/// Moves the store's files to the kept name, its own first: a crash in between leaves its log beside no database,
/// which no start replays onto another, and which the next restore puts beside its store.
std::optional<KeptStore> KeepStore(const fs::path& store, Time now, Renames& renames) {
    if (std::ranges::none_of(kDatabaseSuffixes,
                             [&store](const char* suffix) { return Exists(WithSuffix(store, suffix)); })) {
        return std::nullopt;
    }
    KeptStore kept{.file = KeptName(store, now)};
    for (const char* suffix : kDatabaseSuffixes) {
        if (Exists(WithSuffix(store, suffix))) {
            renames.Make(WithSuffix(store, suffix), WithSuffix(kept.file, suffix));
            KillPoint(fmt::format("restore-kept{}", suffix));
        }
    }
    SyncFolder(store.parent_path());
    return kept;
}

/// Writes the backup's copy beside the store, and gives it the store's name once the store's files have moved away.
/// The draft stays until then, the trace by which a start that finds no store knows that a restore was under way.
std::optional<KeptStore> PutInPlace(Database& backup, const fs::path& store, Time now) {
    std::optional<Draft> draft(std::in_place, store, kDraftPurpose);
    Renames renames;
    std::optional<KeptStore> kept;
    try {
        backup.CopyTo(draft->Path());
        KillPoint("restore-copied");
        kept = KeepStore(store, now, renames);
        renames.Make(draft->Path(), store);
        SyncFolder(store.parent_path());
    } catch (...) {
        renames.Undo();
        RemoveDatabase(draft->Path());
        throw;
    }
    draft.reset();
    KillPoint("restore-placed");
    if (kept) {
        FoldLog(kept->file);
        kept->companions = CompanionsOf(kept->file);
    }
    RemoveKilledRestoresDrafts(store.parent_path());
    return kept;
}

} // namespace

void RemoveKilledRestoresDrafts(const fs::path& dataFolder) {
    if (Exists(dataFolder / Store::kFileName)) {
        RemoveAbandonedDrafts(dataFolder, kDraftPurpose);
    }
}

void RefuseUnfinishedRestore(const fs::path& dataFolder) {
    const fs::path store = dataFolder / Store::kFileName;
    if (Exists(store) || FindDrafts(dataFolder, kDraftPurpose).empty()) {
        return;
    }
    const std::optional<fs::path> kept = NewestKept(store);
    throw std::runtime_error(fmt::format(
        "A restore into {0} stopped before its backup was in place, and left no {1} there: run varnok-server restore "
        "--data {0} BACKUP again with the backup that it was restoring{2}.",
        dataFolder.string(), Store::kFileName,
        kept ? fmt::format(", or with {} to go back to the store that it replaced", kept->string()) : ""));
}

std::optional<KeptStore> RestoreBackup(const fs::path& dataFolder, const fs::path& backup, Time now) {
    const auto refusal = [&backup](const std::exception& error) {
        return std::runtime_error(
            fmt::format("{} cannot be restored: {}. Nothing was changed.", backup.string(), error.what()));
    };
    // FolderLock would make a mistyped one.
    if (!fs::is_directory(dataFolder)) {
        throw std::runtime_error(
            fmt::format("There is no data folder {}: name the one that the server runs on with "
                        "--data. Nothing was changed.",
                        dataFolder.string()));
    }
    const std::unique_ptr<FolderLock> lock = TakeFolder(dataFolder);
    const fs::path store = dataFolder / Store::kFileName;
    MendUnfinishedRestore(store);
    std::optional<Database> copy;
    try {
        copy.emplace(OpenBackup(backup));
    } catch (const std::runtime_error& error) {
        throw refusal(error);
    }
    try {
        return PutInPlace(*copy, store, now);
    } catch (const std::runtime_error& error) {
        throw refusal(error);
    }
}

} // namespace varnok::server

#include "server/store/Store.h"

#include <fmt/format.h>

#include "base/Json.h"
#include "server/store/Schema.h"

namespace varnok::server {
namespace {

Database Open(const std::filesystem::path& file, Database::Mode mode) {
    try {
        if (mode == Database::Mode::Create) {
            CreateDatabaseIfNew(file);
        }
        return OpenDatabase(file);
    } catch (const std::runtime_error& error) {
        throw StorageError(fmt::format("Cannot open the database {}: {}.", file.string(), error.what()));
    }
}

} // namespace

Store::Store(const std::filesystem::path& dataFolder, Database::Mode mode)
    : database(Open(dataFolder / kFileName, mode)) {}

Transaction::Transaction(Store& store)
    : players(store.database),
      accounts(store.database),
      scores(store.database),
      mail(store.database),
      coupons(store.database),
      lock(store.mutex),
      database(store.database) {
    database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    database.RollBack();
}

void Transaction::Commit() {
    database.Run("COMMIT");
}

std::optional<std::string> Transaction::Maintenance() {
    return database.FindText("SELECT value FROM settings WHERE name = 'maintenance'");
}

void Transaction::SetMaintenance(std::optional<std::string_view> notice) {
    if (notice) {
        database.Run("REPLACE INTO settings (name, value) VALUES ('maintenance', ?)", *notice);
    } else {
        database.Run("DELETE FROM settings WHERE name = 'maintenance'");
    }
}

std::vector<std::string> Transaction::Announcements() {
    std::vector<std::string> texts;
    const std::optional<std::string> stored =
        database.FindText("SELECT value FROM settings WHERE name = 'chat_announcements'");
    if (const std::optional<Json> list = stored ? Json::TryParse(*stored) : std::nullopt; list && list->IsArray()) {
        for (const Json& text : list->Elements()) {
            if (text.IsString()) {
                texts.push_back(text.AsString());
            }
        }
    }
    return texts;
}

void Transaction::SetAnnouncements(const std::vector<std::string>& texts) {
    if (texts.empty()) {
        database.Run("DELETE FROM settings WHERE name = 'chat_announcements'");
        return;
    }
    Json list = Json::Array();
    for (const std::string& text : texts) {
        list.Add(text);
    }
    database.Run("REPLACE INTO settings (name, value) VALUES ('chat_announcements', ?)", list.Dump());
}

std::optional<Time> Transaction::RaidWeek() {
    const auto start = database.FindInteger("SELECT value FROM settings WHERE name = 'raid_week'");
    return start ? std::optional(FromUnixMilliseconds(*start)) : std::nullopt;
}

void Transaction::SetRaidWeek(Time start) {
    database.Run("REPLACE INTO settings (name, value) VALUES ('raid_week', ?)", ToUnixMilliseconds(start));
}

} // namespace varnok::server

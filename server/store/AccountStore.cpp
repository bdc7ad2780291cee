#include "server/store/AccountStore.h"

#include "server/store/Database.h"

namespace varnok::server {
namespace {

std::optional<Account> ReadAccount(Rows& rows) {
    if (!rows.Next()) {
        return std::nullopt;
    }
    return Account{rows.Integer(0), rows.Integer(1), rows.Text(2), rows.Text(3), rows.Text(4)};
}

} // namespace

std::optional<Account> AccountStore::FindByPlayer(int64_t hid) {
    Rows rows = database.Query("SELECT usn, hid, device_hash, session_hash, nickname FROM accounts WHERE hid = ?", hid);
    return ReadAccount(rows);
}

std::vector<Account> AccountStore::FindByNickname(std::string_view nickname) {
    std::vector<Account> found;
    Rows rows = database.Query(
        "SELECT usn, hid, device_hash, session_hash, nickname FROM accounts WHERE nickname = ? COLLATE NOCASE "
        "ORDER BY usn",
        nickname);
    while (std::optional<Account> account = ReadAccount(rows)) {
        found.push_back(std::move(*account));
    }
    return found;
}

std::optional<Account> AccountStore::FindBySerialNumber(int64_t usn) {
    Rows rows = database.Query("SELECT usn, hid, device_hash, session_hash, nickname FROM accounts WHERE usn = ?", usn);
    return ReadAccount(rows);
}

std::vector<int64_t> AccountStore::AllSerialNumbers() {
    std::vector<int64_t> numbers;
    for (Rows rows = database.Query("SELECT usn FROM accounts ORDER BY usn"); rows.Next();) {
        numbers.push_back(rows.Integer(0));
    }
    return numbers;
}

int64_t AccountStore::Create(int64_t hid) {
    database.Run("INSERT INTO accounts (hid, device_hash, session_hash) VALUES (?, '', '')", hid);
    return database.LastInsertedId();
}

void AccountStore::BeginSession(int64_t usn, std::string_view deviceHash, std::string_view sessionHash) {
    database.Run("UPDATE accounts SET device_hash = ?, session_hash = ? WHERE usn = ?", deviceHash, sessionHash, usn);
}

void AccountStore::SetNickname(int64_t usn, std::string_view nickname) {
    database.Run("UPDATE accounts SET nickname = ? WHERE usn = ?", nickname, usn);
}

void AccountStore::RemoveByPlayer(int64_t hid) {
    database.Run("DELETE FROM accounts WHERE hid = ?", hid);
}

std::optional<StoredRow> AccountStore::FindRow(int64_t usn, std::string_view table) {
    Rows rows = database.Query("SELECT fields, revision FROM player_rows WHERE usn = ? AND table_name = ?", usn, table);
    return rows.Next() ? std::optional(StoredRow{rows.Text(0), rows.Integer(1)}) : std::nullopt;
}

std::optional<Cell> AccountStore::OpenRow(int64_t usn, std::string_view table) {
    const std::optional<int64_t> rowid =
        database.FindInteger("SELECT rowid FROM player_rows WHERE usn = ? AND table_name = ?", usn, table);
    return rowid ? std::optional(database.OpenCell("player_rows", "fields", *rowid)) : std::nullopt;
}

void AccountStore::PutRow(int64_t usn, std::string_view table, std::string_view fields) {
    database.Run(
        "INSERT INTO player_rows (usn, table_name, fields) VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET fields = excluded.fields, revision = revision + 1",
        usn, table, fields);
}

bool AccountStore::PutRowIfUnchanged(int64_t usn, std::string_view table, std::string_view fields,
                                     std::optional<int64_t> revision) {
    // A row read as absent stands for revision -1, which no stored row has.
    return database.Run(
               "INSERT INTO player_rows (usn, table_name, fields) VALUES (?, ?, ?) "
               "ON CONFLICT DO UPDATE SET fields = excluded.fields, revision = revision + 1 WHERE revision = ?",
               usn, table, fields, revision.value_or(-1)) > 0;
}

void AccountStore::LogSave(int64_t usn, Time now, const SaveNote& note) {
    database.Run("INSERT INTO save_log (usn, saved_at, table_name, log, gain_data) VALUES (?, ?, ?, ?, ?)", usn,
                 ToUnixMilliseconds(now), note.table, note.log.substr(0, kSaveLogTextBytes),
                 note.gainData.substr(0, kSaveLogTextBytes));
    database.Run("DELETE FROM save_log WHERE id <= ?", database.LastInsertedId() - kSaveLogEntries);
}

} // namespace varnok::server

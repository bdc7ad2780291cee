/*
 * Keeps accounts, each player's saved rows and a log of saves in the database, one or two SQL
 * statements per method. A player row carries a revision that rises with each write of its fields,
 * which lets a caller read a row, work on it and store it only if nobody wrote in between. It also
 * carries a save order, which conditional saves can only raise until ForgetSaveOrder clears it.
 */
#include "server/store/AccountStore.h"

#include "server/store/Database.h"

namespace varnok::server {
namespace {

// Reads columns by position, so each query that feeds it must select usn, hid, device_hash,
// session_hash and nickname in this order.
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
    // NOCASE folds ASCII letters only. Several accounts may match, and the order by usn keeps the
    // result stable.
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
    // Both hashes stay empty until BeginSession sets them.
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
    Rows rows = database.Query("SELECT fields, revision, save_order FROM player_rows WHERE usn = ? AND table_name = ?",
                               usn, table);
    return rows.Next() ? std::optional(StoredRow{rows.Text(0), rows.Integer(1), rows.Integer(2)}) : std::nullopt;
}

std::optional<Cell> AccountStore::OpenRow(int64_t usn, std::string_view table) {
    // The cell is opened by rowid, so the row is looked up first; without one there is nothing to
    // open.
    const std::optional<int64_t> rowid =
        database.FindInteger("SELECT rowid FROM player_rows WHERE usn = ? AND table_name = ?", usn, table);
    return rowid ? std::optional(database.OpenCell("player_rows", "fields", *rowid)) : std::nullopt;
}

void AccountStore::PutRow(int64_t usn, std::string_view table, std::string_view fields) {
    // Overwrites whatever is there but still raises the revision, so that a conditional save based
    // on an earlier read fails. The save order stays as it was.
    database.Run(
        "INSERT INTO player_rows (usn, table_name, fields) VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET fields = excluded.fields, revision = revision + 1",
        usn, table, fields);
}

// A row read as absent stands for revision -1, which no stored row has.
constexpr int64_t kAbsentRevision = -1;

bool AccountStore::PutRowIfUnchanged(int64_t usn, std::string_view table, std::string_view fields,
                                     std::optional<int64_t> revision, int64_t saveOrder) {
    // Check and write are one statement, so no other write can come between them. If the stored
    // row is at revision 4, a save that names 4 stores the fields, moves it to 5 and returns true;
    // a second save that names 4 changes no row and returns false. A caller that read the row as
    // absent is refused likewise if one has appeared since.
    return database.Run(
               "INSERT INTO player_rows (usn, table_name, fields, save_order) VALUES (?, ?, ?, ?) "
               "ON CONFLICT DO UPDATE SET fields = excluded.fields, revision = revision + 1, "
               "save_order = max(save_order, excluded.save_order) WHERE revision = ?",
               usn, table, fields, saveOrder, revision.value_or(kAbsentRevision)) > 0;
}

bool AccountStore::IsUnchanged(int64_t usn, std::string_view table, std::optional<int64_t> revision) {
    // Both sides map absence to the same number, so a row that was absent and still is counts as
    // unchanged.
    return database.FindInteger("SELECT revision FROM player_rows WHERE usn = ? AND table_name = ?", usn, table)
               .value_or(kAbsentRevision) == revision.value_or(kAbsentRevision);
}

void AccountStore::ForgetSaveOrder(int64_t usn) {
    // Since a conditional save keeps the larger order, only a reset lets lower ones be recorded
    // again. The revision is left alone, so saves under way still match.
    database.Run("UPDATE player_rows SET save_order = 0 WHERE usn = ? AND save_order <> 0", usn);
}

void AccountStore::LogSave(int64_t usn, Time now, const SaveNote& note) {
    database.Run("INSERT INTO save_log (usn, saved_at, table_name, log, gain_data) VALUES (?, ?, ?, ?, ?)", usn,
                 ToUnixMilliseconds(now), note.table, note.log.substr(0, kSaveLogTextBytes),
                 note.gainData.substr(0, kSaveLogTextBytes));
    // The limit spans all players, not each one. Were it 100 and the new entry's id 250, ids up to
    // 150 would go and 151 to 250 stay. The id must be read right after the insert, before another
    // insert replaces it.
    database.Run("DELETE FROM save_log WHERE id <= ?", database.LastInsertedId() - kSaveLogEntries);
}

} // namespace varnok::server

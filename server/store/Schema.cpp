#include "server/store/Schema.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace varnok::server {
namespace {

namespace fs = std::filesystem;

// The first version. Times are Unix milliseconds. AUTOINCREMENT keeps an id from being used again after its row is
// deleted.
constexpr Sql kFirstSchema = R"sql(
    BEGIN;

    CREATE TABLE settings (name TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;

    CREATE TABLE players (
        hid INTEGER PRIMARY KEY AUTOINCREMENT,
        barred_for TEXT,
        has_left INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE tokens (
        hid INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        token_hash TEXT NOT NULL,
        PRIMARY KEY (hid, token_hash)) WITHOUT ROWID;
    CREATE TABLE provider_accounts (
        provider INTEGER NOT NULL,
        name TEXT NOT NULL COLLATE NOCASE,
        hid INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        passphrase_hash TEXT NOT NULL,
        PRIMARY KEY (provider, name),
        UNIQUE (hid, provider));
    CREATE TABLE conflicts (
        hid INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        other_hid INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        device_hash TEXT NOT NULL,
        expires_at INTEGER NOT NULL);

    CREATE TABLE accounts (
        usn INTEGER PRIMARY KEY AUTOINCREMENT CHECK (usn <= 2147483647),
        hid INTEGER NOT NULL UNIQUE REFERENCES players,
        device_hash TEXT NOT NULL,
        session_hash TEXT NOT NULL,
        nickname TEXT UNIQUE);
    CREATE TABLE player_rows (
        usn INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        table_name TEXT NOT NULL,
        fields TEXT NOT NULL,
        PRIMARY KEY (usn, table_name));
    CREATE TABLE save_log (
        id INTEGER PRIMARY KEY,
        usn INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        saved_at INTEGER NOT NULL,
        table_name TEXT NOT NULL,
        log TEXT NOT NULL,
        gain_data TEXT NOT NULL);

    CREATE TABLE scores (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT,
        board INTEGER NOT NULL,
        usn INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        score INTEGER NOT NULL,
        UNIQUE (usn, board));
    CREATE INDEX scores_by_rank ON scores (board, score DESC, arrival);

    CREATE TABLE posts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        usn INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        title TEXT NOT NULL,
        content TEXT NOT NULL,
        item TEXT NOT NULL,
        item_count INTEGER NOT NULL,
        is_rank INTEGER NOT NULL,
        expires_at INTEGER NOT NULL,
        claimed_at INTEGER);
    CREATE INDEX posts_by_account ON posts (usn);

    PRAGMA user_version = 1;
    COMMIT;
    PRAGMA journal_mode = WAL;
)sql";

/// What takes a database of version 1 to version 2. A new database is made by the first version and this, so that
/// the tables are written once and every new store goes through the upgrade that old ones take.
constexpr Sql kAddCoupons = R"sql(
    BEGIN;
    CREATE TABLE coupons (
        code TEXT PRIMARY KEY COLLATE NOCASE,
        item TEXT NOT NULL,
        item_count INTEGER NOT NULL,
        uses_left INTEGER NOT NULL CHECK (uses_left >= 0)) WITHOUT ROWID;
    CREATE TABLE coupon_uses (
        code TEXT NOT NULL REFERENCES coupons ON DELETE CASCADE,
        usn INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        PRIMARY KEY (code, usn)) WITHOUT ROWID;
    PRAGMA user_version = 2;
    COMMIT;
)sql";

/// What takes a database of version 2 to version 3, where no nickname may differ from another only by the case of its
/// letters. Names that did so already are kept: each account but the oldest of such a name is set apart by its own
/// serial number in `nickname_clash`, which is 0 for every other account.
constexpr Sql kNicknamesInAnyCase = R"sql(
    BEGIN;
    ALTER TABLE accounts ADD COLUMN nickname_clash INTEGER NOT NULL DEFAULT 0;
    UPDATE accounts SET nickname_clash = usn WHERE nickname IS NOT NULL AND usn NOT IN (
        SELECT min(usn) FROM accounts WHERE nickname IS NOT NULL GROUP BY nickname COLLATE NOCASE);
    CREATE UNIQUE INDEX nicknames_in_any_case ON accounts (nickname COLLATE NOCASE, nickname_clash);
    PRAGMA user_version = 3;
    COMMIT;
)sql";

/// What takes a database of version 3 to version 4, where each row counts the saves over it.
constexpr Sql kRowRevisions = R"sql(
    BEGIN;
    ALTER TABLE player_rows ADD COLUMN revision INTEGER NOT NULL DEFAULT 0;
    PRAGMA user_version = 4;
    COMMIT;
)sql";

/// What takes a database of version 4 to version 5, where each row keeps the place of its last save in the order of the
/// saves of the current login, and the answers of a player's latest writes are kept so that a repeat gets the same.
constexpr Sql kRepeatsAndOrder = R"sql(
    BEGIN;
    ALTER TABLE player_rows ADD COLUMN save_order INTEGER NOT NULL DEFAULT 0;
    CREATE TABLE answered_requests (
        id INTEGER PRIMARY KEY,
        usn INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        request_id TEXT NOT NULL,
        command TEXT NOT NULL,
        answer TEXT NOT NULL,
        UNIQUE (usn, request_id));
    CREATE INDEX answered_requests_by_account ON answered_requests (usn);
    PRAGMA user_version = 5;
    COMMIT;
)sql";

/// Each takes a database of its version to the next, the first from nothing.
constexpr Sql kSteps[] = {kFirstSchema, kAddCoupons, kNicknamesInAnyCase, kRowRevisions, kRepeatsAndOrder};
constexpr int64_t kSchemaVersion = std::size(kSteps);

void Upgrade(Database& database, int64_t version) {
    for (; version < kSchemaVersion; ++version) {
        database.RunScript(kSteps[version]);
    }
}

fs::path WithSuffix(fs::path file, const char* suffix) {
    return file += suffix;
}

/// Each table, index and trigger, as it was made.
std::vector<std::string> SchemaOf(Database& database) {
    std::vector<std::string> schema;
    for (Rows rows = database.Query("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name");
         rows.Next();) {
        schema.push_back(fmt::format("{} {} {} {}", rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3)));
    }
    return schema;
}

/// The first fault that the integrity check finds, on one line; empty when it finds none.
std::string FirstFault(Database& database) {
    try {
        Rows rows = database.Query("PRAGMA integrity_check");
        std::string fault = rows.Next() ? rows.Text(0) : "it reports nothing";
        std::ranges::replace(fault, '\n', ' ');
        return fault == "ok" ? std::string() : fault;
    } catch (const StorageError& error) {
        return error.what();
    }
}

} // namespace

bool HoldsDatabase(const fs::path& file) {
    return fs::exists(fs::symlink_status(file)) || fs::exists(WithSuffix(file, "-wal"));
}

void RemoveDatabase(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : kDatabaseSuffixes) {
        fs::remove(WithSuffix(file, suffix), ignored);
    }
}

void CreateDatabaseIfNew(const fs::path& file) {
    if (HoldsDatabase(file)) {
        return;
    }
    const fs::path draft = WithSuffix(file, ".new");
    RemoveDatabase(draft);
    {
        Database database(draft, Database::Mode::Create);
        Upgrade(database, 0);
    }
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    // SQLite syncs the folder when it makes the write-ahead log, so the new name is on disk before the first save is.
    fs::rename(draft, file);
}

Database OpenDatabase(const fs::path& file) {
    if (!fs::exists(file)) {
        throw StorageError("the file is missing");
    }
    // SQLite would take an empty file for a new database, and delete the write-ahead log beside it.
    if (fs::file_size(file) == 0) {
        throw StorageError("the file is empty");
    }
    Database database(file, Database::Mode::OpenExisting);
    const int64_t version = database.FindInteger("PRAGMA user_version").value_or(0);
    if (version < 1 || version > kSchemaVersion) {
        throw StorageError(fmt::format("its schema version is {}, and this server reads {}", version, kSchemaVersion));
    }
    Upgrade(database, version);
    database.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    return database;
}

void CheckIsWholeStore(Database& database) {
    if (const std::string fault = FirstFault(database); !fault.empty()) {
        throw StorageError(fmt::format("it is not a whole database: {}", fault));
    }
    const int64_t version = database.FindInteger("PRAGMA user_version").value_or(0);
    if (version > kSchemaVersion || version < 0) {
        throw StorageError(
            fmt::format("its schema version is {}, and this server reads 1 to {}", version, kSchemaVersion));
    }
    Database made(":memory:", Database::Mode::Create);
    for (int64_t step = 0; step < version; ++step) {
        made.RunScript(kSteps[step]);
    }
    if (version == 0 || SchemaOf(database) != SchemaOf(made)) {
        throw StorageError("it is not a Varnok store: its tables are not those that the server makes");
    }
}

} // namespace varnok::server

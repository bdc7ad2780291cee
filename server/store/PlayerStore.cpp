/*
 * Reads and writes the platform's players and what hangs on them: tokens, provider accounts and
 * conflicts, each tied to a player by hid. Most methods are a single statement, and the tables'
 * keys enforce uniqueness, so a duplicate insert throws StorageError. Nothing here opens a
 * transaction; steps that belong together need one from the caller.
 */
#include "server/store/PlayerStore.h"

#include "server/store/Database.h"

namespace varnok::server {
namespace {

// Both queries that use this must select provider, name, hid and passphrase_hash in that order.
ProviderAccount ReadProviderAccount(const Rows& row) {
    return {static_cast<int>(row.Integer(0)), row.Text(1), row.Integer(2), row.Text(3)};
}

} // namespace

int64_t PlayerStore::Create() {
    database.Run("INSERT INTO players DEFAULT VALUES");
    return database.LastInsertedId();
}

void PlayerStore::Remove(int64_t hid) {
    // With foreign keys on, tokens, provider accounts and conflicts on either side go too. A game
    // account does not cascade: while one refers to the player, the delete fails, so remove it
    // first.
    database.Run("DELETE FROM players WHERE hid = ?", hid);
}

void PlayerStore::AddToken(int64_t hid, std::string_view tokenHash) {
    database.Run("INSERT INTO tokens (hid, token_hash) VALUES (?, ?)", hid, tokenHash);
}

void PlayerStore::RemoveToken(int64_t hid, std::string_view tokenHash) {
    database.Run("DELETE FROM tokens WHERE hid = ? AND token_hash = ?", hid, tokenHash);
}

std::vector<std::string> PlayerStore::TokenHashes(int64_t hid) {
    std::vector<std::string> hashes;
    for (Rows rows = database.Query("SELECT token_hash FROM tokens WHERE hid = ?", hid); rows.Next();) {
        hashes.push_back(rows.Text(0));
    }
    return hashes;
}

bool PlayerStore::SetBarred(int64_t hid, std::optional<std::string_view> reason) {
    if (!reason) {
        // SQLite counts matched rows even when the value stays the same, so lifting a bar that was
        // not set still returns true.
        return database.Run("UPDATE players SET barred_for = NULL WHERE hid = ?", hid) > 0;
    }
    return database.Run("UPDATE players SET barred_for = ? WHERE hid = ?", *reason, hid) > 0;
}

std::optional<std::string> PlayerStore::BarredFor(int64_t hid) {
    // Text reads NULL as an empty string, so without the filter a player who is not barred would
    // seem to have a reason.
    return database.FindText("SELECT barred_for FROM players WHERE hid = ? AND barred_for IS NOT NULL", hid);
}

bool PlayerStore::HasLeft(int64_t hid) {
    // An unknown player gives no value, which is not equal to 1, so the answer is false.
    return database.FindInteger("SELECT has_left FROM players WHERE hid = ?", hid) == 1;
}

void PlayerStore::SetHasLeft(int64_t hid, bool hasLeft) {
    database.Run("UPDATE players SET has_left = ? WHERE hid = ?", hasLeft, hid);
}

void PlayerStore::Link(const ProviderAccount& account) {
    // Throws when the name is taken at that provider, or when the player already has an account
    // there.
    database.Run("INSERT INTO provider_accounts (provider, name, hid, passphrase_hash) VALUES (?, ?, ?, ?)",
                 account.provider, account.name, account.hid, account.passphraseHash);
}

void PlayerStore::Unlink(int64_t hid, int provider) {
    // Knowing the passphrase of an account that is no longer linked must not open its former player.
    if (database.Run("DELETE FROM provider_accounts WHERE hid = ? AND provider = ?", hid, provider) > 0) {
        // A conflict does not record its provider, so every one that names this player as the
        // other goes.
        database.Run("DELETE FROM conflicts WHERE other_hid = ?", hid);
    }
}

std::optional<ProviderAccount> PlayerStore::FindProviderAccount(int provider, std::string_view name) {
    Rows rows = database.Query(
        "SELECT provider, name, hid, passphrase_hash FROM provider_accounts WHERE provider = ? AND name = ?", provider,
        name);
    return rows.Next() ? std::optional(ReadProviderAccount(rows)) : std::nullopt;
}

std::vector<ProviderAccount> PlayerStore::ProviderAccounts(int64_t hid) {
    Rows rows = database.Query(
        "SELECT provider, name, hid, passphrase_hash FROM provider_accounts WHERE hid = ? ORDER BY provider", hid);
    std::vector<ProviderAccount> accounts;
    while (rows.Next()) {
        accounts.push_back(ReadProviderAccount(rows));
    }
    return accounts;
}

void PlayerStore::RaiseConflict(const Conflict& conflict, Time expiresAt) {
    // hid is the table's primary key, so REPLACE removes the player's earlier row before it
    // inserts this one.
    database.Run("REPLACE INTO conflicts (hid, other_hid, device_hash, expires_at) VALUES (?, ?, ?, ?)", conflict.hid,
                 conflict.otherHid, conflict.deviceHash, ToUnixMilliseconds(expiresAt));
}

void PlayerStore::DropConflict(int64_t hid) {
    database.Run("DELETE FROM conflicts WHERE hid = ?", hid);
}

std::vector<Conflict> PlayerStore::OpenConflicts(Time now) {
    // Expired conflicts are passed over, not deleted; their rows stay until replaced or dropped.
    Rows rows = database.Query("SELECT hid, other_hid, device_hash FROM conflicts WHERE expires_at > ?",
                               ToUnixMilliseconds(now));
    std::vector<Conflict> conflicts;
    while (rows.Next()) {
        conflicts.push_back({rows.Integer(0), rows.Integer(1), rows.Text(2)});
    }
    return conflicts;
}

} // namespace varnok::server

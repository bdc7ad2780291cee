#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Time.h"

namespace varnok::server {

class Database;

/// A name and a passphrase at one provider, and the player they sign in.
struct ProviderAccount {
    int provider;
    std::string name;
    int64_t hid;
    std::string passphraseHash;
};

/// A player tried, on one device, to link a provider account that belongs to another.
struct Conflict {
    int64_t hid;
    int64_t otherHid;
    std::string deviceHash;
};

/// The platform's players, with their tokens, provider accounts and open conflicts.
class PlayerStore {
public:
    explicit PlayerStore(Database& database) : database(database) {}

    int64_t Create();
    void Remove(int64_t hid);

    void AddToken(int64_t hid, std::string_view tokenHash);
    void RemoveToken(int64_t hid, std::string_view tokenHash);
    std::vector<std::string> TokenHashes(int64_t hid);

    /// No reason lifts the bar. False when there is no such player.
    bool SetBarred(int64_t hid, std::optional<std::string_view> reason);
    std::optional<std::string> BarredFor(int64_t hid);

    /// Whether the player deleted the game account and has not logged in since.
    bool HasLeft(int64_t hid);
    void SetHasLeft(int64_t hid, bool hasLeft);

    void Link(const ProviderAccount& account);
    void Unlink(int64_t hid, int provider);
    /// Names are compared without regard to the case of ASCII letters.
    std::optional<ProviderAccount> FindProviderAccount(int provider, std::string_view name);
    std::vector<ProviderAccount> ProviderAccounts(int64_t hid);

    /// Replaces the player's earlier conflict.
    void RaiseConflict(const Conflict& conflict, Time expiresAt);
    void DropConflict(int64_t hid);
    std::vector<Conflict> OpenConflicts(Time now);

private:
    Database& database;
};

} // namespace varnok::server

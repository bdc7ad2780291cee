#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Time.h"
#include "server/store/Database.h"

namespace varnok::server {

/// A platform player's place in the game, with the device and the session of the latest login.
struct Account {
    int64_t usn = 0;
    int64_t hid = 0;
    std::string deviceHash;
    std::string sessionHash;
    /// Empty until one is chosen.
    std::string nickname;
};

/// A player's row in one table, as stored.
struct StoredRow {
    /// The JSON text of its fields.
    std::string fields;
    /// Grows with each save over it, so that a save can tell whether another came between its reading and its writing.
    int64_t revision = 0;
    /// The place of its last save in the order of the current login's saves; 0 when none has said.
    int64_t saveOrder = 0;
};

/// Why a row was saved, in the client's own words.
struct SaveNote {
    std::string_view table;
    std::string_view log;
    std::string_view gainData;
};

/// The game's accounts, the row each holds in each player table, and the log of their saves.
class AccountStore {
public:
    static constexpr int64_t kSaveLogEntries = 10'000;
    static constexpr size_t kSaveLogTextBytes = 8 * 1024;

    explicit AccountStore(Database& database) : database(database) {}

    std::optional<Account> FindByPlayer(int64_t hid);
    /// Whatever the case of the letters, oldest first. More than one only where such names were taken before the
    /// server told them apart by more than case.
    std::vector<Account> FindByNickname(std::string_view nickname);
    std::optional<Account> FindBySerialNumber(int64_t usn);
    std::vector<int64_t> AllSerialNumbers();

    /// Makes the player's account, and returns its serial number.
    int64_t Create(int64_t hid);
    void BeginSession(int64_t usn, std::string_view deviceHash, std::string_view sessionHash);
    void SetNickname(int64_t usn, std::string_view nickname);
    /// Takes the account's rows, log entries, scores and posts with it.
    void RemoveByPlayer(int64_t hid);

    std::optional<StoredRow> FindRow(int64_t usn, std::string_view table);
    /// The row's fields, whose size can be learnt before they are read.
    std::optional<Cell> OpenRow(int64_t usn, std::string_view table);
    void PutRow(int64_t usn, std::string_view table, std::string_view fields);
    /// Stores the row unless it has been saved, or made, since it was read at `revision` (none: read as absent). False
    /// when it has, and then nothing is changed. The row keeps the later of its place in the order and `saveOrder`.
    bool PutRowIfUnchanged(int64_t usn, std::string_view table, std::string_view fields,
                           std::optional<int64_t> revision, int64_t saveOrder = 0);
    /// Whether the row is still at `revision`, as PutRowIfUnchanged would find it.
    bool IsUnchanged(int64_t usn, std::string_view table, std::optional<int64_t> revision);
    /// A new login's saves are ordered afresh.
    void ForgetSaveOrder(int64_t usn);

    /// Long texts are cut, and the oldest entry makes room once the log is full.
    void LogSave(int64_t usn, Time now, const SaveNote& note);

private:
    Database& database;
};

} // namespace varnok::server

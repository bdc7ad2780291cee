#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Time.h"
#include "server/store/AccountStore.h"
#include "server/store/CouponStore.h"
#include "server/store/Database.h"
#include "server/store/MailStore.h"
#include "server/store/PlayerStore.h"
#include "server/store/RequestStore.h"
#include "server/store/ScoreStore.h"
#include "server/store/WriteQueue.h"

namespace varnok::server {

/// Everything the server keeps, in one database in its data folder. It is written only through a Transaction, one at a
/// time, and read through Snapshots, each on a connection of its own, beside the writer and each other.
class Store {
public:
    static constexpr const char* kFileName = "varnok.db";

    /// Throws a StorageError that names the file and says what is wrong with it.
    Store(const std::filesystem::path& dataFolder, Database::Mode mode);
    ~Store();

private:
    friend class Transaction;
    friend class Snapshot;

    /// A reading connection that no snapshot uses, or a new one while there are fewer than the most kept.
    std::unique_ptr<Database> TakeReader();
    void GiveBack(std::unique_ptr<Database> reader);

    const std::filesystem::path file;
    WriteQueue writers;
    Database database;
    std::mutex readersMutex;
    std::condition_variable readerFreed;
    std::vector<std::unique_ptr<Database>> idleReaders;
    size_t readerCount = 0;
};

/// What a transaction or a snapshot sees of the store.
class StoreAccess {
public:
    StoreAccess(const StoreAccess&) = delete;
    StoreAccess& operator=(const StoreAccess&) = delete;

    /// The operator's notice while the server is under maintenance.
    std::optional<std::string> Maintenance();
    void SetMaintenance(std::optional<std::string_view> notice);

    /// The operator's chat announcements that the chat has not sent yet, oldest first.
    std::vector<std::string> Announcements();
    void SetAnnouncements(const std::vector<std::string>& texts);

    /// The start of the week whose scores the raid board holds.
    std::optional<Time> RaidWeek();
    void SetRaidWeek(Time start);

    PlayerStore players;
    AccountStore accounts;
    ScoreStore scores;
    MailStore mail;
    CouponStore coupons;
    RequestStore requests;

protected:
    explicit StoreAccess(Database& database);
    ~StoreAccess() = default;

    Database& database;
};

/// The one writer of the store at a time; the others wait their turn in the WriteQueue. What it changes is on disk once
/// Commit returns, and is undone if Commit never does.
class Transaction : public StoreAccess {
public:
    /// `bytes` is about what it writes, which decides its place in the queue.
    explicit Transaction(Store& store, size_t bytes = 0);
    ~Transaction();

    void Commit();

private:
    struct Turn {
        Turn(WriteQueue& writers, size_t bytes);
        ~Turn();

        WriteQueue& writers;
    };

    Turn turn;
};

/// The store as the last commit before it began left it, whatever is written meanwhile. It writes nothing.
class Snapshot : public StoreAccess {
public:
    explicit Snapshot(Store& store);
    ~Snapshot();

private:
    /// Taken before the base class borrows it.
    struct Reader {
        Store& store;
        std::unique_ptr<Database> database;
    };

    Snapshot(Reader reader);

    Reader reader;
};

} // namespace varnok::server

#pragma once

#include <filesystem>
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
#include "server/store/ScoreStore.h"

namespace varnok::server {

/// Everything the server keeps, in one database in its data folder. It is reached only through a Transaction.
class Store {
public:
    static constexpr const char* kFileName = "varnok.db";

    /// Throws a StorageError that names the file and says what is wrong with it.
    Store(const std::filesystem::path& dataFolder, Database::Mode mode);

private:
    friend class Transaction;

    std::mutex mutex;
    Database database;
};

/// Sole use of the store. What it changes is on disk once Commit returns, and is undone if Commit never does.
class Transaction {
public:
    explicit Transaction(Store& store);
    ~Transaction();

    void Commit();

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

private:
    std::scoped_lock<std::mutex> lock;
    Database& database;
};

} // namespace varnok::server

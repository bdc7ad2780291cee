#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "server/Time.h"

namespace varnok::server {

class Store;

struct CoinGift {
    std::string kind;
    int64_t amount;
};

struct ItemGift {
    int dropId;
};

struct GachaGift {
    /// A "Gacha_Name" of the GachaBox chart.
    std::string box;
    int64_t draws;
};

/// Several rewards in one post.
struct RewardListGift {
    struct Reward {
        std::string mainType;
        std::string subType;
        int value;
    };

    std::vector<Reward> rewards;
    std::string icon;
};

/// A post as the operator writes it.
struct Letter {
    std::variant<CoinGift, ItemGift, GachaGift, RewardListGift> gift;
    /// A key of the String chart: the text that the player reads.
    std::string content = "Mail_Gift";
    std::chrono::days lifetime{7};
};

/// A code that every player may redeem once, while it has uses left.
struct CouponOffer {
    std::string code;
    std::variant<CoinGift, GachaGift> gift;
    int64_t uses = 1;
};

/// The name of the user whom this process runs as.
std::string UserName();

/// What the person who runs a server can do to its data folder, also while the server is running. Each operation throws
/// a std::runtime_error fit to show when it cannot be done, and then changes nothing.
class Operator {
public:
    explicit Operator(const std::filesystem::path& dataFolder);
    ~Operator();

    /// The platform player id behind a nickname.
    int64_t FindPlayer(const std::string& nickname) const;

    /// Posts to one player, or to every account. Returns the number of posts made.
    size_t Mail(std::optional<int64_t> hid, const Letter& letter, Time now = SystemTime()) const;
    void AddCoupon(const CouponOffer& offer) const;
    /// No notice ends the maintenance.
    void SetMaintenance(const std::optional<std::string>& notice) const;
    /// A running server sends it to every chat channel within a second.
    void Announce(const std::string& text) const;
    /// No reason lifts the bar.
    void SetBarred(int64_t hid, const std::optional<std::string>& reason) const;
    /// Writes a copy of the database, as its last commit left it, to a file that does not exist yet, which only its
    /// owner may read. The copy is a database of its own: RestoreBackup goes back to it.
    void BackUp(const std::filesystem::path& copy) const;

private:
    std::filesystem::path dataFolder;
    std::unique_ptr<Store> store;
};

} // namespace varnok::server

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Time.h"

namespace varnok::server {

class Database;

/// One reward in one mailbox.
struct Post {
    int64_t id = 0;
    std::string title;
    /// A key of the String chart.
    std::string content;
    /// The JSON text of the reward's description.
    std::string item;
    int64_t itemCount = 1;
    bool isRank = false;
    Time expiresAt;
};

/// The players' mailboxes.
class MailStore {
public:
    explicit MailStore(Database& database) : database(database) {}

    /// The post gets an id of its own.
    void Deliver(int64_t usn, const Post& post);
    /// The posts neither claimed nor expired, oldest first.
    std::vector<Post> Waiting(int64_t usn, Time now);
    /// False unless the post was waiting for this account.
    bool Claim(int64_t usn, int64_t id, Time now);
    std::optional<Time> ClaimedAt(int64_t usn, int64_t id);
    void DropExpiredBefore(Time time);

private:
    Database& database;
};

} // namespace varnok::server

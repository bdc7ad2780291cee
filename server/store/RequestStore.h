#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnok::server {

class Database;

/// A write that the server has carried out, as a repeat of it is answered.
struct AnsweredRequest {
    /// The command that carried it out.
    std::string command;
    /// Its return value, as JSON text.
    std::string answer;
};

/// The answers of each player's latest writes, by the request ids that the client gave them.
class RequestStore {
public:
    /// Those kept for each player; the oldest makes room for a new one. A client sends a request again for about half
    /// a minute, and makes far fewer requests meanwhile: it writes nothing more once one has failed.
    static constexpr int64_t kKeptPerPlayer = 256;

    explicit RequestStore(Database& database) : database(database) {}

    std::optional<AnsweredRequest> Find(int64_t usn, std::string_view requestId);
    void Keep(int64_t usn, std::string_view requestId, const AnsweredRequest& request);

private:
    Database& database;
};

} // namespace varnok::server

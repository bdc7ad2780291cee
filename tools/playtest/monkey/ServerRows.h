#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

class UserData;

/// Reads the rows that the game's own server keeps, from its data folder, while it runs.
class ServerRows {
public:
    /// The folder that the game gives its server.
    static std::filesystem::path Folder();

    /// Each of the player's tables whose records, written as a save would write them, differ from the server's row:
    /// "CoinData: gold is 12 here but 11 on the server". Nothing when every one agrees.
    static std::vector<std::string> FindDifferences(const UserData& user, int64_t usn,
                                                    const std::filesystem::path& folder = Folder());

    /// Nothing when the server keeps no such row.
    static std::optional<std::string> Find(int64_t usn, std::string_view table,
                                           const std::filesystem::path& folder = Folder());
    static void Put(int64_t usn, std::string_view table, std::string_view fields,
                    const std::filesystem::path& folder = Folder());
};

} // namespace varnok

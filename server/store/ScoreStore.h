#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varnok::server {

class Database;

/// An account's place on a board.
struct Standing {
    int64_t usn;
    std::string nickname;
    int64_t score;
    /// From 1.
    int64_t rank;
};

/// The leaderboards: the best score first, and on a tie the one that arrived first.
class ScoreStore {
public:
    static constexpr int64_t kNoLimit = -1;

    explicit ScoreStore(Database& database) : database(database) {}

    std::optional<int64_t> FindScore(int board, int64_t usn);
    /// The score counts as arriving now.
    void Put(int board, int64_t usn, int64_t score);
    void Clear(int board);

    std::optional<Standing> FindStanding(int board, int64_t usn);
    std::vector<Standing> Standings(int board, int64_t firstRank, int64_t limit);

private:
    Database& database;
};

} // namespace varnok::server

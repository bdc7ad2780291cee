/*
 * Keeps and ranks scores per board in SQLite. Put stores a player's row, and the two standing
 * queries derive ranks from score and arrival each time they are asked, so no rank is stored that
 * a new score could make stale. Both must order ties alike, or a player's own rank would differ
 * from his place in the list.
 */
#include "server/store/ScoreStore.h"

#include "server/store/Database.h"

namespace varnok::server {

std::optional<int64_t> ScoreStore::FindScore(int board, int64_t usn) {
    return database.FindInteger("SELECT score FROM scores WHERE board = ? AND usn = ?", board, usn);
}

void ScoreStore::Put(int board, int64_t usn, int64_t score) {
    // REPLACE deletes the old row and inserts a new one, so putting an equal score again moves the
    // player behind those he is tied with.
    database.Run("REPLACE INTO scores (board, usn, score) VALUES (?, ?, ?)", board, usn, score);
}

void ScoreStore::Clear(int board) {
    database.Run("DELETE FROM scores WHERE board = ?", board);
}

// The rank is the number of rows at or before his own, itself included, so it starts from 1. With
// scores of 90, 80 and 80, the later 80 counts all three and ranks 3. Without a score on the
// board, or without an account, there is no row and nothing is returned.
std::optional<Standing> ScoreStore::FindStanding(int board, int64_t usn) {
    Rows rows = database.Query(R"sql(
        SELECT nickname, own.score, (
            SELECT count(*) FROM scores AS other
            WHERE other.board = own.board AND other.score >= own.score
                AND (other.score > own.score OR other.arrival <= own.arrival))
        FROM scores AS own JOIN accounts USING (usn)
        WHERE own.board = ? AND own.usn = ?)sql",
                               board, usn);
    if (!rows.Next()) {
        return std::nullopt;
    }
    return Standing{usn, rows.Text(0), rows.Integer(1), rows.Integer(2)};
}

std::vector<Standing> ScoreStore::Standings(int board, int64_t firstRank, int64_t limit) {
    // A first rank of 11 with a limit of 10 skips 10 rows and numbers the rest 11 to 20. SQLite
    // takes a negative limit, such as kNoLimit, as none.
    Rows rows = database.Query(
        "SELECT usn, nickname, score FROM scores JOIN accounts USING (usn) "
        "WHERE board = ? ORDER BY score DESC, arrival LIMIT ? OFFSET ?",
        board, limit, firstRank - 1);
    std::vector<Standing> standings;
    for (int64_t rank = firstRank; rows.Next(); ++rank) {
        standings.push_back({rows.Integer(0), rows.Text(1), rows.Integer(2), rank});
    }
    return standings;
}

} // namespace varnok::server

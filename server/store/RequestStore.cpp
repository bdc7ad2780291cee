/*
 * Remembers the answers to a player's writes, so that a repeat found by Find need not be carried
 * out again.
 */
#include "server/store/RequestStore.h"

#include "server/store/Database.h"

namespace varnok::server {

std::optional<AnsweredRequest> RequestStore::Find(int64_t usn, std::string_view requestId) {
    Rows rows = database.Query("SELECT command, answer FROM answered_requests WHERE usn = ? AND request_id = ?", usn,
                               requestId);
    return rows.Next() ? std::optional(AnsweredRequest{rows.Text(0), rows.Text(1)}) : std::nullopt;
}

void RequestStore::Keep(int64_t usn, std::string_view requestId, const AnsweredRequest& request) {
    // Throws if the player's request id is already kept, so look with Find first.
    database.Run("INSERT INTO answered_requests (usn, request_id, command, answer) VALUES (?, ?, ?, ?)", usn, requestId,
                 request.command, request.answer);
    // The offset skips the 256 newest: with ids 1 to 257 it lands on 1, which goes. With 256 or
    // fewer it finds NULL, and nothing is deleted.
    database.Run(
        "DELETE FROM answered_requests WHERE usn = ?1 AND id <= "
        "(SELECT id FROM answered_requests WHERE usn = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        usn, kKeptPerPlayer);
}

} // namespace varnok::server

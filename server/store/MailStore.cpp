/*
 * Keeps each post as a row that Deliver adds, Waiting lists and Claim stamps with a time. A
 * claimed row stays, so that ClaimedAt can answer for it, until DropExpiredBefore deletes it by
 * its expiry.
 */
#include "server/store/MailStore.h"

#include "server/store/Database.h"

namespace varnok::server {

void MailStore::Deliver(int64_t usn, const Post& post) {
    // The id in `post` is ignored.
    database.Run(
        "INSERT INTO posts (usn, title, content, item, item_count, is_rank, expires_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
        usn, post.title, post.content, post.item, post.itemCount, post.isRank, ToUnixMilliseconds(post.expiresAt));
}

std::vector<Post> MailStore::Waiting(int64_t usn, Time now) {
    // A post that expires exactly at `now` is already out, here as in Claim.
    Rows rows = database.Query(
        "SELECT id, title, content, item, item_count, is_rank, expires_at FROM posts "
        "WHERE usn = ? AND claimed_at IS NULL AND expires_at > ? ORDER BY id",
        usn, ToUnixMilliseconds(now));
    std::vector<Post> posts;
    while (rows.Next()) {
        posts.push_back({rows.Integer(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Integer(4),
                         rows.Integer(5) != 0, FromUnixMilliseconds(rows.Integer(6))});
    }
    return posts;
}

bool MailStore::Claim(int64_t usn, int64_t id, Time now) {
    // Test and stamp are one statement, so a second claim finds claimed_at set, changes no row and
    // returns false.
    return database.Run(
               "UPDATE posts SET claimed_at = ?1 WHERE usn = ?2 AND id = ?3 AND claimed_at IS NULL AND expires_at > ?1",
               ToUnixMilliseconds(now), usn, id) > 0;
}

std::optional<Time> MailStore::ClaimedAt(int64_t usn, int64_t id) {
    // Without the NOT NULL test, an unclaimed post would read as claimed at time 0.
    const auto claimedAt = database.FindInteger(
        "SELECT claimed_at FROM posts WHERE usn = ? AND id = ? AND claimed_at IS NOT NULL", usn, id);
    return claimedAt ? std::optional(FromUnixMilliseconds(*claimedAt)) : std::nullopt;
}

void MailStore::DropExpiredBefore(Time time) {
    database.Run("DELETE FROM posts WHERE expires_at < ?", ToUnixMilliseconds(time));
}

} // namespace varnok::server

/*
 * Lists the posts waiting for the player and claims one of them, which a claim names in "msn" by
 * its id. Both work on the store that the call carries, so a claim lasts only once the caller
 * commits it.
 */
#include "base/Text.h"
#include "server/commands/Commands.h"

namespace varnok::server {
namespace {

/// Long enough for the client's silent retry of a claim whose reply was lost.
constexpr std::chrono::seconds kClaimRepeatWindow{30};

Json Describe(const Post& post) {
    // "inDate" carries the post's id as text, not a date.
    Json description = Json::Object({{"inDate", std::to_string(post.id)},
                                     {"title", post.title},
                                     {"content", post.content},
                                     {"expirationDate", ToIsoText(post.expiresAt)},
                                     {"item", Json::Parse(post.item)},
                                     {"itemCount", post.itemCount}});
    if (post.isRank) {
        description.Set("rankType", "user");
    }
    return description;
}

} // namespace

ReturnValue ListMail(Call& call) {
    Json posts = Json::Array();
    for (const Post& post : call.store.mail.Waiting(call.account.usn, call.now)) {
        posts.Add(Describe(post));
    }
    return Json::Object({{"fromAdmin", posts}});
}

ReturnValue ReceiveMail(Call& call) {
    const int64_t id = ParseLong(call.fields.Text("msn")).value_or(0);
    if (!call.store.mail.Claim(call.account.usn, id, call.now)) {
        // A claim that fails is still answered as a success if this player claimed the post at
        // most 30 seconds ago: claimed at 12:00:00, it succeeds again at 12:00:20 and is refused
        // at 12:00:31.
        const std::optional<Time> claimedAt = call.store.mail.ClaimedAt(call.account.usn, id);
        if (!claimedAt || call.now - *claimedAt > kClaimRepeatWindow) {
            throw Refusal(StatusCode::NotFound, "No such post is waiting");
        }
    }
    return Json::Object();
}

} // namespace varnok::server

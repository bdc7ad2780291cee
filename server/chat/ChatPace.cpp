#include "server/chat/ChatServerParts.h"

namespace varnok::server {

// How fast a link may post.
namespace {

/// Posts refused in a row, each told to slow down, past which the link is closed for its flood.
constexpr size_t kRefusalsBeforeFlood = 50;

} // namespace

bool ChatServer::Parts::AdmitPost(Member& member, const std::string& channel) {
    const Clock::time_point now = Clock::now();
    TalkerPace& pace = paces.try_emplace(member.usn, options.limits.postBurst, options.limits.postEvery).first->second;
    if (pace.Admit(now)) {
        member.refusedInARow = 0;
        return true;
    }
    if (++member.refusedInARow >= kRefusalsBeforeFlood) {
        CloseLink(member, link_close::kFlood);
        return false;
    }
    Send(member,
         Json::Object(
             {{"op", "slowDown"}, {"channel", channel}, {"waitMs", static_cast<int64_t>(pace.Wait(now).count())}}));
    return false;
}

void ChatServer::Parts::ForgetRestedPaces() {
    const Clock::time_point now = Clock::now();
    std::erase_if(paces, [now](const auto& entry) { return entry.second.IsRested(now); });
}

} // namespace varnok::server

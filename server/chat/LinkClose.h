#pragma once

#include <cstdint>
#include <string_view>

namespace varnok::server {

/// Why the chat closes a link, as its close frame tells the client: a code, and words for whoever reads its log.
/// Codes from 4000 are the chat's own.
struct LinkClose {
    uint16_t code;
    std::string_view reason;
};

namespace link_close {
inline constexpr LinkClose kNewerLink{4001, "a newer link of this account took this one's place"};
inline constexpr LinkClose kNotReading{4002, "the link took nothing of what waited for it for too long"};
inline constexpr LinkClose kOverBudget{4003, "the chat holds too much for links that do not read"};
inline constexpr LinkClose kFlood{4004, "the link kept posting far past the pace after it was told to slow down"};
inline constexpr LinkClose kUnanswered{4005, "the link answered no ping"};
inline constexpr LinkClose kRefused{1008, "the session was refused"};
inline constexpr LinkClose kBarred{1008, "the player may no longer chat"};
inline constexpr LinkClose kNotText{1003, "the chat takes text frames only"};
inline constexpr LinkClose kCannotCheck{1001, "the chat cannot check sign-ins just now: come back"};
} // namespace link_close

} // namespace varnok::server

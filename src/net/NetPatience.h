#pragma once

#include <chrono>

namespace varnok {

/// How long the server client waits for an answer, and how it sends a request again when none comes. The defaults are
/// the game's; tests shorten them.
struct NetPatience {
    /// One attempt, from sending it to the last byte of its reply.
    std::chrono::milliseconds replyTimeout{15000};
    /// From the first attempt on, the request is sent again for this long before the player is asked.
    std::chrono::milliseconds retryWindow{30000};
    /// Before the second attempt. Each pause after it is twice the one before, up to the longest.
    std::chrono::milliseconds firstPause{500};
    std::chrono::milliseconds longestPause{8000};
};

} // namespace varnok

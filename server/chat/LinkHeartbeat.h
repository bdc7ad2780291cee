#pragma once

#include <chrono>

namespace varnok::server {

/// When a link was last heard from, so that a quiet one is pinged and one that answers nothing is closed: its peer
/// has gone without a word, as a phone that left the network does.
class LinkHeartbeat {
public:
    using Clock = std::chrono::steady_clock;

    enum class Due {
        Nothing,
        Ping,
        /// Nothing heard, not even the answer to a ping, for too long.
        Close,
    };

    explicit LinkHeartbeat(Clock::time_point now) : heardAt(now), pingedAt(now) {}

    /// A frame or the answer to a ping came.
    void Heard(Clock::time_point now) { heardAt = now; }

    /// What the link is owed now: a ping once it has been quiet for `pingAfter`, and again as often while it stays
    /// so; its end once it has been for `closeAfter`. A ping counts as sent when this says it is due.
    Due Check(Clock::time_point now, std::chrono::milliseconds pingAfter, std::chrono::milliseconds closeAfter);

private:
    Clock::time_point heardAt;
    Clock::time_point pingedAt;
};

} // namespace varnok::server

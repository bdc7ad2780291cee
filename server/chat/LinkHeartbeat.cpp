/*
 * Measures a link's silence against two limits, the closing one first, and notes each ping's time
 * so that the next waits a full interval.
 */
#include "server/chat/LinkHeartbeat.h"

namespace varnok::server {

LinkHeartbeat::Due LinkHeartbeat::Check(Clock::time_point now, std::chrono::milliseconds pingAfter,
                                        std::chrono::milliseconds closeAfter) {
    if (now - heardAt >= closeAfter) {
        return Due::Close;
    }
    if (now - heardAt >= pingAfter && now - pingedAt >= pingAfter) {
        pingedAt = now;
        return Due::Ping;
    }
    return Due::Nothing;
}

} // namespace varnok::server

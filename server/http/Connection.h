#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/ReplyMemory.h"
#include "server/http/HttpMessage.h"
#include "server/http/RequestFraming.h"

namespace varnok::server {

/// A client's connection, what it has sent that no request has taken yet, and the reply that it is being sent.
struct Connection {
    using Clock = std::chrono::steady_clock;

    enum class Phase {
        /// Waits for its next request, or for the rest of it.
        Reading,
        /// A worker has its request; nothing is read meanwhile.
        Serving,
        /// Its reply is going out, as fast as the client takes it; nothing is read meanwhile.
        Sending,
        /// Its last reply has gone, and what it still sends is thrown away until it closes.
        Closing,
    };

    int socket = -1;
    Phase phase = Phase::Reading;
    std::string input;
    /// When the request that is arriving must be complete, the reply gone, or an idle connection dropped.
    Clock::time_point deadline;
    /// Until then it has not had its chance to send its request since its accept or its last reply, and is not
    /// closed for a newcomer.
    Clock::time_point heardFrom;
    /// A reply has gone, and it waits for its next request.
    bool isKeptAlive = false;
    RequestScan scan;
    /// The request at the front asked to be invited to send its body, and has not been yet.
    bool owesContinue = false;
    std::string output;
    /// What follows `output` on the wire, which other replies may send too.
    SharedBytes sharedOutput;
    size_t sentBytes = 0;
    /// When its request or its reply last moved: when a part of the request last arrived, when the reply began to go,
    /// or when the system last took a part of it.
    Clock::time_point movedAt;
    /// Its request, kept while a worker serves it, so that it can be served again once there is room for its reply.
    std::unique_ptr<Request> retry;
    /// Since when its request has waited for room for its reply, and how much room it wants; none while it does not.
    Clock::time_point waitsForRoomSince;
    size_t roomWanted = 0;
    bool closesAfterOutput = false;
    /// What the poller watches it for; 0 when it is not watched.
    uint32_t interest = 0;
    /// What it counts against ConnectionLimits::maxBufferedBytes, its body's work included.
    size_t chargedBytes = 0;
    /// What its reply counts against ConnectionLimits::maxUnsentBytes, from the moment a worker started to make it
    /// until it has gone.
    ReplyMemory::Charge replyCharge;
};

inline bool IsOpen(const std::unique_ptr<Connection>& connection) {
    return connection->socket >= 0;
}

} // namespace varnok::server

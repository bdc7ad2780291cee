#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/ReplyMemory.h"
#include "server/http/Connection.h"

namespace varnok::server {

/// The room that the replies share from the moment a worker starts to make one until its client has taken it: what
/// each counts, the bytes that many replies send counted once for all of them, and which connection closes while the
/// replies are past their cap.
class ReplyRoom {
public:
    explicit ReplyRoom(size_t cap) : memory(cap) {}

    ReplyMemory& Memory() { return memory; }

    /// Counts the reply's shared bytes once for all the replies that send them.
    void HoldShared(const SharedBytes& bytes);
    /// Drops the reply's hold on its shared bytes; returns their size when it was the last, which may be given back.
    size_t LetGoShared(SharedBytes& bytes);

    /// The next connection to close while the replies are past their cap: one whose reply has stalled, the longest
    /// stalled first; then the one of the newest reply larger than `largeBytes`. None within the cap.
    Connection* NextToClose(const std::vector<std::unique_ptr<Connection>>& connections,
                            Connection::Clock::time_point now, size_t largeBytes) const;

private:
    ReplyMemory memory;
    /// Shared bytes that replies are being sent, each counted once against the cap while any refers to it.
    struct SharedHold {
        size_t users = 0;
        ReplyMemory::Charge charge;
    };
    std::unordered_map<const std::string*, SharedHold> sharedHeld;
};

} // namespace varnok::server

/*
 * Keeps one counted hold for each shared string, found by its address, and picks the connection
 * that has to close when replies exceed their cap. Each HoldShared needs one LetGoShared.
 */
#include "server/http/ReplyRoom.h"

#include "server/http/GivingWay.h"

namespace varnok::server {

void ReplyRoom::HoldShared(const SharedBytes& bytes) {
    if (!bytes) {
        return;
    }
    // A new address starts at 0 users, so only its first reply sets the charge: three replies
    // sharing 5 MB count 5 MB.
    SharedHold& hold = sharedHeld[bytes.get()];
    if (hold.users++ == 0) {
        hold.charge = ReplyMemory::Charge(memory);
        hold.charge.Set(bytes->size());
    }
}

size_t ReplyRoom::LetGoShared(SharedBytes& bytes) {
    if (!bytes) {
        return 0;
    }
    size_t released = 0;
    if (const auto hold = sharedHeld.find(bytes.get()); --hold->second.users == 0) {
        released = bytes->size();
        sharedHeld.erase(hold);
    }
    // Comes after the erase, since this may free the string, whose address another could then
    // take.
    bytes.reset();
    return released;
}

Connection* ReplyRoom::NextToClose(const std::vector<std::unique_ptr<Connection>>& connections,
                                   Connection::Clock::time_point now, size_t largeBytes) const {
    if (!memory.IsOverCap()) {
        return nullptr;
    }
    if (Connection* stalled = LongestStalled(connections, now, Connection::Phase::Sending)) {
        return stalled;
    }
    // The deadline of a reply is its start and the same span for all.
    Connection* newest = nullptr;
    for (const std::unique_ptr<Connection>& connection : connections) {
        if (IsOpen(connection) && connection->replyCharge.Bytes() > largeBytes &&
            (!newest || connection->deadline > newest->deadline)) {
            newest = connection.get();
        }
    }
    // Still null when no reply is larger than `largeBytes`, even past the cap.
    return newest;
}

} // namespace varnok::server

#include "server/ReplyMemory.h"

#include <algorithm>
#include <utility>

namespace varnok::server {

ReplyMemory::Charge::Charge(Charge&& other) noexcept
    : memory(std::exchange(other.memory, nullptr)),
      bytes(std::exchange(other.bytes, 0)),
      granted(std::exchange(other.granted, 0)) {}

ReplyMemory::Charge& ReplyMemory::Charge::operator=(Charge&& other) noexcept {
    if (this != &other) {
        Set(0);
        memory = std::exchange(other.memory, nullptr);
        bytes = std::exchange(other.bytes, 0);
        granted = std::exchange(other.granted, 0);
    }
    return *this;
}

void ReplyMemory::Charge::Reserve(size_t more) {
    if (!memory) {
        return;
    }
    const size_t drawn = std::min(more, granted);
    granted -= drawn;
    more -= drawn;
    size_t held = memory->held;
    do {
        if (more >= kSmallBytes && held != 0 && held + more > memory->cap) {
            granted += drawn;
            throw Exhausted(more + drawn);
        }
    } while (more > 0 && !memory->held.compare_exchange_weak(held, held + more));
    bytes += more;
}

void ReplyMemory::Charge::Grant(size_t more) {
    const size_t kept = granted;
    Set(bytes + more);
    granted = kept + more;
}

bool ReplyMemory::Fits(size_t bytes) const {
    const size_t now = held;
    return bytes < kSmallBytes || now == 0 || now + bytes <= cap;
}

void ReplyMemory::Charge::Set(size_t wanted) {
    if (!memory) {
        return;
    }
    if (wanted > bytes) {
        memory->held += wanted - bytes;
    } else {
        memory->held -= bytes - wanted;
    }
    bytes = wanted;
    granted = 0;
}

} // namespace varnok::server

#include "server/ReplyMemory.h"

#include <utility>

namespace varnok::server {

ReplyMemory::Charge::Charge(Charge&& other) noexcept
    : memory(std::exchange(other.memory, nullptr)), bytes(std::exchange(other.bytes, 0)) {}

ReplyMemory::Charge& ReplyMemory::Charge::operator=(Charge&& other) noexcept {
    if (this != &other) {
        Set(0);
        memory = std::exchange(other.memory, nullptr);
        bytes = std::exchange(other.bytes, 0);
    }
    return *this;
}

void ReplyMemory::Charge::Reserve(size_t more) {
    if (!memory) {
        return;
    }
    size_t held = memory->held;
    do {
        if (more >= kSmallBytes && held != 0 && held + more > memory->cap) {
            throw Exhausted();
        }
    } while (!memory->held.compare_exchange_weak(held, held + more));
    bytes += more;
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
}

} // namespace varnok::server

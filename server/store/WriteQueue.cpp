/*
 * Admits one writer at a time by ticket: Enter joins the light or the heavy lane and sleeps until
 * the queue is free and Next names its ticket, and Leave wakes all waiters, since a single wake-up
 * might reach one whose turn it is not.
 */
#include "server/store/WriteQueue.h"

namespace varnok::server {

void WriteQueue::Enter(size_t bytes) {
    std::unique_lock lock(mutex);
    const uint64_t ticket = nextTicket++;
    std::deque<uint64_t>& lane = bytes >= kHeavyBytes ? heavy : light;
    lane.push_back(ticket);
    turnChanged.wait(lock, [&] { return !isHeld && Next() == ticket; });
    lane.pop_front();
    // Only light entries made while a heavy writer waits are counted. After 64 of them Next picks
    // the heavy lane, and that entry sets the count back to 0.
    lightPassed = &lane == &heavy || heavy.empty() ? 0 : lightPassed + 1;
    isHeld = true;
}

void WriteQueue::Leave() {
    {
        const std::scoped_lock lock(mutex);
        isHeld = false;
    }
    turnChanged.notify_all();
}

// Needs the mutex held and a ticket in at least one lane; a waiter in Enter has its own there.
uint64_t WriteQueue::Next() const {
    const bool isHeavysTurn = !heavy.empty() && (light.empty() || lightPassed >= kLightPassingHeavy);
    return isHeavysTurn ? heavy.front() : light.front();
}

} // namespace varnok::server

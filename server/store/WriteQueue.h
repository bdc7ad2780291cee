#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace varnok::server {

/// Lets writers in one at a time: light ones in the order they came and ahead of heavy ones, so that a sign-in or a
/// small save never waits behind many large saves, and a heavy one after at most kLightPassingHeavy light ones.
class WriteQueue {
public:
    /// From this size a write counts as heavy: its commit alone takes tens of milliseconds.
    static constexpr size_t kHeavyBytes = 1024 * 1024;
    static constexpr int kLightPassingHeavy = 64;

    /// Waits for the writer's turn. `bytes` is about what it writes.
    void Enter(size_t bytes);
    void Leave();

private:
    /// The ticket whose turn it is once the queue is free.
    uint64_t Next() const;

    std::mutex mutex;
    std::condition_variable turnChanged;
    bool isHeld = false;
    uint64_t nextTicket = 0;
    std::deque<uint64_t> light;
    std::deque<uint64_t> heavy;
    /// Light writers let in while the oldest heavy one waited.
    int lightPassed = 0;
};

} // namespace varnok::server

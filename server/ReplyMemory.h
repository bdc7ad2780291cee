#pragma once

#include <atomic>
#include <cstddef>
#include <stdexcept>

namespace varnok::server {

/// What the replies hold together, from the moment a worker starts to build one until its client has taken it whole,
/// and the most that they may.
class ReplyMemory {
public:
    /// A reply could not be built within the cap.
    class Exhausted : public std::runtime_error {
    public:
        explicit Exhausted(size_t wanted)
            : std::runtime_error("the replies hold all the memory they may"), wanted(wanted) {}

        /// What the reply asked to count.
        const size_t wanted;
    };

    /// What one reply counts. One that counts toward no ReplyMemory counts nothing, and is never refused.
    class Charge {
    public:
        Charge() = default;
        explicit Charge(ReplyMemory& memory) : memory(&memory) {}
        Charge(Charge&& other) noexcept;
        Charge& operator=(Charge&& other) noexcept;
        ~Charge() { Set(0); }

        /// Counts `bytes` more before they are taken, drawing first on what Grant counted. Throws Exhausted, counting
        /// nothing, when all replies together would then hold more than the cap; but never for less than kSmallBytes,
        /// nor while nothing else is held, so that a small row always reaches its player and a large one is never out
        /// of reach.
        void Reserve(size_t bytes);
        /// Counts `bytes` at once, beyond the cap if need be, as room that the next reservations take first: for a
        /// reply that waited until there was room for it.
        void Grant(size_t bytes);
        /// Counts exactly `bytes`, beyond the cap if need be, as for a reply that is already made.
        void Set(size_t bytes);
        size_t Bytes() const { return bytes; }

    private:
        ReplyMemory* memory = nullptr;
        size_t bytes = 0;
        /// Of those, what Grant counted and no reservation has taken yet.
        size_t granted = 0;
    };

    /// What a reply may reserve whatever the others hold.
    static constexpr size_t kSmallBytes = 128 * 1024;

    explicit ReplyMemory(size_t cap) : cap(cap) {}

    size_t Held() const { return held; }
    /// Whether a reservation of `bytes` would be granted now.
    bool Fits(size_t bytes) const;
    bool IsOverCap() const { return held > cap; }

private:
    const size_t cap;
    std::atomic<size_t> held = 0;
};

} // namespace varnok::server

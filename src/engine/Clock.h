#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "base/DateTime.h"

namespace varnok {

/// Where the engine gets the time from.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;

    /// Seconds since the clock was made; never set back.
    virtual double Elapsed() const = 0;

    /// The engine begins a step.
    virtual void OnStep() {}
};

/// The device's time.
class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    double Elapsed() const override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// Time that passes only as the engine steps. Another thread, such as a server's, may read it.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start) : start(start) {}

    DateTime UtcNow() const override;
    double Elapsed() const override;
    void OnStep() override { ++steps; }

    /// Lets time pass without a step, as it does while the game is in the background.
    void Skip(double seconds);

private:
    const DateTime start;
    std::atomic<int64_t> steps = 0;
};

} // namespace varnok

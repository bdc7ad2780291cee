/*
 * Turns durations into engine waits, with seconds passing through whole milliseconds on the way.
 */
#include "core/routines/YieldReturnCaching.h"

#include <algorithm>

namespace varnok::YieldReturnCaching {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

} // namespace

Wait WaitForMilliSeconds(uint32_t a_nMilliSecond) {
    return Seconds(static_cast<float>(a_nMilliSecond) / kMillisecondsPerSecond);
}

Wait WaitForSeconds(float a_fSeconds) {
    if (a_fSeconds < 0) {
        return NextFrame();
    }
    // 0.0025 seconds becomes 2 milliseconds, and 0 becomes 1, so this path does not ask for a wait
    // of zero length.
    return WaitForMilliSeconds(std::max(1u, static_cast<uint32_t>(a_fSeconds * kMillisecondsPerSecond)));
}

} // namespace varnok::YieldReturnCaching

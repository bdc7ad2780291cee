/*
 * Tells the time from the device or from a count of engine steps.
 */
#include "engine/Clock.h"

#include <cmath>

#include "engine/Time.h"

namespace varnok {

DateTime SystemClock::UtcNow() const {
    return DateTime::UtcNow();
}

double SystemClock::Elapsed() const {
    // The steady clock ignores changes to the device's date.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

DateTime VirtualClock::UtcNow() const {
    return start.AddSeconds(Elapsed());
}

double VirtualClock::Elapsed() const {
    return static_cast<double>(steps) / kStepsPerSecond;
}

void VirtualClock::Skip(double seconds) {
    // Rounds to whole steps: at 60 a second, 0.51 s is 30.6 and adds 31.
    steps += std::llround(seconds * kStepsPerSecond);
}

} // namespace varnok

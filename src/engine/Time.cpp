/*
 * Converts seconds to whole steps and forwards questions about time to the engine instance.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Engine.h"

namespace varnok {

double ToSteps(float seconds) {
    constexpr double kTolerance = 1e-3;
    // 0.1f times 60 is about 6.00000009, which would round up to 7; less the tolerance it gives 6.
    // Zero and negative durations give 1.
    return std::max(1.0, std::ceil(static_cast<double>(seconds) * kStepsPerSecond - kTolerance));
}

namespace Time {

float DeltaTime() {
    return kStepSeconds * TimeScale();
}

float TimeScale() {
    return Engine::Instance().TimeScale();
}

void SetTimeScale(float scale) {
    Engine::Instance().SetTimeScale(scale);
}

int64_t FrameCount() {
    return Engine::Instance().FrameCount();
}

double RealtimeSinceStartup() {
    return Engine::Instance().GetClock().Elapsed();
}

DateTime UtcNow() {
    return Engine::Instance().GetClock().UtcNow();
}

} // namespace Time
} // namespace varnok

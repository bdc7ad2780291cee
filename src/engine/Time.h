#pragma once

#include "base/DateTime.h"

namespace varnok {

constexpr int kStepsPerSecond = 60;
constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// A duration as whole steps: rounded up, so that 0.1 s is six of them despite single precision, and at least one.
double ToSteps(float seconds);

/// The running engine's clocks.
namespace Time {

/// Game time passed in this frame: one step, times the time scale.
float DeltaTime();

/// 1 runs game time and 0 stops it.
float TimeScale();
void SetTimeScale(float scale);

int64_t FrameCount();

/// Seconds on a clock that never stops or jumps. It also counts the time in which no steps were made.
double RealtimeSinceStartup();

/// The device's own date, which may be wrong.
DateTime UtcNow();

} // namespace Time
} // namespace varnok

/*
 * Turns durations into waits counted in steps, and lets a handle stop its routine by setting a
 * flag that the runner reads before it next resumes the routine.
 */
#include "engine/Routine.h"

#include "engine/RoutineRunner.h"
#include "engine/Time.h"

namespace varnok {

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::ScaledTicks, ToSteps(seconds)};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTicks, ToSteps(seconds)};
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) {
        routine->ended = true;
    }
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->ended;
}

} // namespace varnok

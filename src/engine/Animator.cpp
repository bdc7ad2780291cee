#include "engine/Animator.h"

#include <algorithm>

#include "engine/Time.h"

namespace varnok {
namespace {

/// Keeps rounding from putting off, by a frame, an event that falls exactly on a step.
constexpr double kTolerance = 1e-6;

} // namespace

void Animator::SetState(const AnimationClip& clip) {
    if (!finished && std::exchange(state, &clip) != &clip && !acting) {
        Begin(state);
    }
}

void Animator::Trigger(const AnimationClip& clip) {
    if (!finished && !(acting && HasEventsToFire())) {
        acting = true;
        Begin(&clip);
    }
}

void Animator::SetFinalState(const AnimationClip& clip) {
    if (!std::exchange(finished, true)) {
        acting = false;
        state = &clip;
        Begin(state);
    }
}

void Animator::OnAnimate() {
    const double step = Time::DeltaTime();
    if (step <= 0 || speed <= 0) {
        return;
    }
    double seconds = step + std::exchange(heldSeconds, 0);
    while (now.clip && speed > 0 && IsActiveInHierarchy()) {
        if (!HasEventsToFire()) {
            if (!AdvanceTo(now.clip->length, seconds) || !PassEnd()) {
                return;
            }
            continue;
        }
        const AnimationClip::Event& event = now.clip->events[nextEvent];
        if (!AdvanceTo(event.time, seconds)) {
            return;
        }
        ++nextEvent;
        if (onEvent) {
            onEvent(event.name);
        }
        if (event.name == yieldingEvent) {
            heldSeconds = std::min(seconds, step);
            return;
        }
    }
}

void Animator::Begin(const AnimationClip* clip) {
    left = std::exchange(now, {clip, 0});
    nextEvent = 0;
    timeSinceChange = 0;
    heldSeconds = 0;
}

/// Spends `seconds` on the way to that time of the clip. False when they run out first.
bool Animator::AdvanceTo(double time, double& seconds) {
    const double needed = (time - now.time) / speed;
    const bool arrives = needed <= seconds + kTolerance;
    const double reached = arrives ? time : now.time + seconds * speed;
    timeSinceChange += reached - now.time;
    now.time = reached;
    seconds = std::max(seconds - needed, 0.0);
    return arrives;
}

/// False when the clip holds its last pose.
bool Animator::PassEnd() {
    if (std::exchange(acting, false)) {
        Begin(state);
        return true;
    }
    if (!now.clip->loop || now.clip->length <= 0) {
        return false;
    }
    now.time = 0;
    nextEvent = 0;
    return true;
}

} // namespace varnok

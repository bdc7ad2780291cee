/*
 * Moves every active tween on by one step per Step call, turning elapsed steps into an eased
 * progress for its callbacks. A tween ends by completing, which releases its followers to run, or
 * by Kill, which takes the followers with it. Ending only sets a flag; Step erases flagged tweens
 * after its walk, so callbacks can add or kill tweens during it.
 */
#include "engine/TweenRunner.h"

#include <cmath>

#include "engine/Guarded.h"
#include "engine/Time.h"

namespace varnok {

void RunningTween::Advance() {
    const float steps = realTime ? 1 : Time::TimeScale();
    elapsed += steps;
    if (steps == 0 || elapsed <= 0) {
        return;
    }
    if (loops != Tween::kForever && elapsed >= length * loops) {
        Complete();
        return;
    }
    // With a length of 10 and 13 steps elapsed, loop is 1 and progress 0.3; under Yoyo that odd
    // loop runs backwards and shows 0.7.
    const auto loop = static_cast<int64_t>(elapsed / length);
    const auto progress = static_cast<float>(std::fmod(elapsed, length) / length);
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    Show(Eased(ease, backwards ? 1 - progress : progress));
}

void RunningTween::Show(float progress) {
    if (begin) {
        // Emptied before it is called, so it runs once at most.
        std::exchange(begin, nullptr)();
    }
    apply(progress);
    if (onUpdate) {
        onUpdate();
    }
}

void RunningTween::Complete() {
    ended = true;
    // A Yoyo of 2 loops goes out and back, so it must finish on 0.
    const bool endsAtStart = loopType == LoopType::Yoyo && loops % 2 == 0;
    Show(endsAtStart ? 0 : 1);
    for (const auto& follower : std::exchange(followers, {})) {
        follower->heldBack = false;
        follower->waitingSinceFrame = Time::FrameCount();
    }
    if (onComplete) {
        onComplete();
    }
}

void RunningTween::Kill() {
    ended = true;
    for (const auto& follower : std::exchange(followers, {})) {
        follower->Kill();
    }
}

Tween TweenRunner::Add(RunningTween tween) {
    tween.waitingSinceFrame = Time::FrameCount();
    return Tween(tweens.emplace_back(std::make_shared<RunningTween>(std::move(tween))));
}

void TweenRunner::KillAll() {
    for (const auto& tween : tweens) {
        tween->Kill();
    }
}

void TweenRunner::KillByTarget(const void* target) {
    for (const auto& tween : tweens) {
        if (target && tween->target == target) {
            tween->Kill();
        }
    }
}

void TweenRunner::Step() {
    const int64_t frame = Time::FrameCount();
    for (size_t index = 0; index < tweens.size(); ++index) { // The list grows while it is walked.
        // The reference is to the shared object, not the vector's slot, so it survives a
        // reallocation when a callback adds a tween.
        RunningTween& tween = *tweens[index];
        if (!tween.IsActive()) {
            tween.Kill();
        } else if (!tween.heldBack && tween.waitingSinceFrame < frame) {
            Guarded([&] { tween.Advance(); });
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->ended; });
}

} // namespace varnok

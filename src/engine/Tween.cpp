/*
 * Holds the easing curves, the handle that shapes a running tween, and the functions that make
 * tweens. Those functions all go through Custom, which hands the owner's token, the target and the
 * length in steps to the engine's tween runner. The handle holds a weak reference, so each call on
 * it first checks, through With, that the tween is still active.
 */
#include "engine/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/TweenRunner.h"

namespace varnok {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: at 0.5 it gives about -0.088, while 0 and 1 map to themselves.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three bounces, each a parabola that is half as wide as the one before.
float OutBounce(float t) {
    constexpr float kSpan = 2.75f;
    const float x = t * kSpan;
    float centre = 0;
    float halfWidth = 1;
    // Steps to the parabola that contains x; they meet at 1, 2 and 2.5, and the last ends at 2.75.
    // For t = 0.6, x is 1.65, the centre 1.5 and the half width 0.5, which gives 0.7725. The
    // second test keeps the loop from going past the last one.
    while (x > centre + halfWidth && centre + halfWidth < kSpan) {
        centre += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + (x - centre) * (x - centre);
}

} // namespace

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::InOutQuad:
        return t < rest ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::InOutSine:
        return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        // InBack run backwards, so it overshoots 1 and settles back.
        return 1 - InBack(rest);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

template <class Change>
Tween Tween::With(Change change) const {
    // The lock keeps the tween alive while the change runs.
    if (const auto tween = running.lock(); tween && tween->IsActive()) {
        change(*tween);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](RunningTween& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    // A delay is elapsed time below zero: one second gives -60. This overwrites the steps already
    // counted.
    return With([&](RunningTween& tween) { tween.elapsed = seconds > 0 ? -ToSteps(seconds) : 0; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([&](RunningTween& tween) {
        tween.loops = loops;
        tween.loopType = type;
    });
}

Tween Tween::SetRealTime() const {
    return With([](RunningTween& tween) { tween.realTime = true; });
}

Tween Tween::OnUpdate(Action onUpdate) const {
    return With([&](RunningTween& tween) { tween.onUpdate = std::move(onUpdate); });
}

Tween Tween::OnComplete(Action onComplete) const {
    return With([&](RunningTween& tween) { tween.onComplete = std::move(onComplete); });
}

Tween Tween::Then(Tween next) const {
    With([&](RunningTween& tween) {
        // If this tween has already ended, none of this happens and `next` is not held back.
        // Returning `next` makes a.Then(b).Then(c) run in sequence.
        if (const auto follower = next.running.lock()) {
            follower->heldBack = true;
            tween.followers.push_back(follower);
        }
    });
    return next;
}

void Tween::Kill() const {
    With([](RunningTween& tween) { tween.Kill(); });
}

void Tween::Complete() const {
    With([](RunningTween& tween) { tween.Complete(); });
}

bool Tween::IsActive() const {
    const auto tween = running.lock();
    return tween && tween->IsActive();
}

namespace tween {

Tween Custom(const Lifetime& owner, const void* target, float seconds, Action begin, std::function<void(float)> apply) {
    return Engine::Instance().Tweens().Add({
        .owner = owner.Watch(),
        .target = target,
        .begin = std::move(begin),
        .apply = std::move(apply),
        .length = ToSteps(seconds),
    });
}

Tween Value(const Lifetime& owner, float from, float to, float seconds, std::function<void(float)> set) {
    const auto apply = [=, set = std::move(set)](float progress) { set(detail::Towards(to)(from, progress)); };
    // With the owner as target, killing by that target ends this tween too.
    return Custom(owner, &owner, seconds, {}, apply);
}

Tween Count(const Lifetime& owner, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> set) {
    // Curves that leave the range from 0 to 1 are cut off here, so a count never passes either
    // end. Fractions are dropped: from 0 to 10, progress 0.37 gives 3.
    const auto apply = [=, set = std::move(set)](float progress) {
        // Subtracting as integers could overflow when the ends are far apart.
        const long double distance = static_cast<long double>(to) - from;
        set(progress >= 1 ? to : static_cast<int64_t>(from + distance * std::max(progress, 0.0f)));
    };
    return Custom(owner, &owner, seconds, {}, apply);
}

Tween Delay(const Lifetime& owner, float seconds) {
    return Custom(owner, &owner, seconds, {}, [](float) {});
}

void KillAll() {
    Engine::Instance().Tweens().KillAll();
}

void KillByTarget(const void* target) {
    Engine::Instance().Tweens().KillByTarget(target);
}

float detail::WholeStepsSeconds(float seconds) {
    // 0.07 s is 4.2 steps, so it lasts five, about 0.083 s.
    return static_cast<float>(ToSteps(seconds)) * kStepSeconds;
}

Vec2 detail::ShakeOffset(Vec2 strength, int oscillations, float progress) {
    // Each oscillation is half a sine wave, so the sides alternate: with five, the offset is 0.9
    // of the strength at progress 0.1 and -0.7 at 0.3. The fading factor makes it exactly zero at
    // 1, where the sine may be slightly off.
    return strength * (std::sin(progress * oscillations * kPi) * (1 - progress));
}

} // namespace tween
} // namespace varnok

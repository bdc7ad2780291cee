#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Geometry.h"
#include "engine/Lifetime.h"

namespace varnok {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutBounce };

/// Maps progress from 0 to 1 onto the curve.
float Eased(Ease ease, float progress);

enum class LoopType { Restart, Yoyo };

struct RunningTween;

/// Refers to a change over time. Made by the functions in `tween`, and shaped before its first step in the next frame:
///
///     tween::Fade(*this, band, 0.3f, 0.1f).SetDelay(1).OnComplete([this] { Destroy(); });
///
/// A tween runs on game time, ends with its owner, and lands exactly on its end value. An ended one ignores every call.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> running) : running(std::move(running)) {}

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Each way of a yoyo counts as one loop.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// It then also runs at time scale 0.
    Tween SetRealTime() const;
    Tween OnUpdate(Action onUpdate) const;
    Tween OnComplete(Action onComplete) const;

    /// Holds `next` back until this one completes, and gives `next`. Killing a tween kills those that wait for it.
    Tween Then(Tween next) const;

    /// Leaves the value where it is, without completing.
    void Kill() const;
    /// Jumps to the end value and completes now.
    void Complete() const;
    bool IsActive() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<RunningTween> running;
};

namespace tween {

/// Gives the eased progress to `apply`. `begin` runs once before that, when any delay is over.
Tween Custom(const Lifetime& owner, const void* target, float seconds, Action begin, std::function<void(float)> apply);

Tween Value(const Lifetime& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Count(const Lifetime& owner, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> set);

/// Changes nothing: a pause in a chain, or a delayed call that, unlike a routine, goes on while its owner is hidden.
Tween Delay(const Lifetime& owner, float seconds);

void KillAll();
void KillByTarget(const void* target);

// A target below is an interface node, such as a Picture, or an object of the world, such as a WorldSprite.
namespace detail {

template <class Target>
constexpr bool kIsObject = std::is_base_of_v<Lifetime, Target>;

template <class Target>
const void* IdentityOf(const Target& target) {
    if constexpr (kIsObject<Target>) {
        return static_cast<const Lifetime*>(&target);
    } else {
        return target.Identity();
    }
}

/// Something like a pointer to the target, which tests false once that is gone.
template <class Target>
auto Hold(Target& target) {
    if constexpr (kIsObject<Target>) {
        return Weak<Target>(target);
    } else {
        return std::make_shared<Target>(target);
    }
}

/// Reads a value when the tween begins, and writes `shape(that value, progress)` at every step.
template <class Target, class Get, class Set, class Shape>
Tween Drive(const Lifetime& owner, Target& target, Get get, Set set, float seconds, Shape shape) {
    const auto held = Hold(target);
    const auto start = std::make_shared<std::invoke_result_t<Get, Target&>>();
    const auto begin = [=] {
        if (held) {
            *start = std::invoke(get, *held);
        }
    };
    const auto apply = [=](float progress) {
        if (held) {
            std::invoke(set, *held, shape(*start, progress));
        }
    };
    return Custom(owner, IdentityOf(target), seconds, begin, apply);
}

template <class T>
auto Towards(T to) {
    return [to](T from, float progress) { return progress == 1 ? to : from + (to - from) * progress; };
}

Vec2 ShakeOffset(Vec2 strength, int oscillations, float progress);
/// How long a tween of these seconds really lasts.
float WholeStepsSeconds(float seconds);

} // namespace detail

template <class Target>
Tween Move(const Lifetime& owner, Target& target, Vec2 to, float seconds) {
    return detail::Drive(owner, target, &Target::Position, &Target::SetPosition, seconds, detail::Towards(to));
}

template <class Target>
Tween Scale(const Lifetime& owner, Target& target, Vec2 to, float seconds) {
    return detail::Drive(owner, target, &Target::Scale, &Target::SetScale, seconds, detail::Towards(to));
}

template <class Target>
Tween Rotate(const Lifetime& owner, Target& target, float toDegrees, float seconds) {
    return detail::Drive(owner, target, &Target::Rotation, &Target::SetRotation, seconds, detail::Towards(toDegrees));
}

template <class Target>
Tween Fade(const Lifetime& owner, Target& target, float toAlpha, float seconds) {
    return detail::Drive(owner, target, &Target::Alpha, &Target::SetAlpha, seconds, detail::Towards(toAlpha));
}

template <class Target>
Tween Fill(const Lifetime& owner, Target& target, float toFill, float seconds) {
    return detail::Drive(owner, target, &Target::Fill, &Target::SetFill, seconds, detail::Towards(toFill));
}

/// Swings it to and fro by `strength`, fading out, and leaves it where it began.
template <class Target>
Tween Shake(const Lifetime& owner, Target& target, Vec2 strength, int oscillations, float seconds) {
    // A tween lasts whole steps, and a shake seen only at them may fall on its rests every time (five swings in the
    // five steps of 0.07 s). The swings follow the seconds instead, and the last step finds them over.
    const float stretch = seconds > 0 ? detail::WholeStepsSeconds(seconds) / seconds : 1.0f;
    const auto shape = [=](Vec2 rest, float progress) {
        return rest + detail::ShakeOffset(strength, oscillations, std::min(progress * stretch, 1.0f));
    };
    return detail::Drive(owner, target, &Target::Position, &Target::SetPosition, seconds, shape).SetEase(Ease::Linear);
}

/// Kills every tween of that node or object.
template <class Target>
void Kill(const Target& target) {
    KillByTarget(detail::IdentityOf(target));
}

} // namespace tween
} // namespace varnok

#pragma once

#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace varnok {

/// A tween's state. Times are in steps.
struct RunningTween {
    Lifetime::Token owner;
    const void* target = nullptr;
    Action begin;
    std::function<void(float)> apply;
    Action onUpdate;
    Action onComplete;
    std::vector<std::shared_ptr<RunningTween>> followers;
    double length = 1;
    double elapsed = 0; ///< Negative during the delay.
    int64_t waitingSinceFrame = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool heldBack = false;
    bool ended = false;

    bool IsActive() const { return !ended && !owner.expired(); }
    void Advance();
    void Complete();
    void Kill();

private:
    void Show(float progress);
};

/// Steps the tweens, in the order they were made.
class TweenRunner {
public:
    Tween Add(RunningTween tween);
    void KillAll();
    void KillByTarget(const void* target);
    void Step();

private:
    std::vector<std::shared_ptr<RunningTween>> tweens;
};

} // namespace varnok

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace varnok {

/// The timing of one motion. What moves is up to whoever draws it.
struct AnimationClip {
    struct Event {
        double time;
        std::string name;
    };

    double length = 1;
    bool loop = false;
    std::vector<Event> events; ///< In time order. Those at 0 and at `length` fire too.
};

/// Runs clips on game time and fires their events, after the frame hooks. It is the clock of every fight, so it does
/// the same with and without a screen. A clip must outlive the animator that plays it.
class Animator : public Object {
public:
    /// A place in a clip.
    struct Moment {
        const AnimationClip* clip = nullptr;
        double time = 0;
    };

    /// The lasting motion, such as standing or running. The present state restarts nothing, and an action plays on.
    void SetState(const AnimationClip& clip);

    /// Plays an action once, and goes back to the state. Ignored while the last action has events still to fire.
    void Trigger(const AnimationClip& clip);
    bool IsActing() const { return acting; }

    /// A state that cuts any action and that nothing replaces: death.
    void SetFinalState(const AnimationClip& clip);

    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    /// At any speed, the frame hooks run once between this event and the next. The time held back is made up after.
    void YieldAfter(std::string eventName) { yieldingEvent = std::move(eventName); }

    Moment Now() const { return now; }
    /// Where the previous clip was left, and the clip time since then: what a cross-fade needs.
    Moment Left() const { return left; }
    double TimeSinceChange() const { return timeSinceChange; }

    /// It may change the clip or the speed; the rest of the frame then runs with those.
    std::function<void(std::string_view name)> onEvent;

protected:
    void OnAnimate() override;

private:
    void Begin(const AnimationClip* clip);
    bool HasEventsToFire() const { return nextEvent < now.clip->events.size(); }
    bool AdvanceTo(double time, double& seconds);
    bool PassEnd();

    const AnimationClip* state = nullptr;
    Moment now;
    Moment left;
    size_t nextEvent = 0;
    double timeSinceChange = 0;
    double heldSeconds = 0;
    std::string yieldingEvent;
    float speed = 1;
    bool acting = false;
    bool finished = false;
};

} // namespace varnok

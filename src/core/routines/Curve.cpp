/*
 * Moves a node along a quadratic Bezier curve, one step a frame. Both public functions fill in a
 * Flight and hand it to Fly, which holds it by value while the routine lasts. The start and the
 * control point are worked out once, before the first step.
 */
#include "core/routines/Curve.h"

#include <cmath>
#include <numbers>

#include "engine/Time.h"

namespace varnok::Curve {
namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
constexpr float kFullTurn = 360;

struct Flight {
    Weak<WorldNode> node;
    Vec2 targetPos;
    float moveTime;
    float distance;
    float bowDegrees;
    bool turns;
    std::function<bool()> endsEarly;
    Action action;
};

Vec2 BezierCurve(float t, Vec2 p0, Vec2 p1) {
    return p0 * (1 - t) + p1 * t;
}

Vec2 BezierCurve(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

float GetAngle(Vec2 startPoint, Vec2 endPoint) {
    const Vec2 line = endPoint - startPoint;
    // atan2 gives -180 to 180 degrees; the added turn and the remainder bring that into one
    // positive turn, so a line straight down, -90, becomes 270.
    return std::fmod(kFullTurn + std::atan2(line.y, line.x) * kDegreesPerRadian, kFullTurn);
}

Vec2 GetPosition(float angle, float distance) {
    const float radians = angle / kDegreesPerRadian;
    return Vec2{std::cos(radians), std::sin(radians)} * distance;
}

Routine Fly(Flight flight) {
    const Vec2 startPos = flight.node->WorldPosition();
    // From (0, 0) to (4, 0) with 90 degrees and a distance of 2, the control point is (2, 2). The
    // curve itself rises half as far, to (2, 1).
    const Vec2 bow = GetPosition(GetAngle(startPos, flight.targetPos) + flight.bowDegrees, flight.distance);
    const Vec2 pathPos = (startPos + flight.targetPos) * 0.5f + bow;
    // `time` is the share of the flight done, not seconds. An early end leaves only the loop, so
    // the node still jumps to the target and the action runs.
    for (float time = 0; time <= 1 && !flight.endsEarly(); time += Time::DeltaTime() / flight.moveTime) {
        const Vec2 point = BezierCurve(time, startPos, pathPos, flight.targetPos);
        if (flight.turns) {
            const Vec2 motion = point - flight.node->WorldPosition();
            // With x before y the angle is measured from straight up: flying to the right gives
            // -90.
            flight.node->SetRotation(-std::atan2(motion.x, motion.y) * kDegreesPerRadian);
        }
        flight.node->SetWorldPosition(point);
        co_await NextFrame();
        // The node may go during the wait; the action is then dropped as well.
        if (!flight.node) {
            co_return;
        }
    }
    flight.node->SetWorldPosition(flight.targetPos);
    if (flight.action) {
        flight.action();
    }
}

} // namespace

Routine CurveRoutine(Weak<WorldNode> startTransform, Vec2 targetPos, float moveTime, float distance, Action action) {
    constexpr float kBowDegrees = 90;
    const auto never = [] { return false; };
    return Fly({startTransform, targetPos, moveTime, distance, kBowDegrees, true, never, std::move(action)});
}

Routine CurveRoutineNonAngles(Weak<Object> parentObject, Weak<WorldNode> startTransform, Vec2 targetPos, float moveTime,
                              float distance, Action action) {
    constexpr float kBowDegrees = 60;
    const auto switchedOff = [parentObject] { return !parentObject || !parentObject->IsActiveSelf(); };
    return Fly({startTransform, targetPos, moveTime, distance, kBowDegrees, false, switchedOff, std::move(action)});
}

} // namespace varnok::Curve

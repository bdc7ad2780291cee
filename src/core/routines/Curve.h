#pragma once

#include "engine/view/World.h"

/// Flights along a bow. `distance` is how far the bow's control point lies from the middle of the straight line.
/// Each ends exactly on `targetPos`, and then runs `action`.
namespace varnok::Curve {

/// Bows at a right angle to the line, and turns the node's top the way it flies.
Routine CurveRoutine(Weak<WorldNode> startTransform, Vec2 targetPos, float moveTime, float distance, Action action);

/// Bows at 60 degrees without turning. Ends early when `parentObject` is switched off.
Routine CurveRoutineNonAngles(Weak<Object> parentObject, Weak<WorldNode> startTransform, Vec2 targetPos, float moveTime,
                              float distance, Action action);

} // namespace varnok::Curve

#pragma once

#include "engine/view/World.h"

namespace varnok {

/// Shakes a camera that rests on the origin, if the player likes that. A request during a shake is dropped.
class CameraShake : public Object {
public:
    explicit CameraShake(Camera& camera) : camera(camera) {}

    void Shake_One() { Shake(1, 0.1f, 0.2f); }
    void Shake_Three() { Shake(3, 0.07f, 0.2f); }
    void RaidShake() { Shake(1, 0.2f, 1); }
    void RaidAttackShake() { Shake(3, 0.3f, 1); }

    /// Until it ends the camera is off its rest; at the end it is back on the origin.
    bool IsShaking() const { return isCameraShakeState; }

private:
    void Shake(int times, float secondsEach, float strength);

    Camera& camera;
    bool isCameraShakeState = false;
};

/// Keeps to the hero's place.
class CameraView : public WorldNode {
public:
    explicit CameraView(WorldNode& player) : player(player) {}

protected:
    void OnLateFrame() override;

private:
    Weak<WorldNode> player;
};

} // namespace varnok

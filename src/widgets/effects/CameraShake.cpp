/*
 * Jolts the camera on request, and separately moves a view to the hero's place late in each frame.
 */
#include "widgets/effects/CameraShake.h"

#include "core/CSoundManager.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/services/Preferences.h"

namespace varnok {

void CameraShake::Shake(int times, float secondsEach, float strength) {
    constexpr int kOscillations = 5;
    if (isCameraShakeState || Prefs().GetInt(CSoundManager::kVibrationKey) == 0) {
        return;
    }
    isCameraShakeState = true;
    // The time is for each loop, so three of 0.07 seconds last 0.21. The vertical strength is half
    // the horizontal.
    tween::Shake(*this, camera, {strength, strength / 2}, kOscillations, secondsEach)
        .SetLoops(times)
        .OnComplete([this] {
            isCameraShakeState = false;
            camera.SetPosition({});
        });
}

void CameraView::OnLateFrame() {
    if (player) {
        SetWorldPosition(player->WorldPosition());
    }
}

} // namespace varnok

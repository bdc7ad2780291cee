/*
 * Plays a short burst at each touch. OnCreated subscribes to the display's touches, and Play moves
 * the one shared particle there and restarts its tween.
 */
#include "widgets/UITouchEffect.h"

#include "engine/Engine.h"

namespace varnok {

void UITouchEffect::OnCreated() {
    KeepAcrossScenes();
    Engine::Instance().GetDisplay().touched.Add(*this, [this](Vec2 point) { Play(point); });
}

void UITouchEffect::Play(Vec2 point) {
    constexpr float kSeconds = 0.3f;
    constexpr float kSmallest = 0.3f;
    const auto draw = [this](float progress) {
        glint.SetScale(Vec2{1, 1} * std::lerp(1.0f, kSmallest, progress));
        ring.SetScale(Vec2{1, 1} * std::lerp(kSmallest, 1.0f, progress));
        // The fade starts slowly: at progress 0.5 the alpha is still 0.75.
        particle.SetAlpha(1 - progress * progress);
        particle.SetActive(progress < 1);
    };
    particle.SetPosition(point);
    draw(0);
    // Two running tweens would both write to the same nodes.
    sparkle.Kill();
    sparkle = tween::Value(*this, 0, 1, kSeconds, draw).SetRealTime();
}

} // namespace varnok

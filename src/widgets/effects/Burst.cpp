#include "widgets/effects/Burst.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/Tween.h"

namespace varnok {
namespace {

float HolderSeenScale(const WorldNode& node) {
    for (const Object* above = node.Parent(); above; above = above->Parent()) {
        if (const auto* placed = dynamic_cast<const WorldNode*>(above)) {
            return placed->SeenScale();
        }
    }
    return 1;
}

} // namespace

void Burst::Play(std::string_view sprite, const BurstMotion& motion, Vec2 place, float angle) {
    const auto show = [=, this](float progress) {
        const float eased = Eased(Ease::OutCubic, progress);
        SetScale(motion.fromScale + (motion.toScale - motion.fromScale) * eased);
        SetRotation(angle + motion.turn * eased);
        SetPosition(place + motion.drift * eased);
        SetAlpha(progress <= motion.fadesFrom ? 1 : (1 - progress) / (1 - motion.fadesFrom));
    };
    SetSprite(sprite);
    SetActive(true);
    show(0);
    // A raid's slashes are seen smaller than a stage's, and drawn from a raster of their own size rather than one with
    // four times the pixels; one seen larger keeps a stage's. The size is that of what holds it, since its own scale
    // plays the motion and may start from nothing.
    SetSoft(IsSoft(), std::min(HolderSeenScale(*this), 1.0f));
    tween::Value(*this, 0, 1, motion.seconds, show).SetEase(Ease::Linear).OnComplete([this] { SetActive(false); });
}

bool BurstPool::Play(std::string_view sprite, const BurstMotion& motion, Vec2 place, float angle) {
    Burst* burst = Take();
    if (burst) {
        burst->Play(sprite, motion, place, angle);
    }
    return burst != nullptr;
}

void AttackEffect::SetAttackEffect(bool isCritical, bool isUpgradeCritical, float animSpeed) {
    constexpr Vec2 kPlace{1.25f, 2.5f};
    constexpr float kSeconds = 0.45f;
    constexpr float kShortestSeconds = 0.12f;
    constexpr float kSlowSpeed = 0.8f;
    constexpr float kSweep = 40;
    constexpr float kLead = 25;

    const float speed = animSpeed < 1 ? kSlowSpeed : animSpeed;
    const float way = isRising ? 1 : -1;
    const BurstMotion motion{.seconds = std::max(kSeconds / speed, kShortestSeconds),
                             .fromScale = {0.85f, 0.85f},
                             .toScale = {1.05f, 1.05f},
                             .turn = way * kSweep};
    const int level = isUpgradeCritical ? 2 : isCritical ? 1 : 0;
    Play(Format("Effect/Slash_{0}_{1}", attribute, level), motion, kPlace, -way * kLead);
}

void SwingEffects::SetAttackEffect(bool isSecond, std::string_view attribute, bool isCritical, bool isUpgradeCritical,
                                   float animSpeed) {
    if (AttackEffect* slash = (isSecond ? attack2Effects : attack1Effects).Take()) {
        slash->attribute = attribute;
        slash->isRising = isSecond;
        slash->SetAttackEffect(isCritical, isUpgradeCritical, animSpeed);
    }
}

} // namespace varnok

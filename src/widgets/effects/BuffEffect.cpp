/*
 * Runs a buff's aura as a flame and a ring that spring up together, after which the flame keeps
 * pulsing. One clock, restarted whenever a buff is set, drives the rise, the pulse and the moment
 * the ring changes sides.
 */
#include "widgets/effects/BuffEffect.h"

#include <numbers>

#include "engine/Time.h"
#include "engine/Tween.h"
#include "widgets/effects/DrawOrder.h"

namespace varnok {
namespace {

constexpr std::array<std::string_view, 5> kColors = {"Red", "Blue", "Green", "Purple", "Pet"};
constexpr float kRiseSeconds = 0.3f;
constexpr float kRadiansPerSecond = 4 * std::numbers::pi_v<float>;
constexpr float kSwell = 0.03f;
constexpr float kMeanAlpha = 0.55f;
constexpr float kFlicker = 0.12f;

} // namespace

BuffEffect::BuffEffect() {
    SetSortingOrder(DrawOrder::kBehindFighters);
    SetActive(false);
    flame.SetSoft(true);
}

void BuffEffect::SetBuffEffect(int /*buffId*/, std::string_view buffColor) {
    if (std::ranges::find(kColors, buffColor) != kColors.end()) {
        flame.SetSprite("Effect/Aura_" + std::string(buffColor));
        ring.SetSprite("Effect/AuraRing_" + std::string(buffColor));
    }
    // The ring's order counts from its parent's: 2000 - (-15000) = 17000 lifts it to the effects,
    // before the fighter.
    ring.SetSortingOrder(DrawOrder::kEffects - DrawOrder::kBehindFighters);
    age = 0;
    SetActive(true);
}

void BuffEffect::OnFrame() {
    age += Time::DeltaTime();
    if (age >= kRiseSeconds) {
        ChangeSortingOrder();
    }
}

void BuffEffect::OnDraw() {
    // The clamp holds the scale at 1 once the rise is over.
    const float risen = Eased(Ease::OutBack, std::min(age / kRiseSeconds, 1.0f));
    const float pulse = std::sin(age * kRadiansPerSecond);
    // Width and height swell in opposition: at pulse 1 the risen flame is 0.97 wide and 1.03 high.
    flame.SetScale({1 - kSwell * pulse, risen * (1 + kSwell * pulse)});
    flame.SetAlpha(kMeanAlpha + kFlicker * pulse);
    ring.SetScale({risen, risen});
}

} // namespace varnok

/*
 * Keeps a soft streak behind the fighters, hidden until a leap shows it, and picks its sprite and
 * scale by the id of the tier's row.
 */
#include "widgets/figures/JumpTrail.h"

#include <array>

#include "core/CSoundManager.h"
#include "widgets/effects/DrawOrder.h"

namespace varnok {
namespace {

constexpr Vec2 kTrailPlace{0.15f, 2.9f};
constexpr std::array kTrailScaleByTier = {0.3f, 0.5f, 0.7f, 0.9f, 1.0f, 1.1f, 1.1f};

} // namespace

JumpTrail::JumpTrail() {
    SetSoft(true);
    SetPosition(kTrailPlace);
    SetSortingOrder(DrawOrder::kBehindFighters);
    InitJumpEffect();
}

void JumpTrail::SetTier(const FlyMoveTable* flyMoveTable) {
    const size_t tier = flyMoveTable ? flyMoveTable->flyMoveTableId : 0;
    // With seven scales, id 6 is the highest; an id beyond the list gets the plain sprite and
    // keeps its scale.
    const bool isHighest = tier + 1 == kTrailScaleByTier.size();
    SetSprite(isHighest ? "Effect/JumpTrailGold" : "Effect/JumpTrail");
    if (tier < kTrailScaleByTier.size()) {
        SetScale({kTrailScaleByTier[tier], kTrailScaleByTier[tier]});
    }
}

void JumpTrail::SetJumpEffect() {
    PlaySound(eSound::Stage_Flymove_Walk);
    SetActive(true);
}

} // namespace varnok

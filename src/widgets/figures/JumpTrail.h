#pragma once

#include "data/rows/BattleTables.h"
#include "engine/view/World.h"

namespace varnok {

/// The streak behind a hero's leap: as wide as his run's tier, gold at the last tier. His jump clips show and hide it.
class JumpTrail : public WorldSprite {
public:
    JumpTrail();

    /// No tier leaves the size as it was.
    void SetTier(const FlyMoveTable* flyMoveTable);
    /// A leap's footfall: the trail shows, with its sound.
    void SetJumpEffect();
    void InitJumpEffect() { SetActive(false); }
};

} // namespace varnok

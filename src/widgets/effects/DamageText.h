#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/view/World.h"
#include "rules/combat/HitFormulas.h"
#include "widgets/effects/Pool.h"

namespace varnok {

/// One floating number, with the name of its blow above it, and an arrow after it that tells how the elements matched.
class DamageNumber : public WorldText {
public:
    DamageNumber();

    void SetArrow(eAttributeFightState fightState);
    /// Its name and its arrow are painted for the size that they settle at, as seen at `seenScale`.
    void ExpectParts(float seenScale);

    WorldText& prefix;

protected:
    void OnDraw() override;

private:
    WorldText& arrow;
};

/// The numbers that pop up over one fighter. While all of them show, a further one is left out.
class DamageText : public WorldNode {
public:
    static constexpr int kPoolSize = 8;

    /// How widely the numbers fan out: to the right, or to the left when it is negative.
    explicit DamageText(float spread = 1);

    /// `parentObject` is the fighter: a pet's number ends its flight when that is hidden.
    void SetDamageText(Object& parentObject, int64_t attackPower, bool isCritical, eAttackObjectType attackObjectType,
                       eAttributeFightState attributeFightState = eAttributeFightState::Draw,
                       bool isUpgradeCritical = false, std::string_view weaponType = {});

    /// Keeps the numbers from popping up on a bar at `bar` above where they start, such as the foe's health: the first
    /// place is raised over the bar if it need not start above `highest`, and a place that would still meet it is
    /// taken below it, with those after it, down to `lowest`.
    void KeepOff(float bar, float lowest, float highest);

    Pool<DamageNumber> damageTexts{*this, kPoolSize};

protected:
    void OnDisabled() override;

private:
    float spread;
    size_t shownCount = 0;
    std::vector<Vec2> lanes;
};

} // namespace varnok

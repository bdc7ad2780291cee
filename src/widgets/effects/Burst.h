#pragma once

#include <string_view>

#include "engine/view/World.h"
#include "widgets/effects/DrawOrder.h"
#include "widgets/effects/Pool.h"

namespace varnok {

/// How a short effect grows, turns, drifts and fades.
struct BurstMotion {
    float seconds = 0;
    Vec2 fromScale{1, 1};
    Vec2 toScale{1, 1};
    float turn = 0; ///< Degrees.
    Vec2 drift{};
    float fadesFrom = 0.5f; ///< A share of its time; 1 for never.
};

/// One picture that plays a motion and hides itself.
class Burst : public WorldSprite {
public:
    /// Only one among the words is drawn crisply.
    explicit Burst(int order = DrawOrder::kEffects) {
        SetSortingOrder(order);
        SetSoft(order != DrawOrder::kWords);
    }

    void Play(std::string_view sprite, const BurstMotion& motion, Vec2 place, float angle = 0);
};

/// The bursts of one kind that can show at the same time.
class BurstPool : public Pool<Burst> {
public:
    using Pool::Pool;

    /// False when none was free.
    bool Play(std::string_view sprite, const BurstMotion& motion, Vec2 place, float angle = 0);
};

/// One slash of the hero's.
class AttackEffect : public Burst {
public:
    void SetAttackEffect(bool isCritical, bool isUpgradeCritical, float animSpeed);

    // Set before it is played.
    std::string attribute = "None";
    bool isRising = false;
};

/// A hero's slashes: a few for each of his two swings. While all of a swing's show, its next is left out.
class SwingEffects {
public:
    static constexpr int kPoolSize = 2;

    explicit SwingEffects(Object& parent) : attack1Effects(parent, kPoolSize), attack2Effects(parent, kPoolSize) {}

    /// `isSecond`: the rising swing.
    void SetAttackEffect(bool isSecond, std::string_view attribute, bool isCritical, bool isUpgradeCritical,
                         float animSpeed);

    Pool<AttackEffect> attack1Effects;
    Pool<AttackEffect> attack2Effects;
};

} // namespace varnok

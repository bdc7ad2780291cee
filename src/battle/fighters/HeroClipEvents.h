#pragma once

#include <functional>
#include <string_view>

namespace varnok {

class JumpTrail;

/// What the events of a hero's clips reach, in a stage and in the raid alike.
struct HeroClipEvents {
    bool& isAttackAnimationEnd;
    JumpTrail& jumpEffect;
    std::function<void()> attack;
    std::function<void()> changeAttackType;
};

/// An event that the clips do not send is ignored.
void OnHeroClipEvent(std::string_view name, const HeroClipEvents& hero);

} // namespace varnok

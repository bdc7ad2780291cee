/*
 * Sorts a hero's clip events by name and hands each to the flag, callback or trail he supplied.
 */
#include "battle/fighters/HeroClipEvents.h"

#include "widgets/figures/JumpTrail.h"

namespace varnok {

void OnHeroClipEvent(std::string_view name, const HeroClipEvents& hero) {
    if (name == "StartAttackAnimation") {
        // The struct is const, but its reference members still write through to the hero's own
        // flag.
        hero.isAttackAnimationEnd = false;
    } else if (name == "Attack") {
        hero.attack();
    } else if (name == "EndAttackAnimation") {
        hero.isAttackAnimationEnd = true;
    } else if (name == "ChangeAttackType") {
        hero.changeAttackType();
    } else if (name == "SetJumpEffect") {
        hero.jumpEffect.SetJumpEffect();
    } else if (name == "InitJumpEffect") {
        hero.jumpEffect.InitJumpEffect();
    }
}

} // namespace varnok

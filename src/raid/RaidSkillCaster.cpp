/*
 * Answers whether a member's fight is over, through his own or the boss's death.
 */
#include "raid/RaidSkillCaster.h"

namespace varnok {

bool RaidSkillCaster::IsLastAttackOnPlayerMonsterDead() const {
    return manager.member(position).isDead() || manager.IsBossDead();
}

} // namespace varnok

#pragma once

#include <string_view>

#include "rules/combat/StatModifiers.h"
#include "rules/stats/CharacterStatus.h"

namespace varnok {

/// What the skill bar asks of the battle, and hands to it.
class ISkillCaster {
public:
    virtual const CharacterStatus& GetCasterStatus() const = 0;
    virtual int64_t GetCurrentMp() const = 0;
    virtual bool IsLastAttackOnPlayerMonsterDead() const = 0;

    /// The mana of the present jump-run is already paid.
    virtual bool IsJumpRunStarted() const = 0;

    /// Starts a force of `count` blows, each `rate` times the attack, and spends its mana.
    virtual void EnableActiveSkill(float rate, int count, int64_t consumeMp, std::string_view attribute,
                                   std::string_view forceName) = 0;

    /// Switches the buff on, spending its mana, or off.
    virtual void EnableBuffActiveSkill(eBuffStatusType buffStatusType, int buffId, std::string_view buffColor,
                                       float rate, int64_t consumeMp, bool isPlus) = 0;

protected:
    ~ISkillCaster() = default;
};

} // namespace varnok

#pragma once

#include <string_view>

namespace varnok {

struct UserData;

/// The hero's stats for one battle. They are taken at its start, and then only its buffs and debuffs change them.
struct CharacterStatus {
    /// What the player has now, in a weapon style. All zero for kNotEquipped: an empty place of a raid party.
    static CharacterStatus Calculate(const UserData& user, std::string_view weaponType);

    void SetShallowCopy(const CharacterStatus& copyStatus) { *this = copyStatus; }
    bool operator==(const CharacterStatus&) const = default;

    float attack = 0;
    float rewardBuffAddAttack = 0; ///< Takes the place of `attack` while the reward buff runs.
    float defense = 0;
    float hp = 0;
    float mp = 0;
    float attackSpeed = 0;
    float moveSpeed = 0;

    // Percents.
    float criticalRate = 0;
    float criticalDamage = 0;
    float upgradeCriticalRate = 0;
    float upgradeCriticalDamage = 0; ///< On top of `criticalDamage`.

    // Fractions taken off cool times.
    float allCoolDown = 0;
    float weaponForceCoolDown = 0;
    float attribute_RockCoolDown = 0;
    float attribute_PaperCoolDown = 0;
    float attribute_ScissorsCoolDown = 0;

    float forceSkillAddAttack = 0; ///< Multiplies a force skill's rate; 1 without a bonus.
    float reflectionRate = 0;      ///< Multiplies the damage taken.
    float hpAbsorptionRate = 0;    ///< Health per hit.
    float mpAbsorptionRate = 0;

    // Multipliers of the rewards.
    float goldRate = 0;
    float trainingPointRate = 0;
};

} // namespace varnok

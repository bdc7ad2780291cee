#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "widgets/figures/PetBase.h"

namespace varnok {

enum class eRedBirdBuffType { None = -1, TwoMultyAttack, CriticalRateUp, CriticalDamageUp, Max };

/// What each of the bird's buffs gives, in percent.
struct RedBirdBuffValue {
    float twoMultyAttackValue = 100;
    float criticalRateUp = 20;
    float criticalDamageUp = 300;
};

/// The bird's skills at the player's level, the same in the battle and the raid: how long her buffs last, and the
/// chances, in percent, that she gives all three at once and that she readies a force.
struct RedBirdSkills {
    static RedBirdSkills Of(const PetSkillTypes& skills) {
        return {skills.liPetSkillValues[0], skills.liPetSkillValues[1], skills.liPetSkillValues[2]};
    }

    float buffDuration = 0;
    float allBuffChance = 0;
    float skillResetChance = 0;
};

/// One of the bird's buffs: its icon on the buff strip, and her line when she casts it alone.
struct RedBirdBuff {
    eRedBirdBuffType type;
    std::string_view icon;
    std::string_view line;
};

inline constexpr std::array<RedBirdBuff, 3> kRedBirdBuffs = {{
    {eRedBirdBuffType::TwoMultyAttack, "BuffName_Title_1000", "Pet2_Skill1_Attack_Up_Script"},
    {eRedBirdBuffType::CriticalRateUp, "BuffName_Title_4000", "Pet2_Skill1_Critical_Chance_Up_Script"},
    {eRedBirdBuffType::CriticalDamageUp, "BuffName_Title_5000", "Pet2_Skill1_Critical_Damage_Up_Script"},
}};
/// Her lines for all three at once and for a readied force.
inline constexpr std::string_view kRedBirdAllBuffLine = "Pet2_Skill2_Script";
inline constexpr std::string_view kRedBirdResetLine = "Pet2_Skill3_Script";
/// Her first buff comes this long after the start of a fight.
inline constexpr float kRedBirdFirstBuffAfter = 1;

/// The bird, who grants the hero a random buff whenever her cool time is up. A new buff replaces the last.
class Pet_RedBird : public PetBase {
public:
    using BuffAction = std::function<void(eRedBirdBuffType, const RedBirdBuffValue&, bool isPlus)>;

    Pet_RedBird();

    void SetEvent(BuffAction switchBuff, std::function<void()> resetSkill);
    void SetRedBird(bool starts);
    void DoUpdate(float deltaTime);

private:
    void GrantBuff();
    void SwitchOn(eRedBirdBuffType type);
    void SwitchOff();
    Routine AsyncSkill(float duration);

    BuffAction actSkill1;
    std::function<void()> actPlayerSkillReset;
    const RedBirdBuffValue redBirdBuffValue{};
    std::vector<eRedBirdBuffType> runningBuffs;
    RoutineHandle buffTimer;
    RedBirdSkills skills;
};

} // namespace varnok

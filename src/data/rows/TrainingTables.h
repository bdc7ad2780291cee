#pragma once

#include <cstdint>
#include <string>

namespace varnok {

/// One level of a force.
struct ForceStatTable {
    int forceNameId = 0;
    int forceGrade = 0;
    std::string forceAttribute;
    std::string forceType;
    std::string weaponType;
    int unLockLevel = 0;
    int damagePerTraning = 0;
    int maxTraningCount = 0;
    int traningPoint_Value = 0; ///< Per step.
    float upgradeTime = 0;      ///< Seconds to the next level.
    int upgradeWeaponPoint_Value = 0;
    std::string upgradePriceType;
    int64_t upgradePriceValue = 0;
    std::string passiveSkill_Id;
    int passiveSkill_Value = 0;
    std::string passiveSkill_Desc;
    std::string activeSkill_Id;
    float activeSkill_Rate = 0; ///< Percent.
    float activeSkill_Value = 0;
    int activeSkill_CoolTime = 0;
    int64_t activeSkill_ConsumeMp = 0;
    std::string activeSkill_Desc;
    std::string activeSkillConcept_Desc;
    int sortingIndex = 0;
};

/// The name of a force.
struct ForceNameTable {
    int forceName_TableId = 0;
    std::string forceName_TitleId;
};

/// One level of a buff.
struct BuffStatTable {
    int buffNameId = 0;
    int unlockLevel = 0;
    int damagePerTraining = 0;
    int maxTraingCount = 0;
    int trainingPoint_Value = 0; ///< Per step.
    float upgradeTime = 0;       ///< Seconds to the next level.
    std::string upgradePriceType;
    int64_t upgradePriceValue = 0;
    std::string buffSkill_Id;
    int buffSkill_Percent = 0;
    int buffSkill_Rate = 0;
    int buffSkill_DurationTime = 0;
    int buffSkill_CoolTime = 0;
    int64_t buffSkill_ConsumeMp = 0;
    std::string buffBackgroundColor;
    std::string buffSkill_Desc;
};

/// The name of a buff, which is also the name of its sprite.
struct BuffNameTable {
    int buffName_TableId = 0;
    std::string buffName_TitleId;
};

/// A mind stat. Level L costs A L^3 - B L^2 + C L training points.
struct MindTable {
    int mindStatId = 0;
    std::string passiveSkill_Id;
    float increasePassiveValue = 0;
    int dataRound = 0;
    bool isPercent = false;
    int maxTraningCount = 0;
    float traing_Formula_A = 0;
    float traing_Formula_B = 0;
    float traing_Formula_C = 0;
    int unlockInfluenceMindId = 0; ///< The stat to train first; 0 for none.
    int unlockInfluenceMindLevel = 0;
    std::string mindName_TitleId;
    std::string mindName_Desc;
};

/// A player level: the experience that fills it and the reward for reaching it.
struct LevelTable {
    int level_TableId = 0;
    int64_t exp = 0;
    std::string levelUpRewardType;
    int64_t levelUpRewardValue = 0;
};

/// A named weight of the battle score.
struct BattleScoreTable {
    std::string battleScoreRateId;
    double rateValue = 0;
};

} // namespace varnok

/*
 * Holds the two sets of constants that let the same training code serve forces and buffs, and the
 * two saves that depend on them. Callers go through a skill's kind, so they need no branch of
 * their own for sounds, missions, log events or record fields.
 */
#include "growth/training/SkillKind.h"

#include "data/CDataManager.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {

// Designated initializers must keep the order in which SkillKind declares its members. A member
// left out compiles but is zeroed, which for `save` or `videoCooldownEnd` means a null member
// pointer.
const SkillKind SkillKind::kForce = {
    .type = eSkillType::ForceActiveSkill,
    .save = &UserData::SetForceStatData,
    .logCategory = eLogCategory::ForceCenter,
    .closeEvent = eLogCategory::ForceCenterClose,
    .upgradeEvent = eLogCategory::ForceLevelUpgrade,
    .gemFinishEvent = eLogCategory::ForceImmediateComplete,
    .stepMission = "Force_Training_Force",
    .upgradeMission = "Force_Training_Force_Up",
    .stepSound = eSound::Main_Force_Training,
    .upgradeSound = eSound::Main_Force_Increase_Training,
    .videoCooldownEnd = &RewardAdsData::forceRewardEndTime,
    .videoCutConst = "Reward_Value_Force_Upgrade_Time",
    .videoCooldownConst = "Reward_Value_Force_Upgrade_Time_Cooldown",
    .videoAnalyticsName = "Force_Upgrade_Skip",
};

const SkillKind SkillKind::kBuff = {
    .type = eSkillType::BuffActiveSkill,
    .save = &UserData::SetBuffStatData,
    .logCategory = eLogCategory::BuffCenter,
    .closeEvent = eLogCategory::BuffCenterClose,
    .upgradeEvent = eLogCategory::BuffLevelUpgrade,
    .gemFinishEvent = eLogCategory::BuffImmediateComplete,
    .stepMission = "Buff_Training_Buff",
    .upgradeMission = "Buff_Training_Buff_Up",
    .stepSound = eSound::Main_Buff_Training,
    .upgradeSound = eSound::Main_Buff_Increase_Training,
    .videoCooldownEnd = &RewardAdsData::buffRewardEndTime,
    .videoCutConst = "Reward_Value_Buff_Upgrade_Time",
    .videoCooldownConst = "Reward_Value_Buff_Upgrade_Time_Cooldown",
    .videoAnalyticsName = "Buff_Upgrade_Skip",
};

// Calls through the member pointer, so the kind decides whether the force or the buff records are
// written.
void SkillKind::SaveRecords() const {
    (CDataManager::userData().*save)(true);
}

void SkillKind::SaveWallet(eLogCategory event, std::string_view description) const {
    // The category is fixed by the kind; only the event within it varies from call to call.
    CDataManager::userData().SetCoinData(true, LogCategory::Log(logCategory, event), description);
}

} // namespace varnok

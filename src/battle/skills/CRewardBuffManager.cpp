/*
 * Applies the battle's bonuses at setup, not at a press: a click on a button only plays a sound
 * and dismisses the guide.
 */
#include "battle/skills/CRewardBuffManager.h"

#include "battle/overlay/BattleHints.h"
#include "core/CSoundManager.h"
#include "data/CDataManager.h"

namespace varnok {

void InGameRewardBuff::SetInGameRewardBuff(const AddStatAction& addStat) const {
    SetInteractable(true);
    addStat(buffType, static_cast<float>(CDataManager::GetConst(valueName)));
}

void CRewardBuffManager::SetInGameRewardBuffs(const AddStatAction& addStat) {
    for (const InGameRewardBuff& buff : inGameRewardBuffs) {
        buff.SetInGameRewardBuff(addStat);
        buff.OnClick([this] { OnClickBuff(); });
    }
    isActivingAttackPerBuff = true;
    // The guide shows only while its hint is due; OnClickBuff dismisses it under the same key.
    rewardBuffGuide.SetActive(IsBattleHintDue(PreferenceKey::kRewardBuffGuide));
}

void CRewardBuffManager::OnClickBuff() {
    PlaySound(eSound::Common_Normal_Touch);
    DismissBattleHint(PreferenceKey::kRewardBuffGuide, rewardBuffGuide);
}

} // namespace varnok

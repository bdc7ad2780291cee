/*
 * Casts the equipped buff from its button and times its effect. A press passes
 * IsCheckImpossibleSkill, then plays the sound, puts up the icon, starts the cool time and runs
 * AsyncSkill, which switches the effect on and later off through the caster. SetBuffActiveSkill
 * must come first, since it binds the caster, the icon strip, the table row and the click.
 */
#include "battle/skills/BuffActiveSKillViewer.h"

#include "battle/skills/SkillRules.h"
#include "core/CSoundManager.h"
#include "data/CDataManager.h"
#include "state/BattleSelection.h"

namespace varnok {
namespace {

void PlayBuffSound(std::string_view buffColor) {
    constexpr auto kSounds = std::to_array<std::pair<std::string_view, eSound>>({
        {"Red", eSound::Stage_Buff_Red},
        {"Blue", eSound::Stage_Buff_Blue},
        {"Green", eSound::Stage_Buff_Green},
        {"Purple", eSound::Stage_Buff_Purple},
    });
    // A colour that is not in the list plays nothing.
    for (const auto& [color, sound] : kSounds) {
        if (color == buffColor) {
            PlaySound(sound);
        }
    }
}

} // namespace

void BuffActiveSKillViewer::SetBuffActiveSkill(const BuffStatData* buffStatData, ISkillCaster& battle,
                                               CDynamicBuffManager& buffIcons) {
    caster = &battle;
    dynamicBuffManager = &buffIcons;
    // Null marks an empty slot, which IsCheckImpossibleSkill refuses before it reads the row.
    buffStatTable = nullptr;
    if (!buffStatData) {
        ShowEmptySlot();
        return;
    }

    // Levels count from 1: a buff of level 3 reads entry 2 of its list.
    buffStatTable = &CDataManager::dicBuffStatTable.At(buffStatData->buffNameId).at(buffStatData->buffLevel - 1);
    buffNameTitleId = CDataManager::dicBuffNameTable.At(buffStatData->buffNameId).buffName_TitleId;
    coolTime = GetBuffCoolTime(*buffStatTable, battle.GetCasterStatus());
    isPossibleSkill = true;
    ShowSkill(buffNameTitleId, CDataManager::GetStrTableLocale(buffNameTitleId));
    skillButton.OnClick([this] { OnClickBuffActiveSkill(); });
}

bool BuffActiveSKillViewer::IsCheckImpossibleSkill() {
    if (!buffStatTable) {
        return true;
    }
    // By hand the battle's permission is renewed at each check; in auto battle the last value
    // stands until SetPossibleSkillState changes it.
    if (!BattleSelection::Instance().isAutoBattleState) {
        isPossibleSkill = true;
    }
    // The cool time is not looked at yet, so actLackOfMp can run during it.
    if (caster->GetCurrentMp() < buffStatTable->buffSkill_ConsumeMp) {
        isPossibleSkill = false;
        RunIfSet(actLackOfMp);
    }
    return !isPossibleSkill || !isResetSkillCoolTime();
}

void BuffActiveSKillViewer::OnClickBuffActiveSkill() {
    if (IsCheckImpossibleSkill()) {
        return;
    }
    PlayBuffSound(buffStatTable->buffBackgroundColor);
    // A recast may come while the last effect is still on. Its timer is stopped and its effect
    // switched off first, or the old timer would end the new effect early.
    if (effectTimer.IsRunning()) {
        effectTimer.Stop();
        SwitchEffect(false);
    }
    const auto duration = static_cast<float>(buffStatTable->buffSkill_DurationTime);
    dynamicBuffManager->SetDynamicBuff(eDynamicBuffType::ActiveBuff, buffNameTitleId, duration);
    StartCountdown(coolTime);
    effectTimer = Start(AsyncSkill());
}

Routine BuffActiveSKillViewer::AsyncSkill() {
    const auto duration = static_cast<float>(buffStatTable->buffSkill_DurationTime);
    SwitchEffect(true);
    for (int tick = GetSkillTicks(duration); tick > 0; --tick) {
        co_await Seconds(kSkillTickSeconds);
    }
    SwitchEffect(false);
}

void BuffActiveSKillViewer::SwitchEffect(bool isOn) const {
    const BuffStatTable& buff = *buffStatTable;
    // Only switching on passes the mana cost; switching off passes 0.
    caster->EnableBuffActiveSkill(GetBuffStatusTypeStringToEnum(buff.buffSkill_Id), buff.buffNameId,
                                  buff.buffBackgroundColor, static_cast<float>(buff.buffSkill_Rate),
                                  isOn ? buff.buffSkill_ConsumeMp : 0, isOn);
}

} // namespace varnok

/*
 * Works out the numbers behind the skill bar: which force or buff is equipped, how long it cools
 * down, how hard it hits, and how a wait is counted and shown. The functions keep no state of
 * their own; they read the user data, the tables or the status handed to them.
 */
#include "battle/skills/SkillRules.h"

#include <cmath>

#include "base/Format.h"
#include "base/Numeric.h"
#include "data/CDataManager.h"
#include "rules/define/Formulas.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// The result is cut to tenths, not rounded: 7 seconds with a reduction of 0.12 make 61.6 ticks,
// cut to 61, so 6.1 seconds.
float ReduceCoolTime(int seconds, float reduction) {
    constexpr float kTicksPerSecond = 10;
    const int ticks = CutToInt(static_cast<float>(seconds) * (1 - reduction) * kTicksPerSecond);
    return static_cast<float>(ticks) * kSkillTickSeconds;
}

// An attribute other than these three gets no reduction at all, not even the common part.
float GetForceReduction(std::string_view attribute, const CharacterStatus& status) {
    const float common = status.allCoolDown + status.weaponForceCoolDown;
    if (attribute == "Rock") {
        return common + status.attribute_RockCoolDown;
    }
    if (attribute == "Paper") {
        return common + status.attribute_PaperCoolDown;
    }
    return attribute == "Scissors" ? common + status.attribute_ScissorsCoolDown : 0;
}

} // namespace

const ForceStatData* FindEquippedForce(int equipNumber, std::string_view weaponType) {
    for (const ForceStatData* force : CDataManager::userData().liEquipForceStatDatas) {
        // The weapon style is read from the first level's row. A force the table does not know is
        // passed over.
        const auto* levels = CDataManager::dicForceStatTable.Find(force->forceNameId);
        if (force->equipNumber == equipNumber && levels && levels->front().weaponType == weaponType) {
            return force;
        }
    }
    return nullptr;
}

// The first equipped buff that the table knows wins. The pointer leads into the user data, so it
// lasts only as long as that entry.
const BuffStatData* FindEquippedBuff() {
    for (const auto& [buffNameId, buff] : CDataManager::userData().dicBuffStatDatas) {
        if (buff.isEquipment && CDataManager::dicBuffStatTable.Contains(buffNameId)) {
            return &buff;
        }
    }
    return nullptr;
}

float GetForceCoolTime(const ForceStatTable& force, const CharacterStatus& status) {
    return ReduceCoolTime(force.activeSkill_CoolTime, GetForceReduction(force.forceAttribute, status));
}

float GetBuffCoolTime(const BuffStatTable& buff, const CharacterStatus& status) {
    constexpr float kMostReduction = 0.15f;
    // Reductions of 0.1 and 0.1 count as 0.15, not 0.2: a buff of 15 seconds then makes 127.5
    // ticks and waits 12.7 seconds.
    const float reduction = std::min(status.allCoolDown + status.weaponForceCoolDown, kMostReduction);
    return ReduceCoolTime(buff.buffSkill_CoolTime, reduction);
}

float GetForceRate(const ForceStatTable& force, const CharacterStatus& status) {
    return PercentShare(force.activeSkill_Rate * status.forceSkillAddAttack);
}

eBuffStatusType GetBuffStatusTypeStringToEnum(std::string_view buffSkillId) {
    using enum eBuffStatusType;
    using Entry = std::pair<std::string_view, eBuffStatusType>;
    constexpr auto kBuffs = std::to_array<Entry>({
        {"Attack_Up_Per_Buff", Attack_Up_Mul},
        {"Defense_Up_Per_Buff", Defense_Up_Per},
        {"Attack_Speed_Val_Buff", Attack_Speed_Val},
        {"Critical_Chance_Val_Buff", CriticalRate_Up_Val},
        {"Critical_Damage_Val_Buff", CriticalDamage_Up_Val},
        {"Enemy_Attack_Reflection_Buff", Enemy_Attack_Reflection},
        {"Enemy_HP_Absorption_Buff", Enemy_Hp_Absorption_Rate},
        {"Enemy_MP_Absorption_Buff", Enemy_Mp_Absorption_Rate},
    });
    const auto found = std::ranges::find(kBuffs, buffSkillId, &Entry::first);
    return found == kBuffs.end() ? None : found->second;
}

int GetSkillTicks(float seconds) {
    // In single precision 12.7 / 0.1 may come out a sliver under 127; rounding gives 127 where a
    // plain cast would give 126.
    return static_cast<int>(std::lround(seconds / kSkillTickSeconds));
}

std::string GetCoolTimeString(float remainTime) {
    // 12.7 shows as "12", 0.4 as "0.4".
    return remainTime >= 1 ? std::to_string(CutToInt(remainTime)) : Format("{0:0.0}", remainTime);
}

} // namespace varnok

#include "raid/fight/Pet_RedBird_Raid.h"

#include <array>

#include "base/RandomSource.h"
#include "engine/Time.h"
#include "state/records/CollectibleRecords.h"

namespace varnok {
namespace {

struct BirdBuff {
    eRedBirdBuffType type;
    std::string_view icon;
    std::string_view line;
};

constexpr std::array<BirdBuff, 3> kBuffs = {{
    {eRedBirdBuffType::TwoMultyAttack, "BuffName_Title_1000", "Pet2_Skill1_Attack_Up_Script"},
    {eRedBirdBuffType::CriticalRateUp, "BuffName_Title_4000", "Pet2_Skill1_Critical_Chance_Up_Script"},
    {eRedBirdBuffType::CriticalDamageUp, "BuffName_Title_5000", "Pet2_Skill1_Critical_Damage_Up_Script"},
}};

constexpr std::string_view kAllBuffLine = "Pet2_Skill2_Script";
constexpr std::string_view kResetLine = "Pet2_Skill3_Script";
constexpr float kFirstCastAfter = 1;

} // namespace

Pet_RedBird_Raid::Pet_RedBird_Raid() : PetBase(PetData::KeyPetToto, ePetType::Buff) {
    figure.shadow.SetActive(false);
}

void Pet_RedBird_Raid::SetEvent(BuffAction buff, ResetAction reset, IconAction icon) {
    actSkill1 = std::move(buff);
    actPlayerSkillReset = std::move(reset);
    actBuffIcon = std::move(icon);
}

void Pet_RedBird_Raid::SetRedBird(bool starts, const std::vector<int>& enablePlayerOrders) {
    const PetSkillTypes& skills = Skills();
    buffDuration = skills.liPetSkillValues[0];
    allBuffChance = skills.liPetSkillValues[1];
    skillResetChance = skills.liPetSkillValues[2];
    cooldown = skills.liPetSkillCooldowns[0];
    timeCheck = cooldown - kFirstCastAfter;
    liEnablePlayerOrders = enablePlayerOrders;
    const size_t places = liEnablePlayerOrders.size();
    prevStartDuration.assign(places, 0);
    isAllBuff_PrevBuffState.assign(places, false);
    prevBuffType.assign(places, eRedBirdBuffType::None);
    buffTimers.assign(places, {});
    isStart = starts;
}

void Pet_RedBird_Raid::DoUpdate(float deltaTime) {
    if (!isStart) {
        return;
    }
    timeCheck += deltaTime;
    if (timeCheck < cooldown) {
        return;
    }
    Action();
    timeCheck = 0;
    for (size_t k = 0; k < liEnablePlayerOrders.size(); ++k) {
        CastOn(k);
    }
}

void Pet_RedBird_Raid::CastOn(size_t k) {
    const int p = liEnablePlayerOrders[k];
    const bool resetsSkill = RollSkill(skillResetChance);
    if (resetsSkill) {
        actPlayerSkillReset(p);
        petWordManager.SetPetWord(kResetLine);
    }
    const bool isAllBuff = RollSkill(allBuffChance);
    const BirdBuff& drawn = kBuffs[RandomSource::Shared().Range(0, static_cast<int>(eRedBirdBuffType::Max))];

    // A cast on a place whose last buffs still run takes those back first, so that nothing is given twice.
    if (buffTimers[k].IsRunning()) {
        buffTimers[k].Stop();
        SwitchBuffs(k, prevBuffType[k], isAllBuff_PrevBuffState[k], false);
    }
    SwitchBuffs(k, drawn.type, isAllBuff, true);
    for (const BirdBuff& buff : kBuffs) {
        if (isAllBuff || buff.type == drawn.type) {
            actBuffIcon(p, buff.icon, buffDuration);
        }
    }
    if (!resetsSkill) {
        petWordManager.SetPetWord(isAllBuff ? kAllBuffLine : drawn.line);
    }
    prevBuffType[k] = drawn.type;
    prevStartDuration[k] = buffDuration;
    isAllBuff_PrevBuffState[k] = isAllBuff;
    buffTimers[k] = Start(EndBuffAsync(k));
}

void Pet_RedBird_Raid::SwitchBuffs(size_t k, eRedBirdBuffType single, bool isAllBuff, bool isPlus) {
    for (const BirdBuff& buff : kBuffs) {
        if (isAllBuff || buff.type == single) {
            actSkill1(liEnablePlayerOrders[k], buff.type, redBirdBuffValue, isPlus);
        }
    }
}

Routine Pet_RedBird_Raid::EndBuffAsync(size_t k) {
    while (prevStartDuration[k] > 0) {
        co_await NextFrame();
        prevStartDuration[k] -= Time::DeltaTime();
    }
    SwitchBuffs(k, prevBuffType[k], isAllBuff_PrevBuffState[k], false);
}

} // namespace varnok

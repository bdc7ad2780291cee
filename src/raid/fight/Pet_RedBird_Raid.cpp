/*
 * Casts random buffs on the party's occupied places whenever the bird's cooldown ends, and takes
 * them back when their time is up. Each cast may also reset a skill, and gives either one drawn
 * buff or all of them. What was given is remembered per place, so that the timer, or an earlier
 * recast, can undo exactly that. All effects reach the raid through the three callbacks, which
 * must be set before the first cast.
 */
#include "raid/fight/Pet_RedBird_Raid.h"

#include "base/RandomSource.h"
#include "engine/Time.h"
#include "state/records/CollectibleRecords.h"

namespace varnok {

Pet_RedBird_Raid::Pet_RedBird_Raid() : PetBase(PetData::KeyPetToto, ePetType::Buff) {
    figure.shadow.SetActive(false);
}

void Pet_RedBird_Raid::SetEvent(BuffAction buff, ResetAction reset, IconAction icon) {
    actSkill1 = std::move(buff);
    actPlayerSkillReset = std::move(reset);
    actBuffIcon = std::move(icon);
}

// Sizes the per-place lists together; they share one index, which DoUpdate runs through.
void Pet_RedBird_Raid::SetRedBird(bool starts, const std::vector<int>& enablePlayerOrders) {
    skills = RedBirdSkills::Of(SetUpCooldown(starts, kRedBirdFirstBuffAfter));
    liEnablePlayerOrders = enablePlayerOrders;
    const size_t places = liEnablePlayerOrders.size();
    prevStartDuration.assign(places, 0);
    isAllBuff_PrevBuffState.assign(places, false);
    prevBuffType.assign(places, eRedBirdBuffType::None);
    buffTimers.assign(places, {});
}

void Pet_RedBird_Raid::DoUpdate(float deltaTime) {
    if (!IsCooledDown(deltaTime)) {
        return;
    }
    Action();
    for (size_t k = 0; k < liEnablePlayerOrders.size(); ++k) {
        CastOn(k);
    }
}

void Pet_RedBird_Raid::CastOn(size_t k) {
    // The index k counts occupied places and p is the position in the party: with places 0 and 2
    // filled, k = 1 means p = 2.
    const int p = liEnablePlayerOrders[k];
    const bool resetsSkill = RollSkill(skills.skillResetChance);
    if (resetsSkill) {
        actPlayerSkillReset(p);
        petWordManager.SetPetWord(kRedBirdResetLine);
    }
    const bool isAllBuff = RollSkill(skills.allBuffChance);
    const RedBirdBuff& drawn = kRedBirdBuffs[RandomSource::Shared().Range(0, static_cast<int>(eRedBirdBuffType::Max))];

    // A cast on a place whose last buffs still run takes those back first, so that nothing is given twice.
    if (buffTimers[k].IsRunning()) {
        buffTimers[k].Stop();
        // Uses the remembered type and all-buff flag, so it has to run before they are overwritten
        // below.
        SwitchBuffs(k, prevBuffType[k], isAllBuff_PrevBuffState[k], false);
    }
    SwitchBuffs(k, drawn.type, isAllBuff, true);
    for (const RedBirdBuff& buff : kRedBirdBuffs) {
        if (isAllBuff || buff.type == drawn.type) {
            actBuffIcon(p, buff.icon, skills.buffDuration);
        }
    }
    // A reset has already put up its own line, which the buff's line would otherwise replace.
    if (!resetsSkill) {
        petWordManager.SetPetWord(isAllBuff ? kRedBirdAllBuffLine : drawn.line);
    }
    // Stored before the timer starts, since the timer reads all three when it runs and when it
    // ends.
    prevBuffType[k] = drawn.type;
    prevStartDuration[k] = skills.buffDuration;
    isAllBuff_PrevBuffState[k] = isAllBuff;
    buffTimers[k] = Start(EndBuffAsync(k));
}

// Giving and taking back pass the same constant values and differ in isPlus alone.
void Pet_RedBird_Raid::SwitchBuffs(size_t k, eRedBirdBuffType single, bool isAllBuff, bool isPlus) {
    for (const RedBirdBuff& buff : kRedBirdBuffs) {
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

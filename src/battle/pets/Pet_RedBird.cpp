/*
 * Grants the hero timed buffs each time the cooldown runs out. DoUpdate waits for the cooldown and
 * calls GrantBuff, which ends the previous buffs, rolls for a skill reset and for all three buffs
 * at once, and starts AsyncSkill to end the new ones. The runningBuffs list records what is on, so
 * SwitchOff can undo exactly that. SetEvent must supply both actions before the first grant, since
 * an empty std::function throws when called.
 */
#include "battle/pets/Pet_RedBird.h"

#include "battle/CGameManager.h"
#include "battle/skills/CDynamicBuffManager.h"

namespace varnok {
namespace {

constexpr float kTimerStep = 0.1f;

} // namespace

Pet_RedBird::Pet_RedBird() : PetBase(PetData::KeyPetToto, ePetType::Buff) {
    figure.shadow.SetActive(false);
}

void Pet_RedBird::SetEvent(BuffAction switchBuff, std::function<void()> resetSkill) {
    actSkill1 = std::move(switchBuff);
    actPlayerSkillReset = std::move(resetSkill);
}

void Pet_RedBird::SetRedBird(bool starts) {
    skills = RedBirdSkills::Of(SetUpCooldown(starts, kRedBirdFirstBuffAfter));
}

void Pet_RedBird::DoUpdate(float deltaTime) {
    if (IsCooledDown(deltaTime)) {
        Action();
        GrantBuff();
    }
}

void Pet_RedBird::GrantBuff() {
    SwitchOff();
    const bool resetsSkill = RollSkill(skills.skillResetChance);
    if (resetsSkill) {
        actPlayerSkillReset();
    }
    const bool isAllBuff = RollSkill(skills.allBuffChance);
    // Max is 3, the table's size, so the table needs one entry for each real type.
    const RedBirdBuff& drawn = kRedBirdBuffs[RandomSource::Shared().Range(0, static_cast<int>(eRedBirdBuffType::Max))];
    for (const RedBirdBuff& buff : kRedBirdBuffs) {
        if (isAllBuff || buff.type == drawn.type) {
            SwitchOn(buff.type);
            CGameManager::Instance().dynamicBuffManager->SetDynamicBuff(eDynamicBuffType::PetBuff, buff.icon,
                                                                        skills.buffDuration, "RedBird");
        }
    }
    const std::string_view buffLine = isAllBuff ? kRedBirdAllBuffLine : drawn.line;
    petWordManager.SetPetWord(resetsSkill ? kRedBirdResetLine : buffLine);
    // Without this stop, the last grant's timer would switch the new buffs off early.
    buffTimer.Stop();
    buffTimer = Start(AsyncSkill(skills.buffDuration));
}

void Pet_RedBird::SwitchOn(eRedBirdBuffType type) {
    runningBuffs.push_back(type);
    actSkill1(type, redBirdBuffValue, true);
}

void Pet_RedBird::SwitchOff() {
    // The list is emptied before the calls, so a second SwitchOff does nothing.
    for (const eRedBirdBuffType type : std::exchange(runningBuffs, {})) {
        actSkill1(type, redBirdBuffValue, false);
    }
}

Routine Pet_RedBird::AsyncSkill(float duration) {
    // A duration of 0.25 takes three steps, 0.3 seconds in all.
    for (; duration > 0; duration -= kTimerStep) {
        co_await Seconds(kTimerStep);
    }
    SwitchOff();
}

} // namespace varnok

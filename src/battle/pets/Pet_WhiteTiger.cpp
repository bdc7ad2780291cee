/*
 * Times the tiger's blows and delivers them through the claw animation. DoUpdate rolls the chances
 * and starts the action when the cooldown is up; the blow itself waits for the animation's
 * SetAttackEffect event, which plays the claw and then calls actSkill with the flags of the latest
 * roll. SetEvent must have set actSkill by then.
 */
#include "battle/pets/Pet_WhiteTiger.h"

#include "state/records/CollectibleRecords.h"

namespace varnok {

Pet_WhiteTiger::Pet_WhiteTiger() : PetBase(PetData::KeyPetDusty, ePetType::Attack) {
    figure.animator.onEvent = [this](std::string_view name) {
        if (name == "SetAttackEffect") {
            SetAttackEffect();
        }
    };
}

void Pet_WhiteTiger::SetWhiteTiger(bool starts) {
    // He claws at the first contact.
    const PetSkillTypes& skills = SetUpCooldown(starts, 0);
    damagePercent = skills.liPetSkillValues[0];
    twoMultyChance = skills.liPetSkillValues[1];
    doubleAttackChance = skills.liPetSkillValues[2];
}

void Pet_WhiteTiger::DoUpdate(float deltaTime) {
    if (!isStart) {
        return;
    }
    // Time also builds up while he is not attacking, so a full cooldown lets him act in the first
    // frame of an attack.
    timeCheck += deltaTime;
    if (!isAttack) {
        isDoubleAttack = isTwoMultyAttack = false;
        return;
    }
    RollChances();
    if (timeCheck >= cooldown) {
        Action();
        timeCheck = 0;
    }
}

void Pet_WhiteTiger::RollChances() {
    isDoubleAttack = RollSkill(doubleAttackChance);
    isTwoMultyAttack = RollSkill(twoMultyChance);
}

void Pet_WhiteTiger::Run() {
    PetBase::Run();
    isAttack = false;
}

void Pet_WhiteTiger::SetAttackEffect() {
    constexpr Vec2 kClawPlace{1.6f, 1.2f};
    constexpr BurstMotion kClaw{.seconds = 0.5f, .fromScale = {0.5f, 0.5f}, .drift = {6.6f, 1}};
    if (petAttackEffects.Play("Effect/Claw", kClaw, kClawPlace)) {
        AnimatiornEndAttack();
    }
}

void Pet_WhiteTiger::AnimatiornEndAttack() {
    if (isDoubleAttack) {
        petWordManager.SetPetWord("Pet1_Skill3_Script");
    }
    // With both chances won, this passes 2.0 and 2; with neither, 1.0 and 1.
    actSkill(damagePercent, isTwoMultyAttack ? 2.0f : 1.0f, isDoubleAttack ? 2 : 1);
}

} // namespace varnok

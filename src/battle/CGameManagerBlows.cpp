/*
 * Carries out the blows and buffs of a battle. Blows from the hero, his pets and reflection strike
 * the current enemy and end in SettleBlow, which shows the remaining health and brings up the next
 * enemy after a kill. A blow from the enemy only hurts the hero, whose death CheckEndGame notices
 * later. Buffs go through AddCharacterStat into the two sets of stats from which later blows are
 * reckoned.
 */
#include "battle/CGameManager.h"
#include "battle/field/CStageManager.h"
#include "battle/overlay/Ui_Game.h"
#include "widgets/effects/AttributeResultBadge.h"

// The blows and the buffs of a battle. What they are worth is in rules/combat/.

namespace varnok {
namespace {

constexpr float kSecondStrikeAfter = 0.1f;

} // namespace

void CGameManager::ApplyAttackPlayerToMonster(std::string_view playerAttribute, CriticalRoll critical, bool isSkill,
                                              EnemyBase& attackedMonster, int activeSkillCount,
                                              std::string_view weaponType) {
    if (!attackedMonster.IsLive() || attackedMonster.isDead()) {
        // Only a target that is both dead and no longer live makes the hero turn to the current
        // enemy; in the other cases the blow is just dropped.
        if (!attackedMonster.IsLive() && attackedMonster.isDead()) {
            player->SetCurrentMonster(monster.Get());
        }
        return;
    }
    // Noted before the readiness test, so IsLastAttackOnPlayerMonsterDead knows the target even
    // when no blow lands.
    lastAttackOnPlayerMonster = attackedMonster;
    if (!IsMonsterReadyForBlow()) {
        return;
    }
    const eAttributeFightState fightState = Define::GetAttributeFight(playerAttribute, monster->monsterInfo.attribute);
    player->SetAttributeResult(AttributeResultBadge::GetResultSprite(fightState));
    // The healing is drawn from the hero's stats alone, so it does not depend on the damage dealt
    // below.
    player->AbsorbHp(GetHpAbsorption(characterStatus));
    const int64_t power = GetHeroHitPower(characterStatus, rewardBuffManager->isActivingAttackPerBuff, fightState,
                                          critical, RollDamageSpread());
    monster->Attacked(power, critical, isSkill, eAttackObjectType::Player, activeSkillCount, fightState, weaponType);
    SettleBlow();
}

void CGameManager::ApplyAttackPetToMonster(float damagePercent, float twoMultyAttack, int doubleAttack,
                                           EnemyBase& attackedMonster) {
    // The readiness test stands last because it can replace a dead current enemy; a blow at a dead
    // target must not set that off.
    if (!attackedMonster.IsLive() || attackedMonster.isDead() || !IsMonsterReadyForBlow()) {
        return;
    }
    const PetHit hit = RollPetHit(characterStatus, damagePercent, twoMultyAttack);
    StrikeWithPet(hit);
    // SettleBlow stands first so that it runs whatever doubleAttack is. Only the value 2 brings a
    // second strike, and not after a kill, so the next enemy is spared it.
    if (SettleBlow() || doubleAttack != 2) {
        return;
    }
    // The same roll is kept for both strikes, but StrikeWithPet reckons the power anew, so a buff
    // gained in that 0.1 second counts. The enemy is tested again because another blow may have
    // killed him meanwhile; the strike falls on whoever is current by then.
    After(kSecondStrikeAfter, [this, hit] {
        if (IsMonsterReadyForBlow()) {
            StrikeWithPet(hit);
            SettleBlow();
        }
    });
}

// The damage is passed on as it comes, with no critical roll, buff or element applied here.
void CGameManager::ApplyReflectionAttackPlayerToMonster(int64_t reflectionDamage) {
    if (monster && !monster->isDead()) {
        monster->Attacked(reflectionDamage, {}, false, eAttackObjectType::Player_Reflection);
        SettleBlow();
    }
}

void CGameManager::ApplyAttackMonsterToPlayer() {
    if (player && monster) {
        player->Attacked(GetEnemyHitPower(monster->monsterInfo.attackPower, RollEnemyDamageSpread()));
    }
}

// Needs a current enemy. Afterwards there may be none, so callers must not use monster again
// without a test.
void CGameManager::SetIsMonsterDead() {
    monster->Dead();
    monster = stageManager->GetCurrentEnemy();
}

bool CGameManager::IsLastAttackOnPlayerMonsterDead() const {
    return lastAttackOnPlayerMonster && lastAttackOnPlayerMonster->isDead();
}

void CGameManager::EnableActiveSkill(float rate, int count, int64_t consumeMp, std::string_view attribute,
                                     std::string_view forceName) {
    player->ChangeAttribute(false, rate, count, consumeMp, attribute, forceName);
}

void CGameManager::EnableBuffActiveSkill(eBuffStatusType buffStatusType, int buffId, std::string_view buffColor,
                                         float rate, int64_t consumeMp, bool isPlus) {
    // With None neither the effect, which carries the mp cost, nor the stats are touched.
    if (buffStatusType != eBuffStatusType::None) {
        player->SetBuffEffectAnimation(buffId, buffColor, consumeMp, isPlus);
        AddCharacterStat(buffStatusType, rate, isPlus);
    }
}

void CGameManager::EnablePetBuff(eBuffStatusType buffStatusType, float rate, bool isPlus) {
    player->SetPetBuffEffectAnimation(isPlus);
    AddCharacterStat(buffStatusType, rate, isPlus);
}

void CGameManager::AddCharacterStat(eBuffStatusType statusType, float value, bool isPlus) {
    // Both sets of stats are passed, since the pets' power is reckoned from their own copy.
    ApplyStatModifier(characterStatus, attackPetUseStatus, statusType, value, isPlus);
    if (statusType == eBuffStatusType::Move_Speed_Mul) {
        // The field learns only whether the buff is on, not how large it is.
        stageManager->SetMoveSpeedBuff(isPlus);
    }
}

void CGameManager::SetPlayerSkillReset() {
    skillManager->SetRandomSkillReset();
}

/// A current enemy who is found dead is seen off instead.
bool CGameManager::IsMonsterReadyForBlow() {
    if (monster && monster->isDead()) {
        SetIsMonsterDead();
        // The striker loses this blow; the next one meets the new enemy.
        return false;
    }
    return static_cast<bool>(monster);
}

void CGameManager::StrikeWithPet(const PetHit& hit) {
    const int64_t power = GetPetHitPower(attackPetUseStatus, rewardBuffManager->isActivingAttackPerBuff, hit);
    monster->Attacked(power, hit.critical, false, eAttackObjectType::Pet);
}

/// Shows what the current enemy has left. True when the blow killed him.
bool CGameManager::SettleBlow() {
    // Must come before SetIsMonsterDead, which swaps in the next enemy or none; the display would
    // then show the wrong health or read through an empty pointer.
    Ui_Game_TopViewer::actUpdateMonsterHp({.currentHp = monster->monsterInfo.currentHp,
                                           .remainHpLine = monster->GetRemainHpLine(),
                                           .fill = monster->GetMonsterHpFillAmount()});
    // Kept aside because monster may be someone else by the time this is returned.
    const bool isKilled = monster->isDead();
    if (isKilled) {
        SetIsMonsterDead();
    }
    return isKilled;
}

} // namespace varnok

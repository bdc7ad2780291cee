/*
 * Runs one raid fight between a party and a boss. InitGame builds the statuses, the members and
 * the boss, and SetStartBattle then sets them fighting and starts the clock. On each frame the end
 * of the fight is checked first, and the boss moves only if the fight goes on. Blows in both
 * directions pass through the Apply methods, which read the statuses in `party` and feed the
 * damage meters. The outcome is written once, and after that the frames do nothing.
 */
#include "raid/CRaidManager.h"

#include <algorithm>

#include "base/Numeric.h"
#include "base/RandomSource.h"
#include "data/CDataManager.h"
#include "engine/Time.h"
#include "raid/fight/EnemyBase_Raid.h"
#include "raid/fight/Player_Raid.h"
#include "rules/define/Formulas.h"
#include "rules/raid/RaidParty.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr float kPercentToRate = 0.01f;

/// Scales a blow, dropping the fraction, as every step of a blow does.
int64_t Scale(int64_t amount, float factor) {
    // An amount of 1001 with a factor of 0.8 gives 800, not 801.
    return CutToLong(factor * static_cast<float>(amount));
}

} // namespace

// Expects a fresh manager: it appends to liEnablePlayerOrders without clearing it and resets
// neither the clock nor the outcome.
void CRaidManager::InitGame(int raidStageId, const Members& members, EnemyBase_Raid& boss) {
    const UserData& user = CDataManager::userData();
    // Points into the shared table instead of copying the row, so that row must stay in place for
    // as long as the fight runs.
    raidStageTable = &CDataManager::dicRaidStageTable.At(raidStageId);
    players = members;
    enemy = boss;
    const std::vector<std::string>& order = user.raidCharacterOrderData.liRaidChracterOrder;
    for (int i = 0; i < kPositions; ++i) {
        // A saved order shorter than the party leaves the remaining positions empty: with two
        // entries, position 2 and those after it have no member.
        const std::string weaponType = i < static_cast<int>(order.size()) ? order[i] : kNotEquipped;
        liPlayerDamagePenaltyRates[i] = static_cast<float>(GetPositionDamageRate(i)) * kPercentToRate;
        // Set for empty positions too, so that every index holds a status and nothing is left over
        // from before.
        party.liCharacterStatuses[i] = SetCharacterStatus(user, weaponType, i);
        if (weaponType == kNotEquipped) {
            players[i]->SetActive(false);
            continue;
        }
        players[i]->SetPlayer(*this, party.liCharacterStatuses[i], weaponType, i);
        isPossibleBattlePlayer[i] = true;
        liEnablePlayerOrders.push_back(i);
    }
    // The two lists start equal and then part. With positions 0 and 1 filled both hold {0, 1};
    // when member 0 falls, this one becomes {1} and liEnablePlayerOrders stays as it is.
    liRandomAttackedPlayers = liEnablePlayerOrders;
    boss.SetEnemy(*this, user.raidData.currentEnemyHp);

    // The rewarded buffs run from the start. The attack buff acts through the status's own reward attack.
    isRewardAttackBuff = true;
    for (const int p : liEnablePlayerOrders) {
        party.AddCharacterStat(eBuffStatusType::Attack_Speed_Mul, p,
                               static_cast<float>(CDataManager::GetConst("Reward_Value_Attack_Speed_Up_Value")), true);
        party.AddCharacterStat(eBuffStatusType::Move_Speed_Mul, p,
                               static_cast<float>(CDataManager::GetConst("Reward_Value_Move_Speed_Up_Value")), true);
        // The resistance is the hero's current weapon style's, for every member.
        ApplyStageDebuff(user, party.liCharacterStatuses[p], eStageBattleType::RaidStage, raidStageId,
                         user.currentEquipmentTypeData.currentEquipmentType);
    }
}

CharacterStatus CRaidManager::SetCharacterStatus(const UserData& user, std::string_view weaponType, int position) {
    CharacterStatus status =
        weaponType == kNotEquipped ? CharacterStatus{} : CharacterStatus::Calculate(user, weaponType);
    // The pets' copy is stored here, before InitGame adds the reward buffs and the stage debuff to
    // the member's own status.
    party.liAttackPetUserStatuses.at(position) = status;
    return status;
}

// Needs InitGame first. Until isGameStart is set, DoUpdate checks for the end but does not move
// the boss.
void CRaidManager::SetStartBattle() {
    for (const int p : liRandomAttackedPlayers) {
        players[p]->SetAttack();
    }
    if (enemy) {
        enemy->SetBattle();
    }
    SetStartClearTime();
    isGameStart = true;
}

void CRaidManager::SetStartClearTime() {
    Start(ClearTimeAsync());
}

void CRaidManager::DoUpdate(float deltaTime) {
    // An outcome is final. Without this check the end would be judged again on every later frame.
    if (finalOutcome) {
        return;
    }
    CheckEndGame();
    if (isGameOver) {
        // The time is in whole seconds, as the clock counts them. A boss that no longer exists is
        // reported with 0 HP.
        finalOutcome = RaidOutcome{.isClear = isGameClear,
                                   .clearTotalSeconds = static_cast<float>(clearTime),
                                   .remainEnemyHp = enemy ? enemy->enemyInfo.currentHp : 0};
        return;
    }
    if (isGameStart && enemy) {
        enemy->DoUpdate(deltaTime);
    }
}

void CRaidManager::CheckEndGame() {
    bool isAllDead = true;
    for (int i = 0; i < kPositions; ++i) {
        // Skips empty positions and members already handled, so SetDead runs once for each fall.
        if (!isPossibleBattlePlayer[i]) {
            continue;
        }
        if (players[i]->isDead()) {
            players[i]->SetDead();
            isPossibleBattlePlayer[i] = false;
            // Takes the fallen member out of the draw for single-target blows and out of
            // SetIdleAll.
            std::erase(liRandomAttackedPlayers, i);
        } else {
            isAllDead = false;
        }
    }
    // A wipe in the frame the boss dies is a loss, and a dead boss beats the time limit.
    if (isAllDead) {
        // Also reached when no position was filled. Nobody is left standing, so there is no one to
        // set idle.
        isGameOver = true;
    } else if (enemy && enemy->isDead()) {
        enemy->SetDaad();
        isGameClear = true;
        isGameOver = true;
        SetIdleAll();
    } else if (clearTime >= raidStageTable->stageClearLimitTime) {
        // isGameClear is left alone, so running out of time is reported as a loss.
        isGameOver = true;
        SetIdleAll();
    }
}

// Runs after CheckEndGame has removed the fallen, so only members still standing are set idle.
void CRaidManager::SetIdleAll() {
    for (const int p : liRandomAttackedPlayers) {
        players[p]->SetIdle();
    }
}

Routine CRaidManager::ClearTimeAsync() {
    // Adds one after each full second. With a limit of 60, the step from 59 to 60 ends the loop,
    // and the next CheckEndGame sees the limit reached. A wait still open when the fight ends may
    // add one more second, but the outcome already holds its own copy.
    while (clearTime < raidStageTable->stageClearLimitTime && !isGameOver) {
        co_await Seconds(1);
        ++clearTime;
    }
}

// The blow's power comes from the member's current status, the attribute match-up, the critical
// roll and a random spread, and is then cut by the penalty of the member's position.
void CRaidManager::ApplyAttackPlayerToMonster(std::string_view playerAttribute, CriticalRoll critical, bool isSkill,
                                              int activeSkillCount, std::string_view weaponType, int playerIndex) {
    if (!enemy || enemy->isDead()) {
        return;
    }
    const CharacterStatus& status = party.liCharacterStatuses.at(playerIndex);
    Player_Raid& member = *players.at(playerIndex);
    const eAttributeFightState fight = Define::GetAttributeFight(playerAttribute, enemy->enemyInfo.attribute);
    member.SetAttributeResult(AttributeResultBadge::GetResultSprite(fight));
    member.AbsorbHp(GetHpAbsorption(status));
    const float spread = RollDamageSpread();
    const int64_t power = Scale(GetHeroHitPower(status, isRewardAttackBuff, fight, critical, spread),
                                liPlayerDamagePenaltyRates.at(playerIndex));
    if (member.isDead()) {
        return; // A fallen member's last swing does nothing.
    }
    enemy->Attacked(power, critical, isSkill, eAttackObjectType::Player, playerIndex, fight, weaponType);
    // Counts the power of the blow, not the HP the boss had left, so a finishing blow is counted
    // in full.
    meters.AddMemberDamage(playerIndex, static_cast<double>(power));
    (void)activeSkillCount;
}

void CRaidManager::OnFrame() {
    DoUpdate(Time::DeltaTime());
}

// Reflected damage arrives ready-made: no spread, critical, attribute or position penalty is
// applied, and it is not added to the meters here.
void CRaidManager::ApplyReflectionAttackPlayerToMonster(int64_t reflectionDamage, int playerIndex) {
    if (enemy && !enemy->isDead()) {
        enemy->Attacked(reflectionDamage, {}, false, eAttackObjectType::Player_Reflection, playerIndex,
                        eAttributeFightState::Draw, {});
    }
}

void CRaidManager::ApplyAttackPetToMonster(float damagePercent, float twoMultyAttack, int doubleAttack) {
    if (!enemy || enemy->isDead()) {
        return;
    }
    // The pets strike with the leader's chances on the copy taken at set-up.
    const PetHit hit = RollPetHit(party.liCharacterStatuses[0], damagePercent, twoMultyAttack);
    StrikeWithPet(hit);
    constexpr int kTwice = 2;
    // Only the value 2 brings a second strike. It reuses the same roll, so both strikes are
    // critical or neither is.
    if (doubleAttack == kTwice) {
        Start(SecondPetHitAsync(hit));
    }
}

void CRaidManager::StrikeWithPet(const PetHit& hit) {
    // Checked again here because the boss may die in the short wait before the second strike.
    if (!enemy || enemy->isDead()) {
        return;
    }
    const int64_t power = GetPetHitPower(party.liAttackPetUserStatuses[0], isRewardAttackBuff, hit);
    // Stands where a member's blow passes the member's index; a pet's blow passes this fixed value
    // whoever leads.
    constexpr int kPetLane = 2;
    enemy->Attacked(power, hit.critical, false, eAttackObjectType::Pet, kPetLane, eAttributeFightState::Draw, {});
    meters.AddPetDamage(static_cast<double>(power));
}

// Takes the hit by value because the coroutine goes on after the caller has returned; a reference
// to the caller's local would dangle.
Routine CRaidManager::SecondPetHitAsync(PetHit hit) {
    constexpr float kSecondHitAfter = 0.1f;
    co_await Seconds(kSecondHitAfter);
    StrikeWithPet(hit);
}

// The stage row holds the damage by kind of attack: entry 0 for Single, 1 for All, 2 for
// Persistent. A row that lacks the entry makes at() throw.
void CRaidManager::ApplyAttackMonsterToPlayer(eRaidEnemyState attackType) {
    const std::vector<int64_t>& values = raidStageTable->liDamageValues;
    switch (attackType) {
    case eRaidEnemyState::Single: {
        // Nobody is left to hit once the last member has fallen, and a draw from an empty list
        // would have no valid index.
        if (liRandomAttackedPlayers.empty()) {
            return;
        }
        const int target =
            liRandomAttackedPlayers[RandomSource::Shared().Range(0, static_cast<int>(liRandomAttackedPlayers.size()))];
        players[target]->Attacked(GetEnemyHitPower(values.at(0), RollEnemyDamageSpread()), attackType);
        return;
    }
    case eRaidEnemyState::All: {
        // Rolled once, outside the loop, so every standing member is dealt the same power.
        const int64_t power = GetEnemyHitPower(values.at(1), RollEnemyDamageSpread());
        for (int i = 0; i < kPositions; ++i) {
            if (isPossibleBattlePlayer[i]) {
                players[i]->Attacked(power, attackType);
            }
        }
        if (actShakeCamera) {
            actShakeCamera();
        }
        return;
    }
    case eRaidEnemyState::Persistent:
        for (int i = 0; i < kPositions; ++i) {
            if (isPossibleBattlePlayer[i]) {
                // Uses the table's value as it stands, without the spread of the other two
                // attacks.
                players[i]->Attacked(values.at(2), attackType);
            }
        }
        return;
    case eRaidEnemyState::Idle:
        return;
    }
}

bool CRaidManager::IsBossDead() const {
    // A missing boss counts as dead here, whereas CheckEndGame declares a clear only for a boss
    // that is present.
    return !enemy || enemy->isDead();
}

void CRaidManager::EnableActiveSkill(int playerIndex, float rate, int count, int64_t consumeMp,
                                     std::string_view attribute, std::string_view forceName) {
    // Passes the MP cost on to the member, while EnableBuffActiveSkill spends it itself.
    players.at(playerIndex)->ChangeAttribute(false, rate, count, consumeMp, attribute, forceName);
}

void CRaidManager::EnableBuffActiveSkill(eBuffStatusType buffStatusType, float rate, int64_t consumeMp, bool isPlus) {
    if (buffStatusType == eBuffStatusType::None) {
        return;
    }
    // Goes over all members who started, because removal must also reach those who have fallen
    // since. Only standing members pay the MP and receive the buff.
    for (const int p : liEnablePlayerOrders) {
        if (!isPlus) {
            party.RemoveBuff(eRaidBuffSource::PartyBuff, p);
        } else if (isPossibleBattlePlayer[p]) {
            players[p]->SpendMp(consumeMp);
            party.ApplyBuff(eRaidBuffSource::PartyBuff, p, buffStatusType, rate);
        }
    }
}

} // namespace varnok

namespace varnok {

// Translates the bird's buff into a status buff and picks the matching amount from `values`. Types
// not listed here change nothing.
void CRaidManager::ChangeCharacterBuff(int playerIndex, eRedBirdBuffType type, const RedBirdBuffValue& values,
                                       bool isPlus) {
    switch (type) {
    case eRedBirdBuffType::TwoMultyAttack:
        EnablePetBuff(playerIndex, eBuffStatusType::Attack_Up_Mul, values.twoMultyAttackValue, isPlus);
        return;
    case eRedBirdBuffType::CriticalRateUp:
        EnablePetBuff(playerIndex, eBuffStatusType::CriticalRate_Up_Val, values.criticalRateUp, isPlus);
        return;
    case eRedBirdBuffType::CriticalDamageUp:
        EnablePetBuff(playerIndex, eBuffStatusType::CriticalDamage_Up_Val, values.criticalDamageUp, isPlus);
        return;
    default:
        return;
    }
}

void CRaidManager::EnablePetBuff(int playerIndex, eBuffStatusType buffStatusType, float amount, bool isPlus) {
    players.at(playerIndex)->SetPetBuffEffectAnimation(isPlus);
    if (isPlus) {
        party.ApplyBuff(eRaidBuffSource::PetBuff, playerIndex, buffStatusType, amount);
    } else {
        // Names the stat to remove, which the removal of the party buff does not, so
        // `buffStatusType` must be the one used when the buff was applied.
        party.RemoveBuff(eRaidBuffSource::PetBuff, playerIndex, buffStatusType);
    }
}

void CRaidManager::UpdatePlayerHpMp(int playerIndex, float hpFillAmout, float mpFillAmout, const std::string& hp,
                                    const std::string& mp) {
    // The callback is optional, here and in the methods below: with none set, the fight runs on
    // and the display is not told.
    if (actUpdatePlayerHpMp) {
        actUpdatePlayerHpMp(playerIndex, hpFillAmout, mpFillAmout, hp, mp);
    }
}

void CRaidManager::UpdatePlayerMp(int playerIndex, int64_t startMp, int64_t endMp, int64_t maxMp) {
    if (actUpdatePlayerMp) {
        actUpdatePlayerMp(playerIndex, startMp, endMp, maxMp);
    }
}

void CRaidManager::ToggleIsPossibleActivateSkill(int playerIndex, bool isPossible) {
    if (actToggleIsPossibleActivateSkill) {
        actToggleIsPossibleActivateSkill(playerIndex, isPossible);
    }
}

void CRaidManager::SetPlayerSkillReset(int playerIndex) {
    if (actPlayerSkillReset) {
        actPlayerSkillReset(playerIndex);
    }
}

void CRaidManager::SetDynamicBuff(int playerIndex, std::string_view icon, float seconds) {
    if (actPetBuffIcon) {
        actPetBuffIcon(playerIndex, icon, seconds);
    }
}

} // namespace varnok

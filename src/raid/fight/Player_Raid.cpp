/*
 * Runs one raid member: his motions, health, mana, force skill and blows. A swing starts by
 * rolling its critical and its clip; events in that clip then strike blows and start the next
 * swing, so the attack loop drives itself until isAttack is cleared. Blows are reported to the
 * manager with the element, critical and force state, and damage from the boss comes back through
 * Attacked. SetPlayer must come first, because the other methods read the character status that it
 * stores. That status is shared with the manager, so changes to it are seen here without another
 * call.
 */
#include "raid/fight/Player_Raid.h"

#include <algorithm>

#include "base/Numeric.h"
#include "base/RandomSource.h"
#include "battle/fighters/HeroClipEvents.h"
#include "core/CSoundManager.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "engine/Tween.h"
#include "raid/CRaidManager.h"
#include "rules/stats/StatCalculators.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// From this attack speed on, every swing is the first kind.
constexpr float kSingleSwingSpeed = 5;
constexpr Vec2 kNumbersPlace{-1.8f, 4.1f};
/// Where a fallen member flies, far beyond the edges.
constexpr Vec2 kFlyOffLeft{-25, 15};
constexpr Vec2 kFlyOffRight{25, 15};
constexpr float kFlyOffSeconds = 3;

} // namespace

Player_Raid::Player_Raid() {
    damageText.SetPosition(kNumbersPlace);
    // The party strikes as fast as its clips run: a long frame lands every blow that it spans.
    figure.animator.YieldAfter({});
    figure.animator.onEvent = [this](std::string_view name) { OnAnimationEvent(name); };
}

// Stores a pointer to the status, which must therefore outlive its use here.
void Player_Raid::SetPlayer(CRaidManager& raidManager, CharacterStatus& status, std::string_view weaponType,
                            int playerIndex) {
    manager = raidManager;
    characterStatus = &status;
    currentWeaponType = weaponType;
    position = playerIndex;
    const UserData& user = CDataManager::userData();
    flyMoveTable =
        Calculator_MoveSpeed::GetCurrentMoveSpeedTable(user, user.currentEquipmentTypeData.currentEquipmentType);
    // Every member starts on the element of the hero's first equipped force.
    const std::vector<ForceStatData*>& forces = user.liEquipForceStatDatas;
    const std::string element =
        forces.empty() ? "None" : CDataManager::dicForceStatTable.At(forces.front()->forceNameId).at(0).forceAttribute;
    // The starting values are cut to whole numbers once and kept as the upper ends of the bars; a
    // later change to the status does not move them.
    const int64_t startHp = CutToLong(status.hp);
    const int64_t startMp = CutToLong(status.mp);
    currentPlayerInfo = {startHp, startHp, startMp, startMp, element};
    jumpEffect.SetTier(flyMoveTable);
    // As an initial change this sets the element alone, so it costs no mana and starts no force.
    ChangeAttribute(true, 1, 1, 0, element, {});
    SetPlayerAppearance(weaponType);
    SetIdle();
}

void Player_Raid::SetIdle() {
    isAttack = false;
    figure.animator.SetSpeed(1);
    // A fallen member keeps his dead pose when the whole party is told to stand idle.
    SetMotion(isDead() ? eAnimatorState::Dead : eAnimatorState::Idle);
    jumpEffect.InitJumpEffect();
}

void Player_Raid::SetJump() {
    isAttack = false;
    figure.animator.SetSpeed(1);
    SetMotion(eAnimatorState::Jump);
    ResetActiveSkillAttack();
}

void Player_Raid::SetJumRunSpeechBubble(bool isActivate) {
    if (flyMoveTable) {
        speechBubble.SetSpeechBubble(CDataManager::GetStrTableLocale(flyMoveTable->flyMoveInGameTitleId), isActivate);
    }
}

void Player_Raid::SetAttack() {
    isAttack = true;
    BeginSwing();
    jumpEffect.InitJumpEffect();
}

void Player_Raid::ChangeAttribute(bool isInit, float attackRate, int attackCount, int64_t consumeMp,
                                  std::string_view attribute, std::string_view forceName) {
    currentPlayerInfo.attribute = attribute;
    if (isInit) {
        return;
    }
    CastRaidForce(*characterStatus, force, attackRate, attackCount);
    SpendMp(consumeMp);
    // Speeds up the swing already under way: an attack speed of 2 with a count of 3 plays at 6. A
    // count of 1 leaves the speed as it is.
    if (attackCount != 1) {
        figure.animator.SetSpeed(characterStatus->attackSpeed * static_cast<float>(attackCount));
    }
    UpdateSkillCharacterHead(true);
    (void)forceName;
}

// Does nothing when no force is running, so it can be called at any time after setup.
void Player_Raid::ResetActiveSkillAttack() {
    if (!force.isActiveSkillAttacking) {
        return;
    }
    EndRaidForce(*characterStatus, force);
    EndForceBoost();
}

// Reached both when a force is cut short and when its last blow has been counted. It undoes the
// speed and the head shown for the force, then lets the manager allow this place to cast again.
void Player_Raid::EndForceBoost() {
    figure.animator.SetSpeed(characterStatus->attackSpeed);
    UpdateSkillCharacterHead(false);
    if (manager) {
        manager->ToggleIsPossibleActivateSkill(position, true);
    }
}

void Player_Raid::Attacked(int64_t monsterAttackPower, eRaidEnemyState attackType) {
    // Works on a copy, so that dropping the defense for poison lasts for this one hit and leaves
    // the shared status alone.
    CharacterStatus guard = *characterStatus;
    if (attackType == eRaidEnemyState::Persistent) {
        guard.defense = 0; // Poison goes through armour.
        SetGreenMaterial();
    }
    const HitTaken hit = GetHitTaken(guard, monsterAttackPower);
    // Health stops at 0: a hit of 50 on 30 health leaves 0, which isDead takes as fallen.
    currentPlayerInfo.currentHp = std::max<int64_t>(currentPlayerInfo.currentHp - hit.damage, 0);
    damageText.SetDamageText(*this, hit.damage, false, eAttackObjectType::Monster);
    if (hit.reflected && manager) {
        manager->ApplyReflectionAttackPlayerToMonster(*hit.reflected, position);
    }
    UpdateHpMpStateView();
}

void Player_Raid::AbsorbHp(int64_t amount) {
    if (!isDead()) {
        // The addition saturates, so a huge amount cannot wrap round to a negative value before
        // the limit below cuts it. With 90 of 100 health, 30 more gives 120, cut to 100, while the
        // number shown is still 30.
        currentPlayerInfo.currentHp = SaturatingAdd(currentPlayerInfo.currentHp, amount);
    }
    currentPlayerInfo.currentHp = std::min(currentPlayerInfo.currentHp, currentPlayerInfo.startHp);
    if (amount != 0) {
        damageText.SetDamageText(*this, amount, false, eAttackObjectType::Player_HpAbsorption);
    }
    UpdateHpMpStateView();
}

void Player_Raid::SpendMp(int64_t amount) {
    // The manager is given the mana before and after the cost, so the old value is kept before
    // subtracting.
    const int64_t before = currentPlayerInfo.currentMp;
    currentPlayerInfo.currentMp -= amount; // Nothing in the raid gives it back, and it may go below 0.
    if (manager) {
        manager->UpdatePlayerMp(position, before, currentPlayerInfo.currentMp, currentPlayerInfo.startMp);
    }
}

void Player_Raid::UpdateHpMpStateView() {
    const auto fill = [](int64_t current, int64_t start) {
        // An empty or negative value gives an empty bar, which matters for mana below 0, and a
        // starting value of 0 never becomes a divisor.
        return current > 0 && start > 0 ? static_cast<float>(current) / static_cast<float>(start) : 0.0f;
    };
    const CurrentPlayerInfo& info = currentPlayerInfo;
    if (manager) {
        manager->UpdatePlayerHpMp(position, fill(info.currentHp, info.startHp), fill(info.currentMp, info.startMp),
                                  Define::OutOf(std::max<int64_t>(info.currentHp, 0), info.startHp),
                                  Define::OutOf(info.currentMp, info.startMp));
    }
}

void Player_Raid::SetPetBuffEffectAnimation(bool isPlus) {
    if (isPlus) {
        petBuffEffect.SetBuffEffect(0, "Pet");
    } else {
        petBuffEffect.ResetBuffEffect();
    }
}

void Player_Raid::SetDead() {
    // Clearing this first makes any clip event that still arrives strike no blow and start no
    // swing.
    isAttack = false;
    figure.animator.SetSpeed(1);
    SetMotion(eAnimatorState::Dead);
    PlaySound(eSound::Stage_Death_Enemy_Boss);
    const bool isOuter = position == 0 || position == RaidPartyStats::kPositions - 1;
    // Both ends of the flight are fixed now and copied into the tween, so progress 0.5 is the
    // midpoint whatever his position was in the frame before.
    const Vec2 from = WorldPosition();
    const Vec2 to = isOuter ? kFlyOffLeft : kFlyOffRight;
    tween::Value(*this, 0, 1, kFlyOffSeconds,
                 [this, from, to](float progress) { SetWorldPosition(from + (to - from) * progress); })
        .SetEase(Ease::Linear)
        .OnComplete([this] { SetActive(false); });
}

void Player_Raid::OnAnimationEvent(std::string_view name) {
    OnHeroClipEvent(name, {isAttackAnimationEnd, jumpEffect, [this] { Attack(); }, [this] { ChangeAttackType(); }});
}

void Player_Raid::Attack() {
    // Clip events can arrive after the attack has been stopped, and those must not count as blows.
    if (!isAttack || !manager) {
        return;
    }
    // Read before the count, because counting a blow may end the force. A force that was running
    // and no longer applies to this blow is closed before the blow is reported.
    const bool wasSkill = force.isActiveSkillAttacking;
    const bool isSkill = CountRaidForceBlow(*characterStatus, force);
    if (wasSkill && !isSkill) {
        EndForceBoost();
    }
    ++blowsStruck;
    SetAttackSound(currentWeaponType, critical.isCritical);
    swingEffects.SetAttackEffect(randomAttack == eAnimatorState::Attack2, currentPlayerInfo.attribute,
                                 critical.isCritical, critical.isUpgradeCritical, figure.animator.Speed());
    // The critical is the one rolled when the swing began, so all blows of one swing share it.
    manager->ApplyAttackPlayerToMonster(currentPlayerInfo.attribute, critical, isSkill, force.activeSkillRemainCount,
                                        currentWeaponType, position);
}

void Player_Raid::ChangeAttackType() {
    if (isAttack) {
        BeginSwing();
    }
}

void Player_Raid::BeginSwing() {
    critical = RollCritical(*characterStatus);
    // The upper end of the range is excluded: at speed 5 or more it can draw 0 alone, which is the
    // first clip, while at 4.9 it draws 0 or 1.
    const int swings = characterStatus->attackSpeed >= kSingleSwingSpeed ? 1 : 2;
    randomAttack = RandomSource::Shared().Range(0, swings) == 0 ? eAnimatorState::Attack1 : eAnimatorState::Attack2;
    // The speed is worked out anew for every swing, so a buff or a force that changes the status
    // takes hold at the next swing at the latest.
    figure.animator.SetSpeed(GetRaidSwingSpeed(*characterStatus, force));
    SetMotion(randomAttack);
}

} // namespace varnok

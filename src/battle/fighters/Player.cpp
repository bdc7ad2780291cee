/*
 * Drives the hero's motions, health, mana and force skills on the stage field. SetPlayer must come
 * first, as it stores the shared status that the rest reads. SetAttack begins a swing; from then
 * on the clip events carry the fight, with Attack landing the blow and ChangeAttackType starting
 * the next swing. A force skill raises the attack in the shared status and counts its blows down,
 * and ResetActiveSkillAttack takes the raise back, whether the force ran out or he moved on.
 */
#include "battle/fighters/Player.h"

#include "base/Numeric.h"
#include "base/RandomSource.h"
#include "battle/CGameManager.h"
#include "battle/fighters/HeroClipEvents.h"
#include "battle/overlay/Ui_Game.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "engine/Time.h"
#include "rules/stats/Calculators.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// From this speed on, changing between two swings would only flicker.
constexpr float kSingleSwingSpeed = 5;
/// A force's counter stands this far above its blows: one for the closing blow, and it ends on 1.
constexpr int kSkillCounterLead = 2;

// Places, from his feet.
constexpr Vec2 kHpPlace{0, 4.85f};
constexpr Vec2 kMpPlace{0, 4.66f};
constexpr Vec2 kTitlePlace{0, 5.35f};
constexpr Vec2 kBubblePlace{0.6f, 5.6f};
constexpr Vec2 kNumbersPlace{-1.8f, 4.1f};
constexpr Vec2 kForceNamePlace{0, 6.1f};
constexpr Vec2 kSpeedLinesPlace{17, 3.6f};
constexpr Vec2 kDustPlace{-0.6f, 0};
constexpr Vec2 kElementOnGauge{-1.05f, -0.1f};
constexpr Vec2 kElementScale{0.45f, 0.45f};

constexpr BurstMotion kSkillFlash{.seconds = 0.3f, .fromScale = {0.4f, 0.4f}, .toScale = {1.4f, 1.4f}};
constexpr BurstMotion kDust{
    .seconds = 0.35f, .fromScale = {0.6f, 0.6f}, .toScale = {1.2f, 1.2f}, .drift = {-1.6f, 0}, .fadesFrom = 0.2f};
constexpr BurstMotion kSpeedLines{.seconds = 0.5f, .drift = {-24, 0}, .fadesFrom = 0.1f};
constexpr float kStrideSeconds = 0.28f;
constexpr float kLeapHeight = 0.9f;
constexpr float kLiftPerSecond = 12;

constexpr float kForceNameSize = 34;
constexpr Gradient kForceNameGradient{Color::Rgb(0xFFFAEA), Color::Rgb(0xE3B65C)};
constexpr float kForceNameSeconds = 1.2f;

} // namespace

Player::Player() : forceDescriptions(*this, 2, WorldText::Face::Serif, kForceNameSize) {
    hp.SetPosition(kHpPlace);
    mp.SetPosition(kMpPlace);
    attributeSprite.SetPosition(kElementOnGauge);
    attributeSprite.SetScale(kElementScale);
    attributeSprite.SetSortingOrder(1);
    // Whatever hangs on overhead rises with him in a leap; the damage numbers stay on the hero
    // himself and do not.
    varnokTitleSpriteRenderer.SetParent(overhead);
    varnokTitleSpriteRenderer.SetPosition(kTitlePlace);
    speechBubble.SetParent(overhead);
    speechBubble.SetPosition(kBubblePlace);
    damageText.SetPosition(kNumbersPlace);
    figure.animator.onEvent = [this](std::string_view name) { OnAnimationEvent(name); };
}

void Player::SetPlayer(CharacterStatus& status) {
    const UserData& userData = CDataManager::userData();
    characterStatus = &status;
    flyMoveTable = Calculator_MoveSpeed::GetCurrentMoveSpeedTable(
        userData, userData.currentEquipmentTypeData.currentEquipmentType);
    currentWeaponType = userData.GetWeaponSubType();
    jumpEffect.SetTier(flyMoveTable);
    // Has to precede SetIdle: until the health is filled in, isDead holds and he would take the
    // death pose.
    InitAttribute();
    SetPlayerAppearance("None");
    SetIdle();
}

void Player::SetIdle() {
    gait = eAnimatorState::Idle;
    figure.animator.SetSpeed(1);
    SetMotion(isDead() ? eAnimatorState::Dead : eAnimatorState::Idle);
    jumpEffect.InitJumpEffect();
}

void Player::SetRun() {
    MoveOn(eAnimatorState::Run);
    jumpEffect.InitJumpEffect();
}

void Player::SetJump() {
    // Unlike SetRun, this leaves the trail alone, since the clips' own events work it during a
    // leap.
    MoveOn(eAnimatorState::Jump);
}

void Player::SetAttack(EnemyBase& enemy) {
    monster = enemy;
    isAttack = true;
    // Keeps OnFrame from raising dust or speed lines while he fights.
    gait = eAnimatorState::Idle;
    BeginSwing(activeSkillRemainCount);
    jumpEffect.InitJumpEffect();
}

void Player::ChangeAttribute(bool isInit, float attackRate, int attackCount, int64_t consumeMp,
                             std::string_view attribute, std::string_view forceName) {
    currentPlayerInfo.attribute = attribute;
    // An empty element is stored, but the icon keeps its last picture.
    if (!attribute.empty()) {
        attributeSprite.SetSprite(CSpriteManager::GetDynamicSprites(attribute));
    }
    if (isInit) {
        return;
    }
    isActiveSkillAttacking = true;
    // For 3 blows the counter starts at 5. Attack lowers it before each blow, so the blows carry
    // 4, 3, 2 and 1, and only the one with 1 can kill.
    activeSkillRemainCount = activeSkillOriginCount = attackCount + kSkillCounterLead;
    SpendMp(consumeMp);
    characterStatus->attack *= attackRate;
    characterStatus->rewardBuffAddAttack *= attackRate;
    // Only one rate is remembered, so a force must be reset before another starts, or the first
    // raise could not be undone.
    forceAttackRateCache = attackRate;
    if (attackCount != 1) {
        figure.animator.SetSpeed(characterStatus->attackSpeed * static_cast<float>(attackCount));
    }
    ShowForceName(forceName);
    skillFlashes.Play("Effect/SkillFlash", kSkillFlash, figure.rig.hitPoint);
    UpdateSkillCharacterHead(true);
}

void Player::ResetActiveSkillAttack() {
    activeSkillRemainCount = activeSkillOriginCount = 1;
    // Dividing twice would leave the attack too low, so Attack and MoveOn both test
    // isActiveSkillAttacking before they call this.
    characterStatus->attack /= forceAttackRateCache;
    characterStatus->rewardBuffAddAttack /= forceAttackRateCache;
    figure.animator.SetSpeed(characterStatus->attackSpeed);
    isActiveSkillAttacking = false;
    CGameManager::Instance().skillManager->ToggleIsPosssibleActiveSkill(true);
    UpdateSkillCharacterHead(false);
}

void Player::Attacked(int64_t monsterAttackPower) {
    const HitTaken hit = GetHitTaken(*characterStatus, monsterAttackPower);
    // Health stops at 0, but the number shown is the full damage, even when less health was left.
    currentPlayerInfo.currentHp = std::max<int64_t>(currentPlayerInfo.currentHp - hit.damage, 0);
    damageText.SetDamageText(*this, hit.damage, false, eAttackObjectType::Monster);
    if (hit.reflected) {
        CGameManager::Instance().ApplyReflectionAttackPlayerToMonster(*hit.reflected);
    }
    SetRedMaterial();
    UpdateHpMpStateView();
}

void Player::AbsorbHp(int64_t amount) {
    // The sum saturates instead of overflowing, so even a huge amount ends at the starting health.
    // The number above him shows the whole amount, including any part that did not fit.
    currentPlayerInfo.currentHp =
        std::min(SaturatingAdd(currentPlayerInfo.currentHp, amount), currentPlayerInfo.startHp);
    if (amount != 0) {
        SetBuffDamageText(amount, false, eAttackObjectType::Player_HpAbsorption);
    }
    UpdateHpMpStateView();
}

void Player::SetAttributeResult(std::string_view resultSprite) {
    attributeResultSprites.Show(resultSprite);
}

void Player::SetBuffEffectAnimation(int buffId, std::string_view buffColor, int64_t consumeMp, bool isPlus) {
    if (isPlus) {
        // Only the start of a buff costs mana; ending it leaves the mana as it is.
        SpendMp(consumeMp);
        buffEffect.SetBuffEffect(buffId, buffColor);
    } else {
        buffEffect.ResetBuffEffect();
    }
}

void Player::SetPetBuffEffectAnimation(bool isPlus) {
    if (isPlus) {
        petBuffEffect.SetBuffEffect(0, "Pet");
    } else {
        petBuffEffect.ResetBuffEffect();
    }
}

void Player::SetBuffDamageText(int64_t value, bool isCritical, eAttackObjectType attackObjectType) {
    damageText.SetDamageText(*this, value, isCritical, attackObjectType);
}

void Player::UpdateHpMpStateView() {
    const CurrentPlayerInfo& info = currentPlayerInfo;
    hp.Show(info.currentHp, info.startHp);
    mp.Show(info.currentMp, info.startMp);
    Ui_Game::actUpdateHpMpState(Gauge::Share(info.currentHp, info.startHp), Gauge::Share(info.currentMp, info.startMp),
                                Define::OutOf(info.currentHp, info.startHp),
                                Define::OutOf(info.currentMp, info.startMp));
}

bool Player::HasJumpRunMp(int64_t jumpRunDistance) const {
    // At 2 mana per unit, a distance of 16 needs 32, and exactly 32 is enough.
    return flyMoveTable && currentPlayerInfo.currentMp >= jumpRunDistance * flyMoveTable->consumeMp;
}

bool Player::IsPossibleJumpRunMp(int64_t jumpRunDistance) {
    // Without a tier he cannot jump-run at all, so the skill bar hears nothing about mana.
    if (!flyMoveTable) {
        return false;
    }
    const bool hasMp = HasJumpRunMp(jumpRunDistance);
    if (!hasMp) {
        CGameManager::Instance().skillManager->CheckLackOfSkillMp(eSkillType::JumpRunSkill);
    }
    return hasMp;
}

void Player::ConsumeJumpRunMp(int64_t jumpRunDistance) {
    // Needs a tier, which a true answer from HasJumpRunMp guarantees.
    SpendMp(jumpRunDistance * flyMoveTable->consumeMp);
}

void Player::SetJumRunSpeechBubble(bool isActivate) {
    if (flyMoveTable) {
        speechBubble.SetSpeechBubble(CDataManager::GetStrTableLocale(flyMoveTable->flyMoveInGameTitleId), isActivate);
    }
}

void Player::OnFrame() {
    const bool leaps = gait == eAnimatorState::Jump;
    // Closes a share of the remaining gap each frame: at 60 frames a second that is 0.2, so a
    // leap's first frame lifts by 0.18 and later ones by less. The same line brings him down again
    // when the target is 0.
    const float lift = std::lerp(overhead.Position().y, leaps ? kLeapHeight : 0, kLiftPerSecond * Time::DeltaTime());
    overhead.SetPosition({0, lift});

    // Time adds up while he stands too, so after a pause longer than one stride the first puff
    // comes as soon as he sets off.
    sinceStride += Time::DeltaTime();
    if (gait == eAnimatorState::Idle || sinceStride < kStrideSeconds) {
        return;
    }
    sinceStride = 0;
    if (leaps) {
        strideEffects.Play("Effect/SpeedLines", kSpeedLines, kSpeedLinesPlace);
    } else {
        strideEffects.Play("Effect/Dust", kDust, kDustPlace);
    }
}

void Player::OnAnimationEvent(std::string_view name) {
    OnHeroClipEvent(name, {isAttackAnimationEnd, jumpEffect, [this] { Attack(); }, [this] { ChangeAttackType(); }});
}

void Player::Attack() {
    // A clip can still send its event after MoveOn has ended the fight; such a blow is dropped.
    if (!isAttack) {
        return;
    }
    CGameManager& game = CGameManager::Instance();
    if (isActiveSkillAttacking) {
        --activeSkillRemainCount;
    }
    // Outside a force the counter rests at 1, so a plain blow does not shake the camera. Within
    // one, each blow but the closing one does.
    if (activeSkillRemainCount != 1) {
        game.cameraShake->Shake_Three();
    } else if (isActiveSkillAttacking) {
        // The reset comes before the blow is applied, so the closing blow meets the status without
        // the force's raise and is passed on as no skill blow.
        ResetActiveSkillAttack();
    }
    SetAttackSound(currentWeaponType, critical.isCritical);
    swingEffects.SetAttackEffect(randomAttack == eAnimatorState::Attack2, currentPlayerInfo.attribute,
                                 critical.isCritical, critical.isUpgradeCritical, figure.animator.Speed());
    // The foe is held weakly and may be gone by the time the blow lands; the sound and the swing
    // play regardless.
    if (monster) {
        game.ApplyAttackPlayerToMonster(currentPlayerInfo.attribute, critical, isActiveSkillAttacking, *monster,
                                        activeSkillRemainCount, currentWeaponType);
    }
}

void Player::ChangeAttackType() {
    if (isAttack) {
        // Takes the count that the force began with, not the falling one, so the pace stays even:
        // 3 blows give a factor of 5 for each new swing. Without a force the factor is 1.
        BeginSwing(activeSkillOriginCount);
    }
}

void Player::InitAttribute() {
    const std::vector<ForceStatData*>& forces = CDataManager::userData().liEquipForceStatDatas;
    // The first equipped force decides his element; without any it is "None", and the icon is
    // hidden.
    const std::string element =
        forces.empty() ? "None" : CDataManager::dicForceStatTable.At(forces.front()->forceNameId).at(0).forceAttribute;
    const int64_t startHp = CutToLong(characterStatus->hp);
    const int64_t startMp = CutToLong(characterStatus->mp);
    currentPlayerInfo = {startHp, startHp, startMp, startMp, element};
    attributeSprite.SetActive(!forces.empty());
    ChangeAttribute(true, 1, 1, 0, element, {});
}

void Player::MoveOn(eAnimatorState state) {
    isAttack = false;
    gait = state;
    figure.animator.SetSpeed(1);
    SetMotion(state);
    // Moving on breaks off a running force. The attack returns to normal, but the mana spent is
    // not given back.
    if (isActiveSkillAttacking) {
        ResetActiveSkillAttack();
    }
}

void Player::BeginSwing(int speedFactor) {
    // Rolled once as the swing begins and kept, so that sound, effect and damage agree when the
    // blow lands.
    critical = RollCritical(*characterStatus);
    // At speed 5 the range holds only 0, which means Attack1; at 4.9 it holds 0 and 1, and either
    // swing may come.
    const int swings = characterStatus->attackSpeed >= kSingleSwingSpeed ? 1 : 2;
    randomAttack = RandomSource::Shared().Range(0, swings) == 0 ? eAnimatorState::Attack1 : eAnimatorState::Attack2;
    figure.animator.SetSpeed(characterStatus->attackSpeed * static_cast<float>(speedFactor));
    SetMotion(randomAttack);
}

void Player::ShowForceName(std::string_view forceName) {
    constexpr Vec2 kFirstScale{1.4f, 1.4f};
    WorldText* name = forceDescriptions.Take();
    // When the pool has no text to give, the name is simply not shown; the skill itself goes on.
    if (!name) {
        return;
    }
    name->SetText(forceName);
    name->SetGradient(kForceNameGradient);
    name->SetSortingOrder(DrawOrder::kWords);
    name->SetPosition(kForceNamePlace);
    name->SetScale(kFirstScale);
    name->ExpectScale(kFirstScale.x);
    tween::Scale(*this, *name, {1, 1}, kForceNameSeconds).SetEase(Ease::OutCubic).OnComplete([name] {
        name->SetActive(false);
    });
}

void Player::SpendMp(int64_t amount) {
    CurrentPlayerInfo& info = currentPlayerInfo;
    // exchange stores the new mana and returns the old, so the overlay can be told both ends of
    // the change. Nothing stops at 0 here; the check for enough mana belongs before the call.
    const int64_t before = std::exchange(info.currentMp, info.currentMp - amount);
    mp.Show(info.currentMp, info.startMp);
    Ui_Game::actUpdateMpStateDirection(before, info.currentMp, info.startMp);
}

} // namespace varnok

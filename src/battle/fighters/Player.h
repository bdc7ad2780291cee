#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/fighters/EnemyBase.h"
#include "widgets/effects/AttributeResultBadge.h"
#include "widgets/effects/BuffEffect.h"
#include "widgets/figures/JumpTrail.h"
#include "widgets/figures/PlayerBase.h"

namespace varnok {

/// The hero's numbers during a battle.
struct CurrentPlayerInfo {
    int64_t startHp = 0;
    int64_t currentHp = 0;
    int64_t startMp = 0;
    int64_t currentMp = 0;
    std::string attribute;
};

/// The hero on the stage field. The battle manager tells him what to do; his clips tell it when a blow lands.
class Player : public PlayerBase {
public:
    Player();

    /// The status is the battle manager's, and stays shared with it.
    void SetPlayer(CharacterStatus& status);

    void SetIdle();
    void SetRun();
    void SetJump();
    void SetAttack(EnemyBase& enemy);
    void SetCurrentMonster(EnemyBase* enemy) { monster = enemy; }

    /// Takes on an element and, unless `isInit`, starts a force skill. Its caller has checked the mana.
    void ChangeAttribute(bool isInit, float attackRate, int attackCount, int64_t consumeMp, std::string_view attribute,
                         std::string_view forceName);
    void ResetActiveSkillAttack();

    void Attacked(int64_t monsterAttackPower);
    /// Regains that much health, up to what he began with.
    void AbsorbHp(int64_t amount);

    void SetAttributeResult(std::string_view resultSprite);
    void SetBuffEffectAnimation(int buffId, std::string_view buffColor, int64_t consumeMp, bool isPlus);
    void SetPetBuffEffectAnimation(bool isPlus);
    void SetBuffDamageText(int64_t value, bool isCritical, eAttackObjectType attackObjectType);
    void UpdateHpMpStateView();

    /// Whether the mana pays for a jump-run of that many waves; it tells no one. False without a tier.
    bool HasJumpRunMp(int64_t jumpRunDistance) const;
    /// HasJumpRunMp, which tells the skill bar when it is the mana that falls short.
    bool IsPossibleJumpRunMp(int64_t jumpRunDistance);
    void ConsumeJumpRunMp(int64_t jumpRunDistance);
    void SetJumRunSpeechBubble(bool isActivate);

    bool isDead() const { return currentPlayerInfo.currentHp <= 0; }

    CurrentPlayerInfo currentPlayerInfo;
    const FlyMoveTable* flyMoveTable = nullptr; ///< None for a hero who is faster than every tier.
    bool isAttack = false;
    bool isAttackAnimationEnd = true;
    bool isActiveSkillAttacking = false;
    DamageText& damageText = Add<DamageText>(-0.4f);

protected:
    void OnFrame() override;

private:
    // The events of his clips.
    void OnAnimationEvent(std::string_view name);
    void Attack();
    void ChangeAttackType();
    void InitAttribute();
    void MoveOn(eAnimatorState state);
    void BeginSwing(int speedFactor);
    void ShowForceName(std::string_view forceName);
    void SpendMp(int64_t amount);

    CharacterStatus* characterStatus = nullptr;
    Weak<EnemyBase> monster;
    std::string currentWeaponType;
    CriticalRoll critical;
    eAnimatorState randomAttack = eAnimatorState::Attack1;
    int activeSkillRemainCount = 1;
    int activeSkillOriginCount = 1;
    float forceAttackRateCache = 1;
    eAnimatorState gait = eAnimatorState::Idle; ///< Idle also while he fights.
    float sinceStride = 0;

    WorldNode& overhead = Add<WorldNode>(); ///< What hangs above his head, and rises when he leaps.
    Gauge& hp = overhead.Add<Gauge>("Effect/GaugeHealth");
    Gauge& mp = overhead.Add<Gauge>("Effect/GaugeMana");
    WorldSprite& attributeSprite = hp.Add<WorldSprite>();
    JumpTrail& jumpEffect = Add<JumpTrail>();
    BuffEffect& petBuffEffect = Add<BuffEffect>();
    BuffEffect& buffEffect = Add<BuffEffect>();
    SwingEffects swingEffects{*this};
    Pool<WorldText> forceDescriptions;
    AttributeResultBadge attributeResultSprites{*this};
    BurstPool skillFlashes{*this, 1, DrawOrder::kBehindFighters};
    BurstPool strideEffects{*this, 3, DrawOrder::kBehindFighters};
};

} // namespace varnok

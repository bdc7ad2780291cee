#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/fighters/Player.h"
#include "rules/combat/HitFormulas.h"
#include "rules/raid/RaidBoss.h"
#include "rules/raid/RaidMember.h"
#include "widgets/effects/AttributeResultBadge.h"
#include "widgets/effects/BuffEffect.h"
#include "widgets/effects/Burst.h"
#include "widgets/figures/JumpTrail.h"
#include "widgets/figures/PlayerBase.h"

namespace varnok {

class CRaidManager;

/// One member of the raid party: the hero with one weapon style. His clips strike; the raid manager turns each blow
/// into damage. Every event of his clips fires, however many swings a frame holds.
class Player_Raid : public PlayerBase {
public:
    Player_Raid();

    /// The status is the raid manager's, and stays shared with it.
    void SetPlayer(CRaidManager& manager, CharacterStatus& status, std::string_view weaponType, int position);

    void SetIdle();
    void SetJump();
    /// The words of his run's tier over his head, while he runs in.
    void SetJumRunSpeechBubble(bool isActivate);
    void SetAttack();

    /// Takes on an element and, unless `isInit`, starts a force skill. Its caller has checked the mana.
    void ChangeAttribute(bool isInit, float attackRate, int attackCount, int64_t consumeMp, std::string_view attribute,
                         std::string_view forceName);
    void ResetActiveSkillAttack();

    void Attacked(int64_t monsterAttackPower, eRaidEnemyState attackType);
    /// Regains that much health, up to what he began with, alive or not, and shows it over his head.
    void AbsorbHp(int64_t amount);
    void SpendMp(int64_t amount);
    /// Tells his row in the overlay his health and mana.
    void UpdateHpMpStateView();
    /// How his element fared against the boss's in his blow, as on the stage.
    void SetAttributeResult(std::string_view resultSprite) { attributeResultSprites.Show(resultSprite); }
    /// The aura of the bird's buffs about his feet.
    void SetPetBuffEffectAnimation(bool isPlus);
    /// He falls and flies off, to the left from the outer places and to the right from the inner ones, and is gone.
    void SetDead();

    bool isDead() const { return currentPlayerInfo.currentHp <= 0; }
    int playerIndex() const { return position; }
    const std::string& weaponType() const { return currentWeaponType; }

    CurrentPlayerInfo currentPlayerInfo;
    RaidForceState force;
    bool isAttack = false;
    bool isAttackAnimationEnd = true;
    int blowsStruck = 0; ///< Blows reported to the manager, for the record of the fight.
    DamageText& damageText = Add<DamageText>(-0.4f);
    BuffEffect& petBuffEffect = Add<BuffEffect>();
    JumpTrail& jumpEffect = Add<JumpTrail>();
    SwingEffects swingEffects{*this};
    AttributeResultBadge attributeResultSprites{*this};

private:
    void OnAnimationEvent(std::string_view name);
    void Attack();
    void ChangeAttackType();
    void BeginSwing();
    void EndForceBoost();

    Weak<CRaidManager> manager;
    CharacterStatus* characterStatus = nullptr;
    /// The run's tier of the hero's current style, the same for every member.
    const FlyMoveTable* flyMoveTable = nullptr;
    std::string currentWeaponType;
    CriticalRoll critical;
    eAnimatorState randomAttack = eAnimatorState::Attack1;
    int position = 0;
};

} // namespace varnok

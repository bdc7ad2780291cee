#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/fighters/Player.h"
#include "battle/skills/ISkillCaster.h"
#include "engine/Singleton.h"
#include "rules/combat/StatModifiers.h"
#include "widgets/effects/CameraShake.h"

namespace varnok {

class CDynamicBuffManager;
class CPetManager;
class CRewardBuffManager;
class CSkillManager;
class CStageManager;

/// Runs the battle of the stage scene: steers the hero, deals out the blows, and knows when it is won or lost.
/// It outlives the scenes. Which stage is fought is in BattleSelection.
class CGameManager : public Object, public Singleton<CGameManager>, public ISkillCaster {
public:
    static constexpr float defaultCameraSize = 5.5f;
    static constexpr float flyMoveWaveCameraSize = 7;

    /// Takes the hero's stats. SetGame follows.
    void InitGame(Camera& camera, CameraShake& shake);
    void SetGame(Player& hero, CStageManager& field, CPetManager& pets, CSkillManager& skills,
                 CDynamicBuffManager& buffIcons, CRewardBuffManager& rewardBuffs);

    void CheckEndGame();
    void DoUpdate(float deltaTime);
    void SetLackOfClearTimeEndGame();
    void StopGame();
    void SetGameStart(bool isStart) { isGameStart = isStart; }
    void GameOnOff(bool isOn);

    /// Seconds, or StageKind::kNoTimeLimit.
    static int GetStageClearRemainTime();
    const std::string& GetStageNameId() const;
    const std::string& GetStageAttribute() const;

    // Blows. Whoever was aimed at, it is the current enemy who gives and takes them.
    void ApplyAttackPlayerToMonster(std::string_view playerAttribute, CriticalRoll critical, bool isSkill,
                                    EnemyBase& attackedMonster, int activeSkillCount, std::string_view weaponType);
    void ApplyAttackPetToMonster(float damagePercent, float twoMultyAttack, int doubleAttack,
                                 EnemyBase& attackedMonster);
    void ApplyReflectionAttackPlayerToMonster(int64_t reflectionDamage);
    void ApplyAttackMonsterToPlayer();
    void SetIsMonsterDead();
    bool IsLastAttackOnPlayerMonsterDead() const override;

    // Skills and buffs.
    const CharacterStatus& GetCasterStatus() const override { return characterStatus; }
    int64_t GetCurrentMp() const override { return player->currentPlayerInfo.currentMp; }
    bool IsJumpRunStarted() const override { return isFlyMoveWaveDirectionStart; }
    void EnableActiveSkill(float rate, int count, int64_t consumeMp, std::string_view attribute,
                           std::string_view forceName) override;
    void EnableBuffActiveSkill(eBuffStatusType buffStatusType, int buffId, std::string_view buffColor, float rate,
                               int64_t consumeMp, bool isPlus) override;
    void EnablePetBuff(eBuffStatusType buffStatusType, float rate, bool isPlus);
    void AddCharacterStat(eBuffStatusType statusType, float value, bool isPlus);
    void SetPlayerSkillReset();

    Weak<Camera> mainCamera;
    Weak<CameraShake> cameraShake;
    Weak<Player> player;
    Weak<CSkillManager> skillManager;
    Weak<CDynamicBuffManager> dynamicBuffManager;
    Weak<CRewardBuffManager> rewardBuffManager;
    Weak<CStageManager> stageManager;
    Weak<CPetManager> petManager;

    CharacterStatus characterStatus;
    CharacterStatus attackPetUseStatus;

    Weak<EnemyBase> monster; ///< The current enemy; none once all have been passed.
    bool isGameStart = false;
    bool isGameFinish = false; ///< Won.
    bool isGameOver = false;   ///< Lost.
    bool isFlyMoveWaveDirectionStart = false;

protected:
    void OnCreated() override;

private:
    void RunStartActions();
    void SetStageDebuff();

    bool IsMonsterInReach() const;
    void Engage();
    void MoveOn();
    void BeginJumpRun();
    void ShowJumpRun(bool isOn);
    void ZoomCamera(float from, float to, float seconds);
    void HaltFighters();

    bool IsMonsterReadyForBlow();
    void StrikeWithPet(const PetHit& hit);
    bool SettleBlow();

    Weak<EnemyBase> lastAttackOnPlayerMonster;
    Tween zoom;
    bool isAlreadyJumRunState = false;
};

} // namespace varnok

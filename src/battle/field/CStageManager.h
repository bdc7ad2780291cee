#pragma once

#include <array>
#include <vector>

#include "battle/field/PreviewWaveAttribute.h"
#include "battle/fighters/EnemyBase.h"
#include "rules/stages/StageKinds.h"
#include "widgets/effects/MapView.h"

namespace varnok {

/// One stretch of the ground, which carries foes along.
class StageMap : public WorldNode {
public:
    void SetMonsterWave(EnemyBase& enemy, float xPos);
    void Clear() { liEnemies.clear(); }
    void ActivateWave();

private:
    std::vector<EnemyBase*> liEnemies;
};

/// The field of one stage. The hero stands still while three tiles pass under him in turn; the one that he has left
/// behind takes on the next foes and goes round to the right.
class CStageManager : public WorldNode {
public:
    explicit CStageManager(PreviewWaveAttribute& previewWaveAttribute) : previewWaveAttribute(previewWaveAttribute) {}

    /// Once. Throws when there is no such stage.
    void SetStage(int stageId, eStageBattleType stageBattleType);

    /// Scrolls, unless `isWaveStop`.
    void DoUpdate(float deltaTime);

    EnemyBase& GetFirstEnemy() const { return *liMonsters.at(0); }
    /// Moves on to the next one if he is dead. No pointer once all have been passed.
    EnemyBase* GetCurrentEnemy();
    /// From the previous foe to the current one.
    int64_t GetJumpRunDistance() const;
    bool IsStageOver() const;

    void SetMoveSpeedBuff(bool isMoveSpeedBuff) { moveSpeedBuff = isMoveSpeedBuff ? 2 : 1; }
    void SetBetweenWaveSpeed(bool isBetweenWave, float flyMoveSpeed);
    void UpdatePreviewWaveAttribute(bool isOn);

    const std::string& GetStageNameId() const { return stageTable->stageNameDescId; }
    const std::string& GetStageAttribute() const { return stageTable->stageAttribute; }
    bool isLastMap() const { return liMonsters.back()->IsLive(); }

    std::vector<EnemyBase*> liMonsters;
    bool isWaveStop = true;
    bool isEndWave = false;                 ///< The last foe has come into play.
    bool isFlyMoveWaveMonsterState = false; ///< A jump-run leads to the current foe.

private:
    enum Place { Left, Center, Right };

    void SetMonster();
    void InitMonsterWave();
    void SetContinueMonsterWave();
    void PlaceWave(StageMap& tile);
    void RotateTiles();
    void AnnounceBoss() const;

    PreviewWaveAttribute& previewWaveAttribute;
    const StageKind* kind = nullptr;
    const StageTable* stageTable = nullptr;
    MapView* mapView = nullptr;
    std::array<StageMap*, 3> liStageMaps{}; ///< By their present place.
    size_t maxEnemyIndexInMap = 0;          ///< The first foe who is not yet on a tile.
    size_t currentEnemyIndex = 0;
    int mapCount = 0; ///< The tiles that have been filled.
    float DEFAULT_GAMESPEED = 0;
    float moveSpeedBuff = 1;
    float betweenWaveSpeed = 0;
};

} // namespace varnok

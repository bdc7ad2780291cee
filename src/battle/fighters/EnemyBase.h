#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/rows/BattleTables.h"
#include "engine/Slot.h"
#include "widgets/effects/EnemyCommon.h"
#include "widgets/effects/Gauge.h"

namespace varnok {

/// A foe's numbers during a battle.
struct EnemyInfo {
    int64_t startHp = 0;
    int64_t currentHp = 0;
    float monsterSize = 0; ///< How near the hero must come.
    int64_t attackPower = 0;
    std::string attribute;
    int hpLineCount = 1;
};

/// A foe on the stage field. He waits until he is struck, and then strikes back on a timer.
class EnemyBase : public WorldNode {
public:
    /// Throws when the chart lacks him.
    explicit EnemyBase(int enemyId);

    void SetMonster(int64_t hp, int64_t attackPower, int hpLineCount, int index);

    /// Only a blow whose `activeSkillCount` is 1 can kill. The caller sees to his death.
    void Attacked(int64_t attackPower, CriticalRoll critical, bool isSkill, eAttackObjectType attackObjectType,
                  int activeSkillCount = 1, eAttributeFightState attributeFightState = eAttributeFightState::Draw,
                  std::string_view weaponType = {});
    void Dead();
    void Idle() { isBattle = false; }

    /// Told of every blow that a foe takes, with its damage.
    static inline Slot<void(double damage)> actBlowTaken;

    bool isDead() const { return monsterInfo.currentHp <= 0; }
    /// He is on the field: from his tile's coming into play to the end of his fall.
    bool IsLive() const { return IsActiveSelf() && figure.IsActiveSelf(); }
    const std::string& GetMonsterName() const;
    float GetMonsterSize() const { return monsterInfo.monsterSize; }

    // His health as the overlay shows it: in equal lines, of which the top one is being drained.
    int GetRemainHpLine() const;
    float GetMonsterHpFillAmount() const;

    const EnemyTable& enemyTable;
    EnemyInfo monsterInfo;
    int indexInStage = 0;
    Figure& figure = Add<Figure>(enemyTable.resourceName);
    EnemyCommon& enemyCommon = Add<EnemyCommon>(figure);

private:
    // The events of his clips.
    void Attack();
    void OnAnimationDead();

    Routine AttackSpeedAsync(float attackSpeed);
    int64_t oneLineHp() const;

    Gauge& hpRoot = Add<Gauge>("Effect/GaugeHealth");
    WorldSprite& attribute = hpRoot.Add<WorldSprite>();
    std::optional<RoutineHandle> attackFlowCoroutine;
    bool isBattle = false;
};

} // namespace varnok

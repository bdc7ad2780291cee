#pragma once

#include <array>
#include <functional>
#include <string>

#include "battle/overlay/MonsterHpBar.h"
#include "data/rows/BattleTables.h"
#include "data/rows/StageTables.h"
#include "rules/combat/HitFormulas.h"
#include "rules/raid/RaidBoss.h"
#include "widgets/effects/EnemyCommon.h"
#include "widgets/figures/Figure.h"

namespace varnok {

class CRaidManager;

/// The raid boss on screen. Its rules are `RaidBossState`; it shows them, and lands its blows after their wind-up.
class EnemyBase_Raid : public WorldNode {
public:
    /// Throws when the chart lacks the stage's foe.
    explicit EnemyBase_Raid(const RaidStageTable& row);

    /// How far back the boss is drawn while he rises, behind the party.
    static constexpr int sortingOrderChange = 7;

    /// Set up under the ground, drawn behind the party until his entrance ends.
    void SetEnemy(CRaidManager& manager, double storedHp);
    /// He has risen: drawn in his place again.
    void SetBeforeBattle();
    void SetBattle() { enemyInfo.isBattle = true; }
    void DoUpdate(float deltaTime);

    void Attacked(int64_t attackPower, CriticalRoll critical, bool isSkill, eAttackObjectType attackObjectType,
                  int playerIndex, eAttributeFightState attributeFightState, std::string_view weaponType);
    void SetDaad();

    bool isDead() const { return enemyInfo.IsDead(); }
    /// As the top bar shows it: in the stage's number of equal lines, the top one draining.
    EnemyHealth GetHealth() const;

    const RaidStageTable& raidStageTable;
    const EnemyTable& enemyTable;
    RaidBossState enemyInfo; ///< His health, element and clocks.
    Figure& figure = Add<Figure>(enemyTable.resourceName);
    EnemyCommon& enemyCommon = Add<EnemyCommon>(figure);
    /// A column of numbers for each position, so that four attackers' numbers can be read side by side.
    std::array<DamageText*, 4> damageTexts{};
    /// What the overlay shows of his element: a change, and the warning that opens before it.
    std::function<void(const std::string& attribute)> actAttributeChanged;
    std::function<void(bool isOpen)> actAttributeWarning;

private:
    Routine EnemyAttackDelayAsync(float delayTime);
    void Attack(std::string kind);

    Weak<CRaidManager> manager;
};

} // namespace varnok

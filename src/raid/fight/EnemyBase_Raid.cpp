/*
 * Shows the raid boss and turns the results of his rules into clips, warnings and blows. Each
 * update advances the shared boss state by one step and acts on what that step reports. Blows
 * against the party go through the manager, poison at once and ordinary attacks after a wind-up.
 * Hits on the boss come in through the same state, from which the health bar is worked out.
 */
#include "raid/fight/EnemyBase_Raid.h"

#include <algorithm>
#include <cmath>

#include "data/CDataManager.h"
#include "raid/CRaidManager.h"

namespace varnok {

// The foe's row must be found before the figure is built, because the figure takes its resource
// name from that row; the order of the members in the class ensures this.
EnemyBase_Raid::EnemyBase_Raid(const RaidStageTable& row)
    : raidStageTable(row), enemyTable(CDataManager::dicEnemyTable.At(static_cast<int>(row.enemyId))) {
    constexpr std::array<float, 4> kColumns{-8.6f, -5.2f, -1.8f, 1.6f};
    constexpr float kNumberScale = 0.55f;
    constexpr float kBelowTheStageHeight = 1;
    const Vec2 top = enemyCommon.damageText.Position();
    for (size_t lane = 0; lane < damageTexts.size(); ++lane) {
        damageTexts[lane] = &enemyCommon.Add<DamageText>(0.4f);
        damageTexts[lane]->SetPosition({kColumns[lane], top.y - kBelowTheStageHeight});
        damageTexts[lane]->SetScale({kNumberScale, kNumberScale});
    }
}

void EnemyBase_Raid::SetEnemy(CRaidManager& raidManager, double storedHp) {
    manager = raidManager;
    enemyInfo = SetRaidBoss(raidStageTable, storedHp);
    // Lowers the drawing order by the same amount that SetBeforeBattle adds back, so the two calls
    // must come in pairs.
    figure.SetSortingOrder(figure.SortingOrder() - sortingOrderChange);
}

void EnemyBase_Raid::SetBeforeBattle() {
    figure.SetSortingOrder(figure.SortingOrder() + sortingOrderChange);
}

void EnemyBase_Raid::DoUpdate(float deltaTime) {
    const RaidBossStep step = StepRaidBoss(raidStageTable, enemyInfo, deltaTime);
    if (step.newAttribute && actAttributeChanged) {
        actAttributeChanged(*step.newAttribute);
        actAttributeWarning(false);
    }
    if (step.isWarningOpened && actAttributeWarning) {
        actAttributeWarning(true);
    }
    // The blow is started even when the clip is missing or the figure is busy, so the damage does
    // not depend on the animation.
    if (step.attackStarted) {
        if (figure.rig.clips.contains("Attack") && !figure.animator.IsActing()) {
            figure.Trigger("Attack");
        }
        Start(EnemyAttackDelayAsync(RaidBossState::kAttackWindUpSeconds));
    }
    // A long frame can span several poison ticks, and every one lands.
    for (int tick = 0; tick < step.poisonTicks; ++tick) {
        Attack(ToName(eRaidEnemyState::Persistent));
    }
}

void EnemyBase_Raid::Attacked(int64_t attackPower, CriticalRoll critical, bool isSkill,
                              eAttackObjectType attackObjectType, int playerIndex,
                              eAttributeFightState attributeFightState, std::string_view weaponType) {
    HitRaidBoss(enemyInfo, attackPower);
    // The player index picks the column, and an index outside 0 to 3 throws.
    damageTexts.at(playerIndex)
        ->SetDamageText(*this, attackPower, critical.isCritical, attackObjectType, attributeFightState,
                        critical.isUpgradeCritical, weaponType);
    if (attackObjectType != eAttackObjectType::Pet) {
        enemyCommon.SetAttackedEffect(critical.isCritical, critical.isUpgradeCritical, isSkill);
    }
}

EnemyHealth EnemyBase_Raid::GetHealth() const {
    // Both lower limits keep the divisions away from zero, for a stage with no lines and for a
    // tiny health pool.
    const double lineHp = std::max(enemyInfo.startHp / std::max(raidStageTable.enemyHpLine, 1), 1.0);
    // With 1000 starting health in 10 lines, a line holds 100. At 250 health that gives 2.5 lines,
    // shown as 3 with the top one half full; at 200 it gives 2 with a full one.
    const double lines = enemyInfo.currentHp / lineHp;
    // A line that is just used up shows as the full one below it.
    const double whole = std::ceil(lines);
    return {.currentHp = static_cast<int64_t>(enemyInfo.currentHp),
            .remainHpLine = static_cast<int>(whole),
            .fill = static_cast<float>(lines - whole + 1)};
}

void EnemyBase_Raid::SetDaad() {
    if (figure.rig.clips.contains("Dead")) {
        figure.SetFinalState("Dead");
    }
    enemyCommon.SetDeadEffect();
}

Routine EnemyBase_Raid::EnemyAttackDelayAsync(float delayTime) {
    co_await Seconds(delayTime);
    // The kind chosen last, which a poison in between may have changed.
    Attack(enemyInfo.raidEnemyAttackType);
}

void EnemyBase_Raid::Attack(std::string kind) {
    if (manager) {
        manager->ApplyAttackMonsterToPlayer(ParseRaidAttack(kind));
    }
}

} // namespace varnok

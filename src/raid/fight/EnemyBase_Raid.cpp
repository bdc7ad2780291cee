#include "raid/fight/EnemyBase_Raid.h"

#include "data/CDataManager.h"
#include "raid/CRaidManager.h"

namespace varnok {

EnemyBase_Raid::EnemyBase_Raid(const RaidStageTable& row)
    : raidStageTable(row), enemyTable(CDataManager::dicEnemyTable.At(static_cast<int>(row.enemyId))) {}

void EnemyBase_Raid::SetEnemy(CRaidManager& raidManager, double storedHp) {
    manager = raidManager;
    state = SetRaidBoss(raidStageTable, storedHp);
}

void EnemyBase_Raid::DoUpdate(float deltaTime) {
    const RaidBossStep step = StepRaidBoss(raidStageTable, state, deltaTime);
    if (step.attackStarted) {
        if (figure.rig.clips.contains("Attack") && !figure.animator.IsActing()) {
            figure.Trigger("Attack");
        }
        Start(EnemyAttackDelayAsync(RaidBossState::kAttackWindUpSeconds));
    }
    for (int tick = 0; tick < step.poisonTicks; ++tick) {
        Attack(ToName(eRaidEnemyState::Persistent));
    }
}

void EnemyBase_Raid::Attacked(int64_t attackPower, CriticalRoll critical, bool isSkill,
                              eAttackObjectType attackObjectType, int playerIndex,
                              eAttributeFightState attributeFightState, std::string_view weaponType) {
    HitRaidBoss(state, attackPower);
    enemyCommon.damageText.SetDamageText(*this, attackPower, critical.isCritical, attackObjectType, attributeFightState,
                                         critical.isUpgradeCritical, weaponType);
    if (attackObjectType != eAttackObjectType::Pet) {
        enemyCommon.SetAttackedEffect(critical.isCritical, critical.isUpgradeCritical, isSkill);
    }
    (void)playerIndex;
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
    Attack(state.raidEnemyAttackType);
}

void EnemyBase_Raid::Attack(std::string kind) {
    if (manager) {
        manager->ApplyAttackMonsterToPlayer(ParseRaidAttack(kind));
    }
}

} // namespace varnok

/*
 * Runs the raid boss as plain state that a caller advances frame by frame. SetRaidBoss fills it
 * from a stage row, HitRaidBoss lowers the health and opens the fight, and StepRaidBoss checks the
 * element, attack and poison clocks in that order. A due attack is picked by ChooseRaidAttack, and
 * a Persistent one starts the poison. Events go back to the caller in a RaidBossStep.
 */
#include "rules/raid/RaidBoss.h"

#include <algorithm>
#include <array>

#include "base/Rand.h"
#include "base/RandomSource.h"
#include "data/rows/StageTables.h"

namespace varnok {
namespace {

constexpr std::array<std::string_view, 3> kAttributes{"Rock", "Scissors", "Paper"};

std::string DrawAttribute() {
    return std::string{kAttributes[RandomSource::Shared().Range(0, static_cast<int>(kAttributes.size()))]};
}

} // namespace

eRaidEnemyState ParseRaidAttack(std::string_view kind) {
    return EnumUtil<eRaidEnemyState>::TryParse(kind).value_or(eRaidEnemyState::Idle);
}

RaidBossState SetRaidBoss(const RaidStageTable& row, double storedHp) {
    // The timers start past their periods: the first attack comes with the first frame, and so does the first
    // poison blow.
    return {.startHp = row.enemyHp,
            .currentHp = storedHp,
            .attribute = DrawAttribute(),
            .attackDelayTime = row.enemyAttackDelay + 1,
            .persistentDelayTime = row.persistentDelayTime + 1};
}

void ChooseRaidAttack(const RaidStageTable& row, RaidBossState& boss) {
    const std::string persistent = ToName(eRaidEnemyState::Persistent);
    // Each entry gets a roll of its own, and the first that passes wins. With percents of 30, 60
    // and 100, the kinds come up 30%, 42% (60% of the remaining 70%) and 28% of the time.
    for (int pass = 0; pass < RaidBossState::kMaxChoicePasses; ++pass) {
        // Each kind is rolled against its running total, lowest first.
        const auto picked = std::ranges::find_if(
            row.dicDamagePercents, [](const auto& entry) { return Rand::Percent(entry.second.damagePercent); });
        if (picked == row.dicDamagePercents.end()) {
            return; // No roll passed: the last choice stands, uncounted.
        }
        boss.raidEnemyAttackType = picked->first;
        if (boss.raidEnemyAttackType != persistent) {
            ++boss.currentAttackCount;
            return;
        }
        // A poison drawn too early sends the loop round for another draw. An allowed one sets the
        // count to 1, as it counts itself: from 0, Single makes 1, All makes 2, a poison sets 1,
        // and one more attack makes 2 again.
        if (boss.currentAttackCount >= RaidBossState::POSSIBLE_PERSISTENT_COUNT) {
            boss.currentAttackCount = 1;
            return;
        }
    }
    boss.raidEnemyAttackType = ToName(eRaidEnemyState::Single);
    ++boss.currentAttackCount;
}

RaidBossStep StepRaidBoss(const RaidStageTable& row, RaidBossState& boss, float deltaTime) {
    RaidBossStep step;
    if (!boss.isBattle || boss.IsDead()) {
        return step;
    }
    if (boss.attributeTime >= row.attributeHoldingTime) {
        boss.attribute = DrawAttribute();
        step.newAttribute = boss.attribute;
        boss.isAttributeOpen = false;
        boss.attributeTime = 0;
    }
    // The flag limits the warning to one report per element. With a holding time of 30, it opens
    // once the clock reaches 25.
    if (!boss.isAttributeOpen &&
        row.attributeHoldingTime - boss.attributeTime <= RaidBossState::kAttributeWarningSeconds) {
        boss.isAttributeOpen = true;
        step.isWarningOpened = true;
    }
    if (boss.attackDelayTime >= row.enemyAttackDelay) {
        ChooseRaidAttack(row, boss);
        if (ParseRaidAttack(boss.raidEnemyAttackType) == eRaidEnemyState::Persistent) {
            // A new poison starts its count over, dropping any blows the last one still owed. The
            // poison clock is left alone, so the first blow can land in this same step.
            boss.persistentCount = 0;
            boss.isPersistentState = true;
            step.isPoisonStarted = true;
        }
        step.attackStarted = boss.raidEnemyAttackType;
        boss.attackDelayTime = 0;
    }
    if (boss.isPersistentState && boss.persistentDelayTime >= row.persistentDelayTime &&
        boss.persistentCount < row.persistentCount) {
        ++step.poisonTicks;
        boss.persistentDelayTime = 0;
        if (++boss.persistentCount >= row.persistentCount) {
            boss.isPersistentState = false;
            step.isPoisonEnded = true;
        }
    }
    // The clocks move after the checks, so a step acts on the time that earlier steps gathered.
    boss.attributeTime += deltaTime;
    boss.attackDelayTime += deltaTime;
    boss.persistentDelayTime += deltaTime;
    return step;
}

void HitRaidBoss(RaidBossState& boss, int64_t attackPower) {
    boss.isBattle = true;
    boss.currentHp = std::max(0.0, boss.currentHp - static_cast<double>(attackPower));
}

} // namespace varnok

/*
 * Runs one foe from his placing to his fall. The first blow in Attacked starts a timer that
 * triggers his attack clip, and the clip's own event, not the timer, deals the damage. Health
 * sinks in Attacked, but the fall begins only when Dead is called; the clip event at its end hides
 * the figure, and the node follows a little later.
 */
#include "battle/fighters/EnemyBase.h"

#include "base/Numeric.h"
#include "battle/CGameManager.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "data/CDataManager.h"

namespace varnok {
namespace {

constexpr float kReach = 3.9f;
constexpr float kAnimationSpeed = 0.7f;
constexpr float kAttackTimerStep = 0.05f;

/// A hero this fast would be past before the foe had fallen.
constexpr float kHastyMoveSpeed = 8;
constexpr float kHastyAnimationSpeed = 1.5f;
/// His last numbers outlast his figure by this much.
constexpr float kLingerSeconds = 1;

constexpr Vec2 kGaugeAboveHead{0, 0.25f};
constexpr Vec2 kElementPlace{-1.05f, 0};
constexpr Vec2 kElementScale{0.45f, 0.45f};

/// All are reached at the same distance, so a broad one is drawn farther back.
Vec2 StandingPlace(const Rig& rig) {
    // A shadow 2 wide sets him 0.6 back.
    constexpr float kShareOfWidth = 0.3f;
    return {rig.shadowWidth * kShareOfWidth, 0};
}

eSound DeathSound(std::string_view enemyType) {
    if (enemyType == "Normal") {
        return eSound::Stage_Death_Enemy;
    }
    if (enemyType == "Mid") {
        return eSound::Stage_Death_Enemy_Mid;
    }
    return enemyType == "Boss" ? eSound::Stage_Death_Enemy_Boss : eSound::None;
}

} // namespace

// enemyTable is declared ahead of figure because the figure's initializer reads the resource name
// from it.
EnemyBase::EnemyBase(int enemyId) : enemyTable(CDataManager::dicEnemyTable.At(enemyId)) {
    const Vec2 place = StandingPlace(figure.rig);
    figure.SetPosition(place);
    enemyCommon.SetPosition(place);
    hpRoot.SetPosition(place + figure.rig.headTop + kGaugeAboveHead);
    enemyCommon.KeepNumbersOff(figure.rig.headTop.y + kGaugeAboveHead.y);
    attribute.SetPosition(kElementPlace);
    attribute.SetScale(kElementScale);
    figure.animator.onEvent = [this](std::string_view name) {
        if (name == "Attack") {
            Attack();
        } else if (name == "OnAnimationDead") {
            OnAnimationDead();
        }
    };
}

void EnemyBase::SetMonster(int64_t hp, int64_t attackPower, int hpLineCount, int index) {
    isBattle = false;
    indexInStage = index;
    monsterInfo = {hp, hp, kReach, attackPower, enemyTable.attribute, hpLineCount};
    figure.animator.SetSpeed(kAnimationSpeed);
    // Each foe gets a span of his own below the one before, so the nearer foe is drawn in front.
    figure.SetSortingOrder(-Figure::kOrderSpan * (index + 1));
    attribute.SetSprite(CSpriteManager::GetDynamicSprites(enemyTable.attribute));
}

void EnemyBase::Attacked(int64_t attackPower, CriticalRoll critical, bool isSkill, eAttackObjectType attackObjectType,
                         int activeSkillCount, eAttributeFightState attributeFightState, std::string_view weaponType) {
    // Set before the timer starts, as its loop runs only while this holds.
    isBattle = true;
    if (!attackFlowCoroutine && IsLive()) {
        attackFlowCoroutine = Start(AttackSpeedAsync(enemyTable.speed));
    }
    // Earlier blows of a series leave him at least 1: with 50 health, a blow of 80 gives 1 at
    // count 3 and 0 at count 1.
    const int64_t leastHp = activeSkillCount == 1 ? 0 : 1;
    monsterInfo.currentHp = std::max(WrappingSubtract(monsterInfo.currentHp, attackPower), leastHp);
    hpRoot.Show(monsterInfo.currentHp, monsterInfo.startHp);
    actBlowTaken(static_cast<double>(attackPower));

    enemyCommon.damageText.SetDamageText(*this, attackPower, critical.isCritical, attackObjectType, attributeFightState,
                                         critical.isUpgradeCritical, weaponType);
    if (attackObjectType != eAttackObjectType::Pet) {
        enemyCommon.SetAttackedEffect(critical.isCritical, critical.isUpgradeCritical, isSkill);
    }
    enemyCommon.SetWhiteMaterial(CGameManager::Instance().characterStatus.attackSpeed);
    if (!figure.animator.IsActing()) {
        figure.Trigger("Hit");
    }
}

void EnemyBase::Dead() {
    if (CGameManager::Instance().characterStatus.moveSpeed > kHastyMoveSpeed) {
        figure.animator.SetSpeed(kHastyAnimationSpeed);
    }
    PlaySound(DeathSound(enemyTable.enemyType));
    hpRoot.SetActive(false);
    figure.SetFinalState("Death");
    enemyCommon.SetDeadEffect();
}

const std::string& EnemyBase::GetMonsterName() const {
    return CDataManager::GetStrTableLocale(enemyTable.resourceName);
}

int EnemyBase::GetRemainHpLine() const {
    // With 1000 health in 10 lines a line holds 100, so 250 left gives 2 + 1 = 3 lines, and
    // GetMonsterHpFillAmount shows the third half full.
    return static_cast<int>(monsterInfo.currentHp / oneLineHp()) + 1;
}

float EnemyBase::GetMonsterHpFillAmount() const {
    return Gauge::Share(monsterInfo.currentHp % oneLineHp(), oneLineHp());
}

void EnemyBase::Attack() {
    // A clip already under way may still send its event after the killing blow.
    if (!isDead()) {
        CGameManager::Instance().ApplyAttackMonsterToPlayer();
    }
}

void EnemyBase::OnAnimationDead() {
    // Hiding the figure ends IsLive at once, while the node stays active for the numbers above it.
    figure.SetActive(false);
    After(kLingerSeconds, [this] { SetActive(false); });
}

Routine EnemyBase::AttackSpeedAsync(float attackSpeed) {
    figure.Trigger("Attack");
    // Waiting in short steps lets Idle end the loop within one step instead of after a whole
    // pause.
    for (float waited = 0; isBattle; waited += kAttackTimerStep) {
        if (waited >= attackSpeed) {
            figure.Trigger("Attack");
            waited = 0;
        }
        co_await Seconds(kAttackTimerStep);
    }
}

int64_t EnemyBase::oneLineHp() const {
    // Both lower bounds keep the callers from dividing by zero: no lines count as one, and 5
    // health in 10 lines still gives 1 per line.
    return std::max<int64_t>(monsterInfo.startHp / std::max(monsterInfo.hpLineCount, 1), 1);
}

} // namespace varnok

/*
 * Turns the hits on a foe into pooled bursts, a white flash and the placing of his damage numbers.
 * Bursts start from the figure's hit point, some scattered around it, and one that finds its pool
 * full is left out. The flash is held back by a flag that its own timers restore.
 */
#include "widgets/effects/EnemyCommon.h"

#include "base/Format.h"
#include "base/RandomSource.h"
#include "engine/Tween.h"

namespace varnok {
namespace {

constexpr BurstMotion kCritical{.seconds = 0.17f, .fromScale = {0.6f, 0.6f}, .toScale = {1.3f, 1.3f}};
constexpr BurstMotion kUpgradeCritical{.seconds = 0.17f, .fromScale = {0.5f, 0.5f}};
// Starts with no width at full height, so the picture opens sideways.
constexpr BurstMotion kSkill{.seconds = 0.2f, .fromScale = {0, 1}, .fadesFrom = 0.7f};
constexpr BurstMotion kCut{.seconds = 0.25f, .fromScale = {0.3f, 0.7f}};
constexpr BurstMotion kDeath{.seconds = 0.35f, .fromScale = {0.4f, 0.4f}, .toScale = {1.2f, 1.2f}};

constexpr int kSkillPictures = 4;
constexpr float kCutAngle = 45;
constexpr float kLeastLineAngle = 10;
constexpr float kGreatestLineAngle = 80.1f;

/// Blows land on the side that faces the hero.
constexpr Rect kStruckArea{{-0.9f, -0.4f}, {0.7f, 1.1f}};
/// Higher numbers would rise into the overlay.
constexpr float kHighestNumberStart = 4.7f;
constexpr float kNumbersAboveHead = 0.7f;
/// How much higher than that the first number may start to rise over his health bar, and how far over his feet the
/// lowest stands, clear of the bars at the foot of the screen.
constexpr float kMostRaiseOverGauge = 0.3f;
constexpr float kLowestNumber = 0.1f;

constexpr Color kFlash = kWhite.WithAlpha(190);
constexpr float kFlashCoolDown = 0.1f;

float FlashSeconds(float attackSpeed) {
    constexpr float kFastAttackSpeed = 5;
    return attackSpeed >= kFastAttackSpeed ? 0.05f : 0.1f - 0.005f * attackSpeed;
}

} // namespace

EnemyCommon::EnemyCommon(Figure& figure) : figure(figure) {
    // A head at 4.2 would give 4.9, so the start is held at 4.7.
    damageText.SetPosition({0, std::min(figure.rig.headTop.y + kNumbersAboveHead, kHighestNumberStart)});
}

void EnemyCommon::KeepNumbersOff(float gaugeHeight) {
    const float start = damageText.Position().y;
    // These heights are over the feet, while KeepOff measures from where the numbers start. With a
    // start of 4.7, a gauge at 4.5 becomes -0.2 and the highest start 0.3.
    damageText.KeepOff(gaugeHeight - start, kLowestNumber - start, kHighestNumberStart + kMostRaiseOverGauge - start);
}

void EnemyCommon::SetAttackedEffect(bool isCritical, bool isUpgradeCritical, bool isSkill) {
    // A skill hit shows its own effects even when it is critical; a plain hit shows none here.
    if (isSkill) {
        PlaySkillEffects();
    } else if (isUpgradeCritical) {
        criticalEffects.Play("Effect/UpgradeCritical", kUpgradeCritical, RandomPlace());
    } else if (isCritical) {
        criticalEffects.Play("Effect/Critical", kCritical, RandomPlace());
    }
}

void EnemyCommon::SetWhiteMaterial(float attackSpeed) {
    // The activity test comes first, so a hidden foe does not use up the flag.
    if (!IsActiveInHierarchy() || !std::exchange(isPossibleAttackedMaterial, false)) {
        return;
    }
    figure.SetFlash(kFlash);
    const Tween flash = tween::Delay(*this, FlashSeconds(attackSpeed)).OnComplete([this] { figure.ClearFlash(); });
    // At speed 2 the next flash can come 0.19 seconds after this one began: 0.09 of white and 0.1
    // of rest.
    flash.Then(tween::Delay(*this, kFlashCoolDown)).OnComplete([this] { isPossibleAttackedMaterial = true; });
}

void EnemyCommon::SetDeadEffect() {
    deadEffects.Play("Effect/InkBurst", kDeath, figure.rig.hitPoint);
}

void EnemyCommon::PlaySkillEffects() {
    RandomSource& random = RandomSource::Shared();
    const Vec2 place = RandomPlace();
    skillEffects.Play(Format("Effect/Skill_{0}", random.Range(0, kSkillPictures)), kSkill, place);

    const float lineAngle = random.Range(kLeastLineAngle, kGreatestLineAngle);
    // The side flips on every skill hit, even if the pool is full, so successive lines lean
    // opposite ways.
    isSkillEffectLineState = !isSkillEffectLineState;
    skillEffects_Line.Play("Effect/SkillLine", kCut, figure.rig.hitPoint,
                           isSkillEffectLineState ? -lineAngle : lineAngle);

    isBaiscEffectState = !isBaiscEffectState;
    basicEffects.Play("Effect/SkillCut", kCut, figure.rig.hitPoint, isBaiscEffectState ? -kCutAngle : kCutAngle);
}

// Relative to the hit point, x falls between -0.9 and -0.2 and y between -0.4 and 0.7.
Vec2 EnemyCommon::RandomPlace() const {
    RandomSource& random = RandomSource::Shared();
    const Vec2 within{random.Range(0.0f, kStruckArea.size.x), random.Range(0.0f, kStruckArea.size.y)};
    return figure.rig.hitPoint + kStruckArea.position + within;
}

} // namespace varnok

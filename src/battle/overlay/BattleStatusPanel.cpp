/*
 * Lists a fighter's stats as caption and value, driven by one table that pairs a text id with a
 * member of CharacterStatus. Toggling makes the rows that are still needed, flips the panel's
 * visibility and restarts a routine that rewrites each row from the live status.
 */
#include "battle/overlay/BattleStatusPanel.h"

#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {
namespace {

// The stat is a pointer to member, so one table serves whichever CharacterStatus is passed in; the
// factor scales the value for display alone.
struct StatRow {
    int captionId;
    float CharacterStatus::*stat;
    float factor = 1;
};

// Speeds are shown in thousandths: 1.25 appears as 1250 before the number is formatted.
constexpr float kThousandths = 1000;
// These captions have no name of their own in TextId and are found by their distance from a named
// neighbour, so renumbering the texts would change them.
constexpr int kForceCooldownCut = TextId::StatusExtraAttack + 1;
constexpr int kLifeSteal = TextId::StatusExtraAttack + 2;
constexpr int kCoinGain = TextId::StatusTrainingRate + 1;
constexpr int kElementCooldownCut = 1; // After each element's training attack on the status sheet.
// The order is the order on screen, and a panel with fewer rows takes them from the top: 18 rows
// end at trainingPointRate, and the last two appear with 20.
constexpr auto kRows = std::to_array<StatRow>({
    {TextId::StatAttack, &CharacterStatus::attack},
    {TextId::StatDefense, &CharacterStatus::defense},
    {TextId::StatHealth, &CharacterStatus::hp},
    {TextId::StatMana, &CharacterStatus::mp},
    {TextId::StatAttackSpeed, &CharacterStatus::attackSpeed, kThousandths},
    {TextId::StatMoveSpeed, &CharacterStatus::moveSpeed, kThousandths},
    {TextId::StatCriticalChance, &CharacterStatus::criticalRate},
    {TextId::StatCriticalDamage, &CharacterStatus::criticalDamage},
    {kForceCooldownCut, &CharacterStatus::allCoolDown},
    {TextId::StatWornWeaponCooldown, &CharacterStatus::weaponForceCoolDown},
    {TextId::StatusRockForce + kElementCooldownCut, &CharacterStatus::attribute_RockCoolDown},
    {TextId::StatusPaperForce + kElementCooldownCut, &CharacterStatus::attribute_PaperCoolDown},
    {TextId::StatusScissorsForce + kElementCooldownCut, &CharacterStatus::attribute_ScissorsCoolDown},
    {TextId::StatForceMultiplier, &CharacterStatus::forceSkillAddAttack},
    {TextId::StatReflection, &CharacterStatus::reflectionRate},
    {kLifeSteal, &CharacterStatus::hpAbsorptionRate},
    {kCoinGain, &CharacterStatus::goldRate},
    {TextId::StatusTrainingRate, &CharacterStatus::trainingPointRate},
    {TextId::StatDeadlyChance, &CharacterStatus::upgradeCriticalRate},
    {TextId::StatDeadlyDamage, &CharacterStatus::upgradeCriticalDamage},
});
static_assert(kRows.size() == BattleStatusPanel::kRaidRows);

} // namespace

void BattleStatusPanel::Toggle(const CharacterStatus& status, size_t rowCount) {
    // Rows are kept and reused, and their number does not shrink: after a call for 20, one for 18
    // adds none and leaves 20. The cap keeps each row's index inside kRows.
    while (statusInfos.size() < std::min(rowCount, kRows.size())) {
        statusInfos.push_back(&Spawn<StatusInfo>(rowRoot));
    }
    SetActive(!IsActiveSelf());
    // The old routine is stopped before the new one starts, so a single loop writes the rows, and
    // it reads the status given last.
    refresh.Stop();
    refresh = Start(Refresh(&status));
}

Routine BattleStatusPanel::Refresh(const CharacterStatus* status) {
    constexpr float kRefreshSeconds = 0.1f;
    while (true) {
        for (size_t row = 0; row < statusInfos.size(); ++row) {
            const auto& [captionId, stat, factor] = kRows[row];
            statusInfos[row]->SetStatusInfo(CDataManager::GetStrExTableLocale(captionId),
                                            Define::GetThousandCutValue(double{status->*stat * factor}), false);
        }
        // The loop has no end of its own; it reads through the pointer ten times a second until
        // the handle is stopped.
        co_await Seconds(kRefreshSeconds);
    }
}

} // namespace varnok

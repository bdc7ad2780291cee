#include "battle/overlay/BattleStatusPanel.h"

#include "core/define/Numbers.h"

namespace varnok {
namespace {

struct StatRow {
    std::string_view label;
    float CharacterStatus::*stat;
    float factor = 1;
};

constexpr float kThousandths = 1000;
constexpr auto kRows = std::to_array<StatRow>({
    {"공격력", &CharacterStatus::attack},
    {"방어력", &CharacterStatus::defense},
    {"외공", &CharacterStatus::hp},
    {"내공", &CharacterStatus::mp},
    {"공격속도", &CharacterStatus::attackSpeed, kThousandths},
    {"이동속도", &CharacterStatus::moveSpeed, kThousandths},
    {"치명타확률", &CharacterStatus::criticalRate},
    {"치명타피해량", &CharacterStatus::criticalDamage},
    {"전체 무공 시간 감소", &CharacterStatus::allCoolDown},
    {"현재 착용 무기 시간 감소", &CharacterStatus::weaponForceCoolDown},
    {"바위 시간 감소", &CharacterStatus::attribute_RockCoolDown},
    {"보 시간 감소", &CharacterStatus::attribute_PaperCoolDown},
    {"가위 시간 감소", &CharacterStatus::attribute_ScissorsCoolDown},
    {"무공 사용 배율", &CharacterStatus::forceSkillAddAttack},
    {"반사율", &CharacterStatus::reflectionRate},
    {"외공 흡수율", &CharacterStatus::hpAbsorptionRate},
    {"골드 획득 증가량", &CharacterStatus::goldRate},
    {"무술패 획득 증가량", &CharacterStatus::trainingPointRate},
    {"강기확률", &CharacterStatus::upgradeCriticalRate},
    {"강기피해량", &CharacterStatus::upgradeCriticalDamage},
});
static_assert(kRows.size() == BattleStatusPanel::kRaidRows);

} // namespace

void BattleStatusPanel::Toggle(const CharacterStatus& status, size_t rowCount) {
    while (statusInfos.size() < std::min(rowCount, kRows.size())) {
        statusInfos.push_back(&Spawn<StatusInfo>(rowRoot));
    }
    SetActive(!IsActiveSelf());
    refresh.Stop();
    refresh = Start(Refresh(&status));
}

Routine BattleStatusPanel::Refresh(const CharacterStatus* status) {
    constexpr float kRefreshSeconds = 0.1f;
    while (true) {
        for (size_t row = 0; row < statusInfos.size(); ++row) {
            const auto& [label, stat, factor] = kRows[row];
            statusInfos[row]->SetStatusInfo(label, Define::GetThousandCutValue(double{status->*stat * factor}), false);
        }
        co_await Seconds(kRefreshSeconds);
    }
}

} // namespace varnok

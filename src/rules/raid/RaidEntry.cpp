#include "rules/raid/RaidEntry.h"

#include <algorithm>

#include "core/define/Names.h"
#include "data/TextIds.h"
#include "data/rows/EquipmentTables.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr char kRaidTicket[] = "RaidStageTicket";

} // namespace

bool IsHavingRaidWeapon(const UserData& user, std::string_view weaponType) {
    return std::ranges::any_of(user.liItemDatas, [weaponType](const ItemPtr& item) {
        const EquipmentStatTable* row = item->FindBaseTable();
        return item->equipmentState == weaponType && row && row->equipment_MainType == kWeaponSlot;
    });
}

bool IsHavingRaidCostume(const UserData& user, std::string_view weaponType) {
    return std::ranges::any_of(user.dicCostumeDatas,
                               [weaponType](const auto& entry) { return entry.second.equipmentState == weaponType; });
}

std::optional<Refusal> FindRaidStartRefusal(const UserData& user, int battleCount, bool isInResetWindow) {
    if (isInResetWindow) {
        return Refusal{TextId::RaidSettling};
    }
    const std::vector<std::string>& order = user.raidCharacterOrderData.liRaidChracterOrder;
    if (order.empty() || order.front() == kNotEquipped) {
        return Refusal{TextId::RaidLeaderMissing};
    }
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == kNotEquipped) {
            continue;
        }
        // A member without either is refused for his weapon.
        if (!IsHavingRaidWeapon(user, order[i])) {
            return Refusal{TextId::RaidWeaponMissing, {Define::GetCharacterOrderName(static_cast<int>(i))}};
        }
        if (!IsHavingRaidCostume(user, order[i])) {
            return Refusal{TextId::RaidCostumeMissing, {Define::GetCharacterOrderName(static_cast<int>(i))}};
        }
    }
    if (battleCount > user.coinData.GetCurrentCoin(kRaidTicket)) {
        return Refusal{TextId::RaidTicketsShort};
    }
    return std::nullopt;
}

int StepRaidBattleCount(int battleCount, int step, int64_t tickets) {
    if (step < 0) {
        return std::max(battleCount - 1, 1);
    }
    return battleCount >= tickets ? battleCount : battleCount + 1;
}

} // namespace varnok

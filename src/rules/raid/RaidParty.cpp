/*
 * Edits and reads the raid party's order, a list in which kNotEquipped marks an empty position.
 * Choosing and clearing change the order they are given, while GetEnablePlayerOrders only lists
 * the filled positions. GetPositionDamageRate stands apart and reads a constant for each position.
 */
#include "rules/raid/RaidParty.h"

#include <algorithm>
#include <array>

#include "data/CDataManager.h"
#include "state/records/RaidRecords.h"

namespace varnok {

std::optional<int> ChooseRaidCharacter(RaidCharacterOrderData& order, int position, std::string_view weaponType) {
    std::optional<int> left;
    const auto& list = order.liRaidChracterOrder;
    // The search runs before the style is placed, so it can find only the old position. If the
    // style already stands at `position`, it is cleared, put back, and that same position is
    // returned.
    if (const auto found = std::ranges::find(list, weaponType); found != list.end()) {
        left = static_cast<int>(found - list.begin());
        order.ClearCharacter(*left);
    }
    order.UpdateCharacter(position, std::string{weaponType});
    return left;
}

bool ClearRaidCharacter(RaidCharacterOrderData& order, int position) {
    if (order.liRaidChracterOrder.at(position) == kNotEquipped) {
        return false;
    }
    order.ClearCharacter(position);
    return true;
}

std::vector<int> GetEnablePlayerOrders(const RaidCharacterOrderData& order) {
    std::vector<int> positions;
    for (size_t i = 0; i < order.liRaidChracterOrder.size(); ++i) {
        if (order.liRaidChracterOrder[i] != kNotEquipped) {
            positions.push_back(static_cast<int>(i));
        }
    }
    return positions;
}

int GetPositionDamageRate(int position) {
    static constexpr std::array<std::string_view, RaidCharacterOrderData::kPositions> kRates{
        "Raid_Position_0_Damage_Rate", "Raid_Position_1_Damage_Rate", "Raid_Position_2_Damage_Rate",
        "Raid_Position_3_Damage_Rate"};
    // A position outside the four makes at() throw, and any fraction in the constant is cut off.
    return static_cast<int>(CDataManager::GetConst(kRates.at(position)));
}

} // namespace varnok

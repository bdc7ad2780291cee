/*
 * Decides whether a party may enter the raid and works out the figures shown around that entry.
 * FindRaidStartRefusal makes its checks in a fixed order and returns the first that fails, using
 * the weapon and costume lookups for each filled position. The remaining functions are plain
 * calculations on their arguments, and the player's data is only read.
 */
#include "rules/raid/RaidEntry.h"

#include <algorithm>
#include <cmath>

#include "core/CTimeManager.h"
#include "core/define/Names.h"
#include "data/TextIds.h"
#include "data/rows/EquipmentTables.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr char kRaidTicket[] = "RaidStageTicket";
// This weight and the one below undo the packing done by GetRaidRankScore, so they must change
// together with the weights there.
constexpr double kStageWeight = 100'000;
constexpr double kScorePerPercent = 100;
constexpr double kSecondPastMidnight = 1;

} // namespace

// An item without a base row is passed over. The pointer refers to an item that the player's list
// holds, so it must not outlive that item.
const ItemData* FindRaidWeapon(const UserData& user, std::string_view weaponType) {
    const auto found = std::ranges::find_if(user.liItemDatas, [weaponType](const ItemPtr& item) {
        const EquipmentStatTable* row = item->FindBaseTable();
        return item->equipmentState == weaponType && row && row->equipment_MainType == kWeaponSlot;
    });
    return found == user.liItemDatas.end() ? nullptr : found->get();
}

const CostumeData* FindRaidCostume(const UserData& user, std::string_view weaponType) {
    for (const auto& [id, costume] : user.dicCostumeDatas) {
        if (costume.equipmentState == weaponType) {
            return &costume;
        }
    }
    return nullptr;
}

bool IsHavingRaidWeapon(const UserData& user, std::string_view weaponType) {
    return FindRaidWeapon(user, weaponType) != nullptr;
}

bool IsHavingRaidCostume(const UserData& user, std::string_view weaponType) {
    return FindRaidCostume(user, weaponType) != nullptr;
}

std::optional<Refusal> FindRaidStartRefusal(const UserData& user, int battleCount, bool isInResetWindow) {
    if (isInResetWindow) {
        return Refusal{TextId::RaidSettling};
    }
    const std::vector<std::string>& order = user.raidCharacterOrderData.liRaidChracterOrder;
    // The test for an empty list has to come first, because front() on an empty vector is
    // undefined.
    if (order.empty() || order.front() == kNotEquipped) {
        return Refusal{TextId::RaidLeaderMissing};
    }
    for (size_t i = 0; i < order.size(); ++i) {
        // Places behind the leader may stay empty.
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

// A step of 0 counts as up. With 3 tickets, 2 goes to 3 and 3 stays; going down stops at 1, which
// is also where the count stays with no tickets at all.
int StepRaidBattleCount(int battleCount, int step, int64_t tickets) {
    if (step < 0) {
        return std::max(battleCount - 1, 1);
    }
    return battleCount >= tickets ? battleCount : battleCount + 1;
}

DateTime GetRaidRankResetTime(DateTime now) {
    // Only the date of the coming Monday is kept: from Wednesday 15:00 it is five days on, at
    // 00:00:01.
    const DateTime monday = now.AddDays(CTimeManager::GetDayUntilNextMonday(now.GetDayOfWeek()));
    return monday.Date().AddSeconds(kSecondPastMidnight);
}

// A score of 307500 gives stage 3, and the remaining 7500 gives 75 percent taken. A score of 0 or
// less means no best yet and gives stage 0.
RaidBest ReadRaidBest(double score) {
    if (score <= 0) {
        return {};
    }
    return {.raidStageId = static_cast<int>(score / kStageWeight),
            .takenPercent = std::fmod(score, kStageWeight) / kScorePerPercent};
}

} // namespace varnok

/*
 * Finds the first reason that keeps the player from a battle or from the wanted ladder, and pairs
 * it with the time its toast stays. Both functions only read the player's record.
 */
#include "rules/stages/FieldEntry.h"

#include <algorithm>

#include "base/ToastTimes.h"
#include "core/CTimeManager.h"
#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr float kCostumeToastSeconds = 1.0f;

} // namespace

std::optional<GoToRefusal> FindFieldRefusal(const UserData& user) {
    if (user.GetWeaponSubType().empty()) {
        return GoToRefusal{{TextId::NoWeapon}, kToastSeconds};
    }
    const std::string& weaponType = user.currentEquipmentTypeData.currentEquipmentType;
    // One costume whose equipmentState names the current weapon type is enough; one worn for
    // another type does not count.
    const bool isCostumeWorn = std::ranges::any_of(
        user.dicCostumeDatas, [&](const auto& entry) { return entry.second.equipmentState == weaponType; });
    if (!isCostumeWorn) {
        return GoToRefusal{{TextId::NoCostume, {Define::GetItemSubTypeName(weaponType)}}, kCostumeToastSeconds};
    }
    return std::nullopt;
}

std::optional<GoToRefusal> FindWantedGoToRefusal(const UserData& user, const CTimeManager& time) {
    if (time.IsInContentLimitInitTime()) {
        return GoToRefusal{{TextId::WeeklyReset}, kClosedToastSeconds};
    }
    // The counter may equal the row count: with 50 stages, 50 passes and 51 is refused.
    if (user.stageData.wantedPossibleStage > CDataManager::dicWantedStageTable.Count()) {
        return GoToRefusal{{TextId::NoMoreWanted}, kToastSeconds};
    }
    return std::nullopt;
}

} // namespace varnok

#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace varnok {

struct UserData;

struct EquipmentStatTable;
struct ItemData;

/// A piece of a loadout, with its chart rows. Good until the bag or the charts change.
struct WornItem {
    const ItemData* item;
    const EquipmentStatTable* baseRow;
    const EquipmentStatTable* gradeRow;
};

/// What a loadout holds of one set.
struct SetPieces {
    int count = 0;
    int limitUpCount = 0; ///< The grades that its pieces have gained by limit-ups, together.
};

/// No pointer when the chart lacks that item or that grade of it.
const EquipmentStatTable* FindGradeRow(int itemId, int grade);

/// The loadout of a weapon style, in the order of the bag. An item that has lost its chart row is left out.
std::vector<WornItem> GetWornItems(const UserData& user, std::string_view weaponType);
/// `itemType` is a main type or a sub type.
std::optional<WornItem> FindWornItem(const UserData& user, std::string_view itemType, std::string_view weaponType);
SetPieces CountSetPieces(std::span<const WornItem> loadout, int setGroupId);

namespace ExtentionMethod {

int GetEquipmentItemSetCount(const UserData& user, int itemSetGroup, std::string_view weaponType);
int GetLimitUpAllCount(const UserData& user, int itemSetGroup, std::string_view weaponType);

} // namespace ExtentionMethod
} // namespace varnok

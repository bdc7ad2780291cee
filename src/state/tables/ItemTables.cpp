/*
 * Describes how the bag, the loadout in use, the item book and the collections are saved and
 * loaded. The bag comes first, because the other defaults build on it: the loadout takes the
 * weapon style that the bag left in battleSelection, and the book marks the items that the bag
 * holds. Older bag rows are upgraded while they are read, and their items are put on only after
 * the loadout table has settled the style.
 */
#include "data/CDataManager.h"
#include "state/tables/CommaList.h"
#include "state/tables/TableShapes.h"

namespace varnok {
namespace {

// Built once, on first use, and shared by reading, writing and the check for older rows. Optional
// marks the columns that such rows may lack.
const Columns<ItemData>& ItemColumns() {
    static const Columns<ItemData> columns = {
        {"itemId", &ItemData::itemId},
        {"grade", &ItemData::grade},
        {"itemLevel", &ItemData::itemLevel},
        {"itemExp", &ItemData::itemExp},
        {"EquipmentState", &ItemData::equipmentState, Presence::Optional},
        {"isLock", &ItemData::isLock},
        CommaListColumn("LimitUpPassiveTypes", &ItemData::liLimitUpPassiveType, Presence::Optional),
        CommaListColumn("LimitUpPassiveValues", &ItemData::liLimitUpPassiveValues, Presence::Optional),
        CommaListColumn("isLimitUpLocks", &ItemData::liLimitUpLocks, Presence::Optional),
    };
    return columns;
}

// The first weapon in list order decides. Items whose id the chart lacks are passed over, and
// without a weapon the default style is used.
std::string StyleOfFirstWeapon(const ItemList& items) {
    for (const ItemPtr& item : items) {
        if (const EquipmentStatTable* row = item->FindBaseTable(); row && row->equipment_MainType == "Weapon") {
            return row->equipment_SubType;
        }
    }
    return kDefaultWeaponType;
}

/// The oldest rows knew one loadout only. It becomes that of the weapon in it.
void ConvertSingleLoadout(UserData& user, const Json& row) {
    // Flag i belongs to item i of the bag, so the items must already be there in the order of the
    // row.
    const std::vector<bool> isWorn = ReadList<bool>(row, "isEquipState");
    ItemList worn;
    for (size_t i = 0; i < std::min(isWorn.size(), user.liItemDatas.size()); ++i) {
        if (isWorn[i]) {
            worn.push_back(user.liItemDatas[i]);
        }
    }
    // The worn items are gathered first because the weapon may come after other pieces: armour
    // followed by an axe of subtype "Axe" puts both in the "Axe" loadout.
    user.battleSelection.currentUserWeaponType = StyleOfFirstWeapon(worn);
    for (const ItemPtr& item : worn) {
        item->equipmentState = user.battleSelection.currentUserWeaponType;
    }
}

UserTable Inventory() {
    UserTable table{.name = "InventoryData"};
    table.makeDefault = [](UserData& user) {
        const int weaponId = CDataManager::GetConst("Default_Weapon");
        user.liItemDatas = {MakeItem({.itemId = weaponId, .equipmentState = kDefaultWeaponType, .isLock = true})};
        user.battleSelection.currentUserWeaponType = kDefaultWeaponType;
        user.EquipCurrentLoadout();
    };
    table.read = [](UserData& user, const Json& row) {
        // Items are appended below, so without this a second read would double the bag.
        user.liItemDatas.clear();
        for (ItemData& item : ItemColumns().ReadMany(row)) {
            user.AddItemData(MakeItem(std::move(item)));
        }
        if (!row.Contains("EquipmentState")) {
            ConvertSingleLoadout(user, row);
        }
        // A converted row is worn once the style in use has been loaded.
        const bool isConverted = !ItemColumns().AreAllIn(row);
        // This also covers rows that lack only a limit-up column. They keep the EquipmentState
        // they were saved with, but are likewise worn later and saved again in full.
        if (isConverted) {
            user.ClearAllEquipmentItem();
        } else {
            user.EquipCurrentLoadout();
        }
        return SaveIf(isConverted);
    };
    table.write = [](const UserData& user) {
        Param row;
        const auto itemOf = [](const ItemPtr& item) -> const ItemData& { return *item; };
        // The bag holds pointers while the columns want records. The view hands out references,
        // and it can be walked again for each column.
        ItemColumns().WriteMany(std::views::transform(user.liItemDatas, itemOf), row);
        return row;
    };
    return table;
}

UserTable CurrentLoadout() {
    UserTable table = SingleRecordTable("CurrentEquipmentTypeData", &UserData::currentEquipmentTypeData,
                                        {{"CurrentEquipmentType", &CurrentEquipmentTypeData::currentEquipmentType}});
    table.makeDefault = [](UserData& user) {
        // Not simply the default style: if a converted bag had an axe in use, this gives "Axe".
        user.currentEquipmentTypeData = {user.battleSelection.currentUserWeaponType};
    };
    table.onLoaded = [](UserData& user) {
        // The saved style replaces whatever reading the bag chose, and must be set before the
        // loadout is put on.
        user.battleSelection.currentUserWeaponType = user.currentEquipmentTypeData.currentEquipmentType;
        user.EquipCurrentLoadout();
    };
    return table;
}

UserTable ItemBook() {
    const RecordSet<int, ItemBookData> entries{
        .records = &UserData::dicItemBooksDatas,
        .key = &ItemBookData::itemId,
        .chartKeys = KeysOf(CDataManager::dicEquipmentStatTable),
        .columns = {{"itemId", &ItemBookData::itemId},
                    {"isPossibleGain", &ItemBookData::isPossibleGain},
                    {"isGain", &ItemBookData::isGain}},
    };
    UserTable table = entries.Table("ItemBookData", NewChartRows::Ignored);
    table.makeDefault = [entries](UserData& user) {
        entries.MakeDefault(user);
        for (const ItemPtr& item : user.liItemDatas) {
            // Items missing from the equipment chart have no entry and are skipped. Owning the
            // same item twice does no harm, as the flag is merely set again.
            if (ItemBookData* entry = user.dicItemBooksDatas.Find(item->itemId)) {
                entry->SetFirstItemGain();
            }
        }
    };
    return table;
}

UserTable Collections() {
    const RecordSet<int, CollectionData> groups{
        .records = &UserData::dicCollectionDatas,
        .key = &CollectionData::collectionGroupId,
        .chartKeys = KeysOf(CDataManager::dicCollectionTable),
        .columns = {{"collectionGroupId", &CollectionData::collectionGroupId},
                    CommaListColumn("InsertCounts", &CollectionData::liInsertCounts)},
    };
    UserTable table = groups.Table("CollectionData", NewChartRows::AddedInMemory);
    table.onLoaded = [](UserData& user) {
        for (const auto& [id, group] : CDataManager::dicCollectionTable) {
            // Looks up every group of the chart, so groups added to the chart since the last save
            // must have their records by now.
            std::vector<int>& slots = user.dicCollectionDatas.At(id).liInsertCounts;
            // Only ever grows the list: 2 saved counts with 4 needed gain two zeros, while 5 saved
            // counts stay 5, so no saved count is lost.
            slots.resize(std::max<size_t>(slots.size(), group.collectionNeedCount));
        }
    };
    return table;
}

} // namespace

std::vector<UserTable> ItemTables() {
    return {Inventory(), CurrentLoadout(), ItemBook(), Collections()};
}

} // namespace varnok

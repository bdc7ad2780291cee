/*
 * Carries the player's state between memory and the server, and keeps the equipment slots, item
 * book and chat data in line with the records. The blocking saves and loads meet in Sync, which
 * finds the table by name and hands it to TableSync; the coroutine does the same lookup but runs
 * as a step. The slots hold shared pointers to items of the bag, so they are refilled from it when
 * the loadout changes. Slots in StateSlots tell the layers above about emptied equipment and new
 * book entries.
 */
#include "state/UserData.h"

#include "base/Format.h"
#include "base/JsonValueExtention.h"
#include "data/CDataManager.h"
#include "state/StateSlots.h"
#include "state/tables/TableSync.h"

namespace varnok {
namespace {

// Takes the log by value, so the caller's entry keeps its own description. A value of "Ring" and a
// description of "Buy" give "Ring Buy". A null log gives empty text.
std::string LogText(Json logData, std::string_view value) {
    if (logData.IsNull()) {
        return {};
    }
    return logData.Set("desc", Format("{0} {1}", value, SafeGetString(logData, "desc"))).Dump();
}

bool Sync(UserData& user, std::string_view tableName, bool isUpdate, const SaveNote& note = {}) {
    const UserTable* table = FindUserTable(tableName);
    // A name without a table counts as success and sends nothing.
    return !table || TableSync::RunBlocking(user, *table, isUpdate, note);
}

// The callback runs for a save only, once the blocking call has returned. The result speaks for
// the sync alone.
bool SyncThen(UserData& user, std::string_view tableName, bool isUpdate, const std::function<void()>& afterSave) {
    const bool hasSucceeded = Sync(user, tableName, isUpdate);
    if (isUpdate && afterSave) {
        afterSave();
    }
    return hasSucceeded;
}

} // namespace

bool UserData::SetDataInfo(std::string_view tableName, bool isUpdate) {
    return Sync(*this, tableName, isUpdate);
}

// The name is taken by value, because a coroutine can outlive the text that its caller passed.
Task<bool> UserData::SetDataInfoCoroutine(std::string tableName, bool isUpdate) {
    const UserTable* table = FindUserTable(tableName);
    if (!table) {
        co_return true;
    }
    co_return co_await TableSync::RunAsStep(*this, *table, isUpdate);
}

bool UserData::SetCoinData(bool isUpdate, const Json& logData, std::string_view value) {
    return Sync(*this, "CoinData", isUpdate, {.log = LogText(logData, value)});
}

bool UserData::SetInventoryData(bool isUpdate, const Json& logData, std::string_view value) {
    return Sync(*this, "InventoryData", isUpdate, {.log = LogText(logData, value)});
}

bool UserData::SetMindStatData(bool isUpdate, std::string_view gainData) {
    return Sync(*this, "MindStatData", isUpdate, {.gainData = std::string(gainData)});
}

bool UserData::SetVarnokLegacyData(bool isUpdate, std::string_view gainData) {
    return Sync(*this, "VarnokLegacyData", isUpdate, {.gainData = std::string(gainData)});
}

bool UserData::SetOfflineRewardData(bool isUpdate, const std::function<void()>& action) {
    return SyncThen(*this, "OfflineRewardData", isUpdate, action);
}

bool UserData::SetGameConnectTimeData(bool isUpdate, const std::function<void()>& action) {
    return SyncThen(*this, "GameConnectTimeData", isUpdate, action);
}

// Reads the costumes, the titles and the current weapon style, so those must be loaded first. The
// title id is 0 when none is equipped.
void UserData::SetOnLoadFinish() {
    const auto isEquipped = [](const auto& entry) { return entry.second.isEquipState; };
    const auto title = std::ranges::find_if(dicVarnokTitleDatas, isEquipped);
    chatData = {.costumeId = GetWornCostumeId(currentEquipmentTypeData.currentEquipmentType),
                .varnokTitleId = title == dicVarnokTitleDatas.end() ? 0 : title->first};
}

void UserData::ChangeEquipmentItem(std::string_view itemSubType, ItemPtr itemData) {
    // "Axe" lands in the slot "Weapon", while "Ring" is its own slot. A weapon of any style
    // therefore replaces the one before it.
    dicCurrentEquipmentItem.Set(SlotOfSubType(itemSubType), std::move(itemData));
}

void UserData::ClearEquipmentItem(std::string_view itemSubType) {
    ChangeEquipmentItem(itemSubType, nullptr);
}

void UserData::ClearAllEquipmentItem() {
    for (auto& [slotName, item] : dicCurrentEquipmentItem) {
        // Empties the slots but keeps their keys. The signal follows the loop, so its listener
        // sees no item left in any slot.
        item = nullptr;
    }
    StateSlots::actEquipmentCleared();
}

void UserData::EquipCurrentLoadout() {
    // Without this, a slot for which the new style has no item would keep that of the old loadout.
    ClearAllEquipmentItem();
    for (const ItemPtr& item : liItemDatas) {
        const EquipmentStatTable* row = item->FindBaseTable();
        // The slot comes from the chart row, so an item without one cannot be placed. If two worn
        // items share a slot, the later one in the bag stays.
        if (row && item->equipmentState == battleSelection.currentUserWeaponType) {
            ChangeEquipmentItem(row->equipment_SubType, item);
        }
    }
}

ItemPtr UserData::GetEquimentItemData(std::string_view slotName) const {
    const ItemPtr* item = dicCurrentEquipmentItem.Find(slotName);
    // A missing slot and a slot holding null both come out as null.
    return item ? *item : nullptr;
}

std::string UserData::GetWeaponSubType() const {
    const ItemPtr weapon = GetEquimentItemData(kWeaponSlot);
    const EquipmentStatTable* row = weapon ? weapon->FindBaseTable() : nullptr;
    return row ? row->equipment_SubType : "";
}

void UserData::CheckItemBookFirstGain_List(const ItemList& items) {
    bool hasChanged = false;
    for (const ItemPtr& item : items) {
        if (ItemBookData* entry = dicItemBooksDatas.Find(item->itemId); entry && entry->IsFirstGainItem()) {
            entry->SetFirstItemGain();
            hasChanged = true;
        }
    }
    // Saves and signals once for the whole list, and not at all when no entry changed.
    if (hasChanged) {
        SetItemBookData(true);
        StateSlots::actItemBookFirstGain();
    }
}

OrderedMap<int, StagePassData>* UserData::FindStagePassDatas(std::string_view category) {
    // Points at the members themselves, so changes made through the result land in the player's
    // records.
    const std::pair<std::string_view, OrderedMap<int, StagePassData>*> passes[] = {
        {"Stage", &dicStagePassDatas},
        {"RiftStage", &dicRiftStagePassDatas},
        {"RiftHardStage", &dicRiftHardStagePassDatas},
        {"Level", &dicLevelPassDatas},
    };
    for (const auto& [name, steps] : passes) {
        if (name == category) {
            return steps;
        }
    }
    return nullptr;
}

int UserData::GetWornCostumeId(std::string_view weaponType) const {
    // The first costume found wins, so a style should be worn by one costume at a time.
    for (const auto& [id, costume] : dicCostumeDatas) {
        if (costume.equipmentState == weaponType) {
            return id;
        }
    }
    return ChatData::kNoCostumeId;
}

void UserData::UpdateVarnokLegacyRate(std::string_view legacyType) const {
    // The handler asks for each level through this lambda, which reads the records at that moment;
    // a legacy without a record counts as level 0.
    TableHandler::UpdateVarnokLegacyRate(legacyType, [this](int legacyId) {
        const VarnokLegacyData* legacy = dicVarnokLegacyData.Find(legacyId);
        return legacy ? legacy->varnokLegacyLevel : 0;
    });
}

} // namespace varnok

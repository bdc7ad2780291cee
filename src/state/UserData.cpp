#include "state/UserData.h"

#include "data/CDataManager.h"
#include "state/StateSlots.h"

namespace varnok {

void UserData::SetOnLoadFinish() {
    const auto isEquipped = [](const auto& entry) { return entry.second.isEquipState; };
    const auto title = std::ranges::find_if(dicVarnokTitleDatas, isEquipped);
    chatData = {.costumeId = GetWornCostumeId(currentEquipmentTypeData.currentEquipmentType),
                .varnokTitleId = title == dicVarnokTitleDatas.end() ? 0 : title->first};
}

void UserData::ChangeEquipmentItem(std::string_view itemSubType, ItemPtr itemData) {
    dicCurrentEquipmentItem.Set(SlotOfSubType(itemSubType), std::move(itemData));
}

void UserData::ClearEquipmentItem(std::string_view itemSubType) {
    ChangeEquipmentItem(itemSubType, nullptr);
}

void UserData::ClearAllEquipmentItem() {
    for (auto& [slotName, item] : dicCurrentEquipmentItem) {
        item = nullptr;
    }
    StateSlots::actEquipmentCleared();
}

void UserData::EquipCurrentLoadout() {
    ClearAllEquipmentItem();
    for (const ItemPtr& item : liItemDatas) {
        const EquipmentStatTable* row = item->FindBaseTable();
        if (row && item->equipmentState == battleSelection.currentUserWeaponType) {
            ChangeEquipmentItem(row->equipment_SubType, item);
        }
    }
}

ItemPtr UserData::GetEquimentItemData(std::string_view slotName) const {
    const ItemPtr* item = dicCurrentEquipmentItem.Find(slotName);
    return item ? *item : nullptr;
}

std::string UserData::GetWeaponSubType() const {
    const ItemPtr weapon = GetEquimentItemData(kWeaponSlot);
    const EquipmentStatTable* row = weapon ? weapon->FindBaseTable() : nullptr;
    return row ? row->equipment_SubType : "";
}

OrderedMap<int, StagePassData>* UserData::FindStagePassDatas(std::string_view category) {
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
    for (const auto& [id, costume] : dicCostumeDatas) {
        if (costume.equipmentState == weaponType) {
            return id;
        }
    }
    return ChatData::kNoCostumeId;
}

void UserData::UpdateVarnokLegacyRate(std::string_view legacyType) const {
    TableHandler::UpdateVarnokLegacyRate(legacyType, [this](int legacyId) {
        const VarnokLegacyData* legacy = dicVarnokLegacyData.Find(legacyId);
        return legacy ? legacy->varnokLegacyLevel : 0;
    });
}

} // namespace varnok

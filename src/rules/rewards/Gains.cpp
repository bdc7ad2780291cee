/*
 * Gives items as rewards: either drawn by the server and stored when its reply arrives, or made on
 * the spot from a table row.
 */
#include "rules/rewards/Gains.h"

#include "data/rows/EquipmentTables.h"
#include "data/rows/GachaTables.h"
#include "state/GachaBoxes.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {

void DrawRewardBox(UserData& user, const BoxDraw& draw, eLogCategory category, eLogCategory desc,
                   std::string_view description, std::function<void(const ItemList&)> onDrawn) {
    // The reply may come after this call has returned. The description is therefore copied out of
    // its view, while the user is held by reference and must outlive the request. The box is read
    // at once and must not be null.
    GetGachaBoxList(draw.count, draw.box->gachaBoxServerTableName,
                    [&user, category, desc, description = std::string(description),
                     onDrawn = std::move(onDrawn)](const ItemList& items) {
                        for (const ItemPtr& item : items) {
                            user.AddItemData(item);
                        }
                        // The items have to be in the inventory before it is saved.
                        user.SetInventoryData(true,
                                              LogCategory::EquipInsert(category, desc, LogCategory::GetLogItems(items)),
                                              description);
                        user.CheckItemBookFirstGain_List(items);
                        if (onDrawn) {
                            onDrawn(items);
                        }
                    });
}

ItemPtr MakeRewardItem(const EquipmentStatTable& row, int grade) {
    return MakeItem({.itemId = row.equipment_Id, .grade = grade, .isLock = true});
}

} // namespace varnok

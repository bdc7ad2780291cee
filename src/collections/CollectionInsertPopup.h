#pragma once

#include <vector>

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"
#include "rules/collections/CollectionRules.h"
#include "widgets/inventory/ItemSlot.h"

namespace varnok {

struct CollectionTable;

/// The choice of the item that a slot of the collection book takes for good.
class CollectionInsertPopup : public CPopupBase, public IItemSlotOwner {
public:
    using CPopupBase::CPopupBase;

    void SetCollectionInsertPopup(const CollectionTable& table, int index);
    void OnClickItemSlot(ItemSlot& slot) override;

    /// The collection book's: its list and marks are drawn again after an insert.
    Slot<void()> actUpdateCollectionInfo;

private:
    void InsertMateiral(const ItemPtr& item, bool isInsert, ItemSlot& slot);
    void OnClickMaterialInsert();
    void InsertResetMaterial();

    List itemSlotRoot{this, "itemSlotRoot"};
    Child<ItemSlot> currentInsertSlot{this, "currentInsertSlot"};
    Button insertButton{this, "insertButton", [this] { OnClickMaterialInsert(); }};

    const CollectionTable* collectionTable = nullptr;
    int collectionIndex = 0;
    std::vector<ItemSlot*> candidates;
    InsertChoice choice;
};

} // namespace varnok

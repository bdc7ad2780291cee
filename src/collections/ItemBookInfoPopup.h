#pragma once

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"
#include "items/ItemInfoPopup.h"

namespace varnok {

struct CollectionTable;
struct EquipmentStatTable;

/// What an entry of the item book looks like at level 1 or at its top level. In the collection book it also leads to
/// the choice of an item to give up.
class ItemBookInfoPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    enum class InfoType { ItemBook, Collection };

    void SetItemBookInfo(const EquipmentStatTable& row, bool isMaxLevelStatus, InfoType infoType);
    /// Only for the collection: the slot that the insert button fills.
    void SetCollection(const CollectionTable& table, int index, bool isPossible);

    /// The collection book's: its list and marks are drawn again after an insert.
    Slot<void()> actUpdateCollectionInfo;

private:
    void OnClickMaxLevelStatus();
    void OnClickCollectionInsert();

    ItemInfoView view{this};
    Button levelViewButton{this, "levelViewButton", [this] { OnClickMaxLevelStatus(); }};
    Button collectionInsertButton{this, "collectionInsertButton", [this] { OnClickCollectionInsert(); }};
    Button okButton{this, "okButton", [this] { OnClickClose(); }};

    const EquipmentStatTable* itemTable = nullptr;
    ItemPtr bookItemData;
    bool isMaxLevelStatus = false;
    InfoType infoType = InfoType::ItemBook;
    const CollectionTable* collectionTable = nullptr;
    int collectionIndex = 0;
    bool isPossibleInsert = false;
};

} // namespace varnok

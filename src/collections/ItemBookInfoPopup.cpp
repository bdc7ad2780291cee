/*
 * Builds a sample item from a stat row and shows it at level 1 or at its top level. The same popup
 * serves the item book, with a button that flips the level, and the collection, with a button that
 * leads on to the insert popup. `SetCollection` has to supply the slot before that second button
 * does anything.
 */
#include "collections/ItemBookInfoPopup.h"

#include "collections/CollectionInsertPopup.h"
#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/collections/CollectionRules.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// Looks up the rarity, then the minimum grade, and takes the limit from the first level row. A
// missing or empty entry gives level 1, so both views then look alike.
int FindTopLevel(const EquipmentStatTable& row) {
    const auto* byRarity = CDataManager::dicEnchantmentTable.Find(row.grade);
    const auto* levels = byRarity ? byRarity->Find(row.minGrade) : nullptr;
    return levels && !levels->empty() ? levels->front().maxLevel : 1;
}

} // namespace

void ItemBookInfoPopup::SetItemBookInfo(const EquipmentStatTable& row, bool isMax, InfoType type) {
    // Kept by address for the level button, so the row must outlive the popup.
    itemTable = &row;
    isMaxLevelStatus = isMax;
    infoType = type;
    const int level = isMaxLevelStatus ? FindTopLevel(row) : 1;
    bookItemData = MakeItem({.itemId = row.equipment_Id, .grade = row.minGrade, .itemLevel = level});
    // The label names the view that a tap leads to, not the one on screen.
    levelViewButton.SetText(
        CDataManager::GetStrExTableLocale(isMaxLevelStatus ? TextId::FirstLevelView : TextId::MaxLevelView));
    // A page of the book shows the rarity's plain frame, and compares with nothing.
    constexpr int kPlainFrame = -1;
    view.SetItemInfoView(*bookItemData, kPlainFrame, false);
    levelViewButton.SetActive(infoType == InfoType::ItemBook);
    collectionInsertButton.SetActive(infoType == InfoType::Collection);
    Root().SetFlag("beige", infoType == InfoType::Collection);
}

void ItemBookInfoPopup::SetCollection(const CollectionTable& table, int index, bool isPossible) {
    collectionTable = &table;
    collectionIndex = index;
    isPossibleInsert = isPossible;
}

void ItemBookInfoPopup::OnClickMaxLevelStatus() {
    PlaySound(eSound::Common_Normal_Touch);
    SetItemBookInfo(*itemTable, !isMaxLevelStatus, InfoType::ItemBook);
}

void ItemBookInfoPopup::OnClickCollectionInsert() {
    if (!collectionTable) {
        return;
    }
    const std::optional<Refusal> refusal =
        FindInsertOpenRefusal(CDataManager::userData(), *collectionTable, collectionIndex, isPossibleInsert);
    if (refusal) {
        ShowToast(refusal->GetMessage());
        return;
    }
    // Copied out before `CloseThis()`, so that nothing after it depends on this popup's members.
    const CollectionTable& table = *collectionTable;
    const int index = collectionIndex;
    const Slot<void()> refresh = actUpdateCollectionInfo;
    CloseThis();
    CollectionInsertPopup& insert = OpenPopup<CollectionInsertPopup>();
    insert.actUpdateCollectionInfo = refresh;
    insert.SetCollectionInsertPopup(table, index);
}

} // namespace varnok

/*
 * Lists the items that can fill one slot of a collection, lets the player tick one of them, and
 * inserts it after a confirmation. The choice shows in three places that must agree: `choice`, the
 * tick on each candidate slot and the preview slot. `SetCollectionInsertPopup` must run before any
 * tap, as the table is null until then.
 */
#include "collections/CollectionInsertPopup.h"

#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr float kInsertedToastSeconds = 0.5f;

} // namespace

void CollectionInsertPopup::SetCollectionInsertPopup(const CollectionTable& table, int index) {
    collectionTable = &table;
    collectionIndex = index;
    currentInsertSlot->Clear();
    for (const ItemPtr& item : FindInsertCandidates(CDataManager::userData(), table, index)) {
        ItemSlot& slot = Spawn<ItemSlot>(itemSlotRoot.Content());
        slot.SetOwner(this);
        slot.SetItemSlot(item);
        candidates.push_back(&slot);
    }
}

void CollectionInsertPopup::OnClickItemSlot(ItemSlot& slot) {
    const ItemPtr item = slot.GetItemData();
    UserData& user = CDataManager::userData();
    if (item->isLock) {
        // Agreeing only unlocks the item and draws its slot again. It takes another tap to tick
        // it.
        OpenPopup<ReconfirmTextPopup>().SetReconfirmText(CDataManager::GetStrExTableLocale(TextId::UnlockToInsert),
                                                         slot.WhileAlive([&user, item, &slot] {
                                                             UnlockCandidate(user, item);
                                                             slot.SetItemSlot(item);
                                                         }));
        return;
    }
    // This comes before the tick is changed, so a refused item leaves the present choice as it
    // was.
    if (const std::optional<Refusal> refusal = FindCandidateRefusal(*item, *collectionTable, collectionIndex)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    // The flag is turned first because its new value tells `InsertMateiral` whether to tick or
    // untick.
    slot.isSelectedMaterialItem = !slot.isSelectedMaterialItem;
    slot.UpdateMaterialState();
    InsertMateiral(item, slot.isSelectedMaterialItem, slot);
}

void CollectionInsertPopup::InsertMateiral(const ItemPtr& item, bool isInsert, ItemSlot& slot) {
    // At most one item is ticked at a time, so unticking it empties the whole choice and the
    // preview.
    if (!isInsert) {
        choice.Untick();
        currentInsertSlot->Clear();
        return;
    }
    // `Tick` gives back the item chosen before, if there was one. With A ticked, a tap on B
    // returns A, and the loop takes the tick off A's slot.
    if (const ItemPtr previous = choice.Tick(item)) {
        for (ItemSlot* other : candidates) {
            if (other != &slot && other->GetItemData() == previous) {
                other->isSelectedMaterialItem = false;
                other->UpdateMaterialState();
            }
        }
    }
    currentInsertSlot->SetItemSlot(item);
}

void CollectionInsertPopup::OnClickMaterialInsert() {
    PlaySound(eSound::Common_Normal_Touch);
    if (!choice.Chosen()) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::NothingChosen));
        return;
    }
    OpenPopup<ReconfirmTextPopup>().SetReconfirmText(CDataManager::GetStrExTableLocale(TextId::ConfirmInsert),
                                                     WhileAlive([this] { InsertResetMaterial(); }));
}

void CollectionInsertPopup::InsertResetMaterial() {
    // If the insert does not go through, the popup stays open with its choice, and neither the
    // book nor the badge is touched.
    if (!InsertIntoCollection(CDataManager::userData(), *collectionTable, collectionIndex, choice.Chosen())) {
        return;
    }
    // The callback is a member of this popup, so it is called before `CloseThis`. The badge is
    // updated after the insert has changed the data it depends on.
    actUpdateCollectionInfo();
    CContentUpdateStateManager::Instance().UpdateContentUpdateState_NonSpreadOnces(
        eLobbyContentStateType_Once::Collection);
    CloseThis();
    ShowToast(CDataManager::GetStrExTableLocale(TextId::Inserted), kInsertedToastSeconds);
}

} // namespace varnok

/*
 * Offers a list of equipment and grants the piece that is picked. SetSelectedGachaPopup spawns the
 * slots hidden, and ShowSlots reveals them in turn. A tap on a slot asks for confirmation, which
 * leads to SetPurchase or OnCancel. SetPurchase grants the item, runs the select action, closes
 * the popup through a weak reference and then shows the gain. isConfirming and the disabled button
 * together mark a slot that waits for its answer.
 */
#include "widgets/draws/SelectedGachaPopup.h"

#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/EquipmentTables.h"
#include "rules/draws/SelectBox.h"
#include "state/UserData.h"
#include "widgets/rewards/ContentInfo.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

constexpr float kSlotShowSeconds = 0.05f;

} // namespace

void ItemSelectedGachaSlot::SetItemSelectedGachaSlot(SelectedGachaPopup& popup, const EquipmentStatTable& row,
                                                     Action select) {
    m_selectedGachaPopup = &popup;
    equipmentStatTable = &row;
    actSelect = std::move(select);
    SetItemSimpleSlot(row, true);
}

void ItemSelectedGachaSlot::OnClickPurchaseCheck() {
    // Keeps a tap on another slot from opening a second question.
    if (CPopupManager::Instance().IsOpenPopup<ReconfirmTextPopup>()) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    isConfirming = true;
    button.SetInteractable(false);
    OpenPopup<ReconfirmTextPopup>().SetReconfirmText(CDataManager::GetStrExTableLocale(TextId::PickThisItem),
                                                     WhileAlive([this] { SetPurchase(); }),
                                                     WhileAlive([this] { OnCancel(); }));
}

void ItemSelectedGachaSlot::OnCancel() {
    isConfirming = false;
    button.SetInteractable(true);
}

void ItemSelectedGachaSlot::SetPurchase() {
    // Goes on only while the slot waits for its answer. A repeated call finds isConfirming cleared
    // and grants nothing more.
    if (!isConfirming || button.IsInteractable()) {
        return;
    }
    isConfirming = false;
    // Declared outside the block because the gain popup still needs it after the joint save has
    // ended with the block.
    ItemPtr item;
    {
        // The chosen item is stored with whatever the box was claimed from.
        SaveTogether together(CDataManager::userData());
        item = GrantSelectedItem(CDataManager::userData(), *equipmentStatTable);
        if (actSelect) {
            actSelect();
        }
    }
    if (SelectedGachaPopup* popup = m_selectedGachaPopup.Get()) {
        popup->CloseThis();
    }
    OpenPopup<ContentsGainPopup>().SetContentsProductGain({ContentInfo{*item}});
}

void SelectedGachaPopup::SetSelectedGachaPopup(std::string_view itemGradeMainType, std::string_view title,
                                               Action actSelect, Action close) {
    actClose = std::move(close);
    selectItemName.SetText(CDataManager::GetStrExTableLocale(TextId::PickOneItem));
    packageName.SetText(title);
    for (const EquipmentStatTable* row : ListSelectableEquipment(itemGradeMainType)) {
        ItemSelectedGachaSlot& slot = Spawn<ItemSelectedGachaSlot>(slotList.Content());
        slot.Root().SetActive(false);
        // The action is copied, not moved, since each slot needs its own.
        slot.SetItemSelectedGachaSlot(*this, *row, actSelect);
        liSlots.emplace_back(slot);
    }
    // With nothing to pick, a box given without a select action would hold the player for good.
    isBackClosing = liSlots.empty();
    closeButton.SetActive(actSelect || isBackClosing);
    Start(ShowSlots());
}

Routine SelectedGachaPopup::ShowSlots() {
    // Walks a copy of weak references, as a slot may be gone by its turn. A missing slot still
    // costs its 0.05 s; forty slots take about 2 s.
    for (const Weak<ItemSelectedGachaSlot>& slot : std::vector(liSlots)) {
        if (slot) {
            slot->Root().SetActive(true);
        }
        co_await Seconds(kSlotShowSeconds);
    }
}

void SelectedGachaPopup::OnClickClose() {
    PlaySound(eSound::Common_Close_Touch);
    CloseThis(actClose);
}

bool SelectedGachaPopup::OnBackButton() {
    // A select action brings up the close button but does not let the back button close; only an
    // empty list does.
    if (isBackClosing) {
        OnClickClose();
    }
    return true;
}

} // namespace varnok

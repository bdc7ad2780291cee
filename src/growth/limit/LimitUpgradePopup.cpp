/*
 * Runs the limit-up screen on top of MaterialInventory. Chosen copies sit in the insert list and
 * tickets in a plain counter; Order() joins the two, and the counts, checks and final step work
 * from that pair. Inserting a ticket only raises the counter: the wallet is not touched before
 * LimitUp::Apply.
 */
#include "growth/limit/LimitUpgradePopup.h"

#include "core/CSoundManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

const MaterialScreenKind kLimitUpScreen{
    .state = eInventoryState::LimitUpgrade,
    .materialOnSound = eSound::Common_Normal_Touch,
    .materialOffSound = eSound::Common_Normal_Touch,
};

} // namespace

void LimitUpgradePopup::SetLimitUpgradePopup(const ItemPtr& item, std::function<void()> closeItemInfo) {
    actCloseItemInfo = std::move(closeItemInfo);
    limitUpgradeTicketCount = 0;
    SetMaterialInventory(kLimitUpScreen, item);
    // Only copies of the item will do: there is nothing to choose automatically.
    materialSettingButton.SetActive(false);
    insertMaterialButton.SetActive(false);
    SetItemInfo();
    UpdateItemSlotView_All();
    UpdateInventoryBagButtons();
    UpdateMaterialCount();
}

void LimitUpgradePopup::SetItemInfo() {
    itemViews[0]->SetItemView(*itemData, itemData->grade);
    itemViews[1]->SetItemView(*itemData, itemData->grade + 1);
    constexpr int kNextGrade = 1;
    // The item level is passed twice because only the grade rises.
    itemStatInfos->SetUpgradeStatLines(*itemData, itemData->itemLevel, itemData->itemLevel, kNextGrade);
    // GetPrice is asked only when the grade has a next step; otherwise the price shows as 0.
    limitUpgradePriceValue = LimitUp::FindNeed(itemData->grade) ? LimitUp::GetPrice(*itemData) : 0;
    priceText.SetText(Define::GetThousandCutValue(limitUpgradePriceValue));
}

void LimitUpgradePopup::UpdateMaterialCount() {
    const std::optional<int> need = LimitUp::FindNeed(itemData->grade);
    materialCountText.SetText(Define::OutOf(Order().Count(), need.value_or(LimitUp::kShownNeedWithoutStep)));
    // Inserted tickets are subtracted for display only: 5 owned with 2 inserted shows 3, while the
    // wallet still holds 5.
    ticketCountText.SetText(std::to_string(userData->coinData[LimitUp::kTicket] - limitUpgradeTicketCount));
}

void LimitUpgradePopup::InsertMaterial(bool) {
    UpdateMaterialItemState_All();
    UpdateMaterialCount();
}

// The copies come from the caller rather than from the insert list, so the answer is about that
// selection; tickets already inserted are counted with it.
bool LimitUpgradePopup::IsPreviewExpMaxCheck(const ItemList& chosen) const {
    return !LimitUp::HasRoom(*itemData, {chosen, limitUpgradeTicketCount});
}

MaterialChoice LimitUpgradePopup::GetMaterialChoice() const {
    return {};
}

void LimitUpgradePopup::ClearSelectedMaterials() {
    // Tickets go back with the chosen copies when the page changes.
    limitUpgradeTicketCount = 0;
    MaterialInventory::ClearSelectedMaterials();
}

void LimitUpgradePopup::OnClickInsertLimitUpgradeTicket() {
    PlaySound(eSound::Common_Normal_Touch);
    if (const std::optional<Refusal> refusal = LimitUp::CheckTicket(*userData, *itemData, Order())) {
        ShowToast(refusal->GetMessage());
        return;
    }
    // Past the check, a press with no ticket left beyond those inserted changes nothing and shows
    // no toast.
    if (LimitUp::HasTicketLeft(*userData, Order())) {
        ++limitUpgradeTicketCount;
        UpdateMaterialCount();
    }
}

void LimitUpgradePopup::OnClickFinalLimitUp() {
    PlaySound(eSound::Common_Normal_Touch);
    LimitUp::Order order = Order();
    if (const std::optional<Refusal> refusal = LimitUp::Check(*userData, *itemData, order)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    // Apply comes before the clearing, because the order is built from the insert list and the
    // ticket counter that are then emptied.
    LimitUp::Apply(*userData, itemData, order);
    ClearInsertItems();
    limitUpgradeTicketCount = 0;
    OnClickClose();
    ShowToast(CDataManager::GetStrExTableLocale(TextId::LimitUpDone));
}

void LimitUpgradePopup::OnClickClose() {
    if (actCloseItemInfo) {
        actCloseItemInfo();
    }
    MaterialInventory::OnClickClose();
}

} // namespace varnok

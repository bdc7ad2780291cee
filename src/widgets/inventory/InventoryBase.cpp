#include "widgets/inventory/InventoryBase.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/items/ItemActions.h"
#include "state/UserData.h"
#include "widgets/coins/ReconfirmCoinPopup.h"

namespace varnok {
namespace {

constexpr std::array<std::string_view, 4> kCategoryKeys = {"All", "Weapon", "Defense", "Accessory"};

void ShowNotice(const Refusal& notice) {
    ShowToast(notice.GetMessage());
}

} // namespace

void InventoryBase::SetInventoryBase(eInventoryState state, const ItemData* target) {
    userData = &CDataManager::userData();
    userData->battleSelection.SetInventoryState(state);
    view = {.state = state, .mainType = itemMainType, .bag = 1, .target = target};
    inventorySortingType = GetStoredSort();
    for (int i = 0; i < kItemsPerBag; ++i) {
        ItemSlot& slot = Spawn<ItemSlot>(itemSlotRoot.Content());
        slot.SetOwner(this);
        slot.Clear();
        liItemSlots.push_back(&slot);
    }
    for (size_t i = 0; i < liItemMainTypeCategories.size(); ++i) {
        liItemMainTypeCategories[i].SetSelected(kCategoryKeys[i] == itemMainType);
    }
    UpdateInventoryCount();
}

void InventoryBase::UpdateInventoryCount() {
    inventoryCountText.SetText(Format("{0}/{1}", userData->liItemDatas.size(), GetBagCapacity(*userData)));
}

void InventoryBase::UpdateInventoryBagButtons() {
    const int owned = userData->purchaseData.inventoryBagCount;
    for (size_t i = 0; i < liBagCategoryButtons.size(); ++i) {
        const int bag = static_cast<int>(i) + 1;
        liBagCategoryButtons[i].SetSelected(bag == view.bag);
        liBagCategoryButtons[i].OnClick([this, bag] { OnClickInventoryBagSlot(bag); });
        if (i < liBagCategoryLocks.size()) {
            liBagCategoryLocks[i].SetActive(bag > owned);
        }
    }
}

void InventoryBase::InventorySort() {
    UpdateInventoryCount();
    inventorySortingType = GetStoredSort();
    view.mainType = itemMainType;
    const BagPage page = FillBagPage(SortItems(userData->liItemDatas, inventorySortingType), view);
    for (size_t i = 0; i < liItemSlots.size(); ++i) {
        if (i < page.items.size()) {
            liItemSlots[i]->SetItemSlot(page.items[i]);
        } else {
            liItemSlots[i]->Clear();
        }
    }
    itemBlankRoot.SetActive(page.isBlank);
}

void InventoryBase::OnClickSort() {
    inventorySortingType = StoreNextSort(inventorySortingType);
    const std::string name = CDataManager::GetStrExTableLocale(GetSortNameText(inventorySortingType));
    ShowToast(Format(CDataManager::GetStrExTableLocale(TextId::SortedBy), name), kToastSeconds,
              eCommonTextPopupType::ClickUnlockType_SizeBig);
    ClearSelectedMaterials();
    UpdateItemSlotView_All();
}

void InventoryBase::OnClickItemMainTypeCategory(std::string_view mainType) {
    itemMainType = mainType;
    for (size_t i = 0; i < liItemMainTypeCategories.size(); ++i) {
        liItemMainTypeCategories[i].SetSelected(kCategoryKeys[i] == mainType);
    }
    ClearSelectedMaterials();
    UpdateItemSlotView_All();
    ReSetScrollBar();
}

void InventoryBase::OnClickInventoryBagSlot(int bagSlotNumber) {
    const int owned = userData->purchaseData.inventoryBagCount;
    if (bagSlotNumber > owned) {
        UnlockInventoryBagSlot(bagSlotNumber);
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    view.bag = bagSlotNumber;
    ClearSelectedMaterials();
    UpdateInventoryBagButtons();
    UpdateItemSlotView_All();
    ReSetScrollBar();
}

void InventoryBase::UnlockInventoryBagSlot(int bagSlotNumber) {
    if (bagSlotNumber > userData->purchaseData.inventoryBagCount + 1) {
        ShowNotice(*CheckBagPurchase(*userData, bagSlotNumber));
        return;
    }
    const std::optional<int> price = FindBagPrice(bagSlotNumber);
    if (!price) {
        return;
    }
    // Whether he could pay is decided when he is asked, as the question shows it.
    const std::optional<Refusal> refusal = CheckBagPurchase(*userData, bagSlotNumber);
    const auto buy = WhileAlive([this, bagSlotNumber, refusal] {
        if (refusal) {
            ShowNotice(*refusal);
            return;
        }
        if (CheckBagPurchase(*userData, bagSlotNumber)) {
            return;
        }
        BuyBag(*userData, bagSlotNumber);
        UpdateInventoryBagButtons();
        UpdateInventoryCount();
        CPopupManager::Instance().UpdateGameBasicCoins();
    });
    OpenPopup<ReconfirmCoinPopup>().SetReconfirmCoin(CDataManager::GetStrExTableLocale(TextId::BuyAnotherBag), buy,
                                                     "Gem", *price);
}

} // namespace varnok

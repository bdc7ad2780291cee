/*
 * Fills and drives the paged grid of items that the inventory screens share. SetInventoryBase has
 * to run first: it fetches the user data that the other methods read and makes the first cells,
 * which stay blank until InventorySort fills shownPage. From then on shownPage is the one source
 * for the cells, whether they are refilled together or added later by OnFrame. A change of order,
 * tab or bag drops the chosen materials first and then redraws through the virtual
 * UpdateItemSlotView_All. A tap on a bag not yet owned leads to the purchase question instead.
 */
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

// Runs parallel to liItemMainTypeCategories: the key at an index decides whether the button at
// that index is selected, so both must keep the same order and length.
constexpr std::array<std::string_view, 4> kCategoryKeys = {"All", "Weapon", "Defense", "Accessory"};

/// A row of the grid.
constexpr int kCellsPerRow = 7;
/// More rows than the grid shows at once in any shape of the screen.
constexpr int kRowsAtOpen = 6;

void ShowNotice(const Refusal& notice) {
    ShowToast(notice.GetMessage());
}

} // namespace

// Neither fills the page nor sets up the bag buttons; the opener still has to do both. The view
// starts on bag 1 but takes over the current itemMainType.
void InventoryBase::SetInventoryBase(eInventoryState state, const ItemData* target) {
    userData = &CDataManager::userData();
    userData->battleSelection.SetInventoryState(state);
    view = {.state = state, .mainType = itemMainType, .bag = 1, .target = target};
    inventorySortingType = GetStoredSort();
    MakeCells(kRowsAtOpen * kCellsPerRow);
    for (size_t i = 0; i < liItemMainTypeCategories.size(); ++i) {
        liItemMainTypeCategories[i].SetSelected(kCategoryKeys[i] == itemMainType);
    }
    UpdateInventoryCount();
}

// Stops at kItemsPerBag even in the middle of a row, so a caller may ask for more cells than there
// is room for.
void InventoryBase::MakeCells(int count) {
    for (int i = 0; i < count && std::ssize(liItemSlots) < kItemsPerBag; ++i) {
        ItemSlot& slot = Spawn<ItemSlot>(itemSlotRoot.Content());
        slot.SetOwner(this);
        liItemSlots.push_back(&slot);
        ShowCell(liItemSlots.size() - 1);
    }
}

// Adds one row per call until the page is complete. With 42 cells at opening and a page of 100,
// eight calls reach 98 and the ninth adds the last two. With no cells at all the screen has not
// been set up yet, so nothing is made.
void InventoryBase::OnFrame() {
    const size_t made = liItemSlots.size();
    if (made == 0 || std::ssize(liItemSlots) >= kItemsPerBag) {
        return;
    }
    MakeCells(kCellsPerRow);
    for (size_t i = made; i < liItemSlots.size(); ++i) {
        ItemSlot& slot = *liItemSlots[i];
        // An item can be chosen before its cell exists, so a new cell has to ask for its mark
        // here; ShowCell alone does not set it.
        if (slot.GetItemData() && IsChosenMaterial(slot.GetItemData())) {
            slot.isSelectedMaterialItem = true;
            slot.UpdateMaterialState();
        }
    }
}

// Cells past the end of the page's items are cleared, which also removes what an earlier, fuller
// page left in them.
void InventoryBase::ShowCell(size_t index) const {
    if (index < shownPage.items.size()) {
        liItemSlots[index]->SetItemSlot(shownPage.items[index]);
    } else {
        liItemSlots[index]->Clear();
    }
}

void InventoryBase::UpdateInventoryCount() {
    inventoryCountText.SetText(Format("{0}/{1}", userData->liItemDatas.size(), GetBagCapacity(*userData)));
}

void InventoryBase::UpdateInventoryBagButtons() {
    const int owned = userData->purchaseData.inventoryBagCount;
    for (size_t i = 0; i < liBagCategoryButtons.size(); ++i) {
        // Bags count from 1 and the buttons from 0. With two bags owned, index 2 is bag 3 and
        // shows its lock. There may be fewer locks than buttons.
        const int bag = static_cast<int>(i) + 1;
        liBagCategoryButtons[i].SetSelected(bag == view.bag);
        liBagCategoryButtons[i].OnClick([this, bag] { OnClickInventoryBagSlot(bag); });
        if (i < liBagCategoryLocks.size()) {
            liBagCategoryLocks[i].SetActive(bag > owned);
        }
    }
}

// Sorts all the items first and then lets the view pick its page from them. It reads the stored
// order and the current tab again, so callers only change those and call this.
void InventoryBase::InventorySort() {
    UpdateInventoryCount();
    inventorySortingType = GetStoredSort();
    view.mainType = itemMainType;
    shownPage = FillBagPage(SortItems(userData->liItemDatas, inventorySortingType), view);
    for (size_t i = 0; i < liItemSlots.size(); ++i) {
        ShowCell(i);
    }
    itemBlankRoot.SetActive(shownPage.isBlank);
}

void InventoryBase::OnClickSort() {
    inventorySortingType = StoreNextSort(inventorySortingType);
    const std::string name = CDataManager::GetStrExTableLocale(GetSortNameText(inventorySortingType));
    ShowToast(Format(CDataManager::GetStrExTableLocale(TextId::SortedBy), name), kToastSeconds,
              eCommonTextPopupType::ClickUnlockType_SizeBig);
    // Comes before the redraw so that the page is not drawn with a choice that is about to be
    // dropped.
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
    // A locked bag leaves view.bag and the page as they are. Buying it does not switch to it
    // either; that takes another tap.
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

// Bags are bought strictly in order. With two owned, bag 3 leads to the question, while bag 4 only
// shows why it is refused. A bag without a price ends the call silently.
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
    // Runs after this method has returned, so it holds the bag number and the refusal by value. A
    // refusal found at asking time is shown only once the player accepts.
    const auto buy = WhileAlive([this, bagSlotNumber, refusal] {
        if (refusal) {
            ShowNotice(*refusal);
            return;
        }
        // The wallet may have changed while the question showed.
        if (const std::optional<Refusal> now = CheckBagPurchase(*userData, bagSlotNumber)) {
            ShowNotice(*now);
            return;
        }
        BuyBag(*userData, bagSlotNumber);
        // The purchase changes the locks, the capacity in the count and the coins on display, so
        // all three are drawn again.
        UpdateInventoryBagButtons();
        UpdateInventoryCount();
        CPopupManager::Instance().UpdateGameBasicCoins();
    });
    OpenPopup<ReconfirmCoinPopup>().SetReconfirmCoin(CDataManager::GetStrExTableLocale(TextId::BuyAnotherBag), buy,
                                                     "Gem", *price);
}

} // namespace varnok

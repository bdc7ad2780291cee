/*
 * Fills the item book's page for one sub type and pays out the gems of its entries, singly or all
 * together. A claim changes the player's data first, then the slots are drawn again, the coin
 * display follows, and the gain popup opens after that. Slots are spawned once and reused for
 * every sub type. Each holds a pointer to its chart row and a callback through which its claim
 * redraws the whole page.
 */
#include "collections/BookPopup.h"

#include "collections/ItemBookInfoPopup.h"
#include "core/CSoundManager.h"
#include "core/define/Grades.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/collections/ItemBookRules.h"
#include "state/UserData.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

void ShowGems(int64_t gems) {
    std::vector<ContentInfo> gains(1);
    gains.front().contentDataBase = CoinGain{"Gem", gems};
    OpenPopup<ContentsGainPopup>().SetContentsProductGain(gains);
}

} // namespace

void ItemBookSlot::SetItemBookSlot(const EquipmentStatTable& table, Action onClaimed) {
    // Only the address is kept, so the chart row must outlive its use by this slot.
    row = &table;
    actUpdateItemBookPopup = std::move(onClaimed);
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(table.equipment_Id);
    itemMinGradeBgImage.SetSprite(Define::GetGradeBg(table.minGrade, -1));
    itemImage.SetSprite(name ? name->resourceName : "None");
    Root().SetString("gems", std::to_string(table.itemBookRewardValue));
    // An id that the chart gained after the entries were made has none, and stays as it was drawn.
    if (const ItemBookData* entry = CDataManager::userData().dicItemBooksDatas.Find(table.equipment_Id)) {
        // The cover goes by `isGain` alone, so an entry whose reward is waiting shows the grey
        // cover and the gem mark together. Once `isGain` is set, both are gone.
        greyCover.SetActive(!entry->isGain);
        itemBookGainGemRoot.SetActive(!entry->isGain && entry->isPossibleGain);
    }
}

void ItemBookSlot::OnClickItemBook() {
    PlaySound(eSound::Common_Normal_Touch);
    UserData& user = CDataManager::userData();
    const ItemBookData* entry = user.dicItemBooksDatas.Find(row->equipment_Id);
    if (!entry) {
        return;
    }
    // Without a waiting reward the tap only opens the entry's details, and nothing is claimed.
    if (!entry->isPossibleGain) {
        OpenPopup<ItemBookInfoPopup>().SetItemBookInfo(*row, false, ItemBookInfoPopup::InfoType::ItemBook);
        return;
    }
    const std::optional<int64_t> gems = ClaimItemBookEntry(user, row->equipment_Id);
    // Calling the member directly would let `SetItemBookSlot` assign a new function to it while
    // the old one is still running. The copy keeps the running one alive.
    const Action refresh = actUpdateItemBookPopup; // It fills this entry anew.
    refresh();
    CPopupManager::Instance().UpdateGameBasicCoins();
    ShowGems(gems.value_or(0));
}

void BookPopup::SetBookPopup() {
    // Buttons and sub types are matched by position, so the second button lists "Axe". The shorter
    // of the two sets the end.
    for (size_t i = 0; i < categoryButtons.size() && i < kSubTypes.size(); ++i) {
        categoryButtons[i].OnClick([this, i] { OnClickItemSubCategory(kSubTypes[i]); });
    }
    itemBookTab.SetSelected(true);
    SetItemBookSlot();
    UpdateAllRewardGainButtonState();
}

void BookPopup::OnClickItemSubCategory(std::string_view subType) {
    PlaySound(eSound::Common_Normal_Touch);
    // This must be set before the call below, which reads it for both the selected button and the
    // rows.
    itemSubType = subType;
    SetItemBookSlot();
    itemBookSlotRoot.SetScrollOffset(0);
}

void BookPopup::OnClickItemBookTab() {
    // The book has only this page to show.
    PlaySound(eSound::Common_Normal_Touch);
}

void BookPopup::OnClickCollectionTab() {
    ShowToast(CDataManager::GetStrExTableLocale(TextId::CollectionTabLater));
}

void BookPopup::OnClickAllGainItemBookReward() {
    UserData& user = CDataManager::userData();
    if (HasClaimableItemBookEntry(user)) {
        const int64_t gems = ClaimAllItemBookEntries(user);
        SetItemBookSlot();
        CPopupManager::Instance().UpdateGameBasicCoins();
        ShowGems(gems);
    }
    // This runs even when there was nothing to claim, so the button's look follows the data after
    // each tap.
    UpdateAllRewardGainButtonState();
}

void BookPopup::OnClickClose() {
    // The badges are brought up to date only when the book closes over the lobby.
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_SpreadOnces();
    }
    CPopupBase::OnClickClose();
}

void BookPopup::SetItemBookSlot() {
    for (size_t i = 0; i < categoryButtons.size() && i < kSubTypes.size(); ++i) {
        categoryButtons[i].SetSelected(kSubTypes[i] == itemSubType);
    }
    const std::vector<const EquipmentStatTable*> rows = ListItemBookRows(itemSubType);
    // The list of slots only grows. After a sub type with 40 rows, one with 30 uses the first 30
    // slots and hides the other 10.
    while (liItemBookSlots.size() < rows.size()) {
        liItemBookSlots.push_back(&Spawn<ItemBookSlot>(itemBookSlotRoot.Content()));
    }
    for (size_t i = 0; i < liItemBookSlots.size(); ++i) {
        liItemBookSlots[i]->Root().SetActive(i < rows.size());
        if (i < rows.size()) {
            liItemBookSlots[i]->SetItemBookSlot(*rows[i], [this] {
                SetItemBookSlot();
                UpdateAllRewardGainButtonState();
            });
        }
    }
}

void BookPopup::UpdateAllRewardGainButtonState() {
    // Once dimmed it stays so while the book is open, and it still takes taps.
    if (!HasClaimableItemBookEntry(CDataManager::userData())) {
        allRewardGainButton.SetFlag("lit", false);
    }
}

} // namespace varnok

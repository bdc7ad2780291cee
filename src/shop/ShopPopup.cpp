/*
 * Fills the shop popup and keeps its tabs and tiles current. SetShopPopup wires the buttons and
 * captions, shows the event tab's button only while a shop event runs, and ends by choosing the
 * first tab through OnClickCategory. That call has FillTab spawn the tab's tiles on the first
 * visit, then shows that tab's list alone. FillTab gathers the package tiles in liPackages, which
 * UpdatePurchaseState later walks to refresh them. Tab numbers index the buttons, the lists and
 * filledTabs alike, so their order must match eShopCategory.
 */
#include "shop/ShopPopup.h"

#include "core/CSoundManager.h"
#include "core/CTimeManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/ShopTables.h"
#include "passes/FreeGem.h"
#include "shop/PackageBase.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kEventTabName = "Event_Category_Name";

// A code with no rows counts as not displayed; otherwise its first row decides.
bool IsDisplayed(std::string_view code) {
    const std::vector<ShopTable>* rows = CDataManager::dicShopTable.Find(code);
    return rows && !rows->empty() && rows->front().isDisplay;
}

// The window includes both ends: an event from 10:00 to 12:00 still runs at exactly 12:00. One
// reading of the clock serves for all entries.
bool IsAnyShopEventRunning() {
    const DateTime now = CTimeManager::Now();
    return std::ranges::any_of(CDataManager::dicShopEventPeriodTable, [now](const auto& entry) {
        return entry.second.eventShopStartTime <= now && now <= entry.second.eventShopEndTime;
    });
}

} // namespace

void ShopPopup::Open(eShopCategory category) {
    OpenPopup<ShopPopup>().SetShopPopup(category);
}

void ShopPopup::SetShopPopup(eShopCategory category) {
    for (size_t i = 0; i < categoryButtons.size(); ++i) {
        categoryButtons[i].OnClick([this, i] {
            PlaySound(eSound::Common_Normal_Touch);
            OnClickCategory(static_cast<eShopCategory>(i));
        });
    }
    for (size_t i = 0; i < categoryLabels.size(); ++i) {
        // The captions need consecutive text ids in tab order: tab 2 reads ShopTabSpecials + 2.
        categoryLabels[i].SetText(CDataManager::GetStrExTableLocale(TextId::ShopTabSpecials + static_cast<int>(i)));
    }
    freeNoteText.SetText(CDataManager::GetStrExTableLocale(TextId::ShopFreeNote));
    UpdateGameBasicCoins(false, false, false, false);

    const size_t eventTab = static_cast<size_t>(eShopCategory::EventPackage);
    const bool isEventOpen = IsAnyShopEventRunning();
    categoryButtons[eventTab].SetActive(isEventOpen);
    if (isEventOpen) {
        categoryLabels[eventTab].SetText(CDataManager::GetStrTableLocale(kEventTabName));
    }
    OnClickCategory(category);
}

void ShopPopup::FillTab(eShopCategory tab) {
    const auto index = static_cast<size_t>(tab);
    if (filledTabs[index]) {
        return;
    }
    filledTabs[index] = true;
    for (const ShopTile& tile : TilesOf(tab)) {
        // The free gem is paid by an advert, and has a tile of its own.
        if (tile.className == "RewardAdsGemPackage") {
            // This tile stays out of liPackages, so UpdatePurchaseState passes over it.
            Spawn<RewardAdsGemPackage>(productsOfCategories[index].Content()).SetPackage(tile.purchaseCode);
            continue;
        }
        PackageBase& package = Spawn<PackageBase>(productsOfCategories[index].Content());
        liPackages.push_back(&package);
        const PackageKind* kind = FindPackageKind(tile.className);
        // A tile needs a known kind and a displayed code; without either it is hidden and
        // SetPackage is not called.
        if (!kind || !IsDisplayed(tile.purchaseCode)) {
            package.SetActive(false);
            continue;
        }
        package.SetPackage(*kind, tile.purchaseCode);
        package.UpdatePurchaseState();
    }
}

void ShopPopup::OnClickCategory(eShopCategory category) {
    selected = category;
    FillTab(category);
    for (size_t i = 0; i < productsOfCategories.size(); ++i) {
        const bool isSelected = static_cast<int>(i) == static_cast<int>(category);
        categoryButtons[i].SetSelected(isSelected);
        productsOfCategories[i].SetActive(isSelected);
    }
}

void ShopPopup::UpdatePurchaseState() {
    for (PackageBase* package : liPackages) {
        if (IsDisplayed(package->purchaseCode())) {
            package->UpdatePurchaseState();
        }
    }
}

// The flags are ignored: the base gets false for all four.
void ShopPopup::UpdateGameBasicCoins(bool, bool, bool, bool) {
    CPopupBase::UpdateGameBasicCoins(false, false, false, false);
    const CoinData& wallet = CDataManager::userData().coinData;
    riftPointText.SetText(Define::GetThousandCutValue(wallet.GetCurrentCoin("RiftPoint")));
    mileagePointText.SetText(Define::GetThousandCutValue(wallet.GetCurrentCoin("MileagePoint")));
}

} // namespace varnok

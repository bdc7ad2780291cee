/*
 * Lists what a bulk sale would take, by rarity and with its gold, and carries it out on OK.
 * SetAutoSellCheckPopup has to run first: it stores the selection that OnClickOk later hands to
 * ApplyBulkSale, so the sale is the one that was shown.
 */
#include "items/AutoSellCheckPopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Grades.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "items/InventoryPopup.h"
#include "state/UserData.h"

namespace varnok {
namespace {} // namespace

void AutoSellInfo::SetAutoSellInfo(int rarity, int itemCount) {
    gradeText.SetText(Define::GetGradeName(rarity));
    gradeText.SetColor(Define::GetGradeColor(rarity));
    countText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::TimesCount), itemCount));
}

void AutoSellCheckPopup::SetAutoSellCheckPopup() {
    sale = SelectBulkSale(CDataManager::userData());
    for (size_t i = 0; i < liAutoSellInfos.size(); ++i) {
        const int count = sale.countByRarity[i];
        liAutoSellInfos[i]->Root().SetActive(count > 0);
        if (count > 0) {
            // Rarities count from 1, so index 0 shows rarity 1 and index 5 rarity 6.
            liAutoSellInfos[i]->SetAutoSellInfo(static_cast<int>(i) + 1, count);
        }
    }
    goldText.SetText(Define::GetThousandCutValue(sale.gold));
}

void AutoSellCheckPopup::OnClickOk() {
    PlaySound(eSound::Common_Normal_Touch);
    PlaySound(eSound::Equipment_Sell_Complete);
    // The exchange leaves an empty sale behind, so another click before the popup is gone cannot
    // apply the same selection twice.
    ApplyBulkSale(CDataManager::userData(), std::exchange(sale, {}));
    CPopupManager::Instance().UpdateGameBasicCoins();
    // The panel may show an item that has just been sold.
    InventoryPopup::actCloseItemInfoPopup();
    InventoryPopup::actUpdateItemSlotView_All();
    CloseThis();
}

} // namespace varnok

/*
 * Builds a cell for each row of the coins table and shows the details of the selected coin. A
 * tapped cell calls UpdateCoinExplain, which fills the details and marks the matching cell.
 * Refresh rereads the balances and then selects the same coin again, so SetCoinBagPopup must have
 * run before it.
 */
#include "widgets/coins/CoinBagPopup.h"

#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "state/UserData.h"
#include "widgets/coins/PurchaseCheckCoin.h"

namespace varnok {

void CoinBagPopup::SetCoinBagPopup(std::string_view coinType) {
    for (const auto& [key, row] : CDataManager::dicCoinsTable) {
        const int64_t balance = CDataManager::userData().coinData[row.coinType];
        PurchaseCheckCoin& cell = Spawn<PurchaseCheckCoin>(coinGridRoot.Content());
        cell.SetPurchaseCheckCoin(row.coinType, balance, [this](const std::string& type) { UpdateCoinExplain(type); });
        // A balance of 0 still shows; a negative one, or a row with displayState off, hides the
        // cell, which joins m_itemList all the same.
        cell.SetActive(row.displayState && balance >= 0);
        m_itemList.push_back(&cell);
    }
    UpdateCoinExplain(std::string(coinType.empty() ? "TrainingPoint" : coinType));
}

void CoinBagPopup::UpdateCoinExplain(const std::string& coinType) {
    const CoinsTable& row = CDataManager::dicCoinsTable.At(coinType);
    // Points at the table's row, which must therefore outlive the selection.
    currentSelectedCoinsTable = &row;
    currentCoinImage.SetSprite(CSpriteManager::GetDynamicSprites(coinType));
    currentCoinValueText.SetText(Define::GetThousandCutValue(CDataManager::userData().coinData[coinType]));
    currentCoinNameText.SetText(CDataManager::GetStrTableLocale(row.coinNameDescId));
    currentCoinExplainText.SetText(CDataManager::GetStrTableLocale(row.coinExplainDescid));
    for (const PurchaseCheckCoin* cell : m_itemList) {
        cell->SetSelected(cell->coinType() == coinType);
    }
}

void CoinBagPopup::Refresh() {
    for (PurchaseCheckCoin* cell : m_itemList) {
        cell->Refresh();
    }
    UpdateCoinExplain(currentSelectedCoinsTable->coinType);
}

} // namespace varnok

#pragma once

#include <vector>

#include "core/popups/CPopupBase.h"

namespace varnok {

class PurchaseCheckCoin;
struct CoinsTable;

/// The player's balance of every coin, and what the selected one is for.
class CoinBagPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// Without a coin, it selects the training points.
    void SetCoinBagPopup(std::string_view coinType = {});
    void UpdateCoinExplain(const std::string& coinType);

    /// The bag does not follow the wallet by itself.
    void Refresh();

    const CoinsTable* currentSelectedCoinsTable = nullptr;

private:
    Picture currentCoinImage{this, "currentCoinImage"};
    Label currentCoinNameText{this, "currentCoinNameText"};
    Label currentCoinValueText{this, "currentCoinValueText"};
    Label currentCoinExplainText{this, "currentCoinExplainText"};
    List coinGridRoot{this, "coinGridRoot"};

    std::vector<PurchaseCheckCoin*> m_itemList;
};

} // namespace varnok

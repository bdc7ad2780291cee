/*
 * Shows a coin's picture with an amount and passes a tap on with the coin's type. Refresh reruns
 * the setter with the stored type and action, so the player's balance replaces whatever amount was
 * shown.
 */
#include "widgets/coins/PurchaseCheckCoin.h"

#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {

void PurchaseCheckCoin::SetPurchaseCheckCoin(std::string coinType, int64_t amount, ClickAction onClick) {
    m_coinType = std::move(coinType);
    m_actClickAction = std::move(onClick);
    m_coinImage.SetSprite(CSpriteManager::GetDynamicSprites(m_coinType));
    m_coinText.SetText(Define::GetThousandCutValue(amount));
}

void PurchaseCheckCoin::Refresh() {
    // The setter receives copies, so it can move them back into the same members.
    SetPurchaseCheckCoin(m_coinType, CDataManager::userData().coinData[m_coinType], m_actClickAction);
}

void PurchaseCheckCoin::OnClickAction() const {
    // Calling an empty std::function would throw, and the action is optional.
    if (m_actClickAction) {
        m_actClickAction(m_coinType);
    }
}

} // namespace varnok

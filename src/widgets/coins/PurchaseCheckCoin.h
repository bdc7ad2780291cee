#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/view/Widget.h"

namespace varnok {

/// A coin with an amount: a price, or a balance in the coin bag.
class PurchaseCheckCoin : public Widget {
public:
    using Widget::Widget;
    using ClickAction = std::function<void(const std::string& coinType)>;

    void SetPurchaseCheckCoin(std::string coinType, int64_t amount, ClickAction onClick = {});

    /// Shows the player's balance of its coin.
    void Refresh();
    void SetSelected(bool isSelected) const { coinButton.SetSelected(isSelected); }
    void OnClickAction() const;

    const std::string& coinType() const { return m_coinType; }

private:
    Picture m_coinImage{this, "coinButton"};
    Label m_coinText{this, "coinText"};
    Button coinButton{this, "coinButton", [this] { OnClickAction(); }};

    ClickAction m_actClickAction;
    std::string m_coinType;
};

} // namespace varnok

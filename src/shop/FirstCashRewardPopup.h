#pragma once

#include <vector>

#include "core/popups/CPopupBase.h"

namespace varnok {

/// Tells of the costume that the first purchase brings, with its bonus, and leads to the shop.
class FirstCashRewardPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetFirstCashRewardPopup();
    void OnClickGoToShop();

private:
    Picture costumeImage{this, "costumeImage"};
    Label costumeNameText{this, "costumeNameText"};
    Label passiveExplainText{this, "passiveExplainText"};
    /// The title, the note and the shop button's word.
    std::vector<Label> localeTexts{Label(this, "localeText0"), Label(this, "localeText1"),
                                   Label(this, "goToShopButton")};
    Button goToShopButton{this, "goToShopButton", [this] { OnClickGoToShop(); }};
};

} // namespace varnok

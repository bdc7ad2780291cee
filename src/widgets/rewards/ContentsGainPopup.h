#pragma once

#include <vector>

#include "core/popups/CPopupBase.h"
#include "widgets/rewards/ContentInfo.h"

namespace varnok {

/// Shows what the player has just received. It grants nothing itself.
class ContentsGainPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// `purchaseMent` names the product that was bought, if any. `onOk` runs after the popup has left its stack.
    void SetContentsProductGain(const std::vector<ContentInfo>& liContentInfos, std::string_view purchaseMent = {},
                                Action onOk = {});

    /// OK, the close button and the back key.
    void OnClickClose() override;

private:
    Node contentGainRoot{this, "contentGainRoot"};
    Label purchaseMentText{this, "purchaseMentText"};
    Button okButton{this, "okButton", [this] { OnClickClose(); }};

    Action actOkButtonAction;
};

} // namespace varnok

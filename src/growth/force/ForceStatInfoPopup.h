#pragma once

#include "core/popups/CPopupBase.h"
#include "growth/force/ForceDetails.h"

namespace varnok {

/// A force's details in a popup of their own, or in a panel that derives from it.
class ForceStatInfoPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// `isBasePopup` is false for the panel, which has less room.
    void SetForceStatInfoPopup(ForceStatData& forceStatData, bool isBasePopup) {
        forceDetails->SetForce(forceStatData, !isBasePopup);
    }

private:
    Child<ForceDetails> forceDetails{this, "forceDetails"};
};

} // namespace varnok

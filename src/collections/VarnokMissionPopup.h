#pragma once

#include <vector>

#include "collections/VarnokMissionInfo.h"
#include "core/popups/CPopupBase.h"

namespace varnok {

/// The chain of progress missions, one row a link, scrolled to the current one.
class VarnokMissionPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetVarnokMissionPopup();

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    /// After a claim: the link claimed is done, and the next one current.
    void UpdateVarnokMission();

    List missionRoot{this, "missionRoot"};
    std::vector<VarnokMissionInfo*> varnokMissionInfos;
};

} // namespace varnok

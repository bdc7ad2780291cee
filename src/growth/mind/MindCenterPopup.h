#pragma once

#include <vector>

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"
#include "growth/mind/MindStatInfo.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

/// The mind training screen: a row for each mind stat. It saves when it closes.
class MindCenterPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetMindCenterPopup();
    void UpdateMindLevelState();
    void OnClickClose() override;

    static inline Slot<void()> actUpdateMindLevelState;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    Child<GameBasicCoins> coinBar{this, "gameBasicCoins"};
    List mindStatList{this, "mindStatList"};

    MindTraining training;
    std::vector<MindStatInfo*> liMindStatInfos;
};

} // namespace varnok

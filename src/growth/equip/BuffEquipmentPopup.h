#pragma once

#include <string_view>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "growth/equip/BuffSlot.h"

namespace varnok {

/// The buff equip screen: every buff, and the details of the one that was last tapped.
class BuffEquipmentPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetBuffEquipmentPopup();
    void SetBuffInfo(BuffStatData& record);

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    /// The number of placeholders in a format text.
    static int GetCharCountInString(std::string_view text);

    void UpdateView();

    List buffSlotRoot{this, "buffSlotRoot"};
    Node detailRoot{this, "detailRoot"};
    Child<SkillIcon> currentBuffImage{this, "currentBuffImage"};
    Label buffEquipmentStateText{this, "buffEquipmentStateText"};
    Label buffNameText{this, "buffNameText"};
    Label buffExplainText{this, "buffExplainText"};
    Label buffDurationTimeText{this, "buffDurationTimeText"};
    Label buffCooldownText{this, "buffCooldownText"};
    Label buffConsumeMpText{this, "buffConsumeMpText"};

    std::vector<BuffSlot*> liBuffSlots;
    const BuffStatData* shownBuff = nullptr;
};

} // namespace varnok

#pragma once

#include <vector>

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"
#include "growth/equip/ForceEquipListPopup.h"
#include "growth/equip/ForceSlot.h"
#include "growth/equip/ForceStatInfoPopup_Equip.h"
#include "growth/force/ForceFilter.h"

namespace varnok {

/// The force equip screen: the player's forces, and beside them either the slots or one force's details.
class ForceEquipmentPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetForceEquipmnetPopup();

    bool OnBackButton() override;
    void OnClickClose() override;

    /// Shows the slots, each ready to take this force.
    static inline Slot<void(ForceStatData&)> actUpdateEquipForce_One;
    /// Shows the slots as they are.
    static inline Slot<void()> actUpdateCurrentForceEquipView;
    static inline Slot<void()> actUpdateForceEquipSlotView_All;
    static inline Slot<void(ForceStatData&)> actOpenForceInfoPopup;
    static inline Slot<void()> actCloseForceInfoPopup;

    /// For an opener that hid something of its own while this screen was up.
    Slot<void()> actClosed;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    void UpdateEquipForce_One(ForceStatData& offered);
    void UpdateCurrentForceEquipView();
    void UpdateForceEquipSlotView_All();
    void OpenForceStatInfoPopup_Equip(ForceStatData& record);
    void ShowDetails(bool isShown);
    void ApplyFilter();

    Child<ForceFilter> forceFilter{this, "forceFilter"};
    List forceList{this, "forceList"};
    Node forceBlankRoot{this, "forceBlankRoot"};
    Child<ForceEquipListPopup> forceEquipListPopup{this, "forceEquipListPopup"};
    Child<ForceStatInfoPopup_Equip> forceStatInfoPopup_Equip{this, "forceStatInfoPopup_Equip"};

    std::vector<ForceSlot*> liForceSlots;
};

} // namespace varnok

#pragma once

#include "growth/force/ForceStatInfoPopup.h"

namespace varnok {

/// A force's details inside the equip screen, with a button that equips it or takes it off.
class ForceStatInfoPopup_Equip : public ForceStatInfoPopup {
public:
    using ForceStatInfoPopup::ForceStatInfoPopup;

    void SetForceStatInfoPopup_Equip(ForceStatData& record);
    void OnClickForceEquipmnet();
    void OnClickForceClear();

    /// Goes back to the slots.
    void OnClickClose() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::None; }

private:
    Button equipmentButton{this, "equipmentButton", [this] { OnClickForceEquipmnet(); }};
    Button clearButton{this, "clearButton", [this] { OnClickForceClear(); }};
    Button backButton{this, "backButton", [this] { OnClickClose(); }};

    ForceStatData* forceStatData = nullptr;
};

} // namespace varnok

#pragma once

#include "battle/overlay/AutoBattleButton.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The raid stage's name, the time left of the fight as a gauge and a clock, and the auto-battle switch.
class Ui_Raid_BottomViewer : public Widget {
public:
    using Widget::Widget;

    /// `remainTime` is the stage's limit in whole seconds.
    void SetBottomViewer(int remainTime);
    /// With the whole seconds fought so far.
    void UpdateStageClearRemainTime(int clearTime);

private:
    Label stageNameText{this, "stageNameText"};
    Bar remainTimeGageFillImage{this, "remainTimeGageFillImage"};
    Label remainTimeText{this, "remainTimeText"};
    Child<AutoBattleButton> autoButton{this, "autoBattleButton"};
    int remainTime = 0;
};

} // namespace varnok

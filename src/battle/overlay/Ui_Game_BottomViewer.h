/*
 * Holds the widgets of the stage's lower display and takes their updates from outside; it keeps no
 * battle state, so each call must bring the complete value to show.
 */
#pragma once

#include "battle/overlay/AutoBattleButton.h"

namespace varnok {

/// The stage's name, progress and remaining time, and the switch for auto battle.
class Ui_Game_BottomViewer : public Widget {
public:
    using Widget::Widget;

    void SetBottomViewer();
    void UpdateStageProgressState(float fill);
    void SetStageClearRemianTime(bool isActivate) { remainTimeGageFillImage.SetActive(isActivate); }
    void UpdateStageClearRemainTime(int limit, int elapsed);

private:
    Label stageNameText{this, "stageNameText"};
    Bar stageFillAmountImage{this, "stageFillAmountImage"};
    Label stageProgressText{this, "stageProgressText"};
    Picture progressPlayerImage{this, "progressPlayerImage"};
    // The gauge and the text of the remaining time are bound under the same name, so renaming it
    // in the layout means changing both.
    Bar remainTimeGageFillImage{this, "stageClearRemainTimeRoot"};
    Label remainTimeText{this, "stageClearRemainTimeRoot"};
    Child<AutoBattleButton> autoBattle{this, "autoBattle"};
};

} // namespace varnok

/*
 * Fills the raid's bottom bar once per stage, then redraws the gauge and clock from the seconds
 * fought so far.
 */
#include "raid/overlay/Ui_Raid_BottomViewer.h"

#include <algorithm>

#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "state/BattleSelection.h"

namespace varnok {

// The limit must be stored before the first update, which divides by it.
void Ui_Raid_BottomViewer::SetBottomViewer(int limit) {
    const RaidStageTable& row = CDataManager::dicRaidStageTable.At(BattleSelection::Instance().currentStage);
    stageNameText.SetText(CDataManager::GetStrTableLocale(row.stageNameDescId));
    remainTime = limit;
    UpdateStageClearRemainTime(0);
    autoButton->SetAutoBattleButton();
}

// `remainTime` holds the full limit and is not counted down here. With 60 and 15 fought, 45 are
// left and the gauge stands at 0.75; past the limit both stay at zero.
void Ui_Raid_BottomViewer::UpdateStageClearRemainTime(int clearTime) {
    const int left = std::max(remainTime - clearTime, 0);
    remainTimeGageFillImage.SetFill(remainTime > 0 ? static_cast<float>(left) / static_cast<float>(remainTime) : 0);
    remainTimeText.SetText(Define::GetClockTimeString_WithoutHour(left));
}

} // namespace varnok

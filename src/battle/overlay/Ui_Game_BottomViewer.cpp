/*
 * Sets up and refreshes the lower part of the battle's interface: stage name, progress, remaining
 * time and auto battle switch. Set-up puts progress at 0; later values arrive as a fill from 0 to
 * 1.
 */
#include "battle/overlay/Ui_Game_BottomViewer.h"

#include "base/Numeric.h"
#include "battle/overlay/BattleCaptions.h"
#include "core/define/Numbers.h"

namespace varnok {

void Ui_Game_BottomViewer::SetBottomViewer() {
    if (const std::string stageName = GetCurrentStageName(); !stageName.empty()) {
        stageNameText.SetText(stageName);
    }
    progressPlayerImage.SetSprite(GetHeroPortraitSprite());
    UpdateStageProgressState(0);
    autoBattle->SetAutoBattleButton();
}

void Ui_Game_BottomViewer::UpdateStageProgressState(float fill) {
    constexpr float kPercent = 100;
    stageFillAmountImage.SetFill(fill);
    stageProgressText.SetText(fmt::format("{}%", CutToInt(fill * kPercent)));
}

// The limit must not be zero, as it divides. With limit 60 and elapsed 15, 45 remain and the gauge
// stands at 0.75; the casts prevent an integer division, which would give 0.
void Ui_Game_BottomViewer::UpdateStageClearRemainTime(int limit, int elapsed) {
    const int remaining = limit - elapsed;
    remainTimeGageFillImage.SetFill(static_cast<float>(remaining) / static_cast<float>(limit));
    remainTimeText.SetText(Define::GetClockTimeString_WithoutHour(remaining));
}

} // namespace varnok

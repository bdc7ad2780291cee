#pragma once

#include "battle/overlay/Ui_Game_BottomViewer.h"
#include "battle/overlay/Ui_Game_TopViewer.h"
#include "battle/skills/CRewardBuffManager.h"
#include "battle/skills/CSkillManager.h"

namespace varnok {

/// The interface of the stage scene. The fighters reach it through its slots, which do nothing without it.
class Ui_Game : public Widget {
public:
    using Widget::Widget;

    static inline Slot<void(float hpFill, float mpFill, std::string_view hp, std::string_view mp)> actUpdateHpMpState;
    static inline Slot<void(float fill)> actUpdateStageProgressState;
    /// Drains the mana bar over a moment.
    static inline Slot<void(int64_t startMp, int64_t endMp, int64_t maxMp)> actUpdateMpStateDirection;

    /// `status` must outlive the interface.
    void InitGameUi(const CharacterStatus& status);

    /// Shows or hides the gauge of a stage with a time limit.
    void SetStageClearRemianTime(bool isActivate) { bottomViewer->SetStageClearRemianTime(isActivate); }
    void UpdateStageClearRemainTime(int remainTime, int clearTime) {
        bottomViewer->UpdateStageClearRemainTime(remainTime, clearTime);
    }

    Child<Ui_Game_TopViewer> topViewer{this, "topViewer"};
    Child<Ui_Game_BottomViewer> bottomViewer{this, "bottomViewer"};
    Child<CSkillManager> skillManager{this, "skillManager"};
    Child<CDynamicBuffManager> dynamicBuffManager{this, "dynamicBuffManager"};
    Child<CRewardBuffManager> rewardBuffManager{this, "rewardBuffManager"};
};

} // namespace varnok

#include "stages/StageSlots.h"

#include "battle/StageScene.h"
#include "core/popups/CPopupManager.h"
#include "stages/entry/StageStartFadePopup.h"
#include "stages/normal/StageClearPopup.h"
#include "stages/results/StageFailPopup.h"

namespace varnok {
namespace {

constexpr float kBannerFadeSeconds = 1;

void OpenStartBanner(const std::string& stageNameId, const std::string& stageAttribute, Action start) {
    CPopupManager::Instance().OpenFadePopup<StageStartFadePopup>().SetFadeInOut(
        kBannerFadeSeconds, kBannerFadeSeconds, stageNameId, stageAttribute, std::move(start));
}

void OpenClearPopup(eStageBattleType type, float clearTotalSeconds) {
    if (type == eStageBattleType::NormalStage || type == eStageBattleType::HardStage) {
        OpenPopup<StageClearPopup>().SetStageClearPopup(clearTotalSeconds);
    }
}

} // namespace

void FillStageResultSlots(const Lifetime& owner) {
    StageScene::actOpenStartBanner.Set(owner, OpenStartBanner);
    StageScene::actOpenClearPopup.Set(owner, OpenClearPopup);
    StageScene::actOpenFailPopup.Set(owner, [] { OpenPopup<StageFailPopup>().SetStageFailPopup(); });
}

} // namespace varnok

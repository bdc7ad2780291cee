#include "app/Slots.h"

#include "app/HomeScene.h"
#include "battle/StageScene.h"
#include "platform/CCorvexManager.h"
#include "stages/StageSlots.h"
#include "widgets/CutScenePopup.h"

namespace varnok {

void FillSlots(const Lifetime& owner) {
    FillStageResultSlots(owner);
    CCorvexManager::actShowGameStartButton.Set(owner, [] { HomeScene::SetGameStartButton(true); });
    StageScene::actPlayCutScene.Set(owner, [](const std::string& cutSceneId, Action next) {
        CutScenePopup::CheckCutScene(cutSceneId, true, std::move(next));
    });
}

} // namespace varnok

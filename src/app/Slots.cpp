#include "app/Slots.h"

#include "app/HomeScene.h"
#include "battle/StageScene.h"
#include "chat/CChatManager.h"
#include "core/ChatSlots.h"
#include "core/popups/CPopupManager.h"
#include "growth/equip/ForceEquipmentPopup.h"
#include "lobby/rewards/LevelUpPopup_Lobby.h"
#include "platform/CCorvexManager.h"
#include "stages/StageSlots.h"
#include "stages/ladder/Battle_LadderStage.h"
#include "stages/results/FastClearBase.h"
#include "widgets/CutScenePopup.h"

namespace varnok {

void FillSlots(const Lifetime& owner) {
    FillStageResultSlots(owner);
    // The chat is made once the lobby has a nickname for it, when the charts have brought its texts.
    ChatSlots::actInitChatManager.Set(owner, [] { CChatManager::Create().InitChatManager(); });
    FastClearBase::actOpenLevelUpPopup.Set(owner, [](int) { LevelUpPopup_Lobby::OpenIfDue(); });
    Battle_LadderStage::actOpenForceEquipment.Set(owner,
                                                  [] { OpenPopup<ForceEquipmentPopup>().SetForceEquipmnetPopup(); });
    CCorvexManager::actShowGameStartButton.Set(owner, [] { HomeScene::SetGameStartButton(true); });
    StageScene::actPlayCutScene.Set(owner, [](const std::string& cutSceneId, Action next) {
        CutScenePopup::CheckCutScene(cutSceneId, true, std::move(next));
    });
}

} // namespace varnok

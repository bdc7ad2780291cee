#include "app/Slots.h"

#include "app/HomeScene.h"
#include "battle/StageScene.h"
#include "core/popups/CPopupManager.h"
#include "growth/equip/ForceEquipmentPopup.h"
#include "items/InventoryPopup.h"
#include "lobby/costumes/CostumePopup.h"
#include "lobby/rewards/LevelUpPopup_Lobby.h"
#include "platform/CCorvexManager.h"
#include "raid/RaidSlots.h"
#include "raid/tab/RaidOrderSettingPopup.h"
#include "stages/StageSlots.h"
#include "stages/ladder/Battle_LadderStage.h"
#include "stages/results/FastClearBase.h"
#include "widgets/CutScenePopup.h"

namespace varnok {

void FillSlots(const Lifetime& owner) {
    FillStageResultSlots(owner);
    FillRaidSlots(owner);
    RaidOrderSettingPopup::actOpenInventory.Set(owner, [](Action onClosed) {
        OpenPopup<InventoryPopup>().SetInventoryPopup(eInventoryOpenPosition::RaidCharacterSettingPopup,
                                                      std::move(onClosed));
    });
    RaidOrderSettingPopup::actOpenCostumes.Set(owner, [] { OpenPopup<CostumePopup>().SetCostumePopup(); });
    FastClearBase::actOpenLevelUpPopup.Set(owner, [](int) { LevelUpPopup_Lobby::OpenIfDue(); });
    Battle_LadderStage::actOpenForceEquipment.Set(owner,
                                                  [] { OpenPopup<ForceEquipmentPopup>().SetForceEquipmnetPopup(); });
    CCorvexManager::actShowGameStartButton.Set(owner, [] { HomeScene::SetGameStartButton(true); });
    StageScene::actPlayCutScene.Set(owner, [](const std::string& cutSceneId, Action next) {
        CutScenePopup::CheckCutScene(cutSceneId, true, std::move(next));
    });
}

} // namespace varnok

/*
 * Connects features that do not include each other, by storing in one feature's static slot a
 * function that opens or calls another. Every slot set directly here is tied to the owner, except
 * the title popup's refresh, which is tied to the status sheet that asked for it. Nothing is
 * opened while the slots are being filled; the popups and the chat manager come into being only
 * when a slot is called.
 */
#include "app/Slots.h"

#include "app/HomeScene.h"
#include "battle/StageScene.h"
#include "chat/CChatManager.h"
#include "collections/VarnokTitlePopup.h"
#include "core/ChatSlots.h"
#include "core/popups/CPopupManager.h"
#include "growth/equip/ForceEquipmentPopup.h"
#include "growth/status/CharacterStatusPopup.h"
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

// The stage results and the raid fill their own groups of slots, for the same owner.
void FillSlots(const Lifetime& owner) {
    FillStageResultSlots(owner);
    // The chat is made once the lobby has a nickname for it, when the charts have brought its texts.
    ChatSlots::actInitChatManager.Set(owner, [] { CChatManager::Create().InitChatManager(); });
    FillRaidSlots(owner);
    // The position tells the inventory where it was opened from, and the caller's onClosed is
    // handed on to it. The costume slot below works the same way.
    RaidOrderSettingPopup::actOpenInventory.Set(owner, [](Action onClosed) {
        OpenPopup<InventoryPopup>().SetInventoryPopup(eInventoryOpenPosition::RaidCharacterSettingPopup,
                                                      std::move(onClosed));
    });
    RaidOrderSettingPopup::actOpenCostumes.Set(owner, [](Action onClosed) {
        OpenPopup<CostumePopup>().SetCostumePopup(eCostumeOpenPosition::RaidCharacterSettingPopup, std::move(onClosed));
    });
    // The slot passes a number, which is ignored here: OpenIfDue takes no argument.
    FastClearBase::actOpenLevelUpPopup.Set(owner, [](int) { LevelUpPopup_Lobby::OpenIfDue(); });
    Battle_LadderStage::actOpenForceEquipment.Set(owner,
                                                  [] { OpenPopup<ForceEquipmentPopup>().SetForceEquipmnetPopup(); });
    CharacterStatusPopup::actOpenVarnokTitlePopup.Set(owner, [](const Lifetime& sheet, Action refresh) {
        VarnokTitlePopup& titles = OpenPopup<VarnokTitlePopup>();
        titles.SetVarnokTitlePopup();
        // Bound to the sheet and not to the owner, since the refresh belongs to that sheet and
        // must not be called once it is gone.
        titles.actUpdateStatusPopup.Set(sheet, std::move(refresh));
    });
    CCorvexManager::actShowGameStartButton.Set(owner, [] { HomeScene::SetGameStartButton(true); });
    StageScene::actPlayCutScene.Set(owner, [](const std::string& cutSceneId, Action next) {
        CutScenePopup::CheckCutScene(cutSceneId, true, std::move(next));
    });
}

} // namespace varnok

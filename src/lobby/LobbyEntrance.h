#pragma once

#include "lobby/LobbyScreens.h"
#include "rules/unlock/ContentsUnlockKey.h"

namespace varnok {

/// A way into a feature, which its button and the guide's go-to share. Whatever is null does not apply.
struct LobbyEntrance {
    /// The lock test, the visit and the story in turn.
    void Enter(const ScreenSubject& subject = {}) const;

    /// A refusal shows its toast.
    bool PassLock() const;
    /// Opens the screen, and tells the guide.
    void Visit(const ScreenSubject& subject = {}) const;
    void TellStory() const;

    eLobbyScreen screen;
    const char* unlockKey = nullptr;
    const char* guideAction = nullptr;
    bool isBuilding = false; ///< A building reports the current stage as the action's object.
    const char* cutScene = nullptr;
    const char* cutSceneStepKey = nullptr; ///< The one guide step at which the story is told.
};

namespace Entrance {

inline constexpr LobbyEntrance kForge{.screen = eLobbyScreen::Forge,
                                      .unlockKey = ContentsUnlockText::Unlock_Lobby_Smithy,
                                      .guideAction = "Lobby_Smithy",
                                      .isBuilding = true};
inline constexpr LobbyEntrance kForce{.screen = eLobbyScreen::ForceCenter,
                                      .unlockKey = ContentsUnlockText::Unlock_Lobby_Force,
                                      .guideAction = "Lobby_Force",
                                      .isBuilding = true,
                                      .cutScene = "CutScene_Force",
                                      .cutSceneStepKey = ContentsUnlockText::Unlock_CutScene_Force};
inline constexpr LobbyEntrance kBuff{.screen = eLobbyScreen::BuffCenter,
                                     .unlockKey = ContentsUnlockText::Unlock_Lobby_Buff,
                                     .guideAction = "Lobby_Buff",
                                     .isBuilding = true,
                                     .cutScene = "CutScene_Buff",
                                     .cutSceneStepKey = ContentsUnlockText::Unlock_CutScene_Buff};
inline constexpr LobbyEntrance kMind{.screen = eLobbyScreen::MindCenter,
                                     .unlockKey = ContentsUnlockText::Unlock_Lobby_Mind,
                                     .guideAction = "Lobby_Mind",
                                     .isBuilding = true,
                                     .cutScene = "CutScene_Mind",
                                     .cutSceneStepKey = ContentsUnlockText::Unlock_CutScene_Mind};

inline constexpr LobbyEntrance kInventory{.screen = eLobbyScreen::Inventory, .guideAction = "Lobby_Equipment_Menu"};
inline constexpr LobbyEntrance kForceEquipment{.screen = eLobbyScreen::ForceEquipment,
                                               .guideAction = "Lobby_Force_Menu"};
inline constexpr LobbyEntrance kBuffEquipment{.screen = eLobbyScreen::BuffEquipment, .guideAction = "Lobby_Buff_Menu"};
inline constexpr LobbyEntrance kCostume{
    .screen = eLobbyScreen::Costume, .guideAction = "Lobby_Costume_Menu", .cutScene = "CutScene_Coustume"};
inline constexpr LobbyEntrance kPet{.screen = eLobbyScreen::Pet, .guideAction = "Lobby_Pet_Menu"};
inline constexpr LobbyEntrance kCollection{.screen = eLobbyScreen::Collection,
                                           .unlockKey = ContentsUnlockText::Unlock_Lobby_Collection,
                                           .guideAction = "Lobby_Collection_Menu",
                                           .cutScene = "CutScene_Collection"};
inline constexpr LobbyEntrance kLegacy{.screen = eLobbyScreen::VarnokLegacy,
                                       .unlockKey = ContentsUnlockText::Unlock_Lobby_Legacy,
                                       .guideAction = "Lobby_Legacy_Menu",
                                       .cutScene = "CutScene_VarnokLegacy"};

inline constexpr LobbyEntrance kBook{.screen = eLobbyScreen::Book, .unlockKey = ContentsUnlockText::Unlock_ItemBook};
inline constexpr LobbyEntrance kCoupon{.screen = eLobbyScreen::Coupon, .unlockKey = ContentsUnlockText::Unlock_Coupon};

void EnterProfile();

/// Opens the battle entry for a hero who is armed, dressed and admitted. Otherwise a toast says what he lacks.
bool EnterField();

} // namespace Entrance
} // namespace varnok

/*
 * Turns taps on the lobby's dock into visits to the matching parts of the game. Every button is
 * bound at construction to a static handler, so no handler needs the viewer's state or a lambda
 * that captures it.
 */
#pragma once

#include "engine/view/Widget.h"
#include "lobby/LobbyEntrance.h"

namespace varnok {

/// The lobby's dock of tabs, and the battle button.
class Ui_Lobby_BottomViewer : public Widget {
public:
    using Widget::Widget;

    static void OnClickBattle() { Entrance::EnterField(); }
    static void OnClickItemEquipmentTab() { Entrance::kInventory.Enter(); }
    static void OnClickForceEquipmentTab() { Entrance::kForceEquipment.Enter(); }
    static void OnClickBuffEquipmentTab() { Entrance::kBuffEquipment.Enter(); }
    static void OnClickCostumeTab() { Entrance::kCostume.Enter(); }
    static void OnClickPetTab() { Entrance::kPet.Enter(); }
    // The shop has no entrance object here: its tap opens the screen directly, unlike the
    // neighbouring equipment tabs.
    static void OnClickShopTab() { OpenLobbyScreen(eLobbyScreen::Shop); }
    static void OnClickCollection() { Entrance::kCollection.Enter(); }
    static void OnClickVarnokLegacyTab() { Entrance::kLegacy.Enter(); }

private:
    Button battleButton{this, "battleButton", OnClickBattle};
    // The screen given to a tab and the destination in its handler are stated separately, so
    // moving a tab elsewhere means changing both.
    ScreenButton equipmentTab{this, "equipmentTab", eLobbyScreen::Inventory, OnClickItemEquipmentTab};
    ScreenButton forceTab{this, "forceTab", eLobbyScreen::ForceEquipment, OnClickForceEquipmentTab};
    ScreenButton buffTab{this, "buffTab", eLobbyScreen::BuffEquipment, OnClickBuffEquipmentTab};
    ScreenButton costumeTab{this, "costumeTab", eLobbyScreen::Costume, OnClickCostumeTab};
    ScreenButton petTab{this, "petTab", eLobbyScreen::Pet, OnClickPetTab};
    ScreenButton shopTab{this, "shopTab", eLobbyScreen::Shop, OnClickShopTab};
    ScreenButton collectionTab{this, "collectionTab", eLobbyScreen::Collection, OnClickCollection};
    ScreenButton legacyTab{this, "legacyTab", eLobbyScreen::VarnokLegacy, OnClickVarnokLegacyTab};
};

} // namespace varnok

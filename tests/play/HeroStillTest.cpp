/*
 * Compares the hero drawn in two popups with the one standing in the lobby. LookOf reduces a
 * figure to its head and weapon sprites, and StillIn does so for the figure inside an open popup,
 * so one equality covers costume and weapon.
 */
#include "growth/status/CharacterStatusPopup.h"
#include "lobby/hero/CLobbyDirectionManager.h"
#include "stages/entry/BattleEntryPopup.h"
#include "tests/play/PlayTest.h"
#include "widgets/figures/Player_Ui.h"

namespace varnok {
namespace {

/// What a figure wears: its head and what it holds.
std::pair<std::string, std::string> LookOf(const PlayerBase& hero) {
    return {hero.figure.SlotSprite(PlayerBase::kHeadSlot), hero.figure.SlotSprite(PlayerBase::kWeaponSlotIndex)};
}

// A closed popup or one without a figure gives a pair of empty strings, which cannot equal the
// worn look, whose weapon is asserted to be non-empty.
template <class Popup>
std::pair<std::string, std::string> StillIn() {
    const Popup* popup = CPopupManager::Instance().GetPopup<Popup>();
    const Player_Ui* hero = popup ? popup->template FindChild<Player_Ui>() : nullptr;
    return hero ? LookOf(*hero) : std::pair<std::string, std::string>();
}

using HeroStill = PlayTest;

TEST_F(HeroStill, TheRoadsCardAndTheStatusSheetShowTheHeroInTheCostumeAndWeaponThatTheLobbyShows) {
    // A costume that brings its own weapon, worn in the style in hand.
    int costumeId = 0;
    // The id is captured by reference because the test needs it after entering. The other costumes
    // are set to "-1", so that just one is worn in the current style.
    EnterAs([&costumeId](UserData& player) {
        const auto costume = std::ranges::find_if(
            CDataManager::dicCostumeTable, [](const auto& entry) { return entry.second.costumeType != "Default"; });
        costumeId = costume->first;
        const std::string& style = player.currentEquipmentTypeData.currentEquipmentType;
        for (auto& [id, owned] : player.dicCostumeDatas) {
            owned.equipmentState = id == costumeId ? style : "-1";
        }
        player.dicCostumeDatas.At(costumeId).isPurchase = true;
    });
    const CostumeTable& row = CDataManager::dicCostumeTable.At(costumeId);
    const std::pair<std::string, std::string> worn = LookOf(CLobbyDirectionManager::Instance().LobbyPlayer());
    // The lobby is checked against the costume table first; otherwise all three figures could
    // agree on the wrong look.
    ASSERT_EQ(worn.first, "Costume/" + row.liResourceNames[0]);
    ASSERT_NE(worn.second, "");

    game.TapWhenReady("battleButton");
    game.Until("BattleEntryPopup");
    EXPECT_EQ(StillIn<BattleEntryPopup>(), worn);

    game.Enter();
    game.TapWhenReady("profileButton");
    game.Until("CharacterStatusPopup");
    EXPECT_EQ(StillIn<CharacterStatusPopup>(), worn);
}

} // namespace
} // namespace varnok

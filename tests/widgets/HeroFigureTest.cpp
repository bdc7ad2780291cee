/*
 * Dresses the hero's figure from the player's items and costumes and reads back the sprites in its
 * head and weapon slots. SetPlayerAppearance chooses the clothes for one weapon style, and
 * UpdateSkillCharacterHead then switches between the skill face and the usual one.
 */
#include "tests/widgets/PlayerScreenTest.h"
#include "widgets/figures/Player_Ui.h"

namespace varnok {
namespace {

class HeroFigure : public PlayerScreenTest {
protected:
    std::string Head() const { return hero.figure.SlotSprite(PlayerBase::kHeadSlot); }
    std::string Weapon() const { return hero.figure.SlotSprite(PlayerBase::kWeaponSlotIndex); }

    Player_Ui& hero = engine.Scene().Add<World>(Node::Of(Layer::World)).Add<Player_Ui>();
};

TEST_F(HeroFigure, AStyleWithNothingWornShowsPlainClothesAndEmptyHands) {
    user().liItemDatas.clear();
    // Costumes are taken off too, since a worn one would bring its own head and weapon.
    for (auto& [id, costume] : user().dicCostumeDatas) {
        costume.equipmentState = kNotEquipped;
    }
    hero.SetPlayerAppearance("Axe");
    hero.UpdateSkillCharacterHead(true);
    EXPECT_EQ(Head(), "Costume/Costume_Wear_Head_100");
    EXPECT_EQ(Weapon(), "");
}

TEST_F(HeroFigure, EveryCostumeCanBeWornWithItsSkillFaceAndTheRightWeapon) {
    user().liItemDatas = {MakeItem({.itemId = 1100, .equipmentState = "Sword"})};
    const std::string itemWeapon = CDataManager::dicEquipmentNameTable.At(1100).resourceName;
    for (const auto& [wornId, row] : CDataManager::dicCostumeTable) {
        SCOPED_TRACE(wornId);
        for (auto& [id, costume] : user().dicCostumeDatas) {
            // Exactly one costume is worn for the sword in each round.
            costume.equipmentState = id == wornId ? "Sword" : kNotEquipped;
        }
        hero.SetPlayerAppearance("Sword");
        // A Default costume leaves the equipped item's weapon visible; the others bring their own.
        EXPECT_EQ(Weapon(), row.costumeType == "Default" ? itemWeapon : row.costumeWearWeaponResName);
        hero.UpdateSkillCharacterHead(true);
        EXPECT_NE(Head(), "");
        hero.UpdateSkillCharacterHead(false);
        EXPECT_EQ(Head(), "Costume/" + row.liResourceNames[0]);
    }
}

} // namespace
} // namespace varnok

/*
 * Drives the force and buff popups by tapping widgets by name, as a player would, and compares
 * what shows with the player's data in memory and the writes that follow. TakeWrites hands over
 * the writes since its last call, so a check also fails on a save too many, and a leftover must be
 * drained before the next step. Where the stored state matters, LoadPlayer reads the player back
 * before the last checks.
 */
#include "base/Language.h"
#include "core/popups/CommonTextPopup.h"
#include "growth/equip/BuffEquipmentPopup.h"
#include "growth/equip/EquippedSkills.h"
#include "growth/equip/ForceEquipmentPopup.h"
#include "rules/guide/CGuideMissionManager.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

const Writes kForceSave{"DB_UPDATE ForceStatData"};

/// A swordsman of level 12, who has the first three forces of each weapon and the first three buffs.
class EquipScreens : public PlayerScreenTest {
protected:
    // The popups list forces and buffs by level, so a case that needs another level sets it before
    // it opens one.
    EquipScreens() { user().playerData.level = 12; }

    // Looks the record up anew at each call, so it can still be used after LoadPlayer.
    static ForceStatData& Force(int id) { return user().dicForceStatDatas.At(id); }
    static void OpenForces() { OpenPopup<ForceEquipmentPopup>().SetForceEquipmnetPopup(); }

    static std::vector<int> EquippedBuffs() {
        std::vector<int> ids = user().dicBuffStatDatas.Keys();
        std::erase_if(ids, [](int id) { return !user().dicBuffStatDatas.At(id).isEquipment; });
        return ids;
    }

    // Leaves the popup on its slots with the force of that row on offer; nothing is saved until a
    // slot is tapped. The row counts from 0 in the list as filtered, so row 1 of the swords is
    // force 102.
    void Offer(int row) {
        screen.Tap("ForceSlot[" + std::to_string(row) + "]/slotButton");
        screen.Tap("equipmentButton");
    }

    CGuideMissionManager& guide = engine.Kept().Add<CGuideMissionManager>();
};

// Force 101 starts in slot 1. 102 goes to the empty slot 4, 103 pushes 101 out of slot 1, and 102
// is then taken off, which leaves 103 as the only sword force.
TEST_F(EquipScreens, ForcesAreEquippedReplacedAndTakenOffWithOneSaveEach) {
    OpenForces();
    EXPECT_FALSE(screen.IsVisible("ForceSlot[3]"));
    EXPECT_FALSE(screen.IsVisible("selectButton"));
    Offer(1);
    screen.Tap("slot4/selectButton");
    EXPECT_EQ(TakeWrites(), kForceSave);
    EXPECT_TRUE(screen.IsVisible("ForceSlot[1]/equipRoot"));

    Offer(2);
    screen.Tap("slot1/changeButton");
    EXPECT_EQ(TakeWrites(), kForceSave);
    EXPECT_FALSE(screen.IsVisible("ForceSlot[0]/equipRoot"));
    EXPECT_EQ(Force(102).equipNumber, 4);

    screen.Tap("slot4/infoButton");
    screen.Tap("clearButton");
    EXPECT_EQ(TakeWrites(), kForceSave);
    EXPECT_TRUE(screen.IsVisible("slot4/deactiveEquipForceRoot"));
    // Compares pointers in order: the forces of the other weapons keep their places, and 103 comes
    // last though it sits in slot 1.
    EXPECT_EQ(user().liEquipForceStatDatas, (std::vector{&Force(201), &Force(301), &Force(401), &Force(103)}));

    screen.Tap("closeButton");
    EXPECT_EQ(TakeWrites(), Writes{});
    // From here the slots are those that were stored; -1 means in no slot.
    ASSERT_TRUE(LoadPlayer());
    for (const auto& [id, slot] : {std::pair{101, -1}, {102, -1}, {103, 1}, {201, 1}}) {
        EXPECT_EQ(Force(id).equipNumber, slot) << id;
    }
}

TEST_F(EquipScreens, AForceNeedsItsOwnWeaponInHand) {
    OpenForces();
    screen.Tap("weaponAxe");
    EXPECT_FALSE(screen.IsVisible("equipRoot"));
    // Row 0 is now an axe force, while the player holds a sword: the popup refuses it and 201
    // keeps its slot.
    Offer(0);
    screen.Tap("slot2/selectButton");
    ASSERT_EQ(CommonTextPopup::Instances().size(), 1);
    EXPECT_EQ(CommonTextPopup::Instances().front()->text(), "This force does not suit the weapon in hand.");
    EXPECT_EQ(Force(201).equipNumber, 1);

    // With no weapon in hand the rule itself refuses even a sword force, and a lookup by slot
    // finds nothing.
    user().ClearEquipmentItem("Sword");
    EXPECT_EQ(EquipForce(Force(102), 2), EquipResult::NoWeapon);
    EXPECT_EQ(FindForceInSlot(1), nullptr);
    EXPECT_EQ(TakeWrites(), Writes{});
}

TEST_F(EquipScreens, OnlyFillingAnEmptySlotCountsForTheGuide) {
    user().guideMissionData.guideMissionNumber = 10;
    // Slot 1 already holds 101, so this is a replacement and the guide does not move.
    EquipForce(Force(102), 1);
    EXPECT_FALSE(guide.IsCompleteGuideMission());
    // Drops the save of the replacement, so the last check sees only what the second call writes.
    TakeWrites();
    EquipForce(Force(101), 2);
    EXPECT_TRUE(guide.IsCompleteGuideMission());
    // The guide's progress is written before the forces, and the order is part of the check.
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE GuideMissionData", "DB_UPDATE ForceStatData"}));
}

TEST_F(EquipScreens, TheBackKeyLeavesTheDetailsBeforeTheScreen) {
    OpenForces();
    screen.Tap("ForceSlot[0]/slotButton");
    CPopupManager::Instance().OnBackButton();
    EXPECT_TRUE(screen.IsVisible("slot1"));
    CPopupManager::Instance().OnBackButton();
    EXPECT_FALSE(CPopupManager::Instance().isOpenPopup());
}

TEST_F(EquipScreens, AFilterThatMatchesNothingSaysSo) {
    user().playerData.level = 1;
    OpenForces();
    EXPECT_FALSE(screen.IsVisible("forceBlankRoot"));
    screen.Tap("attributeRock");
    EXPECT_TRUE(screen.IsVisible("forceBlankRoot"));
}

TEST_F(EquipScreens, ATapEquipsABuffButOnlyShowsALockedOne) {
    OpenPopup<BuffEquipmentPopup>().SetBuffEquipmentPopup();
    EXPECT_EQ(screen.TextOf("buffNameText"), "Tiger's Fury");

    screen.Tap("BuffSlot[2]/slotButton");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE BuffStatData"});
    EXPECT_EQ(screen.TextOf("buffExplainText"), "For 10 s: Defense +50%\nCooldown: 20 s");
    EXPECT_EQ(screen.TextOf("buffEquipmentStateText"), "Equipped");

    // Row 3 needs level 18 and the player has 12: its texts are shown, but the mark stays on row 2
    // and nothing is saved.
    screen.Tap("BuffSlot[3]/slotButton");
    EXPECT_EQ(TakeWrites(), Writes{});
    EXPECT_EQ(screen.TextOf("buffNameText"), "Hawk's Eye");
    EXPECT_FALSE(screen.IsVisible("buffEquipmentStateText"));
    EXPECT_EQ(screen.TextOf("BuffSlot[3]/lockRoot"), "Lv. 18");
    EXPECT_TRUE(screen.IsVisible("BuffSlot[2]/buffClickImage"));
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(EquippedBuffs(), std::vector{3000});
}

TEST_F(EquipScreens, EveryTextFitsInEveryLanguage) {
    // At level 12 the list ends before ForceSlot[3]; the higher level gives the rows tapped below.
    user().playerData.level = 45;
    EquipForce(Force(105), 2);
    for (const LanguageState language : kLanguages) {
        SetCurrentLanguage(language);
        const std::string code(LanguageCode(language));
        OpenForces();
        screen.Tap("ForceSlot[3]/slotButton");
        Inspect("force-details-" + code);
        screen.Tap("equipmentButton");
        Inspect("force-slots-" + code);
        screen.Tap("closeButton");
        Step();

        OpenPopup<BuffEquipmentPopup>().SetBuffEquipmentPopup();
        screen.Tap("BuffSlot[5]/slotButton");
        Inspect("buffs-" + code);
        screen.Tap("closeButton");
        Step();
    }
}

} // namespace
} // namespace varnok

/*
 * Checks the rules that pick upgrade materials from the bag, with no popup involved. Ticks are
 * kept in the preferences under keys that begin with the name of their setting; ChooseMaterials
 * reads them back through the filter it is given and stops once its callback says the list is
 * enough.
 */
#include "engine/services/Preferences.h"
#include "rules/items/MaterialChoice.h"
#include "rules/upgrades/EquipmentGrade.h"
#include "tests/state/ChartItems.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

class EquipmentUpgradeRules : public PlayerTest {
protected:
    // An empty bag, so the chosen lists can hold nothing but what a case adds.
    EquipmentUpgradeRules() { user().liItemDatas.clear(); }
};

// Only three of the eight pass: the target itself, the worn and the locked one are never spent,
// the low one is under minGrade 2 although its star is ticked, and the shoes are of a rarity
// without a tick. The rest come by grade, 2, 3, 3, and the two equal ones in the order they were
// added.
TEST_F(EquipmentUpgradeRules, TheAutomaticChoiceTakesSpareTickedItemsOfTheLeastGradeUntilTheyAreEnough) {
    const ItemPtr target = AddToBag(user(), {.itemId = kCommonSword, .grade = 2});
    const ItemPtr worn = AddToBag(user(), {.itemId = kCommonSword, .grade = 2, .equipmentState = "Sword"});
    const ItemPtr locked = AddToBag(user(), {.itemId = kCommonSword, .grade = 2, .isLock = true});
    const ItemPtr low = AddToBag(user(), {.itemId = kCommonSword, .grade = 1});
    const ItemPtr first = AddToBag(user(), {.itemId = kCommonSword, .grade = 2});
    const ItemPtr unticked = AddToBag(user(), {.itemId = kRareShoes, .grade = 2});
    const ItemPtr second = AddToBag(user(), {.itemId = kCommonSword, .grade = 3});
    const ItemPtr third = AddToBag(user(), {.itemId = kCommonSword, .grade = 3});
    TickMaterials(eMaterialSetting::GradeUpgradeSetting_Common, 1, 1);
    TickMaterials(eMaterialSetting::GradeUpgradeSetting_Common, 1, 2);
    TickMaterials(eMaterialSetting::GradeUpgradeSetting_Common, 1, 3);
    // The rare shoes' stars are ticked for the sword's rarity only.
    const MaterialChoice choice{.filter = eMaterialSetting::GradeUpgradeSetting_Common, .minGrade = 2};

    // Never enough, so the whole list of fitting items comes back.
    const auto all = [](const ItemList&) { return false; };
    EXPECT_EQ(ChooseMaterials(user(), *target, choice, all), (ItemList{first, second, third}));
    // The item that makes it enough is taken; none after it.
    const auto two = [](const ItemList& chosen) { return chosen.size() >= 2; };
    EXPECT_EQ(ChooseMaterials(user(), *target, choice, two), (ItemList{first, second}));
    // Another filter's ticks count for nothing.
    EXPECT_TRUE(ChooseMaterials(user(), *target, {.filter = eMaterialSetting::LevelUpgradeSetting}, all).empty());
    // The same low sword is taken here, since this choice sets no minGrade.
    TickMaterials(eMaterialSetting::LevelUpgradeSetting, 1, 1);
    EXPECT_EQ(ChooseMaterials(user(), *target, {.filter = eMaterialSetting::LevelUpgradeSetting}, all),
              (ItemList{low}));
    (void)worn;
    (void)locked;
    (void)unticked;
}

// Each rarity keeps its grade-up ticks under its own name; the sixth has none, and its keys begin with its number.
TEST_F(EquipmentUpgradeRules, EachRarityTicksItsGradeUpMaterialsUnderItsOwnKeysAndTheSixthUnderNine) {
    const std::vector<std::pair<int, std::string>> prefixes{
        {1, "GradeUpgradeSetting_Common"}, {2, "GradeUpgradeSetting_Rare"},   {3, "GradeUpgradeSetting_Epic"},
        {4, "GradeUpgradeSetting_Hero"},   {5, "GradeUpgradeSetting_Legend"}, {6, "9"}};
    for (const auto& [rarity, prefix] : prefixes) {
        const MaterialFilter filter{GradeUpMaterialSetting(rarity)};
        filter.SetTicked(MaterialFilter::Axis::Rarity, rarity, true);
        filter.SetTicked(MaterialFilter::Axis::Stars, 3, true);
        // The rarity tick is stored under _MinGrade_ and the star tick under _Grade_, so rarity 2
        // gives GradeUpgradeSetting_Rare_MinGrade_2.
        EXPECT_EQ(Prefs().GetInt(prefix + "_MinGrade_" + std::to_string(rarity)), 1) << rarity;
        EXPECT_EQ(Prefs().GetInt(prefix + "_Grade_3"), 1) << rarity;
        EXPECT_TRUE(filter.Accepts(rarity, 3)) << rarity;
        // Asks the next rarity's filter, 6 going round to 1. That one already has star 3 ticked
        // from the first round, so it refuses only because rarity 6 is not ticked there: both
        // ticks are needed.
        EXPECT_FALSE(MaterialFilter{GradeUpMaterialSetting(rarity % 6 + 1)}.Accepts(rarity, 3)) << rarity;
    }
}

} // namespace
} // namespace varnok

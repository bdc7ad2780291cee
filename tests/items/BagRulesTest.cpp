/*
 * Pins down the rules of the bag: its orders and pages, which items a screen offers as materials,
 * and what buying, wearing and selling do to the player. Each test fills an emptied bag through
 * AddToBag, calls the rules, and checks both the player's state in memory and the database writes
 * that resulted. TakeRequests hands over the writes since it was last called, so a test that acts
 * twice takes them after each act. The Check functions answer std::nullopt when nothing stands in
 * the way, and otherwise the refusal to show.
 */
#include <climits>

#include "core/define/Grades.h"
#include "data/TextIds.h"
#include "engine/services/Preferences.h"
#include "rules/items/BagView.h"
#include "rules/items/ItemActions.h"
#include "rules/items/MaterialFilter.h"
#include "rules/items/StatCompare.h"
#include "state/LogCategory.h"
#include "tests/state/ChartItems.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

class BagRules : public PlayerTest {
protected:
    static std::vector<int> Ids(const ItemList& items) {
        std::vector<int> ids;
        for (const ItemPtr& item : items) {
            ids.push_back(item->itemId * 10 + item->grade);
        }
        return ids;
    }

    // Runs after PlayerTest's own constructor and removes whatever items the player came with, so
    // the exact lists and counts below hold only what a test adds.
    BagRules() { user().liItemDatas.clear(); }
};

TEST_F(BagRules, EachOrderRunsItsKeysAndReversesTheWholeListWhenItRunsHighToLow) {
    // The two swords differ only in when they were added, and the two common pairs of shoes only
    // in being worn or locked, so the expected lists also show how ties are settled.
    const ItemPtr older = AddToBag(user(), {.itemId = kCommonSword, .grade = 2});
    const ItemPtr worn = AddToBag(user(), {.itemId = kCommonShoes, .grade = 1, .equipmentState = "Sword"});
    const ItemPtr locked = AddToBag(user(), {.itemId = kCommonShoes, .grade = 1, .isLock = true});
    const ItemPtr newer = AddToBag(user(), {.itemId = kCommonSword, .grade = 2});
    const ItemPtr rare = AddToBag(user(), {.itemId = kRareShoes, .grade = 3, .itemLevel = 5});
    using enum eInventorySortingType;
    // Worn and locked items come before better ones here: both are of grade 1, yet they precede
    // the rare pair of grade 3.
    EXPECT_EQ(SortItems(user().liItemDatas, BasicSort), (ItemList{worn, locked, rare, newer, older}));
    EXPECT_EQ(SortItems(user().liItemDatas, LevelHighSort), (ItemList{rare, newer, older, worn, locked}));
    // This list is the next one backwards, ties included: the older sword precedes the newer from
    // low to high and follows it from high to low.
    EXPECT_EQ(SortItems(user().liItemDatas, GradeLowSort), (ItemList{locked, worn, older, newer, rare}));
    EXPECT_EQ(SortItems(user().liItemDatas, MinGradeHighSort), (ItemList{rare, newer, older, worn, locked}));
}

TEST_F(BagRules, TheSortButtonWrapsAfterTheSetOrderAndAnUnknownStoredValueReadsAsTheFirst) {
    // The function both returns the next order and stores it, as the preference read below shows.
    EXPECT_EQ(StoreNextSort(eInventorySortingType::SetItem), eInventorySortingType::BasicSort);
    EXPECT_EQ(Prefs().GetInt("ItemSort"), 0);
    EXPECT_EQ(StoreNextSort(eInventorySortingType::BasicSort), eInventorySortingType::LevelHighSort);
    EXPECT_EQ(GetStoredSort(), eInventorySortingType::LevelHighSort);
    EXPECT_EQ(GetSortNameText(eInventorySortingType::LevelHighSort), 337);
    // The preference can hold a number that belongs to no order, so reading it has to fall back
    // and not merely cast.
    Prefs().SetInt("ItemSort", 9);
    EXPECT_EQ(GetStoredSort(), eInventorySortingType::BasicSort);
}

TEST_F(BagRules, APageShowsItsHundredOfTheItemsThatTheScreenMayUse) {
    for (int i = 0; i < 250; ++i) {
        // Grades alternate, 1 at even places and 2 at odd ones, so all[1] is of grade 2 and 125 of
        // the 250 items are.
        AddToBag(user(), {.itemId = kCommonSword, .grade = 1 + i % 2});
    }
    const ItemList& all = user().liItemDatas;
    // Bags count from 1: the third begins at (3 - 1) * 100 = 200 and holds the remaining 50 items.
    EXPECT_EQ(FillBagPage(all, {.bag = 3}).items, ItemList(all.begin() + 200, all.end()));
    // With exactly 200 items the third page would begin at the end of the list, and has to come
    // out blank.
    EXPECT_TRUE(FillBagPage(ItemList(all.begin(), all.begin() + 200), {.bag = 3}).isBlank);
    EXPECT_TRUE(FillBagPage(all, {.mainType = "Defense"}).isBlank);
    EXPECT_TRUE(FillBagPage(all, {.mainType = "Shield"}).isBlank);

    // Hidden materials take no place: the first page of grade-2 materials is a hundred of them.
    const InventoryView gradeUp{.state = eInventoryState::GradeUpgrade, .mainType = "Weapon", .target = all[1].get()};
    // Leaving out the target, 124 items qualify, enough for a full page. Were the page cut before
    // the filter, the first hundred items would yield only 49.
    const BagPage page = FillBagPage(all, gradeUp);
    EXPECT_EQ(page.items.size(), 100);
    EXPECT_TRUE(
        std::ranges::all_of(page.items, [&](const ItemPtr& item) { return item->grade == 2 && item != all[1]; }));
}

TEST_F(BagRules, AllAndASingleMainTypeOfferDifferentMaterials) {
    const ItemPtr target = AddToBag(user(), {.itemId = kCommonSword, .grade = 2});
    const ItemPtr higher = AddToBag(user(), {.itemId = kCommonSword, .grade = 3});
    const ItemPtr seventh = AddToBag(user(), {.itemId = kLegendSword, .grade = 7});
    const ItemPtr worn = AddToBag(user(), {.itemId = kCommonSword, .grade = 2, .equipmentState = "Axe"});
    const ItemPtr locked = AddToBag(user(), {.itemId = kCommonSword, .grade = 2, .isLock = true});
    // The item is held by reference, which is sound because the items above outlive the loop.
    struct Case {
        eInventoryState state;
        std::string_view mainType;
        const ItemPtr& item;
        bool isOffered;
    };
    using enum eInventoryState;
    // The target is of grade 2. For a grade upgrade "All" offers the sword of grade 3 while
    // "Weapon" does not, and even "All" leaves out the one of grade 7. The plain bag shows a worn
    // item, whereas a level upgrade refuses the target itself and whatever is worn or locked.
    for (const auto& [state, mainType, item, isOffered] : {
             Case{Basic, "All", worn, true},
             Case{LevelUpgrade, "All", target, false},
             Case{LevelUpgrade, "All", worn, false},
             Case{LevelUpgrade, "All", locked, false},
             Case{GradeUpgrade, "All", higher, true},
             Case{GradeUpgrade, "Weapon", higher, false},
             Case{GradeUpgrade, "All", seventh, false},
             Case{LimitUpgrade, "All", higher, true},
             Case{RandomComposite, "All", higher, false},
             Case{RandomComposite, "Weapon", seventh, false},
         }) {
        const InventoryView view{.state = state, .mainType = mainType, .target = target.get()};
        EXPECT_EQ(IsOfferedItem(*item, view), isOffered)
            << static_cast<int>(state) << " " << mainType << " " << item->grade;
    }
}

TEST_F(BagRules, AScreenThatOffersNoneOfTheBagsItemsSaysWhichItTakes) {
    const ItemPtr target = AddToBag(user(), {.itemId = kCommonSword, .grade = 2});
    AddToBag(user(), {.itemId = kCommonSword, .grade = 1});
    AddToBag(user(), {.itemId = kLegendSword, .grade = 3, .isLock = true});
    const ItemPtr topTarget = AddToBag(user(), {.itemId = kCommonSword, .grade = 6, .equipmentState = "Sword"});
    struct Case {
        eInventoryState state;
        std::string_view mainType;
        const ItemData* target;
        Refusal notice;
    };
    using enum eInventoryState;
    // For the sword of grade 2 nothing is left: grade 1 is too low, the grade 3 is locked and the
    // grade 6 is worn. The notice under "All" gives the lowest grade, under "Weapon" the exact
    // one, and for a target of grade 6 "All" gives the exact one as well. In the body, target
    // means the case's own, which hides the sword of that name.
    for (const auto& [state, mainType, target, notice] : {
             Case{GradeUpgrade, "All", target.get(), {TextId::GradeUpMaterialsFromStars, {2}}},
             Case{GradeUpgrade, "Weapon", target.get(), {TextId::GradeUpMaterialsOfStars, {2}}},
             Case{GradeUpgrade, "All", topTarget.get(), {TextId::GradeUpMaterialsOfStars, {6}}},
             // Of armour he has nothing at all: that list is merely empty.
             Case{GradeUpgrade, "Defense", target.get(), {TextId::BagEmpty}},
             Case{RandomComposite, "All", nullptr, {TextId::CompositeMaterials, {Define::GetGradeName(3)}}},
         }) {
        const BagPage page = FillBagPage(user().liItemDatas, {.state = state, .mainType = mainType, .target = target});
        EXPECT_TRUE(page.isBlank);
        EXPECT_EQ(page.blankNotice, notice) << static_cast<int>(state) << " " << mainType;
    }
    // With no items whatever, the notice is that of an empty bag and not the one about materials.
    EXPECT_EQ(FillBagPage({}, {.state = RandomComposite}).blankNotice, Refusal{TextId::BagEmpty});
}

TEST_F(BagRules, OnlyTheNextBagIsSoldAndOnlyForItsGems) {
    // The player has one bag, so the refusal of the third names the second, which has to come
    // first.
    EXPECT_EQ(CheckBagPurchase(user(), 3), (Refusal{334, {2}}));
    // One gem short of the price, which is 300, as the 700 left of 1000 show below.
    user().coinData.SetCurrentCoin("Gem", 299);
    EXPECT_EQ(CheckBagPurchase(user(), 2), Refusal{180});
    EXPECT_EQ(TakeRequests(), Writes{});

    user().coinData.SetCurrentCoin("Gem", 1000);
    ASSERT_EQ(CheckBagPurchase(user(), 2), std::nullopt);
    BuyBag(user(), 2);
    // The bag and the gems travel in a single request, not in two that could part ways.
    EXPECT_EQ(TakeRequests(), (Writes{"DB_UPDATE_BATCH PurchaseData CoinData"}));
    EXPECT_EQ(user().coinData["Gem"], 700);
    EXPECT_EQ(GetBagCapacity(user()), 200);
    // Loads the player again, so that the count comes from what was saved and not from memory.
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().purchaseData.inventoryBagCount, 2);
}

TEST_F(BagRules, WearingShoesFreesTheOldPairAndSavesOnlyTheNewOne) {
    // The state names the weapon style that wears an item, and "-1" means that none does. The
    // player's style is the sword, so only the pair worn with it makes way.
    const ItemPtr oldShoes = AddToBag(user(), {.itemId = kCommonShoes, .equipmentState = "Sword"});
    const ItemPtr axeShoes = AddToBag(user(), {.itemId = kCommonShoes, .equipmentState = "Axe"});
    const ItemPtr newShoes = AddToBag(user(), {.itemId = kRareShoes, .grade = 2});
    user().EquipCurrentLoadout();
    ASSERT_EQ(CheckEquip(user(), *newShoes), std::nullopt);
    EquipItem(user(), newShoes);
    EXPECT_EQ(oldShoes->equipmentState, "-1");
    EXPECT_EQ(axeShoes->equipmentState, "Axe");
    EXPECT_EQ(newShoes->equipmentState, "Sword");
    EXPECT_EQ(user().GetEquimentItemData("Shoes"), newShoes);
    // Looks into the request itself, since TakeRequests tells only its kind and tables.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].table, "InventoryData");
    // The log may be a JSON object or a string that holds one, and either is brought to the same
    // form.
    const Json log =
        requests[0].data["log"].IsString() ? Json::Parse(requests[0].data["log"].AsString()) : requests[0].data["log"];
    // The old pair has changed as well, but only the new one is listed as updated.
    EXPECT_EQ(log["updateItems"], LogCategory::GetLogItems(newShoes));
}

TEST_F(BagRules, AWeaponIsWornOnlyByItsStyleAndAnotherStylesItemIsTakenOffWithANotice) {
    const ItemPtr axe = AddToBag(user(), {.itemId = kCommonAxe});
    EXPECT_EQ(CheckEquip(user(), *axe), (Refusal{348, {"Axe"}}));

    const ItemPtr shoes = AddToBag(user(), {.itemId = kCommonShoes, .equipmentState = "Axe"});
    // Only a notice and not a refusal: it names the style that loses the item, and the item is
    // then taken off all the same.
    EXPECT_EQ(FindUnequipNotice(user(), *shoes), (Refusal{349, {"Axe", "Shoes"}}));
    UnequipItem(user(), shoes);
    EXPECT_EQ(shoes->equipmentState, "-1");
    EXPECT_EQ(TakeRequests(), Writes{"DB_UPDATE InventoryData"});

    // The sword is already the current style, so nothing changes and nothing is written.
    EXPECT_FALSE(SwitchWeaponStyle(user(), "Sword"));
    EXPECT_EQ(TakeRequests(), Writes{});
    EXPECT_TRUE(SwitchWeaponStyle(user(), "Axe"));
    EXPECT_EQ(TakeRequests(), Writes{"DB_UPDATE CurrentEquipmentTypeData"});
    EXPECT_EQ(CheckEquip(user(), *axe), std::nullopt);
}

TEST_F(BagRules, SellingPaysThePresentGradeOnceAndNothingForAnItemThatHasGone) {
    const ItemPtr sword = AddToBag(user(), {.itemId = kCommonSword, .grade = 3});
    const ItemPtr twin = AddToBag(user(), {.itemId = kCommonSword, .grade = 3});
    const int64_t gold = user().coinData["Gold"];
    // A common sword brings 50 gold a grade here: 150 at grade 3, and 100 at grade 2 in the bulk
    // sale below.
    EXPECT_EQ(SellItem(user(), sword), 150);
    EXPECT_EQ(TakeRequests(), (Writes{"DB_UPDATE CoinData", "DB_UPDATE InventoryData"}));
    EXPECT_EQ(user().liItemDatas, ItemList{twin});

    // The same item again, though an equal one is still there.
    EXPECT_EQ(CheckSell(user(), *sword), Refusal{});
    EXPECT_EQ(SellItem(user(), sword), std::nullopt);
    EXPECT_EQ(TakeRequests(), Writes{});
    EXPECT_EQ(user().coinData["Gold"], gold + 150);

    twin->isLock = true;
    EXPECT_EQ(SellItem(user(), twin), std::nullopt);
}

TEST_F(BagRules, TheBulkSaleTakesFreeUnlockedTickedItemsOnceAndSumsBeyondThirtyTwoBits) {
    TickMaterials(eMaterialSetting::SellSetting, 1, 2);
    // Only this one meets every condition. Each of the four below fails in one respect: it is
    // worn, locked, of another grade, or of another rarity.
    const ItemPtr sold = AddToBag(user(), {.itemId = kCommonSword, .grade = 2});
    AddToBag(user(), {.itemId = kCommonSword, .grade = 2, .equipmentState = "Sword"});
    AddToBag(user(), {.itemId = kCommonSword, .grade = 2, .isLock = true});
    AddToBag(user(), {.itemId = kCommonSword, .grade = 3});
    AddToBag(user(), {.itemId = kRareShoes, .grade = 2});
    const BulkSale sale = SelectBulkSale(user());
    EXPECT_EQ(sale.items, ItemList{sold});
    // Counting starts at place 0 for the lowest rarity, that of the common sword.
    EXPECT_EQ(sale.countByRarity, (std::array{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sale.gold, 100);

    const int64_t gold = user().coinData["Gold"];
    EXPECT_EQ(ApplyBulkSale(user(), sale), 100);
    EXPECT_EQ(TakeRequests(), (Writes{"DB_UPDATE_BATCH CoinData InventoryData"}));
    // The selection is checked against the bag again when it is applied. Its item has gone by now,
    // so applying it twice pays once.
    EXPECT_EQ(ApplyBulkSale(user(), sale), 0);
    EXPECT_EQ(TakeRequests(), Writes{});
    EXPECT_EQ(user().coinData["Gold"], gold + 100);
    EXPECT_EQ(user().liItemDatas.size(), 4);

    TickMaterials(eMaterialSetting::SellSetting, 5, 6);
    user().liItemDatas.clear();
    for (int i = 0; i < 90'000; ++i) {
        AddToBag(user(), {.itemId = kLegendSword, .grade = 6});
    }
    // 90,000 * 24,300 is 2,187,000,000, above the 2,147,483,647 that an int can hold. One factor
    // is widened before the multiplication, or the expected value would itself overflow.
    EXPECT_EQ(SelectBulkSale(user()).gold, int64_t{90'000} * 24'300);
    EXPECT_GT(SelectBulkSale(user()).gold, INT_MAX);
}

TEST_F(BagRules, AStatIsComparedWithThatOfTheItemWornInItsPlace) {
    const ItemPtr shoes = AddToBag(user(), {.itemId = kCommonShoes, .grade = 2});
    std::vector<ComparedStat> lines = CompareItemStats(user(), *shoes);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].statType, "Defense");
    // With no shoes on, the worn value counts as 0, so the whole of the 3 is a gain.
    EXPECT_EQ(FormatComparedStat(lines[0]), "3 <color=#00FF00>(▲ 3)</color>");
    EXPECT_EQ(FormatComparedStat(lines[2]), "200 <color=#00FF00>(▲ 200)</color>");

    // The rare pair has 4 and 300 where the common one has 3 and 200, hence the losses of 1 and
    // 100.
    EquipItem(user(), AddToBag(user(), {.itemId = kRareShoes, .grade = 2}));
    lines = CompareItemStats(user(), *shoes);
    EXPECT_EQ(FormatComparedStat(lines[0]), "3 <color=#FF5100>(▼ 1)</color>");
    EXPECT_EQ(FormatComparedStat(lines[2]), "200 <color=#FF5100>(▼ 100)</color>");
    // Equal values show a dash in place of a difference, and the percent sign follows the value
    // alone.
    EXPECT_EQ(FormatComparedStat({.value = 12.5f, .wornValue = 12.5f, .isPercent = true}),
              "12.5% <color=#A2A2A2>(-)</color>");
    EXPECT_EQ(FormatComparedStat({.value = 20, .wornValue = 5}), "20 <color=#00FF00>(▲ 15)</color>");
}

} // namespace
} // namespace varnok

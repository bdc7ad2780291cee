#include "items/InventoryPopup.h"
#include "rules/items/MaterialFilter.h"
#include "rules/stats/StatCalculators.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

constexpr int kRareShoes = 6200;
constexpr int kCommonAxe = 2100;

/// A new swordsman with his starting sword, and a pair of rare shoes and an axe that dropped.
class BagScreen : public PlayerScreenTest {
protected:
    BagScreen() {
        user().AddItemData(shoes);
        user().AddItemData(axe);
        user().SetInventoryData(true);
        TakeRequests();
    }

    static void OpenBag() { OpenPopup<InventoryPopup>().SetInventoryPopup(); }

    /// The cell of an item in the default order: worn first, then locked, then by grade from high to low.
    void TapItem(const ItemPtr& item) {
        for (int i = 0; i < kItemsPerBag; ++i) {
            const std::string cell = "ItemSlot[" + std::to_string(i) + "]";
            if (screen.IsVisible(cell) && cellItems(i) == item) {
                screen.Tap(cell + "/slotButton");
                return;
            }
        }
        ADD_FAILURE() << "not in the grid";
    }

    ItemPtr cellItems(int index) {
        const ItemList sorted = SortItems(user().liItemDatas, GetStoredSort());
        return index < std::ssize(sorted) ? sorted[index] : nullptr;
    }

    ItemPtr shoes = MakeItem({.itemId = kRareShoes, .grade = 2});
    ItemPtr axe = MakeItem({.itemId = kCommonAxe});
};

TEST_F(BagScreen, ADroppedPairOfShoesIsComparedWornLockedAndSoldBeforeARestart) {
    OpenBag();
    TapItem(shoes);
    EXPECT_FALSE(screen.IsVisible("equipInfoRoot"));
    EXPECT_EQ(screen.TextOf("itemInfoPopup/statLine0/statValueText"), "4 (▲ 4)");
    const int64_t defense = Calculator_Defense::GetAllDefense_View(user(), "Sword");

    screen.Tap("equipButton");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE InventoryData"});
    EXPECT_TRUE(screen.IsVisible("equipInfoRoot"));
    EXPECT_EQ(shoes->equipmentState, "Sword");
    EXPECT_EQ(Calculator_Defense::GetAllDefense_View(user(), "Sword"), defense + 4);

    screen.Tap("equipSlot2/slotButton");
    EXPECT_TRUE(screen.IsVisible("equipmentClearButton"));
    EXPECT_FALSE(screen.IsVisible("sellButton"));
    screen.Tap("equipmentClearButton");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE InventoryData"});
    EXPECT_EQ(user().GetEquimentItemData("Shoes"), nullptr);

    TapItem(shoes);
    screen.Tap("lockButton");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE InventoryData"});
    EXPECT_FALSE(screen.IsVisible("sellButton"));
    screen.Tap("lockButton");
    TakeWrites();

    const int64_t gold = user().coinData["Gold"];
    screen.Tap("sellButton");
    screen.Tap("ReconfirmTextPopup/okButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE CoinData", "DB_UPDATE InventoryData"}));
    EXPECT_EQ(user().coinData["Gold"], gold + 300);
    EXPECT_TRUE(screen.IsVisible("equipInfoRoot"));

    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().liItemDatas.size(), 2);
    EXPECT_EQ(user().coinData["Gold"], gold + 300);
}

TEST_F(BagScreen, AnAxeWaitsForTheAxeStyleAndTheSecondBagForItsGems) {
    OpenBag();
    TapItem(axe);
    screen.Tap("equipButton");
    EXPECT_EQ(Toast(), "This weapon is worn only while fighting with the Axe.");
    EXPECT_EQ(TakeWrites(), Writes{});

    screen.Tap("infoCloseButton");
    screen.Tap("weaponAxe");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE CurrentEquipmentTypeData"});
    TapItem(axe);
    screen.Tap("equipButton");
    EXPECT_EQ(axe->equipmentState, "Axe");
    TakeWrites();

    screen.Tap("bagButton2");
    EXPECT_EQ(Toast(), "Buy bag 2 first.");
    user().coinData.SetCurrentCoin("Gem", 0);
    screen.Tap("bagButton1");
    screen.Tap("ReconfirmCoinPopup/okButton");
    EXPECT_EQ(Toast(), "Not enough gems.");
    EXPECT_EQ(TakeWrites(), Writes{});

    user().coinData.SetCurrentCoin("Gem", 300);
    screen.Tap("bagButton1");
    screen.Tap("ReconfirmCoinPopup/okButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE PurchaseData", "DB_UPDATE CoinData"}));
    EXPECT_EQ(screen.TextOf("inventoryCountText"), "3/200");
}

TEST_F(BagScreen, TheBulkSaleClosesThePanelOfAnItemThatItSold) {
    MaterialFilter{eMaterialSetting::SellSetting}.SetTicked(MaterialFilter::Axis::Rarity, 2, true);
    MaterialFilter{eMaterialSetting::SellSetting}.SetTicked(MaterialFilter::Axis::Stars, 2, true);
    OpenBag();
    TapItem(shoes);
    const int64_t gold = user().coinData["Gold"];
    screen.Tap("autoSellButton");
    EXPECT_EQ(screen.TextOf("AutoSellCheckPopup/autoSellInfo1/countText"), "×1");
    screen.Tap("AutoSellCheckPopup/okButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE CoinData", "DB_UPDATE InventoryData"}));
    EXPECT_EQ(user().coinData["Gold"], gold + 300);
    EXPECT_FALSE(screen.IsVisible("itemInfoPopup"));
    Step();

    MaterialFilter{eMaterialSetting::SellSetting}.SetTicked(MaterialFilter::Axis::Rarity, 2, false);
    MaterialFilter{eMaterialSetting::SellSetting}.SetTicked(MaterialFilter::Axis::Stars, 2, false);
    screen.Tap("autoSellButton");
    EXPECT_EQ(Toast(), "First tick the rarities and stars to sell.");
}

} // namespace
} // namespace varnok

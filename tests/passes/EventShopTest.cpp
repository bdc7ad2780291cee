/*
 * Plays the event shop, where products are paid for with the event's own coin and each has a limit
 * on how often it can be bought. A purchase goes from the product's button through a question to
 * the gain or draw popup, and its outcome is checked in the player's data, on the screen and in
 * the saves sent. Some tests then relaunch the game, which shows that the change was stored and
 * not only held in memory. Taking the requests before a purchase keeps earlier ones out of the
 * check.
 */
#include <gmock/gmock.h>

#include "core/CSpriteManager.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

// The sixth product of the chart's event: 200 gems for 150 of its coins, twenty times.
constexpr int kGemProduct = 5;
// The third: one draw from the epic weapon box for 300 coins, five times.
constexpr int kWeaponBoxProduct = 2;
// The same name is the key of the coin in the wallet and of the event in the shop table and the
// limit data.
constexpr std::string_view kEventCoin = "Event_GoldDragon";

class EventShop : public PlayTest {
protected:
    static std::vector<std::string> Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }

    // Screen path of a product's row, counted from zero as in the event's table: the sixth product
    // is EventProductInfo[5].
    static std::string Product(int index) { return "EventProductInfo[" + std::to_string(index) + "]"; }
};

TEST_F(EventShop, ACoinProductTradesEventCoinsCountsDownItsLimitAndIsKeptOverARestart) {
    EnterAs([](UserData& player) {
        player.coinData.SetCurrentCoin(kEventCoin, 1000);
        // With the gems at 0 the purchase must bring the total to exactly 200.
        player.coinData.SetCurrentCoin("Gem", 0);
    });
    game.TapWhenReady("eventShopIcon");
    game.Expect("EventShopPopup/coinValueText", "1,000");
    game.TakeRequests();

    game.TapWhenReady(Product(kGemProduct) + "/purchaseButton");
    game.TapWhenReady("ReconfirmTextPopup/okButton");
    // The lowered limit and the changed wallet travel in one request, so the spent coins and the
    // used-up purchase are saved together.
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE_BATCH EventLimitData CoinData"));
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), 200);
    EXPECT_EQ(user().coinData.GetCurrentCoin(kEventCoin), 850);
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Expect("EventShopPopup/coinValueText", "850");
    EXPECT_EQ(user().dicEventLimitDatas.At(std::string(kEventCoin))[kGemProduct].eventLimitCount, 19);

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), 200);
    EXPECT_EQ(user().dicEventLimitDatas.At(std::string(kEventCoin))[kGemProduct].eventLimitCount, 19);
}

TEST_F(EventShop, ACostumeProductShowsItsCostume) {
    game.Enter();
    game.TapWhenReady("eventShopIcon");
    game.Until("EventShopPopup");
    // The expected sprite is worked out from the tables: the event's first product holds a costume
    // id in productValue, and that costume's title id leads to the sprite.
    const std::string costume = CSpriteManager::GetCostumeSprites(
        CDataManager::dicCostumeTable
            .At(CDataManager::dicEventShopTable.At(std::string(kEventCoin)).front().productValue)
            .costumeSetTitleId);
    const std::vector<NodeReport> nodes = game.Screen().Dump();
    EXPECT_TRUE(std::ranges::any_of(nodes, [&](const NodeReport& node) {
        return node.path.ends_with("productTypeImage") && node.sprite == costume;
    }));
}

TEST_F(EventShop, ACostumeBoughtInTheWardrobeItOpensClosesItsProductWhenTheWardrobeCloses) {
    constexpr int kCostumeProduct = 0;
    EnterAs([](UserData& player) {
        player.coinData.SetCurrentCoin(kEventCoin, 3000);
        for (auto& [id, scene] : player.dicCutSceneDatas) {
            scene.isCheck = true;
        }
    });
    const int costumeId = CDataManager::dicEventShopTable.At(std::string(kEventCoin))[kCostumeProduct].productValue;
    game.TapWhenReady("eventShopIcon");
    game.TapWhenReady(Product(kCostumeProduct) + "/purchaseButton");
    game.TapWhenReady("ReconfirmTextPopup/okButton");
    game.Until("CostumePopup");
    const auto& costumes = CDataManager::dicCostumeTable;
    const auto tile = std::ranges::find_if(costumes, [&](const auto& row) { return row.first == costumeId; });
    // The tiles are numbered by their place in the costume table, not by costume id, so the index
    // is the distance from the table's start.
    game.Tap("CostumeUi[" + std::to_string(std::distance(costumes.begin(), tile)) + "]/costumeButton");
    game.Tap("CostumePopup/purchaseButton");
    game.TapWhenReady("ContentsGainPopup/okButton");
    ASSERT_TRUE(user().dicCostumeDatas.At(costumeId).isPurchase);
    // Buying in the wardrobe does not touch the shop's row yet. The requests are taken here so
    // that the save seen after closing can only come from the closing.
    EXPECT_FALSE(Shows(Product(kCostumeProduct) + "/purchaseLimitOnRoot"));
    game.TakeRequests();

    game.Tap("CostumePopup/closeButton");
    EXPECT_EQ(TopPopup(), "EventShopPopup");
    EXPECT_TRUE(Shows(Product(kCostumeProduct) + "/purchaseLimitOnRoot")) << "the shop reads the event again";
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE EventLimitData"));
}

TEST_F(EventShop, ASoldOutOrUnaffordableProductChangesNothing) {
    EnterAs([](UserData& player) {
        player.coinData.SetCurrentCoin(kEventCoin, 100);
        player.dicEventLimitDatas.At(std::string(kEventCoin))[kGemProduct].eventLimitCount = 0;
    });
    game.TapWhenReady("eventShopIcon");
    EXPECT_TRUE(Shows(Product(kGemProduct) + "/purchaseLimitOnRoot"));
    game.TakeRequests();
    // The first of the two has a limit of 0. The limit of the next one is left as it was, so there
    // it is the 100 coins that must stop the purchase.
    for (const int product : {kGemProduct, kGemProduct + 1}) {
        game.TapWhenReady(Product(product) + "/purchaseButton");
        // A question that is slow to open would be missed by an immediate check, so the game runs
        // on for a moment first.
        game.Wait(1);
        EXPECT_NE(TopPopup(), "ReconfirmTextPopup");
    }
    EXPECT_EQ(user().coinData.GetCurrentCoin(kEventCoin), 100);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre());
}

TEST_F(EventShop, ABoxProductDrawsOnTheServerSavesTheBagAndThenPays) {
    EnterAs([](UserData& player) { player.coinData.SetCurrentCoin(kEventCoin, 1000); });
    const size_t items = user().liItemDatas.size();
    game.TapWhenReady("eventShopIcon");
    game.TakeRequests();
    game.TapWhenReady(Product(kWeaponBoxProduct) + "/purchaseButton");
    game.TapWhenReady("ReconfirmTextPopup/okButton");
    // The popup opens once the draw is done, so waiting for it makes sure that the requests below
    // include the save.
    game.Until("ItemGachaOpenPopup");
    EXPECT_THAT(Saves(game.TakeRequests()),
                ElementsAre("DB_UPDATE_BATCH InventoryData ItemBookData EventLimitData CoinData"));
    EXPECT_EQ(user().liItemDatas.size(), items + 1);
    // 300 of the 1000 coins are paid, and after the relaunch the limit of five stands at 4.
    EXPECT_EQ(user().coinData.GetCurrentCoin(kEventCoin), 700);

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().liItemDatas.size(), items + 1);
    EXPECT_EQ(user().dicEventLimitDatas.At(std::string(kEventCoin))[kWeaponBoxProduct].eventLimitCount, 4);
}

TEST_F(EventShop, TheShopsEventTabSellsTheEventsPacksAndTheLaunchPacksThatHaveNoWindow) {
    EnterAs([](UserData&) {});
    game.TapWhenReady("shopTab");
    game.TapWhenReady("ShopPopup/categoryButton7");
    // Checking by position also fixes the order: an event pack stands first, and the launch pack
    // follows at index 4 of the same list.
    game.Expect("ShopPopup/products7/PackageBase[0]/packangeNameText", "Festival Pouch I");
    game.Expect("ShopPopup/products7/PackageBase[4]/packangeNameText", "Founding Gift III");
}

TEST_F(EventShop, AStageClearedWhileTheEventRunsDropsItsCoins) {
    game.Enter();
    // Read after entering, so that only what the stage gives can make the difference of one coin.
    const int64_t coins = user().coinData.GetCurrentCoin(kEventCoin);
    game.TapWhenReady("battleButton");
    game.Tap("normalStageButton");
    game.Tap("battleStartButton");
    // The battle plays out without further taps, so it gets a long limit of 120 before the test
    // gives up.
    game.Until("StageClearPopup", 120);
    EXPECT_EQ(user().coinData.GetCurrentCoin(kEventCoin), coins + 1);
}

} // namespace
} // namespace varnok

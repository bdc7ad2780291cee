/*
 * Buys products by calling CShopManager::Purchase directly, without the shop's screen, then
 * compares the wallet, the goods and the tables written with what the product should give. Writes
 * are read from the requests the game has sent, so a test empties that list just before the
 * purchase it measures. A relaunch followed by entering the game shows what was really stored, as
 * opposed to what only changed in memory. Tests that alter a shared shop table put it back
 * themselves. The last two tests check the mileage and product-code helpers without a running
 * game.
 */
#include <gmock/gmock.h>

#include "data/TextIds.h"
#include "data/rows/ShopTables.h"
#include "rules/CGameUtils.h"
#include "rules/shop/Purchases.h"
#include "shop/CShopManager.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using Saves = std::vector<std::string>;

constexpr double kDay = 24 * 60 * 60;

class Purchases : public PlayTest {
protected:
    static int64_t Coins(std::string_view type) { return user().coinData.GetCurrentCoin(type); }

    /// The writes of the player's tables since the last call, in order.
    Saves TakeSaves() {
        Saves saves = game.TakeRequests();
        // The prefix also fits DB_UPDATE_BATCH, so a batch stays as one entry that names its
        // tables in order, while a draw's DB_PROBABILITYS drops out.
        std::erase_if(saves, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return saves;
    }

    static bool IsBought(std::string_view code) { return user().dicOneTimePurchaseLimitData.At(code).isPurchase; }
    static int Left(std::string_view code) { return user().dicPurchaseLimitDatas.At(code).currentCount; }

    /// Every equipment draw comes back empty, as a server with nothing to give would answer.
    void AnswerEmptyDraws() {
        // The answer reports success with no elements, so a draw fails here for lack of a result
        // and not for an error status. It stays in force until the test clears the interceptor.
        game.interceptor = [](const HttpRequest& request) {
            return request.Field("request") == "DB_PROBABILITYS"
                       ? HttpInterception::Answer(
                             R"({"statusCode":200,"message":"Success","returnValue":{"elements":[]}})")
                       : HttpInterception();
        };
    }
};

TEST_F(Purchases, ACashPackIsGrantedAtOnceWithTheFirstPurchaseCostumeAndOutlivesARestart) {
    game.Enter();
    const int64_t gems = Coins("Gem");
    const int64_t gold = Coins("Gold");
    ASSERT_FALSE(user().dicCostumeDatas.At(kFirstPurchaseCostumeId).isPurchase);
    // Drops whatever entering the game wrote, so that the next list holds the purchase alone.
    TakeSaves();

    ASSERT_TRUE(CShopManager::Purchase("costume_varnokunion_55000"));
    // The costume, the one-time flag and the wallet travel in one request, with the wallet last. A
    // second request or another order of the tables fails this check.
    EXPECT_THAT(TakeSaves(), ElementsAre("DB_UPDATE_BATCH CostumeData OneTimePurchaseLimitData CoinData"));
    EXPECT_EQ(TopPopup(), "ContentsGainPopup");

    game.Relaunch();
    game.Enter();
    EXPECT_TRUE(user().dicCostumeDatas.At(1400).isPurchase);
    EXPECT_TRUE(user().dicCostumeDatas.At(kFirstPurchaseCostumeId).isPurchase);
    EXPECT_EQ(Coins("Gem"), gems + 3000);
    EXPECT_EQ(Coins("Gold"), gold + 1'000'000);
    // Vip_Point grows by the whole price and MileagePoint by a hundredth of it: 55000 / 100 = 550.
    EXPECT_EQ(Coins("Vip_Point"), 55000);
    EXPECT_EQ(Coins("MileagePoint"), 550);
    EXPECT_TRUE(IsBought("costume_varnokunion_55000"));

    // A one-time product is sold once; the next cash product brings no second costume.
    TakeSaves();
    EXPECT_FALSE(CShopManager::Purchase("costume_varnokunion_55000"));
    EXPECT_EQ(Coins("Gem"), gems + 3000);
    EXPECT_THAT(TakeSaves(), ElementsAre());
    ASSERT_TRUE(CShopManager::Purchase("varnokgem_3300"));
    // This product is limited by a count, so PurchaseLimitData takes the place of the one-time
    // table. CostumeData is missing because the gift costume is already owned.
    EXPECT_THAT(TakeSaves(), ElementsAre("DB_UPDATE_BATCH PurchaseLimitData CoinData"));
    EXPECT_EQ(Coins("Gem"), gems + 3300);
    EXPECT_EQ(Coins("MileagePoint"), 550 + 33);
}

TEST_F(Purchases, GoodsThatTheOneTimeRowForgetsAreStillSavedBeforeTheWallet) {
    struct Case {
        std::string code;
        std::string table;
        // A number that must grow with the purchase: the pet's flag goes from 0 to 1, the set adds
        // to the count of items.
        std::function<size_t()> goods;
    };
    const Case cases[] = {
        {"pet_miho_55000", "PetData", [] { return size_t{user().dicPetDatas.At(4000).isPurchase}; }},
        {"legendset1_55000", "InventoryData", [] { return user().liItemDatas.size(); }},
    };
    game.Enter();
    for (const Case& product : cases) {
        OneTimePurchaseLimitTable& once = CDataManager::dicOneTimePurchaseLimitTable.At(product.code);
        // The table is changed in place, through the reference, so Purchase reads a row that names
        // the wallet alone. The full list is kept here and put back right after the purchase.
        const std::vector<std::string> listed = std::exchange(once.liServerDataNames, {"CoinData"});
        // Taken anew for each product, since the second one starts from what the first has left.
        const size_t before = product.goods();
        TakeSaves();
        ASSERT_TRUE(CShopManager::Purchase(product.code)) << product.code;
        once.liServerDataNames = listed;
        const size_t bought = product.goods();
        EXPECT_GT(bought, before) << product.code;
        const Saves saves = TakeSaves();
        // The goods, their one-time flag and the wallet, in one request.
        ASSERT_THAT(saves, ElementsAre(testing::StartsWith("DB_UPDATE_BATCH "))) << product.code;
        // The order of the tables is left open here. The space before each name makes it match
        // from the start of a table's name, not from within a longer one.
        EXPECT_THAT(saves.front(),
                    testing::AllOf(testing::HasSubstr(" OneTimePurchaseLimitData"),
                                   testing::HasSubstr(" " + product.table), testing::HasSubstr(" CoinData")))
            << product.code;
        game.Relaunch();
        game.Enter();
        EXPECT_EQ(product.goods(), bought) << product.code;
    }
}

TEST_F(Purchases, AFailedDrawGrantsPaysAndCountsNothingAndALaterOneGivesTheBox) {
    game.Enter();
    const int64_t gems = Coins("Gem");
    const size_t items = user().liItemDatas.size();
    AnswerEmptyDraws();
    TakeSaves();
    EXPECT_FALSE(CShopManager::Purchase("staterpack_5500"));
    // Gives a late grant or save a moment to show itself before the checks that there was none.
    game.Wait(1);
    EXPECT_THAT(TakeSaves(), ElementsAre());
    EXPECT_EQ(Coins("Gem"), gems);
    EXPECT_EQ(Coins("Vip_Point"), 0);
    EXPECT_FALSE(IsBought("staterpack_5500"));
    EXPECT_FALSE(user().dicCostumeDatas.At(kFirstPurchaseCostumeId).isPurchase);
    EXPECT_NE(TopPopup(), "ContentsGainPopup");

    game.interceptor = {};
    game.Relaunch();
    game.Enter();
    TakeSaves();
    ASSERT_TRUE(CShopManager::Purchase("staterpack_5500"));
    EXPECT_EQ(TopPopup(), "ItemGachaOpenPopup");
    EXPECT_THAT(
        TakeSaves(),
        ElementsAre("DB_UPDATE_BATCH CostumeData InventoryData ItemBookData OneTimePurchaseLimitData CoinData"));
    game.Relaunch();
    game.Enter();
    // One item more than before the failed attempt, so that attempt left none behind.
    EXPECT_EQ(user().liItemDatas.size(), items + 1);
    EXPECT_FALSE(user().liItemDatas.back()->isLock);
    EXPECT_EQ(Coins("Gem"), gems + 600);
}

TEST_F(Purchases, PointAndGemPricesArePaidFromTheWalletAndStopAtTheirLimits) {
    EnterAs([](UserData& user) {
        // AddCoin takes a difference, so adding 5000 less the present amount leaves exactly 5000.
        user.coinData.AddCoin("RiftPoint", 5000 - user.coinData.GetCurrentCoin("RiftPoint"));
        user.coinData.AddCoin("Gem", 1000);
    });
    const size_t items = user().liItemDatas.size();
    ASSERT_TRUE(CShopManager::Purchase("RiftShop_100002"));
    EXPECT_THAT(TakeSaves(), ElementsAre("DB_UPDATE_BATCH InventoryData ItemBookData PurchaseLimitData CoinData"));
    // The price is 4000 points: 5000 - 4000 = 1000.
    EXPECT_EQ(Coins("RiftPoint"), 1000);
    EXPECT_EQ(user().liItemDatas.size(), items + 1);
    EXPECT_EQ(Left("RiftShop_100002"), 0);
    // Two things now stand in the way: no purchase is left, and 1000 points do not cover 4000.
    EXPECT_FALSE(CShopManager::Purchase("RiftShop_100002"));
    EXPECT_EQ(Coins("RiftPoint"), 1000);
    EXPECT_THAT(TakeSaves(), ElementsAre());

    // A gem price that was bought once is not sold again.
    const int64_t gems = Coins("Gem");
    const int64_t gold = Coins("Gold");
    ASSERT_TRUE(CShopManager::Purchase("GoldShop_2"));
    EXPECT_THAT(TakeSaves(), ElementsAre("DB_UPDATE CoinData"));
    EXPECT_EQ(Coins("Gem"), gems - 500);
    EXPECT_EQ(Coins("Gold"), gold + 600'000);
    EXPECT_NE(TopPopup(), "ContentsGainPopup");
    // The purchase above wrote CoinData alone, so the flag is set by hand to reach this refusal.
    // At least 500 gems remain, which would still cover the price, so it is the flag that refuses.
    user().dicOneTimePurchaseLimitData.Set("GoldShop_2", {.oneTimePurchaseLimitId = "GoldShop_2", .isPurchase = true});
    EXPECT_FALSE(CShopManager::Purchase("GoldShop_2"));
    EXPECT_EQ(Coins("Gem"), gems - 500);
    user().dicOneTimePurchaseLimitData.Remove("GoldShop_2");
}

TEST_F(Purchases, APointTileAsksTheWalletAndThenTheBagOnlyForEquipment) {
    game.Enter();
    const ShopTable& sword = CDataManager::dicShopTable.At("RiftShop_100002").front();
    const ShopTable& gold = CDataManager::dicShopTable.At("GoldShop_2").front();
    // One point short of the sword's 4000, with exactly the 500 gems that the gold costs.
    user().coinData.AddCoin("RiftPoint", 3999 - Coins("RiftPoint"));
    user().coinData.AddCoin("Gem", 500 - Coins("Gem"));
    EXPECT_EQ(FindPointTileRefusal(user(), sword, sword.storePurchaseCode)->textId, TextId::NeedMoreB);

    user().coinData.AddCoin("RiftPoint", 1);
    EXPECT_EQ(FindPointTileRefusal(user(), sword, sword.storePurchaseCode), std::nullopt);
    // Fills the bag to its last place by repeating the last item, which needs at least one item to
    // be there already.
    user().liItemDatas.resize(static_cast<size_t>(user().purchaseData.inventoryBagCount * kItemsPerBag),
                              user().liItemDatas.back());
    EXPECT_EQ(FindPointTileRefusal(user(), sword, sword.storePurchaseCode),
              (Refusal{TextId::BagRoomNeeded, {sword.productValue, 0}}));
    // The same full bag does not hinder gold, which takes no place in it.
    EXPECT_EQ(FindPointTileRefusal(user(), gold, gold.storePurchaseCode), std::nullopt);
}

TEST_F(Purchases, EveryRowsGemPriceCountsTowardWhatTheWalletMustHold) {
    game.Enter();
    std::vector<ShopTable>& rows = CDataManager::dicShopTable.At("GoldShop_1");
    // A copy of the rows, to put the shared table back at the end.
    const std::vector<ShopTable> charted = rows;
    // With its row doubled the product costs 2 × 100 = 200 gems. The 150 below would pay for one
    // row but not for both, and 200 are spent down to 0.
    rows.push_back(rows.front());
    user().coinData.ConsumeCoin("Gem", Coins("Gem") - 150);
    EXPECT_FALSE(CShopManager::Purchase("GoldShop_1"));
    EXPECT_EQ(Coins("Gem"), 150);
    user().coinData.AddCoin("Gem", 50);
    EXPECT_TRUE(CShopManager::Purchase("GoldShop_1"));
    EXPECT_EQ(Coins("Gem"), 0);
    rows = charted;
}

TEST_F(Purchases, LimitsRefillAtTheStartOfTheirWeekAndMonth) {
    game.Enter();
    ASSERT_TRUE(CShopManager::Purchase("varnokgem_3300"));
    ASSERT_TRUE(CShopManager::Purchase("varnokgem_11000"));
    EXPECT_FALSE(CShopManager::Purchase("varnokgem_3300"));
    EXPECT_EQ(Left("varnokgem_3300"), 0);

    // Wednesday to Sunday, then to Monday the 9th, then to the 1st of April.
    const double steps[] = {4 * kDay, kDay, 23 * kDay};
    // What is left of one purchase after each step. The weekly count returns on Monday and is
    // still 1 after three more weeks, so refills do not add up; the monthly one waits for April.
    const int weekly[] = {0, 1, 1};
    const int monthly[] = {0, 0, 1};
    for (size_t step = 0; step < std::size(steps); ++step) {
        // The steps follow one another: 4 days, then 1 more, then 23 more, which leads from the
        // 9th of March to the 1st of April.
        game.Relaunch(steps[step]);
        game.Enter();
        game.Wait(2);
        EXPECT_EQ(Left("varnokgem_3300"), weekly[step]) << step;
        EXPECT_EQ(Left("varnokgem_11000"), monthly[step]) << step;
    }
}

TEST(MileageOf, IsAHundredthOfThePriceRoundedHalfToEven) {
    // The halves tell this rounding from others: 1.5 goes up to 2, while 2.5 goes down to 2 and
    // 12.5 down to 12.
    const std::pair<int, int64_t> cases[] = {{150, 2}, {250, 2}, {1250, 12}, {3300, 33}, {55000, 550}};
    for (const auto& [price, mileage] : cases) {
        EXPECT_EQ(MileageOf(price), mileage) << price;
    }
}

TEST(PurchaseCodeOf, IsTheLastPartOfALongerId) {
    // What follows the last dot is kept; an id without a dot comes back whole.
    EXPECT_EQ(PurchaseCodeOf("com.varnok.game.staterpack_5500"), "staterpack_5500");
    EXPECT_EQ(PurchaseCodeOf("staterpack_5500"), "staterpack_5500");
}

} // namespace
} // namespace varnok

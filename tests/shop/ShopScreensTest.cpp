/*
 * Plays the shop by taps, and compares what the screen shows with the wallet, the goods and the
 * writes sent. A tile is addressed by its place among the shown tiles of the open tab, so a test
 * opens the tab first and, where the place is not fixed, looks it up by the product's code. A
 * price in money leads through the details popup, one in gems or points through a question to
 * confirm. Several tests then relaunch and enter again to see what was kept, or move the clock to
 * see limits and sales run out.
 */
#include <gmock/gmock.h>

#include "core/CTimeManager.h"
#include "rules/shop/Purchases.h"
#include "shop/PackageDetailExplainBase.h"
#include "shop/ShopPopup.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using Saves = std::vector<std::string>;

constexpr double kDay = 24 * 60 * 60;
// Seconds to let the message of a refused purchase go by before the same tile is tapped again.
constexpr double kToastWait = 1.2;

class ShopScreens : public PlayTest {
protected:
    static int64_t Coins(std::string_view type) { return user().coinData.GetCurrentCoin(type); }

    // A write of ItemBookData on its own is left out as well, so it cannot disturb a check of a
    // purchase's writes. A batch that names that table stays, since the whole string is compared.
    Saves TakeSaves() {
        Saves saves = game.TakeRequests();
        std::erase_if(saves, [](const std::string& request) {
            return !request.starts_with("DB_UPDATE") || request == "DB_UPDATE ItemBookData";
        });
        return saves;
    }

    void OpenShop() {
        // The button must be within reach, so popups opened earlier have to be closed first.
        game.TapWhenReady("shopTab");
        game.Until("ShopPopup");
    }

    void OpenTab(eShopCategory category) {
        // The button's name ends in the category's number, so the values of eShopCategory must
        // agree with the names on the screen.
        game.TapWhenReady("categoryButton" + std::to_string(static_cast<int>(category)));
    }

    /// The tile's path: the nth shown tile of the open tab.
    static std::string Tile(int index, std::string_view part) {
        // Tile(0, "periodText") gives "PackageBase[0]/periodText".
        return "PackageBase[" + std::to_string(index) + "]/" + std::string(part);
    }

    // Answers the question asked before gems or points are spent, and the one that follows a
    // choice in a select box.
    void Confirm() { game.TapWhenReady("ReconfirmTextPopup/okButton"); }

    /// Opens the box of a draw's result, and closes it.
    void CloseDraw() {
        game.Back();
        // The pause lets the first Back open the box, so that the second one closes the result.
        game.Wait(1);
        game.Back();
    }

    /// Moves the clock to `secondsLeft` before the end of the event packs' sale.
    void SkipToSaleEnd(double secondsLeft) {
        const DateTime end = CDataManager::dicShopEventPeriodTable.At("Event_GoldDragon").eventShopEndTime;
        // Skips the time left less `secondsLeft`: with 100 seconds to go and 20 wanted, it skips
        // 80. Within a test the calls must ask for less and less time, or the skip would be
        // negative.
        game.GetClock().Skip((end - CTimeManager::Now()).TotalSeconds() - secondsLeft);
    }

    /// The index among the shown tiles of its tab.
    static int ShownIndexOf(eShopCategory tab, std::string_view code) {
        // Counts the shown tiles that come before the product. With tiles shown, hidden, shown,
        // the third has index 1. The product's own isDisplay is not looked at, so the index means
        // something only when the product is shown.
        int index = 0;
        for (const ShopTile& tile : TilesOf(tab)) {
            if (tile.purchaseCode == code) {
                return index;
            }
            index += CDataManager::dicShopTable.At(tile.purchaseCode).front().isDisplay ? 1 : 0;
        }
        // The tab does not hold the product; no tile has this index.
        return -1;
    }

    /// Buys the product of that tile with money, and closes its summary.
    void BuyForMoney(int tile) {
        // Fits products whose purchase ends in the summary. One that opens a drawn box first, as
        // the starter pack does, needs CloseDraw in between.
        game.Tap(Tile(tile, "onClickPurchaseButton"));
        game.Tap("PackageDetailExplainBase/onClickPurchaseButton");
        game.TapWhenReady("ContentsGainPopup/okButton");
    }

    static eShopCategory ShownTab() {
        const ShopPopup* shop = CPopupManager::Instance().GetPopup<ShopPopup>();
        // With no shop open the result is -1, so a test fails on a comparison and not on a null
        // pointer.
        return shop ? shop->categoryIndex() : static_cast<eShopCategory>(-1);
    }
};

TEST_F(ShopScreens, EachPriceIsPaidByTapsAndWhatItBoughtOutlivesARestart) {
    EnterAs([](UserData& user) {
        user.coinData.SetCurrentCoin("Gem", 1000);
        user.coinData.SetCurrentCoin("RiftPoint", 5000);
        user.coinData.SetCurrentCoin("MileagePoint", 200);
    });
    const size_t items = user().liItemDatas.size();
    OpenShop();

    // Money: the starter pack's details, then its box and its coins, and the first-purchase costume.
    game.Tap(Tile(0, "onClickPurchaseButton"));
    game.Until("PackageDetailExplainBase");
    // Drops what was written up to here, so that the next list belongs to the tap on the price.
    TakeSaves();
    game.Tap("PackageDetailExplainBase/onClickPurchaseButton");
    EXPECT_THAT(
        TakeSaves(),
        ElementsAre("DB_UPDATE_BATCH CostumeData InventoryData ItemBookData OneTimePurchaseLimitData CoinData"));
    EXPECT_EQ(TopPopup(), "ItemGachaOpenPopup");
    // The details close by themselves once the purchase has gone through.
    EXPECT_FALSE(CPopupManager::Instance().IsOpenPopup<PackageDetailExplainBase>());
    CloseDraw();
    // The summary of the pack's coins waits behind the box, so it can be reached only after the
    // draw is closed.
    game.TapWhenReady("ContentsGainPopup/okButton");
    EXPECT_TRUE(Shows(Tile(0, "purchaseLimitOnRoot")));
    // 1000 to start with and 600 from the pack.
    EXPECT_EQ(Coins("Gem"), 1600);

    // Gems: a string of coins, with a question first and no summary after.
    OpenTab(eShopCategory::CoinPackage);
    const int64_t gold = Coins("Gold");
    game.Tap(Tile(0, "onClickPurchaseButton"));
    Confirm();
    EXPECT_THAT(TakeSaves(), ElementsAre("DB_UPDATE CoinData"));
    // The string of coins costs 100 gems: 1600 - 100 = 1500.
    EXPECT_EQ(Coins("Gem"), 1500);
    EXPECT_EQ(Coins("Gold"), gold + 100'000);
    EXPECT_EQ(TopPopup(), "ShopPopup");

    // Rift points: a weekly box of five, whose count goes down on the tile.
    OpenTab(eShopCategory::RiftPoinPackage);
    game.Expect(Tile(1, "productValueText"), "5/5");
    game.Tap(Tile(1, "onClickPurchaseButton"));
    Confirm();
    EXPECT_THAT(TakeSaves(), ElementsAre("DB_UPDATE_BATCH InventoryData ItemBookData PurchaseLimitData CoinData"));
    // A box alone gives nothing to sum up.
    EXPECT_EQ(TopPopup(), "ItemGachaOpenPopup");
    CloseDraw();
    EXPECT_EQ(TopPopup(), "ShopPopup");
    game.Expect(Tile(1, "productValueText"), "4/5");
    // One box costs 400 points: 5000 - 400 = 4600.
    EXPECT_EQ(Coins("RiftPoint"), 4600);

    // Mileage: too little says so and changes nothing; enough opens the select box.
    OpenTab(eShopCategory::MileagePointPackage);
    game.Tap(Tile(3, "onClickPurchaseButton"));
    // With 200 points against a price of 4000 the refusal comes before the question, so there is
    // nothing to confirm.
    EXPECT_NE(TopPopup(), "ReconfirmTextPopup");
    EXPECT_THAT(TakeSaves(), ElementsAre());
    game.Wait(kToastWait);
    user().coinData.SetCurrentCoin("MileagePoint", 4200);
    game.Tap(Tile(3, "onClickPurchaseButton"));
    Confirm();
    // The first confirmation accepts the price; the second, below, accepts the item chosen here.
    game.TapWhenReady("ItemSelectedGachaSlot[0]/button");
    Confirm();
    // 4200 - 4000 = 200.
    EXPECT_EQ(Coins("MileagePoint"), 200);

    game.Relaunch();
    game.Enter();
    // One item each from the starter pack's box, the rift box and the select box.
    EXPECT_EQ(user().liItemDatas.size(), items + 3);
    EXPECT_EQ(Coins("Gem"), 1500);
    EXPECT_EQ(Coins("Gold"), gold + 100'000);
    EXPECT_EQ(Coins("RiftPoint"), 4600);
    EXPECT_EQ(Coins("MileagePoint"), 200);
    EXPECT_TRUE(user().dicCostumeDatas.At(kFirstPurchaseCostumeId).isPurchase);
    EXPECT_FALSE(Shows("firstPurchaseIcon"));
}

TEST_F(ShopScreens, APetACostumeAndASetOfEquipmentBoughtByTapsAreKeptOverARestart) {
    EnterAs([](UserData& player) {
        for (auto& [id, scene] : player.dicCutSceneDatas) {
            scene.isCheck = true;
        }
    });
    const size_t items = user().liItemDatas.size();
    struct Case {
        eShopCategory tab;
        std::string_view code;
        std::function<bool()> isOwned;
    };
    // Each check reads the player's data anew, so the same ones serve before and after the
    // restart. The set has no flag to look at here: it counts as owned when there are more items
    // than at first and the last of them is locked.
    const Case cases[] = {
        {eShopCategory::BattleAssistancePackage, "pet_miho_55000",
         [] { return user().dicPetDatas.At(4000).isPurchase; }},
        {eShopCategory::BattleAssistancePackage, "costume_varnokunion_55000",
         [] { return user().dicCostumeDatas.At(1400).isPurchase; }},
        {eShopCategory::MinGradePackage, "legendset1_55000",
         [items] { return user().liItemDatas.size() > items && user().liItemDatas.back()->isLock; }},
    };
    OpenShop();
    for (const Case& product : cases) {
        OpenTab(product.tab);
        // Looked up after its tab is opened, since places are counted within one tab.
        const int tile = ShownIndexOf(product.tab, product.code);
        BuyForMoney(tile);
        EXPECT_TRUE(product.isOwned()) << product.code;
        // A product that is sold out keeps its place, so the same index still finds it.
        EXPECT_TRUE(Shows(Tile(tile, "purchaseLimitOnRoot"))) << product.code;
    }
    game.Relaunch();
    game.Enter();
    // All three are checked after one restart, so a later purchase that overwrote an earlier one
    // would show here.
    for (const Case& product : cases) {
        EXPECT_TRUE(product.isOwned()) << product.code;
    }
}

TEST_F(ShopScreens, AGemPackShowsOnceItsDoubleTwinIsBoughtAndSellsOutUntilNextWeek) {
    game.Enter();
    OpenShop();
    OpenTab(eShopCategory::NiceCoinPackage);
    // The twin pays 600 the first time: it shows 300 and another 300.
    game.Expect(Tile(0, "productValueText"), "300");
    game.Expect(Tile(0, "eventProductValueText"), "+ 300");
    // A cash price is in won in every language, beside the line that nothing here costs money.
    game.Expect(Tile(0, "onClickPurchaseButton"), "₩3,300");
    game.Expect("ShopPopup/localeTMPText0", "costs real money");
    game.Tap(Tile(0, "onClickPurchaseButton"));
    game.Expect("PackageDetailExplainBase/packageExtraText2", "+ 300");
    // What the purchase pays: the pack's half and the first purchase's half, never "300 + 0".
    EXPECT_EQ(TextOf("PackageDetailExplainBase/packageProductValueText0"), "300 + 300");
    game.Expect("PackageDetailExplainBase/onClickPurchaseButton", "₩3,300");
    game.Tap("PackageDetailExplainBase/onClickPurchaseButton");
    game.TapWhenReady("ContentsGainPopup/okButton");
    // Both halves are paid: 300 + 300.
    EXPECT_EQ(Coins("Gem"), 600);
    EXPECT_EQ(Coins("Vip_Point"), 3300);

    // The shop is opened again: the pouch at its usual price stands where its twin stood.
    game.Back();
    OpenShop();
    OpenTab(eShopCategory::NiceCoinPackage);
    game.Expect(Tile(0, "purchaseLimitText"), "Weekly 1/1");
    game.Tap(Tile(0, "onClickPurchaseButton"));
    game.Tap("PackageDetailExplainBase/onClickPurchaseButton");
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Expect(Tile(0, "purchaseLimitText"), "Weekly 0/1");
    EXPECT_TRUE(Shows(Tile(0, "purchaseLimitOnRoot")));
    // WhyNotTappable returns a reason when a tap would not work, so a value here means that the
    // button is closed.
    EXPECT_TRUE(game.Screen().WhyNotTappable(Tile(0, "onClickPurchaseButton")).has_value());
    // The pouch at its usual price adds 300 without a second half: 600 + 300 = 900.
    EXPECT_EQ(Coins("Gem"), 900);

    // The game's clock starts on a Wednesday, so five days lead to Monday, when weekly limits
    // refill; four would end on Sunday with nothing left to buy.
    game.Relaunch(5 * kDay);
    game.Enter();
    // Lets the refill happen before the shop is opened and its tiles are read.
    game.Wait(2);
    OpenShop();
    OpenTab(eShopCategory::NiceCoinPackage);
    game.Expect(Tile(0, "purchaseLimitText"), "Weekly 1/1");
    EXPECT_FALSE(Shows(Tile(0, "purchaseLimitOnRoot")));
}

TEST_F(ShopScreens, TheWardrobeThePetsAndTheFirstPurchaseGiftLeadToTheirTabs) {
    EnterAs([](UserData& player) {
        for (auto& [id, scene] : player.dicCutSceneDatas) {
            scene.isCheck = true;
        }
    });
    // Turns a costume's id into its place in the table, which is how the wardrobe numbers its
    // entries. An unknown id gives a place past the last one.
    const auto costumeTile = [](int costumeId) {
        const auto& costumes = CDataManager::dicCostumeTable;
        const auto found =
            std::ranges::find_if(costumes, [costumeId](const auto& row) { return row.first == costumeId; });
        return "CostumeUi[" + std::to_string(std::distance(costumes.begin(), found)) + "]/costumeButton";
    };
    game.TapWhenReady("costumeTab");
    game.Tap(costumeTile(1400));
    game.Tap("CostumePopup/purchaseButton");
    EXPECT_EQ(ShownTab(), eShopCategory::BattleAssistancePackage);
    game.Back();
    // The gift costume is not sold by itself, so its button leads to the first-purchase popup, and
    // from there to another tab than the costume above.
    game.Tap(costumeTile(kFirstPurchaseCostumeId));
    game.Tap("CostumePopup/purchaseButton");
    game.Until("FirstCashRewardPopup");
    game.Expect("FirstCashRewardPopup/passiveExplainText", "15");
    game.Tap("FirstCashRewardPopup/goToShopButton");
    EXPECT_EQ(ShownTab(), eShopCategory::NicePackage);
    game.Back();
    // Back closes the shop alone, and the popup that led to it is on top again.
    EXPECT_EQ(TopPopup(), "FirstCashRewardPopup");

    game.Enter();
    game.TapWhenReady("petTab");
    game.Tap("PetUi[3]/purchaseButton");
    EXPECT_EQ(ShownTab(), eShopCategory::BattleAssistancePackage);
}

TEST_F(ShopScreens, AnEventPackCountsItsSaleDownAndSellsOutAtItsEndWhileALaunchPackIsOnePerAccount) {
    game.Enter();
    // The extra minute covers the time spent on opening the tab, so that a whole day is still left
    // when the text is read.
    SkipToSaleEnd(kDay + 60);
    OpenShop();
    OpenTab(eShopCategory::EventPackage);
    game.Expect(Tile(0, "periodText"), "1 days left");
    // The two kinds of pack show opposite marks: one with a sale period has a countdown and no
    // account limit, the launch pack at index 2 the reverse.
    EXPECT_FALSE(Shows(Tile(0, "oneTimePurchaseLimitBG")));
    EXPECT_FALSE(Shows(Tile(2, "periodObj")));
    game.Expect(Tile(2, "oneTimePurchaseLimitText"), "One per account");
    game.Back();

    // One second under an hour, where the text counts in minutes and seconds.
    SkipToSaleEnd(59 * 60 + 59);
    OpenShop();
    OpenTab(eShopCategory::EventPackage);
    // Opening the tab takes a few seconds of its own.
    const std::string first = game.Screen().TextOf(Tile(0, "periodText"));
    // Leaves up to nine seconds for opening the tab. It also makes sure that two digits stand
    // where the next check reads them.
    ASSERT_THAT(first, testing::MatchesRegex("59:5[0-9] left"));
    game.Wait(1);
    // From "59:57 left" the part at 3 is "57", so a second later "59:56 left" is expected.
    game.Expect(Tile(0, "periodText"), "59:" + std::to_string(std::stoi(first.substr(3, 2)) - 1) + " left");
    game.Back();

    // The sale ends while the shop is open: the pack is sold out where it stands.
    SkipToSaleEnd(20);
    OpenShop();
    OpenTab(eShopCategory::EventPackage);
    // Still on sale with part of the 20 seconds left, so the change seen below comes from the
    // clock and not from opening the shop again.
    EXPECT_TRUE(Shows(Tile(1, "periodObj")));
    EXPECT_FALSE(Shows(Tile(1, "purchaseLimitOnRoot")));
    // Opening the shop has already used some of the 20 seconds, so this wait ends past the sale.
    game.Wait(20);
    EXPECT_FALSE(Shows(Tile(1, "periodObj")));
    EXPECT_TRUE(Shows(Tile(1, "purchaseLimitOnRoot")));
    EXPECT_TRUE(game.Screen().WhyNotTappable(Tile(1, "onClickPurchaseButton")).has_value());
}

TEST_F(ShopScreens, EachPassGoesByThePassScreensNameAndEachBoostShowsWhatItGivesInPicturesAndWordsOfItsOwn) {
    EnterAs([](UserData&) {});
    game.TapWhenReady("stagePassIcon");
    game.Until("PassPopup/stepRoot");
    struct Pass {
        std::string_view code, title, tile, medallion;
    };
    // The order matters: a pass's index is also the number of its category button on the pass
    // screen. `title` is its name there, `tile` its name in the shop.
    const Pass passes[] = {
        {"stagepass_33000", "Stage Pass", "Stage Pass I", "Pass_Paid_Stage"},
        {"riftstagepass_33000", "Rift Pass", "Rift Pass I", "Pass_Paid_RiftStage"},
        {"rifthardstagepass_33000", "Abyss Pass", "Abyss Pass I", "Pass_Paid_RiftHardStage"},
        {"levelpass_33000", "Level Pass", "Level Pass I", "Pass_Paid_Level"},
    };
    for (size_t category = 0; category < std::size(passes); ++category) {
        game.TapWhenReady("categoryButton" + std::to_string(category));
        game.Expect("PassPopup/titleText", passes[category].title);
    }
    game.Back();

    OpenShop();
    // Takes the first node whose path ends as asked. If none does, the empty string makes the
    // comparison fail with the product's name or picture in view.
    const auto spriteOf = [this](const std::string& path) {
        for (const NodeReport& node : game.Screen().Dump()) {
            if (node.path.ends_with(path)) {
                return node.sprite;
            }
        }
        return std::string();
    };
    for (const Pass& pass : passes) {
        const int tile = ShownIndexOf(eShopCategory::NicePackage, pass.code);
        game.Expect(Tile(tile, "packangeNameText"), pass.tile);
        EXPECT_EQ(spriteOf(Tile(tile, "productImage")), pass.medallion) << pass.code;
        game.Expect(Tile(tile, "localeText1"), "Gems at once; the pass opens as you progress.");
    }

    const int charm = ShownIndexOf(eShopCategory::NicePackage, "unlimit_boost_11000");
    const int blessing = ShownIndexOf(eShopCategory::NicePackage, "coin_blessing_11000");
    EXPECT_EQ(spriteOf(Tile(charm, "productImage")), "Icon_Boost");
    game.Expect(Tile(charm, "localeText1"), "Attack, attack speed and running speed ×2");
    game.Expect(Tile(charm, "localeText2"), "In every battle, for good");
    EXPECT_EQ(spriteOf(Tile(blessing, "productImage")), "Gold_Up_Val_1300");
    game.Expect(Tile(blessing, "localeText1"), "Coins and Martial Medals ×2");
    game.Expect(Tile(blessing, "localeText2"), "On every stage, for good");
}

TEST_F(ShopScreens, APassAndTheDailyGemsAreSoldForMoneyAndGrantedAtOnce) {
    constexpr std::string_view kDailyGems = "flatrate_gem_33000";
    // Starts from no gems, so the sums below are exactly what the purchases paid.
    EnterAs([](UserData& user) { user.coinData.SetCurrentCoin("Gem", 0); });
    OpenShop();
    const int pass = ShownIndexOf(eShopCategory::NicePackage, "stagepass_33000");
    game.Expect(Tile(pass, "productValueText"), "300");
    BuyForMoney(pass);
    EXPECT_EQ(Coins("Gem"), 300);
    EXPECT_TRUE(Shows(Tile(pass, "purchaseLimitOnRoot")));
    // A pass pays its gems once, so its tile has no daily part.
    EXPECT_FALSE(Shows(Tile(pass, "dailyProductObj")));
    game.Back();

    // The subscription is not on sale yet: shown here, it says what it pays each day, and its first day comes with it.
    struct ShownForNow {
        // Refers to the row in the shared table, so the destructor hides the product again even
        // when a failed check ends the test early.
        ShopTable& row;
        ~ShownForNow() { row.isDisplay = false; }
    } const dailyGems{CDataManager::dicShopTable.At(kDailyGems).front()};
    // Must come before the shop is opened and the index is counted, since both go by what is
    // shown.
    dailyGems.row.isDisplay = true;
    OpenShop();
    const int daily = ShownIndexOf(eShopCategory::NicePackage, kDailyGems);
    game.Expect(Tile(daily, "productValueText"), "1,500");
    game.Expect(Tile(daily, "dailyProductValueText"), "200");
    BuyForMoney(daily);
    // The pass's 300, the subscription's 1500 at once and 200 for its first day make 2000.
    EXPECT_EQ(Coins("Gem"), 300 + 1500 + 200);
}

} // namespace
} // namespace varnok

/*
 * Opens the forge's boxes by tapping them and checks price, items, free times, milestone and saves
 * for each kind of draw, also when the server answers with nothing or refuses. Forge sets up a
 * rich player with two bags. Draw() sends one draw and shuts its result, and Saves() reduces the
 * request log to the tables that matter here. A draw is granted when its reply arrives, so a test
 * has to wait for the replies before it reads the player's data.
 */
#include "base/Text.h"
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/rows/GachaTables.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "items/forge/ForgePopup.h"
#include "items/forge/ItemGachaBoxPopup.h"
#include "items/forge/ItemGachaRateInfoPopup.h"
#include "lobby/LobbyScreens.h"
#include "net/NetworkCheck.h"
#include "rules/draws/ForgeDraws.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/guide/GuideSteps.h"
#include "rules/missions/CMissionManager.h"
#include "server/Catalogue.h"
#include "tests/widgets/PlayerScreenTest.h"
#include "widgets/draws/ItemGachaOpenPopup.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

// Gold for one draw of the common box. Ten cost 9 times this and a hundred cost 90 times.
constexpr int kCommonPrice = 5'000;
// Gems for one draw of the epic box; ten cost 9 times this.
constexpr int kEpicPrice = 100;
// Half an hour between two draws of the rare box.
constexpr int kRareSeconds = 1'800;
// One day between two free draws of the epic box.
constexpr int kEpicFreeSeconds = 86'400;

/// A player with two bags, gold and gems, in front of the weapon boxes.
class Forge : public PlayerScreenTest {
protected:
    Forge() {
        engine.Scene().Add<CGuideMissionManager>();
        engine.Scene().Add<CMissionManager>();
        // Two bags hold 200 items, enough for the 111 draws of the common box test.
        user().purchaseData.inventoryBagCount = 2;
        user().coinData.SetCurrentCoin("Gold", 1'000'000);
        user().coinData.SetCurrentCoin("Gem", 10'000);
        // Past the guide's forge steps, so that it makes no draw free.
        user().guideMissionData.guideMissionNumber = 30;
        SaveEverything();
    }

    void OpenBoxes(std::string_view mainType = "Weapon") {
        OpenLobbyScreen(eLobbyScreen::Forge, {.gachaType = std::string(mainType)});
        Step();
    }

    // The reference belongs to the open popup, so it must not be used after the boxes have closed.
    ItemGachaBase& Box(eGachaBoxKind kind) {
        return CPopupManager::Instance().GetPopup<ItemGachaBoxPopup>()->Box(kind);
    }

    /// Taps, lets the draw come back, and shuts the result.
    void Draw(std::string_view button) {
        screen.Tap(button);
        AwaitReplies();
        Step();
        // A draw that granted nothing opens no result, so there may be nothing to close. An open
        // result would cover the boxes and block the next tap.
        if (ItemGachaOpenPopup* result = CPopupManager::Instance().GetPopup<ItemGachaOpenPopup>()) {
            result->CloseThis();
            Step();
        }
    }

    /// The saves, each request's tables on one line, without the item book, the guide and the missions that a draw
    /// also counts toward.
    Writes Saves() {
        Writes saves;
        for (const std::string& line : TakeWrites()) {
            std::vector<std::string> words = Split(line, ' ');
            // Removes table names from the request's line and leaves its command. "DB_UPDATE_BATCH
            // CoinData InventoryData ItemBookData" becomes "DB_UPDATE_BATCH CoinData
            // InventoryData".
            std::erase_if(
                words, [](const std::string& word) { return word.ends_with("MissionData") || word == "ItemBookData"; });
            // A line with just its command left is dropped: "DB_UPDATE ItemBookData" shrinks to
            // "DB_UPDATE", and the draw request "DB_PROBABILITYS" has no table to begin with.
            if (words.size() > 1) {
                saves.push_back(Join(words, " "));
            }
        }
        return saves;
    }

    int64_t Gold() { return user().coinData["Gold"]; }
    int64_t Gems() { return user().coinData["Gem"]; }
    size_t Items() { return user().liItemDatas.size(); }
};

TEST_F(Forge, TheCommonBoxDrawsOnceTenAndAHundredTimesForItsPriceAndSavesTheWalletFirst) {
    OpenBoxes();
    Inspect("forge-boxes");
    const std::string common = "commonBox/";
    struct Case {
        std::string_view button;
        int items;
        int64_t price;
    };
    for (const Case& row : {Case{"price1Button", 1, kCommonPrice}, Case{"price2Button", 10, 9 * kCommonPrice},
                            Case{"price3Button", 100, 90 * kCommonPrice}}) {
        // Read anew for each row, since the rows draw one after another for the same player.
        const int64_t gold = Gold();
        const size_t items = Items();
        Draw(common + std::string(row.button));
        EXPECT_EQ(Gold(), gold - row.price) << row.button;
        EXPECT_EQ(Items(), items + row.items) << row.button;
        EXPECT_EQ(Saves(), (Writes{"DB_UPDATE_BATCH CoinData InventoryData"})) << row.button;
    }
    ASSERT_TRUE(LoadPlayer());
    // The starting sword and 1 + 10 + 100 draws make 112, all of them read back from the save.
    EXPECT_EQ(Items(), 112);
}

TEST_F(Forge, TheResultOfAHundredDrawsOffersBothAgainAndDrawsThroughTheBox) {
    OpenBoxes();
    screen.Tap("commonBox/price3Button");
    AwaitReplies();
    Step();
    screen.Tap("openBoxButton");
    // Gives the hundred items time to be shown before the buttons below them are used.
    Step(300);
    Inspect("forge-result-hundred");
    const int64_t gold = Gold();
    screen.Tap("rePurchaseRoot");
    AwaitReplies();
    Step();
    // The gold was read after the hundred draws were paid, so this is the price of the ten draws
    // just bought again.
    EXPECT_EQ(Gold(), gold - 9 * kCommonPrice);
    EXPECT_TRUE(CPopupManager::Instance().IsOpenPopup<ItemGachaOpenPopup>());
}

TEST_F(Forge, TheRareBoxIsGivenThenCoolsAndComesBackAfterItsTime) {
    OpenBoxes();
    const int64_t gold = Gold();
    Draw("rareBox/price1Button");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Items(), 2);
    // No CoinData in the batch: the box costs nothing, and the item is saved together with the
    // time at which the box is ready again.
    EXPECT_EQ(Saves(), (Writes{"DB_UPDATE_BATCH InventoryData RewardAdsData"}));
    EXPECT_EQ(user().rewardAdsData.weaponGachaRewardEndTime, Now().AddSeconds(kRareSeconds));
    EXPECT_TRUE(Prefs().HasKey("SavedLocalPush_200"));
    EXPECT_TRUE(screen.IsVisible("rareBox/freeBoxTimeRoot"));

    // A tap during the wait gives no item and saves nothing.
    screen.Tap("rareBox/price1Button");
    AwaitReplies();
    EXPECT_EQ(Items(), 2);
    EXPECT_EQ(TakeWrites(), Writes{});

    // Exactly the end time, not a second later: the wait is over as soon as the time is reached.
    SetNow(Now().AddSeconds(kRareSeconds));
    Step(61);
    EXPECT_FALSE(screen.IsVisible("rareBox/freeBoxTimeRoot"));
    Draw("rareBox/price1Button");
    EXPECT_EQ(Items(), 3);
}

TEST_F(Forge, TheEpicOneDrawIsFreeOnceADayAlsoAcrossARestartAndEveryEpicDrawFillsTheMilestone) {
    OpenBoxes();
    EXPECT_TRUE(Box(eGachaBoxKind::Epic).IsReady());
    Draw("epicBox/price1Button");
    EXPECT_EQ(Gems(), 10'000);
    EXPECT_EQ(Saves(), (Writes{"DB_UPDATE_BATCH InventoryData GetFreeData GachaRewardData"}));
    EXPECT_EQ(user().getFreeData.freeWeaponBoxEndTime, Now().AddSeconds(kEpicFreeSeconds));
    EXPECT_TRUE(Prefs().HasKey("SavedLocalPush_201"));

    Draw("epicBox/price1Button");
    // The free draw is used up, so the same button now takes gems.
    EXPECT_EQ(Gems(), 10'000 - kEpicPrice);
    Draw("epicBox/price2Button");
    // One draw at 1 price and ten at 9 make 10 prices.
    EXPECT_EQ(Gems(), 10'000 - 10 * kEpicPrice);
    // Two requests, because Saves() was last called before both paid draws.
    EXPECT_EQ(Saves(), (Writes{"DB_UPDATE_BATCH CoinData InventoryData GachaRewardData",
                               "DB_UPDATE_BATCH CoinData InventoryData GachaRewardData"}));
    // The free draw counts as well: 1 + 1 + 10 = 12.
    EXPECT_EQ(screen.TextOf("itemGachaRewardState/progressText"), "12 / 20");

    CPopupManager::Instance().CloseAllPopups();
    ASSERT_TRUE(LoadPlayer());
    SetNow(Now().AddSeconds(kEpicFreeSeconds));
    // Clears the log, so that the save checked below is the one made by opening the boxes.
    TakeWrites();
    OpenBoxes();
    EXPECT_TRUE(Box(eGachaBoxKind::Epic).IsReady());
    // Opening the boxes after the day has passed removes the old end time and saves that.
    EXPECT_TRUE(user().getFreeData.freeWeaponBoxEndTime.IsNone());
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE GetFreeData"});
    EXPECT_EQ(screen.TextOf("itemGachaRewardState/progressText"), "12 / 20");
}

TEST_F(Forge, ADrawThatComesBackEmptyOrIsRefusedSpendsNothingAndLeavesTheButtonUsable) {
    OpenBoxes();
    // Both kinds of failure run against the same player, so anything spent in one of the six draws
    // would show in the totals at the end.
    for (const bool isRefused : {false, true}) {
        if (isRefused) {
            RefuseRequests([](const Request& request) { return request.command == "DB_PROBABILITYS"; });
        } else {
            AnswerEmptyDraws();
        }
        for (const std::string_view button :
             {"commonBox/price1Button", "epicBox/price1Button", "rareBox/price1Button"}) {
            screen.Tap(button);
            AwaitReplies();
            Step();
            // An empty answer is passed over without a message, while a refusal opens one error
            // popup. It is closed here, or it would lie over the next button.
            EXPECT_EQ(CloseErrorPopups(), isRefused ? 1 : 0) << button;
            EXPECT_EQ(Saves(), Writes{}) << button;
            EXPECT_FALSE(CPopupManager::Instance().IsOpenPopup<ItemGachaOpenPopup>()) << button;
            EXPECT_EQ(screen.WhyNotTappable(button), std::nullopt) << button << (isRefused ? " refused" : " empty");
        }
    }
    EXPECT_EQ(Gold(), 1'000'000);
    // The free times have not started either, so the player keeps his free draws after a failure.
    EXPECT_TRUE(user().getFreeData.freeWeaponBoxEndTime.IsNone());
    EXPECT_TRUE(user().rewardAdsData.weaponGachaRewardEndTime.IsNone());
    EXPECT_EQ(Items(), 1);
}

TEST_F(Forge, WhileADrawIsOutNothingTakesATapAndItsReplyIsGrantedAfterTheBoxesHaveGone) {
    OpenBoxes();
    screen.Tap("epicBox/price2Button");
    EXPECT_NE(screen.WhyNotTappable("commonBox/price1Button"), std::nullopt);
    // The boxes go while the request is still out. The reply must not depend on them, or the
    // player would lose the ten items.
    CPopupManager::Instance().GetPopup<ItemGachaBoxPopup>()->CloseThis();
    AwaitReplies();
    Step();
    EXPECT_EQ(Items(), 11);
    EXPECT_EQ(Gems(), 10'000 - 9 * kEpicPrice);
    // The milestone counts these draws too, although its display has gone.
    EXPECT_EQ(user().dicGachaRewardData["Weapon"].remainGachaCount, 10);
    EXPECT_TRUE(CPopupManager::Instance().IsOpenPopup<ItemGachaOpenPopup>());
}

TEST_F(Forge, RefusedPressesSendNothing) {
    OpenBoxes();
    // 899 gems, one short of the 900 for ten draws.
    user().coinData.SetCurrentCoin("Gem", kEpicPrice * 9 - 1);
    screen.Tap("epicBox/price2Button");
    EXPECT_EQ(Toast(), "You need more: Gem.");

    user().purchaseData.inventoryBagCount = 1;
    // One bag holds 100 items, so 95 leave 5 places. The starting sword is among the 95.
    while (Items() < 95) {
        user().AddItemData(MakeItem({.itemId = 1100, .grade = 1}));
    }
    // The notice says how much room each draw takes.
    screen.Tap("commonBox/price2Button");
    EXPECT_EQ(Toast(), "There is not enough room in your bag: 10 needed, 5 free.\nSell some equipment from the bag.");
    screen.Tap("commonBox/price3Button");
    EXPECT_EQ(Toast(), "There is not enough room in your bag: 100 needed, 5 free.\nSell some equipment from the bag.");
    // Looks at the requests of any kind, not just saves: a refused press must not even ask for a
    // draw.
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{});

    // The flag is shared by the whole program and is put back right after the tap, so that it does
    // not reach other tests. The rare box is free and one item fits, so the lost connection is
    // what stops this draw.
    NetworkCheck::bDisconnect = true;
    screen.Tap("rareBox/price1Button");
    NetworkCheck::bDisconnect = false;
    EXPECT_EQ(CloseErrorPopups(), 1);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{});
    EXPECT_EQ(screen.WhyNotTappable("rareBox/price1Button"), std::nullopt);
}

TEST_F(Forge, ThePriceOfTenTimesTheTenDrawIsReckonedBeyondThirtyTwoBits) {
    // A copy of the row, so that the high price does not get into the shared chart.
    GachaBoxTable row = CDataManager::dicGachaBoxTable.At("CommonBoxWeapon_10");
    row.priceValue = 300'000'000;
    const DrawOrder order{.kind = eGachaBoxKind::Common, .row = &row, .times = 10};
    // A signed 32-bit number ends at 2,147,483,647. There 3,000,000,000 would wrap to
    // -1,294,967,296, a price that any wallet could pay.
    EXPECT_EQ(order.Price(), 3'000'000'000);
    // One gold short, so a price that is off in its last digit would also be noticed.
    user().coinData.SetCurrentCoin("Gold", 2'999'999'999);
    EXPECT_EQ(FindDrawRefusal(user(), order, false)->lackedPriceType, "Gold");
}

TEST_F(Forge, OnlyTheThreeMainTypesOpenBoxes) {
    // A name that is not a main type leads to the forge's menu, from which the boxes can still be
    // reached.
    OpenLobbyScreen(eLobbyScreen::Forge, {.gachaType = "Smithy"});
    Step();
    Inspect("forge-menu");
    EXPECT_TRUE(CPopupManager::Instance().IsOpenPopup<ForgePopup>());
    EXPECT_FALSE(CPopupManager::Instance().IsOpenPopup<ItemGachaBoxPopup>());
    screen.Tap("accessoryButton");
    EXPECT_EQ(screen.TextOf("ItemGachaBoxPopup/mainTypeText"), "Accessory Boxes");
}

TEST_F(Forge, TheGuidesFirstForgeStepKeepsTheEpicDrawFreeAndIsPaidOnceDone) {
    user().guideMissionData = {.guideMissionNumber = 13, .activateCount = 0};
    // The daily free draw is still 60 seconds away, so it is the guide's step that makes this one
    // free.
    user().getFreeData.freeWeaponBoxEndTime = Now().AddSeconds(60);
    OpenBoxes();
    EXPECT_TRUE(Box(eGachaBoxKind::Epic).IsReady());
    Draw("epicBox/price1Button");
    EXPECT_EQ(Gems(), 10'000);
    // The draw has to complete the step before it can be paid.
    ASSERT_TRUE(IsGuideStepComplete(user(), CDataManager::dicGuideMissionTable));
    const int64_t gold = Gold();
    PayGuideStep(user(), CDataManager::dicGuideMissionTable);
    EXPECT_EQ(Gold(), gold + 1'000);
}

TEST_F(Forge, AFullMilestoneIsClaimedForItsBoxAndTheSurplusCarriesToTheNextRow) {
    // The first milestone asks for 20, so 25 is 5 more than needed.
    user().dicGachaRewardData["Weapon"].remainGachaCount = 25;
    OpenBoxes();
    EXPECT_TRUE(screen.IsVisible("itemGachaRewardState/completeRoot"));
    // A claim that brings no item must leave the count as it was, or the player would lose his
    // milestone.
    AnswerEmptyDraws();
    screen.Tap("completeButton");
    AwaitReplies();
    EXPECT_EQ(user().dicGachaRewardData["Weapon"].remainGachaCount, 25);
    EXPECT_EQ(Saves(), Writes{});

    // Removes the empty answers, so that the second claim reaches the test server.
    engine.Http().interceptor = {};
    screen.Tap("completeButton");
    AwaitReplies();
    Step();
    EXPECT_EQ(Items(), 2);
    EXPECT_EQ(user().dicGachaRewardData["Weapon"].gachaStepValue, 1);
    EXPECT_EQ(Saves(), (Writes{"DB_UPDATE_BATCH InventoryData GachaRewardData"}));
    CPopupManager::Instance().GetPopup<ItemGachaOpenPopup>()->CloseThis();
    Step();
    // The 20 of the first row are taken off and 5 remain, now counted toward the 30 of the second.
    EXPECT_EQ(screen.TextOf("itemGachaRewardState/progressText"), "5 / 30");
    EXPECT_FALSE(screen.IsVisible("itemGachaRewardState/completeRoot"));
}

TEST_F(Forge, TheRatesShownAreThoseTheServerDrawsWith) {
    server::Catalogue catalogue;
    ASSERT_FALSE(catalogue.AllDrawTables().empty());
    for (const auto& [name, table] : catalogue.AllDrawTables()) {
        // One sum for each rarity. The chart counts rarities from 1 and the array from 0, so
        // minGrade has to lie between 1 and 6.
        std::array<double, 6> weights{};
        double total = 0;
        for (const auto& [dropId, weight] : table.Entries()) {
            const EquipmentStatTable& row = CDataManager::dicDropBoxToEquipmentTable.At(dropId);
            weights[row.minGrade - 1] += static_cast<double>(weight);
            total += static_cast<double>(weight);
        }
        // A draw table must have a row of the same name in the rate chart, or its box would have
        // no rates to show.
        const GachaBoxRateTable* rates = CDataManager::dicGachaBoxRateTable.Find(name);
        ASSERT_NE(rates, nullptr) << name;
        for (size_t rarity = 0; rarity < weights.size(); ++rarity) {
            // Weights become percentages of their table's total: 7 out of 10 would be 70.
            EXPECT_NEAR(rates->liRateValues[rarity], 100 * weights[rarity] / total, 0.001) << name << " " << rarity;
        }
    }
    // Rounded to three places, and a whole number is written without any.
    EXPECT_EQ(ItemGachaRateInfoPopup::FormatRate(12.3456f), "12.346%");
    EXPECT_EQ(ItemGachaRateInfoPopup::FormatRate(70), "70%");

    OpenBoxes();
    screen.Tap("commonBox/rateInfoButton");
    Inspect("forge-rates");
    EXPECT_EQ(screen.TextOf("rateText0"), "70%");
    // The roots count from 0, so the sixth rarity has no line for this box.
    EXPECT_FALSE(screen.IsVisible("gradeRoot5"));
}

} // namespace
} // namespace varnok

/*
 * Checks the rules of the player's own records: experience, the wallet, the item book and the worn
 * items. Changes are made on the UserData in memory, and the requests recorded by the fixture then
 * show what each save sent. Event coins also depend on the game's clock and the chart's shop
 * times, so those tests move one or the other between steps.
 */
#include "state/StateSlots.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using RecordTest = PlayerTest;

constexpr char kEventCoin[] = "Event_GoldDragon";

TEST_F(RecordTest, ExperienceCrossesSeveralLevelsAndStopsAtTheLastFullBar) {
    CDataManager::dicLevelTable.Clear();
    for (int level = 1; level <= 4; ++level) {
        // The bars are 100, 200, 300 and 400. From 99, a gain of 206 makes 305, which fills the
        // first two bars and leaves 5 at level 3. The next 295 fill that bar exactly, giving level
        // 4 with nothing in it.
        CDataManager::dicLevelTable[level].exp = 100 * level;
    }
    std::vector<std::pair<int, int>> levelUps;
    StateSlots::actLevelUp.Set(*this, [&](int from, int to) { levelUps.emplace_back(from, to); });
    PlayerData player;

    EXPECT_FALSE(player.AddExp(99));
    EXPECT_TRUE(player.AddExp(206));
    EXPECT_EQ(player, (PlayerData{.level = 3, .exp = 5}));
    EXPECT_TRUE(player.AddExp(295));
    EXPECT_FALSE(player.IsMaxLevel());
    // The largest gain possible must neither overflow nor pass the last bar. It returns false
    // because the level does not change, and only the full bar makes IsMaxLevel true.
    EXPECT_FALSE(player.AddExp(INT64_MAX));
    EXPECT_EQ(player, (PlayerData{.level = 4, .exp = 400}));
    EXPECT_TRUE(player.IsMaxLevel());
    // One call of AddExp reports all its levels at once, as 1 to 3, not step by step.
    EXPECT_THAT(levelUps, ElementsAre(Pair(1, 3), Pair(3, 4)));
}

TEST_F(RecordTest, TheWalletsChangesTravelWithOneSaveOnly) {
    int64_t spentOnTraining = 0;
    StateSlots::actTrainingPointSpent.Set(*this, [&](int64_t amount) { spentOnTraining += amount; });
    CoinData& wallet = user().coinData;
    wallet.ConsumeCoin("Gold", 500);
    wallet.AddCoin("Gold", 500);
    // The two Gold changes cancel out, yet they still count as use of the wallet; Gold is merely
    // left out of the gain text below.
    EXPECT_TRUE(wallet.IsUseCoins());
    wallet.AddCoin("Gem", 7);
    wallet.ConsumeCoin("TrainingPoint", 30);

    EXPECT_TRUE(user().SetCoinData(true, Json::Object({{"category", "Shop"}, {"desc", "Buy"}}), "Bag"));
    // The first save took the pending changes with it, so this one has no gain to send.
    EXPECT_TRUE(user().SetCoinData(true));

    EXPECT_EQ(spentOnTraining, 30);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].data["gain_data"], R"({"Gem":"7","TrainingPoint":"-30"})");
    // The last argument of SetCoinData is put in front of the description.
    EXPECT_EQ(requests[0].data["log"], R"({"category":"Shop","desc":"Bag Buy"})");
    EXPECT_FALSE(requests[1].data.Contains("gain_data"));
    EXPECT_FALSE(requests[1].data.Contains("log"));
    // The player had no training points, so ConsumeCoin lets a balance fall below zero; the caller
    // has to ask IsPossiblePurchase first.
    EXPECT_EQ(StoredRow("CoinData")["TrainingPoint"], "-30");
}

TEST_F(RecordTest, AnEventsCoinExistsOnlyWhileItsShopIsOpen) {
    EventTable& event = CDataManager::dicEventTable.At(kEventCoin);
    // The end time still belongs to the opening period: at this very second the coin can be
    // earned, and one second later it reads as -1.
    event.eventShopEndTime = Now();
    user().coinData.AddCoin(kEventCoin, 40);
    EXPECT_TRUE(user().coinData.IsPossiblePurchase(kEventCoin, 40));
    user().SetCoinData(true);

    event.eventShopEndTime = Now().AddSeconds(-1);
    user().coinData.AddCoin(kEventCoin, 1);
    EXPECT_EQ(user().coinData[kEventCoin], -1);
    EXPECT_FALSE(user().coinData.IsPossiblePurchase("NoSuchCoin", 0));
    ASSERT_TRUE(LoadPlayer());
    EXPECT_THAT(user().coinData.dicEventCoins, IsEmpty());
}

TEST_F(RecordTest, AShopThatOpensDuringPlayEntersItsCoinInTheWalletAtItsFirstRead) {
    EventTable& event = CDataManager::dicEventTable.At(kEventCoin);
    event.eventShopStartTime = Now().AddHours(1);
    ASSERT_TRUE(LoadPlayer());
    ASSERT_FALSE(user().coinData.dicEventCoins.Contains(kEventCoin));

    // The start time counts as open too. The read on the next line is what enters the coin, so it
    // has to come before the save.
    SetNow(event.eventShopStartTime);
    EXPECT_EQ(user().coinData[kEventCoin], 0);
    user().SetCoinData(true);

    EXPECT_EQ(StoredRow("CoinData")["EventCoinTypes"], R"(["Event_GoldDragon"])");
    // Clears the save just made, which would otherwise be found among the writes of the load.
    TakeRequests();
    ASSERT_TRUE(LoadPlayer());
    EXPECT_THAT(TakeWrites(), testing::Not(testing::Contains("DB_UPDATE CoinData")));
}

TEST_F(RecordTest, NewFindsAreMarkedInTheItemBookWithOneSave) {
    const ItemList finds = {MakeItem({.itemId = 1100}), MakeItem({.itemId = 2100}), MakeItem({.itemId = 3100}),
                            MakeItem({.itemId = 999999})};
    // An entry whose reward was already taken is not marked again, so 1100 stays unmarked although
    // it is among the finds.
    user().dicItemBooksDatas.At(1100).SetItemBookRewardGain();

    user().CheckItemBookFirstGain_List(finds);
    // The same find a second time changes nothing and sends no second save.
    user().CheckItemBookFirstGain_One(finds[1]);

    EXPECT_THAT(TakeRequests(), ElementsAre("DB_UPDATE ItemBookData"));
    EXPECT_FALSE(user().dicItemBooksDatas.At(1100).isPossibleGain);
    EXPECT_TRUE(user().dicItemBooksDatas.At(2100).isPossibleGain);
    EXPECT_TRUE(user().dicItemBooksDatas.At(3100).isPossibleGain);
}

TEST_F(RecordTest, TheLoadoutTakesTheLaterOfTwoItemsAndSkipsOneThatTheChartLost) {
    const ItemPtr later = MakeItem({.itemId = 1100, .equipmentState = "Sword"});
    user().AddItemData(later);
    // This item is the last in the bag with the Sword state, but it has no chart row, so the
    // loadout must settle on the one before it.
    user().AddItemData(MakeItem({.itemId = 999999, .equipmentState = "Sword"}));

    user().EquipCurrentLoadout();
    EXPECT_EQ(user().GetEquimentItemData("Weapon"), later);

    user().ClearEquipmentItem("Axe");
    EXPECT_EQ(user().GetEquimentItemData("Weapon"), nullptr);
    EXPECT_EQ(user().GetWeaponSubType(), "");
}

} // namespace
} // namespace varnok

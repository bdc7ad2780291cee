/*
 * Plays the two rifts, RiftStage and RiftHardStage, through their screens: trading souls for
 * tickets, choosing a floor, sweeping, fighting, sending ranking records and claiming draws from
 * the charge gauge. Several tests run the same steps for both types and spell out where the
 * results differ. Balances, progress and charges are set before OpenRift, and TakeSaves clears
 * earlier saves so that a check sees one action. Sent records are counted in the list of requests,
 * which a test must empty itself before the action it measures.
 */
#include "rules/ranking/CRankManager.h"
#include "rules/ranking/RiftRankScore.h"
#include "rules/stages/Rifts.h"
#include "shop/ShopPopup.h"
#include "stages/entry/StageLooks.h"
#include "stages/rift/Battle_RiftStage.h"
#include "tests/stages/StageFlowTest.h"
#include "widgets/draws/ItemGachaOpenPopup.h"

namespace varnok {
namespace {

using enum eStageBattleType;

class RiftFloors : public StageFlowTest {
protected:
    RiftFloors() {
        user().guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
        user().userFirstActionData.isFirstStageClear = true;
        user().playerData.level = CDataManager::dicLevelTable.Count();
        user().stageData.hardPossibleStage = CDataManager::dicHardStageTable.Count();
        // Whatever starting the ranking sends is answered and dropped here, so the requests
        // counted later come from the test.
        ranks.InitRank();
        AwaitReplies();
        requests.clear();
    }

    static const Rift& RiftNamed(eStageBattleType type) { return RiftOf(type); }
    static int64_t Coin(std::string_view type) { return user().coinData[type]; }
    static void SetCoin(std::string_view type, int64_t balance) { user().coinData.SetCurrentCoin(type, balance); }
    // This name hides the Step of StageFlowTest inside the class and its tests. Letting time pass
    // therefore has to be written StageFlowTest::Step, while a bare Step() is the number of the
    // day's price step.
    static int& Step() { return user().dicContentsLimitDatas.At("DemonSoul_Change_Step").currentCount; }
    static int& Charges() { return user().gachaRewardUserData.riftHardStageChargingCount; }
    // The kind holds a pointer to the progress member, so one line reaches either rift's field and
    // returns a reference that tests can also assign to.
    static int& Reached(eStageBattleType type) { return user().stageData.*StageKindOf(type).progress; }

    void OpenRift(eStageBattleType type, int stageId = 1) {
        VisitLobby();
        lobbyVisits = 0;
        // The rift opens on the remembered floor, so the key has to be written before Open.
        Prefs().SetInt(StageKindOf(type).SelectionKey(0), stageId);
        Battle_RiftStage::Open(type);
        StageFlowTest::Step();
    }

    /// The commands sent since the last call, tables and all.
    int Sent(std::string_view command) {
        // This counts over the whole list and removes nothing, so a test calls requests.clear()
        // where its count should begin.
        return static_cast<int>(
            std::ranges::count_if(requests, [&](const Request& request) { return request.command == command; }));
    }

    // Initialised before the constructor's body runs, which already needs it for InitRank. The
    // fixture holds a reference to the object it adds to engine.Kept().
    CRankManager& ranks = engine.Kept().Add<CRankManager>();
};

TEST_F(RiftFloors, ATicketCostsTheDaysStepUpToTheLastAndTheDeepRiftsAFixedPrice) {
    // The first two prices of the day. The trades take 20 and then 30, which leaves nothing for a
    // third.
    SetCoin("DemonSoul", 20 + 30);
    SetCoin("RiftStageTicket", 0);
    OpenRift(RiftStage);
    EXPECT_EQ(screen.TextOf("soulBalanceText"), "50 / 20");
    EXPECT_EQ(ToastOf("transformButton"), "Traded for one Rift Ticket.");
    // The price step is saved along with the coins, since the next trade depends on it.
    EXPECT_EQ(TakeSaves(), (Lines{"CoinData", "ContentsLimitData"}));
    EXPECT_EQ(ToastOf("transformButton"), "Traded for one Rift Ticket.");
    EXPECT_EQ(Coin("DemonSoul"), 0);
    EXPECT_EQ(Coin("RiftStageTicket"), 2);
    EXPECT_EQ(screen.TextOf("ticketText"), "Fight 2/3");
    EXPECT_EQ(ToastOf("transformButton"), "Not enough Demon Souls.");
    TakeSaves();

    // Steps count from 0, so the last one is the number of rows less one.
    const int last = static_cast<int>(CDataManager::dicDemonSoulTable.Count()) - 1;
    Step() = last;
    // Enough for exactly two trades at the last price of 250. An empty balance and an unchanged
    // step show that the price stays there and the step does not run past the table.
    SetCoin("DemonSoul", 2 * 250);
    ToastOf("transformButton");
    ToastOf("transformButton");
    EXPECT_EQ(Step(), last);
    EXPECT_EQ(Coin("DemonSoul"), 0);

    SetCoin("HardDemonSoul", 50);
    OpenRift(RiftHardStage);
    TakeSaves();
    EXPECT_EQ(ToastOf("transformButton"), "Traded for one Abyss Ticket.");
    // The price here is always 50, so there is no step to store and the coins are saved alone.
    EXPECT_EQ(TakeSaves(), Lines{"CoinData"});
    EXPECT_EQ(Coin("HardDemonSoul"), 0);
    EXPECT_EQ(ToastOf("transformButton"), "Not enough Greater Demon Souls.");
}

TEST_F(RiftFloors, TheArrowsStopAtTheEndsAndAtAFloorNotYetCleared) {
    const int floors = Rifts::StageCount(RiftNamed(RiftStage));
    // Floors 1 and 2 are cleared and floor 3 is open but not won, so the right arrow goes as far
    // as 3 and then names that floor as the one to clear.
    Reached(RiftStage) = 3;
    OpenRift(RiftStage, 1);
    screen.Tap("leftStageButton");
    EXPECT_EQ(screen.TextOf("stageNameText_Main"), StageNameOf(Rifts::Row(RiftNamed(RiftStage), 1)));
    screen.Tap("rightStageButton");
    screen.Tap("rightStageButton");
    EXPECT_EQ(ToastOf("rightStageButton"), "Clear " + StageNameOf(Rifts::Row(RiftNamed(RiftStage), 3)) + " first.");
    // One past the last floor is what marks the last one as cleared, and so lets it be swept, as
    // checked at the end.
    Reached(RiftStage) = floors + 1; // every floor cleared
    OpenRift(RiftStage, floors);
    EXPECT_EQ(ToastOf("rightStageButton"), "This is the last floor.");
    EXPECT_EQ(Rifts::RefuseSweep(user(), RiftNamed(RiftStage), floors), std::nullopt);
}

TEST_F(RiftFloors, BothRiftsShopButtonsOpenTheShopOnItsRiftPointTab) {
    for (const eStageBattleType type : {RiftStage, RiftHardStage}) {
        OpenRift(type);
        screen.Tap("shopButton");
        StageFlowTest::Step();
        const ShopPopup* shop = CPopupManager::Instance().GetPopup<ShopPopup>();
        // An ASSERT, because the next line goes through the pointer.
        ASSERT_NE(shop, nullptr) << static_cast<int>(type);
        EXPECT_EQ(shop->categoryIndex(), eShopCategory::RiftPoinPackage);
        // Closes the shop as well, so the second rift cannot pass by finding the one opened for
        // the first.
        CPopupManager::Instance().CloseAllPopups();
    }
}

TEST_F(RiftFloors, WithoutTicketsNothingStartsAndOnlyAClearedFloorIsSwept) {
    for (const eStageBattleType type : {RiftStage, RiftHardStage}) {
        SCOPED_TRACE(ToText(type));
        const Rift& rift = RiftNamed(type);
        SetCoin(Rifts::KindOf(rift).ticket, 0);
        // Floor 2 is open but not won, so a sweep has two reasons to be refused. Without a ticket
        // the missing ticket is named first; once there is one, the uncleared floor is.
        Reached(type) = 2;
        OpenRift(type, 2);
        screen.Tap("rightCountButton");
        EXPECT_EQ(screen.TextOf("battleCountText"), "1");
        EXPECT_EQ(ToastOf("battleStartButton"), "Not enough tickets.");
        EXPECT_EQ(ToastOf("fastClearButton"), type == RiftStage ? "You have no Rift Ticket to sweep with."
                                                                : "You have no Abyss Ticket to sweep with.");
        SetCoin(Rifts::KindOf(rift).ticket, 1);
        EXPECT_EQ(ToastOf("fastClearButton"), "You have not reached that stage yet.");
        EXPECT_EQ(TakeSaves(), Lines{});
    }
}

TEST_F(RiftFloors, ASweepPaysAndSavesAtOnceAndTheDeepRiftsAlsoChargesItsGauge) {
    for (const eStageBattleType type : {RiftStage, RiftHardStage}) {
        SCOPED_TRACE(ToText(type));
        const Rift& rift = RiftNamed(type);
        const std::string ticket(Rifts::KindOf(rift).ticket);
        SetCoin(ticket, 1);
        // Floors 1 and 2 are cleared, so floor 2 may be swept, and the progress must still be 3
        // afterwards.
        Reached(type) = 3;
        // Starts at 4 in both rounds, so the sweep must leave 4 for the rift and 5 for the deep
        // one.
        Charges() = 4;
        const int64_t gold = Coin("Gold");
        const int trainings = user().dicMissionDatas.At("Daily_Training_Upgrade").currentCount;
        OpenRift(type, 2);
        screen.Tap("fastClearButton");
        Lines saves = TakeSaves();
        std::erase(saves, "InventoryData"); // whether a drop was kept is up to the draw
        EXPECT_EQ(saves, type == RiftStage ? (Lines{"CoinData", "PlayerData", "StageData"})
                                           : (Lines{"CoinData", "PlayerData", "StageData", "GachaRewardData"}));
        EXPECT_EQ(Coin(ticket), 0);
        EXPECT_GT(Coin("Gold"), gold);
        EXPECT_EQ(Reached(type), 3);
        EXPECT_EQ(Charges(), type == RiftStage ? 4 : 5);
        // Only the rift counts for the day's training mission.
        EXPECT_EQ(user().dicMissionDatas.At("Daily_Training_Upgrade").currentCount,
                  trainings + (type == RiftStage ? 1 : 0));
        if (type == RiftHardStage) {
            EXPECT_EQ(screen.TextOf("chargingFillImage"), "5/20");
        }
        // The result popup is closed before the tab's sweep button is tapped again. The only
        // ticket is spent by now.
        screen.Tap("RiftStageFastClearPopup/closeButton");
        EXPECT_EQ(ToastOf("fastClearButton"), type == RiftStage ? "You have no Rift Ticket to sweep with."
                                                                : "You have no Abyss Ticket to sweep with.");
    }
}

TEST_F(RiftFloors, ASeriesOfTwoPaysEachRunSendsTheRecordOnceAndEndsInTheLobby) {
    const Rift& rift = RiftNamed(RiftHardStage);
    SetCoin("RiftHardStageTicket", 2);
    Reached(RiftHardStage) = 1;
    Charges() = 0;
    // Row returns a const reference, while LayOut has to write the battle into the row, hence the
    // cast.
    LayOut({{7}}, const_cast<StageTable&>(Rifts::Row(rift, 1)));
    OpenRift(RiftHardStage, 1);
    screen.Tap("rightCountButton");
    screen.Tap("battleStartButton");
    // Cleared after the start tap, so requests sent while opening the rift do not count as
    // records.
    requests.clear();
    StepUntil([this] { return screen.IsVisible("StageStartFadePopup"); }, 5);
    AwaitResult();
    // Floor 1 is won and floor 2 opens, but the series goes on with floor 1. The second win
    // therefore leaves the progress at 2 and still adds a charge and uses a ticket.
    EXPECT_EQ(Reached(RiftHardStage), 2);
    EXPECT_EQ(Coin("RiftHardStageTicket"), 1);
    EXPECT_EQ(Charges(), 1);
    EXPECT_EQ(screen.TextOf("restartCountdownText"), "Fighting again in 5 s");
    EXPECT_EQ(Sent("DB_UPDATE_USER_SCORE"), 1);
    EXPECT_EQ(RiftRankScore::Decode(user().rankData.rankRiftHardStage.score).stageId, 1);

    AwaitLeavingResult();
    Lines saves = TakeSaves();
    // A battle may or may not drop an item that is kept, so this save is left out of the
    // comparison.
    std::erase(saves, "InventoryData");
    EXPECT_EQ(saves, (Lines{"CoinData", "PlayerData", "StageData", "GachaRewardData"}));
    AwaitResult();
    EXPECT_EQ(screen.TextOf("restartCountdownText"), "Returning to the lobby in 10 s");
    EXPECT_EQ(ToastOf("currentStageButton"), "You have no Abyss Tickets left.");
    AwaitLobby();

    // The second run's saves are not listed above. Loading the player again shows that its ticket,
    // progress and charge were stored.
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(Coin("RiftHardStageTicket"), 0);
    EXPECT_EQ(Reached(RiftHardStage), 2);
    EXPECT_EQ(Charges(), 2);
}

TEST_F(RiftFloors, EachRiftsWinSendsItsRecordToItsOwnBoardAndAWorseOneStaysHome) {
    for (const eStageBattleType type : {RiftStage, RiftHardStage}) {
        SCOPED_TRACE(ToText(type));
        const Rift& rift = RiftNamed(type);
        const Rift& other = RiftNamed(type == RiftStage ? RiftHardStage : RiftStage);
        // Read before the wins, because they must not touch the other rift's board. In the second
        // round this is the record that the first round has just set.
        const double otherRecord = user().rankData.Of(other.board).score;
        // One ticket for each of the two wins below.
        SetCoin(std::string(StageKindOf(type).ticket), 2);
        Reached(type) = 2;
        // Wins the floor by taps, back to the lobby, and tells how many records went to a board.
        const auto recordsSentByWinning = [&](int stageId) {
            LayOut({{7}}, const_cast<StageTable&>(Rifts::Row(rift, stageId)));
            OpenRift(type, stageId);
            // Cleared on every call, so the second win cannot count the record sent by the first.
            requests.clear();
            screen.Tap("battleStartButton");
            AwaitResult();
            // Counted while the result is showing, so the record has to have gone out by then and
            // not on the way to the lobby.
            const int sent = Sent("DB_UPDATE_USER_SCORE");
            AwaitLeavingResult();
            AwaitLobby();
            // Gives the lobby time to settle before the next win opens the rift again.
            StageFlowTest::Step(2 * kStepsPerSecond);
            return sent;
        };
        EXPECT_EQ(recordsSentByWinning(2), 1);
        EXPECT_EQ(RiftRankScore::Decode(user().rankData.Of(rift.board).score).stageId, 2);
        EXPECT_EQ(user().rankData.Of(other.board).score, otherRecord);
        // The floor below is no better a record.
        EXPECT_EQ(recordsSentByWinning(1), 0);
        EXPECT_EQ(RiftRankScore::Decode(user().rankData.Of(rift.board).score).stageId, 2);
    }
}

TEST_F(RiftFloors, AClaimLowersTheGaugeAtTheTapAndSavesItOnlyWithTheDrawsItems) {
    // Enough for two full claims of 20 with 1 left over: 41, then 21, then 1.
    Charges() = 2 * 20 + 1;
    user().SetGachaRewardData(true);
    OpenRift(RiftHardStage);
    // Drops the saves of the setup, so the empty list after the tap is the claim's own.
    TakeSaves();
    screen.Tap("claimButton");
    EXPECT_EQ(Charges(), 21);
    EXPECT_EQ(TakeSaves(), Lines{}); // nothing until the draw answers
    StepUntil([this] { return screen.IsVisible("ItemGachaOpenPopup"); }, 5);
    // The lowered gauge is saved together with the items. Had it been saved at the tap, a draw
    // that failed afterwards would have cost the player the charges.
    EXPECT_EQ(TakeSaves(), (Lines{"GachaRewardData", "InventoryData"}));
    CPopupManager::Instance().GetPopup<ItemGachaOpenPopup>()->CloseThis();
    // Gives the draw's popup time to go before the button beneath it is tapped.
    StageFlowTest::Step(kStepsPerSecond);
    screen.Tap("claimButton");
    StepUntil([this] { return screen.IsVisible("ItemGachaOpenPopup"); }, 5);
    CPopupManager::Instance().GetPopup<ItemGachaOpenPopup>()->CloseThis();
    StageFlowTest::Step(kStepsPerSecond);
    EXPECT_EQ(screen.TextOf("chargingFillImage"), "1/20");
    EXPECT_EQ(ToastOf("claimButton"), "The gauge is not full yet.");

    // A draw that fails gives nothing and saves nothing, so the charges are still on the server; they come back in
    // memory too, the player is told, and the next tap claims them.
    Charges() = 20;
    user().SetGachaRewardData(true);
    OpenRift(RiftHardStage);
    TakeSaves();
    // Refuses just the request behind the draw, so the claim gets as far as lowering the gauge and
    // then fails.
    RefuseRequests([](const Request& request) { return request.command == "DB_PROBABILITYS"; });
    screen.Tap("claimButton");
    // The gauge drops before any reply arrives, so a second tap in the meantime finds no full
    // gauge to claim again.
    EXPECT_EQ(Charges(), 0);
    AwaitReplies();
    EXPECT_FALSE(screen.IsVisible("ItemGachaOpenPopup"));
    EXPECT_EQ(TakeSaves(), Lines{});
    EXPECT_EQ(Charges(), 20);
    EXPECT_EQ(screen.TextOf("chargingFillImage"), "20/20");
    // Must hold before back() is called on the list.
    ASSERT_FALSE(CommonTextPopup::Instances().empty());
    EXPECT_EQ(CommonTextPopup::Instances().back()->text(), "The draw did not go through, so your gauge is full again.");
    // An empty filter lets requests through again, so the repeated claim can succeed.
    RefuseRequests({});
    CloseErrorPopups();
    StageFlowTest::Step(kStepsPerSecond);
    screen.Tap("claimButton");
    StepUntil([this] { return screen.IsVisible("ItemGachaOpenPopup"); }, 5);
    EXPECT_EQ(TakeSaves(), (Lines{"GachaRewardData", "InventoryData"}));
    CPopupManager::Instance().GetPopup<ItemGachaOpenPopup>()->CloseThis();
    // Loading the player again shows that the successful claim stored the empty gauge, and not the
    // 20 that came back in memory after the failure.
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(Charges(), 0);
}

TEST_F(RiftFloors, TicketsAndTheDaysPriceComeBackWithEachNewDayWeekAndMonth) {
    // The first function empties both tickets and moves the price to step 5; the second expects
    // full tickets and the first price again. Neither needs a capture, because the helpers they
    // use are static.
    CrossEachPeriod(
        [] {
            SetCoin("RiftStageTicket", 0);
            SetCoin("RiftHardStageTicket", 0);
            Step() = 5;
        },
        [] {
            EXPECT_EQ(Coin("RiftStageTicket"), Rifts::TicketLimit(RiftNamed(RiftStage)));
            EXPECT_EQ(Coin("RiftHardStageTicket"), Rifts::TicketLimit(RiftNamed(RiftHardStage)));
            EXPECT_EQ(Step(), 0);
        });
}

} // namespace
} // namespace varnok

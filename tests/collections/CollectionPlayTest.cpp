#include "battle/CGameManager.h"
#include "rules/collections/LegacyRules.h"
#include "rules/stats/CharacterStatus.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

constexpr int kCollectionOpens = 44; // A guide step past those that open the book and the legacies.
constexpr int kMissionArmour = 5300;

/// A new player whom the guide has taken past the book and the legacies, played by taps from the lobby.
class CollectionPlay : public PlayTest {
protected:
    /// The status sheet's health and health percent, read from the bag's button.
    std::pair<double, double> ReadSheet() {
        game.TapWhenReady("equipmentTab");
        game.TapWhenReady("detailStatusButton");
        game.Until("CharacterStatusPopup");
        const std::pair shown{Shown(0, 2), Shown(4, 2)};
        game.Back();
        game.Back();
        game.Wait(1);
        return shown;
    }

    double Shown(size_t group, size_t row) {
        std::string text = TextOf("StatusGroup[" + std::to_string(group) + "]/StatusInfo[" + std::to_string(row) +
                                  "]/statusValueText");
        std::erase_if(text, [](char letter) { return letter == ',' || letter == '%'; });
        return std::stod(text);
    }

    static Writes Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }

    /// Taps past the pages that a screen may show on its first opening.
    void SkipCutScene() {
        game.Wait(1);
        if (TopPopup() != "CutScenePopup") {
            return;
        }
        for (int page = 0; page < 5 && !Shows("CutScenePopup/completeButton"); ++page) {
            game.TapWhenReady("CutScenePopup/nextArea");
        }
        game.TapWhenReady("CutScenePopup/completeButton");
        game.Wait(1);
    }

    /// Gives the one free item of the slot's kind, by the taps a player makes.
    void Give(int slot) {
        game.TapWhenReady("CollectionInfo[0]/CollectionSlot[" + std::to_string(slot) + "]/slotButton");
        game.TapWhenReady("collectionInsertButton");
        game.TapWhenReady("itemSlotRoot/ItemSlot[0]/slotButton");
        game.TapWhenReady("insertButton");
        game.TapWhenReady("ReconfirmTextPopup/okButton");
        game.Wait(1);
    }

    float BattleHealth() {
        game.TapWhenReady("battleButton");
        game.TapWhenReady("normalStageButton");
        game.Tap("StageRow[0]/stageButton");
        game.Tap("battleStartButton");
        game.WaitFor("the battle", [] { return CGameManager::Instance().player != nullptr; });
        return CGameManager::Instance().characterStatus.hp;
    }
};

// Collection group 101 asks for a common sword, armour and shoes, and adds 1% health: the player's first percent.
TEST_F(CollectionPlay, AFilledGroupsBonusShowsOnTheStatusSheetAndInBattle) {
    EnterAs([](UserData& player) {
        player.guideMissionData = {.guideMissionNumber = kCollectionOpens};
        for (const int itemId : {1100, 5100, 6100}) {
            player.AddItemData(MakeItem({.itemId = itemId, .grade = 1}));
        }
    });
    const auto [health, percent] = ReadSheet();
    ASSERT_EQ(percent, 0);

    game.TapWhenReady("collectionTab");
    SkipCutScene();
    game.TakeRequests();
    for (const int slot : {0, 1, 2}) {
        Give(slot);
    }
    const std::string give = "DB_UPDATE_BATCH InventoryData CollectionData";
    EXPECT_EQ(Saves(game.TakeRequests()), (Writes{give, give, give}));
    game.Back();
    game.Wait(1);

    const auto [raised, raisedPercent] = ReadSheet();
    EXPECT_EQ(raisedPercent, 1);
    EXPECT_NEAR(raised, health * 1.01, 1);
    EXPECT_EQ(BattleHealth(), static_cast<float>(raised));
}

// The second progress mission asks for twenty normal stages and gives an armour the player has never owned.
TEST_F(CollectionPlay, AMissionsItemIsSavedWithTheBagThenTheItemBookThenTheChain) {
    EnterAs([](UserData& player) {
        player.guideMissionData = {.guideMissionNumber = kCollectionOpens, .varnokMissionNumber = 1};
        player.stageData.normalPossibleStage = 21;
        // A clear counts only where both of its tables hold it.
        player.stageFirstClearData.liIsNormalStageFirstClear.assign(21, true);
        player.stageFirstClearData.liNormalStageClearTime.assign(21, 60);
    });
    const size_t items = user().liItemDatas.size();
    ASSERT_FALSE(user().dicItemBooksDatas.At(kMissionArmour).isGain);
    game.TapWhenReady("varnokMissionIcon");
    game.TapWhenReady("VarnokMissionInfo[1]/rewardReceiveButton");
    EXPECT_EQ(Saves(game.TakeRequests()), (Writes{"DB_UPDATE_BATCH InventoryData ItemBookData GuideMissionData"}));
    game.TapWhenReady("ContentsGainPopup/okButton");

    game.Relaunch();
    game.Enter();
    ASSERT_EQ(user().liItemDatas.size(), items + 1);
    EXPECT_EQ(user().liItemDatas.back()->itemId, kMissionArmour);
    EXPECT_EQ(user().guideMissionData.varnokMissionNumber, 2);
}

TEST_F(CollectionPlay, ThirtyAndAHundredGoldLegaciesPayTheirRisingPricesAndSaveCoinsAndLevelsTogether) {
    constexpr int64_t kGold = 1'000'000'000;
    EnterAs([](UserData& player) {
        player.guideMissionData = {.guideMissionNumber = kCollectionOpens};
        player.coinData.SetCurrentCoin("Gold", kGold);
    });
    const VarnokLegacyTypeTable& gold = CDataManager::dicVarnokLegacyTypeTable.At("Legacy_Gold");
    game.TapWhenReady("legacyTab");
    SkipCutScene();
    game.TapWhenReady("VarnokLegacyPopup/purchaseOneButton");
    game.TakeRequests();
    int64_t spent = 3000; // The first step's price.
    int draws = 1;
    for (const auto& [button, count] : {std::pair{"repurchaseButton2", 30}, std::pair{"repurchaseButton3", 100}}) {
        const int64_t price = GetLegacyBatchPrice(user(), gold, count);
        game.Wait(2); // The result takes taps again once its cells are shown.
        game.TapWhenReady(std::string("VarnokLegacyPopup/") + button);
        EXPECT_EQ(Saves(game.TakeRequests()), (Writes{"DB_UPDATE_BATCH CoinData VarnokLegacyData"})) << count;
        spent += price;
        draws += count;
        EXPECT_EQ(user().coinData.GetCurrentCoin("Gold"), kGold - spent) << count;
        EXPECT_EQ(user().varnokLegacyUserData.goldStep, 1 + draws) << count;
    }
    game.TapWhenReady("VarnokLegacyPopup/gainCloseButton");

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gold"), kGold - spent);
    int levels = 0;
    for (const auto& [id, legacy] : user().dicVarnokLegacyData) {
        levels += legacy.varnokLegacyLevel;
    }
    EXPECT_EQ(levels, draws);
}

} // namespace
} // namespace varnok

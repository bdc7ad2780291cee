#include <gmock/gmock.h>

#include "rules/missions/CMissionManager.h"
#include "rules/rewards/OfflineReward.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

constexpr double kHour = 60 * 60;

class Rewards : public PlayTest {
protected:
    static int64_t Coins(std::string_view type) { return user().coinData.GetCurrentCoin(type); }

    static int64_t GoldPerMinute() {
        const StageTable& stage = CDataManager::dicStageTable.At(1);
        const auto gold = std::ranges::find(stage.liOfflineRewardTypes, "Gold");
        return stage.liOfflineRewardValues.at(gold - stage.liOfflineRewardTypes.begin());
    }

    void StartUntil(std::string_view popup) {
        game.TapWhenReady("gameStartButton");
        game.Until(popup);
        game.TakeRequests();
    }
};

TEST_F(Rewards, TwoHoursAwayArePaidOnceAndNotLostByQuittingOverThePopup) {
    game.Enter();
    game.Relaunch(2 * kHour + 5);
    StartUntil("OfflineRewardPopup");
    game.Back();
    EXPECT_EQ(TopPopup(), "GameExitPopup");
    game.Relaunch();
    StartUntil("OfflineRewardPopup");
    game.Expect("offlineTimeText", "02:00:");

    game.TapWhenReady("rewardGainButton");
    EXPECT_EQ(Coins("Gold"), GoldPerMinute() * 120 * 2);
    const std::vector<std::string> requests = game.TakeRequests();
    EXPECT_THAT(std::vector(requests.end() - 3, requests.end()),
                testing::ElementsAre("DB_UPDATE CoinData", "DB_UPDATE PlayerData", "DB_UPDATE OfflineRewardData"));

    game.Enter();
    const int64_t gold = Coins("Gold");
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(Coins("Gold"), gold);
}

TEST_F(Rewards, TimeAwayIsCappedAndPaysAPlayerWhoHasClearedTheLastStage) {
    game.Enter();
    EXPECT_EQ(QuoteOfflineReward(user(), 100 * kHour, {}).totalSeconds, 8 * kHour);
    EXPECT_THAT(QuoteOfflineReward(user(), 119, {.gold = 2}).lines,
                testing::Contains(RewardLine{"Gold", GoldPerMinute() * 2}));
    user().stageData.normalPossibleStage = CDataManager::dicStageTable.Count() + 1;
    EXPECT_FALSE(QuoteOfflineReward(user(), kHour, {}).lines.empty());
}

TEST_F(Rewards, EachLevelPaysInAPopupOfItsOwn) {
    RelaunchAs([](UserData& player) { player.playerData.level = 3; });
    StartUntil("LevelUpPopup_Lobby");
    for (const int level : {2, 3}) {
        const LevelTable& row = CDataManager::dicLevelTable.At(level);
        const int64_t before = Coins(row.levelUpRewardType);
        game.Wait(0.5);
        EXPECT_EQ(TextOf("LevelUpPopup_Lobby/currentLevelText"), std::to_string(level));
        game.TapWhenReady("LevelUpPopup_Lobby/okButton");
        EXPECT_EQ(Coins(row.levelUpRewardType), before + row.levelUpRewardValue);
    }
    EXPECT_EQ(TopPopup(), "");
    game.Relaunch();
    StartUntil("LobbyScene");
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(Rewards, AMissionPaysOnceAndBeginsAgainTheNextDay) {
    game.Enter();
    const MissionTable& mission = CDataManager::dicMissionTable.At("Daily_Stage_Clear");
    CMissionManager::Instance().CheckMission(mission.missionKeyId, mission.missionObjectValue);
    game.TapWhenReady("menuButton");
    game.TapWhenReady("missionButton");
    EXPECT_TRUE(Shows("dailyUpdateState"));
    game.TapWhenReady("Mission[0]/receiveButton");
    game.TapWhenReady("ContentsGainPopup/okButton");
    EXPECT_EQ(Coins(mission.rewardType), mission.rewardValue);
    EXPECT_TRUE(Shows("Mission[0]/completeObj"));
    EXPECT_FALSE(Shows("dailyUpdateState"));

    game.Relaunch(24 * kHour);
    game.Enter();
    game.TapWhenReady("menuButton");
    game.TapWhenReady("missionButton");
    game.Expect("Mission[0]/missionProgressImage", "0 / 20");
    game.TapWhenReady("weeklyTab");
    game.Expect("Mission[0]/missionProgressImage", "20 / ");
}

TEST_F(Rewards, TheMissionIconGoesOnceTheLastProgressMissionIsClaimed) {
    // The last mission asks for 299 normal stages.
    EnterAs([](UserData& user) {
        user.guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
        user.guideMissionData.varnokMissionNumber = static_cast<int>(CDataManager::liVarnokMissionTable.size()) - 1;
        user.stageData.normalPossibleStage = 300;
        // A clear counts only where both of its tables hold it.
        user.stageFirstClearData.liIsNormalStageFirstClear.assign(300, true);
        user.stageFirstClearData.liNormalStageClearTime.assign(300, 60);
    });
    const std::string last = fmt::format("VarnokMissionInfo[{}]", CDataManager::liVarnokMissionTable.size() - 1);
    game.Tap("varnokMissionIcon");
    game.Until("VarnokMissionPopup");
    game.TapWhenReady(last + "/rewardReceiveButton");
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Back();
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(Shows("varnokMissionIcon"));
    game.Relaunch();
    game.Enter();
    EXPECT_FALSE(Shows("varnokMissionIcon"));
}

} // namespace
} // namespace varnok

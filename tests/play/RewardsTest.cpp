/*
 * Plays the game through its own screens to check that rewards pay their coins once and stay
 * claimed after a restart. A test usually brings the player to a claimable state with RelaunchAs
 * or EnterAs, claims by a tap or by a direct call to the rules, and compares the wallet before and
 * after. The last two tests run one shared table of claims, and ClaimWithFault spoils the wallet
 * save that follows each claim. They work through `game.interceptor`, which stays in place until
 * it is replaced, and all rows of the table run in turn on the same player, so what one row claims
 * is still claimed for the next.
 */
#include <gmock/gmock.h>

#include "base/JsonValueExtention.h"
#include "base/RandomSource.h"
#include "core/CTimeManager.h"
#include "data/rows/ShopTables.h"
#include "rules/attendance/Calendars.h"
#include "rules/collections/ItemBookRules.h"
#include "rules/guide/GuideSteps.h"
#include "rules/missions/CMissionManager.h"
#include "rules/missions/Missions.h"
#include "rules/passes/DailyGem.h"
#include "rules/passes/FreeGem.h"
#include "rules/passes/StagePasses.h"
#include "rules/rewards/OfflineReward.h"
#include "rules/rewards/PlayTimeReward.h"
#include "rules/rewards/TimeReward.h"
#include "rules/shop/Purchases.h"
#include "tests/play/PlayTest.h"
#include "tests/state/ChartItems.h"

namespace varnok {
namespace {

// In seconds, the unit of the `secondsAway` arguments.
constexpr double kHour = 60 * 60;

/// A reward whose coins and whose claim are stored together.
struct SavedApart {
    // Names the row in a failure through SCOPED_TRACE. A view is enough because the names are
    // string literals.
    std::string_view name;
    // Owned, not a view: several of these come from a chart row that a lambda returns by value,
    // and that copy is gone once the list is built.
    std::string coin;
    // Runs inside RelaunchAs, which saves every table afterwards, so the change has to live in the
    // user's tables to survive the restart.
    std::function<void(UserData&)> prepare;
    // Has to work a second time, since the test of the refused save claims again after the game
    // has restarted.
    std::function<void()> claim;
    // Reads only the player it is given, because it is asked both straight after a claim and after
    // a restart has loaded the player anew.
    std::function<bool(const UserData&)> isClaimed;
    // Stays zero for claims that need no absence; only the reward for the time away sets it.
    double secondsAway = 0;
};

class Rewards : public PlayTest {
protected:
    // Reads the wallet in the running game, which may be ahead of the server. Only after a
    // relaunch does it tell what was stored.
    static int64_t Coins(std::string_view type) { return user().coinData.GetCurrentCoin(type); }

    // The types and values are parallel lists, so the position of "Gold" in the first picks the
    // amount in the second. It reads stage 1, so it fits only a player who has not moved beyond
    // that stage.
    static int64_t GoldPerMinute() {
        const StageTable& stage = CDataManager::dicStageTable.At(1);
        const auto gold = std::ranges::find(stage.liOfflineRewardTypes, "Gold");
        return stage.liOfflineRewardValues.at(gold - stage.liOfflineRewardTypes.begin());
    }

    // Needs the game at its title. The requests of the start are thrown away, so that a later
    // TakeRequests gives only what the test itself caused. The name may also be that of a scene,
    // as with "LobbyScene".
    void StartUntil(std::string_view popup) {
        game.TapWhenReady("gameStartButton");
        game.Until(popup);
        game.TakeRequests();
    }

    /// Whether a request saves the wallet, alone or with other tables.
    static bool SavesWallet(const HttpRequest& request) {
        // Data that is absent or does not parse becomes an empty object, in which no table is
        // found, so such a request does not count as a save of the wallet.
        const Json data = Json::TryParse(request.Field("data")).value_or(Json::Object());
        const std::string command = request.Field("request");
        if (command == "DB_UPDATE") {
            return SafeGetString(data, "table") == "CoinData";
        }
        // A batch holds its table names one level deeper, in the elements of `tables`. The check
        // for an object comes first because valid JSON may also be a list or a number.
        const Json* tables = data.IsObject() ? data.Find("tables") : nullptr;
        return command == "DB_UPDATE_BATCH" && tables && tables->IsArray() &&
               std::ranges::any_of(tables->Elements(),
                                   [](const Json& table) { return SafeGetString(table, "table") == "CoinData"; });
    }

    /// The next save of the wallet meets the fault; the others pass.
    void FaultNextWalletSave(HttpInterception fault) {
        // The flag lives in the closure, hence `mutable`. Because `&&` stops early, a request that
        // leaves the wallet alone does not touch it. The first wallet save finds false, sets true
        // and gets the fault; the second finds true and gets an empty interception, which lets it
        // pass. A repeat of the faulted request therefore goes through.
        game.interceptor = [fault, isFaulted = false](const HttpRequest& request) mutable {
            return SavesWallet(request) && !std::exchange(isFaulted, true) ? fault : HttpInterception{};
        };
    }

    /// The server's refusal, for a request that never reaches it.
    static HttpInterception Refused() { return HttpInterception::Answer(R"({"statusCode":500,"message":"Refused"})"); }

    /// Makes the reward claimable after a restart and claims it, the wallet's save meeting the fault. Gives the coins
    /// held before the claim.
    int64_t ClaimWithFault(const SavedApart& path, HttpInterception fault) {
        // The player is changed and saved before the restart, so the claim starts from a state
        // that the server also holds.
        RelaunchAs(path.prepare, path.secondsAway);
        StartUntil("LobbyScene");
        const int64_t before = Coins(path.coin);
        // Set only after the start is over; otherwise a wallet save on the way to the lobby could
        // use up the single fault before the claim is made.
        FaultNextWalletSave(std::move(fault));
        path.claim();
        return before;
    }

    // Call it after `game.Enter()`: building the list already reads the charts and the player's
    // current guide step.
    std::vector<SavedApart> RewardsSavedApart();

    // The prefix matches both DB_UPDATE and DB_UPDATE_BATCH. The order is kept, and requests such
    // as heartbeats, which may fall in between, are dropped.
    static std::vector<std::string> Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }
};

TEST_F(Rewards, TwoHoursAwayArePaidOnceAndNotLostByQuittingOverThePopup) {
    game.Enter();
    // The absence is 7205 seconds. The popup's text is later matched only up to the minutes, as
    // "02:00:", so the exact second does not matter.
    game.Relaunch(2 * kHour + 5);
    StartUntil("OfflineRewardPopup");
    game.Back();
    EXPECT_EQ(TopPopup(), "GameExitPopup");
    // Quits with the reward still unclaimed. The next start has to offer the same two hours again.
    game.Relaunch();
    StartUntil("OfflineRewardPopup");
    game.Expect("offlineTimeText", "02:00:");

    game.TapWhenReady("rewardGainButton");
    // This button pays double: 120 minutes at, say, 10 gold would give 10 * 120 * 2 = 2400. The
    // new player holds no gold, so the whole balance is the reward.
    EXPECT_EQ(Coins("Gold"), GoldPerMinute() * 120 * 2);
    const std::vector<std::string> requests = game.TakeRequests();
    // The coins and the reset of the time away have to share one request; saved separately, one
    // could be stored without the other.
    EXPECT_EQ(requests.back(), "DB_UPDATE_BATCH CoinData PlayerData OfflineRewardData");

    game.Enter();
    const int64_t gold = Coins("Gold");
    // No time passes here, so gold gained now could only be the same absence paid again.
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(Coins("Gold"), gold);
}

TEST_F(Rewards, TimeAwayIsCappedAndPaysAPlayerWhoHasClearedTheLastStage) {
    game.Enter();
    // 100 hours are quoted as 8, which is 28800 seconds.
    EXPECT_EQ(QuoteOfflineReward(user(), 100 * kHour, {}).totalSeconds, 8 * kHour);
    // Only whole minutes pay: 119 seconds hold one, and the gold factor of 2 doubles it, which
    // gives two minutes' worth.
    EXPECT_THAT(QuoteOfflineReward(user(), 119, {.gold = 2}).lines,
                testing::Contains(RewardLine{"Gold", GoldPerMinute() * 2}));
    // One past the last row of the stage table, so the quote cannot simply look up the player's
    // stage.
    user().stageData.normalPossibleStage = CDataManager::dicStageTable.Count() + 1;
    EXPECT_FALSE(QuoteOfflineReward(user(), kHour, {}).lines.empty());
}

TEST_F(Rewards, EachLevelPaysInAPopupOfItsOwn) {
    // A new player is at level 1, so the jump to 3 leaves the rewards of levels 2 and 3 both
    // unpaid.
    RelaunchAs([](UserData& player) { player.playerData.level = 3; });
    StartUntil("LevelUpPopup_Lobby");
    for (const int level : {2, 3}) {
        const LevelTable& row = CDataManager::dicLevelTable.At(level);
        // Read again for each level, because both may pay in the same coin.
        const int64_t before = Coins(row.levelUpRewardType);
        game.Wait(0.5);
        EXPECT_EQ(TextOf("LevelUpPopup_Lobby/currentLevelText"), std::to_string(level));
        game.TapWhenReady("LevelUpPopup_Lobby/okButton");
        EXPECT_EQ(Coins(row.levelUpRewardType), before + row.levelUpRewardValue);
    }
    EXPECT_EQ(TopPopup(), "");
    // The paid levels have to be stored too, or the popups would open again at the next start.
    game.Relaunch();
    StartUntil("LobbyScene");
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(Rewards, AMissionPaysOnceAndBeginsAgainTheNextDay) {
    game.Enter();
    const MissionTable& mission = CDataManager::dicMissionTable.At("Daily_Stage_Clear");
    // Reports the whole objective in one call instead of clearing that many stages.
    CMissionManager::Instance().CheckMission(mission.missionKeyId, mission.missionObjectValue);
    game.TapWhenReady("menuButton");
    game.TapWhenReady("missionButton");
    EXPECT_TRUE(Shows("dailyUpdateState"));
    game.TapWhenReady("Mission[0]/receiveButton");
    game.TapWhenReady("ContentsGainPopup/okButton");
    EXPECT_EQ(Coins(mission.rewardType), mission.rewardValue);
    EXPECT_TRUE(Shows("Mission[0]/completeObj"));
    EXPECT_FALSE(Shows("dailyUpdateState"));

    // The clock starts at noon on a Wednesday, so a day later is Thursday of the same week: the
    // daily mission is back at 0 while the weekly one keeps its 20.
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
        // Guide steps count from 1, so one past their number means that the guide is finished.
        user.guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
        // This number counts from 0: with 50 missions the last is 49, which is also its row in the
        // popup.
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
    // Checked at once and again after a relaunch, so the icon has to follow both the running state
    // and the stored one.
    EXPECT_FALSE(Shows("varnokMissionIcon"));
    game.Relaunch();
    game.Enter();
    EXPECT_FALSE(Shows("varnokMissionIcon"));
}

/// Every reward whose coins are saved before its claim, each made claimable for a player who has just entered.
std::vector<SavedApart> Rewards::RewardsSavedApart() {
    // The charts are loaded again at each start, so their rows are looked up when they are needed.
    const auto halfHour = [] { return CDataManager::dicGuestBookTable.At(1800); };
    const auto mission = [] { return CDataManager::dicMissionTable.At("Daily_Stage_Clear"); };
    const auto levelFifty = [] { return CDataManager::dicStagePassTable.At("Level").At(50); };
    const auto subscription = [] { return CDataManager::dicShopTable.At("flatrate_gem_33000").front(); };
    // The product is found by its price, not by a fixed id. The chart has to hold one that is paid
    // for by an advert, since both results are used without a check.
    const auto freeGem = [] {
        const auto advert = std::ranges::find_if(CDataManager::dicShopTable, [](const auto& product) {
            return product.second.front().priceType == "Reward_Ads";
        });
        return *FindShopProduct(advert->first);
    };
    // Asked anew at each use, because the clock moves on between the rows, by 100 hours in one of
    // them.
    const auto now = [] { return CTimeManager::Now(); };
    // Copied, since a reload of the charts would leave a reference behind. The step and its number
    // are read once, before any row runs, which holds because only the row of the guide moves the
    // guide on.
    const GuideMissionTable guideStep = *FindGuideStep(user(), CDataManager::dicGuideMissionTable);
    const int guideNumber = user().guideMissionData.guideMissionNumber;

    // The closures outlive this call, so they capture by value. A row may build on those before
    // it: the first claims the half hour, and the second takes what remains of the lengths of
    // play.
    return {
        {"a length of play", "Gem", [](UserData& player) { player.gameConnectTimeData.SetGameConnectTime(1800); },
         [=] { ClaimPlayTimeReward(user(), halfHour(), PlayTimeTrack::Free); },
         [=](const UserData& player) { return IsPlayTimeClaimed(player, halfHour(), PlayTimeTrack::Free); }},
        {"every length of play at once", "Gem",
         [](UserData& player) { player.gameConnectTimeData.SetGameConnectTime(1800); },
         [] { ClaimAllPlayTimeRewards(user()); }, [](const UserData& player) { return !IsPossibleGain(player); }},
        {"a full storage of the time reward", "Gold",
         [=](UserData& player) { player.timeRewardData.liTimeRewardDateTimes.at(0) = now().AddDays(-10); },
         [=] { ClaimTimeReward(user(), 0, now(), {}); },
         [=](const UserData& player) { return FindTimeRewardRefusal(player, 0, now()).has_value(); }},
        {"the time away", "Gold", [](UserData&) {},
         [this] { game.TapWhenReady("OfflineRewardPopup/directGainButton"); },
         [](const UserData& player) { return player.offlineRewardData.offlineStartTime.IsNone(); }, 100 * kHour},
        {"a level", CDataManager::dicLevelTable.At(2).levelUpRewardType,
         [](UserData& player) { player.playerData.level = 2; },
         [this] { game.TapWhenReady("LevelUpPopup_Lobby/okButton"); },
         [](const UserData& player) { return player.playerData.gainRewardGemLevel >= 2; }},
        {"a daily mission", mission().rewardType,
         [=](UserData& player) { AdvanceMission(player, mission().missionKeyId, mission().missionObjectValue); },
         [=] { PayMission(user(), CDataManager::dicMissionTable, mission()); },
         [=](const UserData& player) { return player.dicMissionDatas.At(mission().missionKeyId).isReceiveState; }},
        {"a day of the calendar", CDataManager::dicBeginnerAttendanceTable.At(0).rewardSubType,
         [](UserData& player) {
             // The first day, not yet received, whatever the calendar has reached by now. It
             // matches row 0, from which the coin is taken.
             player.beginnerAttendanceData = {0, false};
         },
         [] { ClaimAttendance(user(), kBeginnerCalendar, RandomSource::Shared()); },
         [](const UserData& player) { return player.beginnerAttendanceData.isReceive; }},
        {"a step of the level pass", "Gem",
         [](UserData& player) {
             player.playerData.level = 50;
             // Marks the level rewards as paid up to 50. Without it, levels 3 to 50 would still be
             // owed, and their popups would open at the start.
             player.playerData.gainRewardGemLevel = 50;
         },
         [=] { ClaimPassReward(user(), levelFifty(), PassTrack::Free); },
         [=](const UserData& player) { return IsPassClaimed(player, levelFifty(), PassTrack::Free); }},
        {"an entry of the item book", "Gem",
         [](UserData& player) {
             // Replaces the whole entry, so `isGain` falls back to its default and the entry is
             // open to claim.
             player.dicItemBooksDatas.At(kCommonSword) = {.itemId = kCommonSword, .isPossibleGain = true};
         },
         [] { ClaimItemBookEntry(user(), kCommonSword); },
         [](const UserData& player) { return player.dicItemBooksDatas.At(kCommonSword).isGain; }},
        {"a day of the subscription", subscription().dailyProductType,
         [=](UserData& player) {
             // An end two days ahead keeps the subscription running throughout this row.
             player.dicPurchaseLimitDatas.At(subscription().storePurchaseCode).productEndDateTime = now().AddDays(2);
         },
         [=] { ClaimDailyGem(user(), subscription()); },
         [=](const UserData& player) { return IsDailyGemReceived(player, subscription().storePurchaseCode); }},
        {"a step of the guide", guideStep.rewardType,
         [=](UserData& player) { player.guideMissionData.activateCount = guideStep.missionObjectValue; },
         [] { PayGuideStep(user(), CDataManager::dicGuideMissionTable); },
         [=](const UserData& player) { return player.guideMissionData.guideMissionNumber > guideNumber; }},
        {"the shop's advert", "Gem", [](UserData& player) { player.rewardAdsData.shopFreeGemRewardEndTime = {}; },
         [=] { ClaimFreeGem(user(), freeGem(), now()); },
         [=](const UserData& player) { return GetFreeGemSecondsLeft(player, now()) > 0; }},
    };
}

TEST_F(Rewards, AClaimWhoseCoinsAreRefusedIsUnclaimedAfterTheRestartAndPaysOnceWhenClaimedAgain) {
    game.Enter();
    // The list is built once, but its lambdas ask for the player and the charts at each call, so
    // they stay right across the restarts in the loop.
    for (const SavedApart& path : RewardsSavedApart()) {
        SCOPED_TRACE(path.name);
        const int64_t before = ClaimWithFault(path, Refused());
        // The running game adds the coins without waiting for the server to accept them, so the
        // amount can be measured although the save is refused.
        const int64_t paid = Coins(path.coin) - before;
        // A claim that paid nothing would satisfy the comparisons below without proving anything.
        ASSERT_GT(paid, 0);
        // The coins and the claim travel in one request, and nothing is saved after it.
        const std::vector<std::string> saves = Saves(game.TakeRequests());
        ASSERT_THAT(saves, testing::ElementsAre(testing::StartsWith("DB_UPDATE_BATCH ")));
        EXPECT_THAT(saves.front(), testing::HasSubstr(" CoinData"));
        game.interceptor = {};
        // Confirming the notice sends the game back to its title, from where StartUntil can begin
        // again.
        game.TapWhenReady("ServerEventPopup/okButton");

        StartUntil("LobbyScene");
        // The wallet is now the server's. With 100 coins before and 30 paid, it went to 130, is
        // back at 100 here, and reaches 130 again with the second claim.
        EXPECT_EQ(Coins(path.coin), before);
        EXPECT_FALSE(path.isClaimed(user()));
        path.claim();
        EXPECT_EQ(Coins(path.coin), before + paid);
        EXPECT_TRUE(path.isClaimed(user()));

        game.Relaunch();
        game.Enter();
        EXPECT_EQ(Coins(path.coin), before + paid);
        EXPECT_TRUE(path.isClaimed(user()));
    }
}

TEST_F(Rewards, AClaimWhoseOneRequestLosesItsReplyPaysOnceAndStaysClaimed) {
    game.Enter();
    for (const SavedApart& path : RewardsSavedApart()) {
        SCOPED_TRACE(path.name);
        // The server stores the claim; the game hears nothing and asks again, and is answered from memory.
        const int64_t before = ClaimWithFault(path, HttpInterception::LoseReply());
        const int64_t paid = Coins(path.coin) - before;
        ASSERT_GT(paid, 0);
        game.interceptor = {};
        // A lost reply is made good by the repeated request, so the player is not thrown back to
        // the title as after a refusal.
        EXPECT_NE(TopPopup(), "ServerEventPopup");
        EXPECT_TRUE(path.isClaimed(user()));

        game.Relaunch();
        game.Enter();
        // Read after a relaunch, so it is the stored sum: the claim arrived twice but counts once.
        EXPECT_EQ(Coins(path.coin), before + paid);
        EXPECT_TRUE(path.isClaimed(user()));
    }
}

} // namespace
} // namespace varnok

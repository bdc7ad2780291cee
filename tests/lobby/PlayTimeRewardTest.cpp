/*
 * Checks the rewards for time played in a day: each length of time has a free, an advert and a
 * purchase track, and each track pays once a day. The tests start the player with a set number of
 * seconds, open the popup and claim by row or all at once. Gems are compared with the table, and
 * the claim flags in the user data show what has been taken. A claim saves the coins and the flags
 * in one batch, so a repeated request cannot part them.
 */
#include <gmock/gmock.h>

#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

constexpr double kDay = 24 * 60 * 60;
// Rows count from 0, so 30 minutes is row 2 and an hour is row 3.
constexpr int kHalfHourRow = 2; // The chart's lengths: 5, 15 and 30 minutes, an hour, ...

class PlayTimeRewards : public PlayTest {
protected:
    static int64_t Gems() { return user().coinData.GetCurrentCoin("Gem"); }
    // The table is keyed by the length in seconds, and 1800 is half an hour.
    static const GuestBookTable& HalfHour() { return CDataManager::dicGuestBookTable.At(1800); }

    /// Enters having played that long today, and opens the rewards.
    void OpenAfter(int seconds) {
        // The time is written into the player before the game is entered, so the popup opens with
        // these lengths already reached.
        RelaunchAs([seconds](UserData& player) { player.gameConnectTimeData.SetGameConnectTime(seconds); });
        game.Enter();
        game.TapWhenReady("playTimeIcon");
        game.Until("GameConnectRewardPopup/allGainButton");
        // Forgets the requests made so far, so that a test sees the saves of its own claims.
        game.TakeRequests();
    }

    static std::vector<std::string> Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }

    static std::string Row(int index, std::string_view track) {
        return "GameConnectRewardRow[" + std::to_string(index) + "]/" + std::string(track) + "Info/button";
    }
};

TEST_F(PlayTimeRewards, EachLengthPaysOnceADayWhenReachedAndClaimAllPaysTheRestAsOneSum) {
    OpenAfter(1800);
    game.Expect("GameConnectRewardPopup/currentConnectTimeText", "30 min");
    const int64_t gems = Gems();
    game.Tap(Row(3, "free")); // An hour is not reached yet.
    EXPECT_EQ(Gems(), gems);
    game.TapWhenReady(Row(kHalfHourRow, "free"));
    EXPECT_EQ(Gems(), gems + HalfHour().freeRewardValue);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE_BATCH CoinData GameConnectRewardData"));
    game.TapWhenReady("ContentsGainPopup/okButton");
    // The row is claimed now, so the gems must not change. This is a plain tap, as the button need
    // not become ready again.
    game.Tap(Row(kHalfHourRow, "free"));
    EXPECT_EQ(Gems(), gems + HalfHour().freeRewardValue);

    // Three lengths reached, three tracks each, one of them claimed: eight rewards in one sum.
    int64_t rest = -HalfHour().freeRewardValue;
    // The sum starts below zero by the free reward already paid, so the nine rewards added here
    // come to the eight that are left.
    for (const int seconds : {300, 900, 1800}) {
        const GuestBookTable& row = CDataManager::dicGuestBookTable.At(seconds);
        rest += row.freeRewardValue + row.adsRewardValue + row.purchaseRewardValue;
    }
    game.TapWhenReady("GameConnectRewardPopup/allGainButton");
    EXPECT_EQ(Gems(), gems + HalfHour().freeRewardValue + rest);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE_BATCH CoinData GameConnectRewardData"));
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Relaunch();
    game.Enter();
    // The purchase track was paid by the claim for all, and its flag is still set after a
    // relaunch.
    EXPECT_TRUE(user().dicGameConnectRewardDatas.At(1800).isGetPurchase);
}

TEST_F(PlayTimeRewards, AClaimWhoseSavesLoseTheirFirstRepliesIsPaidOnceAndKept) {
    OpenAfter(1800);
    // Each save's first answer is lost, and the transport sends it again.
    int saves = 0;
    game.interceptor = [&saves](const HttpRequest& request) {
        // Only saves are counted: the first loses its reply and the second, the same one sent
        // again, is answered.
        const bool first = request.Field("request").starts_with("DB_UPDATE") && saves++ % 2 == 0;
        return first ? HttpInterception::LoseReply() : HttpInterception{};
    };
    const int64_t gems = Gems();
    game.TapWhenReady(Row(kHalfHourRow, "free"));
    EXPECT_EQ(saves, 2); // The coins and the claims together, twice.
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Tap(Row(kHalfHourRow, "free"));
    EXPECT_EQ(Gems(), gems + HalfHour().freeRewardValue);
    game.interceptor = {};

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(Gems(), gems + HalfHour().freeRewardValue);
    EXPECT_TRUE(user().dicGameConnectRewardDatas.At(1800).isGetFree);
    // Claiming the free track leaves the advert track of the same length open.
    EXPECT_FALSE(user().dicGameConnectRewardDatas.At(1800).isGetRewardAds);
}

TEST_F(PlayTimeRewards, ANewDayUnderAnOpenPopupLocksWhatWasReached) {
    OpenAfter(1800);
    const int64_t gems = Gems();
    game.Pause();
    // The day passes while the game is paused, so the popup is still open with the old day's rows
    // when it resumes.
    game.GetClock().Skip(kDay);
    game.Resume();
    game.Wait(2);
    // The day's count has begun again and is below 300 seconds, the shortest length, so no row is
    // reached.
    EXPECT_LT(user().gameConnectTimeData.gameConnectTime(), 300);
    game.Tap(Row(kHalfHourRow, "free"));
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(user().dicGameConnectRewardDatas.At(1800).isGetFree);
}

} // namespace
} // namespace varnok

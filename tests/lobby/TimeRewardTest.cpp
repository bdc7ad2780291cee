#include <gmock/gmock.h>

#include "base/Numeric.h"
#include "rules/rewards/TimeReward.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

constexpr double kHour = 60 * 60;
constexpr int kGoldPerInterval = 500; // Every ten minutes, up to two hours, at the first levels.

class TimeRewards : public PlayTest {
protected:
    static int64_t Gold() { return user().coinData.GetCurrentCoin("Gold"); }

    /// Paid for that many intervals, as boosted by the hero's loadout.
    static int64_t GoldFor(int intervals) {
        return CutToLong(static_cast<float>(intervals * kGoldPerInterval) * RewardRates::OfPlayer(user()).gold);
    }

    void OpenStores(double secondsAway) {
        RelaunchAs([](UserData& player) { player.playerData.level = 20; }, secondsAway);
        game.Enter();
        game.TapWhenReady("timeRewardIcon");
        game.Until("TimeRewardPopup/getRewardButton");
        game.TakeRequests();
    }

    static std::vector<std::string> Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }
};

TEST_F(TimeRewards, TheStoreFillsWhileTheGameIsClosedAndAClaimDropsThePartOfAnInterval) {
    OpenStores(1780); // And the seconds that entering takes.
    game.Expect("TimeRewardPopup/timeRewardTimeText", "00:29:");
    const int64_t gold = Gold();
    game.TapWhenReady("TimeRewardPopup/getRewardButton");
    EXPECT_EQ(Gold(), gold + GoldFor(2));
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE_BATCH CoinData TimeRewardData"));
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Tap("TimeRewardPopup/getRewardButton");
    game.Expect("commonText", "Nothing has been stored yet.");

    // Left open in the background for three hours: the claim reads the clock, and the store holds two at most.
    game.Pause();
    game.GetClock().Skip(3 * kHour);
    game.Resume();
    game.Wait(1);
    const int64_t before = Gold();
    game.TapWhenReady("TimeRewardPopup/getRewardButton");
    EXPECT_EQ(Gold(), before + GoldFor(12));
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(Gold(), before + GoldFor(12));
}

TEST_F(TimeRewards, AnUpgradeIsPaidAtOnceAndSavedWhenThePopupCloses) {
    OpenStores(0);
    user().coinData.SetCurrentCoin("Gem", 100);
    const TimeRewardOffer offer = OfferTimeRewardUpgrade(user(), 0, TimeRewardTrack::BaseAmout);
    EXPECT_EQ(offer.level, 1);
    game.TapWhenReady("TimeRewardPopup/amountUpgrade/upgradeObj");
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), 100 - offer.priceValue);
    EXPECT_EQ(user().timeRewardData.liRewardAmountLevel.at(0), 2);
    game.Expect("TimeRewardPopup/amountUpgrade/titleText", "Yield");
    EXPECT_TRUE(Saves(game.TakeRequests()).empty());
    game.Back();
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE_BATCH CoinData TimeRewardData"));
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().timeRewardData.liRewardAmountLevel.at(0), 2);

    // With nothing stored anywhere, claiming all says so once.
    game.TapWhenReady("timeRewardIcon");
    game.TapWhenReady("TimeRewardPopup/allGetRewardButton");
    game.Expect("commonText", "No store holds anything yet.");
    EXPECT_NE(TopPopup(), "ContentsGainPopup");
}

} // namespace
} // namespace varnok

#include <gmock/gmock.h>

#include "core/CTimeManager.h"
#include "passes/FreeGem.h"
#include "platform/CCorvexManager.h"
#include "sdk/standin/StandInSdk.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

// The chart's free gem: 30 gems for an advert, then 1800 seconds of rest.
constexpr std::string_view kFreeGem = "AdsGem_1";
constexpr double kCooldown = 1800;

class FreeGems : public PlayTest {
protected:
    static int64_t Gems() { return user().coinData.GetCurrentCoin("Gem"); }
    static StandInSdk& Sdk() { return *CCorvexManager::PluginInstance()->FindChild<StandInSdk>(); }

    static bool IsBadgeLit() {
        ShopFreeGem_Once badge([](bool) {});
        badge.SetContentUpdateState();
        return badge.IsActivateUpdateState();
    }

    static std::vector<std::string> Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }
};

TEST_F(FreeGems, AnAdvertPaysTheGemsThenTheCooldownRefusesUntilItsEndAndIsKeptOverARestart) {
    EnterAs([](UserData&) {});
    EXPECT_TRUE(IsBadgeLit());
    const int64_t gems = Gems();
    const DateTime pressed = CTimeManager::Now();
    ASSERT_TRUE(PressFreeGem(kFreeGem));
    EXPECT_EQ(Gems(), gems + 30);
    const std::vector<std::string> saves = Saves(game.TakeRequests());
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.back(), "DB_UPDATE RewardAdsData");
    EXPECT_EQ(user().rewardAdsData.shopFreeGemRewardEndTime, pressed.AddSeconds(kCooldown));
    const std::vector<PendingPush>& pushes = Sdk().PendingPushes();
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back().id, 300);
    // The notice is due by the device's clock, a moment apart from the server's.
    EXPECT_NEAR((pushes.back().due - pressed).TotalSeconds(), kCooldown, 1);
    game.TapWhenReady("ContentsGainPopup/okButton");
    EXPECT_FALSE(IsBadgeLit());

    game.Relaunch(600);
    game.Enter();
    EXPECT_NEAR(CheckFreeGemCooldown(), kCooldown - 600, 10); // Less the seconds that entering took.
    EXPECT_FALSE(PressFreeGem(kFreeGem));
    EXPECT_EQ(Gems(), gems + 30);

    game.Relaunch(kCooldown);
    game.Enter();
    game.TakeRequests();
    EXPECT_EQ(CheckFreeGemCooldown(), 0);
    EXPECT_TRUE(user().rewardAdsData.shopFreeGemRewardEndTime.IsNone());
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE RewardAdsData"));
    EXPECT_TRUE(PressFreeGem(kFreeGem));
    EXPECT_EQ(Gems(), gems + 60);
}

} // namespace
} // namespace varnok

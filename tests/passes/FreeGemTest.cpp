#include <gmock/gmock.h>

#include "core/CTimeManager.h"
#include "platform/CCorvexManager.h"
#include "sdk/standin/StandInSdk.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

// The chart's free gem: 30 gems for an advert, then 1800 seconds of rest.
constexpr double kCooldown = 1800;
constexpr std::string_view kTile = "RewardAdsGemPackage/";

class FreeGems : public PlayTest {
protected:
    static int64_t Gems() { return user().coinData.GetCurrentCoin("Gem"); }
    static StandInSdk& Sdk() { return *CCorvexManager::PluginInstance()->FindChild<StandInSdk>(); }

    static std::vector<std::string> Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }

    void OpenGemTab() {
        game.TapWhenReady("shopTab");
        game.TapWhenReady("ShopPopup/categoryButton1");
        game.Until(std::string(kTile) + "onClickPurchaseButton");
        game.TakeRequests();
    }
};

TEST_F(FreeGems, AnAdvertPaysTheGemsThenTheTileRestsUntilItsCooldownEndsAlsoOverARestart) {
    EnterAs([](UserData&) {});
    EXPECT_TRUE(Shows("shopFreeGemBadge"));
    OpenGemTab();
    EXPECT_FALSE(Shows(std::string(kTile) + "timeText"));
    const int64_t gems = Gems();
    const DateTime pressed = CTimeManager::Now();
    game.Tap(std::string(kTile) + "onClickPurchaseButton");
    EXPECT_EQ(Gems(), gems + 30);
    // The gift is unlimited: the wallet and the cooldown.
    EXPECT_THAT(Saves(game.TakeRequests()), testing::ElementsAre("DB_UPDATE_BATCH CoinData RewardAdsData"));
    EXPECT_EQ(user().rewardAdsData.shopFreeGemRewardEndTime, pressed.AddSeconds(kCooldown));
    const std::vector<PendingPush>& pushes = Sdk().PendingPushes();
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back().id, 300);
    // The notice is due by the device's clock, a moment apart from the server's.
    EXPECT_NEAR((pushes.back().due - pressed).TotalSeconds(), kCooldown, 1);
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Expect(std::string(kTile) + "timeText", "00:30:00");
    game.Wait(1);
    game.Expect(std::string(kTile) + "timeText", "00:29:59");
    game.Tap(std::string(kTile) + "onClickPurchaseButton");
    EXPECT_EQ(Gems(), gems + 30);
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(Shows("shopFreeGemBadge"));

    game.Relaunch(600);
    game.Enter();
    OpenGemTab();
    game.Expect(std::string(kTile) + "timeText", "00:19:");
    game.Tap(std::string(kTile) + "onClickPurchaseButton");
    EXPECT_EQ(Gems(), gems + 30);

    // Opened after the end: the cooldown is cleared, saved, and the advert may be watched again.
    game.Relaunch(kCooldown);
    game.Enter();
    OpenGemTab();
    EXPECT_TRUE(user().rewardAdsData.shopFreeGemRewardEndTime.IsNone());
    EXPECT_FALSE(Shows(std::string(kTile) + "timeText"));
    game.Tap(std::string(kTile) + "onClickPurchaseButton");
    EXPECT_EQ(Gems(), gems + 60);
}

} // namespace
} // namespace varnok

#include <gmock/gmock.h>

#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

// The sixth product of the chart's event: 200 gems for 150 of its coins, twenty times.
constexpr int kGemProduct = 5;
constexpr std::string_view kEventCoin = "Event_GoldDragon";

class EventShop : public PlayTest {
protected:
    static std::vector<std::string> Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }

    static std::string Product(int index) { return "EventProductInfo[" + std::to_string(index) + "]"; }
};

TEST_F(EventShop, ACoinProductTradesEventCoinsCountsDownItsLimitAndIsKeptOverARestart) {
    EnterAs([](UserData& player) {
        player.coinData.SetCurrentCoin(kEventCoin, 1000);
        player.coinData.SetCurrentCoin("Gem", 0);
    });
    game.TapWhenReady("eventShopIcon");
    game.Expect("EventShopPopup/coinValueText", "1,000");
    game.TakeRequests();

    game.TapWhenReady(Product(kGemProduct) + "/purchaseButton");
    game.TapWhenReady("ReconfirmTextPopup/okButton");
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE EventLimitData", "DB_UPDATE CoinData"));
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), 200);
    EXPECT_EQ(user().coinData.GetCurrentCoin(kEventCoin), 850);
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Expect("EventShopPopup/coinValueText", "850");
    EXPECT_EQ(user().dicEventLimitDatas.At(std::string(kEventCoin))[kGemProduct].eventLimitCount, 19);

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), 200);
    EXPECT_EQ(user().dicEventLimitDatas.At(std::string(kEventCoin))[kGemProduct].eventLimitCount, 19);
}

TEST_F(EventShop, ASoldOutOrUnaffordableProductChangesNothing) {
    EnterAs([](UserData& player) {
        player.coinData.SetCurrentCoin(kEventCoin, 100);
        player.dicEventLimitDatas.At(std::string(kEventCoin))[kGemProduct].eventLimitCount = 0;
    });
    game.TapWhenReady("eventShopIcon");
    EXPECT_TRUE(Shows(Product(kGemProduct) + "/purchaseLimitOnRoot"));
    game.TakeRequests();
    for (const int product : {kGemProduct, kGemProduct + 1}) {
        game.TapWhenReady(Product(product) + "/purchaseButton");
        game.Wait(1);
        EXPECT_NE(TopPopup(), "ReconfirmTextPopup");
    }
    EXPECT_EQ(user().coinData.GetCurrentCoin(kEventCoin), 100);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre());
}

} // namespace
} // namespace varnok

#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using Entry = PlayTest;

TEST_F(Entry, AReturningPlayerReachesTheLobbyWithOneTap) {
    game.Enter();
    const std::string name = CDataManager::nickName();
    RelaunchAs([](UserData& user) { user.coinData.SetCurrentCoin("Gem", 4321); });

    game.TapWhenReady("gameStartButton");
    game.Until("LobbyScene");

    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(CDataManager::nickName(), name);
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), 4321);
}

} // namespace
} // namespace varnok

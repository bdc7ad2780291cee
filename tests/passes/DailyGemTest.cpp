/*
 * Plays a subscription that pays gems once a day, from the lobby's icon to the claim popup and the
 * saved record. What the tests vary is the end time in the purchase record; the popup and the icon
 * work out their texts from it, and a passed end closes or hides them. A second flag in the record
 * remembers today's claim until the day turns. Requests pile up until they are taken, so each
 * check of the saves covers what was sent since the last TakeRequests.
 */
#include <gmock/gmock.h>

#include "core/CTimeManager.h"
#include "passes/DailyGemPopup.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

// Nothing sells the subscription's end yet, so each test writes one into the record.
constexpr std::string_view kSubscription = "flatrate_gem_33000";

class DailyGems : public PlayTest {
protected:
    // The prefix also lets DB_UPDATE_BATCH through, so single and batched saves are both kept, in
    // order.
    static std::vector<std::string> Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }

    static int64_t Gems() { return user().coinData.GetCurrentCoin("Gem"); }

    /// Enters with the subscription ending that many seconds from now (none for 0) and opens its claim.
    void OpenEndingIn(double seconds) {
        // The end is written after entering, so the game meets it first in the popup and not while
        // it loads. The short wait gives the popup time to close itself, and taking the requests
        // leaves the tests with only their own.
        EnterAs([](UserData&) {});
        PurchaseLimitData& record = user().dicPurchaseLimitDatas.At(kSubscription);
        record.productEndDateTime = seconds == 0 ? DateTime::None() : CTimeManager::Now().AddSeconds(seconds);
        OpenPopup<DailyGemPopup>().SetDailyGemPopup(CDataManager::dicShopTable.At(kSubscription).front());
        game.Wait(0.1);
        game.TakeRequests();
    }
};

TEST_F(DailyGems, ARunningSubscriptionPaysTodaysGemsOnceAndSavesTheWalletBeforeTheClaim) {
    OpenEndingIn(30 * 60 * 60);
    // 30 hours are 1.25 days, and the part of a day is cut off.
    game.Expect("DailyGemPopup/titleText", "1 days left");
    const int64_t gems = Gems();
    game.TapWhenReady("DailyGemPopup/gainButton");
    EXPECT_EQ(Gems(), gems + 200);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE_BATCH CoinData PurchaseLimitData"));
    game.TapWhenReady("ContentsGainPopup/okButton");

    OpenPopup<DailyGemPopup>().SetDailyGemPopup(CDataManager::dicShopTable.At(kSubscription).front());
    game.TapWhenReady("DailyGemPopup/gainButton");
    EXPECT_EQ(Gems(), gems + 200);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre());
    // The relaunch makes the game load the record again, so the flag must have been in the save.
    game.Relaunch();
    game.Enter();
    EXPECT_TRUE(user().dicPurchaseLimitDatas.At(kSubscription).isDailyReceive);
}

TEST_F(DailyGems, WithoutARunningSubscriptionTheClaimPaysNothingAndAPassedOneClosesIt) {
    OpenEndingIn(0);
    const int64_t gems = Gems();
    game.TapWhenReady("DailyGemPopup/gainButton");
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(user().dicPurchaseLimitDatas.At(kSubscription).isDailyReceive);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre());

    // This end passed a second ago, unlike the 0 above, which means no end at all: that claim
    // stays open but pays nothing.
    OpenEndingIn(-1);
    EXPECT_NE(TopPopup(), "DailyGemPopup");
    EXPECT_EQ(Gems(), gems);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre());
}

TEST_F(DailyGems, TheLastHourCountsDownBySecondsAndClosesTheClaimAtItsEnd) {
    OpenEndingIn(5.5 * 60 * 60);
    game.Expect("DailyGemPopup/titleText", "5 hours left");
    game.Back();
    OpenEndingIn(90);
    game.Expect("DailyGemPopup/titleText", "Ends in 01:30");
    game.Wait(1);
    game.Expect("DailyGemPopup/titleText", "Ends in 01:29");
    // With the second already waited this makes 91, just past the 90 the subscription had.
    game.Wait(90);
    EXPECT_NE(TopPopup(), "DailyGemPopup");
}

TEST_F(DailyGems, TheLobbysIconCountsTheDaysLeftOpensTheClaimAndEndsAPassedSubscription) {
    constexpr const char* kIcon = "lobbyDailyGemPackage";
    const auto enterEndingIn = [this](std::optional<double> days) {
        EnterAs([days](UserData& player) {
            player.dicPurchaseLimitDatas.At(kSubscription).productEndDateTime =
                days ? CTimeManager::Now().AddDays(*days) : DateTime::None();
        });
    };
    // Days are cut, not rounded: 2.9 shows 2. Less than one day has a text of its own, and this
    // last round leaves half a day for the claim opened below.
    for (const auto& [days, text] : {std::pair{2.9, "2 days"}, {1.5, "1 days"}, {0.5, "Ends today"}}) {
        enterEndingIn(days);
        game.Expect("lobbyDailyGemPackage/packageStateText", text);
    }
    game.TapWhenReady("lobbyDailyGemPackage/iconButton");
    game.Until("DailyGemPopup");
    game.Expect("DailyGemPopup/titleText", "hours left");

    enterEndingIn(std::nullopt);
    EXPECT_FALSE(Shows(kIcon));

    // A subscription that ended while the game was away is cleared, and stays so after a restart.
    enterEndingIn(-1.0 / (24 * 60 * 60));
    // The end given here is one second ago, written as a fraction of a day.
    EXPECT_FALSE(Shows(kIcon));
    game.Relaunch();
    game.Enter();
    // An empty end, where a past time was written, shows that the record itself was cleared and
    // saved, and that the icon is not merely hidden.
    EXPECT_TRUE(user().dicPurchaseLimitDatas.At(kSubscription).productEndDateTime.IsNone());
    EXPECT_FALSE(Shows(kIcon));
}

TEST_F(DailyGems, TheDaysTurnOpensTheClaimAgainAndRedrawsTheLobbysIcon) {
    EnterAs([](UserData& player) {
        player.dicPurchaseLimitDatas.At(kSubscription).productEndDateTime = CTimeManager::Now().AddDays(1.2);
    });
    game.Expect("lobbyDailyGemPackage/packageStateText", "1 days");
    const int64_t gems = Gems();
    game.TapWhenReady("lobbyDailyGemPackage/iconButton");
    game.TapWhenReady("DailyGemPopup/gainButton");
    game.TapWhenReady("ContentsGainPopup/okButton");
    // The total of 400 at the end builds on this first claim, so the test stops here if it was not
    // paid.
    ASSERT_EQ(Gems(), gems + 200);

    // From Wednesday noon to just past midnight, in the lobby.
    game.GetClock().Skip(12 * 60 * 60);
    game.Wait(2);
    // 1.2 days are 28.8 hours; the 12 skipped leave under 17, which is less than a day.
    game.Expect("lobbyDailyGemPackage/packageStateText", "Ends today");
    EXPECT_FALSE(user().dicPurchaseLimitDatas.At(kSubscription).isDailyReceive);
    game.TapWhenReady("lobbyDailyGemPackage/iconButton");
    game.TapWhenReady("DailyGemPopup/gainButton");
    EXPECT_EQ(Gems(), gems + 400);
}

} // namespace
} // namespace varnok

#include "core/popups/CommonTextPopup.h"
#include "net/NetworkCheck.h"
#include "platform/CAdManager.h"
#include "sdk/standin/StandInAdKit.h"
#include "tests/platform/PlatformTest.h"

namespace varnok {
namespace {

using namespace testing;

constexpr int kFilmSteps = 5 * 60;

class Ads : public PlatformTest {
protected:
    Ads() {
        StartAsGuest();
        LogIn();
    }

    // The result tells whether a film was started, not whether a reward was paid: the ad-free kind
    // pays and still returns false.
    bool Show(eRewardAdsRemoveType kind = eRewardAdsRemoveType::None) {
        const auto note = [this](const char* what) { return [this, what] { outcome.emplace_back(what); }; };
        return CAdManager::ShowRewardedAd(kind, note("reward"), note("closed"), note("dismissed"));
    }

    std::vector<std::string> TakeOutcome() { return std::exchange(outcome, {}); }
    static StandInAdKit& Kit() { return *CCorvexManager::PluginInstance()->FindChild<StandInAdKit>(); }

private:
    std::vector<std::string> outcome;
};

TEST_F(Ads, OnlyAWatchedFilmPaysAndTheNextIsLoadedEitherWay) {
    // The film must run to its end even while the game's time stands still.
    engine->SetTimeScale(0);
    ASSERT_TRUE(Show());
    // One step short of the film's length nothing may be paid yet.
    Step(kFilmSteps - 1);
    EXPECT_THAT(TakeOutcome(), IsEmpty());
    Settle();
    EXPECT_THAT(TakeOutcome(), ElementsAre("reward", "closed"));

    ASSERT_TRUE(Show());
    Tap("AdFilmView/closeButton");
    EXPECT_THAT(TakeOutcome(), ElementsAre("closed"));

    // Some films report the reward after closing, so a late reward must still count.
    Kit().script.rewardsAfterClosing = true;
    ASSERT_TRUE(Show());
    Step(kFilmSteps);
    Settle();
    EXPECT_THAT(TakeOutcome(), ElementsAre("closed", "reward"));
}

TEST_F(Ads, TheAdFreeKindPaysAtOnceButNotOffline) {
    EXPECT_FALSE(Show(eRewardAdsRemoveType::AdFree));
    EXPECT_THAT(TakeOutcome(), ElementsAre("reward"));

    NetworkCheck::bDisconnect = true;
    EXPECT_FALSE(Show(eRewardAdsRemoveType::AdFree));
    EXPECT_THAT(TakeOutcome(), IsEmpty());
    Tap("ServerEventPopup/okButton");
    EXPECT_THAT(TakeOutcome(), ElementsAre("dismissed"));
}

TEST_F(Ads, AFailedShowKeepsTheAdAndAFailedLoadIsNotRetried) {
    Kit().script = {.failsToShow = true};
    EXPECT_TRUE(Show());
    Settle();
    EXPECT_THAT(TakeOutcome(), ElementsAre("dismissed"));

    // The advert kept from the failed show is still loaded, so this Show succeeds; the load that
    // follows it is the one that fails.
    Kit().script = {.failsToLoad = true};
    EXPECT_TRUE(Show());
    Back();
    // Loading would work again from here, yet the next Show finds no advert, as nobody retried.
    Kit().script = {};
    Settle();
    EXPECT_FALSE(Show());
    EXPECT_THAT(TakeOutcome(), ElementsAre("closed", "dismissed"));
    EXPECT_THAT(CommonTextPopup::Instances(), SizeIs(1));
}

TEST_F(Ads, AFilmThatOutlivesARestartPaysNobody) {
    ASSERT_TRUE(Show());
    Restart();
    Step(kFilmSteps);
    EXPECT_THAT(TakeOutcome(), IsEmpty());
}

TEST_F(Ads, TheIdsFollowThePlatform) {
    CAdManager::UseTestAd = true;
    EXPECT_EQ(CAdManager::AppId(), "test-android");
    Device::OverridePlatform(Device::Platform::Desktop);
    EXPECT_EQ(CAdManager::RewardVideoUnitId(), "NotSuport");
    // The flag is static and the fixture does not reset it, unlike the platform override.
    CAdManager::UseTestAd = false;
}

} // namespace
} // namespace varnok

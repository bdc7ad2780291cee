/*
 * Drives single widgets and popups through a screen fixture and asserts on what a player would
 * see: texts, visibility, colours and positions, looked up by node name. A test spawns a widget on
 * a layer or opens a popup, calls its public methods and reads the outcome back through `screen`.
 * Player data and the clock are shared state outside the widgets, so a test has to set them before
 * the call that is expected to show them.
 */
#include "engine/Time.h"
#include "tests/widgets/PlayerScreenTest.h"
#include "widgets/ContentsLock.h"
#include "widgets/GameBasicCoins.h"
#include "widgets/MingradeStarView.h"
#include "widgets/UITouchEffect.h"
#include "widgets/panels/MaterialSettingPopup.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

using SharedWidgets = PlayerScreenTest;

TEST_F(SharedWidgets, TheCoinBarShowsOnlyTheCoinsThatAScreenAsksFor) {
    user().coinData.gold = 12'480'300;
    user().coinData.axePoint = 1385;
    // The coins are set before the spawn because the gold text is read right after it, with no
    // update in between.
    auto& bar = Spawn<GameBasicCoins>(Node::Of(Layer::Scene));
    EXPECT_EQ(screen.TextOf("goldText"), "12,480,300");
    for (const char* hidden : {"riftPoinText", "axePointText", "raidPointText", "eventPoint0"}) {
        EXPECT_FALSE(screen.IsVisible(hidden)) << hidden;
    }

    // Only the second flag is set: it brings up the axe points, 1385 written as "1,385", and
    // leaves the rift points hidden.
    bar.UpdateGameBasicCoins(false, true, false, false);
    EXPECT_EQ(screen.TextOf("axePointText"), "1,385");
    EXPECT_FALSE(screen.IsVisible("riftPoinText"));
    Inspect("coins");
}

TEST_F(SharedWidgets, AnEventCoinIsShownWhileItsShopIsOpen) {
    const EventTable& event = CDataManager::dicEventTable.At("Event_GoldDragon");
    auto& bar = Spawn<GameBasicCoins>(Node::Of(Layer::Scene));
    // The clock stands on the exact start time, so the first instant of the shop has to count as
    // open.
    SetNow(event.eventShopStartTime);
    user().coinData.dicEventCoins.Set(event.eventKey, 2500);
    bar.UpdateGameBasicCoins(false, false, false, true);
    EXPECT_EQ(screen.TextOf("eventPoint0"), "2,500");

    // The 2500 coins are still held here, so it is the date alone that must hide them.
    SetNow(event.eventShopEndTime.AddDays(1));
    bar.UpdateGameBasicCoins(false, false, false, true);
    EXPECT_FALSE(screen.IsVisible("eventPoint0"));
}

TEST_F(SharedWidgets, LimitUpsTurnStarsGreenFromTheLeft) {
    auto& stars = Spawn<MingradeStarView>(Node::Of(Layer::Scene));
    // Samples the one pixel at the star's centre and takes a red part below 32 as green.
    const auto isGreen = [&](const char* star) { return screen.ColorAt(screen.BoundsOf(star).Centre()).r < 32; };
    // Grade 11 is five limit-ups past the top grade of 6, so stars 0 to 4 are green and star 5 is
    // not.
    stars.SetStar(11);
    EXPECT_TRUE(isGreen("gradeStar4"));
    EXPECT_FALSE(isGreen("gradeStar5"));

    // Lowering the same widget to 2 must also undo the green and hide the stars from index 2 on.
    stars.SetStar(2);
    EXPECT_FALSE(isGreen("gradeStar1"));
    EXPECT_FALSE(screen.IsVisible("gradeStar2"));
}

TEST_F(SharedWidgets, TheGradeUpFiltersPadlocksKeepOffTheStarsThatTheyCover) {
    auto& filter = Spawn<MaterialSettingPopup>(Node::Of(Layer::Popups));
    filter.SetMaterialSettingPopup(eMaterialSetting::GradeUpgradeSetting, 5);
    filter.Root().SetActive(true);
    EXPECT_THAT(screen.IllegibleTexts(), testing::IsEmpty());
    Inspect("grade-up-filter");
}

TEST_F(SharedWidgets, ALockKeepsItsConditionAndCanDimWithoutThePadlock) {
    auto& lock = Spawn<ContentsLock>(Node::Of(Layer::Scene));
    lock.SetContsLock(true, "Lv. 5");
    // Neither this call nor the next passes a condition, so "Lv. 5" has to survive both.
    lock.SetContsLock(false);
    EXPECT_FALSE(screen.IsVisible("lockShade"));
    lock.SetContsLock(true);
    EXPECT_EQ(screen.TextOf("contentsOpenText"), "Lv. 5");

    lock.SetContentDarkMode();
    EXPECT_TRUE(screen.IsVisible("lockShade"));
    EXPECT_FALSE(screen.IsVisible("lockImage"));
}

TEST_F(SharedWidgets, ATouchSparklesEvenWhileTimeStandsStill) {
    Spawn<UITouchEffect>(Node::Of(Layer::TouchEffect));
    // With the time scale at zero, the glint can vanish within the 20 steps only if it runs on
    // unscaled time.
    Time::SetTimeScale(0);
    screen.TapAt({300, 200});
    EXPECT_NEAR(screen.BoundsOf("glint").Centre().x, 300, 1);
    Step(20);
    EXPECT_FALSE(screen.IsVisible("glint"));
}

TEST_F(SharedWidgets, TheRewardSummaryShowsEveryKindAndGoesOnAfterItHasClosed) {
    // Takes whichever title comes first, so the test depends on no particular id.
    const int titleId = CDataManager::dicVarnokTitleTable.begin()->first;
    const std::vector<ContentInfo> gains = {{CoinGain{"Gem", 1'234'567}},
                                            {ItemData{.itemId = 1100, .grade = 3}},
                                            {PetData{.petId = PetData::KeyPetPanda}},
                                            {CostumeData{.costumeId = 1200}},
                                            {VarnokTitleData{.varnokTitleId = titleId}},
                                            {CoinGain{"Gold", 0}}};
    std::vector<bool> wasOpen;
    // Records the popup state at each call, so one comparison with a single false proves that the
    // callback ran once and after the popup had closed.
    const auto onOk = [&] { wasOpen.push_back(CPopupManager::Instance().isOpenPopup()); };
    OpenPopup<ContentsGainPopup>().SetContentsProductGain(gains, "a chest", onOk);
    EXPECT_EQ(screen.TextOf("CoinContent[0]"), "1,234,567");
    // Coins have their own numbering: Gold is the sixth gain but the second coin. Its amount of 0
    // must still be shown.
    EXPECT_EQ(screen.TextOf("CoinContent[1]"), "0");
    EXPECT_EQ(screen.TextOf("purchaseMentText"), "You bought a chest.");
    EXPECT_TRUE(screen.IsVisible("ItemContent/gradeStar2"));
    Inspect("rewards");

    EXPECT_TRUE(CPopupManager::Instance().OnBackButton());
    EXPECT_THAT(wasOpen, testing::ElementsAre(false));
    Step();

    // Neither a product name nor a callback is given, so the purchase line must be hidden and the
    // OK button must work without a callback.
    OpenPopup<ContentsGainPopup>().SetContentsProductGain({gains.front()});
    EXPECT_FALSE(screen.IsVisible("purchaseMentText"));
    Inspect("reward");
    screen.Tap("okButton");
    EXPECT_FALSE(CPopupManager::Instance().isOpenPopup());
}

} // namespace

} // namespace varnok

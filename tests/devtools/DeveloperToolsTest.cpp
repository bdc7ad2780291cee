#include <cmath>

#include "base/Paths.h"
#include "devtools/CheatUtil.h"
#include "devtools/DropBoxTally.h"
#include "devtools/ItemMaker.h"
#include "server/Operator.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using DeveloperTools = PlayTest;

TEST_F(DeveloperTools, FinishingTheGuideClaimsEveryProgressMissionAndSavesOnce) {
    game.Enter();
    const int steps = CDataManager::dicGuideMissionTable.Count();
    ASSERT_TRUE(CheatUtil::CheatSetClearGuide(user()));
    EXPECT_EQ(user().guideMissionData,
              (GuideMissionData{.guideMissionNumber = steps + 1,
                                .activateCount = 1,
                                .varnokMissionNumber = static_cast<int>(CDataManager::liVarnokMissionTable.size())}));
    game.Enter();
    EXPECT_THAT(game.TakeRequests(), testing::Contains("DB_UPDATE GuideMissionData"));
    EXPECT_FALSE(CheatUtil::CheatSetClearGuide(user()));
}

TEST_F(DeveloperTools, TheDropTestDrawsInTheBoxsProportions) {
    game.Enter();
    constexpr int kBox = 1001;
    const std::map<int, int> counts = DropBoxTally::Run(std::to_string(kBox));
    int total = 0;
    for (const DropBoxTable& row : CDataManager::dicDropBoxTable.At(kBox)) {
        total += row.dropPercent;
    }
    for (const DropBoxTable& row : CDataManager::dicDropBoxTable.At(kBox)) {
        const double share = static_cast<double>(row.dropPercent) / total;
        // Five standard deviations of a binomial count.
        const double allowed = 5 * std::sqrt(DropBoxTally::kDraws * share * (1 - share)) + 1;
        EXPECT_NEAR(counts.at(row.dropBoxItemId), DropBoxTally::kDraws * share, allowed) << row.dropBoxItemId;
    }
    EXPECT_TRUE(DropBoxTally::Run("no box").empty());
    EXPECT_TRUE(DropBoxTally::Run("999999").empty());
}

TEST_F(DeveloperTools, TheItemMakerFillsTheBagPastItsLimit) {
    game.Enter();
    const size_t before = user().liItemDatas.size();
    EXPECT_FALSE(ItemMaker::MakeOne(user(), "0"));
    EXPECT_EQ(user().liItemDatas.size(), before);
    ItemMaker::MakeEveryTopGrade(user());
    ASSERT_EQ(user().liItemDatas.size(), before + CDataManager::dicEquipmentStatTable.size());
    EXPECT_EQ(user().liItemDatas.back()->grade, ItemMaker::kTopGrade);
    EXPECT_EQ(user().liItemDatas.back()->itemLevel, ItemMaker::kTopGradeLevel);
}

TEST_F(DeveloperTools, ACouponPaysItsCoinsOnceByTaps) {
    game.Enter();
    server::Operator(Paths::Data() / "server")
        .AddCoupon({.code = "WELCOME", .gift = server::CoinGift{"Gem", 500}, .uses = 5});
    const int64_t gems = user().coinData.GetCurrentCoin("Gem");
    if (!Shows("settingButton")) {
        game.Tap("menuButton");
    }
    game.TapWhenReady("settingButton");
    game.TapWhenReady("developerButton");
    game.TapWhenReady("DeveloperMenuPopup/couponButton");
    const auto redeem = [&] {
        game.Tap("CouponPopup/inputField");
        game.Type("welcome");
        game.Tap("CouponPopup/getCouponButton");
    };
    redeem();
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), gems + 500);
    EXPECT_EQ(TopPopup(), "ContentsGainPopup");
    game.Back();
    game.TapWhenReady("DeveloperMenuPopup/couponButton");
    redeem();
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), gems + 500);
    EXPECT_EQ(TextOf("CouponPopup/inputField"), "Enter a coupon code"); // The placeholder of an emptied line.
}

} // namespace
} // namespace varnok
